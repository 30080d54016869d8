# Language, warnings and output folders for every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# GCC 12 sees overlapping copies in plain std::string concatenation (its bug 105329).
add_compile_options(-Wall -Wextra -Werror -Wno-restrict)
# Calls inside the library are direct: nothing replaces its functions at load time.
add_compile_options(-fno-semantic-interposition)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# glob_sources(<variable> <folder>...): every source below those folders.
function(glob_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# check_includes(<target> FILES <file>... [PLATFORM_FREE <file>...]): the target does not build while one of the
# files includes a header by a path that leaves the include roots (an absolute path or one through ".."), which
# would reach past the layers that the target links, or while one of PLATFORM_FREE names SDL, GL or JNI.
set(CHECK_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
function(check_includes target)
    cmake_parse_arguments(check "" "" "FILES;PLATFORM_FREE" ${ARGN})
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked)
    # Rewritten only when the files change, so that a configure alone checks nothing again.
    file(CONFIGURE OUTPUT ${list} @ONLY CONTENT "set(ROOT [==[${CMAKE_SOURCE_DIR}]==])
set(checked [==[${check_FILES}]==])
set(platform_free [==[${check_PLATFORM_FREE}]==])
")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DSTAMP=${stamp} -P ${CHECK_INCLUDES_SCRIPT}
        DEPENDS ${check_FILES} ${list} ${CHECK_INCLUDES_SCRIPT}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(${target} ${target}_includes)
endfunction()

# check_headers(<target> BASE <folder> FILES <header>...): each header, named from BASE, is also compiled on its own
# against the target and what it links (the target's <target>_verify_interface_header_sets), which catches one that
# only those who include it first would build. The compile keeps every inline function of the header, so that the
# layers' symbol check (Classes/CMakeLists.txt) also sees a call that a header makes and only a higher layer
# compiles. It only compiles them: optimising all that it keeps, most of it the standard library's, would take
# longer than the rest of the check; nor does it instrument them for the sanitizers or describe them for a
# debugger, which would double its time in the sanitizers' builds and give nothing that runs.
function(check_headers target)
    cmake_parse_arguments(check "" "BASE" "FILES" ${ARGN})
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${check_BASE} FILES ${check_FILES})
    set_target_properties(${target} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
    set(alone -fkeep-inline-functions -O0 -g0 -fno-sanitize=all)
    target_compile_options(${target} INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:NAME>,${target}_verify_interface_header_sets>:${alone}>)
endfunction()
