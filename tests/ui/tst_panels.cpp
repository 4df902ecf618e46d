/*
 * Drives a PanelScript dialog through showing, closing, its post-close action and hiding, in a
 * live QML scene. Two inline QML hosts supply the dialog: one is driven by invoking showPanel and
 * closePanel by name, the other by a panelControl handle passed in at creation. A test makes its
 * own screenHarness first and its host after it, so the host is destroyed while the engine still
 * lives. Animation ends are polled with a time limit, and what must happen at once is checked with
 * no event loop run in between.
 */
#include "ui/music.h"
#include "ui/panelControl.h"
#include "screenTest.h"
#include "rules/data/timeSource.h"
#include "testTimeout.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

namespace {
// A dialog with a post-close action that counts its runs.
const char *dialogQml = R"(
    import QtQuick
    import Zembra
    Item {
        width: 540; height: 960
        property alias dialog: dialog
        property int closes: 0
        PanelScript {
            id: dialog
            objectName: "dialog"
            width: 300; height: 200
            scale: 0.7
            Rectangle { anchors.fill: parent; color: "navy" }
        }
    })";

// The same dialog driven by a controller's handle, given while the dialog is made.
const char *handledDialogQml = R"(
    import QtQuick
    import Zembra
    Item {
        width: 540; height: 960
        property alias dialog: dialog
        property PanelControl handle: null
        property int closes: 0
        PanelScript {
            id: dialog
            width: 300; height: 200
            control: parent.handle
            closeFunction: function() { dialog.parent.closes += 1 }
        }
    })";
} // namespace

class tst_panels : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> makeDialog(screenHarness &game, QQuickItem *&dialog)
    {
        // The component may go out of scope on return: the created host does not depend on it,
        // only on the engine.
        QQmlComponent component(&game.engine());
        component.setData(dialogQml, QUrl("qrc:/test/dialog.qml"));
        std::unique_ptr<QObject> host(component.create());
        // A QML error gives a null host and leaves dialog as the caller set it, so a caller that
        // starts with nullptr can detect the failure by checking dialog.
        if (!host) {
            qWarning() << component.errorString();
            return host;
        }
        // This sets only the visual parent. The unique_ptr stays the owner, and the host leaves
        // the scene when the pointer is destroyed.
        qobject_cast<QQuickItem *>(host.get())->setParentItem(game.screen());
        // The pointer is borrowed from the host's alias and is valid only as long as the host
        // lives.
        dialog = host->property("dialog").value<QQuickItem *>();
        return host;
    }
    std::unique_ptr<QObject> makeHandledDialog(screenHarness &game, panelControl *handle, QQuickItem *&dialog)
    {
        QQmlComponent component(&game.engine());
        component.setData(handledDialogQml, QUrl("qrc:/test/handledDialog.qml"));
        // Initial properties are set before the bindings are first evaluated, so the dialog's
        // control binding sees the handle during creation. Setting the property afterwards would
        // make the dialog start with a null control and miss the case of a show that is already
        // pending.
        std::unique_ptr<QObject> host(component.createWithInitialProperties({{"handle", QVariant::fromValue(handle)}}));
        if (!host) {
            qWarning() << component.errorString();
            return host;
        }
        qobject_cast<QQuickItem *>(host.get())->setParentItem(game.screen());
        dialog = host->property("dialog").value<QQuickItem *>();
        return host;
    }
    // The count belongs to the shared music instance and keeps growing across tests, so callers
    // compare it with a value taken earlier rather than with a fixed number.
    static int clicks() { return music::instance()->timesStarted(music::buttonClickSource); }

private Q_SLOTS:
    void openingAndClosing()
    {
        screenHarness game;
        QQuickItem *dialog = nullptr;
        auto host = makeDialog(game, dialog);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());

        // closing a hidden dialog does nothing and plays no sound
        int before = clicks();
        // The call must match the QVariant parameter of the method, hence Q_ARG(QVariant, 0) and
        // not a plain int.
        QMetaObject::invokeMethod(dialog, "closePanel", Q_ARG(QVariant, 0));
        QCOMPARE(clicks(), before);
        QVERIFY(!dialog->isVisible());

        QMetaObject::invokeMethod(dialog, "showPanel", Q_ARG(QVariant, 0));
        // Visibility and sound are checked without returning to the event loop, so both must
        // change inside showPanel itself and not on a later frame.
        QVERIFY(dialog->isVisible());
        QCOMPARE(clicks(), before + 1);
        // The 0.7 comes from the scale written in dialogQml: the dialog keeps its design scale as
        // the start of the growth to 1.0.
        QCOMPARE(dialog->property("startScale").toDouble(), 0.7);
        // a second show while open does nothing and plays no sound
        QMetaObject::invokeMethod(dialog, "showPanel", Q_ARG(QVariant, 0));
        QCOMPARE(clicks(), before + 1);
        // The end values are exact only once moving is false; before that, opacity, scale and
        // offset are somewhere in between.
        QVERIFY(QTest::qWaitFor([&] { return !dialog->property("moving").toBool(); }, testTimeout::ms(5000)));
        QCOMPARE(dialog->opacity(), 1.0);
        QCOMPARE(dialog->scale(), 1.0);
        QCOMPARE(dialog->property("offsetY").toDouble(), 0.0);

        QMetaObject::invokeMethod(dialog, "closePanel", Q_ARG(QVariant, 0));
        // One click for the show and one for the close make before + 2; the ignored second show
        // added none.
        QCOMPARE(clicks(), before + 2);
        QVERIFY(dialog->isVisible()); // still closing
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, testTimeout::ms(5000)));
        QCOMPARE(dialog->scale(), 0.7); // back to its design scale
        // The offset runs from 100 to 0 on opening and is back at 100 here, so the next show
        // starts from the same place.
        QCOMPARE(dialog->property("offsetY").toDouble(), 100.0);
    }

    void thePostCloseActionRunsAfterEveryClose()
    {
        screenHarness game;
        QQuickItem *dialog = nullptr;
        auto host = makeDialog(game, dialog);
        QVERIFY(dialog);
        QQmlComponent setter(&game.engine());
        // The outer function is a factory: called with the wrapped host, it returns a closure that
        // remembers that host and adds one to its closes.
        QJSValue action = game.engine().evaluate("(function(host) { return function() { host.closes += 1 } })");
        dialog->setProperty("closeFunction", QVariant::fromValue(action.call({game.engine().newQObject(host.get())})));
        // Wrapping the host with newQObject hands it to the JavaScript engine, whose garbage
        // collector could then delete it. Taking ownership back leaves the unique_ptr as the only
        // owner and avoids a double delete.
        QQmlEngine::setObjectOwnership(host.get(), QQmlEngine::CppOwnership);
        // The second round shows that the action is not used up by its first run.
        for (int round = 1; round <= 2; ++round) {
            QMetaObject::invokeMethod(dialog, "showPanel", Q_ARG(QVariant, 0));
            QVERIFY(QTest::qWaitFor([&] { return !dialog->property("moving").toBool(); }, testTimeout::ms(5000)));
            // Opening must not run the action: in round 2 the count is still 1 here and becomes 2
            // only after the close.
            QCOMPARE(host->property("closes").toInt(), round - 1);
            QMetaObject::invokeMethod(dialog, "closePanel", Q_ARG(QVariant, 0));
            QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, testTimeout::ms(5000)));
            QCOMPARE(host->property("closes").toInt(), round);
        }
    }

    void aShowDuringTheCloseIsIgnored()
    {
        screenHarness game;
        QQuickItem *dialog = nullptr;
        auto host = makeDialog(game, dialog);
        QMetaObject::invokeMethod(dialog, "showPanel", Q_ARG(QVariant, 0));
        QVERIFY(QTest::qWaitFor([&] { return !dialog->property("moving").toBool(); }, testTimeout::ms(5000)));
        QMetaObject::invokeMethod(dialog, "closePanel", Q_ARG(QVariant, 0));
        // The count is taken after closePanel, because that close plays a click of its own.
        const int before = clicks();
        QMetaObject::invokeMethod(dialog, "showPanel", Q_ARG(QVariant, 0));
        QCOMPARE(clicks(), before);
        // The dialog still ends up hidden, so the ignored show neither reversed nor stopped the
        // close.
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, testTimeout::ms(5000)));
    }

    // A controller may ask for its dialog while the screen is still being made (the club name's
    // first-start prompt): the dialog opens as soon as it exists; a close asked for before that
    // cancels the show.
    void aShowAskedBeforeTheDialogExistsWaitsForIt_data()
    {
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<bool>("opens");
        QTest::newRow("show") << false << true;
        QTest::newRow("show, then close") << true << false;
    }
    void aShowAskedBeforeTheDialogExistsWaitsForIt()
    {
        QFETCH(bool, closedFirst);
        QFETCH(bool, opens);
        screenHarness game;
        panelControl handle;
        handle.show();
        QVERIFY(handle.showPending());
        if (closedFirst)
            handle.close();
        // In the first row the show stays pending; in the second the close has withdrawn it, so
        // nothing is left for the dialog to pick up.
        QCOMPARE(handle.showPending(), opens);
        QQuickItem *dialog = nullptr;
        auto host = makeHandledDialog(game, &handle, dialog);
        QVERIFY(dialog);
        // No event loop runs between creation and this check, so a pending show must be acted on
        // while the dialog is being made.
        QCOMPARE(dialog->isVisible(), opens);
        QCOMPARE(handle.shown(), opens);
        // Both rows end with nothing pending: the show was either carried out or cancelled
        // earlier.
        QVERIFY(!handle.showPending());
        if (opens) {
            QVERIFY(QTest::qWaitFor([&] { return !dialog->property("moving").toBool(); }, testTimeout::ms(5000)));
            QCOMPARE(dialog->opacity(), 1.0);
        }
    }

    // Hiding through the handle takes the dialog away at once: no closing animation and no close
    // action; hiding a hidden dialog does nothing.
    void aHiddenDialogGoesAtOnce()
    {
        screenHarness game;
        panelControl handle;
        QQuickItem *dialog = nullptr;
        auto host = makeHandledDialog(game, &handle, dialog);
        QVERIFY(dialog);
        handle.hide();
        QVERIFY(!dialog->isVisible());
        handle.show();
        QVERIFY(dialog->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return !dialog->property("moving").toBool(); }, testTimeout::ms(5000)));
        // Taken after the opening, so that the click of the show is not counted against the hide.
        const int before = clicks();
        handle.hide();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!handle.shown());
        QVERIFY(!handle.closing());
        QCOMPARE(clicks(), before); // no closing sound either
        // Gives a close action that was wrongly put off the time to run before the count is
        // compared with 0.
        game.wait(1.0);
        QCOMPARE(host->property("closes").toInt(), 0);
    }

    void onlyTheOpacityWaitsForTheDelay()
    {
        // real time here: the delay must be seen to hold the opacity back
        const double scale = timeSource::scale();
        timeSource::setScale(1.0);
        screenHarness game;
        QQuickItem *dialog = nullptr;
        auto host = makeDialog(game, dialog);
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(dialog, "showPanel", Q_ARG(QVariant, 0.2));
        QVERIFY(dialog->isVisible());
        QTest::qWait(80);
        // The opacity is read before the clock. If the clock then shows less than 180 ms, the
        // reading was surely taken inside the 200 ms delay, with 20 ms to spare.
        const double early = dialog->opacity();
        // a loaded machine may hand the event loop back late; the wait is judged only within it
        if (clock.elapsed() < 180)
            QCOMPARE(early, 0.0);                                   // still waiting
        // The scale started at 0.7 and the offset at 100, so passing 0.75 and 90 proves that both
        // moved without waiting for the delay.
        QVERIFY(dialog->scale() > 0.75);                            // growing at once
        QVERIFY(dialog->property("offsetY").toDouble() < 90.0);     // rising at once
        QVERIFY(QTest::qWaitFor([&] { return dialog->opacity() > 0.0; }, testTimeout::ms(400)));
        QVERIFY(QTest::qWaitFor([&] { return dialog->opacity() == 1.0; }, testTimeout::ms(1200)));
        timeSource::setScale(scale);
    }
};

// The test class is declared in a .cpp, so its moc file has to be included below for the Q_OBJECT
// parts to be built.
QTEST_MAIN(tst_panels)
#include "tst_panels.moc"
