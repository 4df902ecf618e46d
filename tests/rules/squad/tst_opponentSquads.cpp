#include "rules/rewards/rewardList.h"
#include "rules/data/dbAccess.h"
#include "rules/squad/formationTemplate.h"
#include "rules/data/playerController.h"
#include "rules/data/sqliteDb.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadList.h"
#include "rules/squad/squadRules.h"
#include "testEnvironment.h"

#include <QSet>
#include <QTest>

namespace {
// The presets as the match set-up reads them, in the order it lists them.
queryResult presets()
{
    dbAccess db;
    db.OpenDB(dbAccess::infoFile());
    queryResult rows = db.MultipleSelectWhereAll("preSavedSquads", "*", "squadName ", "NOT ", "NULL");
    db.CloseDB();
    return rows;
}
int overallOf(const dbRow &row)
{
    return entryText(row, 13).toInt() + entryText(row, 14).toInt();
}
} // namespace

// The preset opponents of info19.db as the match reads them: the formation name, then the eleven
// player ids in the slot order of that formation's template.
class tst_opponentSquads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOpponentStandsInItsFormation()
    {
        testEnvironment env;
        sqlConnection info(testEnvironment::deliveredDir() + "/info19.db", sqlConnection::mode::readOnly);
        sqlStatement select(info, "SELECT squadName, formation, player0, player1, player2, player3, player4, "
                                  "player5, player6, player7, player8, player9, player10 FROM preSavedSquads");
        const queryResult squads = select.all();
        QVERIFY(!squads.empty());

        for (const dbRow &squad : squads) {
            const QString name = entryText(squad, 0);
            QStringList errors;
            const auto f = formationTemplate::loadFormation(entryText(squad, 1), ZEMBRA_CONTENT_DIR, &errors);
            QVERIFY2(f, qPrintable(name + ": " + errors.join("; ")));

            QStringList defenceLine;   // card positions of the match's defence line, in slot order
            for (int k = 0; k < formationTemplate::slotCount; ++k) {
                const QString id = entryText(squad, std::size_t(2 + k));
                const queryResult card = playerController::loadPlayer(id);
                QVERIFY2(card.size() == 1, qPrintable(name + ": no card " + id));
                const QString cardPosition = entryText(card.front(), 3);
                const QString slotPosition = f->playerSlots.at(k).position;
                QVERIFY2(cardPosition == slotPosition,
                         qPrintable(QString("%1: %2 (%3) in slot %4 (%5)")
                                        .arg(name, id, cardPosition, QString::number(k), f->playerSlots.at(k).name)));
                if (QStringList{"GK", "RB", "CB", "LB"}.contains(slotPosition))
                    defenceLine.append(cardPosition);
            }
            // the match's keeper is the last of that line
            QVERIFY2(!defenceLine.isEmpty() && defenceLine.last() == "GK", qPrintable(name));
            QCOMPARE(defenceLine.count("GK"), 1);
        }
    }

    // Every opponent can be played and pays a reward the game can show and grant; its stored
    // figures are those the squad editor and the match preparation show for its cards; its name is
    // one of the world's clubs, each club once.
    void everyOpponentIsCompleteWithItsRewardAndFigures()
    {
        testEnvironment env;
        const queryResult squads = presets();
        QVERIFY(squads.size() >= 12);

        sqlConnection info(testEnvironment::deliveredDir() + "/info19.db", sqlConnection::mode::readOnly);
        QSet<QString> names;
        for (const dbRow &squad : squads) {
            const QString name = entryText(squad, 0);
            QVERIFY2(squadList::isComplete(squad), qPrintable(name));
            QVERIFY2(squadList::isLegitTeam(name, squadList::side::opponent), qPrintable(name));
            QVERIFY2(!names.contains(name), qPrintable(name + " twice"));
            names.insert(name);
            sqlStatement club(info, "SELECT count(*) FROM CLUBS WHERE NAME = ?1 AND LEAGUEID != 99");
            club.bind(1, name);
            QVERIFY2(club.step() && club.row().at(0).value_or("0") == "1", qPrintable(name + " is no club"));

            // the reward: packs of the catalogue and coins, both well formed (parse leaves out
            // what it cannot grant)
            const QString pack = entryText(squad, 15);
            const QString coins = entryText(squad, 16);
            const rewardList reward = rewardList::parse(QString(), coins, pack);
            QVERIFY2(!reward.packs.isEmpty() && reward.packsText() == pack, qPrintable(name + ": " + pack));
            QVERIFY2(reward.coins == coins && coins.toInt() > 0, qPrintable(name + ": " + coins));

            // the figures: the rating of the eleven cards, the chemistry of the cards in the
            // formation's slots and links (as the gauge shows it)
            const auto f = formationTemplate::loadFormation(entryText(squad, 1), ZEMBRA_CONTENT_DIR);
            QVERIFY(f);
            QList<int> ratings;
            QList<chemPlayer> players;
            for (int k = 0; k < formationTemplate::slotCount; ++k) {
                const QString id = entryText(squad, std::size_t(2 + k));
                const queryResult card = playerController::loadPlayer(id);
                QVERIFY2(card.size() == 1, qPrintable(name + ": no card " + id));
                const dbRow &row = card.front();
                ratings << entryText(row, 2).toInt();
                players << chemPlayer{id, entryText(row, 3), entryText(row, 11), entryText(row, 13), entryText(row, 10)};
            }
            QCOMPARE(entryText(squad, 13).toInt(), squadRules::squadRating(ratings));
            QCOMPARE(entryText(squad, 14).toInt(), squadChemistry::evaluate(*f, players).shown);
        }
    }

    // Listed from an easy side to a very strong one, each stronger than the one before.
    void theyRiseFromEasyToVeryStrong()
    {
        testEnvironment env;
        const queryResult squads = presets();
        QVERIFY(squads.size() >= 12);
        QStringList figures;
        for (const dbRow &squad : squads)
            figures << entryText(squad, 0) + " " + QString::number(overallOf(squad));
        const QString all = figures.join(", ");
        QVERIFY2(overallOf(squads.front()) >= 110 && overallOf(squads.front()) <= 130, qPrintable(all));
        QVERIFY2(overallOf(squads.back()) >= 180 && overallOf(squads.back()) <= 200, qPrintable(all));
        for (std::size_t k = 1; k < squads.size(); ++k)
            QVERIFY2(overallOf(squads[k]) > overallOf(squads[k - 1]), qPrintable(all));
        // the names the set-up offers come in the same order
        const std::vector<squadList::opponent> listed = squadList::opponents();
        QCOMPARE(listed.size(), squads.size());
        for (std::size_t k = 0; k < squads.size(); ++k)
            QCOMPARE(listed[k].name, entryText(squads[k], 0));
    }
};

QTEST_GUILESS_MAIN(tst_opponentSquads)
#include "tst_opponentSquads.moc"
