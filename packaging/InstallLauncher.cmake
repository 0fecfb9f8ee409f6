# Runs at install time, when the prefix the files really go to is known (cmake --install
# --prefix, or CPack's /usr): writes the desktop-menu launcher and the menu entry with the
# absolute place of the installed program, and installs them.
# Set by Install.cmake before this runs: TOVREL_TEMPLATE_DIR, TOVREL_STAGE_DIR,
# TOVREL_BINDIR, TOVREL_DATADIR (as GNUInstallDirs gives them, relative to the prefix or not),
# TOVREL_DESKTOP_TEMPLATE (the menu entry with its words in every language, built).

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE _tovrel_prefix)
foreach(_tovrel_kind BINDIR DATADIR)
    if(IS_ABSOLUTE "${TOVREL_${_tovrel_kind}}")
        set(_tovrel_${_tovrel_kind} "${TOVREL_${_tovrel_kind}}")
    else()
        set(_tovrel_${_tovrel_kind} "${_tovrel_prefix}/${TOVREL_${_tovrel_kind}}")
    endif()
endforeach()
set(_tovrel_program "${_tovrel_BINDIR}/tovrel95")
set(_tovrel_launcher "${_tovrel_BINDIR}/tovrel95-desktop")

if(_tovrel_launcher MATCHES "[\n\r]")
    message(FATAL_ERROR "Tovrel 95 cannot be installed to a path with a line break in it.")
endif()

# The launcher holds the program's path in single quotes, where only a single quote needs
# care.
string(REPLACE "'" "'\\''" TOVREL_PROGRAM "${_tovrel_program}")

# Exec is always quoted: inside the quotes \ " ` $ take a backslash, then the whole value is
# escaped as a string (\ doubled) and % is doubled for the field codes.
set(_tovrel_exec "${_tovrel_launcher}")
string(REPLACE "\\" "\\\\" _tovrel_exec "${_tovrel_exec}")
string(REPLACE "\"" "\\\"" _tovrel_exec "${_tovrel_exec}")
string(REPLACE "`" "\\`" _tovrel_exec "${_tovrel_exec}")
string(REPLACE "$" "\\$" _tovrel_exec "${_tovrel_exec}")
string(REPLACE "\\" "\\\\" _tovrel_exec "${_tovrel_exec}")
string(REPLACE "%" "%%" _tovrel_exec "${_tovrel_exec}")
set(TOVREL_DESKTOP_EXEC "\"${_tovrel_exec}\"")

# One staging folder per destination, so that installs to different places can run at once.
string(MD5 _tovrel_key "$ENV{DESTDIR}|${_tovrel_prefix}")
set(_tovrel_stage "${TOVREL_STAGE_DIR}/${_tovrel_key}")
configure_file("${TOVREL_TEMPLATE_DIR}/tovrel95-desktop.in"
               "${_tovrel_stage}/tovrel95-desktop" @ONLY)
configure_file("${TOVREL_DESKTOP_TEMPLATE}"
               "${_tovrel_stage}/org.tovrel95.tovrel95.desktop" @ONLY)

file(INSTALL DESTINATION "${_tovrel_BINDIR}" TYPE PROGRAM
     FILES "${_tovrel_stage}/tovrel95-desktop")
file(INSTALL DESTINATION "${_tovrel_DATADIR}/applications" TYPE FILE
     FILES "${_tovrel_stage}/org.tovrel95.tovrel95.desktop")
