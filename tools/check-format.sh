#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 lumo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the tree differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' sources < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
[[ ${#sources[@]} -eq 0 ]] && exit 0
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "Formatting differs from .clang-format; run: git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
    exit 1
fi
unlicensed=$(grep -L 'SPDX-License-Identifier: GPL-3.0-or-later' "${sources[@]}" || true)
if [[ -n "$unlicensed" ]]; then
    echo "Sources without their SPDX lines (see any other source's first two lines):" >&2
    echo "$unlicensed" >&2
    exit 1
fi
