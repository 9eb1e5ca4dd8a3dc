# Desktop integration: launcher entry, icon, AppStream metadata, and a .deb
# whose dependencies dpkg-shlibdeps reads off the linked libraries.
set(HX_APP_ID example.halvexa.HXFreeQelvaris)
configure_file(${PROJECT_SOURCE_DIR}/data/${HX_APP_ID}.metainfo.xml.in ${HX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/data/${HX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${HX_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${HX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What Debian asks of every package: a changelog, a copyright file and a
# manual page, compressed as gzip -9n does (no name, no time: the same bytes
# from every build).
set(HX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/hxfreequelvaris)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${HX_DOC_DIR})
foreach(document debian/changelog HXFreeQelvaris.1)
    get_filename_component(name ${document} NAME)
    configure_file(${PROJECT_SOURCE_DIR}/data/${document} ${name} @ONLY)
    add_custom_command(OUTPUT ${name}.gz
        COMMAND gzip -9nc ${name} > ${name}.gz
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}
        VERBATIM)
endforeach()
add_custom_target(documents ALL DEPENDS changelog.gz HXFreeQelvaris.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${HX_DOC_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/HXFreeQelvaris.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME HXFreeQelvaris)
set(CPACK_PACKAGE_VENDOR Halvexa)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find the sign Uranus stood in on your birth date")
set(CPACK_PACKAGE_DESCRIPTION "HX Qelvaris is a small desktop program: type your name and pick your date
of birth, between 1900 and 2017, and it shows the zodiac sign in which
Uranus stood on that day, your rebellion sign, with a short text about the
unconventional side of your personality.
.
Its menus and links open pages of the maker's web site in the default
browser.")
set(CPACK_DEBIAN_PACKAGE_NAME hxfreequelvaris)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Halvexa <support@halvexa.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Pages open through xdg-open, which hands them to the user's browser. In a
# Wayland session the program runs through Xwayland, where its exit window
# can stay on top; Qt's Wayland platform lets it start in a session that has
# no Xwayland at all. Qt's own translations give its buttons and menus
# (Yes, No, a text box's context menu) in the user's language.
# The fonts that draw every language the program speaks: DejaVu for Latin,
# Cyrillic, Greek, Arabic and Hebrew; Japanese; Chinese and Korean; Thai
# (Noto's UI face, whose lines fit the boxes).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-ipafont-gothic | fonts-noto-cjk, fonts-wqy-microhei | fonts-noto-cjk, fonts-noto-ui-core")
set(CPACK_STRIP_FILES ON)
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
include(CPack)
