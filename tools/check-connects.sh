#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 lumo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a signal is connected without a context object: a connect()
# with three arguments (sender, signal, functor) keeps calling its functor
# after whatever the functor uses is gone. Qt refuses such connects itself
# under QT_NO_CONTEXTLESS_CONNECT from Qt 6.7 on; the Qt this program is
# built with does not, so the tree is checked here.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | python3 -c '
import re, sys

def code_only(text):
    """The text with comments and string and character literals blanked, lines kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"\x27":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)

def arguments(code, start):
    """The number of top-level arguments of the call whose "(" is at start."""
    depth, count, empty = 0, 1, True
    pairs = {"(": ")", "[": "]", "{": "}"}
    for k in range(start, len(code)):
        c = code[k]
        if c in pairs:
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return 0 if empty else count
        elif c == "," and depth == 1:
            count += 1
        elif not c.isspace() and depth >= 1:
            empty = False
    return count

call = re.compile(r"(?:\bQObject::|(?<![\w.>:]))connect\s*\(")
failed = False
for path in sys.stdin.read().split("\0"):
    if not path:
        continue
    code = code_only(open(path, encoding="utf-8").read())
    for m in call.finditer(code):
        if arguments(code, m.end() - 1) == 3:
            line = code.count("\n", 0, m.start()) + 1
            print(f"{path}:{line}: connect without a context object")
            failed = True
if failed:
    print("Give every connect a context object: connect(sender, signal, context, functor).",
          file=sys.stderr)
    sys.exit(1)
'
