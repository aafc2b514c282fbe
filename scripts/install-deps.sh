#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that build, run and test Lumora and Porchlet.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # build, and the house style the test script enforces
  cmake g++ ninja-build pkg-config clang-format
  # toolkit, printing, translations of its own dialogs, its Wayland plugin
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-wayland libgl-dev libfontconfig-dev
  # sound: MIDI synthesis, sampled sound, audio output, General MIDI SoundFont
  libfluidsynth-dev libsndfile1-dev libsdl2-dev timgm6mb-soundfont
  # reading aloud: speech synthesis (opened at run time) and its voices, Russian among them
  libespeak-ng-dev libespeak-ng1 espeak-ng-data
  # the book maker's recording played slower or faster, its pitch kept (time-stretching)
  librubberband-dev
  # the voice and sounds made at another rate than the mixer's, resampled (libsamplerate)
  libsamplerate0-dev
  # word labels for the book maker's recordings (Lumora --align): signal transforms
  libfftw3-dev
  # the book as an EPUB (Lumora --export-epub): the zip container
  libzip-dev
  # the aligner's benchmark: narrations by a unit-selection voice built from a human
  # speaker's recordings, unlike the reader's own voice, with their word times known
  festival festvox-ru
  # fonts shipped with the sample book, and the tool that renames them
  fonts-oldstandard fonts-liberation2 python3-fonttools
  # installing and packaging: the Debian package's library dependencies, checks of the
  # menu entry, the AppStream metadata, the installed programs, the package itself and
  # the licence of every file
  dpkg-dev desktop-file-utils appstream binutils lintian reuse
  # headless desktops for end-to-end tests: X11, and Wayland (a headless compositor, its
  # screenshots, a virtual keyboard, the client library for the tests' virtual pointer)
  xvfb openbox xdotool x11-xkb-utils at-spi2-core python3-pyatspi dbus-x11 x11-utils libx11-dev
  sway grim wtype weston libwayland-dev
  # end-to-end sound checks: a private sound server with a null sink, recorded with parec
  pulseaudio pulseaudio-utils
  # benchmarks, fuzzing, sanitizers
  libbenchmark-dev clang libclang-rt-14-dev
  # the on-screen page-turn benchmark: keys sent through XTEST, screen changes seen through
  # XDamage, and two image viewers run only as the programs it is measured against
  libxtst-dev libxdamage-dev nsxiv feh
  # looking at results: screenshots, PDF pages, sound files
  imagemagick poppler-utils sox
  # checking EPUBs: epubcheck (run as java -jar on its jar) on a headless Java runtime;
  # Ace by DAISY, which the build installs from npm into the build tree, on Node.js, run
  # on Debian's Chromium (no browser download)
  epubcheck default-jre-headless nodejs npm chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
  # A Node.js build that carries its own npm (and conflicts with Debian's npm package)
  # already provides it.
  [ "$p" = npm ] && dpkg-query -W -f='${Provides}' nodejs 2>/dev/null | grep -qw npm && continue
  missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages are installed."
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
