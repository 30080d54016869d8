# Reads LIST, written by check_includes() (Toolchain.cmake), and fails on any include of its files that leaves the
# include roots or, in the files that must stay free of them, names SDL, GL or JNI. Touches STAMP when all is well.
cmake_minimum_required(VERSION 3.25)
include(${LIST})

# The folders and headers that only the engine's sources and the hosts may name.
set(platform_headers "^(SDL[^/]*\\.h|SDL2/.*|GL/.*|GLES[0-9]*/.*|EGL/.*|KHR/.*|jni(_md)?\\.h)$")

# "<file>:<line>: " for the first line of `file` that holds `text`.
function(place_of file text variable)
    file(READ ${file} content)
    string(FIND "${content}" "${text}" offset)
    string(SUBSTRING "${content}" 0 ${offset} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line)
    math(EXPR line "${line} + 1")
    file(RELATIVE_PATH shown ${ROOT} ${file})
    set(${variable} "${shown}:${line}: " PARENT_SCOPE)
endfunction()

set(problems "")
foreach(file ${checked})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include ${includes})
        string(STRIP "${include}" include)
        set(header "")
        if(include MATCHES "^#[ \t]*include(_next)?[ \t]*[<\"]([^>\"]*)[>\"]")
            set(header "${CMAKE_MATCH_2}")
        endif()
        if(header STREQUAL "")
            set(why "names its header through a macro, which no one can check")
        elseif(header MATCHES "^/|(^|/)\\.\\.(/|$)")
            string(CONCAT why "leaves the include roots, which let a layer see only itself and the layers below "
                "it: name the header from a root, as \"state/GameWorld.h\"")
        elseif(header MATCHES "${platform_headers}" AND file IN_LIST platform_free)
            set(why "names SDL, GL or JNI, which only the engine's sources and the hosts include")
        else()
            continue()
        endif()
        place_of(${file} "${include}" where)
        string(APPEND problems "${where}${include} ${why}\n")
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "${problems}")
endif()
file(TOUCH ${STAMP})
