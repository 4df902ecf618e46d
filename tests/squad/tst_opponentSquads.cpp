#include "squad/formationTemplate.h"
#include "data/playerController.h"
#include "data/sqliteDb.h"
#include "testEnvironment.h"

#include <QTest>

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
};

QTEST_GUILESS_MAIN(tst_opponentSquads)
#include "tst_opponentSquads.moc"
