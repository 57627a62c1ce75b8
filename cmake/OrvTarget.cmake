# Common compile and link settings for every target of ours.
# - Inline functions are not exported: fewer dynamic symbols for the loader to look up at start-up.
# - A library or program records only the libraries it really uses (--as-needed), so loading one does not drag in
#   the web engine or the widgets when nothing of them is called.
# - A shared library must resolve every symbol at link time (--no-undefined): a logic library that calls into
#   QtGui/QtWidgets, or into a UI library, fails to link instead of working by accident in the program.
# - Relative relocations are packed (DT_RELR, glibc 2.36): the loader reads a few kilobytes instead of 24 bytes for
#   each of the UI library's ~16,000 pointers to itself.
# - A library's calls to its own functions are bound when it is linked (-Bsymbolic-functions), not looked up by the
#   loader at start-up. Our programs are position independent, so a function's address is the same everywhere.
# SYMBOLS_FROM_LOADER: a library the program loads on first use takes our symbols from what loads it (the program,
# or a test program's shared libraries), so it links none of ours and may leave them undefined.
function(orv_target_defaults target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SYMBOLS_FROM_LOADER" "" "")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers
        -fvisibility-inlines-hidden)
    if(ORV_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
    target_link_options(${target} PRIVATE LINKER:--as-needed LINKER:-z,pack-relative-relocs)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
        target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
        if(NOT arg_SYMBOLS_FROM_LOADER)
            target_link_options(${target} PRIVATE LINKER:--no-undefined)
        endif()
    endif()
endfunction()

# A library of ours compiled once for two links: the shared library <name> that the tests and tools link, and the
# program, which links the objects (<name>_objects) themselves, so that the loader neither maps our libraries nor
# looks up their symbols at start-up. Sources, usage requirements and build settings go on <name>_objects;
# <name>_headers gives them to a library that must not link the objects or the shared library.
function(orv_object_library name)
    add_library(${name}_objects OBJECT ${ARGN})
    orv_target_defaults(${name}_objects)
    # One section per function, so that the program's link can place the functions a launch runs together.
    target_compile_options(${name}_objects PRIVATE -ffunction-sections)
    set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
    add_library(${name} SHARED)
    orv_target_defaults(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PUBLIC ${name}_objects)
    add_library(${name}_headers INTERFACE)
    target_link_libraries(${name}_headers INTERFACE ${name}_objects)
endfunction()

# Sources of a tree split into the logic part (no widgets) and the screen part. A file is a screen file when
# one of its folders is named like a UI folder, unless it sits in a model folder: models are logic wherever they
# are (base/model holds the kit's row models). tools/check-layers reads both patterns from here.
set(ORV_UI_DIR_REGEX "/(app|base|controller|view|views|cell|cells|popup|popups|ui|webview|player)/")
set(ORV_LOGIC_DIR_REGEX "/model/")

function(orv_split_sources root out_logic out_ui)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
    set(logic "")
    set(ui "")
    foreach(f IN LISTS all)
        file(RELATIVE_PATH rel "${root}" "${f}")
        if("/${rel}" MATCHES "${ORV_UI_DIR_REGEX}" AND NOT "/${rel}" MATCHES "${ORV_LOGIC_DIR_REGEX}")
            list(APPEND ui "${f}")
        else()
            list(APPEND logic "${f}")
        endif()
    endforeach()
    set(${out_logic} "${logic}" PARENT_SCOPE)
    set(${out_ui} "${ui}" PARENT_SCOPE)
endfunction()

# The program's code in the order of a launch: the functions that the launch and the first half-minute on Home run
# (the list tools/order-functions writes) come first and together in its .text, so that the pages of code the program
# touches hold little else; otherwise each page start-up touches is read in with unrelated code around it. The list
# is only an order: a name no longer in the program matches nothing and a new function goes after the listed ones,
# so a stale list costs memory, never the build. The link script is the linker's own with the list put first in .text.
function(orv_order_functions target list)
    target_compile_options(${target} PRIVATE -ffunction-sections)
    # The script is GNU ld's: another linker chosen with -fuse-ld keeps its own order.
    if(NOT EXISTS "${list}" OR "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_CXX_FLAGS}" MATCHES "-fuse-ld=")
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list}")
    execute_process(COMMAND ${CMAKE_LINKER} -pie --verbose OUTPUT_VARIABLE verbose ERROR_QUIET RESULT_VARIABLE failed)
    set(text_start "\n  .text           :\n  {\n")
    string(FIND "${verbose}" "${text_start}" at)
    if(failed OR at EQUAL -1 OR NOT verbose MATCHES "\n=+\n(.*)\n=+\n")
        message(STATUS "${target}: the linker gives no script to order the code in; left in the default order")
        return()
    endif()
    set(script "${CMAKE_MATCH_1}")
    file(READ "${list}" names)
    string(REGEX REPLACE "#[^\n]*" "" names "${names}")
    string(REGEX REPLACE "([^ \t\n]+)" "    *(.text.\\1 .text.hot.\\1 .text.startup.\\1)" sections "${names}")
    string(REPLACE "${text_start}" "${text_start}${sections}\n" script "${script}")
    set(script_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.ld")
    file(CONFIGURE OUTPUT "${script_file}" CONTENT "${script}" @ONLY)
    # The script is the one for position-independent programs: so is the link.
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_link_options(${target} PRIVATE -pie "LINKER:-T,${script_file}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${script_file}")
endfunction()
