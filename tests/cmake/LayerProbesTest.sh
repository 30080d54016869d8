#!/usr/bin/env bash
# LayerProbesTest.sh SOURCE BUILD NINJA CMAKE NM CXXFILT: puts into the optimised build with the tests the faults
# that the layers' checks are there to stop, each by the build's own commands and objects, and expects each to stop
# the build with the file, the symbol and both layers, or with the file and why. Nothing in BUILD is changed: the
# objects of a fault are compiled into a folder of their own, laid out as BUILD, and handed to the check in place
# of the build's. Trees of other types are only configured, to see that their builds hold the same checks.
set -euo pipefail
source=$1 build=$2 ninja=$3 cmake=$4 nm=$5 cxxfilt=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# recompile OBJECT [SOURCE [OVERLAY]]: compiles OBJECT (named from BUILD) as the build does, from SOURCE in place of
# its own and with the headers of the folder OVERLAY before all others, into the same place under $work/build.
recompile() {
    local object=$1 from=${2:-} overlay=${3:-} command
    command=$("$ninja" -C "$build" -t commands "$object" | tail -1)
    if [[ -n $from ]]; then
        [[ $command =~ \ -c\ ([^ ]+) ]]
        command=${command//"${BASH_REMATCH[1]}"/"$from"}
    fi
    [[ -z $overlay ]] || command=${command/ -I/ -I$overlay -I}
    command=${command//"$object"/"$work/build/$object"}
    mkdir -p "$(dirname "$work/build/$object")"
    (cd "$build" && eval "$command")
}

# The objects of the header check whose header includes HEADER (named from SOURCE), as the build named them last.
header_objects_including() {
    "$ninja" -C "$build" -t deps | awk -v wanted="/$1" '
        /^[^ ]/ { object = $1; sub(":$", "", object); next }
        object ~ /_verify_interface_header_sets\.dir\// {
            path = "/" $1
            gsub("/\\./", "/", path)
            start = length(path) - length(wanted) + 1
            if (start >= 1 && substr(path, start) == wanted) print object
        }' | sort -u
}

# check_symbols OBJECT...: runs the symbol check over the build's objects, with those of the same names under
# $work/build in place of the build's, and prints what it says and its status.
check_symbols() {
    local object
    cp "$build/Classes/layers_symbols.list" "$work/list"
    for object; do
        # The list names the objects through "./" where the build's commands do not.
        awk -v build="$build/" -v mine="$work/build/" -v object="$object" '
            { path = $0; gsub("/\\./", "/", path) }
            path == build object { $0 = mine object }
            { print }' "$work/list" >"$work/list.new"
        if cmp -s "$work/list" "$work/list.new"; then
            echo "the symbol check is given no $object"
            return
        fi
        mv "$work/list.new" "$work/list"
    done
    local status=0
    "$source/cmake/CheckSymbols.sh" "$nm" "$cxxfilt" "$work/build" "$work/stamp" @"$work/list" 2>&1 || status=$?
    echo "status $status"
}

# expect_lines NAME SAID PATTERN...: SAID ends in a failure and its lines before the last two (the check's advice
# and the status) match the PATTERNs one for one, in order.
expect_lines() {
    local name=$1 said=$2
    shift 2
    local -a lines
    mapfile -t lines <<<"$said"
    local count=$((${#lines[@]} - 2)) i
    if [[ ${lines[-1]} == "status 0" || $count != $# ]]; then
        fail "$name: printed ${said:-nothing}; wanted $# lines that match: $*"
        return
    fi
    for ((i = 0; i < count; ++i)); do
        if [[ ${lines[i]} != $1 ]]; then
            fail "$name: printed ${said}; wanted, at line $((i + 1)): $1"
            return
        fi
        shift
    done
}

# The game calls its host: the symbol check names the hosts, and the library does not link with the call. The
# check names the build's own objects from BUILD, which it is not told here: so the "*" before the defining source.
state=Classes/CMakeFiles/state.dir/state/GameWorld.cpp.o
{
    cat "$source/Classes/state/GameWorld.cpp"
    echo 'namespace desktop { std::string wrapped(const std::string&, std::size_t, std::size_t); }'
    echo 'std::string probeHostCall() { return desktop::wrapped("a b", 1, 0); }'
} >"$work/GameWorld.cpp"
recompile $state "$work/GameWorld.cpp"
expect_lines "a call from the game to its host" "$(check_symbols $state)" \
    "Classes/state/GameWorld.cpp: layer state uses desktop::wrapped(*), which only the hosts above it define \
(*platform/desktop/CommandLine.cpp)"
link=$("$ninja" -C "$build" -t commands lib/libquorvatide.so | tail -1)
link=${link//" $state "/" $work/build/$state "}
link=${link//" -o lib/libquorvatide.so "/" -o $work/libquorvatide.so "}
if said=$(cd "$build" && eval "$link" 2>&1) || [[ $said != *"undefined reference to \`desktop::wrapped("* ]]; then
    fail "a library with a symbol that nothing defines: the link printed ${said:-nothing}, and no undefined reference"
fi

# An engine header's inline function calls the game, and the layers' headers that include it do not take the blame.
# probe_engine_header HEADER: HEADER (named from engine/) with an inline function that calls the hooks of app.
probe_engine_header() {
    rm -rf "$work/build" "$work/overlay"
    mkdir -p "$(dirname "$work/overlay/$1")"
    {
        cat "$source/engine/$1"
        echo 'void fillLayerHooks();'
        echo 'inline void probeHooks() { fillLayerHooks(); }'
    } >"$work/overlay/$1"
    local -a objects
    mapfile -t objects < <(header_objects_including "engine/$1")
    local object
    for object in "${objects[@]}"; do
        recompile "$object" "" "$work/overlay"
    done
    check_symbols "${objects[@]}"
}
for header in core/UserDefaults.h widgets/Flick.h; do
    expect_lines "an inline function of engine/$header that calls app" "$(probe_engine_header $header)" \
        "engine/$header: layer engine uses fillLayerHooks(), which only layer app above it defines \
(*Classes/app/LayerHooks.cpp)"
done

# The menus call the Java bridge, which the library holds but which is a host all the same. Where no JDK was found,
# the library has no bridge.
"$ninja" -C "$build" -t inputs lib/libquorvatide.so >"$work/inputs"
if grep -q '/jni/Bridge\.cpp\.o$' "$work/inputs"; then
    ui=Classes/CMakeFiles/ui.dir/ui/common/Notice.cpp.o
    {
        cat "$source/Classes/ui/common/Notice.cpp"
        echo 'extern "C" void Java_com_tovasdk_client_Bruma_rr(void*, void*, int);'
        echo 'void probeBridgeCall() { Java_com_tovasdk_client_Bruma_rr(nullptr, nullptr, 1); }'
    } >"$work/Notice.cpp"
    recompile $ui "$work/Notice.cpp"
    expect_lines "a call from the game to the Java bridge" "$(check_symbols $ui)" \
        "Classes/ui/common/Notice.cpp: layer ui uses Java_com_tovasdk_client_Bruma_rr, which only the hosts above it \
define (*platform/jni/Bridge.cpp)"
else
    echo "the library has no Java bridge here, as no JDK was found: its probe is skipped"
fi

# An engine source calls the game.
engine=engine/CMakeFiles/engine.dir/core/Log.cpp.o
{
    cat "$source/engine/core/Log.cpp"
    echo 'void fillLayerHooks();'
    echo 'void probeHooks() { fillLayerHooks(); }'
} >"$work/Log.cpp"
recompile $engine "$work/Log.cpp"
expect_lines "a call from an engine source to the game" "$(check_symbols $engine)" \
    "engine/core/Log.cpp: layer engine uses fillLayerHooks(), which only layer app above it defines \
(*Classes/app/LayerHooks.cpp)"

# An include that runs upward does not compile: in a source, and in a header that no source of its layer includes,
# which only the header check compiles.
# probe_include NAME OBJECT FILE HEADER: OBJECT, compiled with FILE (named from SOURCE; a header from its layer's
# root, as the build names it) including HEADER first, fails for want of HEADER.
probe_include() {
    local name=$1 object=$2 file=$3 header=$4 said
    rm -rf "$work/build" "$work/overlay"
    mkdir -p "$(dirname "$work/overlay/$file")"
    {
        echo "#include \"$header\""
        if [[ $file == *.cpp ]]; then cat "$source/$file"; else cat "$source/Classes/$file"; fi
    } >"$work/overlay/$file"
    if [[ $file == *.cpp ]]; then
        said=$(recompile "$object" "$work/overlay/$file" 2>&1)
    else
        said=$(recompile "$object" "" "$work/overlay" 2>&1)
    fi && fail "$name: compiled" && return
    [[ $said == *"$header: No such file or directory"* ]] || fail "$name: printed ${said:-nothing}"
}
probe_include "an upward include in a source of state" Classes/CMakeFiles/state.dir/state/GameWorld.cpp.o \
    Classes/state/GameWorld.cpp ui/common/Notice.h
probe_include "an upward include in a header of extension that only higher layers include" \
    Classes/CMakeFiles/extension_verify_interface_header_sets.dir/extension_verify_interface_header_sets/extension/\
advance/RemoveSelfAndClean.h.cxx.o extension/advance/RemoveSelfAndClean.h state/GameWorld.h

# Every build with the tests, whatever its type, links the library only after the header check, which sees what only
# a header makes (the probes above): the sanitizers' builds too. A configure is enough to see it.
tree=$work/debug
if said=$("$cmake" -S "$source" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVATIDE_TESTS=ON \
    -DQUORVATIDE_RESOURCES="$build/resources" 2>&1); then
    "$ninja" -C "$tree" -t inputs lib/libquorvatide.so >"$work/inputs"
    for header in engine/CMakeFiles/engine_verify_interface_header_sets.dir/engine_verify_interface_header_sets/\
widgets/Flick.h.cxx.o "Classes/CMakeFiles/extension_verify_interface_header_sets.dir/extension_verify_interface_\
header_sets/extension/advance/RemoveSelfAndClean.h.cxx.o"; do
        grep -qxF "$header" "$work/inputs" || fail "a Debug build links the library without compiling $header alone"
    done
else
    fail "a Debug build's configure printed $said"
fi

# A header straight in Classes/ stops the configure of a tree that is this one but for it.
mkdir -p "$work/tree/Classes"
for entry in "$source"/*; do
    [[ $entry == "$source/Classes" || $build/ == "$entry"/* ]] || ln -s "$entry" "$work/tree/"
done
ln -s "$source"/Classes/* "$work/tree/Classes/"
echo '#pragma once' >"$work/tree/Classes/Stray.h"
status=0
said=$("$cmake" -S "$work/tree" -B "$work/tree-build" -G Ninja -DQUORVATIDE_TESTS=OFF 2>&1) || status=$?
# CMake wraps its messages to the width of a terminal.
if ((status == 0)) || [[ $(tr -s ' \n' ' ' <<<"$said") != *"$work/tree/Classes/Stray.h lies in no layer"* ]]; then
    fail "a header straight in Classes/: the configure printed ${said:-nothing}"
fi

exit $((failures > 0))
