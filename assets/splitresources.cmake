# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Splits the generator's resource list IN into the reader's pictures (READER) and the
# launcher's own (LAUNCHER, the files named Launcher*), each a resource list of its own.
file(STRINGS ${IN} lines)
set(reader "")
set(launcher "")
foreach(line IN LISTS lines)
  if(line MATCHES "<file>Launcher")
    string(APPEND launcher "${line}\n")
  elseif(line MATCHES "<file>")
    string(APPEND reader "${line}\n")
  endif()
endforeach()
set(head "<RCC>\n  <qresource prefix=\"/assets\">\n")
set(tail "  </qresource>\n</RCC>\n")
file(WRITE ${READER} "${head}${reader}${tail}")
file(WRITE ${LAUNCHER} "${head}${launcher}${tail}")
