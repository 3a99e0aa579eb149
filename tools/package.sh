#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 lumo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a release with Debian's hardening flags and makes the Debian
# package from it: build-package/packages/lumo_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh package
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"  # CMake reads no CPPFLAGS
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DLUMO_BUILD_TESTS=OFF \
    -DLUMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-package -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cpack -G DEB --config build-package/CPackConfig.cmake -B build-package/packages
