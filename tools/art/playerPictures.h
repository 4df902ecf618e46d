#pragma once
// The player pictures: a head-and-shoulders portrait for a plain number id, a whole standing,
// celebrating or kicking figure for an id that starts with "p". Both on a transparent background.
#include <QImage>
#include <QString>

namespace playerPictures {

inline constexpr int headSize = 200;
inline constexpr int figureWidth = 240;
inline constexpr int figureHeight = 320;

// True for an id that names a full-figure picture.
[[nodiscard]] bool isFigure(const QString &pictureId);

// The picture for that id, the same at every call.
[[nodiscard]] QImage draw(const QString &pictureId);

} // namespace playerPictures
