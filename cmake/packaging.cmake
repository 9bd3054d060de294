# Installation and the Debian package. The program finds its shipped data in
# ../share/parlino/ relative to itself, so the destinations below are fixed.
set(PARLINO_APP_ID org.parlino.Parlino)
# The day the project's VERSION was released; the metainfo and the manual pages name both.
set(PARLINO_RELEASE_DATE 2026-12-22)

# The changelog's first entry names the package's version: the project's
# VERSION and the Debian revision.
file(STRINGS packaging/changelog PARLINO_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT PARLINO_CHANGELOG_TOP MATCHES "^parlino \\(([^ )]+)-([^ )-]+)\\) ")
    message(FATAL_ERROR "packaging/changelog: the first line is not \"parlino (VERSION-REVISION) ...\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog names ${CMAKE_MATCH_1}, the project ${PROJECT_VERSION}")
endif()
set(PARLINO_DEBIAN_REVISION ${CMAKE_MATCH_2})

# Compressed as Debian wants its documentation: -n leaves out the name and the
# time, so that every build gives the same bytes.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/doc)
set(PARLINO_DOC_FILES)
function(parlino_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9n --stdout ${source} > ${output}
        DEPENDS ${source} VERBATIM)
    set(PARLINO_DOC_FILES ${PARLINO_DOC_FILES} ${output} PARENT_SCOPE)
endfunction()

parlino_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz packaging/copyright
        DESTINATION share/doc/parlino)
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME parlino)

# The manual pages in docs/man/, one a line; a page's section is its name's last part.
set(PARLINO_MANUAL_PAGES
    parlino.1
    parlino-send.1
)
foreach(page IN LISTS PARLINO_MANUAL_PAGES)
    configure_file(docs/man/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
    parlino_gzip(${CMAKE_BINARY_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${page}.gz)
    string(REGEX MATCH "[^.]+$" section ${page})
    install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION share/man/man${section})
endforeach()
add_custom_target(parlino_docs ALL DEPENDS ${PARLINO_DOC_FILES})

foreach(size IN LISTS PARLINO_ICON_SIZES)
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${PARLINO_APP_ID}.png)
endforeach()

configure_file(resources/${PARLINO_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${PARLINO_APP_ID}.metainfo.xml @ONLY)

install(TARGETS parlino parlino-send RUNTIME DESTINATION bin)
install(FILES resources/parlino-send.bash-completion
        DESTINATION share/bash-completion/completions RENAME parlino-send)
install(DIRECTORY data/ DESTINATION share/parlino)
install(FILES resources/${PARLINO_APP_ID}.desktop DESTINATION share/applications)
install(FILES resources/parlino.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${PARLINO_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/${PARLINO_APP_ID}.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlino)
set(CPACK_PACKAGE_VENDOR "The Parlino developers")
set(CPACK_PACKAGE_CONTACT "Parlino developers <parlino-dev@lists.parlino.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "send SMS text messages by e-mail or web gateways")
set(CPACK_PACKAGE_DESCRIPTION
    "Parlino counts the characters and SMS parts of a message as you type, cuts\n"
    "the text into parts and delivers them by e-mail to the operator's\n"
    "e-mail-to-SMS gateway over SMTP, or as form posts to web SMS gateways,\n"
    "directly or through an HTTP proxy. Its windows speak English, Ukrainian\n"
    "and Russian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PARLINO_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, which make the standard dialogs speak the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_folders.cmake)
include(CPack)
