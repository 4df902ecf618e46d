// A screen reader can read every screen: each control the keyboard reaches has a name, in portrait
// and in landscape, and a control can be found by the name it is read by.
#include "accessibleControls.h"
#include "keysHome.h"
#include "screenTest.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

namespace {
// Every dialog under root: the game's panels, of whatever type is made on the shared panel piece.
QList<QQuickItem *> panels(QQuickItem *root)
{
    QList<QQuickItem *> found;
    for (const QMetaObject *type = root->metaObject(); type; type = type->superClass())
        if (QByteArray(type->className()).startsWith("PanelScript")) {
            found << root;
            break;
        }
    for (QQuickItem *child : root->childItems())
        found << panels(child);
    return found;
}
} // namespace

class tst_accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("window");
        // the screens that open on their own, without a pack, a challenge or a match handed over
        for (const char *screen : {"StartScene", "SelectPack", "MyClub", "ShowPacks", "MyPlayers", "SquadBuilderMain", "SelectSBC", "CreateSquad"}) {
            QTest::addRow("%s portrait", screen) << screen << QSize(540, 960);
            QTest::addRow("%s landscape", screen) << screen << QSize(1280, 720);
        }
    }
    void everyControlHasAName()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, window);
        screenHarness game(screen);
        QVERIFY(game.loaded());
        QVERIFY(game.resize(window.width(), window.height()));
        // a moment for lists to make their rows
        game.wait(1);
        // (a dialog that opens by itself on a first visit may still be fading in)
        QTRY_VERIFY2_WITH_TIMEOUT(!accessibleControls::controls(game.window()->contentItem()).isEmpty(),
                     "nothing on the screen takes the keyboard", testTimeout::ms(5000));
        const QStringList unnamed = accessibleControls::unnamed(game.window()->contentItem());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // Every dialog a screen can open (shown or not yet) is read as a dialog and named, and no
    // control is read by a bare symbol ("\u00d7", "i") instead of words.
    void dialogsAndNamesAreReadable_data() { everyControlHasAName_data(); }
    void dialogsAndNamesAreReadable()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, window);
        screenHarness game(screen);
        QVERIFY(game.loaded());
        QVERIFY(game.resize(window.width(), window.height()));
        game.wait(1);
        QStringList unnamedDialogs;
        for (QQuickItem *item : panels(game.window()->contentItem())) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
            QVERIFY(iface);
            if (iface->role() != QAccessible::Dialog || iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamedDialogs << item->objectName();
        }
        QVERIFY2(unnamedDialogs.isEmpty(), qPrintable("not read as a named dialog: " + unnamedDialogs.join(", ")));
        QStringList symbols;
        for (QQuickItem *control : accessibleControls::controls(game.window()->contentItem())) {
            const QString name = accessibleControls::nameOf(control);
            if (!std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); }))
                symbols << QStringLiteral("%1 \"%2\"").arg(control->objectName(), name);
        }
        QVERIFY2(symbols.isEmpty(), qPrintable("read by a symbol: " + symbols.join(", ")));
    }

    // While a dialog is open the keyboard and a screen reader reach only what is inside it: every
    // control they can reach lies in the dialog, and the ones behind are hidden from the reader.
    void nothingBehindAnOpenDialog_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("pack odds") << "SelectPack" << "oddsButton" << "oddsDialog";
        QTest::newRow("settings") << "StartScene" << "settingsKey" << "settingsPanel";
        QTest::newRow("club reset") << "MyClub" << "resetButton" << "deleteClubDialogPanel";
    }
    void nothingBehindAnOpenDialog()
    {
        QFETCH(QString, screen);
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        screenHarness game(screen);
        QVERIFY(game.loaded());
        // the first visit's club-name dialog goes first (and on the home screen what follows it)
        if (screen == QLatin1String("StartScene"))
            QVERIFY(keysHome::freeTheHome(game, QStringLiteral("Reader FC")));
        else if (QQuickItem *name = game.item(QStringLiteral("clubNameDialogPanel")); name && QTest::qWaitFor([&] { return name->isVisible(); }, testTimeout::ms(500))) {
            game.key(Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!name->isVisible(), testTimeout::ms(5000));
        }
        QVERIFY(game.tabTo(opener));
        QQuickItem *behind = game.focused();
        game.key(Qt::Key_Return);
        QQuickItem *panel = game.item(dialog);
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->opacity() == 1.0, testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!game.focusIsOn(behind), testTimeout::ms(5000));
        const QList<QQuickItem *> reached = accessibleControls::controls(game.window()->contentItem());
        QVERIFY(!reached.isEmpty());
        for (QQuickItem *control : reached) {
            bool inside = false;
            for (const QQuickItem *at = control; at && !inside; at = at->parentItem())
                inside = at == panel;
            QVERIFY2(inside, qPrintable(control->objectName() + " is reached behind the dialog"));
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(behind);
        QVERIFY(iface);
        QVERIFY2(!iface->parent() || iface->parent()->indexOfChild(iface) < 0, "the control behind is still read");
    }

    void aControlIsFoundByItsName()
    {
        screenHarness game(QStringLiteral("MyClub"));
        // a first visit asks for the club's name: the dialog's controls are found, what is behind
        // it is out of reach until it goes
        QQuickItem *cancel = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((cancel = accessibleControls::named(game.window()->contentItem(), QStringLiteral("CANCEL"))), testTimeout::ms(5000));
        QCOMPARE(cancel->objectName(), QStringLiteral("clubNameCancel"));
        QVERIFY(!accessibleControls::named(game.window()->contentItem(), QStringLiteral("Back")));
        game.key(Qt::Key_Escape);
        QQuickItem *back = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((back = accessibleControls::named(game.window()->contentItem(), QStringLiteral("Back"))), testTimeout::ms(5000));
        QCOMPARE(back->objectName(), QStringLiteral("backButton"));
        QVERIFY(!accessibleControls::named(game.window()->contentItem(), QStringLiteral("no such control")));
    }
};

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
