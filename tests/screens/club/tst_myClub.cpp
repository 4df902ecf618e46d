// The home screen's name prompt and the club screen: the name, renaming, the best pack, the way to
// the saved packs and the club reset.
#include "clubFixture.h"
#include "clubScreens.h"
#include "ui/music.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "testTimeout.h"

#include <QQmlComponent>
#include <QTest>
#include <memory>

using namespace clubScreens;

// Each test starts its own game, prepares the club through settingsStore and clubFixture, and
// drives the screens by the object names of their items. Results are checked on two sides, in the
// texts shown and in what is stored, because a label can be right while the store is not. The name
// dialog is the same on the home screen and the club screen, so both are driven by the same item
// names.
class tst_myClub : public QObject
{
    Q_OBJECT

    [[nodiscard]] static bool rename(screenHarness &game, const QString &typed)
    {
        // The dialog is awaited just when the tap succeeded, and a failure of either ends the
        // helper before it touches the field.
        if (!game.tap("renameButton") || !QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)))
            return false;
        // Replaces whatever the field held in one step, without key presses.
        game.item("clubNameInput")->setProperty("text", typed);
        // True means that the dialog closed, not that the name was taken: a refused name closes it
        // too. Callers have to check the name themselves.
        return game.tap("clubNameOk") && QTest::qWaitFor([&] { return dialogClosed(game, "clubNameDialog"); }, testTimeout::ms(5000));
    }

private Q_SLOTS:
    void firstStartAsksOnce()
    {
        screenHarness game;
        QVERIFY(game.loaded());
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        // This is the default shown while no name is stored. The hasKey() check below proves that
        // it is not written to the settings either.
        QCOMPARE(text(game, "clubName"), QString("Zembra FC"));
        // The flag is set as soon as the prompt is open, before any answer, so closing it without
        // a name also counts as asked.
        QCOMPARE(settingsStore::getInt(keys::newClub), 1);
        game.screenshot("StartScene-namePrompt");

        // closed without a name: the name stays and the prompt never comes back
        QVERIFY(game.tap("clubNameCancel"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        QCOMPARE(text(game, "clubName"), QString("Zembra FC"));
        QVERIFY(!settingsStore::hasKey(keys::clubName));
        QVERIFY(game.switchTo("MyClub"));
        QVERIFY(game.switchTo("StartScene"));
        // Gives a prompt time to open. Without the wait, the closed dialog might just mean that it
        // had not come yet.
        game.wait(1.0);
        QVERIFY(dialogClosed(game, "clubNameDialog"));
    }

    // The name given in the first prompt must reach the label on the same screen, with no screen
    // change in between, as well as the store.
    void firstNameOnTheHomeScreen()
    {
        screenHarness game;
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        game.item("clubNameInput")->setProperty("text", "Dinamo Zembra");
        QVERIFY(game.tap("clubNameOk"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "clubNameDialog"); }, testTimeout::ms(5000)));
        QCOMPARE(text(game, "clubName"), QString("Dinamo Zembra"));
        QCOMPARE(settingsStore::getString(keys::clubName), QString("Dinamo Zembra"));
    }

    // The name dialog is put into a small host whose homeButtons adds the argument of each
    // checkDailyReward() call to gifts. The list therefore shows both how often the gift check ran
    // and with what value.
    void theDailyGiftFollowsThePrompt()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        // a home screen's canvas with the daily gift's homeButtons
        QQmlComponent component(&game.engine());
        // The URL given with the source is the base for resolving names in it, so the inline QML
        // is treated as if it lay in the Zembra module's folder.
        component.setData(R"(
            import QtQuick
            import Zembra
            Item {
                id: home
                width: 540; height: 960
                property var gifts: []
                Item {
                    id: homeButtons
                    objectName: "homeButtons"
                    function checkDailyReward(forceShow) { home.gifts = home.gifts.concat([forceShow]) }
                }
                ClubNameScript { id: nameScript; objectName: "clubNameScript" }
                ClubNameDialog { objectName: "giftNameDialog"; script: nameScript; onPromptClosed: homeButtons.checkDailyReward(true) }
            })", QUrl("qrc:/qt/qml/Zembra/GiftHost.qml"));
        // create() gives the object to the caller, and null when the QML has errors. The host is
        // declared after the game and the component, so it is destroyed before the engine it lives
        // in.
        std::unique_ptr<QObject> host(component.create());
        QVERIFY2(host, qPrintable(component.errorString()));
        auto *script = host->findChild<QObject *>("clubNameScript");
        QVERIFY(script);
        // Nothing may be called while the prompt has not been closed yet, or the count after the
        // first close would be off.
        QVERIFY(host->property("gifts").toList().isEmpty());
        QMetaObject::invokeMethod(script, "hideChangeNameDialog");
        QCOMPARE(host->property("gifts").toList(), QVariantList{true});
        // a refused name closes the dialog too, and the gift check follows again
        script->setProperty("clubNameInput", "   ");
        // Three blanks are refused, so the list grows from one true to two while no name is
        // stored.
        QMetaObject::invokeMethod(script, "changeDialog");
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(host->property("gifts").toList(), (QVariantList{true, true}));
        QCOMPARE(settingsStore::getString(keys::clubName, "none"), QString("none"));
    }

    // The second column is the name expected afterwards in the store and on both screens. A
    // refused name leaves "Old Name" in place. Blanks around a name stay, so the refusal concerns
    // names with nothing but blanks, and no name is trimmed.
    void renaming_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three blanks are refused") << "   " << "Old Name";
        QTest::newRow("nothing typed is refused") << "" << "Old Name";
        QTest::newRow("blanks around are kept") << " Hajduk " << " Hajduk ";
        QTest::newRow("markup stays text") << "<b>B</b> & <i>FC</i>" << "<b>B</b> & <i>FC</i>";
    }
    void renaming()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        screenHarness game;
        settingsStore::setString(keys::clubName, "Old Name");
        QVERIFY(game.switchTo("MyClub"));
        QVERIFY(dialogClosed(game, "clubNameDialog")); // a named club is never asked
        QCOMPARE(text(game, "clubName"), QString("Old Name"));
        QVERIFY(rename(game, typed));
        QCOMPARE(settingsStore::getString(keys::clubName), shown);
        QCOMPARE(text(game, "clubName"), shown);
        // Comparing the text is not enough: the property returns the same string even when the
        // label would draw <b> as bold. The format must be plain for the tags to be visible as
        // typed.
        QCOMPARE(game.item("clubName")->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(game.switchTo("StartScene"));
        QCOMPARE(text(game, "clubName"), shown);
    }

    // The scores are chosen to expose a wrong order. Compared as text, "90" would beat "100" and
    // "999" would beat "2500". With 2500 saved first, taking the latest pack would give 999.
    void bestPack_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no saved pack") << QList<int>{} << "BEST PACK: 0";
        QTest::newRow("90 and 100") << QList<int>{90, 100} << "BEST PACK: 100";
        QTest::newRow("best saved first") << QList<int>{2500, 300, 999} << "BEST PACK: 2500";
    }
    void bestPack()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QString, shown);
        screenHarness game;
        // Each score gets its own pack name, pack0, pack1 and so on, so that the packs stand side
        // by side.
        for (int i = 0; i < scores.size(); ++i)
            clubFixture::savePack("pack" + QString::number(i), {"n1", "n2"}, scores[i]);
        QVERIFY(game.switchTo("MyClub"));
        QCOMPARE(text(game, "bestPackText"), shown);
    }

    void theWayToTheSavedPacks()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        QVERIFY(game.switchTo("MyClub"));
        // Cleared after the screen has opened, so the list below holds just what the tap brings.
        windowShow::instance()->clearHistory();
        QVERIFY(game.tap("savedPacksButton"));
        // Leaves time for an unwanted screen change, so that the check for MyClub below means
        // something.
        game.wait(0.5);
        QCOMPARE(notices(), QStringList{"No saved packs!"});
        QCOMPARE(screenSwitcher::instance()->currentScreen(), QString("MyClub"));

        // The club screen stays open while the pack is saved. The second tap must find it, so the
        // button has to look at the saved packs when tapped and not when the screen was opened.
        clubFixture::savePack("only", {"n1"}, 10);
        QVERIFY(game.tap("savedPacksButton"));
        QVERIFY(game.waitForScreen("ShowPacks"));
    }

    // Each step waits for its screen before the next one, so every back() starts from a screen
    // that has arrived.
    void theWayBackAndToTheCollection()
    {
        screenHarness game;
        settingsStore::setInt(keys::newClub, 1);
        QVERIFY(game.switchTo("MyClub"));
        QVERIFY(game.tap("myPlayersButton"));
        QVERIFY(game.waitForScreen("MyPlayers"));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("MyClub"));
        screenSwitcher::instance()->back();
        QVERIFY(game.waitForScreen("StartScene"));
    }

    void resetTheClub()
    {
        screenHarness game;
        // Gives 40 rows, not 80, since copies are counted within a card's row. With the 5 cards of
        // the next line that makes the 45 rows expected after "no".
        clubFixture::ownFirst("n", 40, 2);
        clubFixture::ownFirst("i", 5);
        clubFixture::savePack("A", {"n1", "n2"}, 700);
        clubFixture::saveSquad("First XI", "4-4-2", {"n1"});
        clubFixture::solveChallenge("7", "2");
        settingsStore::setString(keys::clubName, "Rijeka");
        settingsStore::setInt(keys::newClub, 1);
        settingsStore::setInt(keys::HighScore, 900);
        settingsStore::addPacks("30", 2);
        settingsStore::setInt(keys::musicOff, 1);
        // Makes the player take in the switch just written. The silence checked here is what gives
        // the music check after the reset its meaning.
        music::instance()->backgroundMusic();
        QVERIFY(!music::instance()->musicPlaying());

        QVERIFY(game.switchTo("MyClub"));
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: 700"));
        QCOMPARE(text(game, "clubName"), QString("Rijeka"));

        // "no" keeps everything
        QVERIFY(game.tap("resetButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        game.screenshot("MyClub-reset");
        QVERIFY(game.tap("deleteNo"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        // The rows must still be there after "no", or the zero counts after "yes" would prove
        // nothing about the second dialog.
        QCOMPARE(clubFixture::rowsOf("savedPlayers"), 45);

        windowShow::instance()->clearHistory();
        QVERIFY(game.tap("resetButton"));
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        QVERIFY(game.tap("deleteYes"));
        QVERIFY(QTest::qWaitFor([&] { return dialogClosed(game, "deleteClubDialog"); }, testTimeout::ms(5000)));
        QCOMPARE(notices(), QStringList{"Club reseted!"});
        QCOMPARE(clubFixture::rowsOf("savedPlayers"), 0);
        QCOMPARE(clubFixture::rowsOf("savedPacks"), 0);
        QCOMPARE(clubFixture::rowsOf("savedSquads"), 0);
        QCOMPARE(clubFixture::rowsOf("savedSBC"), 0);
        // An empty table means that the name, the prompt's flag, the high score and the music
        // switch are all gone, and that nothing was written back after the reset. The defaults
        // checked below follow from this.
        QCOMPARE(clubFixture::rowsOf("settings"), 0);
        QCOMPARE(settingsStore::getString(keys::myPacks), QString());
        QCOMPARE(settingsStore::getInt(keys::HighScore), 0);
        // the music follows the switch that is now at its default
        QVERIFY(music::instance()->musicPlaying());
        // The club screen has not been reopened since the reset, so its labels must have been
        // refreshed in place.
        QCOMPARE(text(game, "bestPackText"), QString("BEST PACK: 0"));
        QCOMPARE(text(game, "clubName"), QString("Zembra FC"));

        // the next home screen asks for a name again
        QVERIFY(game.switchTo("StartScene"));
        // The prompt's flag was deleted with the other settings, so the club counts as not yet
        // asked.
        QVERIFY(QTest::qWaitFor([&] { return dialogOpen(game, "clubNameDialog"); }, testTimeout::ms(5000)));
    }
};

QTEST_MAIN(tst_myClub)
#include "tst_myClub.moc"
