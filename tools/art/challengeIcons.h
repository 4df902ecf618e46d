#pragma once
// The icons of the challenge lists, drawn from content/Sbc/catalogue.json: "Sbc/icons/<id>.png" for
// every main category (a crest), every sub-category (a shield) and every challenge with an icon of
// its own (a medal), and "Sbc/icons/<sub-category id>c.png", the round badge that the challenges of
// a sub-category show when they have no icon of their own. Each carries its entry's emblem in the
// colours of its main category.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace challengeIcons {

inline constexpr int size = 160;

enum class plate { crest, shield, badge, medal };

struct icon
{
    QString name;     // the file name without ".png": an id, or a sub-category id + "c"
    QString emblem;   // "ball", "globe", "trophy", ...
    int palette = 0;  // the main category's place in the catalogue
    plate shape = plate::badge;
};

// Every icon the catalogue needs; throws std::runtime_error when the file cannot be read.
[[nodiscard]] std::vector<icon> fromCatalogue(const QString &cataloguePath);

// The emblems that can be drawn.
[[nodiscard]] QStringList emblems();

// Draws one icon; a null image for an emblem that cannot be drawn.
[[nodiscard]] QImage draw(const icon &which);

} // namespace challengeIcons
