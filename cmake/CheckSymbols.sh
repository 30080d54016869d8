#!/usr/bin/env bash
# CheckSymbols.sh NM CXXFILT BUILD STAMP -- LAYER OBJECT... -- LAYER OBJECT... (the layers from the bottom up)
# CheckSymbols.sh NM CXXFILT BUILD STAMP @LIST: the same words from the file LIST, one a line.
#
# An include check cannot see a layer that declares a function of a higher layer and calls it: the library
# links it all the same. So this compares what each layer's objects use and leave undefined with what the
# layers define, and fails on any symbol that neither the layer nor one below it defines and a higher one does.
# A group named LAYER:headers, after that layer's own, holds the objects of its headers compiled alone with
# their inline functions kept: they add to the layer's uses and define nothing, so an inline function of a
# lower header that calls a higher layer fails even when only the higher layers call it; the failure names the
# lowest header that makes the call, not the higher ones that include it. A group named hosts, the last, holds
# the objects of the programs that run the game: the game calls nothing that only they define.
# Touches STAMP when all is well.
set -euo pipefail
nm=$1 cxxfilt=$2 build=$3 stamp=$4
shift 4
if [[ ${1:-} == @* ]]; then
    mapfile -t listed <"${1#@}"
    set -- "${listed[@]}"
fi

# "D <layer> <symbol> <object>" for each global definition and "U <layer> <object> <symbol> <headers>" for each
# use of one that the object leaves undefined, with the layer counted from the bottom and <headers> 1 in a group
# of a layer's headers.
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
            # A target without objects of its own leaves an empty line in the list.
            [[ -z $1 ]] || objects+=("$1")
            shift
        done
        ((${#objects[@]})) || continue
        # Each line is "<object>: <symbol> <type> ...".
        ((headers)) || "$nm" -P -A --defined-only "${objects[@]}" |
            awk -v layer=$index '$3 ~ /^[A-Z]$/ { print "D", layer, $2, $1 }'
        "$nm" -P -A --undefined-only "${objects[@]}" |
            awk -v layer=$index -v headers=$headers '{ print "U", layer, $1, $2, headers }'
    done
}

problems=$(list_symbols "$@" | awk -v build="$build/" '
    # The source of an object, named from the top of the tree.
    function source_of(object, group,    header, folder) {
        sub("^" build, "", object)
        sub("\\.o:$", "", object)
        # A header of the header check: <folder>/CMakeFiles/<target>_verify_interface_header_sets.dir/
        # <target>_verify_interface_header_sets/<header>.cxx, with the header named from its include root: the
        # engine folder for the engine, the layer folder, or inside it, for a layer of Classes.
        if (match(object, "CMakeFiles/[^/]*_verify_interface_header_sets\\.dir/(\\./)?[^/]*/")) {
            header = substr(object, RSTART + RLENGTH)
            sub("\\.cxx$", "", header)
            folder = substr(object, 1, RSTART - 1)
            if (folder == "Classes/" && index(header, group "/") != 1) header = group "/" header
            return folder header
        }
        sub("CMakeFiles/[^/]*\\.dir/(\\./)?", "", object)
        return object
    }
    function named(group) { return group == "hosts" ? "the hosts" : "layer " group }
    $1 == "L" { layer[$2] = $3; next }
    # The lowest layer that defines a symbol, and an object of it that does: a use below it runs upward.
    $1 == "D" {
        if (!($3 in lowest) || $2 < lowest[$3]) { lowest[$3] = $2; definer[$3] = $4 }
        next
    }
    $1 == "U" { user[++uses] = $2; object[uses] = $3; symbol[uses] = $4; header_use[uses] = $5 }
    END {
        # A header includes those of the layers below, and the header check keeps their inline functions too:
        # a call upward that a lower header makes is named in that header alone, not in each higher one that
        # includes it.
        for (i = 1; i <= uses; ++i) {
            s = symbol[i]
            if (!header_use[i] || !(s in lowest) || lowest[s] <= user[i]) continue
            if (!(s in lowest_header) || user[i] < lowest_header[s]) lowest_header[s] = user[i]
        }
        for (i = 1; i <= uses; ++i) {
            s = symbol[i]
            if (!(s in lowest) || lowest[s] <= user[i]) continue
            if (header_use[i] && lowest_header[s] < user[i]) continue
            owner = lowest[s]
            print source_of(object[i], layer[user[i]]) ": layer " layer[user[i]] " uses " s ", which only " \
                named(layer[owner]) " above it " (layer[owner] == "hosts" ? "define" : "defines") \
                " (" source_of(definer[s], layer[owner]) ")"
        }
    }' | "$cxxfilt" | sort -u)

if [[ -n $problems ]]; then
    echo "$problems" >&2
    echo "A layer reaches a higher one only through a hook that app fills at launch (docs/architecture.md)." >&2
    exit 1
fi
touch "$stamp"
