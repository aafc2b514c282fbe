#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the book: the launcher on the sample book in build/disc/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
# Only what starting the book needs: the two programs and the sample book laid out beside
# them. The tests and benchmarks are left to scripts/test.sh, which builds everything.
cmake --build build -j"$(nproc)" --target Lumora Porchlet lumora_book
if [ -x build/disc/Porchlet ]; then
  exec build/disc/Porchlet
fi
exec build/disc/Lumora
