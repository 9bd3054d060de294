# Installation and the Debian package. The program finds its shipped data in
# ../share/parlino/ and its transport module in ../${PARLINO_MODULE_DIR}/
# relative to itself, so the destinations below are fixed.
set(PARLINO_APP_ID org.parlino.Parlino)
# The day the project's VERSION was released; the metainfo names both.
set(PARLINO_RELEASE_DATE 2026-12-22)

foreach(size IN LISTS PARLINO_ICON_SIZES)
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${PARLINO_APP_ID}.png)
endforeach()

configure_file(resources/${PARLINO_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${PARLINO_APP_ID}.metainfo.xml @ONLY)

install(TARGETS parlino RUNTIME DESTINATION bin)
install(TARGETS parlino_transport LIBRARY DESTINATION ${PARLINO_MODULE_DIR})
install(DIRECTORY data/ DESTINATION share/parlino)
install(FILES resources/${PARLINO_APP_ID}.desktop DESTINATION share/applications)
install(FILES resources/parlino.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${PARLINO_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/${PARLINO_APP_ID}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlino)
set(CPACK_PACKAGE_VENDOR "The Parlino developers")
set(CPACK_PACKAGE_CONTACT "The Parlino developers <parlino@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "send SMS text messages by e-mail or web gateways")
set(CPACK_PACKAGE_DESCRIPTION
    "Parlino counts the characters and SMS parts of a message as you type, cuts\n"
    "the text into parts and delivers them by e-mail to the operator's\n"
    "e-mail-to-SMS gateway over SMTP, or as form posts to web SMS gateways,\n"
    "directly or through an HTTP proxy. Its window is in Russian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
