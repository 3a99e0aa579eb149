// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the XP controls known to assistive technology: the XP button as a
// push button with a Press action, and dialogs without the edit masks that
// only frame another field. Once per process, before the first window;
// calling it again changes nothing.
void installXpAccessibility();
