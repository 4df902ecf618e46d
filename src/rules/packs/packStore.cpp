/*
 * Builds the tiles of the store and decides whether a tap on pack 7 may open it. openStore first
 * renews the day's count, then lists the inventory and the regular packs; a tap goes through
 * startOpening, and openingNow then leaves the chosen id in the settings and its origin in memory.
 * The limit of pack 7 rests on three stored values, PackNumOpen, PackDay and PackYear, of which
 * this code writes only the first, and only to put it back to 0.
 */
#include "rules/packs/packStore.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/gameClock.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QLocale>
#include <QStringList>

namespace {
// Holds the origin for the life of the process and not in the settings, which is why a new run
// starts with nothing. It returns a reference, so the methods below set and clear the one shared
// value through it.
std::optional<packOrigin> &rememberedOrigin()
{
    static std::optional<packOrigin> origin;
    return origin;
}

QString yellow(const QString &text)
{
    return QStringLiteral("<color=yellow>") + text + QStringLiteral("</color>");
}

// Fills what both kinds of tile share; fillScrollArea adds the count, its text and the origin.
storeTile tileFor(const QString &packId, const QString &picture, bool advertisements)
{
    const int id = packId.toInt();
    storeTile tile;
    tile.packId = packId;
    tile.picture = picture;
    tile.shortName = packCatalogue::getPackShortName(id);
    tile.labelColor = packCatalogue::getPackTextColor(id);
    tile.name = packCatalogue::getPackName(id);
    tile.description = packCatalogue::getPackDescription(id, advertisements);
    return tile;
}
} // namespace

const QString packStore::dailyLimitNotice =
    QStringLiteral("This Pack is available three times per day!\nYou will be able to open it tommorow.");

QString packStore::inventoryPictureKey(const QString &packId)
{
    // A two-digit id keeps its whole text, so pack 30 has the same key as pack 301.
    return packId.size() < 3 ? packId : packId.left(packId.size() - 1);
}

QString packStore::inventoryPicture(const QString &packId)
{
    return QStringLiteral("SpecialPacks/pack") + inventoryPictureKey(packId);
}

QString packStore::regularPicture(int packId)
{
    return QStringLiteral("RegularPacks/pack") + QString::number(packId);
}

bool packStore::deliveredPicture(const QString &path)
{
    for (int id : packCatalogue::packIds()) {
        const QString text = QString::number(id);
        if (path == inventoryPicture(text))
            return true;
        // A one-digit pack can have both pictures: pack 1 answers for SpecialPacks/pack1 and for
        // RegularPacks/pack1.
        if (id < 10 && path == regularPicture(id))
            return true;
    }
    return false;
}

QList<QPair<QString, int>> packStore::sortedInventory(const QString &inventory)
{
    QStringList entries = inventory.split(QLatin1Char(':'));
    // The loop below compares an entry only with the last one counted, so equal entries must stand
    // side by side. "30:101:10:101" becomes 10, 101, 101, 30 and gives 10 once, 101 twice and 30
    // once.
    entries.sort();
    QList<QPair<QString, int>> counted;
    for (const QString &entry : entries) {
        if (!counted.isEmpty() && counted.last().first == entry)
            ++counted.last().second;
        else
            counted.append({entry, 1});
    }
    return counted;
}

void packStore::storeOpened()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    // Compares days of the year only: a count from day 130 is cleared on day 131, but one from day
    // 365 is not cleared on day 1. The change of year is left to startOpening.
    if (settingsStore::getInt(keys::PackDay, 0) < gameClock::dayOfYear())
        settingsStore::setInt(keys::PackNumOpen, 0);
    scope.commit();
}

int packStore::packSevenLeft()
{
    return packSevenPerDay - settingsStore::getInt(keys::PackNumOpen, 0);
}

namespace {
// A tap on pack 7 on that day, with the count and its day and year as stored, is refused.
bool refusedOn(const QDate &day, int packDay, int packYear, int opened)
{
    // All three conditions must hold. With three openings stored for day 130 of 2025, day 130 is
    // refused, day 131 passes by its day, and 1 January 2026 passes by its year although its day
    // is lower.
    return day.year() <= packYear && day.dayOfYear() <= packDay && opened >= packStore::packSevenPerDay;
}
} // namespace

bool packStore::packSevenUsedUp()
{
    return refusedOn(gameClock::today(), settingsStore::getInt(keys::PackDay, 0), settingsStore::getInt(keys::PackYear, 0),
                     settingsStore::getInt(keys::PackNumOpen, 0));
}

// Asks refusedOn about one future day after another, with the stored values unchanged, so the date
// shown follows the same rule as the tap. With day 140 stored and the clock set back to day 100 of
// that year, the answer is day 141.
std::optional<QDate> packStore::packSevenBackOn()
{
    const int packDay = settingsStore::getInt(keys::PackDay, 0);
    const int packYear = settingsStore::getInt(keys::PackYear, 0);
    const int opened = settingsStore::getInt(keys::PackNumOpen, 0);
    const QDate today = gameClock::today();
    if (!refusedOn(today, packDay, packYear, opened))
        return std::nullopt;
    // nearly always tomorrow; a clock set back waits for the day after the counted one, within
    // a year and a day at most, and a stored year ahead of the clock for the year after it
    for (QDate day = today.addDays(1); day <= today.addDays(367); day = day.addDays(1))
        if (!refusedOn(day, packDay, packYear, opened))
            return day;
    // Reached only when the stored year is ahead of the clock and the stored day is so late, 365
    // or 366, that no day in the loop gets past it.
    return QDate(packYear + 1, 1, 1);
}

QString packStore::backOnText(const QDate &day)
{
    if (day == gameClock::today().addDays(1))
        return QStringLiteral("BACK TOMORROW");
    const QString format = day.year() == gameClock::year() ? QStringLiteral("d MMMM") : QStringLiteral("d MMMM yyyy");
    // The fixed English locale keeps the month in the language of the rest of the text, whatever
    // the system's language.
    return QStringLiteral("BACK ON ") + QLocale(QLocale::English).toString(day, format).toUpper();
}

QList<storeTile> packStore::fillScrollArea(const pictureTest &exists, bool advertisements)
{
    QList<storeTile> tiles;
    for (const auto &[entry, count] : sortedInventory(settingsStore::getString(keys::myPacks, QString()))) {
        const QString picture = inventoryPicture(entry);
        if (!exists(picture))
            continue;
        storeTile tile = tileFor(entry, picture, advertisements);
        tile.count = count;
        tile.countText = QStringLiteral("x") + yellow(QString::number(count));
        tile.origin = packOrigin::inventory;
        tiles << tile;
    }
    // Ids without a picture drop out, so with deliveredPicture the tiles are 1, 2, 3, 4 and 7.
    for (int i = 0; i <= 7; ++i) {
        const QString picture = regularPicture(i);
        if (!exists(picture))
            continue;
        storeTile tile = tileFor(QString::number(i), picture, advertisements);
        if (i == 7) {
            tile.count = packSevenLeft();
            tile.countText = QStringLiteral("x") + yellow(QString::number(tile.count));
            if (const std::optional<QDate> back = packSevenBackOn()) {
                tile.backOn = *back;
                tile.backText = backOnText(*back);
            }
        } else {
            // The count stays at -1, the mark of an unlimited pack.
            tile.countText = yellow(QStringLiteral("∞"));
        }
        tile.origin = packOrigin::regular;
        tiles << tile;
    }
    return tiles;
}

QList<storeTile> packStore::openStore(const pictureTest &exists, bool advertisements)
{
    // Must come before the list, because the tile of pack 7 reads the count that this may reset.
    storeOpened();
    return fillScrollArea(exists, advertisements);
}

// Checks the limit without counting the opening; PackNumOpen does not rise here.
openingVerdict packStore::startOpening(const QString &packId)
{
    openingVerdict verdict;
    if (packId != QLatin1String("7"))
        return verdict;
    verdict.showAd = true;
    // Tested before the limit, so that last year's count is cleared in the settings too and not
    // merely ignored by packSevenUsedUp.
    if (gameClock::year() > settingsStore::getInt(keys::PackYear, 0)) {
        settingsStore::setInt(keys::PackNumOpen, 0);
        qCInfo(lcPacks) << "New Year!";
    } else if (packSevenUsedUp()) {
        verdict.allowed = false;
        verdict.showAd = false;
        verdict.notice = dailyLimitNotice;
    }
    return verdict;
}

void packStore::openingNow(const QString &packId, packOrigin origin)
{
    settingsStore::setString(keys::mySelectedPack, packId);
    rememberedOrigin() = origin;
}

std::optional<packOrigin> packStore::selectedOrigin()
{
    return rememberedOrigin();
}

void packStore::setSelectedOrigin(packOrigin origin)
{
    rememberedOrigin() = origin;
}

void packStore::forgetSelectedOrigin()
{
    rememberedOrigin().reset();
}
