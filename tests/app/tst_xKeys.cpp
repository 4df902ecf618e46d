// The keys as a real X window gets them: the game's window on a private X server (Xvfb, the xcb
// platform), the keys typed by xdotool through the X server's test extension, as a keyboard types
// them. Shift+Tab arrives there as Backtab with Shift held, which the offscreen tests never send.
#include "screenTest.h"
#include "testTimeout.h"
#include "xServer.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
xServer &display()
{
    static xServer server;
    return server;
}

// Types keys into the X server as xdotool names them ("Tab", "shift+Tab", "Return"), one after
// another, while the game goes on turning its event loop; false when xdotool failed.
bool typeKeys(QQuickWindow *window, const QStringList &keys)
{
    auto run = [](const QStringList &arguments) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForStarted(testTimeout::ms(5000)))
            return false;
        const bool ended = QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, testTimeout::ms(10000));
        return ended && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    };
    // the X server's keyboard goes to our window (there is no window manager to give it)
    if (!run({QStringLiteral("windowfocus"), QString::number(window->winId())}))
        return false;
    if (!QTest::qWaitFor([&] { return window->isActive(); }, testTimeout::ms(5000)))
        return false;
    for (const QString &key : keys) {
        if (!run({QStringLiteral("key"), key}))
            return false;
        // the key reaches the window through the X server: let it land before the next one
        QTest::qWait(30);
    }
    return true;
}

QString focusedName(const screenHarness &game)
{
    for (const QQuickItem *item = game.focused(); item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return QStringLiteral("(nothing)");
}
} // namespace

class tst_xKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // In the first start's club-name dialog: Tab goes forward over the field and the buttons, and
    // Shift+Tab walks the same way back.
    void shiftTabGoesBack_data()
    {
        QTest::addColumn<QStringList>("forward");
        QTest::addColumn<QStringList>("back");
        QTest::newRow("from OK to CANCEL") << QStringList{"clubNameInput", "clubNameCancel", "clubNameOk"}
                                           << QStringList{"clubNameCancel"};
        QTest::newRow("from OK to the field") << QStringList{"clubNameInput", "clubNameCancel", "clubNameOk"}
                                              << QStringList{"clubNameCancel", "clubNameInput"};
        QTest::newRow("back round the start") << QStringList{"clubNameInput"} << QStringList{"clubNameOk"};
    }
    void shiftTabGoesBack()
    {
        QFETCH(QStringList, forward);
        QFETCH(QStringList, back);
        screenHarness game(QStringLiteral("StartScene"));
        QVERIFY(game.loaded());
        QQuickItem *dialog = game.item(QStringLiteral("clubNameDialogPanel"));
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible() && dialog->opacity() == 1.0, testTimeout::ms(5000));
        // Tab until the first stop of the walk
        for (int press = 0; press < 6 && focusedName(game) != forward.first(); ++press)
            QVERIFY(typeKeys(game.window(), {QStringLiteral("Tab")}));
        QCOMPARE(focusedName(game), forward.first());
        for (const QString &next : forward.mid(1)) {
            QVERIFY(typeKeys(game.window(), {QStringLiteral("Tab")}));
            QTRY_COMPARE_WITH_TIMEOUT(focusedName(game), next, testTimeout::ms(5000));
        }
        for (const QString &previous : back) {
            QVERIFY(typeKeys(game.window(), {QStringLiteral("shift+Tab")}));
            QTRY_COMPARE_WITH_TIMEOUT(focusedName(game), previous, testTimeout::ms(5000));
        }
    }
};

// The X server comes before the application: the xcb platform connects to it when it starts.
int main(int argc, char *argv[])
{
    if (!display().start()) {
        qCritical("%s", qPrintable(display().error()));
        return 1;
    }
    qputenv("DISPLAY", display().display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QGuiApplication app(argc, argv);
        tst_xKeys test;
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&test, argc, argv);
    }
    display().stop();
    return status;
}
#include "tst_xKeys.moc"
