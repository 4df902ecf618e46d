// The squad editor by keys, where the focus must land: Tab walks the pitch row by row as the
// player reads it, the player search always opens on its first filter, a filter's list opens
// with Enter as with Space, and clearing a filter leaves the ring on that filter.
#include "keysHome.h"
#include "keysSquad.h"
#include "screenTest.h"
#include "squadScreen.h"
#include "testTimeout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
QPointF middleOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The slot the focus is on (the focus sits on the slot's key, inside the slot card), or null.
QQuickItem *focusedSlot(screenHarness &game, const QList<QQuickItem *> &onPitch)
{
    for (QQuickItem *slot : onPitch)
        if (game.focusIsOn(slot))
            return slot;
    return nullptr;
}

// Home freed, the editor open on the named formation.
bool editorOn(screenHarness &game, const QString &formation)
{
    if (!keysHome::freeTheHome(game, QStringLiteral("Keys Club")))
        return false;
    keysSquad::ownCardsForEverySlot(1);
    return keysSquad::openTheEditor(game) && keysSquad::chooseFormation(game, formation);
}
} // namespace

class tst_squadKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From the first slot Tab goes over all eleven once, each step to the next slot of the same
    // row to the right, or to the leftmost slot of the next row down.
    void tabWalksThePitchRowByRow_data()
    {
        QTest::addColumn<QString>("formation");
        QTest::addColumn<QSize>("window");
        for (const char *formation : {"4-4-2", "4-3-3", "3-5-2", "4-2-3-1", "5-2-1-2"}) {
            QTest::addRow("%s portrait", formation) << formation << QSize(540, 960);
            QTest::addRow("%s landscape", formation) << formation << QSize(1280, 720);
        }
    }
    void tabWalksThePitchRowByRow()
    {
        QFETCH(QString, formation);
        QFETCH(QSize, window);
        screenHarness game;
        QVERIFY(game.resize(window.width(), window.height()));
        QVERIFY(editorOn(game, formation));
        const QList<QQuickItem *> onPitch = squadScreen::slotsOf(keysSquad::formationOf(game));
        QCOMPARE(onPitch.size(), 11);
        const qreal rowTolerance = onPitch.first()->mapRectToScene(onPitch.first()->boundingRect()).height() / 2;

        // Tab until the keyboard meets the pitch: it comes onto its first slot
        for (int press = 0; press < 80 && !focusedSlot(game, onPitch); ++press)
            game.key(Qt::Key_Tab);
        QVERIFY(focusedSlot(game, onPitch));
        QList<QQuickItem *> walked;
        for (QQuickItem *slot = focusedSlot(game, onPitch); slot && !walked.contains(slot); slot = focusedSlot(game, onPitch)) {
            walked << slot;
            game.key(Qt::Key_Tab);
        }
        QCOMPARE(walked.size(), 11);
        QStringList names;
        for (const QQuickItem *slot : walked)
            names << slot->objectName();
        for (int i = 1; i < walked.size(); ++i) {
            const QPointF was = middleOf(walked[i - 1]), now = middleOf(walked[i]);
            const bool sameRow = qAbs(now.y() - was.y()) < rowTolerance;
            QVERIFY2(sameRow ? now.x() > was.x() : now.y() > was.y(),
                     qPrintable(QStringLiteral("%1 after %2 in %3").arg(walked[i]->objectName(),
                                                                      walked[i - 1]->objectName(), names.join(' '))));
            if (!sameRow) // a new row starts at its left end
                for (const QQuickItem *other : onPitch)
                    QVERIFY2(qAbs(middleOf(other).y() - now.y()) >= rowTolerance || middleOf(other).x() >= now.x(),
                             qPrintable(walked[i]->objectName() + " is not the first of its row"));
        }
    }

    // The search opens with the keyboard on the QUALITY filter, the first time and after a search
    // that left cards in the strip.
    void theSearchOpensOnItsFirstFilter()
    {
        screenHarness game;
        QVERIFY(editorOn(game, QStringLiteral("4-4-2")));
        const QList<QQuickItem *> onPitch = squadScreen::slotsOf(keysSquad::formationOf(game));
        QQuickItem *first = game.item(QStringLiteral("qualityFilterBox"));
        QVERIFY(first);
        for (QQuickItem *slot : {onPitch.at(0), onPitch.at(5), onPitch.at(0)}) {
            QVERIFY(keysSquad::openTheSearch(game, slot));
            QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(first), testTimeout::ms(5000));
            QVERIFY(!keysSquad::search(game).isEmpty());
            game.key(Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!game.item(QStringLiteral("playerChooser"))->isVisible(), testTimeout::ms(5000));
        }
    }

    // A filter's list opens from the keyboard with Enter, keypad Enter or Space.
    void aFilterListOpensWithEnter_data()
    {
        QTest::addColumn<int>("press");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void aFilterListOpensWithEnter()
    {
        QFETCH(int, press);
        screenHarness game;
        QVERIFY(editorOn(game, QStringLiteral("4-4-2")));
        QVERIFY(keysSquad::openTheSearch(game, squadScreen::slotsOf(keysSquad::formationOf(game)).first()));
        QQuickItem *box = keysSquad::shownControl(game, QStringLiteral("positionFilterBox"));
        QVERIFY(box && game.tabTo(box));
        QObject *popup = qvariant_cast<QObject *>(box->property("popup"));
        QVERIFY(popup);
        game.key(Qt::Key(press));
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), testTimeout::ms(5000));
        // and with the list open, Enter takes the highlighted row
        game.key(Qt::Key_Down);
        const int highlighted = box->property("highlightedIndex").toInt();
        game.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), testTimeout::ms(5000));
        QCOMPARE(box->property("currentIndex").toInt(), highlighted);
    }

    // A chosen filter cleared with its clear button by keys: the keyboard stays on that filter,
    // its ring showing, and Tab goes on from there.
    void clearingAFilterKeepsTheRing()
    {
        screenHarness game;
        QVERIFY(editorOn(game, QStringLiteral("4-4-2")));
        QVERIFY(keysSquad::openTheSearch(game, squadScreen::slotsOf(keysSquad::formationOf(game)).first()));
        QQuickItem *box = keysSquad::shownControl(game, QStringLiteral("qualityFilterBox"));
        QVERIFY(box && game.tabTo(box));
        game.key(Qt::Key_Space);
        QObject *popup = qvariant_cast<QObject *>(box->property("popup"));
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), testTimeout::ms(5000));
        game.key(Qt::Key_Down);
        game.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), testTimeout::ms(5000));
        QVERIFY(box->property("currentIndex").toInt() > 0);
        QQuickItem *clear = keysSquad::shownControl(game, QStringLiteral("qualityFilterClearKey"));
        QVERIFY(clear && game.tabTo(clear));
        game.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(box->property("currentIndex").toInt(), 0, testTimeout::ms(5000));
        QTRY_VERIFY_WITH_TIMEOUT(game.focusIsOn(box), testTimeout::ms(5000));
        QVERIFY(box->property("visualFocus").toBool());
        game.key(Qt::Key_Tab);
        QVERIFY(game.focused() && game.focused() != box);
        QVERIFY(game.focusIsOn(game.item(QStringLiteral("playerChooser"))));
    }
};

QTEST_MAIN(tst_squadKeys)
#include "tst_squadKeys.moc"
