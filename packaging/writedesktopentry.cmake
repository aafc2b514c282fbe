# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time: writes the menu entry from its template, naming the command under
# the prefix this install goes to (never under DESTDIR, which is only where the files are
# staged). Set before it runs: LUMORA_APP_ID, and LUMORA_DESKTOP_COMMAND and
# LUMORA_DESKTOP_ENTRY, paths relative to the prefix.

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

# A string value escapes its backslashes and line breaks.
function(lumora_desktop_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A program in Exec: quoted, with '"', '`', '$' and '\' escaped inside the quotes and '%'
# doubled so it is no field code; then escaped again as a string value.
function(lumora_desktop_exec out program)
  string(REPLACE "\\" "\\\\" quoted "${program}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  lumora_desktop_string(value "\"${quoted}\"")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

lumora_desktop_exec(LUMORA_DESKTOP_EXEC "${prefix}/${LUMORA_DESKTOP_COMMAND}")

set(entry "$ENV{DESTDIR}${prefix}/${LUMORA_DESKTOP_ENTRY}")
message(STATUS "Installing: ${entry}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/${LUMORA_APP_ID}.desktop.in" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
