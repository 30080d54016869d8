#!/usr/bin/env bash
# UncalledNotesTest.sh CLANG_QUERY SCRIPT: runs the check of the notes "Nothing in the game calls" over a small
# tree laid out as the game's, with a note, its class, a caller in a test and the calls that each case plants.
set -euo pipefail
query=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
mkdir -p "$work/source/Classes/low" "$work/source/tests" "$work/build"

# write_low [SED]: the class and its note, changed by the sed script SED. Low::run(const char*) is each case's own.
write_low() {
    sed -e "${1:-}" >"$work/source/Classes/low/Low.h" <<'EOF'
#pragma once
struct Base {
    virtual ~Base();
    virtual void f();
};
// Nothing in the game calls f, g and run by index; only they call helper.
class Low : public Base {
public:
    void f();
    void g(int depth);
    void helper();
    void run(int index);
    void run(const char* name);
    void used();
};
EOF
}
write_low 's/class Low : public Base/class Low/'
cat >"$work/source/Classes/low/Low.cpp" <<'EOF'
#include "low/Low.h"
void Low::f() { helper(); }
void Low::g(int depth) { if (depth > 0) g(depth - 1); }
void Low::helper() {}
void Low::run(int) { helper(); }
void Low::used() {}
EOF
cat >"$work/source/tests/LowTest.cpp" <<'EOF'
#include "low/Low.h"
void lowTest() { Low().f(); Low().helper(); }
EOF

# expect NAME WANTED [CODE]: runs the check with CODE as the game's other source, and compares the first line
# that it prints with WANTED ("" for a pass).
expect() {
    printf '#include "low/Low.h"\n%s\n' "${3:-}" >"$work/source/Classes/low/User.cpp"
    {
        echo "["
        local file comma=""
        for file in Classes/low/Low.cpp Classes/low/User.cpp tests/LowTest.cpp; do
            # One key a line, as CMake writes them.
            printf '%s{\n  "directory": "%s",\n  "command": "c++ -std=c++20 -I%s -c %s",\n  "file": "%s"\n}\n' \
                "$comma" "$work/build" "$work/source/Classes" "$work/source/$file" "$work/source/$file"
            comma=","
        done
        echo "]"
    } >"$work/build/compile_commands.json"
    local said status=0
    said=$(QUERY_JOBS=1 "$script" "$query" "$work/source" "$work/build" 2>&1) || status=$?
    local first=${said%%$'\n'*}
    if [[ -n $2 && ($status == 0 || $first != "$2") ]] || [[ -z $2 && $status != 0 ]]; then
        echo "$1: status $status, printed: ${said:-nothing}; wanted: ${2:-a pass}" >&2
        failures=$((failures + 1))
    fi
}

expect "calls only from the functions' own bodies, the note's and the tests" "" \
    'void Low::run(const char*) {}
void use() { Low low; low.used(); low.run("name"); }'
expect "a call from another overload of a noted function" \
    "Classes/low/User.cpp:2: uses Low::run by index, which the note at Classes/low/Low.h:6 says nothing in the game calls" \
    'void Low::run(const char* name) { run(name[0]); }'
expect "a planted call" "Classes/low/User.cpp:3: uses Low::f, which the note at Classes/low/Low.h:6 says nothing in the game calls" \
    'void use() {
    Low().f();
}'
expect "an address taken for a callback" \
    "Classes/low/User.cpp:2: uses Low::g, which the note at Classes/low/Low.h:6 says nothing in the game calls" \
    'auto callback() { return &Low::g; }'
expect "the overload by index" \
    "Classes/low/User.cpp:2: uses Low::run by index, which the note at Classes/low/Low.h:6 says nothing in the game calls" \
    'void use() { Low().run(3); }'
expect "a call of a function that only the note's may call" \
    "Classes/low/User.cpp:2: uses Low::helper, which the note at Classes/low/Low.h:6 says only the functions that it names call" \
    'void use() { Low().helper(); }'
expect "a call from a function of the same name in a class of the same name elsewhere" \
    "Classes/low/User.cpp:2: uses Low::run by index, which the note at Classes/low/Low.h:6 says nothing in the game calls" \
    'namespace other { struct Low { void run(int); }; void Low::run(int index) { ::Low().run(index); } }'
write_low 's/class Low : public Base/class Low/; s/f, g and run/f, gone, g and run/'
expect "a name that the class does not declare" \
    "Classes/low/Low.h:6: the note names gone, which Low does not declare"
# A call through the base names Base::f, which no note names: such a note is refused.
write_low
expect "a noted function that overrides a virtual one" \
    "Classes/low/Low.h:6: the note names f, which overrides a function of a base of Low, so a call through the base would not be seen" \
    'void use(Base& base) { base.f(); }'

exit $((failures > 0))
