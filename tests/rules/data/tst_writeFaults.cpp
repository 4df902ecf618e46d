#include "rules/challenges/sbcCatalogue.h"
#include "rules/challenges/sbcSubmit.h"
#include "rules/club/clubRules.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/playerRow.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "faultVfs.h"
#include "rules/match/matchHandOver.h"
#include "rules/match/matchResult.h"
#include "rules/packs/packDraw.h"
#include "rules/packs/packResults.h"
#include "rules/packs/pendingPack.h"
#include "rules/rewards/rewardList.h"
#include "rules/home/promoRules.h"
#include "rules/home/dailyGift.h"
#include "rules/squad/squadList.h"
#include "testEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

#include <functional>
#include <map>
#include <sqlite3.h>

// Every action that changes the player's saved file is run with a disk failure at each of its
// writes, syncs, locks, truncations, journal deletions and journal openings in turn, once and as a disk that stays
// broken from then on. Afterwards the file holds exactly what it held before or exactly what a run
// without failure leaves, it is whole, the action said it failed exactly when nothing happened,
// and running the action again on a disk that works does it once.
class tst_writeFaults : public QObject
{
    Q_OBJECT

    struct action
    {
        // writes what the action needs on top of the common saved file (no failures armed)
        std::function<void()> prepare;
        // runs it through the entry point the screen calls; true when it says it was done
        std::function<bool()> run;
    };

    // How a disk fails in one series of runs.
    struct failureMode
    {
        faultVfs::kind what;
        int code; // 0: the kind's usual error
        bool sticky;
        QString label;
    };

    std::unique_ptr<testEnvironment> m_env;
    QString m_store;  // prepared saved files, one per action
    QString m_common; // the saved file every action's file starts from
    QString m_smallCache; // the same with a page cache of a few pages, so transactions spill early
    QStringList m_cards;
    QString m_challenge;
    QString m_opponent;
    qint64 m_pendingRegular = 0;
    qint64 m_pendingSeven = 0;
    std::map<QString, action> m_actions;
    const QDate m_today{2026, 12, 24};

    static QString savedPath() { return platform::userFile(dbAccess::savedFile()); }

    // The saved file as the next start sees it: every table's rows in full, ordered, with their types.
    static QStringList dump()
    {
        sqlConnection file(savedPath(), sqlConnection::mode::readWrite);
        QStringList lines;
        sqlStatement tables(file, QStringLiteral("SELECT name, sql FROM sqlite_schema ORDER BY type, name"));
        QStringList tableNames;
        while (tables.step()) {
            lines << QStringLiteral("schema ") + tables.text(0) + QLatin1Char(' ') + tables.text(1);
            sqlStatement kind(file, QStringLiteral("SELECT type FROM sqlite_schema WHERE name = ?"));
            kind.bind(1, tables.text(0));
            if (kind.step() && kind.text(0) == QLatin1String("table"))
                tableNames << tables.text(0);
        }
        for (const QString &table : tableNames) {
            QStringList columns;
            sqlStatement info(file, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
            info.bind(1, table);
            while (info.step())
                columns << QStringLiteral("quote(") + quoteIdentifier(info.text(0)) + QLatin1Char(')');
            QStringList order;
            for (int i = 1; i <= columns.size(); ++i)
                order << QString::number(i);
            sqlStatement rows(file, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                        + quoteIdentifier(table) + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")));
            while (rows.step()) {
                QStringList values;
                for (int c = 0; c < rows.columnCount(); ++c)
                    values << rows.text(c);
                lines << table + QLatin1Char('|') + values.join(QLatin1Char('|'));
            }
        }
        return lines;
    }

    static QString integrity()
    {
        sqlConnection file(savedPath(), sqlConnection::mode::readWrite);
        sqlStatement check(file, QStringLiteral("PRAGMA integrity_check"));
        QStringList answer;
        while (check.step())
            answer << check.text(0);
        return answer.join(QLatin1Char('\n'));
    }

    // Puts a prepared file in place of the player's, with no journal beside it.
    static void place(const QString &from)
    {
        for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(savedPath() + suffix);
        QVERIFY(QFile::copy(from, savedPath()));
        QFile(savedPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    static void keep(const QString &to)
    {
        QFile::remove(to);
        QVERIFY(QFile::copy(savedPath(), to));
    }

    // The same start for every run: the file in place, the catalogue looked at, the same draws.
    void startRun(const QString &file)
    {
        faultVfs::disarm();
        place(file);
        {
            dbAccess catalogue;
            catalogue.OpenDB(dbAccess::playersFile());
        }
        randomSource::seed(20261224);
        gameClock::setToday(m_today);
    }

    static void own(const QString &id, int copies)
    {
        const queryResult rows = playerController::loadPlayer(id);
        QVERIFY2(!rows.empty(), qPrintable(id));
        const playerRow r = playerRow::fromRow(rows.front());
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        for (int i = 0; i < copies; ++i)
            db.InsertIntoPlayerSave(id, r.classWorth, r.rating, r.position, r.leagueId, r.clubId, r.nationId);
    }

    // Runs an action and turns a thrown error into "not done".
    [[nodiscard]] static bool attempt(const action &a)
    {
        try {
            return a.run();
        } catch (const sqlError &) {
            return false;
        }
    }

    QStringList squad() const { return m_cards.mid(0, 11); }

    void defineActions()
    {
        const QStringList cards = m_cards;
        const QStringList eleven = squad();
        const auto nothing = [] {};

        m_actions["pack tear from the inventory"] = {nothing, [cards] {
            return pendingPack::tear(QStringLiteral("1"), cards.mid(11, 5), packOrigin::inventory) > 0;
        }};
        m_actions["pack delivery"] = {nothing, [this] {
            const QList<deliveredCard> delivered = pendingPack::deliver(m_pendingRegular);
            bool all = !delivered.isEmpty();
            for (const deliveredCard &card : delivered)
                all = all && card.saved;
            return all;
        }};
        m_actions["pack 7 delivery"] = {nothing, [this] { return !pendingPack::deliver(m_pendingSeven).isEmpty(); }};
        m_actions["pack 7 counted at its reveal"] = {nothing, [this] {
            packDraw::revealedCardTapped(QStringLiteral("7"), m_pendingSeven);
            return true;
        }};
        m_actions["a new high score"] = {nothing, [] { return packResults::keepHighScore(900) == 900; }};
        m_actions["saving a pack"] = {nothing, [cards] {
            return packResults::savePack(QStringLiteral("Golden 'evening'"), cards.mid(2, 6), 654).saved;
        }};
        m_actions["deleting a saved pack"] = {nothing, [] {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            db.DeleteRowSavedPack(QStringLiteral("Keeper"));
            return true;
        }};
        m_actions["saving a squad over another"] = {nothing, [eleven] {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            QStringList changed = eleven;
            std::reverse(changed.begin(), changed.end());
            return db.InsertIntoSquadSave(QStringLiteral("First XI"), QStringLiteral("4-3-3"), changed,
                                          QStringLiteral("84"), QStringLiteral("91"))
                == 1;
        }};
        m_actions["saving a new squad"] = {nothing, [eleven] {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            return db.InsertIntoSquadSave(QStringLiteral("Night shift"), QStringLiteral("4-4-2"), eleven,
                                          QStringLiteral("80"), QStringLiteral("77"))
                == 1;
        }};
        m_actions["deleting a squad"] = {nothing, [] {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            db.DeleteRowSavedSquad(QStringLiteral("Reserves"));
            return true;
        }};
        m_actions["club reset"] = {nothing, [] {
            clubRules::resetClub();
            return true;
        }};
        m_actions["challenge submit"] = {nothing, [this, cards, eleven] {
            // the reward gives back a card the squad takes the last copy of, and packs
            const sbcSubmitResult r = sbcSubmit::submit(m_challenge, eleven, cards.at(1) + QLatin1Char('/') + cards.at(15),
                                                        QStringLiteral("5000"), QStringLiteral("3:2/1:1"));
            return r.result == sbcSubmitResult::outcome::solved;
        }};
        m_actions["sub-category completion"] = {nothing, [] {
            const queryResult mains = sbcCatalogue::mainRows();
            for (const dbRow &main : mains)
                for (const dbRow &sub : sbcCatalogue::subRows(entryText(main, 0)))
                    if (!sbcCatalogue::checkIfDone(entryText(sub, 0)))
                        return sbcCatalogue::completeSubCategory(sub).has_value();
            return false;
        }};
        m_actions["final whistle of a won match"] = {nothing, [this] {
            return matchResult::recordFinalWhistle(matchHandOver::formatEndGame(QStringLiteral("Old Town"), 3, m_opponent, 1),
                                                   m_opponent, true);
        }};
        m_actions["paying a won match"] = {
            [this] {
                QVERIFY(matchResult::recordFinalWhistle(
                    matchHandOver::formatEndGame(QStringLiteral("Old Town"), 2, m_opponent, 0), m_opponent, true));
            },
            [] { return matchResult::payUnpaid(); }};
        const auto giftSeries = [this](int days) {
            return [this, days] {
                for (int d = days; d >= 1; --d)
                    QCOMPARE(dailyGift::give(dailyGift::rewardDaily(), m_today.addDays(-d)).what,
                             dailyGift::outcome::kind::given);
            };
        };
        const auto giveToday = [this] {
            return dailyGift::give(dailyGift::rewardDaily(), m_today).what == dailyGift::outcome::kind::given;
        };
        m_actions["daily gift of a pack"] = {giftSeries(1), giveToday};
        m_actions["daily gift of a card"] = {giftSeries(6), giveToday};
        m_actions["follow prompt reward"] = {nothing, [] { return promoRules::grant(promoPrompt::follow).has_value(); }};
        m_actions["rate prompt reward"] = {[] { settingsStore::setInt(keys::SpecialFollowShown, 1); },
                                           [] { return promoRules::grant(promoPrompt::rate).has_value(); }};
        m_actions["choosing two squads for a match"] = {nothing, [] {
            matchHandOver::writeChosenSquads(QStringLiteral("First XI"), QStringLiteral("Reserves"));
            return true;
        }};
        m_actions["handing the prepared squads to the match"] = {nothing, [this] {
            matchHandOver::writePrepared(matchHandOver::formatTeam(QStringLiteral("First XI"), 70, 81), -2,
                                         matchHandOver::formatTeam(m_opponent, 64, 77));
            return true;
        }};
        m_actions["the reward panel's grant"] = {nothing, [cards] {
            const rewardList rewards = rewardList::parse(cards.at(1) + QLatin1Char('/') + cards.at(15), QStringLiteral("5000"),
                                                         QStringLiteral("3:2/1:1"));
            return rewardList::grantNow(rewards).players.size() == 2;
        }};
        m_actions["club rename"] = {nothing, [] { return clubRules::storeClubName(QStringLiteral("  New Town \"FC\"")); }};
    }

    // The saved file every action starts from: a collection, saved packs and squads, a solved
    // challenge, packs in the inventory, a named club and two packs torn but not yet delivered.
    void prepareCommon()
    {
        {
            dbAccess players;
            players.OpenDB(dbAccess::playersFile());
            sqlStatement pick(players.connection(), QStringLiteral("SELECT id FROM 'RARE' ORDER BY id LIMIT 18"));
            while (pick.step())
                m_cards << QStringLiteral("r") + pick.text(0);
        }
        QCOMPARE(m_cards.size(), 18);
        {
            dbAccess info;
            info.OpenDB(dbAccess::infoFile());
            sqlStatement pick(info.connection(),
                              QStringLiteral("SELECT id FROM SBC WHERE SubCategory IS NOT NULL ORDER BY rowid LIMIT 1"));
            QVERIFY(pick.step());
            m_challenge = pick.text(0);
        }
        const std::vector<squadList::opponent> opponents = squadList::opponents();
        QVERIFY(!opponents.empty());
        m_opponent = opponents.back().name;
        QVERIFY(matchResult::rewardOf(m_opponent));

        // squad cards: some owned once (the challenge takes the row), some twice
        for (int i = 0; i < 11; ++i)
            own(m_cards.at(i), i % 3 == 0 ? 2 : 1);
        own(m_cards.at(12), 3);
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        QCOMPARE(db.InsertIntoPackSave(QStringLiteral("Keeper"), m_cards.mid(0, 5), QStringLiteral("321")), 1);
        QCOMPARE(db.InsertIntoPackSave(QStringLiteral("Spare"), m_cards.mid(5, 4), QStringLiteral("100")), 1);
        QCOMPARE(db.InsertIntoSquadSave(QStringLiteral("First XI"), QStringLiteral("4-4-2"), squad(), QStringLiteral("81"),
                                        QStringLiteral("70")),
                 1);
        QCOMPARE(db.InsertIntoSquadSave(QStringLiteral("Reserves"), QStringLiteral("3-5-2"), m_cards.mid(3, 11),
                                        QStringLiteral("78"), QStringLiteral("55")),
                 1);
        db.insertSBC(QStringLiteral("solved long ago"), QStringLiteral("nowhere"));
        db.CloseDB();
        settingsStore::setString(keys::clubName, QStringLiteral("Old Town"));
        settingsStore::setInt(keys::newClub, 1);
        settingsStore::setInt(keys::HighScore, 500);
        settingsStore::addPacks(QStringLiteral("1"), 2);
        settingsStore::addPacks(QStringLiteral("3"), 2);
        settingsStore::addPacks(QStringLiteral("7"), 1);
        // a pack holding a card twice and a card not owned yet, and a pack 7 not yet counted
        m_pendingRegular = pendingPack::tear(QStringLiteral("3"),
                                             {m_cards.at(12), m_cards.at(16), m_cards.at(16), m_cards.at(0)},
                                             packOrigin::inventory);
        m_pendingSeven = pendingPack::tear(QStringLiteral("7"), {m_cards.at(17), m_cards.at(12)}, packOrigin::inventory);
        QVERIFY(m_pendingRegular > 0 && m_pendingSeven > 0);
    }

    // The disk failures each action is run with.
    static QList<failureMode> failureModes()
    {
        using k = faultVfs::kind;
        return {
            {k::write, 0, false, QStringLiteral("write fails once")},
            {k::write, 0, true, QStringLiteral("writes fail from then on")},
            {k::sync, 0, false, QStringLiteral("sync fails once")},
            {k::sync, 0, true, QStringLiteral("syncs fail from then on")},
            {k::lock, SQLITE_BUSY, false, QStringLiteral("lock busy once")},
            {k::lock, 0, false, QStringLiteral("lock fails once")},
            {k::lock, 0, true, QStringLiteral("locks fail from then on")},
            {k::truncate, 0, false, QStringLiteral("truncate fails once")},
            {k::remove, 0, false, QStringLiteral("journal delete fails once")},
            {k::remove, 0, true, QStringLiteral("deletes fail from then on")},
            {k::openJournal, 0, false, QStringLiteral("journal open fails once")},
            {k::openJournal, 0, true, QStringLiteral("journal opens fail from then on")},
            {k::read, 0, false, QStringLiteral("read fails once")},
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // the game's own log of every failed write would bury the figures
        QLoggingCategory::setFilterRules(QStringLiteral("zembra.*=false"));
        faultVfs::install();
        faultVfs::setRealSyncs(false);
        m_env = std::make_unique<testEnvironment>();
        m_store = m_env->userFile(QStringLiteral("prepared"));
        QVERIFY(QDir().mkpath(m_store));
        gameClock::setToday(m_today);
        randomSource::seed(20261224);
        prepareCommon();
        m_common = m_store + QStringLiteral("/common.db");
        keep(m_common);
        // a file whose connections keep only a few pages in memory writes pages out in the middle
        // of a transaction, so that failures come there and not only at the commit
        sqlConnection(savedPath(), sqlConnection::mode::readWrite).exec(QStringLiteral("PRAGMA default_cache_size = 10"));
        m_smallCache = m_store + QStringLiteral("/smallCache.db");
        keep(m_smallCache);
        defineActions();
    }

    // A commit refused the lock it needs leaves SQLite's transaction open; the scope must still end
    // it, or the connection's next transaction would join the dead one and never be committed.
    void aCommitThatCannotLockIsRolledBack()
    {
        const QString path = m_env->userFile(QStringLiteral("commit.db"));
        sqlConnection file(path, sqlConnection::mode::readWriteCreate);
        sqlite3_busy_timeout(file.handle(), 1);
        file.exec(QStringLiteral("CREATE TABLE t (v INTEGER)"));
        {
            sqlTransaction scope(file);
            file.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
            faultVfs::arm(faultVfs::kind::lock, 1, SQLITE_BUSY, true);
            QVERIFY_THROWS_EXCEPTION(sqlError, scope.commit());
            faultVfs::disarm();
            QVERIFY(faultVfs::triggered());
        }
        QVERIFY(!file.inTransaction());
        {
            sqlTransaction next(file);
            file.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
            next.commit();
        }
        QVERIFY(!file.inTransaction());
        sqlConnection other(path, sqlConnection::mode::readOnly);
        sqlStatement rows(other, QStringLiteral("SELECT group_concat(v) FROM t"));
        QVERIFY(rows.step());
        QCOMPARE(rows.text(0), QStringLiteral("2"));
    }

    // What the results screen tells after saving a pack: a disk that failed is not a name in use.
    void aPackSaveSaysWhyItFailed_data()
    {
        QTest::addColumn<QString>("packName");
        QTest::addColumn<bool>("diskFails");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a new name") << "Golden" << false << true << packResults::savedNotice;
        QTest::newRow("a name in use") << "Keeper" << false << false << packResults::sameNameNotice;
        QTest::newRow("a new name, the disk failing") << "Golden" << true << false << packResults::notSavedNotice;
        QTest::newRow("a name in use, the disk failing") << "Keeper" << true << false << packResults::sameNameNotice;
    }

    void aPackSaveSaysWhyItFailed()
    {
        QFETCH(QString, packName);
        QFETCH(bool, diskFails);
        QFETCH(bool, saved);
        QFETCH(QString, notice);
        startRun(m_common);
        const QStringList before = dump();
        if (diskFails)
            faultVfs::arm(faultVfs::kind::write, 1, 0, true);
        const packSaveVerdict verdict = packResults::savePack(packName, m_cards.mid(0, 3), 777);
        faultVfs::disarm();
        QCOMPARE(verdict.saved, saved);
        QCOMPARE(verdict.notice, notice);
        QCOMPARE(dump() != before, saved);
    }

    void cleanupTestCase()
    {
        faultVfs::disarm();
        m_env.reset();
    }

    void anActionFailsWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("smallCache");
        // the table of actions lives in defineActions(); each is a row here, and again with a page
        // cache that spills in the middle of the transaction
        for (const auto &entry : m_actions) {
            QTest::newRow(qPrintable(entry.first)) << entry.first << false;
            QTest::newRow(qPrintable(entry.first + QStringLiteral(", small page cache"))) << entry.first << true;
        }
    }

    void anActionFailsWholeOrNotAtAll()
    {
        QFETCH(QString, name);
        QFETCH(bool, smallCache);
        const action &a = m_actions.at(name);

        // the action's own starting file
        startRun(smallCache ? m_smallCache : m_common);
        a.prepare();
        if (QTest::currentTestFailed())
            return;
        const QString before = m_store + QLatin1Char('/') + QString::number(qHash(name)) + (smallCache ? QStringLiteral("s") : QString())
            + QStringLiteral(".db");
        keep(before);
        startRun(before);
        const QStringList beforeDump = dump();

        // a run on a working disk gives the state every other run is held to
        startRun(before);
        faultVfs::resetCounts();
        QVERIFY2(attempt(a), "the action fails on a working disk");
        std::array<int, faultVfs::kindCount> seen{};
        for (int k = 0; k < faultVfs::kindCount; ++k)
            seen[std::size_t(k)] = faultVfs::seen(faultVfs::kind(k));
        const QStringList afterDump = dump();
        QVERIFY2(afterDump != beforeDump, "the action changes nothing");
        QCOMPARE(integrity(), QStringLiteral("ok"));

        QStringList figures;
        int allRuns = 0;
        int allBefore = 0;
        int allAfter = 0;
        for (const failureMode &mode : failureModes()) {
            // with the small cache, the failures that can come in the middle of a transaction
            if (smallCache && mode.what != faultVfs::kind::write && mode.what != faultVfs::kind::read)
                continue;
            int runs = 0;
            int keptBefore = 0;
            int keptAfter = 0;
            for (int n = 1;; ++n) {
                const QByteArray where = (name + QStringLiteral(", ") + mode.label + QStringLiteral(" at ")
                                          + QString::number(n))
                                             .toUtf8();
                startRun(before);
                faultVfs::arm(mode.what, n, mode.code, mode.sticky);
                const bool reported = attempt(a);
                const bool failed = faultVfs::triggered();
                faultVfs::disarm();
                ++runs;

                const QStringList now = dump();
                QVERIFY2(integrity() == QLatin1String("ok"), where.constData());
                if (!failed) {
                    // past the last call of that kind: the action ran on a working disk
                    QVERIFY2(reported, where.constData());
                    QVERIFY2(now == afterDump, where.constData());
                    ++keptAfter;
                    break;
                }
                if (now == afterDump) {
                    // done in full: it must say so, or the player would do it again
                    QVERIFY2(reported, (where + " - done, but told as failed").constData());
                    ++keptAfter;
                    continue;
                }
                if (now != beforeDump) {
                    QStringList lost;
                    QStringList extra;
                    for (const QString &line : beforeDump)
                        if (!now.contains(line) && !afterDump.contains(line))
                            lost << line;
                    for (const QString &line : now)
                        if (!beforeDump.contains(line) && !afterDump.contains(line))
                            extra << line;
                    qWarning().noquote() << "neither before nor after; lines gone:" << lost << "lines new:" << extra;
                }
                QVERIFY2(now == beforeDump, (where + " - half done").constData());
                QVERIFY2(!reported, (where + " - nothing done, but told as done").constData());
                ++keptBefore;
                // nothing was kept and nothing is left broken: the next try on a working disk does it
                QVERIFY2(attempt(a), (where + " - the next try fails").constData());
                QVERIFY2(dump() == afterDump, (where + " - the next try does something else").constData());
            }
            allRuns += runs;
            allBefore += keptBefore;
            allAfter += keptAfter;
            figures << QStringLiteral("%1: %2 runs, %3 before, %4 after").arg(mode.label).arg(runs).arg(keptBefore).arg(keptAfter);
        }
        QStringList calls;
        for (int k = 0; k < faultVfs::kindCount; ++k)
            calls << QStringLiteral("%1 %2").arg(faultVfs::name(faultVfs::kind(k))).arg(seen[std::size_t(k)]);
        qInfo().noquote() << name << (smallCache ? "(small page cache)" : "") << "- calls on a working disk:" << calls.join(QStringLiteral(", ")) << "- runs"
                          << allRuns << "(" << allBefore << "before," << allAfter << "after)\n  "
                          << figures.join(QStringLiteral("\n   "));
    }
};

QTEST_GUILESS_MAIN(tst_writeFaults)
#include "tst_writeFaults.moc"
