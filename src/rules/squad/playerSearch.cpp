/*
 * Serves the player search: it picks the cards of a result page to offer next, decides when more
 * should load, and reads nation, league and club names in alphabetical order. Each name list opens
 * the info database for its own call and closes it after reading.
 */
#include "rules/squad/playerSearch.h"

#include "rules/data/dbAccess.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

searchBatch playerSearch::takeBatch(const QStringList &page, const QSet<QString> &inSquad, const QSet<QString> &inStrip)
{
    searchBatch batch;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const QString &id = page.at(i);
        // the same card can never go into the squad twice, and a page that overlaps the last one
        // does not offer its cards again
        if (inSquad.contains(id) || inStrip.contains(id) || batch.ids.contains(id))
            continue;
        batch.ids << id;
        // Holds the place in the page, not in the batch: if the second of three cards is skipped,
        // the indices are "0" and "2".
        batch.batchIndex << QString::number(i);
        // A page of exactly batchSize cards can fill the batch only with its last card, so nothing
        // is cut off there.
        if (batch.ids.size() == batchSize && page.size() != batchSize) {
            batch.cut = true;
            break;
        }
    }
    return batch;
}

bool playerSearch::loadsMore(double scrollPosition, bool isFilling, int shown)
{
    // A fill in progress blocks another, and a strip of nine cards or fewer never asks for more.
    return scrollPosition >= 0.8 && !isFilling && shown > 9;
}

QStringList playerSearch::byName(QStringList names)
{
    // A fixed locale keeps the order the same whatever the system language.
    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return names;
}

namespace {
// Column `column` of every row of a catalogue table whose ID is not "NONE".
QStringList namesOf(const QString &table, int column)
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    const QStringList names =
        info.MultipleSelectWhere(table, QStringLiteral("*"), QStringLiteral("ID"), QStringLiteral(" != '"), QStringLiteral("NONE'"), column);
    info.CloseDB();
    return names;
}
} // namespace

QStringList playerSearch::nationNames()
{
    return byName(namesOf(QStringLiteral("NATIONS"), 1));
}

QStringList playerSearch::leagueNames()
{
    return byName(namesOf(QStringLiteral("LEAGUES"), 1));
}

QStringList playerSearch::clubNames(const QString &leagueName)
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    const queryResult league = info.SingleSelectWhere(QStringLiteral("LEAGUES"), QStringLiteral("*"), QStringLiteral("NAME"),
                                                      QStringLiteral("= '"), leagueName + QLatin1Char('\''));
    // Clubs refer to their league by id, so the name is resolved first; an unknown league gives an
    // empty list.
    QStringList clubs;
    if (!league.empty())
        clubs = info.MultipleSelectWhere(QStringLiteral("CLUBS"), QStringLiteral("*"), QStringLiteral("LEAGUEID"),
                                         QStringLiteral("= '"), entryText(league.front(), 0) + QLatin1Char('\''), 2);
    info.CloseDB();
    return byName(clubs);
}
