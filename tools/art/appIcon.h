#pragma once
// The game's icon for the desktop menu and the software centres: a gold player card with a big
// "Z" on the night-blue ground of the game, drawn at every size the icon theme asks for (small
// sizes are drawn with fewer details rather than scaled down). Also written as SVG text.
#include <QImage>
#include <QList>
#include <QString>

namespace appIcon {

// The square sizes in pixels installed under share/icons/hicolor/<n>x<n>/apps.
[[nodiscard]] QList<int> sizes();

// The icon at side x side pixels.
[[nodiscard]] QImage draw(int side);

// The same picture as a scalable SVG document (share/icons/hicolor/scalable/apps).
[[nodiscard]] QString svg();

} // namespace appIcon
