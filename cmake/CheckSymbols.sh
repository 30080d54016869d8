#!/usr/bin/env bash
# CheckSymbols.sh NM CXXFILT BUILD STAMP -- LAYER OBJECT... -- LAYER OBJECT... (the layers from the bottom up)
# CheckSymbols.sh NM CXXFILT BUILD STAMP @LIST: the same words from the file LIST, one a line.
#
# An include check cannot see a layer that declares a function of a higher layer and calls it: the library
# links it all the same. So this compares what each layer's objects use and leave undefined with what the
# layers define, and fails on any symbol that neither the layer nor one below it defines and a higher one does.
# A group named LAYER:headers, after that layer's own, holds the objects of its headers compiled alone with
# their inline functions kept: they add to the layer's uses and define nothing, so an inline function of a
# lower header that calls a higher layer fails even when only the higher layers call it.
# Touches STAMP when all is well.
set -euo pipefail
nm=$1 cxxfilt=$2 build=$3 stamp=$4
shift 4
if [[ ${1:-} == @* ]]; then
    mapfile -t listed <"${1#@}"
    set -- "${listed[@]}"
fi

# "D <layer> <symbol>" for each global definition and "U <layer> <object> <symbol>" for each use of one that
# the object leaves undefined, with the layer counted from the bottom.
list_symbols() {
    local index=-1
    local -a objects
    while (($#)); do
        shift  # the "--"
        local group=$1 headers=0
        shift
        if [[ $group == *:headers ]]; then
            headers=1
        else
            index=$((index + 1))
            echo "L $index $group"
        fi
        objects=()
        while (($#)) && [[ $1 != -- ]]; do
            objects+=("$1")
            shift
        done
        ((${#objects[@]})) || continue
        # Each line is "<object>: <symbol> <type> ...".
        ((headers)) ||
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
            sub("\\.o:$", "", source)
            # A header of the header check: Classes/CMakeFiles/<layer>_verify_interface_header_sets.dir/
            # <layer>_verify_interface_header_sets/<header>.cxx, named from inside the folder of its layer.
            if (match(source, "CMakeFiles/[^/]*_verify_interface_header_sets\\.dir/(\\./)?[^/]*/")) {
                header = substr(source, RSTART + RLENGTH)
                sub("\\.cxx$", "", header)
                owner = layer[user[i]]
                if (index(header, owner "/") != 1) header = owner "/" header
                source = substr(source, 1, RSTART - 1) header
            }
            sub("CMakeFiles/[^/]*\\.dir/(\\./)?", "", source)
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
