# The symbols of ours that the libraries the program loads on first use take from it.
#   cmake -DNM=nm -DOUTPUT=file "-DLIBRARIES=a.so;b.so" -P LoadedLibrarySymbols.cmake
#     writes the program's dynamic list: every symbol such a library takes from outside (undefined) or defines
#     weakly and must share with the program (template statics, inline vtables). The linker exports those of them
#     that the program defines, and nothing else.
#   cmake -DNM=nm -DPROGRAM=program "-DLIBRARIES=a.so;b.so" -P LoadedLibrarySymbols.cmake
#     fails when the program defines a symbol such a library needs but does not export it: that library would
#     not load in the program (or would stop at its first call), though it loads in the test programs.
cmake_minimum_required(VERSION 3.25)

function(symbols file options pattern out)
    execute_process(COMMAND ${NM} ${options} --format=posix ${file} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" lines "${table}")
    set(names "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ @]+)[^ ]* ${pattern}( |$)")
            list(APPEND names "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

if(PROGRAM)
    # Whole tables searched as text: the program's own table is too long to go through line by line here.
    execute_process(COMMAND ${NM} --defined-only --format=posix ${PROGRAM} OUTPUT_VARIABLE defined
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${NM} -D --defined-only --format=posix ${PROGRAM} OUTPUT_VARIABLE exported
        COMMAND_ERROR_IS_FATAL ANY)
    set(missing "")
    foreach(library IN LISTS LIBRARIES)
        symbols(${library} "-D;--undefined-only" "U" needed)
        foreach(name IN LISTS needed)
            string(FIND "\n${defined}" "\n${name} " in_program)
            string(FIND "\n${exported}" "\n${name} " in_exports)
            if(in_program GREATER -1 AND in_exports EQUAL -1)
                list(APPEND missing "${name} (${library})")
            endif()
        endforeach()
    endforeach()
    if(missing)
        list(JOIN missing "\n  " text)
        message(FATAL_ERROR "the program does not export what the libraries it loads take from it:\n  ${text}")
    endif()
    return()
endif()

set(names "")
foreach(library IN LISTS LIBRARIES)
    symbols(${library} "-D" "[UwvWVu]" found)
    list(APPEND names ${found})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names ";\n    " body)
set(text "{\n    ${body};\n};\n")
# Unchanged text keeps the file's time, so the program is not linked again for nothing.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
