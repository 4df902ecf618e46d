#pragma once
// Brings what can still be read of a damaged saved19.db into a fresh file.
//
// Only the game's own tables are read, by the columns the fresh file has; names come from the
// game's schema, never from the damaged file. A table is read in its stored order; where the read
// fails part way, the rows after the damaged place are looked for one by one (by rowid), so a few
// bad pages cost the rows on them and nothing more.
#include <QString>
#include <vector>

class savedFileSalvage
{
public:
    struct tableResult
    {
        QString table;
        qint64 rows = 0;        // rows in the fresh file
        bool complete = true;   // false when part of the table could not be read
    };

    // Builds target (which must not exist) with the game's schema and every row of source that can
    // be read, in one transaction. The source is opened read-only.
    static std::vector<tableResult> rebuild(const QString &source, const QString &target);

    // Reads every row of every table of source without using an index; true when all of them read
    // to the end (the damage, if any, lies in the indexes).
    [[nodiscard]] static bool tablesReadWhole(const QString &source);

    // The tables of the player's file, in the order they are salvaged.
    [[nodiscard]] static const std::vector<QString> &tables();
};
