#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 lumo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program on the embedded
# database in the user's data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    cat >&2 <<'MSG'
The program is built, but there is no display to show its window on
(neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or under a virtual X server:
    sudo apt-get install xvfb && xvfb-run -a tools/run.sh
MSG
    exit 1
fi
exec build/app/lumo-start
