# Installing Tovrel 95: the program, its help viewer and its clipboard keeper, the help file and, on free desktops, a menu entry that
# starts the program in a per-user data folder, its AppStream metainfo, its icon in the
# hicolor theme, manual pages and the documents a Debian package carries. `cpack -G DEB` in
# the build folder makes the Debian package.

install(TARGETS tovrel95 tovrel95-help tovrel95-clipboard
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .
)
# A stripped install (the package's) drops the compiler's notes too; they only take room.
if(CMAKE_OBJCOPY AND UNIX AND NOT APPLE)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(_tovrel_program tovrel95 tovrel95-help tovrel95-clipboard)
                set(_tovrel_bindir [==[${CMAKE_INSTALL_BINDIR}]==])
                if(NOT IS_ABSOLUTE \"\${_tovrel_bindir}\")
                    set(_tovrel_bindir \"\${CMAKE_INSTALL_PREFIX}/\${_tovrel_bindir}\")
                endif()
                execute_process(COMMAND [==[${CMAKE_OBJCOPY}]==] --remove-section=.comment
                                        \"\$ENV{DESTDIR}\${_tovrel_bindir}/\${_tovrel_program}\"
                                COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()
    ")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/email.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tovrel95)
# The help in other languages beside it, one folder a language, where the viewer looks for
# the desktop's.
foreach(_tovrel_help IN LISTS TOVREL_TRANSLATED_HELP)
    get_filename_component(_tovrel_help_folder ${_tovrel_help} DIRECTORY)
    get_filename_component(_tovrel_help_language ${_tovrel_help_folder} NAME)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/${_tovrel_help}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/tovrel95/${_tovrel_help_language})
endforeach()

if(UNIX AND NOT APPLE)
    set(_tovrel_app_id org.tovrel95.tovrel95)

    # The launcher and the menu entry name installed paths, so they are written at install
    # time, once the prefix is final.
    install(CODE "
        set(TOVREL_TEMPLATE_DIR [==[${CMAKE_CURRENT_LIST_DIR}]==])
        set(TOVREL_DESKTOP_TEMPLATE [==[${PROJECT_BINARY_DIR}/packaging/words/${_tovrel_app_id}.desktop.in]==])
        set(TOVREL_STAGE_DIR [==[${PROJECT_BINARY_DIR}/packaging]==])
        set(TOVREL_BINDIR [==[${CMAKE_INSTALL_BINDIR}]==])
        set(TOVREL_DATADIR [==[${CMAKE_INSTALL_DATADIR}]==])
    ")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallLauncher.cmake)

    # Both with their words in every language translated (resources/translations/).
    install(FILES ${PROJECT_BINARY_DIR}/packaging/words/${_tovrel_app_id}.metainfo.xml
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

# The project has no mail domain of its own: the address is a role's under a domain that is
# reserved never to exist, so that it can never reach a stranger.
set(TOVREL_MAINTAINER "Tovrel 95 Developers <developers@tovrel95.invalid>")

if(UNIX AND NOT APPLE)
    # What a Debian package must carry besides the programs: the licence in the machine-readable
    # copyright format, the changelog and manual pages, these two compressed as Debian keeps
    # them (gzip -9, no name or time stamp inside, so a rebuild gives the same bytes).
    set(_tovrel_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/tovrel95)
    set(_tovrel_stage ${PROJECT_BINARY_DIR}/packaging/files)

    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE _tovrel_holder REGEX "^Copyright ")
    string(REGEX REPLACE "^Copyright (\\([cC]\\) )?" "" TOVREL_COPYRIGHT "${_tovrel_holder}")
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE _tovrel_license)
    string(REGEX REPLACE "^.*\n\n(Permission is hereby granted)" "\\1" _tovrel_license
           "${_tovrel_license}")
    string(STRIP "${_tovrel_license}" _tovrel_license)
    # In the copyright format a licence text is indented, and an empty line is a lone dot.
    string(REPLACE "\n\n" "\n.\n" _tovrel_license "${_tovrel_license}")
    string(REPLACE "\n" "\n " TOVREL_LICENSE_TEXT " ${_tovrel_license}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${_tovrel_stage}/copyright @ONLY)
    install(FILES ${_tovrel_stage}/copyright DESTINATION ${_tovrel_docdir})

    find_program(TOVREL_GZIP gzip REQUIRED)
    set(_tovrel_gzipped)
    foreach(_tovrel_file IN ITEMS changelog man/tovrel95.1 man/tovrel95-help.1
                                  man/tovrel95-clipboard.1 man/tovrel95-desktop.1)
        get_filename_component(_tovrel_name ${_tovrel_file} NAME)
        add_custom_command(
            OUTPUT ${_tovrel_stage}/${_tovrel_name}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${_tovrel_file}
                    ${_tovrel_stage}/${_tovrel_name}
            COMMAND ${TOVREL_GZIP} -9nf ${_tovrel_stage}/${_tovrel_name}
            DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${_tovrel_file}
            COMMENT "Compressing ${_tovrel_file}"
            VERBATIM)
        list(APPEND _tovrel_gzipped ${_tovrel_stage}/${_tovrel_name}.gz)
        if(_tovrel_name MATCHES "[.]1$")
            install(FILES ${_tovrel_stage}/${_tovrel_name}.gz
                    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        else()
            install(FILES ${_tovrel_stage}/${_tovrel_name}.gz DESTINATION ${_tovrel_docdir})
        endif()
    endforeach()
    add_custom_target(tovrel_package_files ALL DEPENDS ${_tovrel_gzipped})

    # The pictures of the windows that the README shows.
    install(FILES ${PROJECT_SOURCE_DIR}/docs/main-window.png
                  ${PROJECT_SOURCE_DIR}/docs/edit-window.png
                  ${PROJECT_SOURCE_DIR}/docs/about.png
                  ${PROJECT_SOURCE_DIR}/docs/confirmation.png
            DESTINATION ${_tovrel_docdir}/screenshots)
endif()

set(CPACK_PACKAGE_NAME tovrel95)
set(CPACK_PACKAGE_VENDOR "Tovrel 95")
set(CPACK_PACKAGE_CONTACT "${TOVREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tovrel95)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOVREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tovrel 95 keeps your stock texts for e-mail. Its main window lists the names
of your entries; double-click one and its text is on the clipboard, ready to
paste into a message in any mail program. A second window adds, changes and
removes entries. The entries live in one SQLite file; started from the
desktop's menu the program works in a data folder of the user's own. Entries
kept in a Microsoft Access file are converted or imported.")
# The libraries the programs link are found by dpkg-shlibdeps. What they need beyond those
# is named here, one package a line. The X11 platform plugin that Qt loads at run time comes
# with libqt6gui6, which the programs link; the Wayland one is in qt6-wayland, without which
# a Wayland session runs the programs through XWayland. The X11 plugin opens libXcursor,
# when it is there, for the desktop's cursor theme, and does without it otherwise. Qt's own
# words (Yes, No, Cancel, the file dialogs) in the desktop's language come from
# qt6-translations-l10n; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(TOVREL_DEBIAN_DEPENDS
)
set(TOVREL_DEBIAN_RECOMMENDS
    libxcursor1
    qt6-translations-l10n
    qt6-wayland
)
list(JOIN TOVREL_DEBIAN_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN TOVREL_DEBIAN_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
# libmdb3, the reader of Access files, is linked and so comes in through dpkg-shlibdeps.

include(CPack)
