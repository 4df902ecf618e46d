#pragma once
// A delivered folder of its own whose challenge table a test extends: the three delivered files are
// copied, rows are added to the SBC table of its info19.db, and the game copies that catalogue at
// its next open. The delivered folder of the build comes back when the fixture goes.
#include "rules/data/dbAccess.h"
#include "rules/data/platform.h"
#include "rules/data/sqliteDb.h"
#include "testEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

class sbcCatalogueFixture
{
public:
    sbcCatalogueFixture()
    {
        for (const char *name : {"players19.db", "info19.db", "saved19.db"})
            QFile::copy(testEnvironment::deliveredDir() + QLatin1Char('/') + QLatin1String(name),
                        m_folder.filePath(QLatin1String(name)));
        platform::setPackagedDataDir(m_folder.path());
        dbAccess::forgetCatalogueCheck();
    }
    ~sbcCatalogueFixture()
    {
        platform::setPackagedDataDir(testEnvironment::deliveredDir());
        dbAccess::forgetCatalogueCheck();
    }
    sbcCatalogueFixture(const sbcCatalogueFixture &) = delete;
    sbcCatalogueFixture &operator=(const sbcCatalogueFixture &) = delete;

    // Adds one row to the SBC table: id, name, description, Category, SubCategory and the three
    // reward columns (no value is NULL).
    void addRow(const QString &id, const QString &name, const QString &description,
                const std::optional<QString> &category, const std::optional<QString> &subCategory,
                const std::optional<QString> &players = {}, const std::optional<QString> &coins = {},
                const std::optional<QString> &pack = {})
    {
        sqlConnection info(m_folder.filePath(QStringLiteral("info19.db")), sqlConnection::mode::readWrite);
        sqlStatement insert(info, QStringLiteral("INSERT INTO SBC VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
        insert.bind(1, id).bind(2, name).bind(3, description);
        const std::optional<QString> rest[] = {category, subCategory, players, coins, pack};
        for (int i = 0; i < 5; ++i) {
            if (rest[i])
                insert.bind(4 + i, *rest[i]);
            else
                insert.bindNull(4 + i);
        }
        insert.run();
        dbAccess::forgetCatalogueCheck();
    }

private:
    QTemporaryDir m_folder;
};
