/*
 * Collects from the game's two databases what art is needed: the picture ids of the cards, the
 * nations and the clubs. Ids are trimmed and checked against a strict pattern; empty ones are
 * dropped and those that fail are listed in skipped instead of stopping the run. Both files are
 * opened read-only, and a missing picture column throws sqlError.
 */
#include "artCatalogue.h"

#include "rules/data/cardClasses.h"
#include "rules/data/sqliteDb.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

// The name of a table's column at a position (the picture id is read by position, as the game does).
QString columnAt(sqlConnection &db, const QString &table, int position)
{
    sqlStatement info(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE cid = ?2"));
    info.bind(1, table).bind(2, position);
    if (!info.step())
        throw sqlError(QStringLiteral("table %1 has no column %2").arg(table).arg(position));
    return info.text(0);
}

// Numbers first in numeric order, then the "p" ids in numeric order.
bool pictureOrder(const QString &a, const QString &b)
{
    const bool fa = a.startsWith(QLatin1Char('p')), fb = b.startsWith(QLatin1Char('p'));
    if (fa != fb)
        return !fa;
    // Without leading zeros, a shorter run of digits is the smaller number, and equal lengths
    // compare correctly as text. So 9 comes before 10, and p2 comes after 500.
    const QString na = fa ? a.mid(1) : a, nb = fb ? b.mid(1) : b;
    if (na.size() != nb.size())
        return na.size() < nb.size();
    return na < nb;
}

} // namespace

bool artCatalogue::isSafePictureId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^p?[0-9]{1,9}$"));
    return pattern.match(id).hasMatch();
}

bool artCatalogue::isSafeId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]{1,40}$"));
    return pattern.match(id).hasMatch();
}

artCatalogue artCatalogue::read(const QString &dataDir)
{
    artCatalogue out;
    const QDir dir(dataDir);
    {
        sqlConnection players(dir.filePath(QStringLiteral("players19.db")), sqlConnection::mode::readOnly);
        // DISTINCT works within one table only; the set also merges ids that several card tables
        // share.
        std::set<QString> ids;
        for (const cardClass &c : cardClassTable) {
            const QString table = QString::fromLatin1(c.table.data(), qsizetype(c.table.size()));
            // Position 12 is the thirteenth column. Its name is looked up for each table, so the
            // tables need not agree on it.
            const QString column = columnAt(players, table, 12);
            // Identifiers cannot be bound as parameters, so they are quoted and put into the text.
            sqlStatement s(players, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL")
                                        .arg(quoteIdentifier(column), quoteIdentifier(table)));
            while (s.step()) {
                const QString id = s.text(0).trimmed();
                if (id.isEmpty())
                    continue;
                if (isSafePictureId(id))
                    ids.insert(id);
                else
                    out.skipped << id;
            }
        }
        out.pictureIds = QStringList(ids.begin(), ids.end());
        // The set is in text order, with 10 before 9, hence the second sort.
        std::sort(out.pictureIds.begin(), out.pictureIds.end(), pictureOrder);
    }
    sqlConnection info(dir.filePath(QStringLiteral("info19.db")), sqlConnection::mode::readOnly);
    {
        sqlStatement s(info, QStringLiteral("SELECT ID, NAME FROM NATIONS ORDER BY ID"));
        while (s.step()) {
            const QString id = s.text(0).trimmed();
            // A nation called NONE, in upper or lower case, is a placeholder and is left out
            // without being listed as skipped.
            if (id.isEmpty() || id.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0)
                continue;
            if (isSafeId(id))
                out.nations.push_back({id, s.text(1)});
            else
                out.skipped << id;
        }
    }
    {
        sqlStatement s(info, QStringLiteral("SELECT ID, SHORTNAME, NAME FROM CLUBS ORDER BY ID"));
        while (s.step()) {
            const QString id = s.text(0).trimmed();
            if (isSafeId(id))
                out.clubs.push_back({id, s.text(1), s.text(2)});
            else if (!id.isEmpty())
                out.skipped << id;
        }
    }
    return out;
}
