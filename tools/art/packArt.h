#pragma once
// The pack pictures of the store and the opening screen: foil packs with crimped ends in the
// colours of what they hold. The screens print each pack's short name on the label band.
#include <QImage>
#include <QString>
#include <QStringList>

namespace packArt {

inline constexpr int width = 300;
inline constexpr int height = 460;

// The picture keys drawn: the regular packs and every key an inventory pack can need.
[[nodiscard]] QStringList regularKeys();
[[nodiscard]] QStringList inventoryKeys();
// Paths relative to the output folder: "RegularPacks/pack<key>.png", "SpecialPacks/pack<key>.png".
[[nodiscard]] QStringList outputPaths();

// Draws the pack of that key; a null image for an unknown key.
[[nodiscard]] QImage draw(const QString &key);

} // namespace packArt
