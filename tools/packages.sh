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
# what the game calls).
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xauth xdotool x11-utils evilwm
    desktop-file-utils appstream strace clang-format clang-tools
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
    ((EUID == 0)) || as_root=(sudo)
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
