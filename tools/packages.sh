# The Debian packages that the project needs, for ./play and ./check to source.

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libtinyxml-dev rapidjson-dev zlib1g-dev
    libcairo2-dev libpango1.0-dev librsvg2-dev libfontconfig-dev libjpeg-dev libmp3lame-dev fonts-play fonts-lato
)
# Besides the libraries, every program that a test runs and a base system lacks: Xvfb and xvfb-run, xauth,
# xdotool, xprop and xev (x11-utils), evilwm (a window manager that brings no fonts of its own, so that the
# tests see a machine without X core fonts as it is), strace (to make a real system call fail),
# desktop-file-validate, appstreamcli, java, clang-format and clang-query (clang-tools: to check the notes on
# what the game calls); and the X core fonts (xfonts-base), which only a test of the desktop's own message box
# gives its X server.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xauth xdotool x11-utils evilwm
    desktop-file-utils appstream strace clang-format clang-tools xfonts-base
)

# Installs those of its arguments that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Building on the assumption that it has the equivalents of: $*" >&2
        return
    fi
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "There is no sudo to install them with. As root, install them with" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "and start again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # The installer's progress stays out of the log, unless it fails.
    local log
    log=$(mktemp)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}
