#pragma once
// The card backgrounds: one large and one small picture per card class, plus the empty card outline,
// the empty squad slot and the locked slot.
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace cardBackgrounds {

// Sizes of the two variants; the full card shows the six stats, the compact one only the top half.
inline constexpr int largeWidth = 360;
inline constexpr int largeHeight = 500;
inline constexpr int smallWidth = 240;
inline constexpr int smallHeight = 300;

// Every background name written to CardLooks/, large ones first in class order, then small ones,
// then "Empty", "empty" and "locked".
[[nodiscard]] QStringList allNames();
// The large background names in class order (one per card class).
[[nodiscard]] QStringList largeNames();

// Draws the background of that name; a null image for an unknown name.
[[nodiscard]] QImage draw(const QString &name);

// The card outline inside `bounds`: a shield with scooped top corners and a rounded point below.
[[nodiscard]] QPainterPath cardShape(const QRectF &bounds);

} // namespace cardBackgrounds
