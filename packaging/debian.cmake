# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder: one package with the book installed under /usr.
# dpkg-shlibdeps (package dpkg-dev) finds the libraries the programs link (Qt, the C++
# runtime). What they open only while running is listed by hand: the sound libraries
# (opened by soname on a thread beside start-up), Qt's X11 platform plugin, a General MIDI
# SoundFont, and the fonts behind the window descriptions' Times New Roman, Arial, Verdana
# and MS Sans Serif (the book's own two typefaces travel in its data folder).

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
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libfluidsynth3, libsndfile1, libsdl2-2.0-0, qt6-qpa-plugins,
 timgm6mb-soundfont | fluid-soundfont-gm | sf2-soundfont-gm,
 fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
string(REPLACE "\n" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
# Qt's own dialogs (message boxes, print preview) in Russian; the voice that reads pages
# aloud (opened at run time: without it the reader only disables reading aloud).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libespeak-ng1, espeak-ng-data")

include(CPack)
