#pragma once

#include <QFont>
#include <QString>

namespace host {

inline constexpr int kCharsetAnsi = 0;
inline constexpr int kCharsetGb2312 = 134;

// The common face of the program's texts.
inline QString songTi() { return QStringLiteral("宋体"); }
// The Latin face of the grid and of a few labels.
inline QString arial() { return QStringLiteral("Arial"); }

// A font as the layout tables give it: point size, face name, character
// set and weight. "宋体" falls back to the installed CJK serif faces.
QFont hostFont(int points, const QString& face, int charset = kCharsetGb2312, int weight = 400);

}  // namespace host
