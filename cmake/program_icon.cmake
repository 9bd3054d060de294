# The program icon's PNGs come from the one SVG, rendered at build time by Qt's own
# renderer: the icon theme installs them, and the program embeds those of the sizes Qt
# gives a window's icon, so it loads no SVG renderer at start.
set(PARLINO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PARLINO_WINDOW_ICON_SIZES 16 32 64 128)
add_executable(parlino_render_icon resources/render_icon.cpp)
target_link_libraries(parlino_render_icon PRIVATE Qt6::Gui)
set(icon_arguments)
set(PARLINO_ICON_FILES)
set(PARLINO_WINDOW_ICON_FILES)
foreach(size IN LISTS PARLINO_ICON_SIZES)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}.png)
    list(APPEND icon_arguments ${size} ${png})
    list(APPEND PARLINO_ICON_FILES ${png})
    if(size IN_LIST PARLINO_WINDOW_ICON_SIZES)
        list(APPEND PARLINO_WINDOW_ICON_FILES ${png})
    endif()
endforeach()
add_custom_command(OUTPUT ${PARLINO_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:parlino_render_icon> ${CMAKE_SOURCE_DIR}/resources/parlino.svg
            ${icon_arguments}
    DEPENDS parlino_render_icon ${CMAKE_SOURCE_DIR}/resources/parlino.svg
    COMMENT "Rendering the program icon")
add_custom_target(parlino_icons ALL DEPENDS ${PARLINO_ICON_FILES})
