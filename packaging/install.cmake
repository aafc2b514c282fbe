# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The book on a Linux system. `cmake --install <build> --prefix <prefix>` lays out:
#   <prefix>/lib/lumora/zorelia/          the disc folder: Lumora and Porchlet beside the
#                                         content tree, as the book ships (the reader reads
#                                         the folder of its own executable)
#   <prefix>/bin/lumora-zorelia           a symbolic link to the launcher there; both
#                                         programs find their folder through
#                                         /proc/self/exe, which names the link's target
#   <prefix>/share/applications/lumora.book.zorelia.desktop    the menu entry "Зорелия"
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/lumora.book.zorelia.png
#   <prefix>/share/metainfo/lumora.book.zorelia.metainfo.xml   AppStream metadata
#   <prefix>/share/man/man1/lumora-zorelia.1.gz                the command's manual page
# The programs are machine code, so the book folder goes under lib/, not share/.
# `cpack -G DEB` in the build folder packs the same layout under /usr.

include(GNUInstallDirs)

set(LUMORA_INSTALL_BOOKDIR "lib/lumora/zorelia" CACHE STRING
  "Folder of the installed book (both programs beside the content tree), relative to the prefix")
if(IS_ABSOLUTE "${LUMORA_INSTALL_BOOKDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  message(FATAL_ERROR "LUMORA_INSTALL_BOOKDIR and CMAKE_INSTALL_BINDIR must be relative to the prefix")
endif()
# LUMORA_APP_ID, the desktop's name for the book, is set at the top level: the programs give
# it too.
set(LUMORA_COMMAND lumora-zorelia)
set(LUMORA_ICON_SIZES 32 48 64 128 256)

# The menu icons, drawn at each size by the exporter from the same drawing as the built-in
# 32 x 32 picture.
add_executable(lumora_icon_export
  ${CMAKE_CURRENT_LIST_DIR}/iconexport.cpp
  ${PROJECT_SOURCE_DIR}/assets/generator/iconart.cpp ${PROJECT_SOURCE_DIR}/assets/generator/iconart.h)
target_include_directories(lumora_icon_export PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(lumora_icon_export PRIVATE Qt6::Gui)

set(icon_folder ${CMAKE_BINARY_DIR}/packaging/icons)
set(icon_files)
foreach(size IN LISTS LUMORA_ICON_SIZES)
  list(APPEND icon_files ${icon_folder}/${size}x${size}/apps/${LUMORA_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:lumora_icon_export> ${icon_folder} ${LUMORA_APP_ID} ${LUMORA_ICON_SIZES}
  DEPENDS lumora_icon_export
  COMMENT "Drawing the menu icons"
  VERBATIM)
add_custom_target(lumora_desktop_icons ALL DEPENDS ${icon_files})

# The book folder: the programs as targets (so --strip strips them), the content tree as
# the build laid it out, without the programs a second time.
install(TARGETS Lumora Porchlet RUNTIME DESTINATION ${LUMORA_INSTALL_BOOKDIR})
install(DIRECTORY ${LUMORA_DISC_DIR}/ DESTINATION ${LUMORA_INSTALL_BOOKDIR}
  PATTERN Lumora EXCLUDE
  PATTERN Porchlet EXCLUDE)

# The command: a relative link, so the installed tree can move as a whole (DESTDIR, a
# package's staging folder).
file(RELATIVE_PATH command_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${LUMORA_INSTALL_BOOKDIR}/Porchlet)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging/bin)
file(CREATE_LINK ${command_target} ${CMAKE_BINARY_DIR}/packaging/bin/${LUMORA_COMMAND} SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/packaging/bin/${LUMORA_COMMAND} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${LUMORA_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${LUMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${LUMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The command's manual page, compressed as Debian installs manual pages.
configure_file(${CMAKE_CURRENT_LIST_DIR}/${LUMORA_COMMAND}.1 ${CMAKE_BINARY_DIR}/packaging/${LUMORA_COMMAND}.1 @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/${LUMORA_COMMAND}.1.gz
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_BINARY_DIR}/packaging/${LUMORA_COMMAND}.1
          ${CMAKE_BINARY_DIR}/packaging/${LUMORA_COMMAND}.1.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/${LUMORA_COMMAND}.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(lumora_manual_page ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/${LUMORA_COMMAND}.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${LUMORA_COMMAND}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The menu entry names the command by its absolute path, known only at install time.
install(CODE "set(LUMORA_APP_ID ${LUMORA_APP_ID})
set(LUMORA_DESKTOP_COMMAND \"${CMAKE_INSTALL_BINDIR}/${LUMORA_COMMAND}\")
set(LUMORA_DESKTOP_ENTRY \"${CMAKE_INSTALL_DATADIR}/applications/${LUMORA_APP_ID}.desktop\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/writedesktopentry.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
