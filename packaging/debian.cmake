# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder: one package with the book installed under /usr.
# dpkg-shlibdeps (package dpkg-dev) finds the libraries the programs link (Qt, the C++
# runtime, Rubber Band, libsamplerate). What they open only while running is listed by
# hand: the sound libraries (opened by soname on a thread beside start-up), Qt's X11
# platform plugin (and, recommended, its Wayland plugin, so a Wayland session runs natively
# rather than through XWayland), a General MIDI SoundFont, and the fonts behind the window
# descriptions' Times New Roman, Arial, Verdana and MS Sans Serif (the book's own two
# typefaces travel in its data folder).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora-zorelia)
set(CPACK_PACKAGE_VENDOR "Lumora maintainers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "illustrated storybook for children, read full screen")
set(CPACK_PACKAGE_DESCRIPTION
  "Zorelia (Зорелия) is an illustrated story for children in Russian:
a girl carries a fallen little star back to the sky. Fifteen pages,
a gallery of pictures and maps, and music, shown full screen by the
Lumora reader and started from its greeting window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(LUMORA_PACKAGE_MAINTAINER "Lumora maintainers <maintainers@lumora.invalid>" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides what the programs link: the libraries they open while they run (the sound libraries,
# Rubber Band and libsamplerate for pace and rate, libzip for the export, FFTW for the aligner).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libfluidsynth3, libsndfile1, libsdl2-2.0-0, librubberband2, libsamplerate0, libzip4,
 libfftw3-single3, qt6-qpa-plugins,
 timgm6mb-soundfont | fluid-soundfont-gm | sf2-soundfont-gm,
 fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
string(REPLACE "\n" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
# Qt's Wayland plugin; Qt's own dialogs (message boxes, print preview) in Russian; the voice
# that reads pages aloud (opened at run time: without it the reader only disables reading
# aloud).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, libespeak-ng1, espeak-ng-data")

# The copyright file (machine-readable, every licence named) and the changelog, where
# Debian keeps a package's: every install carries them, and the package is made from one.
set(LUMORA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(copyright_file ${CMAKE_BINARY_DIR}/packaging/copyright)
set(copyright_depends ${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_CURRENT_LIST_DIR}/writecopyright.cmake)
set(copyright_book)
if(LUMORA_BOOK)
  # The fonts' own licence comes from the licence file the book lays beside them.
  set(copyright_book -DBOOK_TEMPLATE=${CMAKE_CURRENT_LIST_DIR}/copyright-book.in
    -DLUMORA_INSTALL_BOOKDIR=${LUMORA_INSTALL_BOOKDIR}
    -DCC_BY_TEXT=${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-4.0.txt
    -DFONT_LICENSE=${LUMORA_DISC_DIR}/data/Times.license.txt)
  list(APPEND copyright_depends ${CMAKE_CURRENT_LIST_DIR}/copyright-book.in
    ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-4.0.txt ${LUMORA_DISC_DIR}/data/Times.license.txt)
endif()
add_custom_command(
  OUTPUT ${copyright_file}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/copyright.in -DOUTPUT=${copyright_file}
          -DLUMORA_PACKAGE_MAINTAINER=${LUMORA_PACKAGE_MAINTAINER} -DCMAKE_INSTALL_DATADIR=${CMAKE_INSTALL_DATADIR}
          ${copyright_book} -P ${CMAKE_CURRENT_LIST_DIR}/writecopyright.cmake
  DEPENDS ${copyright_depends}
  COMMENT "Writing the copyright file"
  VERBATIM)

# The changelog is kept by hand; its newest entry must be this version.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^${CPACK_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: its newest entry is not ${CPACK_PACKAGE_NAME} ${PROJECT_VERSION}")
endif()
set(changelog_file ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_file}
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${CMAKE_CURRENT_LIST_DIR}/changelog ${changelog_file}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(lumora_package_docs ALL DEPENDS ${copyright_file} ${changelog_file})
if(LUMORA_BOOK)
  add_dependencies(lumora_package_docs lumora_book)
endif()
install(FILES ${copyright_file} ${changelog_file} DESTINATION ${LUMORA_INSTALL_DOCDIR})

include(CPack)
