# The program icon's PNGs come from the one SVG, rendered at build time by Qt's own
# renderer, and the icon theme installs them. The program embeds the sizes Qt gives a
# window's icon as raw pixels: at start it then loads no SVG renderer, decodes no PNG
# and has no image plug-in looked up.
set(PARLINO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PARLINO_WINDOW_ICON_SIZES 16 32 64 128)
add_executable(parlino_render_icon resources/render_icon.cpp resources/raw_pixels.h)
target_include_directories(parlino_render_icon PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(parlino_render_icon PRIVATE Qt6::Gui)
set(icon_arguments)
set(PARLINO_ICON_FILES)
set(PARLINO_WINDOW_ICON_FILES)
foreach(size IN LISTS PARLINO_ICON_SIZES)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}.png)
    list(APPEND icon_arguments ${size} ${png})
    list(APPEND PARLINO_ICON_FILES ${png})
    if(size IN_LIST PARLINO_WINDOW_ICON_SIZES)
        set(raw ${CMAKE_BINARY_DIR}/icons/${size}.argb)
        list(APPEND icon_arguments ${size} ${raw})
        list(APPEND PARLINO_WINDOW_ICON_FILES ${raw})
    endif()
endforeach()
add_custom_command(OUTPUT ${PARLINO_ICON_FILES} ${PARLINO_WINDOW_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:parlino_render_icon> ${CMAKE_SOURCE_DIR}/resources/parlino.svg
            ${icon_arguments}
    DEPENDS parlino_render_icon ${CMAKE_SOURCE_DIR}/resources/parlino.svg
    COMMENT "Rendering the program icon")
add_custom_target(parlino_icons ALL DEPENDS ${PARLINO_ICON_FILES} ${PARLINO_WINDOW_ICON_FILES})
