/*
 * Answers questions about a card's appearance from one constant table keyed by class letter, plus
 * fixed values for stat labels and picture placement. The background path and the colours both
 * come from the row that find returns, so they stay in step. Nothing is loaded or remembered:
 * results are plain values. An unknown letter gives no background but still gets usable colours.
 */
#include "rules/cards/cardLooks.h"

#include "rules/data/devLog.h"

#include <string_view>

namespace {
struct rgb
{
    int red;
    int green;
    int blue;
};

// The table's size is written out, so a new row needs the number raised too: too many rows do not
// compile, and too few leave blank ones.
struct look
{
    char letter;
    std::string_view background; // large; the small one adds "Small"
    rgb text;
    rgb lines;
};

// One row per card class: background, text colour, line colour.
constexpr std::array<look, 21> looks{{
    {'n', "goldNonRare", {58, 47, 19}, {156, 117, 44}},
    {'r', "goldRare", {58, 47, 19}, {156, 117, 44}},
    {'i', "informCard", {230, 197, 112}, {102, 86, 47}},
    {'y', "totyCard", {230, 197, 112}, {102, 86, 47}},
    {'g', "totsCard", {230, 197, 112}, {102, 86, 47}},
    {'l', "legendCard", {89, 73, 28}, {162, 148, 104}},
    {'e', "legendMomentCard", {89, 73, 28}, {162, 148, 104}},
    {'h', "lupmasCard", {255, 255, 255}, {22, 158, 99}},
    {'a', "carniballCard", {255, 250, 73}, {151, 0, 65}},
    {'d', "lupBirthdayCard", {0, 254, 201}, {246, 0, 120}},
    {'u', "uclCard", {244, 244, 244}, {96, 247, 217}},
    {'x', "futureStarsCard", {184, 255, 48}, {184, 255, 48}},
    {'z', "headlinersCard", {244, 244, 244}, {0, 0, 0}},
    {'v', "uclLiveCard", {244, 244, 244}, {244, 244, 244}},
    {'t', "uclTOTTCard", {244, 244, 244}, {244, 244, 244}},
    {'f', "flashbackCard", {224, 209, 182}, {152, 151, 134}},
    {'o', "otwCard", {249, 58, 119}, {6, 60, 157}},
    {'s', "screamCard", {250, 91, 27}, {147, 71, 34}},
    {'c', "sbcCard", {107, 187, 252}, {224, 73, 216}},
    {'p', "potmPLCard", {50, 241, 254}, {54, 214, 238}},
    {'b', "potmBLCard", {244, 244, 244}, {15, 15, 15}},
}};

// The same values as in the two gold rows.
constexpr rgb defaultText{58, 47, 19};
constexpr rgb defaultLines{156, 117, 44};

// Matching is exact and case-sensitive: "r" finds goldRare, while "R", "rr" and an empty text find
// nothing. The pointer leads into the constant table, so it stays valid.
const look *find(const QString &myClass)
{
    if (myClass.size() != 1)
        return nullptr;
    for (const look &l : looks)
        if (myClass.at(0) == QLatin1Char(l.letter))
            return &l;
    return nullptr;
}

cardColour colour(rgb c, float alpha)
{
    // Scales 0 to 255 down to 0 to 1, so a red of 58 becomes about 0.227.
    return {float(c.red) / 255.0f, float(c.green) / 255.0f, float(c.blue) / 255.0f, alpha};
}

std::optional<QString> background(const QString &myClass, bool small)
{
    const look *l = find(myClass);
    if (!l) {
        qCWarning(lcCards) << "KARTA NE POSTOJI";
        return std::nullopt;
    }
    // A string_view promises no terminating zero, so the length is passed along.
    QString path = QStringLiteral("CardLooks/") + QString::fromLatin1(l->background.data(), qsizetype(l->background.size()));
    if (small)
        path += QStringLiteral("Small");
    return path;
}
} // namespace

std::optional<QString> cardLooks::setCard(const QString &myClass)
{
    return background(myClass, false);
}

std::optional<QString> cardLooks::setSmallCard(const QString &myClass)
{
    return background(myClass, true);
}

// Unlike the background lookup, an unknown letter is not logged here. Alpha applies to text and
// lines alike, and the colours themselves stay the same.
cardColours cardLooks::colorSetter(const QString &myClass, bool isNoAlpha)
{
    const float alpha = isNoAlpha ? 0.0f : 1.0f;
    const look *l = find(myClass);
    return {colour(l ? l->text : defaultText, alpha), colour(l ? l->lines : defaultLines, alpha)};
}

QString cardLooks::backgroundUrl(const QString &resourcePath)
{
    // An empty path stays empty instead of turning into "qrc:/.png".
    return resourcePath.isEmpty() ? QString() : QStringLiteral("qrc:/") + resourcePath + QStringLiteral(".png");
}

std::array<QString, 6> cardLooks::statSuffixes(const QString &position)
{
    // Each suffix starts with a space, so it can follow a value directly.
    if (position == QLatin1String("GK"))
        return {QStringLiteral(" DIV"), QStringLiteral(" HAN"), QStringLiteral(" KIC"),
                QStringLiteral(" REF"), QStringLiteral(" SPE"), QStringLiteral(" POS")};
    return {QStringLiteral(" PAC"), QStringLiteral(" SHO"), QStringLiteral(" PAS"),
            QStringLiteral(" DRI"), QStringLiteral(" DEF"), QStringLiteral(" PHY")};
}

bool cardLooks::isCompactBackground(const QString &backgroundName)
{
    // the name only, whether it comes as "CardLooks/goldRareSmall" or as a file address
    QString name = backgroundName.section(QLatin1Char('/'), -1);
    // The ending goes before the comparison with "empty", which needs the whole name:
    // "qrc:/CardLooks/empty.png" becomes "empty.png", then "empty".
    if (name.endsWith(QLatin1String(".png")))
        name.chop(4);
    return name.contains(QLatin1String("Small")) || name == QLatin1String("empty");
}

bool cardLooks::isFullFigure(const QString &pictureId)
{
    // A capital "P" or an empty id counts as a head.
    return pictureId.startsWith(QLatin1Char('p'));
}

picturePlacement cardLooks::placePlayerPicture(const QString &pictureId, const QString &backgroundName)
{
    using o = picturePlacement::overlay;
    // Values below run x, y, z, width, height, overlay. A figure ends just inside the right edge:
    // 110 + 210 = 320 of 330 on a full card, 64 + 105 = 169 of 178 on a compact one.
    const bool compact = isCompactBackground(backgroundName);
    // A full figure stands where nothing else of the face is: right of the column with the
    // rating, the position, the flag, the badge and the copies, under the card's top edge and
    // above the name. Its slot has the figure pictures' proportions (3 : 4), so it is filled.
    if (isFullFigure(pictureId))
        return compact ? picturePlacement{64, 14, 1, 105, 140, o::unchanged} : picturePlacement{110, 26, 1, 210, 280, o::shown};
    // Heads are square and centred across the card: (330 - 220) / 2 = 55, and (178 - 128) / 2 =
    // 25.
    return compact ? picturePlacement{25, 11, 1, 128, 128, o::hidden} : picturePlacement{55, 93, 1, 220, 220, o::hidden};
}
