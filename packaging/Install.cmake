# Installing Tovrel 95: both programs, the help file and, on free desktops, a menu entry that
# starts the program in a per-user data folder, its AppStream metainfo and its icon in the
# hicolor theme. `cpack -G DEB` in the build folder makes the Debian package.

install(TARGETS tovrel95 tovrel95-help
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .
)
install(FILES ${PROJECT_SOURCE_DIR}/resources/email.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tovrel95)

if(UNIX AND NOT APPLE)
    set(_tovrel_app_id org.tovrel95.Tovrel95)

    # The launcher and the menu entry name installed paths, so they are written at install
    # time, once the prefix is final.
    install(CODE "
        set(TOVREL_TEMPLATE_DIR [==[${CMAKE_CURRENT_LIST_DIR}]==])
        set(TOVREL_STAGE_DIR [==[${PROJECT_BINARY_DIR}/packaging]==])
        set(TOVREL_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
        set(TOVREL_DATADIR [==[${CMAKE_INSTALL_DATADIR}]==])
    ")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallLauncher.cmake)

    install(FILES ${CMAKE_CURRENT_LIST_DIR}/${_tovrel_app_id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    foreach(_tovrel_size IN ITEMS 16 24 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tovrel95-${_tovrel_size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_tovrel_size}x${_tovrel_size}/apps
                RENAME ${_tovrel_app_id}.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tovrel95.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${_tovrel_app_id}.svg)
endif()

set(CPACK_PACKAGE_NAME tovrel95)
set(CPACK_PACKAGE_VENDOR "Tovrel 95")
set(CPACK_PACKAGE_CONTACT "Tovrel 95")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tovrel95)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovrel 95")
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tovrel 95 keeps your stock texts for e-mail. Its main window lists the names
of your entries; double-click one and its text is on the clipboard, ready to
paste into a message in any mail program. A second window adds, changes and
removes entries. The entries live in one SQLite file; started from the
desktop's menu the program works in a data folder of the user's own.")
# The libraries both programs link are found by dpkg-shlibdeps; the Qt platform plugins are
# loaded only at run time, so it cannot see them and they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# libmdb3, the reader of Access files, is linked and so comes in through dpkg-shlibdeps.

include(CPack)
