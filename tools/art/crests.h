#pragma once
// Nation flags and club badges: invented, but each nation and each club always gets the same one.
#include <QImage>
#include <QString>

namespace crests {

inline constexpr int flagWidth = 64;
inline constexpr int flagHeight = 42;
inline constexpr int badgeSize = 96;

[[nodiscard]] QImage drawFlag(const QString &nationId);
// The badge of a club, carrying the initials of its short name (or its name when that is empty).
[[nodiscard]] QImage drawBadge(const QString &clubId, const QString &shortName, const QString &name);
// The letters printed on a club's badge: at most three.
[[nodiscard]] QString initials(const QString &shortName, const QString &name);

} // namespace crests
