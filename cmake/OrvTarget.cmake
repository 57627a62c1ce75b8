# Common compile settings for every target of ours.
function(orv_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
endfunction()

# Sources of a tree split into the logic part (no widgets) and the screen part. A file is a screen file when
# one of its folders is named like a UI folder.
set(ORV_UI_DIR_REGEX "/(app|base|controller|view|views|cell|cells|popup|popups|ui|webview|player)/")

function(orv_split_sources root out_logic out_ui)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
    set(logic "")
    set(ui "")
    foreach(f IN LISTS all)
        file(RELATIVE_PATH rel "${root}" "${f}")
        if("/${rel}" MATCHES "${ORV_UI_DIR_REGEX}")
            list(APPEND ui "${f}")
        else()
            list(APPEND logic "${f}")
        endif()
    endforeach()
    set(${out_logic} "${logic}" PARENT_SCOPE)
    set(${out_ui} "${ui}" PARENT_SCOPE)
endfunction()
