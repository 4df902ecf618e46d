#include "screens/squad/FillSquadPlayerScroll.h"
#include "screens/squad/LineRendererScript.h"
#include "ui/card/cardLoader.h"
#include "rules/data/dbAccess.h"
#include "screens/squad/playerChooserScript.h"
#include "rules/squad/playerSearch.h"
#include "rules/data/playerController.h"
#include "ui/screenSwitcher.h"
#include "screenTest.h"
#include "squadScreen.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "screens/squad/squadBuilderCreate.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadRules.h"
#include "rules/data/playerRow.h"
#include "rules/data/timeSource.h"
#include "ui/windowShow.h"
#include "testTimeout.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QScopeGuard>
#include <QWheelEvent>

#include <functional>
#include <optional>

// The squad editor on screen: formations, slots, the gauges, saving, the back key, the player
// search with its paging and the link lines, against the real catalogue and a real collection.
namespace {
struct catalogueCard
{
    QString id;
    QString position;
    QString club;
    QString league;
    QString nation;
};

// Cards of the catalogue's RARE table picked by a condition on its columns (test-only SQL).
QList<catalogueCard> pick(const QString &where, int limit)
{
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    sqlStatement statement(db.connection(), QStringLiteral("SELECT id, position, clubId, leagueId, nationId FROM 'RARE' WHERE ")
                                                + where + QStringLiteral(" ORDER BY id LIMIT ") + QString::number(limit));
    const queryResult rows = statement.all();
    db.CloseDB();
    QList<catalogueCard> cards;
    for (const dbRow &row : rows)
        cards.append({QStringLiteral("r") + entryText(row, 0), entryText(row, 1), entryText(row, 2), entryText(row, 3),
                      entryText(row, 4)});
    return cards;
}

// Puts one copy of a catalogue card into the collection, with the values a pack would store.
void own(const QString &id, int copies = 1)
{
    const queryResult row = playerController::loadPlayer(id);
    QVERIFY2(!row.empty(), qPrintable(id));
    const dbRow &r = row.front();
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    for (int i = 0; i < copies; ++i)
        db.InsertIntoPlayerSave(id, entryText(r, 14), entryText(r, 2), entryText(r, 3), entryText(r, 13), entryText(r, 11),
                                entryText(r, 10));
    db.CloseDB();
}

queryResult savedSquads()
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    sqlStatement statement(db.connection(), QStringLiteral("SELECT * FROM savedSquads ORDER BY squadName"));
    queryResult rows = statement.all();
    db.CloseDB();
    return rows;
}
} // namespace

class tst_createSquad : public QObject
{
    Q_OBJECT

    std::unique_ptr<screenHarness> game;
    squadBuilderCreate *builder = nullptr;
    playerChooserScript *chooser = nullptr;
    FillSquadPlayerScroll *fill = nullptr;

    // A fresh game on the squad editor, the formation placed and faded in.
    [[nodiscard]] bool openEditor(const QString &formationName = QStringLiteral("4-4-2"))
    {
        game.reset();
        game = std::make_unique<screenHarness>(QStringLiteral("CreateSquad"));
        if (!game->loaded())
            return false;
        builder = game->screen()->findChild<squadBuilderCreate *>();
        chooser = game->screen()->findChild<playerChooserScript *>();
        fill = game->screen()->findChild<FillSquadPlayerScroll *>();
        if (!builder || !chooser || !fill)
            return false;
        if (!QTest::qWaitFor([&] { return formation() != nullptr; }, testTimeout::ms(3000)))
            return false;
        if (builder->dropdownTextFormation() != formationName) {
            builder->setDropdownTextFormation(formationName);
            builder->loadFormation();
        }
        return waitFadedIn();
    }

    [[nodiscard]] bool waitFadedIn()
    {
        return QTest::qWaitFor([&] {
            return formation() && formation()->opacity() == 1.0 && builder->lines() && builder->lines()->active();
        }, testTimeout::ms(3000));
    }

    QQuickItem *formation() { return squadScreen::formationIn(game->item(QStringLiteral("mySquad"))); }
    QList<QQuickItem *> slotItems() { return squadScreen::slotsOf(formation()); }
    QQuickItem *slotNamed(const QString &name) { return squadScreen::slotNamed(formation(), name); }
    QQuickItem *saveDialog() { return game->item(QStringLiteral("saveSquadPanel")); }

    // What a tap on a slot and on a result card does, through the same calls.
    void place(const QString &slotName, const QString &id)
    {
        QQuickItem *slotItem = slotNamed(slotName);
        QVERIFY2(slotItem, qPrintable(slotName));
        chooser->setClickedSlot(slotItem->property("slotIndex").toInt());
        QSignalSpy shown(builder, &squadBuilderCreate::chemistryShown);
        chooser->onPlayerChosen(id);
        QVERIFY(shown.wait(testTimeout::ms(2000)));
    }

    QString idIn(const QString &slotName)
    {
        QQuickItem *slotItem = slotNamed(slotName);
        return slotItem ? squadScreen::loaderOf(slotItem)->playerId() : QStringLiteral("<no slot>");
    }

    // A visible entry of an open drop-down list, found by its text.
    static QQuickItem *visibleEntry(QQuickItem *root, const QString &text)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->isVisible() && child->property("modelData").toString() == text && child->width() > 0)
                return child;
            if (QQuickItem *found = visibleEntry(child, text))
                return found;
        }
        return nullptr;
    }

    QColor lineColour(int line) { return builder->lines()->colours().value(line).value<QColor>(); }
    QColor drawnColour(int line)
    {
        QQuickItem *drawn = game->item(QStringLiteral("line%1").arg(line + 1));
        return drawn ? drawn->property("colour").value<QColor>() : QColor();
    }

    // A GK and a CB of one club, and a CB of another club, league and nation than the keeper.
    struct backLine
    {
        catalogueCard keeper, sameClubBack, strangerBack, sameNationBack;
    };
    std::optional<backLine> findBackLine()
    {
        const QList<catalogueCard> keepers = pick(QStringLiteral("position = 'GK'"), 200);
        for (const catalogueCard &k : keepers) {
            const auto mates = pick(QStringLiteral("position = 'CB' AND clubId = '%1'").arg(k.club), 1);
            const auto strangers = pick(QStringLiteral("position = 'CB' AND clubId != '%1' AND leagueId != '%2' AND nationId != '%3' "
                                                       "AND clubId != '112658'")
                                            .arg(k.club, k.league, k.nation), 1);
            const auto countrymen = pick(QStringLiteral("position = 'CB' AND nationId = '%1' AND leagueId != '%2' AND clubId != '%3' "
                                                        "AND clubId != '112658'")
                                             .arg(k.nation, k.league, k.club), 1);
            if (!mates.isEmpty() && !strangers.isEmpty() && !countrymen.isEmpty() && k.club != QLatin1String("112658"))
                return backLine{k, mates.first(), strangers.first(), countrymen.first()};
        }
        return std::nullopt;
    }

    // The editor open on its 4-4-2 with the back line's keeper and his club-mate in GK and CB-1
    // (both in position, strongly linked); nothing when the editor or such a pair cannot be had.
    std::optional<backLine> openWithLinkedBackLine()
    {
        if (!openEditor())
            return std::nullopt;
        const auto line = findBackLine();
        if (!line)
            return std::nullopt;
        own(line->keeper.id);
        own(line->sameClubBack.id);
        place(QStringLiteral("GK"), line->keeper.id);
        place(QStringLiteral("CB-1"), line->sameClubBack.id);
        if (QTest::currentTestFailed())
            return std::nullopt;
        return line;
    }

    // A squad stored straight into the saved file, as an earlier session left it.
    static void storeSquad(const QString &name, const QString &keeper)
    {
        QStringList ids(11);
        ids[4] = keeper;
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        QCOMPARE(db.InsertIntoSquadSave(name, QStringLiteral("4-4-2"), ids, QStringLiteral("60"), QStringLiteral("3")), 1);
        db.CloseDB();
    }

    // The saved squad of that name: its GK slot (player4), or "<none>" when no such squad is saved.
    static QString storedKeeper(const QString &name)
    {
        for (const dbRow &row : savedSquads())
            if (entryText(row, 0) == name)
                return entryText(row, 6);
        return QStringLiteral("<none>");
    }

    bool dialogShown(const QString &panelName)
    {
        QQuickItem *panel = game->item(panelName);
        return panel && panel->isVisible() && !panel->property("moving").toBool() && panel->opacity() == 1.0;
    }

    // SAVE, the name typed into the box over what it held, and the box's SAVE, all by taps and keys.
    bool saveByTaps(const QString &name)
    {
        if (!game->tap(QStringLiteral("saveButton")))
            return false;
        if (!QTest::qWaitFor([&] { return dialogShown(QStringLiteral("saveSquadPanel")); }, testTimeout::ms(2000)))
            return false;
        if (!game->tapAt(game->item(QStringLiteral("squadNameInput"))))
            return false;
        QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Backspace);
        for (const QChar c : name)
            QTest::keyClick(static_cast<QWindow *>(game->window()), c.toLatin1());
        if (builder->squadNameSelected() != name)
            return false;
        return game->tap(QStringLiteral("saveConfirm"));
    }

private Q_SLOTS:
    void cleanup() { game.reset(); }

    void opensOnAnEmptyFormation()
    {
        QVERIFY(openEditor());
        const QList<QQuickItem *> slotList = slotItems();
        QCOMPARE(slotList.size(), 11);
        // the position labels carry the slot's code without its suffix
        QQuickItem *cb = slotNamed(QStringLiteral("CB-2"));
        QVERIFY(cb);
        QCOMPARE(squadScreen::positionLabelOf(cb)->property("text").toString(), QStringLiteral("CB"));
        QVERIFY(squadScreen::positionLabelOf(cb)->isVisible());
        for (QQuickItem *s : slotList)
            QVERIFY(squadScreen::loaderOf(s)->playerId().isEmpty());
        QCOMPARE(builder->lines()->lineCount(), 17);
        QCOMPARE(builder->rating(), 0);
        QCOMPARE(builder->chemistry(), 0);
        game->screenshot(QStringLiteral("CreateSquad"));
    }

    void formationChangeEmptiesTheSlots()
    {
        const auto line = openWithLinkedBackLine();
        QVERIFY(line);
        const int rating = builder->rating();
        const int chemistry = builder->chemistry();
        QVERIFY(rating > 0);
        QCOMPARE(chemistry, 20); // both in position, strongly linked: 10 each

        // the cards of the old formation go; one formation stays in the area
        QPointer<QQuickItem> old = slotNamed(QStringLiteral("GK"));
        builder->setDropdownTextFormation(QStringLiteral("4-3-3"));
        builder->loadFormation();
        QVERIFY(waitFadedIn());
        QVERIFY(QTest::qWaitFor([&] { return old.isNull(); }, testTimeout::ms(2000)));
        QCOMPARE(game->item(QStringLiteral("mySquad"))->childItems().size(), 1);
        QCOMPARE(formation()->objectName(), QStringLiteral("4-3-3"));
        const QList<QQuickItem *> slotList = slotItems();
        QCOMPARE(slotList.size(), 11);
        for (QQuickItem *s : slotList) {
            QVERIFY2(squadScreen::loaderOf(s)->playerId().isEmpty(), qPrintable(s->objectName()));
            QVERIFY(!squadScreen::loaderOf(s)->hasPlayer());
        }
        // the gauges keep their values until a slot changes
        QCOMPARE(builder->rating(), rating);
        QCOMPARE(builder->chemistry(), chemistry);
    }

    // The formation list on a squad with players: the formation already on the pitch leaves every
    // player and both gauges as they are; another formation starts from its empty template.
    void choosingAFormationFromTheList_data()
    {
        QTest::addColumn<QString>("way");    // "tap" on the list's entry, or "keys" on the focused list
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the same formation tapped") << "tap" << "4-4-2";
        QTest::newRow("the same formation by keys") << "keys" << "4-4-2";
        QTest::newRow("another formation tapped") << "tap" << "4-3-3";
        QTest::newRow("another formation by keys") << "keys" << "4-3-3";
    }
    void choosingAFormationFromTheList()
    {
        QFETCH(QString, way);
        QFETCH(QString, chosen);
        const auto line = openWithLinkedBackLine();
        QVERIFY(line);
        const int rating = builder->rating();
        const int chemistry = builder->chemistry();
        QCOMPARE(chemistry, 20);
        QPointer<QQuickItem> keeperSlot = slotNamed(QStringLiteral("GK"));
        const int placements = builder->placement();

        auto *box = game->find(QStringLiteral("formationDropdown"));
        auto *popup = box->property("popup").value<QObject *>();
        QVERIFY(popup);
        if (way == QLatin1String("tap")) {
            QVERIFY(game->tap(QStringLiteral("formationDropdown")));
            QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testTimeout::ms(2000)));
            QQuickItem *entry = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (entry = visibleEntry(game->window()->contentItem(), chosen)); }, testTimeout::ms(2000)));
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            QVERIFY(game->tapAt(entry));
        } else {
            QVERIFY(game->tabTo(QStringLiteral("formationDropdown")));
            game->key(Qt::Key_Space);
            QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testTimeout::ms(2000)));
            const int steps = builder->formationNames().indexOf(chosen) - builder->formationNames().indexOf("4-4-2");
            for (int i = 0; i < qAbs(steps); ++i)
                game->key(steps > 0 ? Qt::Key_Down : Qt::Key_Up);
            game->key(Qt::Key_Return);
        }
        QVERIFY(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, testTimeout::ms(2000)));
        QVERIFY(waitFadedIn());
        game->wait(0.5);

        QCOMPARE(formation()->objectName(), chosen);
        QCOMPARE(builder->dropdownTextFormation(), chosen);
        QCOMPARE(box->property("displayText").toString(), chosen);
        // the gauges keep their figures either way: on the same formation they are the squad's own
        QCOMPARE(builder->rating(), rating);
        QCOMPARE(builder->chemistry(), chemistry);
        if (chosen == QLatin1String("4-4-2")) {
            QCOMPARE(builder->placement(), placements);
            QVERIFY(!keeperSlot.isNull());
            QCOMPARE(idIn(QStringLiteral("GK")), line->keeper.id);
            QCOMPARE(idIn(QStringLiteral("CB-1")), line->sameClubBack.id);
            QVERIFY(squadScreen::loaderOf(slotNamed(QStringLiteral("GK")))->hasPlayer());
            QVERIFY(!squadScreen::positionLabelOf(slotNamed(QStringLiteral("GK")))->isVisible());
            QCOMPARE(lineColour(0), QColor(Qt::green));
            QCOMPARE(builder->squad()->rating(), rating);
        } else {
            QCOMPARE(builder->placement(), placements + 1);
            for (QQuickItem *s : slotItems())
                QVERIFY2(squadScreen::loaderOf(s)->playerId().isEmpty(), qPrintable(s->objectName()));
        }
    }

    // CLEAR SLOT on a filled slot: the slot looks exactly as it did before it was ever filled, the
    // empty card with its position and nothing of the player who stood there.
    void clearingASlotLeavesOnlyTheEmptySlot()
    {
        QVERIFY(openEditor());
        const auto back = pick(QStringLiteral("position = 'CB'"), 1).first();
        own(back.id);
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QQuickItem *slot = slotNamed(QStringLiteral("CB-1"));
        QVERIFY(slot && panel);
        const auto grabSlot = [&] {
            const QRect r = slot->mapRectToScene(QRectF(0, 0, slot->width(), slot->height())).toAlignedRect();
            return game->window()->grabWindow().copy(r);
        };
        game->wait(0.3);
        const QImage before = grabSlot();

        QVERIFY(game->tapAt(slot));
        QVERIFY(QTest::qWaitFor([&] { return dialogShown(QStringLiteral("playerChooser")); }, testTimeout::ms(2000)));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        QQuickItem *card = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (card = game->item("result-" + back.id)) && card->isVisible(); }, testTimeout::ms(2000)));
        QVERIFY(game->tapAt(card));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        QTRY_VERIFY_WITH_TIMEOUT(!squadScreen::loaderOf(slot)->Name().isEmpty(), testTimeout::ms(5000));
        game->wait(0.5);
        QVERIFY(grabSlot() != before);

        QVERIFY(game->tapAt(slot));
        QVERIFY(QTest::qWaitFor([&] { return dialogShown(QStringLiteral("playerChooser")); }, testTimeout::ms(2000)));
        QVERIFY(game->tap(QStringLiteral("clearSlotButton")));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        game->wait(0.5);
        QCOMPARE(idIn(QStringLiteral("CB-1")), QString());
        // no text of the slot's card shows anything but the position
        QStringList shownTexts;
        const std::function<void(QQuickItem *)> collectTexts = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible() || child->opacity() == 0)
                    continue;
                const QString text = child->property("text").toString();
                if (child != squadScreen::positionLabelOf(slot) && !text.isEmpty())
                    shownTexts << child->objectName() + ": " + text;
                collectTexts(child);
            }
        };
        collectTexts(slot);
        QVERIFY2(shownTexts.isEmpty(), qPrintable(shownTexts.join(", ")));
        const QImage after = grabSlot();
        game->screenshot(QStringLiteral("CreateSquad-cleared"));
        QCOMPARE(after.size(), before.size());
        QVERIFY2(after == before, "the cleared slot differs from the slot never filled");
    }

    // Saving under a name: a new squad under the name of another saved squad asks first, and only
    // REPLACE writes over it; the squad being edited saved under its own name asks nothing.
    void savingUnderATakenName_data()
    {
        QTest::addColumn<QString>("opened");      // a saved squad opened for editing, or none
        QTest::addColumn<QString>("savedFirst");  // a save of this squad made before, or none
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("answer");      // how the question is answered: "replace", "cancel", "back", "keys"
        QTest::addColumn<bool>("written");
        QTest::newRow("a new squad, a free name") << "" << "" << "Saturday XI" << false << "" << true;
        QTest::newRow("a new squad, a taken name, replaced") << "" << "" << "Weekend XI" << true << "replace" << true;
        QTest::newRow("a new squad, a taken name, cancelled") << "" << "" << "Weekend XI" << true << "cancel" << false;
        QTest::newRow("a new squad, a taken name, the back key") << "" << "" << "Weekend XI" << true << "back" << false;
        QTest::newRow("a new squad, a taken name, replaced by keys") << "" << "" << "Weekend XI" << true << "keys" << true;
        QTest::newRow("names differ in case") << "" << "" << "weekend xi" << false << "" << true;
        QTest::newRow("the opened squad under its own name") << "Weekend XI" << "" << "Weekend XI" << false << "" << true;
        QTest::newRow("the opened squad under another's name") << "Weekend XI" << "" << "Cup XI" << true << "replace" << true;
        QTest::newRow("SAVE, SAVE on a new squad") << "" << "Saturday XI" << "Saturday XI" << false << "" << true;
        QTest::newRow("saved once, then under another's name") << "" << "Saturday XI" << "Cup XI" << true << "cancel" << false;
    }
    void savingUnderATakenName()
    {
        QFETCH(QString, opened);
        QFETCH(QString, savedFirst);
        QFETCH(QString, name);
        QFETCH(bool, asks);
        QFETCH(QString, answer);
        QFETCH(bool, written);
        QVERIFY(openEditor());
        const QList<catalogueCard> keepers = pick(QStringLiteral("position = 'GK'"), 3);
        QCOMPARE(keepers.size(), 3);
        for (const catalogueCard &k : keepers)
            own(k.id);
        // two squads of an earlier session, each with its own keeper
        storeSquad(QStringLiteral("Weekend XI"), keepers.at(0).id);
        storeSquad(QStringLiteral("Cup XI"), keepers.at(1).id);
        if (!opened.isEmpty()) {
            settingsStore::setString(keys::choosenSquad, opened);
            QVERIFY(game->switchTo(QStringLiteral("CreateSquad")));
            builder = game->screen()->findChild<squadBuilderCreate *>();
            chooser = game->screen()->findChild<playerChooserScript *>();
            QVERIFY(builder && chooser);
            QVERIFY(QTest::qWaitFor([&] { return builder->loadPlayers().isEmpty() && idIn("GK") == keepers.at(0).id; }, testTimeout::ms(3000)));
            QVERIFY(waitFadedIn());
            QCOMPARE(builder->squadNameSelected(), opened);
        }
        if (!savedFirst.isEmpty()) {
            place(QStringLiteral("GK"), keepers.at(1).id);
            QVERIFY(saveByTaps(savedFirst));
            QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("Squad saved!"));
            QVERIFY(QTest::qWaitFor([&] { return !saveDialog()->isVisible(); }, testTimeout::ms(2000)));
        }
        place(QStringLiteral("GK"), keepers.at(2).id);
        const QString before = storedKeeper(name);
        windowShow::instance()->clearHistory();

        QVERIFY(saveByTaps(name));
        QQuickItem *question = game->item(QStringLiteral("replaceSquadDialogPanel"));
        QVERIFY(question);
        if (asks) {
            QVERIFY(QTest::qWaitFor([&] { return dialogShown(QStringLiteral("replaceSquadDialogPanel")); }, testTimeout::ms(2000)));
            game->screenshot(QStringLiteral("CreateSquad-replace"));
            // nothing is written while the question stands
            QCOMPARE(storedKeeper(name), before);
            QVERIFY(windowShow::instance()->history().isEmpty());
            QVERIFY(game->item(QStringLiteral("replaceSquadText"))->property("text").toString().contains(name));
            if (answer == QLatin1String("replace")) {
                QVERIFY(game->tap(QStringLiteral("replaceSquadYes")));
            } else if (answer == QLatin1String("cancel")) {
                QVERIFY(game->tap(QStringLiteral("replaceSquadNo")));
            } else if (answer == QLatin1String("back")) {
                game->key(Qt::Key_Escape);
            } else {
                // the keyboard stays inside the question and reaches its buttons
                QVERIFY(game->tabTo(QStringLiteral("replaceSquadYes")));
                QVERIFY(game->focusIsOn(game->item(QStringLiteral("replaceSquadYes"))));
                game->key(Qt::Key_Return);
            }
            QVERIFY(QTest::qWaitFor([&] { return !question->isVisible(); }, testTimeout::ms(2000)));
        } else {
            game->wait(0.6);
            QVERIFY(!question->isVisible());
        }
        if (written) {
            QCOMPARE(windowShow::instance()->history(), QStringList{QStringLiteral("Squad saved!")});
            QCOMPARE(storedKeeper(name), keepers.at(2).id);
            QVERIFY(QTest::qWaitFor([&] { return !saveDialog()->isVisible(); }, testTimeout::ms(2000)));
            QCOMPARE(builder->selectedSquadToLoad(), name);
        } else {
            // the other squad stays as it was, and the name can be changed in the box still open
            game->wait(0.6);
            QVERIFY(windowShow::instance()->history().isEmpty());
            QCOMPARE(storedKeeper(name), before);
            QVERIFY(saveDialog()->isVisible());
            QCOMPARE(screenSwitcher::instance()->currentScreen(), QStringLiteral("CreateSquad"));
        }
        // the squads not named stay as they were
        if (name != QLatin1String("Weekend XI"))
            QCOMPARE(storedKeeper(QStringLiteral("Weekend XI")), keepers.at(0).id);
        if (name != QLatin1String("Cup XI"))
            QCOMPARE(storedKeeper(QStringLiteral("Cup XI")), keepers.at(1).id);
    }

    // Each found card is read out by its player's name once it shows him, not by its id: the
    // cards come in the frames after the tap, and their keys learn the names as they come.
    void theFoundCardsAreReadByTheirPlayersNames()
    {
        QVERIFY(openEditor());
        const QList<catalogueCard> strikers = pick(QStringLiteral("position = 'ST'"), 3);
        for (const catalogueCard &c : strikers)
            own(c.id);
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-1"))));
        QVERIFY(QTest::qWaitFor([&] { return dialogShown(QStringLiteral("playerChooser")); }, testTimeout::ms(2000)));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        for (const catalogueCard &c : strikers) {
            const QString name = playerRow::fromRow(playerController::loadPlayer(c.id).front()).name;
            QVERIFY(!name.isEmpty() && name != c.id);
            QQuickItem *card = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (card = game->item("result-" + c.id)) && card->isVisible(); }, testTimeout::ms(2000)));
            QCOMPARE(card->property("loader").value<cardLoader *>()->Name(), name);
            QQuickItem *key = game->item("resultKey-" + c.id);
            QVERIFY(key);
            QTRY_COMPARE_WITH_TIMEOUT(key->property("name").toString(), name, testTimeout::ms(2000));
        }
    }

    // A chemistry pass that fires late, after its search has closed and the player has opened the
    // search on the next slot, leaves that new search open with its results.
    void aLateChemistryPassLeavesTheNextSearchOpen()
    {
        QVERIFY(openEditor());
        const QList<catalogueCard> strikers = pick(QStringLiteral("position = 'ST'"), 3);
        for (const catalogueCard &c : strikers)
            own(c.id);
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-1"))));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        QQuickItem *card = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (card = game->item("result-" + strikers.first().id)) && card->isVisible(); }, testTimeout::ms(2000)));

        // the pass waits long enough here for the steps below to come before it
        const double scale = timeSource::scale();
        timeSource::setScale(1.0);
        const auto restore = qScopeGuard([scale] { timeSource::setScale(scale); });
        QSignalSpy passes(builder, &squadBuilderCreate::chemistryShown);
        QVERIFY(game->tapAt(card));
        QCOMPARE(idIn(QStringLiteral("ST-1")), strikers.first().id);
        // the search's close is done before the pass comes
        builder->playerChooser()->hide();
        QVERIFY(!panel->isVisible());
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-2"))));
        QVERIFY(panel->isVisible());
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        const QStringList offered = fill->ids();
        QCOMPARE(offered.size(), strikers.size() - 1);
        QCOMPARE(passes.count(), 0);

        QVERIFY(passes.wait(testTimeout::ms(3000)));
        game->wait(0.7);
        QVERIFY(panel->isVisible());
        QVERIFY(!builder->playerChooser()->closing());
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("ST-2"));
        QCOMPARE(fill->ids(), offered);
        // and the next pick goes on as usual
        QQuickItem *next = game->item("result-" + offered.first());
        QVERIFY(next && next->isVisible());
        QVERIFY(game->tapAt(next));
        QCOMPARE(idIn(QStringLiteral("ST-2")), offered.first());
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(3000)));
    }

    void savingReplacesASquadOfTheSameName()
    {
        QVERIFY(openEditor());
        const auto line = findBackLine();
        QVERIFY(line);
        own(line->keeper.id);
        own(line->sameClubBack.id);
        own(line->strangerBack.id);
        place(QStringLiteral("GK"), line->keeper.id);
        builder->saveSquadPre();
        QVERIFY(QTest::qWaitFor([&] { return saveDialog()->opacity() == 1.0; }, testTimeout::ms(2000)));
        builder->setSquadNameSelected(QStringLiteral("Weekend XI"));
        builder->saveSquad();
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("Squad saved!"));
        QVERIFY(QTest::qWaitFor([&] { return !saveDialog()->isVisible(); }, testTimeout::ms(2000)));
        QCOMPARE(savedSquads().size(), std::size_t(1));

        place(QStringLiteral("CB-1"), line->sameClubBack.id);
        place(QStringLiteral("CB-2"), line->strangerBack.id);
        builder->saveSquadPre();
        builder->saveSquad();
        const queryResult rows = savedSquads();
        QCOMPARE(rows.size(), std::size_t(1));
        const dbRow &row = rows.front();
        QCOMPARE(entryText(row, 0), QStringLiteral("Weekend XI"));
        QCOMPARE(entryText(row, 1), QStringLiteral("4-4-2"));
        // slot order of the template: RB, CB-1, CB-2, LB, GK, ...
        QCOMPARE(entryText(row, 2), QString());
        QCOMPARE(entryText(row, 3), line->sameClubBack.id);
        QCOMPARE(entryText(row, 4), line->strangerBack.id);
        QCOMPARE(entryText(row, 6), line->keeper.id);
        QCOMPARE(entryText(row, 12), QString());
        // the gauge texts at the moment of saving
        QCOMPARE(entryText(row, 13), QString::number(builder->rating()));
        QCOMPARE(entryText(row, 14), QString::number(builder->chemistry()));
        QVERIFY(builder->chemistry() > 0);
    }

    void badSaves_data()
    {
        QTest::addColumn<bool>("withPlayer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty name") << true << "" << "FAILED: Invalid name!" << 0;
        QTest::newRow("three blanks") << true << "   " << "FAILED: Invalid name!" << 0;
        QTest::newRow("a tab is a name") << true << "\t" << "Squad saved!" << 1;
        QTest::newRow("empty squad told first") << false << "  " << "FAILED: Empty squad!" << 0;
        QTest::newRow("empty squad with a name") << false << "Nobody" << "FAILED: Empty squad!" << 0;
    }
    void badSaves()
    {
        QFETCH(bool, withPlayer);
        QFETCH(QString, name);
        QFETCH(QString, toast);
        QFETCH(int, rows);
        QVERIFY(openEditor());
        if (withPlayer) {
            const auto keeper = pick(QStringLiteral("position = 'GK'"), 1);
            QVERIFY(!keeper.isEmpty());
            own(keeper.first().id);
            place(QStringLiteral("GK"), keeper.first().id);
        }
        builder->saveSquadPre();
        QVERIFY(QTest::qWaitFor([&] { return saveDialog()->opacity() == 1.0; }, testTimeout::ms(2000)));
        windowShow::instance()->clearHistory();
        builder->setSquadNameSelected(name);
        builder->saveSquad();
        QCOMPARE(windowShow::instance()->history(), QStringList{toast});
        QCOMPARE(int(savedSquads().size()), rows);
        // a refused save leaves the dialog open for another name; a saved one closes it
        if (rows == 0) {
            game->wait(0.8);
            QVERIFY(saveDialog()->isVisible());
        } else {
            QVERIFY(QTest::qWaitFor([&] { return !saveDialog()->isVisible(); }, testTimeout::ms(2000)));
        }
    }

    // The save dialog is on top: the back key puts it away and the editor stays; the next press
    // leaves.
    void backKeyClosesTheDialogThenLeaves()
    {
        QVERIFY(openEditor());
        builder->saveSquadPre();
        QVERIFY(QTest::qWaitFor([&] { return saveDialog()->opacity() == 1.0; }, testTimeout::ms(2000)));
        const QString target = squadBuilderCreate::backScreen();
        QCOMPARE(target, screenSwitcher::instance()->hasScreen("SquadBuilderMain") ? QStringLiteral("SquadBuilderMain")
                                                                                  : QStringLiteral("StartScene"));
        const int switches = screenSwitcher::instance()->switchCount();
        QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !saveDialog() || !saveDialog()->isVisible(); }, testTimeout::ms(2000)));
        game->wait(0.3);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QCOMPARE(game->screen()->objectName(), QStringLiteral("CreateSquad"));
        QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Escape);
        QVERIFY(game->waitForScreen(target));
    }

    void backKeyClosesTheSearchOnly()
    {
        QVERIFY(openEditor());
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-1"))));
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QVERIFY(panel && panel->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        // the slot's position became the position filter
        QCOMPARE(chooser->dropdownPosition()->currentText(), QStringLiteral("ST"));
        QVERIFY(chooser->dropdownPosition()->active());
        const int switches = screenSwitcher::instance()->switchCount();
        QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        game->wait(0.5);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QCOMPARE(game->screen()->objectName(), QStringLiteral("CreateSquad"));
    }

    // A drop-down list is on top of everything: the back key closes it and nothing else; the
    // next press takes the screen's own step.
    void backKeyClosesAnOpenListFirst_data()
    {
        QTest::addColumn<QString>("slot");     // a slot to open the search on first, or none
        QTest::addColumn<QString>("list");
        QTest::newRow("the formation list") << QString() << "formationDropdown";
        QTest::newRow("a filter of the search") << "ST-1" << "qualityFilterBox";
        QTest::newRow("the nation filter") << "CB-2" << "nationFilterBox";
    }
    void backKeyClosesAnOpenListFirst()
    {
        QFETCH(QString, slot);
        QFETCH(QString, list);
        QVERIFY(openEditor());
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        if (!slot.isEmpty()) {
            QVERIFY(game->tapAt(slotNamed(slot)));
            QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        }
        QPointer<QObject> popup = game->find(list)->property("popup").value<QObject *>();
        QVERIFY(popup);
        QVERIFY(game->tap(list));
        QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testTimeout::ms(2000)));
        const int switches = screenSwitcher::instance()->switchCount();
        QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !popup || !popup->property("visible").toBool(); }, testTimeout::ms(2000)));
        game->wait(0.5);
        QCOMPARE(screenSwitcher::instance()->switchCount(), switches);
        QCOMPARE(game->screen()->objectName(), QStringLiteral("CreateSquad"));
        QVERIFY(popup && !popup->property("visible").toBool());
        // the search it was opened from stays
        QCOMPARE(panel->isVisible(), !slot.isEmpty());
        if (!slot.isEmpty()) {
            QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
            QCOMPARE(game->screen()->objectName(), QStringLiteral("CreateSquad"));
        }
        QTest::keyClick(static_cast<QWindow *>(game->window()), Qt::Key_Escape);
        QVERIFY(game->waitForScreen(squadBuilderCreate::backScreen()));
    }

    // Another formation chosen by taps while the search is open: the search closes with the old
    // template, and a tap on a slot of the new one opens a working search for that slot.
    void aNewFormationClosesTheSearch()
    {
        QVERIFY(openEditor());
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-1"))));
        QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        auto *popup = game->find(QStringLiteral("formationDropdown"))->property("popup").value<QObject *>();
        QVERIFY(game->tap(QStringLiteral("formationDropdown")));
        QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testTimeout::ms(2000)));
        QQuickItem *entry = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (entry = visibleEntry(game->window()->contentItem(), QStringLiteral("4-3-3"))); }, testTimeout::ms(2000)));
        // a player's second tap comes later than a double click would
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QVERIFY(game->tapAt(entry));
        QVERIFY(QTest::qWaitFor([&] { return formation() && formation()->objectName() == QStringLiteral("4-3-3"); }, testTimeout::ms(2000)));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        QVERIFY(waitFadedIn());
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("CM-2"))));
        QVERIFY(QTest::qWaitFor([&] { return panel->isVisible() && panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("CM-2"));
        QCOMPARE(chooser->dropdownPosition()->currentText(), QStringLiteral("CM"));
        // the title names the position as the player knows it, not the slot
        QCOMPARE(game->item(QStringLiteral("chooserTitle"))->property("text").toString(),
                 QStringLiteral("CHOOSE PLAYER  \u00b7  CM"));
    }

    // An open search takes every tap inside its area, and a tap on an empty slot never shows an
    // empty card large: not above the panel, not as the second tap of a double tap, not through a
    // result card or the panel's own background.
    void tapsStayWithTheSearch()
    {
        QVERIFY(openEditor());
        const QList<catalogueCard> strikers = pick(QStringLiteral("position = 'ST'"), 3);
        for (const catalogueCard &c : strikers)
            own(c.id);
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QQuickItem *zoom = game->item(QStringLiteral("zoomPanel"));
        QVERIFY(panel && zoom);
        // a double tap: the first opens the search, the second lands on the same empty slot
        QQuickItem *st1 = slotNamed(QStringLiteral("ST-1"));
        const QPoint st1Point = st1->mapToScene(QPointF(st1->width() / 2, st1->height() / 2)).toPoint();
        QTest::mouseDClick(game->window(), Qt::LeftButton, Qt::NoModifier, st1Point);
        QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        game->wait(0.3);
        QVERIFY(!zoom->isVisible());
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("ST-1"));

        // an empty slot still visible above the panel
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-2"))));
        game->wait(0.3);
        QVERIFY(!zoom->isVisible());
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("ST-1"));

        // the panel's background over a slot beneath it: a point of a slot inside the panel that
        // no control of the panel covers
        const QRectF panelRect = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        QList<QRectF> controls;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                if (!child->objectName().isEmpty())
                    controls << child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
                collect(child);
            }
        };
        collect(panel);
        std::optional<QPointF> onBackground;
        for (QQuickItem *s : slotItems()) {
            const QRectF r = s->mapRectToScene(QRectF(0, 0, s->width(), s->height()));
            for (qreal y = r.top() + 4; y < r.bottom() && !onBackground; y += 4)
                for (qreal x = r.left() + 4; x < r.right() && !onBackground; x += 4) {
                    const QPointF p(x, y);
                    if (panelRect.adjusted(4, 4, -4, -4).contains(p)
                        && std::none_of(controls.cbegin(), controls.cend(), [&](const QRectF &c) { return c.contains(p); }))
                        onBackground = p;
                }
        }
        QVERIFY2(onBackground, "no slot lies under a bare part of the panel");
        QTest::mouseClick(game->window(), Qt::LeftButton, Qt::NoModifier, onBackground->toPoint());
        game->wait(0.3);
        QVERIFY(!zoom->isVisible());
        QVERIFY(panel->isVisible());
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("ST-1"));

        // a result card over an empty slot: the card goes to ST-1, the slot beneath stays as it was
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        QVERIFY(fill->count() > 0);
        // a result card that lies over a slot, tapped where the two overlap
        QString chosen, under;
        QPointF overlap;
        QVERIFY(QTest::qWaitFor([&] { return game->item(QStringLiteral("result-") + fill->ids().first()) != nullptr; }, testTimeout::ms(1000)));
        for (const QString &id : fill->ids()) {
            QQuickItem *card = game->item(QStringLiteral("result-") + id);
            if (!card || !card->isVisible() || !under.isEmpty())
                continue;
            const QRectF cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            const QRectF stripRect = game->item(QStringLiteral("resultStrip"))->mapRectToScene(QRectF(0, 0, 1e4, 1e4));
            for (QQuickItem *s : slotItems()) {
                const QRectF both = cardRect.intersected(s->mapRectToScene(QRectF(0, 0, s->width(), s->height())))
                                        .intersected(stripRect);
                if (both.width() > 8 && both.height() > 8 && under.isEmpty()) {
                    chosen = id;
                    under = s->objectName();
                    overlap = both.center();
                }
            }
        }
        QVERIFY2(!under.isEmpty(), "no result lies over a slot");
        QTest::mouseClick(game->window(), Qt::LeftButton, Qt::NoModifier, overlap.toPoint());
        QCOMPARE(idIn(QStringLiteral("ST-1")), chosen);
        QCOMPARE(idIn(under), QString());
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        game->wait(0.3);
        QVERIFY(!zoom->isVisible());
        QVERIFY(!panel->isVisible());
    }

    void searchPagesTenAtATime()
    {
        QVERIFY(openEditor());
        const QList<catalogueCard> strikers = pick(QStringLiteral("position = 'ST'"), 15);
        QCOMPARE(strikers.size(), 15);
        for (const catalogueCard &c : strikers)
            own(c.id);
        // a defender that the position filter must keep out
        own(pick(QStringLiteral("position = 'CB'"), 1).first().id);

        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-2"))));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        QCOMPARE(fill->count(), 10);
        QVERIFY(!fill->isFilling());
        QCOMPARE(settingsStore::getInt(keys::maxSearch), 0);
        // scrolling the strip to its end loads the other five
        auto *strip = qobject_cast<QQuickItem *>(game->find(QStringLiteral("resultStrip")));
        QVERIFY(strip);
        QVERIFY(QTest::qWaitFor([&] { return strip->property("contentWidth").toDouble() > strip->width(); }, testTimeout::ms(2000)));
        QMetaObject::invokeMethod(strip, "positionViewAtEnd");
        QVERIFY(QTest::qWaitFor([&] { return fill->count() == 15; }, testTimeout::ms(2000)));
        QCOMPARE(settingsStore::getInt(keys::maxSearch), 10);
        QVERIFY(fill->isFilling());
        // a second scroll to the end loads nothing more
        QMetaObject::invokeMethod(strip, "positionViewAtBeginning");
        QMetaObject::invokeMethod(strip, "positionViewAtEnd");
        fill->onScroll(1.0);
        QCOMPARE(fill->count(), 15);
        QCOMPARE(settingsStore::getInt(keys::maxSearch), 10);
        QSet<QString> expected;
        for (const catalogueCard &c : strikers)
            expected.insert(c.id);
        QCOMPARE(QSet<QString>(fill->ids().cbegin(), fill->ids().cend()), expected);
        if (!qEnvironmentVariableIsEmpty("ZEMBRA_SCREENSHOTS"))
            QTest::qWait(400); // the pictures of the cards come in
        game->screenshot(QStringLiteral("CreateSquad-search"));

        // choosing a card puts it in the slot, closes the panel and empties the strip
        const QString chosen = fill->ids().at(2);
        QMetaObject::invokeMethod(strip, "positionViewAtIndex", Q_ARG(int, 2), Q_ARG(int, 0));
        QQuickItem *card = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (card = game->item(QStringLiteral("result-") + chosen)) && card->isVisible(); }, testTimeout::ms(1000)));
        QVERIFY(game->tapAt(card));
        QCOMPARE(idIn(QStringLiteral("ST-2")), chosen);
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        QCOMPARE(fill->count(), 0);
        QVERIFY(builder->rating() > 0);
    }

    // On a desktop the mouse wheel scrolls the result strip, and scrolling it to its end that way
    // loads the next cards as dragging does.
    void theWheelScrollsTheStrip()
    {
        QVERIFY(openEditor());
        for (const catalogueCard &c : pick(QStringLiteral("position = 'ST'"), 15))
            own(c.id);
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-2"))));
        QVERIFY(game->tap(QStringLiteral("searchButton")));
        QCOMPARE(fill->count(), 10);
        auto *strip = qobject_cast<QQuickItem *>(game->find(QStringLiteral("resultStrip")));
        QVERIFY(strip);
        QVERIFY(QTest::qWaitFor([&] { return strip->property("contentWidth").toDouble() > strip->width(); }, testTimeout::ms(2000)));
        const double before = strip->property("contentX").toDouble();
        const QPointF at = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2));
        const auto turn = [&](int angle) {
            QWheelEvent wheel(at, game->window()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(game->window(), &wheel);
        };
        turn(-120); // one notch down: along the strip
        QVERIFY(QTest::qWaitFor([&] { return strip->property("contentX").toDouble() > before; }, testTimeout::ms(1000)));
        // a notch at a time until the strip's end has loaded the next page: on a busy machine the
        // strip takes longer to move, so the turns go on until the deadline, not for a fixed count
        QVERIFY(QTest::qWaitFor([&] {
            if (fill->count() < 15)
                turn(-120);
            return fill->count() >= 15;
        }, testTimeout::ms(5000)));
        QCOMPARE(fill->count(), 15);
        // back to the start, and never past it
        for (int i = 0; i < 60; ++i)
            turn(120);
        QVERIFY(QTest::qWaitFor([&] { return strip->property("contentX").toDouble() == strip->property("originX").toDouble(); }, testTimeout::ms(1000)));
    }

    void aCardIsNeverOfferedTwice()
    {
        QVERIFY(openEditor());
        // more than two pages of strikers; two of them already play
        const QList<catalogueCard> strikers = pick(QStringLiteral("position = 'ST'"), 34);
        QCOMPARE(strikers.size(), 34);
        for (const catalogueCard &c : strikers)
            own(c.id, 2);
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-1"))));
        fill->SearchPlayers();
        const QString first = fill->ids().at(0);
        const QString fifth = fill->ids().at(4);
        chooser->onPlayerChosen(first);
        QVERIFY(QTest::qWaitFor([&] { return !game->item(QStringLiteral("playerChooser"))->isVisible(); }, testTimeout::ms(2000)));
        place(QStringLiteral("ST-2"), fifth);

        QVERIFY(game->tapAt(slotNamed(QStringLiteral("LM"))));
        chooser->positionChangedReset();
        fill->SearchPlayers();
        for (int page = 0; page < 4; ++page)
            fill->onScroll(1.0);
        const QStringList offered = fill->ids();
        QVERIFY(!offered.contains(first));
        QVERIFY(!offered.contains(fifth));
        QCOMPARE(QSet<QString>(offered.cbegin(), offered.cend()).size(), offered.size());
        QCOMPARE(offered.size(), 32);
    }

    void noticesOfTheSearch()
    {
        QVERIFY(openEditor());
        windowShow::instance()->clearHistory();
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("RB"))));
        fill->SearchPlayers(); // nothing owned
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("No players found, try modifying filter!"));
        chooser->ClearPlayer();
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("Selected postion is already clear!"));
        QVERIFY(!chooser->onClubClick());
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("Choose league first!"));

        // in the challenge screen only cards owned twice are offered
        const QList<catalogueCard> backs = pick(QStringLiteral("position = 'RB'"), 2);
        own(backs.at(0).id, 1);
        fill->setIsSBC(true);
        fill->SearchPlayers();
        QCOMPARE(windowShow::instance()->lastToast(), QStringLiteral("No DUPLICATES found, try modifying filter!"));
        own(backs.at(1).id, 2);
        fill->SearchPlayers();
        QCOMPARE(fill->ids(), QStringList{backs.at(1).id});
    }

    void leagueFillsTheClubs()
    {
        QVERIFY(openEditor());
        searchFilter *league = chooser->dropdownLeague();
        searchFilter *club = chooser->dropdownClub();
        QCOMPARE(club->options(), QStringList{QStringLiteral("ANY")});
        QVERIFY(league->options().size() > 2);
        QCOMPARE(league->options().first(), QStringLiteral("ANY"));

        dbAccess db;
        db.OpenDB(dbAccess::infoFile());
        const QString leagueName = entryText(db.SingleSelectWhere("LEAGUES", "*", "ID", "=", "2").front(), 1);
        const QStringList clubs = db.MultipleSelectWhere("CLUBS", "*", "LEAGUEID", "= '", "2'", 2);
        db.CloseDB();
        QVERIFY(!clubs.isEmpty());
        QVERIFY(league->selectText(leagueName));
        chooser->addClubs();
        QVERIFY(league->active());
        // the league's clubs, by name
        QCOMPARE(club->options(), QStringList{QStringLiteral("ANY")} + playerSearch::byName(clubs));
        QVERIFY(chooser->onClubClick());

        // a club of that league narrows the search to its cards
        const QList<catalogueCard> all = pick(QStringLiteral("leagueId = '2' AND position = 'CM'"), 40);
        QVERIFY(!all.isEmpty());
        const QString clubId = all.first().club;
        for (const catalogueCard &c : pick(QStringLiteral("position = 'CM'"), 40))
            own(c.id);
        dbAccess info;
        info.OpenDB(dbAccess::infoFile());
        const QString clubName = entryText(info.SingleSelectWhere("CLUBS", "*", "ID", "=", clubId).front(), 2);
        info.CloseDB();
        QVERIFY(club->selectText(clubName));
        chooser->clubsChanged();
        QVERIFY(club->active());
        chooser->dropdownPosition()->selectText(QStringLiteral("CM"));
        chooser->positionChanged();
        fill->SearchPlayers();
        QVERIFY(fill->count() > 0);
        QCOMPARE(fill->clubId(), clubId);
        for (const QString &id : fill->ids())
            QCOMPARE(entryText(playerController::loadPlayer(id).front(), 11), clubId);

        chooser->leagueChangedReset();
        QCOMPARE(club->options(), QStringList{QStringLiteral("ANY")});
        QVERIFY(!club->active());
        QVERIFY(!league->active());
        QCOMPARE(league->currentIndex(), 0);
    }

    void gaugeColours_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("colour");
        QTest::newRow("80 green") << 80 << "#008000";
        QTest::newRow("79 orange") << 79 << "#ffa500";
        QTest::newRow("50 orange") << 50 << "#ffa500";
        QTest::newRow("49 red") << 49 << "#ff0000";
        QTest::newRow("100 green") << 100 << "#008000";
    }
    void gaugeColours()
    {
        QFETCH(int, value);
        QFETCH(QString, colour);
        QVERIFY(openEditor());
        builder->setRating(value);
        builder->setChemistry(value);
        for (const QString gauge : {QStringLiteral("rating"), QStringLiteral("chemistry")}) {
            QQuickItem *bar = game->item(gauge + "Bar");
            QQuickItem *number = game->item(gauge + "Number");
            QQuickItem *track = game->item(gauge + "Track");
            QVERIFY(bar && number && track);
            QCOMPARE(number->property("text").toString(), QString::number(value));
            QCOMPARE(bar->property("color").value<QColor>().name(), colour);
            QVERIFY(QTest::qWaitFor([&] { return qAbs(bar->width() - (track->width() - 4) * value / 100.0) < 0.5; }, testTimeout::ms(2000)));
        }
    }
    void cleanupTestCase() { game.reset(); }

    void linesFollowThePlayers()
    {
        QVERIFY(openEditor());
        const auto line = findBackLine();
        QVERIFY(line);
        for (const catalogueCard &c : {line->keeper, line->sameClubBack, line->strangerBack, line->sameNationBack})
            own(c.id);
        // 4-4-2: the first line joins the keeper and CB-1
        QCOMPARE(slotItems().at(builder->lines()->object1(0))->objectName(), QStringLiteral("GK"));
        QCOMPARE(slotItems().at(builder->lines()->object2(0))->objectName(), QStringLiteral("CB-1"));
        QCOMPARE(lineColour(0), QColor(Qt::red));

        place(QStringLiteral("GK"), line->keeper.id);
        place(QStringLiteral("CB-1"), line->sameClubBack.id);
        QCOMPARE(lineColour(0), QColor(Qt::green));
        QCOMPARE(drawnColour(0), QColor(Qt::green));
        QCOMPARE(builder->chemistry(), 20);

        place(QStringLiteral("CB-1"), line->strangerBack.id);
        QCOMPARE(lineColour(0), QColor(Qt::red));
        QCOMPARE(drawnColour(0), QColor(Qt::red));
        QCOMPARE(builder->chemistry(), 6); // only the position fits: 3 + 3

        place(QStringLiteral("CB-1"), line->sameNationBack.id);
        QCOMPARE(lineColour(0), LineRendererScript::orangeColour());
        QCOMPARE(drawnColour(0), LineRendererScript::orangeColour());
        QCOMPARE(builder->chemistry(), 20); // weak links lift cards in position to 10 as well

        // clearing the slot takes the line back to red and the card out of the sums
        chooser->setClickedSlot(slotNamed(QStringLiteral("CB-1"))->property("slotIndex").toInt());
        QSignalSpy shown(builder, &squadBuilderCreate::chemistryShown);
        chooser->ClearPlayer();
        QVERIFY(shown.wait(testTimeout::ms(2000)));
        QCOMPARE(idIn(QStringLiteral("CB-1")), QString());
        QVERIFY(squadScreen::positionLabelOf(slotNamed(QStringLiteral("CB-1")))->isVisible());
        QCOMPARE(lineColour(0), QColor(Qt::red));
        QCOMPARE(builder->chemistry(), 3);
    }

    void linesStayRedUntilTheFormationHasFadedIn()
    {
        const auto line = openWithLinkedBackLine();
        QVERIFY(line);
        QCOMPARE(lineColour(0), QColor(Qt::green));
        // a new formation starts transparent: its lines are red whatever its slots hold
        builder->loadFormation();
        QVERIFY(formation()->opacity() < 1.0);
        QVERIFY(!builder->lines()->active());
        chooser->setClickedSlot(slotNamed(QStringLiteral("GK"))->property("slotIndex").toInt());
        chooser->onPlayerChosen(line->keeper.id);
        chooser->setClickedSlot(slotNamed(QStringLiteral("CB-1"))->property("slotIndex").toInt());
        chooser->onPlayerChosen(line->sameClubBack.id);
        // nothing has let the fade run yet
        QVERIFY(formation()->opacity() < 1.0);
        QCOMPARE(lineColour(0), QColor(Qt::red));
        QVERIFY(waitFadedIn());
        QCOMPARE(lineColour(0), QColor(Qt::green));
    }

    void aSlotTapWhileSearchingZoomsTheCard()
    {
        QVERIFY(openEditor());
        const auto striker = pick(QStringLiteral("position = 'ST'"), 1).first();
        own(striker.id);
        place(QStringLiteral("ST-2"), striker.id);
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-1"))));
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        QQuickItem *zoom = game->item(QStringLiteral("zoomPanel"));
        QVERIFY(zoom && !zoom->isVisible());
        // with the search open, a tap on another slot shows that slot's card large
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("ST-2"))));
        QVERIFY(zoom->isVisible());
        auto *zoomCard = game->item(QStringLiteral("zoomCard"));
        QCOMPARE(squadScreen::loaderOf(zoomCard)->playerId(), striker.id);
        QVERIFY(squadScreen::loaderOf(zoomCard)->hasPlayer());
        QVERIFY(!squadScreen::loaderOf(zoomCard)->compact());
        // the search still edits the slot it was opened for
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("ST-1"));
    }

    void theClubListWaitsForALeague()
    {
        QVERIFY(openEditor());
        QVERIFY(game->tapAt(slotNamed(QStringLiteral("CM-1"))));
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QVERIFY(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, testTimeout::ms(2000)));
        windowShow::instance()->clearHistory();
        QVERIFY(game->tap(QStringLiteral("clubFilterBox")));
        QVERIFY(QTest::qWaitFor([&] { return !windowShow::instance()->history().isEmpty(); }, testTimeout::ms(2000)));
        QCOMPARE(windowShow::instance()->history(), QStringList{QStringLiteral("Choose league first!")});
        auto *box = game->find(QStringLiteral("clubFilterBox"));
        auto *popup = box->property("popup").value<QObject *>();
        QVERIFY(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, testTimeout::ms(2000)));
    }

    // On every formation, a squad put together slot by slot shows on its gauges what the rules
    // work out from the same players, and saves those figures.
    void everyFormationShowsTheRulesFigures_data()
    {
        QTest::addColumn<QString>("formationName");
        for (const QString &name : formationTemplate::formationNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyFormationShowsTheRulesFigures()
    {
        QFETCH(QString, formationName);
        QVERIFY(openEditor(formationName));
        const auto f = formationTemplate::loadFormation(formationName);
        QVERIFY(f);
        QList<chemPlayer> players;
        QStringList ratings;
        QStringList used;
        for (int i = 0; i < f->playerSlots.size(); ++i) {
            // every fourth card plays out of position; the rest come from a spread of the catalogue
            const QString position = i % 4 == 3 ? QStringLiteral("CM") : f->playerSlots.at(i).position;
            const QList<catalogueCard> found = pick(QStringLiteral("position = '%1'").arg(position), 40);
            QVERIFY(!found.isEmpty());
            QString id;
            for (int k = (i * 7) % found.size(); id.isEmpty() || used.contains(id); k = (k + 1) % found.size())
                id = found.at(k).id;
            used << id;
            own(id);
            place(f->playerSlots.at(i).name, id);
            const playerRow row = playerRow::fromRow(playerController::loadPlayer(id).front());
            players.append(chemPlayer{id, row.position, row.clubId, row.leagueId, row.nationId});
            ratings.append(row.rating);
        }
        const chemistryResult expected = squadChemistry::evaluate(*f, players);
        QCOMPARE(builder->chemistry(), expected.shown);
        QCOMPARE(builder->rating(), squadRules::setRating(0, ratings));
        builder->saveSquadPre();
        builder->setSquadNameSelected(QStringLiteral("All ") + formationName);
        builder->saveSquad();
        const queryResult rows = savedSquads();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(entryText(rows.front(), 13), QString::number(squadRules::setRating(0, ratings)));
        QCOMPARE(entryText(rows.front(), 14), QString::number(expected.shown));
    }

    // No two cards of a formation overlap or touch, so every card and every line between them
    // shows. The stage scales as a whole with the window, so this holds at every window size.
    void cardsNeverOverlap_data()
    {
        QTest::addColumn<QString>("formationName");
        for (const QString &name : formationTemplate::formationNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void cardsNeverOverlap()
    {
        QFETCH(QString, formationName);
        QVERIFY(openEditor(formationName));
        const QList<QQuickItem *> cards = slotItems();
        QCOMPARE(cards.size(), 11);
        for (int a = 0; a < cards.size(); ++a)
            for (int b = a + 1; b < cards.size(); ++b) {
                const QRectF ra = cards.at(a)->mapRectToScene(QRectF(0, 0, cards.at(a)->width(), cards.at(a)->height()));
                const QRectF rb = cards.at(b)->mapRectToScene(QRectF(0, 0, cards.at(b)->width(), cards.at(b)->height()));
                // a gap of a few pixels at least, so no card touches another
                QVERIFY2(!ra.adjusted(-2, -2, 2, 2).intersects(rb.adjusted(-2, -2, 2, 2)),
                         qPrintable(cards.at(a)->objectName() + " touches " + cards.at(b)->objectName()));
            }
        game->screenshot(QStringLiteral("CreateSquad-formation-") + formationName);
    }

    // While the search stands open the pitch above it looks as it did before, and when the search
    // closes the whole editor is back as it was: every pixel,
    // its slots taking taps (the one that lay under the search too) and, when the keys opened it,
    // the keyboard back on the slot they opened it from.
    void theEditorStaysWholeBehindTheSearch_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QSize>("windowSize"); // the stage scaled to another window, or kept
        QTest::newRow("tapped on the window") << false << QSize();
        QTest::newRow("by the keys") << true << QSize();
        QTest::newRow("tapped, in a window of another size") << false << QSize(500, 820);
    }
    void theEditorStaysWholeBehindTheSearch()
    {
        QFETCH(bool, byKeys);
        QFETCH(QSize, windowSize);
        QVERIFY(openEditor());
        if (windowSize.isValid())
            QVERIFY(game->resize(windowSize.width(), windowSize.height()));
        const auto strikers = pick(QStringLiteral("position = 'ST'"), 1);
        QCOMPARE(strikers.size(), 1);
        own(strikers.at(0).id);
        place(QStringLiteral("ST-1"), strikers.at(0).id);
        QQuickItem *panel = game->item(QStringLiteral("playerChooser"));
        QQuickItem *pitch = game->item(QStringLiteral("pitch"));
        QQuickItem *slot = slotNamed(QStringLiteral("ST-2"));
        QVERIFY(panel && pitch && slot);
        QTRY_VERIFY_WITH_TIMEOUT(squadScreen::loaderOf(slotNamed(QStringLiteral("ST-1")))->images()->pendingLoads() == 0,
                                 testTimeout::ms(5000));
        if (byKeys)
            QVERIFY(game->tabTo(slot));
        game->wait(1.5);
        QWindow *window = game->window();
        const QImage before = game->window()->grabWindow();
        game->screenshot(QStringLiteral("CreateSquad-beforeSearch"));
        // How many pixels of a rectangle differ between two pictures by more than `levels` in a
        // colour channel, leaving out the slot the search was opened from (the keyboard's ring
        // goes from it) when asked.
        const QRect opener = slot->mapRectToScene(QRectF(0, 0, slot->width(), slot->height())).toAlignedRect().adjusted(-12, -12, 12, 12);
        const auto differing = [opener](const QImage &a, const QImage &b, const QRect &r, int levels, bool leaveOut) {
            if (a.size() != b.size())
                return r.width() * r.height();
            const QImage x = a.convertToFormat(QImage::Format_ARGB32);
            const QImage y = b.convertToFormat(QImage::Format_ARGB32);
            int count = 0;
            for (int row = r.top(); row <= r.bottom(); ++row)
                for (int col = r.left(); col <= r.right(); ++col) {
                    if (leaveOut && opener.contains(col, row))
                        continue;
                    const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
                    if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > levels)
                        ++count;
                }
            return count;
        };

        if (byKeys)
            QTest::keyClick(window, Qt::Key_Return);
        else
            QVERIFY(game->tapAt(slot));
        QVERIFY(QTest::qWaitFor([&] { return dialogShown(QStringLiteral("playerChooser")); }, testTimeout::ms(2000)));
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("ST-2"));
        game->wait(0.3);
        const QRectF panelArea = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        const QRect above = pitch->mapRectToScene(QRectF(0, 0, pitch->width(), pitch->height()))
                                .toAlignedRect()
                                .intersected(QRect(0, 0, before.width(), int(panelArea.top()) - 4));
        QVERIFY(above.height() > 100);
        game->screenshot(QStringLiteral("CreateSquad-searchOpen"));
        // the pitch above the search is drawn exactly as before it opened
        QCOMPARE(differing(before, game->window()->grabWindow(), above, 0, true), 0);

        if (byKeys)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QVERIFY(game->tap(QStringLiteral("chooserClose")));
        QVERIFY(QTest::qWaitFor([&] { return !panel->isVisible(); }, testTimeout::ms(2000)));
        game->wait(1.5);
        if (byKeys)
            QTRY_VERIFY_WITH_TIMEOUT(game->focusIsOn(slot), testTimeout::ms(2000));
        QCOMPARE(differing(before, game->window()->grabWindow(), QRect(QPoint(0, 0), before.size()), 0, false), 0);

        // the slot that lay under the search takes a tap again, and the search opens for it
        QQuickItem *keeper = slotNamed(QStringLiteral("GK"));
        QVERIFY(keeper && panelArea.contains(keeper->mapToScene(QPointF(keeper->width() / 2, keeper->height() / 2))));
        if (byKeys) {
            QVERIFY(game->tabTo(keeper));
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            QVERIFY(game->tapAt(keeper));
        }
        QVERIFY(QTest::qWaitFor([&] { return dialogShown(QStringLiteral("playerChooser")); }, testTimeout::ms(2000)));
        QCOMPARE(chooser->clickedSlotName(), QStringLiteral("GK"));
    }

    void aSquadOnAFormationThisBuildLacks()
    {
        QVERIFY(openEditor(QStringLiteral("3-5-2")));
        const auto keeper = pick(QStringLiteral("position = 'GK'"), 1).first();
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        QStringList ids(11);
        ids[4] = keeper.id;
        QCOMPARE(db.InsertIntoSquadSave("Old", "../../secret", ids, "55", "40"), 1);
        db.CloseDB();
        settingsStore::setString(keys::choosenSquad, QStringLiteral("Old"));
        QVERIFY(game->switchTo(QStringLiteral("CreateSquad")));
        builder = game->screen()->findChild<squadBuilderCreate *>();
        QVERIFY(builder);
        // no path is made of the stored name: the squad lands on the default formation
        QVERIFY(QTest::qWaitFor([&] { return formation() != nullptr; }, testTimeout::ms(3000)));
        QCOMPARE(formation()->objectName(), QStringLiteral("4-4-2"));
        QVERIFY(QTest::qWaitFor([&] { return builder->loadPlayers().isEmpty(); }, testTimeout::ms(2000)));
        QCOMPARE(idIn(QStringLiteral("GK")), keeper.id);
        QCOMPARE(builder->rating(), 55);
        QCOMPARE(builder->chemistry(), 40);
    }
};

QTEST_MAIN(tst_createSquad)
#include "tst_createSquad.moc"
