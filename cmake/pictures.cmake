# The buttons' pictures and the telephone are drawn at build time by our own code
# and embedded as raw pixels: at start the program paints none of them.
set(PARLINO_PICTURE_NAMES open save transliterate settings help about phone_book send ok
    cancel add remove edit search exit telephone)
add_executable(parlino_draw_pictures resources/draw_pictures.cpp resources/raw_pixels.h)
target_include_directories(parlino_draw_pictures PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(parlino_draw_pictures PRIVATE Qt6::Gui)
set(PARLINO_PICTURE_FILES)
foreach(name IN LISTS PARLINO_PICTURE_NAMES)
    list(APPEND PARLINO_PICTURE_FILES ${CMAKE_BINARY_DIR}/pictures/${name}.argb)
endforeach()
add_custom_command(OUTPUT ${PARLINO_PICTURE_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/pictures
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:parlino_draw_pictures> ${CMAKE_BINARY_DIR}/pictures
            ${PARLINO_PICTURE_NAMES}
    DEPENDS parlino_draw_pictures
    COMMENT "Drawing the buttons' pictures")
