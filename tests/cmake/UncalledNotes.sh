#!/usr/bin/env bash
# UncalledNotes.sh CLANG_QUERY SOURCE BUILD: checks every note "Nothing in the game calls f, g and h." in the
# headers and sources of SOURCE against the code, through the compile commands of BUILD.
#
# A note, a sentence, names functions of the class declared after it; "f by index" names the overload of f whose first
# parameter is an integer. It may go on "; only they call g and h." (or "only it calls"): those are called
# from the functions that the note names, and from nowhere else. A function that the class does not declare, or
# one that overrides a base's (a call through the base names the base's function, not the note's), or a reference
# to one (a call, or its address taken for a callback) anywhere in the game and its hosts but in the function's own
# body (or, for g and h, in the note's functions; another overload of the same name counts as any caller), fails
# the check with the file and line of both. The tests, the benchmarks, the engine (which knows nothing of the game)
# and the baker are not the game: what they call is not counted.
set -euo pipefail
query=$1 source=$(readlink -f "$2") build=$3
work=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT

# "<file> <line> <class> <kind> <name> [by index]" for each name of each note, the file named from SOURCE, the
# kind "none" for a function that nothing calls and "only" for one that only the note's functions call.
(cd "$source" && for folder in Classes platform tools; do
    [[ ! -d $folder ]] || find "$folder" -name '*.h' -o -name '*.cpp'
done | sort) |
    while read -r file; do
        awk -v file="$file" '
            function split_names(text, kind,    part, parts, i) {
                gsub(/ and /, ", ", text)
                parts = split(text, part, /, */)
                for (i = 1; i <= parts; ++i) { names[++count] = part[i]; kinds[count] = kind }
            }
            function flush(    text, only) {
                text = note
                sub(/\..*$/, "", text)
                count = 0
                only = ""
                if (match(text, /; only (they call|it calls) /)) {
                    only = substr(text, RSTART + RLENGTH)
                    text = substr(text, 1, RSTART - 1)
                }
                split_names(text, "none")
                if (only != "") split_names(only, "only")
            }
            collecting {
                line = $0
                sub(/^[[:space:]]*\/\/+ ?/, "", line)
                note = note " " line
                if (note ~ /\./) { collecting = 0; flush(); seeking = 1 }
                next
            }
            /\/\/+ Nothing in the game calls / {
                at = FNR
                note = $0
                sub(/.*Nothing in the game calls /, "", note)
                if (note ~ /\./) { flush(); seeking = 1 } else collecting = 1
                next
            }
            seeking && match($0, /^[[:space:]]*(class|struct)[[:space:]]+[A-Za-z_][A-Za-z_0-9]*/) {
                name = substr($0, RSTART, RLENGTH)
                sub(/^[[:space:]]*(class|struct)[[:space:]]+/, "", name)
                for (i = 1; i <= count; ++i) print file, at, name, kinds[i], names[i]
                seeking = 0
                next
            }
            seeking && !/^[[:space:]]*(\/\/|template|$)/ {
                print file ":" at ": the note names no class: no class follows it" > "/dev/stderr"
                failed = 1
                seeking = 0
            }
            END { exit failed }' "$source/$file" || touch "$work/broken"
    done >"$work/names"
[[ ! -e $work/broken ]] || exit 1
if [[ ! -s $work/names ]]; then
    echo "UncalledNotes.sh: no note \"Nothing in the game calls\" in $source" >&2
    exit 1
fi

# One matcher for all the names, each alternative bound as u<N> (a reference), d<N> (a declaration) or o<N> (a
# declaration of one that overrides a base's function), N being the line of the name in names. A cheap test of the
# bare names comes first, so the alternatives are tried only on the few expressions that name one of them.
{
    echo "set output diag"
    echo "set bind-root false"
    # target CLASS NAME [by index]: the matcher of the methods that a name of a note stands for.
    target() {
        local matcher="hasName(\"$1::$2\")"
        [[ ${3:-} != "by index" ]] || matcher+=", hasParameter(0, hasType(isInteger()))"
        echo "cxxMethodDecl($matcher)"
    }
    n=0 uses="" declarations="" overrides="" bare=""
    while read -r file at class kind name rest; do
        n=$((n + 1))
        method=$(target "$class" "$name" "$rest")
        # The functions whose bodies do not count: its own, or for "only" every one that its note names; not
        # the other overloads of the name, which call it as anyone else does.
        callers=$method
        if [[ $kind == only ]]; then
            callers=$(awk -v file="$file" -v at="$at" '$1 == file && $2 == at {
                $1 = $2 = $4 = ""; print }' "$work/names" | while read -r other_class other_name other_rest; do
                target "$other_class" "$other_name" "$other_rest"
            done | paste -sd, -)
            callers="anyOf($callers)"
        fi
        # The name matches the class's name in any namespace: the callers are held to the very class of the
        # function that is used, so that a method of the same name in a class of the same name elsewhere is
        # not taken for its own body.
        used="cxxMethodDecl($method, ofClass(cxxRecordDecl().bind(\"c$n\")))"
        uses+="${uses:+, }expr(anyOf(declRefExpr(to($used)), memberExpr(member($used))),"
        uses+=" unless(hasAncestor(cxxMethodDecl($callers, ofClass(equalsBoundNode(\"c$n\")))))).bind(\"u$n\")"
        declarations+="${declarations:+, }$method.bind(\"d$n\")"
        # A call through a base class names the base's function, not the override: such a note cannot be checked.
        overrides+="${overrides:+, }$method.bind(\"o$n\")"
        [[ ,$bare, == *",\"$name\","* ]] || bare+="${bare:+,}\"$name\""
    done <"$work/names"
    echo "match expr(anyOf(declRefExpr(to(cxxMethodDecl(hasAnyName($bare)))), memberExpr(member(hasAnyName($bare)))), anyOf($uses))"
    echo "match cxxMethodDecl(hasAnyName($bare), anyOf($declarations))"
    echo "match cxxMethodDecl(hasAnyName($bare), isOverride(), anyOf($overrides))"
} >"$work/query"

# Every source of the game and its hosts that the build compiles.
awk -F'"' -v source="$source/" -v build="$(readlink -f "$build")/" '
    $2 == "file" {
        file = $4
        if (index(file, source) != 1 || index(file, build) == 1) next
        path = substr(file, length(source) + 1)
        if (path ~ /^(tests|bench|engine|tools\/bake)\//) next
        print file
    }' "$build/compile_commands.json" | sort -u >"$work/sources"
if [[ ! -s $work/sources ]]; then
    echo "UncalledNotes.sh: $build/compile_commands.json names no source of the game" >&2
    exit 1
fi

# A source that does not parse would hide its calls. clang cannot type some views of the standard library that
# the compiler of the build can (std::views::reverse, std::views::values); the lines of the game where it fails
# are read as text instead, and fail the check when they name a function of a note.
# Each batch writes files of its own, as parallel writers mix their lines.
mkdir "$work/parts"
xargs -P "${QUERY_JOBS:-4}" -n 8 bash -c 'part=$1/$$; shift; "$@" >"$part.out" 2>"$part.err" || true' query \
    "$work/parts" "$query" -p "$build" --extra-arg=-w -f "$work/query" <"$work/sources"
cat "$work"/parts/*.out >"$work/found"
cat "$work"/parts/*.err >"$work/errors"
grep -E '^/[^ ]*:[0-9]+:[0-9]+: error:' "$work/errors" | sort -u >"$work/failed" || true
awk -v source="$source/" -v names="$work/names" '
    BEGIN {
        while ((getline entry <names) > 0) {
            split(entry, field, " ")
            name[++count] = field[5]; class[count] = field[3]; note[count] = field[1] ":" field[2]
        }
    }
    {
        split($0, place, ":")
        if (index(place[1], source) != 1) { outside = 1; next }
        inside = 1
        file = substr(place[1], length(source) + 1)
        while ((getline text <place[1]) > 0 && ++row[file] < place[2]) {}
        close(place[1]); row[file] = 0
        # The function named with its class, or called without another class before it.
        for (i = 1; i <= count; ++i)
            if (match(text, "(^|[^A-Za-z0-9_])" class[i] "::" name[i] "([^A-Za-z0-9_]|$)") ||
                match(text, "(^|[^A-Za-z0-9_:])" name[i] "[[:space:]]*\\(")) {
                print file ":" place[2] ": clang cannot read this line, which may call " class[i] "::" name[i] \
                    ", of which the note at " note[i] " speaks"
                bad = 1
            }
    }
    END {
        if (outside && !inside) {
            print "UncalledNotes.sh: clang-query failed outside the game, so the calls are unknown:"
            bad = 1
        }
        exit bad
    }' "$work/failed" >&2 || { cat "$work/failed" >&2; exit 1; }
if ! grep -q 'match' "$work/found"; then
    cat "$work/errors" >&2
    echo "UncalledNotes.sh: clang-query matched nothing" >&2
    exit 1
fi

# "<u|d|o> <N> <file> <line>", the file named from SOURCE through the links of the layers' include roots.
{ grep -E '^/.*:[0-9]+:[0-9]+: note: "[udo][0-9]+" binds here' "$work/found" || true; } |
    sed -E 's/^(.*):([0-9]+):[0-9]+: note: "([udo])([0-9]+)" binds here$/\3 \4 \1 \2/' | sort -u |
    while read -r kind n file line; do
        real=$(readlink -f "$file") || { echo "UncalledNotes.sh: clang-query named $file, which is not there" >&2; exit 1; }
        echo "$kind $n ${real#"$source/"} $line"
    done | sort -u >"$work/bound"

awk -v names="$work/names" '
    BEGIN {
        while ((getline entry <names) > 0) {
            split(entry, field, " ")
            note[++count] = field[1] ":" field[2]
            name[count] = field[3] "::" field[5]
            if (field[6] == "by") name[count] = name[count] " by index"
            only[count] = field[4] == "only"
        }
    }
    $1 == "d" { declared[$2] = 1; next }
    $1 == "o" { overrides[$2] = 1; next }
    $1 == "u" {
        print $3 ":" $4 ": uses " name[$2] ", which the note at " note[$2] " says " \
            (only[$2] ? "only the functions that it names call" : "nothing in the game calls")
        failed = 1
    }
    END {
        for (i = 1; i <= count; ++i)
            if (!(i in declared)) {
                split(name[i], part, "::")
                print note[i] ": the note names " part[2] ", which " part[1] " does not declare"
                failed = 1
            } else if (i in overrides) {
                # A call through a base class names the base'"'"'s function, which the note does not name.
                split(name[i], part, "::")
                print note[i] ": the note names " part[2] ", which overrides a function of a base of " part[1] \
                    ", so a call through the base would not be seen"
                failed = 1
            }
        exit failed
    }' "$work/bound" >&2
