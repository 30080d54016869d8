#!/usr/bin/env bash
# CheckSymbolsTest.sh COMPILER NM CXXFILT SCRIPT: runs the layers' symbol check over small objects laid out as
# the build lays out those of the engine, two layers, "low" below "high", the headers of the engine and of low
# compiled alone, and the hosts.
set -euo pipefail
compiler=$1 nm=$2 cxxfilt=$3 script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# object FILE CODE [FLAGS]: compiles CODE into FILE under the build folder.
object() {
    mkdir -p "$(dirname "$work/build/$1")"
    printf '%s\n' "$2" | "$compiler" -x c++ -std=c++20 -c ${3:-} -o "$work/build/$1" -
}
engine=engine/CMakeFiles/engine.dir/core/Engine.cpp.o
engine_header=engine/CMakeFiles/engine_verify_interface_header_sets.dir/engine_verify_interface_header_sets/core/Engine.h.cxx.o
low=Classes/CMakeFiles/low.dir/low/Low.cpp.o
header=Classes/CMakeFiles/low_verify_interface_header_sets.dir/low_verify_interface_header_sets/low/Low.h.cxx.o
high=Classes/CMakeFiles/high.dir/high/High.cpp.o
host=platform/CMakeFiles/desktop_support.dir/desktop/Host.cpp.o

# expect NAME WANTED...: runs the check and compares the lines that it prints before its advice with WANTED (none
# for a pass).
expect() {
    local name=$1
    shift
    rm -f "$work/stamp"
    local said status=0 wanted=""
    said=$("$script" "$nm" "$cxxfilt" "$work/build" "$work/stamp" -- engine "$work/build/$engine" \
        -- engine:headers "$work/build/$engine_header" -- low "$work/build/$low" \
        -- low:headers "$work/build/$header" -- high "$work/build/$high" -- hosts "$work/build/$host" 2>&1) ||
        status=$?
    (($#)) && printf -v wanted '%s\n' "$@" "$advice"
    if [[ -n $wanted && ($status == 0 || $said$'\n' != "$wanted" || -e $work/stamp) ]] ||
        [[ -z $wanted && ($status != 0 || ! -e $work/stamp) ]]; then
        echo "$name: status $status, printed: ${said:-nothing}; wanted: ${wanted:-a pass}" >&2
        failures=$((failures + 1))
    fi
}
advice="A layer reaches a higher one only through a hook that app fills at launch (docs/architecture.md)."

object $engine 'int engineOwn() { return 0; }'
object $engine_header 'inline int engineInline() { return 1; }' -fkeep-inline-functions
object $host 'int hostFunction() { return 4; }'
object $header 'inline int lowInline() { return 1; }' -fkeep-inline-functions
object $high 'int highFunction() { return 2; } int highCount = 3;'

object $low 'int lowOwn() { return 1; }'
expect "a layer that uses only itself"

object $low 'int highFunction(); int lowCalls() { return highFunction(); }'
expect "a call upward" \
    "Classes/low/Low.cpp: layer low uses highFunction(), which only layer high above it defines (Classes/high/High.cpp)"

object $low 'extern int highCount; int lowReads() { return highCount; }'
expect "a variable upward" \
    "Classes/low/Low.cpp: layer low uses highCount, which only layer high above it defines (Classes/high/High.cpp)"

object $low 'int hostFunction(); int lowCalls() { return hostFunction(); }'
expect "a call to a host" "Classes/low/Low.cpp: layer low uses hostFunction(), which only the hosts above it define \
(platform/desktop/Host.cpp)"

object $low 'int lowOwn() { return 1; }'
object $header 'int highFunction(); inline int lowInline() { return highFunction(); }' -fkeep-inline-functions
expect "a header's inline call that only the layer above compiles" \
    "Classes/low/Low.h: layer low uses highFunction(), which only layer high above it defines (Classes/high/High.cpp)"

# The header of low includes the engine's, and so keeps the engine's inline function too.
call='int highFunction(); inline int engineInline() { return highFunction(); }'
object $engine_header "$call" -fkeep-inline-functions
object $header "$call inline int lowInline() { return 1; }" -fkeep-inline-functions
expect "an engine header's inline call, kept in a higher header that includes it" \
    "engine/core/Engine.h: layer engine uses highFunction(), which only layer high above it defines \
(Classes/high/High.cpp)"

exit $((failures > 0))
