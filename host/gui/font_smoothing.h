// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace host {

// How the SimSun stand-in is drawn at a device pixel ratio: without
// smoothing at a ratio of 1, where its small sizes look like SimSun's crisp
// bitmaps; smoothed at any higher ratio, where unsmoothed outlines look
// jagged and smoothing costs no sharpness.
QFont::StyleStrategy songTiStyleStrategy(qreal devicePixelRatio);

// The device pixel ratio the windows are drawn at: the highest of the
// screens' (1 without a running GUI).
qreal windowPixelRatio();

}  // namespace host
