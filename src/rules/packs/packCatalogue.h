#pragma once
// The game's packs: names, sizes, guaranteed cards and the odds of each card class.
// Stateless rules of playerController.
#include <QList>
#include <QString>
#include <array>

// A colour as red, green, blue and alpha from 0 to 1 (the rules draw nothing themselves).
struct packColor
{
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;
    friend bool operator==(const packColor &, const packColor &) = default;
};

// One row of an odds table: the class letter given by every draw value up to upperBound.
struct oddsRow
{
    char letter;
    int upperBound;
};

class packCatalogue
{
public:
    // The tables the packs draw their card classes from.
    enum class oddsTable { none, standard, tots, totw, icon, special };

    // Draw values run from 0 to oddsRange - 1.
    static constexpr int oddsRange = 1700;

    // Every pack id of the catalogue, in ascending order.
    [[nodiscard]] static QList<int> packIds();
    [[nodiscard]] static bool isPack(const QString &packId);

    // "ERROR: PACK NOT FOUND" for an id outside the catalogue.
    [[nodiscard]] static QString getPackName(int i);
    [[nodiscard]] static QString getPackDescription(int i);
    // The description as the store shows it: without advertisements in the game, a pack that is
    // opened after one (the ZEMBRA Pack) says nothing of the advertisement.
    [[nodiscard]] static QString getPackDescription(int i, bool advertisements);
    // The name printed on the pack picture: the name without its last five characters (" Pack").
    [[nodiscard]] static QString getPackShortName(int i);
    // Black at 0.8 for the ICON pack, white at 0.8 for every other id.
    [[nodiscard]] static packColor getPackTextColor(int i);
    // Cards in the pack; 0 (with "PACK NIJE DEFINIRAN!!!" in the developer log) outside the catalogue.
    [[nodiscard]] static int getPackPlayerNum(const QString &selectedPack);
    // The lowest rating of the pack's guaranteed card, "0" when it has none.
    [[nodiscard]] static QString packMinRating(const QString &i);
    // The class the guaranteed card is forced to ("i" for the inform packs), "" otherwise.
    [[nodiscard]] static QString overridePackQuality(const QString &i);

    // The card class letter of one card of the pack: three draws A, B (0..1699) and K (0..2) on
    // every call; A is used when K is 1, B otherwise. "1" (after the developer-log line) for a pack
    // outside the catalogue.
    [[nodiscard]] static QString packQualitySelect(const QString &selectedPack);

    [[nodiscard]] static oddsTable tableOf(const QString &selectedPack);
    // The class letter a draw value gives in a table (0 for a value outside 0..1699 or no table).
    [[nodiscard]] static char classForDraw(oddsTable table, int c);
    // The rows of a table from the top: a value takes the first row whose bound is at least it.
    [[nodiscard]] static QList<oddsRow> oddsRows(oddsTable table);
};
