#pragma once
// One row of a class table with its columns named: id, name, rating, position, six stats, nation,
// club, picture, league and class worth. Every entry stays text as stored; a missing or NULL
// column is the empty text.
#include "rules/data/sqliteDb.h"

#include <QString>

#include <array>

struct playerRow
{
    QString id;
    QString name;
    QString rating;
    QString position;
    std::array<QString, 6> stats;
    QString nationId;
    QString clubId;
    QString pictureId;
    QString leagueId;
    QString classWorth;

    // Column numbers of the class tables.
    enum column : std::size_t {
        idColumn = 0, nameColumn = 1, ratingColumn = 2, positionColumn = 3, firstStatColumn = 4,
        nationColumn = 10, clubColumn = 11, pictureColumn = 12, leagueColumn = 13, classWorthColumn = 14
    };

    [[nodiscard]] static playerRow fromRow(const dbRow &row)
    {
        playerRow p;
        p.id = entryText(row, idColumn);
        p.name = entryText(row, nameColumn);
        p.rating = entryText(row, ratingColumn);
        p.position = entryText(row, positionColumn);
        for (std::size_t i = 0; i < p.stats.size(); ++i)
            p.stats[i] = entryText(row, firstStatColumn + i);
        p.nationId = entryText(row, nationColumn);
        p.clubId = entryText(row, clubColumn);
        p.pictureId = entryText(row, pictureColumn);
        p.leagueId = entryText(row, leagueColumn);
        p.classWorth = entryText(row, classWorthColumn);
        return p;
    }
};
