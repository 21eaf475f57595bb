# Runs at install time, when the prefix is known: installs the executable as
# the command zandrel and the desktop entry that starts it.
#
# Under /usr, as in the Debian package, the command goes to games/, where the
# distribution's games policy puts games; under any other prefix
# (/usr/local, ~/.local) to bin/, the folder such a prefix has on the PATH.
# The desktop entry names the installed command by its full path, so the menu
# starts the game even from a session whose PATH lacks that folder.
#
# Set by the install rule that includes this file: ZANDREL_EXECUTABLE,
# ZANDREL_DESKTOP_ENTRY, ZANDREL_APPLICATIONS_DIR (relative to the prefix),
# ZANDREL_STAGING (a folder of the build) and ZANDREL_STRIP (the strip tool).

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(command_folder games)
else()
    set(command_folder bin)
endif()
set(command_path "${CMAKE_INSTALL_PREFIX}/${command_folder}/zandrel")
file(INSTALL "${ZANDREL_EXECUTABLE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${command_folder}"
     TYPE PROGRAM RENAME zandrel)
# Stripped as a distribution strips: without the symbols, and without the
# compiler's notes, which only make the file bigger.
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
        COMMAND "${ZANDREL_STRIP}" --strip-unneeded --remove-section=.comment --remove-section=.note
                "$ENV{DESTDIR}${command_path}"
        COMMAND_ERROR_IS_FATAL ANY)
endif()

# A path of plain characters stands as it is; any other is quoted, with the
# desktop entry's escapes for quoted arguments and for string values.
if(command_path MATCHES "^[A-Za-z0-9/._+-]+$")
    set(exec "${command_path}")
else()
    string(REPLACE [[\]] [[\\\\]] exec "${command_path}")
    foreach(special [["]] [[$]] [[`]])
        string(REPLACE "${special}" "\\\\${special}" exec "${exec}")
    endforeach()
    string(REPLACE "%" "%%" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
file(READ "${ZANDREL_DESKTOP_ENTRY}" entry)
if(NOT entry MATCHES "\nExec=zandrel ")
    message(FATAL_ERROR "${ZANDREL_DESKTOP_ENTRY} has no line Exec=zandrel")
endif()
string(REPLACE "\nExec=zandrel " "\nExec=${exec} " entry "${entry}")
get_filename_component(entry_name "${ZANDREL_DESKTOP_ENTRY}" NAME)
file(WRITE "${ZANDREL_STAGING}/${entry_name}" "${entry}")
file(INSTALL "${ZANDREL_STAGING}/${entry_name}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZANDREL_APPLICATIONS_DIR}")
