#!/usr/bin/env bash
# CheckSymbols.sh NM CXXFILT BUILD STAMP -- LAYER OBJECT... -- LAYER OBJECT... (the layers from the bottom up)
#
# An include check cannot see a layer that declares a function of a higher layer and calls it: the library
# links it all the same. So this compares what each layer's objects use and leave undefined with what the
# layers define, and fails on any symbol that neither the layer nor one below it defines and a higher one does.
# Touches STAMP when all is well.
set -euo pipefail
nm=$1 cxxfilt=$2 build=$3 stamp=$4
shift 4

# "D <layer> <symbol>" for each global definition and "U <layer> <object> <symbol>" for each use of one that
# the object leaves undefined, with the layer counted from the bottom.
list_symbols() {
    local index=-1
    local -a objects
    while (($#)); do
        shift  # the "--"
        index=$((index + 1))
        echo "L $index $1"
        shift
        objects=()
        while (($#)) && [[ $1 != -- ]]; do
            objects+=("$1")
            shift
        done
        # Each line is "<object>: <symbol> <type> ...".
        "$nm" -P -A --defined-only "${objects[@]}" | awk -v layer=$index '$3 ~ /^[A-Z]$/ { print "D", layer, $2 }'
        "$nm" -P -A --undefined-only "${objects[@]}" | awk -v layer=$index '{ print "U", layer, $1, $2 }'
    done
}

problems=$(list_symbols "$@" | awk -v build="$build/" '
    $1 == "L" { layer[$2] = $3; next }
    # The lowest layer that defines a symbol: a use below it runs upward.
    $1 == "D" { if (!($3 in lowest) || $2 < lowest[$3]) lowest[$3] = $2; next }
    $1 == "U" { user[++uses] = $2; object[uses] = $3; symbol[uses] = $4 }
    END {
        for (i = 1; i <= uses; ++i) {
            s = symbol[i]
            if (!(s in lowest) || lowest[s] <= user[i]) continue
            source = object[i]
            sub("^" build, "", source)
            sub("CMakeFiles/[^/]*\\.dir/(\\./)?", "", source)
            sub("\\.o:$", "", source)
            print source ": layer " layer[user[i]] " uses " s ", which only layer " layer[lowest[s]] \
                " above it defines"
        }
    }' | "$cxxfilt" | sort -u)

if [[ -n $problems ]]; then
    echo "$problems" >&2
    echo "A layer reaches a higher one only through a hook that app fills at launch (docs/architecture.md)." >&2
    exit 1
fi
touch "$stamp"
