/*
 * Holds the fixed table of packs and the odds tables behind them, and answers every question about
 * a pack by looking its id up there. An id comes as a number or as text; both lookups end in the
 * same search, and an unknown id gets a fallback value from each method instead of a failure. To
 * draw a card's class, packQualitySelect() makes a random number, tableOf() picks the pack's odds
 * table and classForDraw() turns the number into a class letter. Apart from the shared random
 * source nothing here changes between calls.
 */
#include "rules/packs/packCatalogue.h"

#include "rules/data/devLog.h"
#include "rules/data/randomSource.h"

namespace {

struct packEntry
{
    int id;
    const char *name;
    const char *description;
    int cards;
    // Kept as text, as packMinRating() returns it; "0" means that the pack has no guaranteed card.
    const char *minRating;
    // Empty means that a guaranteed card keeps the class drawn for its slot.
    const char *forcedClass;
    packCatalogue::oddsTable table;
    // what the store says when the game shows no advertisements (nullptr: the same text)
    const char *descriptionWithoutAds = nullptr;
};

using table = packCatalogue::oddsTable;

const std::array<packEntry, 12> &catalogue()
{
    // packIds() returns the ids in the order written here, so a new pack must go in its ascending
    // place. The array size must grow with it: a size larger than the list would leave a blank
    // entry with id 0 and null texts.
    static const std::array<packEntry, 12> packs{{
        {1, "Regular Gold Pack", "Default odds for all player versions!\nWith 6 players inside!", 6, "0", "", table::standard},
        {2, "TOTS Pack", "Best chances for getting TOTS player!", 6, "0", "", table::tots},
        {3, "TOTW Pack", "Better odds for Inform players!\nWorse odds for Icon players!", 6, "0", "", table::totw},
        {4, "ICON Pack", "Better odds for Icon players!\nWorse odds for Inform players!", 6, "0", "", table::icon},
        {7, "ZEMBRA Pack", "Best odds for ALL special players!\nAvailable 3x per day after watching video ad!", 8, "0", "",
         table::special, "Best odds for ALL special players!\nAvailable 3x per day!"},
        {10, "Jumbo Gold Pack", "Default odds for all player versions!\nBut with 12 players inside!", 12, "0", "",
         table::standard},
        {30, "83+ Inform Player Pack", "At least one 83+ inform player!\nWith 6 players inside!", 6, "83", "i",
         table::standard},
        {101, "Mega Gold Pack", "Default odds for all player versions!\nBut with 16 players inside!", 16, "0", "",
         table::standard},
        {102, "83+ Player Pack", "At least one 83+ player!\nWith 6 players inside!", 6, "83", "", table::standard},
        {103, "86+ Player Pack", "At least one 86+ player!\nWith 6 players inside!", 6, "86", "", table::standard},
        {104, "89+ Player Pack", "At least one 89+ player!\nWith 6 players inside!", 6, "89", "", table::standard},
        {301, "86+ Inform Player Pack", "At least one 86+ inform player!\nWith 6 players inside!", 6, "86", "i",
         table::standard},
    }};
    return packs;
}

const packEntry *findPack(int id)
{
    for (const packEntry &p : catalogue())
        if (p.id == id)
            return &p;
    return nullptr;
}

// Only the exact decimal text of a catalogue id names a pack ("01" or " 1" do not).
const packEntry *findPack(const QString &id)
{
    bool ok = false;
    const int number = id.toInt(&ok);
    // toInt() also accepts texts such as "01" and "+1", so the number is printed back and compared
    // with the text.
    if (!ok || QString::number(number) != id)
        return nullptr;
    return findPack(number);
}

// The upper bounds of each table, class by class from the top (ICON first, COMMON last).
const QList<oddsRow> &rowsOf(table t)
{
    // Bounds must rise, and each row covers the values after the previous bound up to its own.
    // Here 'l' takes 0..6 (7 of 1700 values), 'e' takes 7..12 (6 values) and 'r' takes 122..1080
    // (959 values). The last bound has to be oddsRange - 1, or the highest draws would find no
    // class.
    static const QList<oddsRow> standard{{'l', 6},   {'e', 12},  {'i', 36},  {'u', 46},  {'o', 56},  {'s', 61},
                                         {'v', 66},  {'t', 76},  {'h', 81},  {'y', 86},  {'x', 91},  {'z', 96},
                                         {'a', 106}, {'d', 116}, {'g', 121}, {'r', 1080}, {'n', 1699}};
    // the TOTS pack has no ICON row
    static const QList<oddsRow> tots{{'e', 8},  {'i', 24}, {'u', 40}, {'o', 50}, {'s', 55},   {'v', 60},
                                     {'t', 70}, {'h', 75}, {'y', 80}, {'x', 85}, {'z', 90},   {'a', 95},
                                     {'d', 100}, {'g', 121}, {'r', 1080}, {'n', 1699}};
    static const QList<oddsRow> totw{{'l', 3},   {'e', 6},   {'i', 45},  {'u', 50},  {'o', 60},  {'s', 65},
                                     {'v', 70},  {'t', 80},  {'h', 85},  {'y', 90},  {'x', 95},  {'z', 101},
                                     {'a', 107}, {'d', 113}, {'g', 120}, {'r', 1080}, {'n', 1699}};
    static const QList<oddsRow> icon{{'l', 10},  {'e', 30},  {'i', 42},  {'u', 50},  {'o', 60},  {'s', 65},
                                     {'v', 70},  {'t', 80},  {'h', 85},  {'y', 90},  {'x', 95},  {'z', 100},
                                     {'a', 107}, {'d', 113}, {'g', 120}, {'r', 1080}, {'n', 1699}};
    static const QList<oddsRow> special{{'l', 17},  {'e', 35},  {'i', 70},  {'u', 100}, {'o', 130}, {'s', 160},
                                        {'v', 190}, {'t', 220}, {'h', 250}, {'y', 290}, {'x', 330}, {'z', 370},
                                        {'a', 420}, {'d', 480}, {'g', 530}, {'r', 1600}, {'n', 1699}};
    // For table::none: with no rows, classForDraw() finds no letter and returns 0.
    static const QList<oddsRow> empty;
    switch (t) {
    case table::standard: return standard;
    case table::tots: return tots;
    case table::totw: return totw;
    case table::icon: return icon;
    case table::special: return special;
    case table::none: break;
    }
    return empty;
}

const QString packNotFound = QStringLiteral("ERROR: PACK NOT FOUND");

} // namespace

QList<int> packCatalogue::packIds()
{
    QList<int> ids;
    for (const packEntry &p : catalogue())
        ids << p.id;
    return ids;
}

bool packCatalogue::isPack(const QString &packId)
{
    return findPack(packId) != nullptr;
}

QString packCatalogue::getPackName(int i)
{
    const packEntry *p = findPack(i);
    return p ? QString::fromUtf8(p->name) : packNotFound;
}

QString packCatalogue::getPackDescription(int i)
{
    const packEntry *p = findPack(i);
    return p ? QString::fromUtf8(p->description) : packNotFound;
}

QString packCatalogue::getPackDescription(int i, bool advertisements)
{
    const packEntry *p = findPack(i);
    // A pack without a second text, and an unknown id, fall through to the plain description,
    // which also supplies the error text.
    if (p && !advertisements && p->descriptionWithoutAds)
        return QString::fromUtf8(p->descriptionWithoutAds);
    return getPackDescription(i);
}

QString packCatalogue::getPackShortName(int i)
{
    const QString name = getPackName(i);
    // "Regular Gold Pack" becomes "Regular Gold". The floor of 0 matters for names under five
    // characters, because left() returns the whole text for a negative count.
    return name.left(qMax(0, int(name.size()) - 5));
}

packColor packCatalogue::getPackTextColor(int i)
{
    if (i == 4)
        return {0.0f, 0.0f, 0.0f, 0.8f};
    return {1.0f, 1.0f, 1.0f, 0.8f};
}

int packCatalogue::getPackPlayerNum(const QString &selectedPack)
{
    if (const packEntry *p = findPack(selectedPack))
        return p->cards;
    qCWarning(lcPacks) << "PACK NIJE DEFINIRAN!!!" << selectedPack;
    // With a size of 0, packDraw draws no cards and wholePack() refuses the pack.
    return 0;
}

QString packCatalogue::packMinRating(const QString &i)
{
    const packEntry *p = findPack(i);
    // An unknown pack counts as one without a guaranteed card, so drawPack() picks no slot for it.
    return QString::fromLatin1(p ? p->minRating : "0");
}

QString packCatalogue::overridePackQuality(const QString &i)
{
    const packEntry *p = findPack(i);
    return QString::fromLatin1(p ? p->forcedClass : "");
}

packCatalogue::oddsTable packCatalogue::tableOf(const QString &selectedPack)
{
    const packEntry *p = findPack(selectedPack);
    return p ? p->table : oddsTable::none;
}

char packCatalogue::classForDraw(oddsTable t, int c)
{
    // Without the lower check a negative value would match the first row and give the table's top
    // class.
    if (c < 0 || c >= oddsRange)
        return 0;
    for (const oddsRow &row : rowsOf(t))
        if (row.upperBound >= c)
            return row.letter;
    return 0;
}

QList<oddsRow> packCatalogue::oddsRows(oddsTable t)
{
    return rowsOf(t);
}

QString packCatalogue::packQualitySelect(const QString &selectedPack)
{
    // all three draws happen on every call, whatever the pack
    randomSource &random = randomSource::instance();
    const int a = random.range(0, oddsRange);
    const int b = random.range(0, oddsRange);
    const int k = random.range(0, 3);
    // Both numbers are uniform over the same range, so choosing between them leaves the odds as
    // the table states them. With a = 5 and b = 500 in the standard table, k = 1 gives 'l', while
    // k = 0 or 2 gives 'r'.
    const int c = k == 1 ? a : b;

    const oddsTable t = tableOf(selectedPack);
    // Tested after the draws, so that an unknown pack uses up as many random numbers as a known
    // one.
    if (t == oddsTable::none) {
        qCWarning(lcPacks) << "PACK NIJE DEFINIRAN!!!" << selectedPack;
        return QStringLiteral("1");
    }
    // A letter is certain here: c lies within 0..1699 and each table other than none ends at 1699.
    return QString(QLatin1Char(classForDraw(t, c)));
}
