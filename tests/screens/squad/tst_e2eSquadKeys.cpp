// A squad built with the keyboard alone, from the home screen and back (keysSquad.h): SQUADS,
// NEW SQUAD, the formation picked in its drop-down, all eleven slots filled from the player search,
// SAVE with a typed name and Enter, Escape home; in an upright and in a landscape window. The
// saved squad holds the eleven cards the slots showed, in the chosen formation.
#include "rules/data/dbAccess.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "homeGift.h"
#include "homeScreen.h"
#include "keysSquad.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QTest>

class tst_e2eSquadKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSquadByKeysAlone_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("formation");
        QTest::newRow("upright, 4-3-3") << QSize(540, 960) << "4-3-3";
        QTest::newRow("landscape, 3-5-2") << QSize(1280, 720) << "3-5-2";
    }
    void aSquadByKeysAlone()
    {
        QFETCH(QSize, window);
        QFETCH(QString, formation);
        screenHarness game;
        QVERIFY(game.loaded());
        keysSquad::ownCardsForEverySlot();
        QVERIFY(game.resize(window.width(), window.height()));
        // a new club's first start asks for its name: typed, and Enter
        QQuickItem *nameDialog = game.item(QStringLiteral("clubNameDialogPanel"));
        if (nameDialog && QTest::qWaitFor([&] { return nameDialog->isVisible() && nameDialog->opacity() == 1.0; }, testTimeout::ms(3000))) {
            QVERIFY(game.tabTo(QStringLiteral("clubNameInput")));
            for (const QChar c : QStringLiteral("Keys FC"))
                QTest::keyClick(game.window(), c.toLatin1());
            game.key(Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!nameDialog->isVisible(), testTimeout::ms(5000));
        }
        QVERIFY(homeScreen::putAwayNews(game));
        QVERIFY(homeGift::putAway(game));

        QVERIFY(keysSquad::openTheEditor(game));
        QVERIFY(keysSquad::chooseFormation(game, formation));
        QVERIFY(keysSquad::fillEverySlot(game));
        QStringList shown;
        for (QQuickItem *slot : squadScreen::slotsOf(keysSquad::formationOf(game)))
            shown << squadScreen::loaderOf(slot)->playerId();
        QCOMPARE(shown.size(), 11);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 11);
        QVERIFY(!shown.contains(QString()));
        game.screenshot(QStringLiteral("CreateSquad-keys-%1x%2").arg(window.width()).arg(window.height()));
        QVERIFY(keysSquad::saveAs(game, QStringLiteral("Keys Eleven")));
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("Squad saved!"));
        QVERIFY(keysSquad::comeBackHome(game));

        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        sqlStatement s(db.connection(), QStringLiteral("SELECT * FROM savedSquads WHERE squadName = ?"));
        s.bind(1, QStringLiteral("Keys Eleven"));
        const queryResult rows = s.all();
        QCOMPARE(int(rows.size()), 1);
        QStringList saved;
        for (std::size_t column = 0; column < rows.front().size(); ++column)
            saved << entryText(rows.front(), column);
        QVERIFY2(saved.contains(formation), qPrintable(saved.join(' ')));
        for (const QString &id : shown)
            QVERIFY2(saved.contains(id), qPrintable(id + " not in " + saved.join(' ')));
    }
};

QTEST_MAIN(tst_e2eSquadKeys)
#include "tst_e2eSquadKeys.moc"
