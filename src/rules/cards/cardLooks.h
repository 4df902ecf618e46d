#pragma once
// The look of a card by its class: the large and small backgrounds, the colour of the nine texts
// and of the divider lines, the wording of the six stat labels and where the player's picture sits.
// Stateless rules of playerController; the card view applies what they return.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// A colour as the card face uses it: red, green, blue and alpha from 0 to 1.
struct cardColour
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    friend bool operator==(const cardColour &, const cardColour &) = default;
};

// The two colours of one card: its nine texts and its divider lines.
struct cardColours
{
    cardColour text;
    cardColour lines;
};

// Where the player's picture goes on a card, in the card's own units (a full card is
// fullCardWidth wide, a compact card compactCardWidth), and what happens to the card's fade overlay.
struct picturePlacement
{
    enum class overlay { shown, unchanged, hidden };
    double x = 0;
    double y = 0;
    double z = 1;
    double width = 0;
    double height = 0;
    overlay fade = overlay::unchanged;
};

class cardLooks
{
public:
    // The resource path of the large background of a class ("CardLooks/goldRare"); none for a
    // letter that is not a card class, which writes "KARTA NE POSTOJI" to the developer log.
    [[nodiscard]] static std::optional<QString> setCard(const QString &myClass);
    // The same for the small background ("CardLooks/goldRareSmall").
    [[nodiscard]] static std::optional<QString> setSmallCard(const QString &myClass);
    // The text and line colours of a class, alpha 0 when isNoAlpha is set (a freshly laid card
    // whose texts appear later); any other letter gets the gold cards' dark brown.
    [[nodiscard]] static cardColours colorSetter(const QString &myClass, bool isNoAlpha);

    // The address of a background resource path inside the game's resources
    // ("CardLooks/goldRare" -> "qrc:/CardLooks/goldRare.png").
    [[nodiscard]] static QString backgroundUrl(const QString &resourcePath);

    // The six suffixes after the stat values: goalkeepers (position exactly "GK") read
    // " DIV", " HAN", ... every other position " PAC", " SHO", ...
    [[nodiscard]] static std::array<QString, 6> statSuffixes(const QString &position);

    // A background counts as compact when its name contains "Small" or is "empty" (an empty slot).
    [[nodiscard]] static bool isCompactBackground(const QString &backgroundName);
    // A picture id that starts with "p" is a full figure, any other a head.
    [[nodiscard]] static bool isFullFigure(const QString &pictureId);
    // Where the player's picture goes for that picture id on a card with that background.
    [[nodiscard]] static picturePlacement placePlayerPicture(const QString &pictureId, const QString &backgroundName);

    // The card face's own units: the picture placements are given in them. The heights follow
    // the backgrounds' proportions (360 x 500 for a full card, 240 x 300 for a compact one).
    static constexpr double fullCardWidth = 330;
    static constexpr double fullCardHeight = 330.0 * 500.0 / 360.0;
    static constexpr double compactCardWidth = 178;
    static constexpr double compactCardHeight = 178.0 * 300.0 / 240.0;
};
