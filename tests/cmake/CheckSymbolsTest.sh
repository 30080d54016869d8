#!/usr/bin/env bash
# CheckSymbolsTest.sh COMPILER NM CXXFILT SCRIPT: runs the layers' symbol check over small objects laid out as
# the build lays out those of two layers, "low" below "high", and of low's headers compiled alone.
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
low=Classes/CMakeFiles/low.dir/low/Low.cpp.o
header=Classes/CMakeFiles/low_verify_interface_header_sets.dir/low_verify_interface_header_sets/low/Low.h.cxx.o
high=Classes/CMakeFiles/high.dir/high/High.cpp.o

# expect NAME WANTED: runs the check and compares the first line that it prints with WANTED ("" for a pass).
expect() {
    rm -f "$work/stamp"
    local said status=0
    said=$("$script" "$nm" "$cxxfilt" "$work/build" "$work/stamp" -- low "$work/build/$low" \
        -- low:headers "$work/build/$header" -- high "$work/build/$high" 2>&1) || status=$?
    local first=${said%%$'\n'*}
    if [[ -n $2 && ($status == 0 || $first != "$2" || -e $work/stamp) ]] ||
        [[ -z $2 && ($status != 0 || ! -e $work/stamp) ]]; then
        echo "$1: status $status, printed: ${said:-nothing}; wanted: ${2:-a pass}" >&2
        failures=$((failures + 1))
    fi
}

object $header 'inline int lowInline() { return 1; }' -fkeep-inline-functions
object $high 'int highFunction() { return 2; } int highCount = 3;'

object $low 'int lowOwn() { return 1; }'
expect "a layer that uses only itself" ""

object $low 'int highFunction(); int lowCalls() { return highFunction(); }'
expect "a call upward" "Classes/low/Low.cpp: layer low uses highFunction(), which only layer high above it defines"

object $low 'extern int highCount; int lowReads() { return highCount; }'
expect "a variable upward" "Classes/low/Low.cpp: layer low uses highCount, which only layer high above it defines"

object $low 'int lowOwn() { return 1; }'
object $header 'int highFunction(); inline int lowInline() { return highFunction(); }' -fkeep-inline-functions
expect "a header's inline call that only the layer above compiles" \
    "Classes/low/Low.h: layer low uses highFunction(), which only layer high above it defines"

exit $((failures > 0))
