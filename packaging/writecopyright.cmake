# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at build time: writes the machine-readable copyright file that the install puts in
# share/doc/<package>/. Set before it runs: TEMPLATE, OUTPUT, LUMORA_PACKAGE_MAINTAINER,
# CMAKE_INSTALL_DATADIR; with the sample book also BOOK_TEMPLATE, LUMORA_INSTALL_BOOKDIR,
# CC_BY_TEXT (the licence of the book's content) and FONT_LICENSE (a licence file the book
# lays beside its fonts, the font's own licence text read from the font itself).

# A licence text as the body of a copyright paragraph: every line indented by one space,
# an empty line written as " .".
function(lumora_copyright_body out text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\r" "\n" text "${text}")
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text "${text}")
  # Two empty lines in a row share a line break, so one pass marks every other one.
  set(previous "")
  while(NOT text STREQUAL previous)
    set(previous "${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
  endwhile()
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

set(LUMORA_COPYRIGHT_BOOK "")
if(BOOK_TEMPLATE)
  file(READ "${CC_BY_TEXT}" text)
  lumora_copyright_body(LUMORA_CC_BY_TEXT "${text}")
  # The licence proper starts at the rule of dashes above its title.
  file(READ "${FONT_LICENSE}" text)
  string(FIND "${text}" "-----" start)
  if(start LESS 0)
    message(FATAL_ERROR "${FONT_LICENSE}: no licence text in it")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  lumora_copyright_body(LUMORA_OFL_TEXT "${text}")
  configure_file("${BOOK_TEMPLATE}" "${OUTPUT}.book" @ONLY)
  file(READ "${OUTPUT}.book" LUMORA_COPYRIGHT_BOOK)
  file(REMOVE "${OUTPUT}.book")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
