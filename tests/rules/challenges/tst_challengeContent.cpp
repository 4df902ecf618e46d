// The delivered challenge catalogue against its hand-written content: every challenge of info19.db
// has its layout and every layout its challenge, every layout loads, its cards stand apart on the
// pitch, every club, league, nation and card it names exists, every reward can be granted as
// written, the rewards in the table are the layouts' own, and the catalogue uses every objective.
#include "rules/challenges/challengeLayout.h"
#include "rules/rewards/rewardList.h"
#include "rules/challenges/sbcRules.h"
#include "rules/data/cardClasses.h"
#include "rules/data/sqliteDb.h"
#include "testEnvironment.h"

#include <QRectF>
#include <QSet>
#include <QTest>

#include <map>
#include <vector>

namespace {

const QString contentDir = QStringLiteral(ZEMBRA_CONTENT_DIR);

// The rows of the SBC table in table order.
queryResult challengeTable()
{
    sqlConnection info(testEnvironment::deliveredDir() + QStringLiteral("/info19.db"), sqlConnection::mode::readOnly);
    sqlStatement all(info, QStringLiteral("SELECT * FROM SBC ORDER BY rowid"));
    return all.all();
}

[[nodiscard]] bool isChallenge(const dbRow &row) { return row.size() > 4 && row[4].has_value(); }
[[nodiscard]] bool isSubCategory(const dbRow &row) { return row.size() > 3 && row[3].has_value(); }

QStringList challengeIds()
{
    QStringList ids;
    for (const dbRow &row : challengeTable())
        if (isChallenge(row))
            ids << entryText(row, 0);
    return ids;
}

challengeLayout layoutOf(const QString &id)
{
    QStringList errors;
    const std::optional<challengeLayout> layout = challengeLayout::load(id, contentDir, &errors);
    if (!layout)
        qFatal("the layout of %s does not load: %s", qPrintable(id), qPrintable(errors.join("; ")));
    return *layout;
}

// Every card of the catalogue: its player's name in upper case, and who the player is (the name
// with the nation: a player's cards of every class carry both).
struct catalogueCard
{
    QString upperName;
    QString player;
};
const std::vector<catalogueCard> &allCards()
{
    static const std::vector<catalogueCard> cards = [] {
        std::vector<catalogueCard> list;
        sqlConnection players(testEnvironment::deliveredDir() + QStringLiteral("/players19.db"),
                              sqlConnection::mode::readOnly);
        for (const cardClass &c : cardClassTable) {
            const QString table = QString::fromLatin1(c.table.data(), qsizetype(c.table.size()));
            sqlStatement s(players, QStringLiteral("SELECT name, nationId FROM %1").arg(quoteIdentifier(table)));
            while (s.step())
                list.push_back({s.text(0).toUpper(), s.text(0) + QStringLiteral(" of nation ") + s.text(1)});
        }
        return list;
    }();
    return cards;
}

// The squad screen's pitch and its compact cards.
constexpr double pitchWidth = 520;
constexpr double pitchHeight = 818;
constexpr double cardWidth = 92;
constexpr double cardHeight = cardWidth * 300 / 240;
constexpr double smallestGap = 4;

} // namespace

class tst_challengeContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyChallengeHasItsLayoutAndEveryLayoutItsChallenge()
    {
        testEnvironment env;
        QStringList listed = challengeIds();
        QVERIFY(!listed.isEmpty());
        std::sort(listed.begin(), listed.end());
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size()); // no id twice
        QStringList layouts = challengeLayout::layoutIds(contentDir);
        std::sort(layouts.begin(), layouts.end());
        QCOMPARE(layouts, listed);
    }

    void everyLayoutIsSound_data()
    {
        testEnvironment env;
        QTest::addColumn<QString>("id");
        for (const QString &id : challengeIds())
            QTest::newRow(qPrintable(id)) << id;
    }
    void everyLayoutIsSound()
    {
        QFETCH(QString, id);
        testEnvironment env;
        QStringList errors;
        const std::optional<challengeLayout> layout = challengeLayout::load(id, contentDir, &errors);
        QVERIFY2(layout, qPrintable(errors.join("; ")));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
        QVERIFY2(layout->formation.validate(formationTemplate::kind::challenge).isEmpty(),
                 qPrintable(layout->formation.validate(formationTemplate::kind::challenge).join("; ")));
        const sbcObjectives &o = layout->objectives;
        QVERIFY2(o.total() > 0, "a challenge without objectives");
        QVERIFY2(o.playerNum == sbcObjectives::notSet || o.playerNum <= layout->openSlots(),
                 qPrintable(QString("playerNum %1 for %2 open slots").arg(o.playerNum).arg(layout->openSlots())));
        // a line to a locked slot would always show broken
        for (const formationLink &link : layout->formation.links) {
            QVERIFY(!layout->formation.playerSlots.at(link.object1).locked);
            QVERIFY(!layout->formation.playerSlots.at(link.object2).locked);
        }

        // no two cards within a few pixels of each other, locked ones included
        const QList<formationSlot> &cards = layout->formation.playerSlots;
        auto rectOf = [](const formationSlot &s) {
            return QRectF(s.x * pitchWidth - cardWidth / 2, s.y * pitchHeight - cardHeight / 2, cardWidth, cardHeight);
        };
        for (qsizetype a = 0; a < cards.size(); ++a)
            for (qsizetype b = a + 1; b < cards.size(); ++b) {
                const QRectF ra = rectOf(cards.at(a)).adjusted(-smallestGap / 2, -smallestGap / 2, smallestGap / 2, smallestGap / 2);
                const QRectF rb = rectOf(cards.at(b)).adjusted(-smallestGap / 2, -smallestGap / 2, smallestGap / 2, smallestGap / 2);
                QVERIFY2(!ra.intersects(rb), qPrintable(cards.at(a).name + " touches " + cards.at(b).name));
            }

        // what the objectives name exists
        const std::pair<int, const char *> groups[] = {
            {o.sameClubId, "clubs"}, {o.sameLeagueId, "leagues"}, {o.sameNationId, "nations"}};
        for (const auto &[groupId, list] : groups)
            if (groupId != sbcObjectives::notSet)
                QVERIFY2(!sbcRules::getWhereId(list, QString::number(groupId)).isEmpty(),
                         qPrintable(QString("%1 %2 is not in info19.db").arg(list).arg(groupId)));
        // a card objective names one player: the cards it takes are that player's, of any class
        if (o.has(sbcObjective::playerCard)) {
            const QString wanted = o.playerCard.toUpper();
            QSet<QString> players;
            for (const catalogueCard &card : allCards())
                if (card.upperName.contains(wanted))
                    players.insert(card.player);
            QVERIFY2(!players.isEmpty(), qPrintable("no card's name holds " + wanted));
            QStringList named(players.begin(), players.end());
            named.sort();
            QVERIFY2(players.size() == 1, qPrintable(wanted + " is in the names of " + named.join(", ")));
        }
    }

    // One source: the table's reward columns are the layout's rewards.
    void theTableCarriesTheLayoutsRewards()
    {
        testEnvironment env;
        int challenges = 0;
        for (const dbRow &row : challengeTable()) {
            if (!isChallenge(row))
                continue;
            ++challenges;
            const QString id = entryText(row, 0);
            const challengeLayout layout = layoutOf(id);
            const std::pair<std::size_t, QString> columns[] = {
                {5, layout.rewardPlayer}, {6, layout.rewardCoins}, {7, layout.rewardPack}};
            for (const auto &[column, expected] : columns) {
                // no reward of a kind is NULL in the table, never an empty text
                QCOMPARE(row[column].has_value(), !expected.isEmpty());
                QCOMPARE(entryText(row, column), expected);
            }
        }
        QVERIFY(challenges > 0);
    }

    void everyRewardIsGrantedAsWritten_data()
    {
        testEnvironment env;
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("coins");
        QTest::addColumn<QString>("packs");
        for (const dbRow &row : challengeTable())
            if (isChallenge(row) || isSubCategory(row))
                QTest::newRow(qPrintable(entryText(row, 0)))
                    << entryText(row, 5) << entryText(row, 6) << entryText(row, 7);
    }
    void everyRewardIsGrantedAsWritten()
    {
        QFETCH(QString, players);
        QFETCH(QString, coins);
        QFETCH(QString, packs);
        testEnvironment env;
        QVERIFY2(!(players + coins + packs).isEmpty(), "a row that pays nothing");
        // the reader leaves out what it cannot grant: nothing may be left out
        const rewardList rewards = rewardList::parse(players, coins, packs);
        QCOMPARE(rewards.playersText(), players);
        QCOMPARE(rewards.coins, coins);
        QCOMPARE(rewards.packsText(), packs);
        // the lists name one pack entry per row
        QVERIFY2(rewards.packs.size() <= 1, qPrintable(packs));
    }

    // A sub-category pays more than any of its challenges: more coins, and a card.
    void subCategoriesPayMoreThanTheirChallenges()
    {
        testEnvironment env;
        const queryResult rows = challengeTable();
        int subs = 0;
        for (const dbRow &sub : rows) {
            if (!isSubCategory(sub))
                continue;
            ++subs;
            const QString id = entryText(sub, 0);
            QVERIFY2(!entryText(sub, 5).isEmpty(), qPrintable(id + " pays no card"));
            int challenges = 0;
            for (const dbRow &row : rows) {
                if (!isChallenge(row) || entryText(row, 4) != id)
                    continue;
                ++challenges;
                QVERIFY2(entryText(sub, 6).toInt() > entryText(row, 6).toInt(),
                         qPrintable(id + " pays fewer coins than " + entryText(row, 0)));
            }
            QVERIFY2(challenges > 0, qPrintable(id + " has no challenges"));
        }
        QVERIFY(subs > 0);
    }

    void mainCategoriesListSubCategoriesOrComeSoon()
    {
        testEnvironment env;
        const queryResult rows = challengeTable();
        bool comingSoon = false;
        bool open = false;
        for (const dbRow &main : rows) {
            if (isChallenge(main) || isSubCategory(main))
                continue;
            QVERIFY2(entryText(main, 5).isEmpty() && entryText(main, 6).isEmpty() && entryText(main, 7).isEmpty(),
                     "a main category pays a reward of its own");
            const bool hasSubs = std::any_of(rows.cbegin(), rows.cend(), [&](const dbRow &r) {
                return isSubCategory(r) && entryText(r, 3) == entryText(main, 0);
            });
            (hasSubs ? open : comingSoon) = true;
        }
        QVERIFY2(open, "no main category to play");
        QVERIFY2(comingSoon, "no main category shown as coming soon");
    }

    // Every objective a challenge can set is set by at least two challenges.
    void everyObjectiveIsUsed_data()
    {
        QTest::addColumn<int>("objective");
        for (sbcObjective objective : sbcObjectives::all())
            QTest::newRow(qPrintable(sbcObjectives::fieldName(objective))) << int(objective);
    }
    void everyObjectiveIsUsed()
    {
        QFETCH(int, objective);
        testEnvironment env;
        QStringList users;
        for (const QString &id : challengeIds())
            if (layoutOf(id).objectives.has(sbcObjective(objective)))
                users << id;
        QVERIFY2(users.size() >= 2, qPrintable("set by " + (users.isEmpty() ? QString("none") : users.join(", "))));
    }

    void challengesPayEveryKindOfReward()
    {
        testEnvironment env;
        std::map<QString, QStringList> payers;
        for (const QString &id : challengeIds()) {
            const challengeLayout layout = layoutOf(id);
            if (!layout.rewardPlayer.isEmpty())
                payers["players"] << id;
            if (!layout.rewardCoins.isEmpty())
                payers["coins"] << id;
            if (!layout.rewardPack.isEmpty())
                payers["packs"] << id;
        }
        for (const char *kind : {"players", "coins", "packs"})
            QVERIFY2(!payers[kind].isEmpty(), kind);
    }
};

QTEST_GUILESS_MAIN(tst_challengeContent)
#include "tst_challengeContent.moc"
