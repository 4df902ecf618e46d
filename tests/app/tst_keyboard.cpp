// The keyboard's way round the game and the window's shape: Tab, Shift+Tab and the arrows move a
// visible focus over a screen's controls, Enter and Space press them, a dialog keeps the focus
// while it is open and gives it back when it closes; a window wider than tall gets a landscape
// stage; the window's size, place and full screen are kept across starts.
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {
[[nodiscard]] bool inside(const QQuickItem *item, const QQuickItem *scope)
{
    for (; item; item = item->parentItem())
        if (item == scope)
            return true;
    return false;
}

// The ring drawn for the focused control (a FocusRing somewhere in or under it) is showing.
[[nodiscard]] bool ringShown(const QQuickItem *focused)
{
    if (!focused)
        return false;
    const QList<QQuickItem *> items = focused->findChildren<QQuickItem *>();
    for (const QQuickItem *item : items)
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing") && item->isVisible())
            return true;
    return false;
}
// A new club's first visit asks for its name: typed and confirmed with Enter, by keys alone.
[[nodiscard]] bool nameTheClub(screenHarness &game, const QString &name)
{
    QQuickItem *dialog = game.item(QStringLiteral("clubNameDialogPanel"));
    if (!dialog || !QTest::qWaitFor([&] { return dialog->isVisible() && dialog->opacity() == 1.0; }, testTimeout::ms(5000)))
        return false;
    if (!game.tabTo(QStringLiteral("clubNameInput")))
        return false;
    for (const QChar c : name)
        QTest::keyClick(game.window(), c.toLatin1());
    game.key(Qt::Key_Return);
    return QTest::qWaitFor([&] { return !dialog->isVisible(); }, testTimeout::ms(5000));
}
} // namespace

class tst_keyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabAndArrowsGoRoundTheControls()
    {
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(nameTheClub(game, QStringLiteral("Keys United")));
        QTRY_COMPARE_WITH_TIMEOUT(game.item("clubName")->property("text").toString(), QStringLiteral("Keys United"), testTimeout::ms(5000));
        const QStringList buttons{"savedPacksButton", "myPlayersButton", "renameButton", "resetButton"};
        for (const QString &name : buttons) {
            QVERIFY2(game.tabTo(name), qPrintable(name));
            QVERIFY2(ringShown(game.focused()), qPrintable(name + " shows no ring"));
        }
        // the arrows walk the same way, back and forth
        QVERIFY(game.focusIsOn(game.item("resetButton")));
        game.key(Qt::Key_Up);
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item("renameButton")), testTimeout::ms(5000));
        game.key(Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item("resetButton")), testTimeout::ms(5000));
        // Shift+Tab goes back past the first to the back button
        QVERIFY(game.tabTo(QStringLiteral("backButton"), true));
    }

    void enterPressesAndADialogKeepsTheFocus_data()
    {
        QTest::addColumn<int>("press");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterPressesAndADialogKeepsTheFocus()
    {
        QFETCH(int, press);
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(nameTheClub(game, QStringLiteral("Keys United")));
        QVERIFY(game.tabTo(QStringLiteral("resetButton")));
        game.key(Qt::Key(press));
        QQuickItem *dialog = game.item(QStringLiteral("deleteClubDialogPanel"));
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible() && dialog->opacity() == 1.0, testTimeout::ms(5000));
        // the dialog has the focus, and Tab never leaves it
        QTRY_VERIFY_WITH_TIMEOUT(inside(game.focused(), dialog), testTimeout::ms(5000));
        for (int i = 0; i < 6; ++i) {
            game.key(Qt::Key_Tab);
            QVERIFY2(inside(game.focused(), dialog), qPrintable(QString("press %1 left the dialog").arg(i + 1)));
        }
        QVERIFY(game.tabTo(QStringLiteral("deleteNo")));
        game.key(Qt::Key(press));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), testTimeout::ms(5000));
        // back where it was, and the club is still there
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(game.item("resetButton")), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("MyClub"));
    }

    void aTileRingsForTheKeysAndNotAfterATap()
    {
        screenHarness game(QStringLiteral("MyPlayers"));
        QVERIFY(game.loaded());
        QQuickItem *key = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((key = game.item(QStringLiteral("classKey_r"))), testTimeout::ms(5000));
        QVERIFY(game.tabTo(key));
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(key), testTimeout::ms(5000));
        // a click on the header, away from every control: the focus stays, its ring goes
        QVERIFY(game.tapAt(game.item(QStringLiteral("ownedTotal"))));
        QTRY_VERIFY_WITH_TIMEOUT(!ringShown(key), testTimeout::ms(5000));
        QVERIFY(game.focusIsOn(key));
        // and comes back with the next key
        game.key(Qt::Key_Tab);
        game.key(Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(ringShown(key), testTimeout::ms(5000));
    }

    void escapeClosesTheDialogFirst()
    {
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(nameTheClub(game, QStringLiteral("Keys United")));
        QVERIFY(game.tabTo(QStringLiteral("renameButton")));
        game.key(Qt::Key_Return);
        QQuickItem *field = game.item(QStringLiteral("clubNameInput"));
        QVERIFY(field);
        QTRY_VERIFY_WITH_TIMEOUT(field->isVisible(), testTimeout::ms(5000));
        game.key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!game.item(QStringLiteral("clubNameDialogPanel"))->isVisible(), testTimeout::ms(5000));
        QCOMPARE(game.screen()->objectName(), QStringLiteral("MyClub"));
        game.key(Qt::Key_Escape);
        QVERIFY(game.waitForScreen(QStringLiteral("StartScene")));
    }

    void aWideWindowGetsALandscapeStage_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<double>("scale");
        QTest::newRow("540x960") << QSize(540, 960) << QSize(540, 960) << 1.0;
        QTest::newRow("1080x1920") << QSize(1080, 1920) << QSize(540, 960) << 2.0;
        QTest::newRow("1280x720") << QSize(1280, 720) << QSize(960, 540) << 720.0 / 540;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(960, 540) << 2.0;
        // wider than 16:9: the stage gets wider, the text no smaller
        QTest::newRow("2560x1080") << QSize(2560, 1080) << QSize(1280, 540) << 2.0;
        // barely wider than tall: landscape, fitted to the width
        QTest::newRow("1000x900") << QSize(1000, 900) << QSize(960, 540) << 1000.0 / 960;
    }
    void aWideWindowGetsALandscapeStage()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, stage);
        QFETCH(double, scale);
        screenHarness game(QStringLiteral("MyClub"));
        QVERIFY(game.resize(window.width(), window.height()));
        QQuickItem *area = game.item(QStringLiteral("stage"));
        QTRY_COMPARE_WITH_TIMEOUT(area->size().toSize(), stage, testTimeout::ms(5000));
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(area->scale() - scale) < 1e-6, qPrintable(QString::number(area->scale())), testTimeout::ms(5000));
        // the screen fills the stage, whichever shape it has
        QTRY_COMPARE_WITH_TIMEOUT(game.screen()->size().toSize(), stage, testTimeout::ms(5000));
        const QRectF onWindow = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        QVERIFY(onWindow.left() > -0.5 && onWindow.top() > -0.5);
        QVERIFY(onWindow.right() < window.width() + 0.5 && onWindow.bottom() < window.height() + 0.5);
    }

    void theWindowKeepsItsPlaceAcrossStarts()
    {
        QTemporaryDir user;
        const QString userDir = user.path();
        {
            screenHarness game(QStringLiteral("MyClub"), userDir);
            QVERIFY(game.resize(1280, 720));
            QTRY_COMPARE_WITH_TIMEOUT(settingsStore::getString(keys::windowGeometry).section(',', 2), QStringLiteral("1280,720"), testTimeout::ms(5000));
            game.key(Qt::Key_F11);
            QTRY_COMPARE_WITH_TIMEOUT(settingsStore::getInt(keys::windowFullScreen), 1, testTimeout::ms(5000));
            game.key(Qt::Key_F11);
            QTRY_COMPARE_WITH_TIMEOUT(settingsStore::getInt(keys::windowFullScreen), 0, testTimeout::ms(5000));
            QCOMPARE(game.window()->visibility(), QWindow::Windowed);
        }
        screenHarness again(QStringLiteral("MyClub"), userDir);
        QCOMPARE(again.window()->size(), QSize(1280, 720));
        QTRY_VERIFY_WITH_TIMEOUT(again.item("stage")->width() > again.item("stage")->height(), testTimeout::ms(5000));
    }

    void aDamagedPlaceIsNotTakenBack_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QSize>("size");
        QTest::newRow("sound") << "20,30,800,700" << QSize(800, 700);
        QTest::newRow("words") << "wide,tall,1,2" << QSize(540, 960);
        QTest::newRow("too few") << "10,10,800" << QSize(540, 960);
        QTest::newRow("too small") << "0,0,10,10" << QSize(540, 960);
        QTest::newRow("not numbers") << "0,0,1e999,NaN" << QSize(540, 960);
    }
    void aDamagedPlaceIsNotTakenBack()
    {
        QFETCH(QString, saved);
        QFETCH(QSize, size);
        QTemporaryDir user;
        const QString userDir = user.path();
        {
            screenHarness game(QStringLiteral("MyClub"), userDir);
            QVERIFY(game.loaded());
            // once the window has written where it stands, a damaged value in its place
            QTRY_VERIFY_WITH_TIMEOUT(!settingsStore::getString(keys::windowGeometry).isEmpty(), testTimeout::ms(5000));
            settingsStore::setString(keys::windowGeometry, saved);
        }
        screenHarness again(QStringLiteral("MyClub"), userDir);
        QVERIFY(again.loaded());
        QCOMPARE(again.window()->size(), size);
    }
};

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
