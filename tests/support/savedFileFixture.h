#pragma once
// A player's file with something in every table, the ways it gets damaged on a real disk, and a
// raw read of what a file holds, table by table, bypassing the game's code.
#include "rules/data/dbAccess.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"

#include <QFile>
#include <QStringList>
#include <map>
#include <vector>

namespace savedFileFixture {

inline constexpr int cards = 3000;
inline const QString clubName = QStringLiteral("NK Rijeka 1946");
inline const QString inventory = QStringLiteral("102:102:30");

// 3,000 RARE cards (r1 ... r3000, some owned twice), 40 saved packs, 12 squads, 20 solved
// challenges and the settings a played game has.
inline void seedClub()
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = db.transaction();
    for (int i = 1; i <= cards; ++i) {
        const QString id = QStringLiteral("r%1").arg(i);
        for (int copy = 0; copy < (i % 7 == 0 ? 2 : 1); ++copy)
            db.InsertIntoPlayerSave(id, QStringLiteral("0.3"), QString::number(75 + i % 20), QStringLiteral("ST"),
                                    QString::number(1 + i % 20), QString::number(1 + i % 300), QString::number(1 + i % 50));
    }
    for (int p = 0; p < 40; ++p)
        db.InsertIntoPackSave(QStringLiteral("pack %1").arg(p), {QStringLiteral("r%1").arg(p + 1), QStringLiteral("r%1").arg(p + 2)},
                              QString::number(100 + p));
    for (int q = 0; q < 12; ++q)
        db.InsertIntoSquadSave(QStringLiteral("squad %1").arg(q), QStringLiteral("4-4-2"),
                               {QStringLiteral("r%1").arg(q + 1), QStringLiteral("r%1").arg(q + 20)}, QStringLiteral("80"),
                               QStringLiteral("90"));
    for (int c = 0; c < 20; ++c)
        db.insertSBC(QString::number(100 + c), QString::number(c / 5));
    scope.commit();
    db.CloseDB();
    settingsStore::setString(keys::clubName, clubName);
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setInt(keys::HighScore, 5000);
    settingsStore::setString(keys::myPacks, inventory);
}

// Every row of the game's tables in a file, as text, in stored order; a table that cannot be read
// (or a file that is not a database) reads as empty.
using contents = std::map<QString, QStringList>;

inline contents readAll(const QString &path)
{
    contents all;
    for (const char *table : {"settings", "savedPlayers", "savedPacks", "savedSquads", "savedSBC", "pendingPacks"}) {
        QStringList &rows = all[QString::fromLatin1(table)];
        try {
            sqlConnection file(path, sqlConnection::mode::readOnly);
            sqlStatement s(file, QStringLiteral("SELECT * FROM \"%1\"").arg(QString::fromLatin1(table)));
            while (s.step()) {
                QStringList values;
                for (int c = 0; c < s.columnCount(); ++c)
                    values << s.column(c).value_or(QStringLiteral("<null>"));
                rows << values.join(QLatin1Char('|'));
            }
        } catch (const sqlError &) {
            rows.clear();
        }
    }
    return all;
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw sqlError(QStringLiteral("cannot write ") + path);
}

inline QByteArray noise(qsizetype size, std::uint64_t seed)
{
    seededRandom draws(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(draws.range(0, 256));
    return bytes;
}

// The pages of one b-tree of a file ("leaf" or "internal"), in the tree's order, with the number
// of entries on each.
struct page
{
    qint64 number = 0;
    qint64 entries = 0;
};

inline std::vector<page> pagesOf(const QString &path, const QString &tree, const QString &kind)
{
    sqlConnection file(path, sqlConnection::mode::readOnly);
    sqlStatement s(file, QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = ? ORDER BY path"));
    s.bind(1, tree).bind(2, kind);
    std::vector<page> pages;
    while (s.step())
        pages.push_back({s.integer(0), s.integer(1)});
    return pages;
}

inline qint64 pageSize(const QString &path)
{
    sqlConnection file(path, sqlConnection::mode::readOnly);
    sqlStatement s(file, QStringLiteral("PRAGMA page_size"));
    return s.step() ? s.integer(0) : 4096;
}

// Writes bytes over whole pages of a file, the way a failing disk loses a sector run.
inline void overwritePages(const QString &path, const std::vector<qint64> &pages, std::uint64_t seed)
{
    const qint64 size = pageSize(path);
    QByteArray bytes = bytesOf(path);
    for (qint64 number : pages)
        bytes.replace((number - 1) * size, size, noise(size, seed + std::uint64_t(number)));
    writeBytes(path, bytes);
}

} // namespace savedFileFixture
