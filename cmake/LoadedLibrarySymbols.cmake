# Writes the dynamic list of the program: every symbol that a library it loads on first use takes from outside
# (undefined), or defines weakly and must share with the program (template statics, inline vtables). The linker
# exports those of them that the program defines, and nothing else.
# Usage: cmake -DNM=nm -DOUTPUT=file "-DLIBRARIES=a.so;b.so" -P LoadedLibrarySymbols.cmake
set(names "")
foreach(library IN LISTS LIBRARIES)
    execute_process(COMMAND ${NM} -D --format=posix ${library} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" lines "${table}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ @]+)[^ ]* [UwvWVu]( |$)")
            list(APPEND names "${CMAKE_MATCH_1}")
        endif()
    endforeach()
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
