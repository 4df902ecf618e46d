/*
 * Runs the squad editor: one event-loop turn after its QML file completes, it takes the squad
 * named in the settings, if there is one, and places a formation. Loading is staged: the saved row
 * sets the formation name and queues the player ids, the template then creates the slots, and a
 * delayed step moves the ids into them. Rating, chemistry and saving read the slots' card loaders
 * back in slot order, which is also the order of the queued ids and of the indices in the link
 * pairs. The steps that open, load, save or run from a timer catch sqlError and log it.
 */
#include "squad/squadBuilderCreate.h"

#include "data/nameRules.h"

#include "squad/LineRendererScript.h"
#include "cards/cardLoader.h"
#include "data/dbAccess.h"
#include "data/devLog.h"
#include "app/screenSwitcher.h"
#include "data/settingsKeys.h"
#include "data/settingsStore.h"
#include "data/sqliteDb.h"
#include "squad/squadChemistry.h"
#include "squad/squadController.h"
#include "squad/squadRules.h"
#include "app/survivors.h"
#include "data/timeSource.h"
#include "shell/windowShow.h"

#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTimer>

#include <algorithm>

namespace {
const QString instanceUrl = QStringLiteral("qrc:/qt/qml/Zembra/FormationInstance.qml");
const QString defaultFormation = QStringLiteral("4-4-2");
} // namespace

squadBuilderCreate::squadBuilderCreate(QObject *parent)
    : QObject(parent), m_formationNames(formationTemplate::formationNames())
{
    // The default is kept when it is listed, or when the list is empty and there is nothing else
    // to choose. With only 3-4-3 and 4-3-3 listed, in that order, the editor starts on 3-4-3.
    m_formation = m_formationNames.contains(defaultFormation) || m_formationNames.isEmpty()
        ? defaultFormation
        : m_formationNames.first();
    connect(screenSwitcher::instance(), &screenSwitcher::backPressed, this, &squadBuilderCreate::backKey);
}

squadBuilderCreate::~squadBuilderCreate() = default;

void squadBuilderCreate::componentComplete()
{
    // the screen's other items are complete only once the whole file is: start on the next turn
    QTimer::singleShot(0, this, &squadBuilderCreate::open);
}

void squadBuilderCreate::open()
{
    try {
        const QString chosen = settingsStore::getString(keys::choosenSquad);
        if (!chosen.isEmpty()) {
            m_selectedSquadToLoad = chosen;
            Q_EMIT selectedSquadToLoadChanged();
            setSquadNameSelected(chosen);
            // The choice is used once: clearing it means that a later opening without a new choice
            // starts with no squad loaded.
            settingsStore::setString(keys::choosenSquad, QString());
            loadSquad(chosen);
        }
        // Must follow loadSquad, which sets the formation name read here; the other way round, the
        // pitch would show the default formation under the saved squad's caption. It also runs
        // when the squad was not found, so the editor still gets a pitch.
        loadFormation();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "opening the squad editor failed:" << e.text();
    }
}

void squadBuilderCreate::loadSquad(const QString &squadName)
{
    try {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        const queryResult result = db.SingleSelectWhere(QStringLiteral("savedSquads"), QStringLiteral("*"),
                                                        QStringLiteral("squadName"), QStringLiteral("= '"),
                                                        squadName + QLatin1Char('\''));
        db.CloseDB();
        // An unknown name leaves the formation, the gauges and the queued players as they were.
        if (result.empty()) {
            qCWarning(lcSquad) << "no saved squad named" << squadName;
            return;
        }
        const dbRow &row = result.front();
        setDropdownTextFormation(entryText(row, 1));
        // Columns 2 to 12 are the eleven player ids, so on an empty queue column 2 lands at index
        // 0 and column 12 at index 10, matching the slot indices.
        for (std::size_t i = 2; i <= 12; ++i)
            m_loadPlayers.append(entryText(row, i));
        Q_EMIT loadPlayersChanged();
        // Text that is not a number becomes 0, which setRating and setChemistry receive as an
        // override of zero; for setChemistry that means a computed pass instead of a fixed value.
        setRating(entryText(row, 13).trimmed().toInt());
        setChemistry(entryText(row, 14).trimmed().toInt());
        // Only schedules the filling: when called from open, the slots do not exist until
        // loadFormation has run.
        setValues();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "cannot load the squad" << squadName << e.text();
    }
}

// Reads the template named by the drop-down and puts it on the pitch. If it cannot be read, an
// instance already standing is kept, and only an empty pitch falls back to another formation.
void squadBuilderCreate::loadFormation()
{
    try {
        QStringList errors;
        auto formation = formationTemplate::loadFormation(m_formation, QStringLiteral(":/"), &errors);
        if (!formation) {
            qCWarning(lcSquad) << "cannot load the formation" << m_formation << errors;
            // a squad saved on a formation this build does not ship still gets a pitch to stand on
            if (m_instance || m_formationNames.isEmpty())
                return;
            // The caption changes together with the fallback, so the name shown, the name placed
            // and the name later saved stay the same.
            setDropdownTextFormation(m_formationNames.contains(defaultFormation) ? defaultFormation : m_formationNames.first());
            formation = formationTemplate::loadFormation(m_formation);
            if (!formation)
                return;
        }
        placeTemplate(*formation, m_formation);
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "loading the formation failed:" << e.text();
    }
}

// Replaces the formation instance and returns false, leaving the old one in place, when there is
// no engine, no container or the component cannot be created.
bool squadBuilderCreate::placeTemplate(const formationTemplate &formation, const QString &name)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || !m_mySquad) {
        qCWarning(lcSquad) << "the editor has no engine or no squad container";
        return false;
    }
    QQmlComponent component(engine, QUrl(instanceUrl));
    QVariantList slotData;
    for (qsizetype i = 0; i < formation.playerSlots.size(); ++i) {
        const formationSlot &s = formation.playerSlots.at(i);
        slotData.append(QVariantMap{{QStringLiteral("name"), s.name},
                                    {QStringLiteral("slotIndex"), int(i)},
                                    {QStringLiteral("px"), s.x},
                                    {QStringLiteral("py"), s.y}});
    }
    // Creation is split in two so that the slot data can be set before completeCreate; bindings
    // and completion handlers in the instance then see it from the start.
    QObject *created = component.beginCreate(qmlContext(this) ? qmlContext(this) : engine->rootContext());
    auto *instance = qobject_cast<QQuickItem *>(created);
    if (!instance) {
        qCWarning(lcSquad) << "cannot make the formation instance:" << component.errorString();
        delete created;
        return false;
    }
    // the previous instance goes with every slot and placed player
    for (QQuickItem *old : m_mySquad->childItems()) {
        // Unparenting takes the old item out of the container at once, while deleteLater puts off
        // its destruction until control is back in the event loop, in case one of its own handlers
        // led here. The loop walks a copy of the child list, so changing parents does not disturb
        // it.
        old->setParentItem(nullptr);
        old->setVisible(false);
        old->deleteLater();
    }
    instance->setParent(m_mySquad);
    instance->setParentItem(m_mySquad);
    instance->setObjectName(name);
    // Starts invisible so that the new pitch does not flash at full opacity before the fade
    // begins.
    instance->setOpacity(0);
    component.setInitialProperties(instance, {{QStringLiteral("slotData"), slotData}});
    component.completeCreate();
    // Has to be set before lines() is called, since that searches m_instance for the painter.
    m_instance = instance;

    if (LineRendererScript *painter = lines())
        painter->setLines(slotsOf(instance), formation.links);
    Fade(instance, 0, 1);
    // The controller belongs to the instance, so every newly placed formation has to be given the
    // panels again.
    if (auto *controller = instance->property("squadController").value<squadController *>()) {
        controller->setPlayerChooser(m_playerChooser);
        controller->setZoomPanel(m_zoomPanel);
    }
    setDefaultPositions(instance);
    Q_EMIT formationInstanceChanged();
    return true;
}

// Sorts by the slotIndex property because the child list need not be in slot order: children with
// indices 2, 0, 1 come back as 0, 1, 2. Link pairs, queued ids and saved ids all rely on this
// order. A null instance gives an empty list.
QList<QQuickItem *> squadBuilderCreate::slotsOf(QQuickItem *instance)
{
    QList<QQuickItem *> found;
    if (!instance)
        return found;
    for (QQuickItem *child : instance->childItems())
        if (child->property("tag").toString() == QLatin1String("Player"))
            found.append(child);
    std::stable_sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->property("slotIndex").toInt() < b->property("slotIndex").toInt();
    });
    return found;
}

cardLoader *squadBuilderCreate::loaderOf(QQuickItem *slotItem)
{
    return slotItem ? slotItem->property("loader").value<cardLoader *>() : nullptr;
}

QQuickItem *squadBuilderCreate::positionLabelOf(QQuickItem *slotItem)
{
    return slotItem ? slotItem->property("positionLabel").value<QQuickItem *>() : nullptr;
}

// Looks only at direct children of the instance. The result is null before the first formation is
// placed or when no child is called "Lines", so callers must check it.
LineRendererScript *squadBuilderCreate::lines() const
{
    if (!m_instance)
        return nullptr;
    for (QQuickItem *child : m_instance->childItems())
        if (child->objectName() == QLatin1String("Lines"))
            return child->property("painter").value<LineRendererScript *>();
    return nullptr;
}

// Derives each label from the slot's object name. It has to run before setValues fills the slots,
// because that passes the label's text on to the card.
void squadBuilderCreate::setDefaultPositions(QQuickItem *obj)
{
    for (QQuickItem *slotItem : slotsOf(obj))
        if (QQuickItem *label = positionLabelOf(slotItem))
            label->setProperty("text", formationTemplate::positionOf(slotItem->objectName()));
}

// Only fades in: an end value not above the start is ignored. The distance is also the time given
// to timeSource::ms, so 0 to 1 passes 1 and 0.5 to 1 passes 0.5.
void squadBuilderCreate::Fade(QQuickItem *obj, double fadeFrom, double fadeTo)
{
    if (!obj || fadeFrom >= fadeTo)
        return;
    auto *animation = new QPropertyAnimation(obj, "opacity", obj);
    animation->setStartValue(fadeFrom);
    animation->setEndValue(fadeTo);
    animation->setDuration(timeSource::ms(fadeTo - fadeFrom));
    QPointer<QQuickItem> target(obj);
    // Pins the opacity to exactly 1, the value at which the link painter is meant to become
    // active.
    connect(animation, &QPropertyAnimation::finished, obj, [target] {
        if (target)
            target->setOpacity(1.0);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Moves the queued ids into the slots after a short delay, which lets a loadFormation call later
// in the same turn create those slots first. With nothing queued it ends without emitting
// valuesSet.
void squadBuilderCreate::setValues()
{
    QTimer::singleShot(timeSource::ms(0.2), this, [this] {
        try {
            if (m_loadPlayers.isEmpty())
                return;
            const QList<QQuickItem *> slotList = slotItems();
            // Stops at the shorter of the two lists. An empty id is skipped but still uses up its
            // slot, so the ids a, empty, c fill slots 0 and 2.
            for (qsizetype i = 0; i < slotList.size() && i < m_loadPlayers.size(); ++i) {
                const QString id = m_loadPlayers.at(i);
                cardLoader *loader = loaderOf(slotList.at(i));
                if (id.isEmpty() || !loader)
                    continue;
                loader->setPlayerId(id);
                loader->setPlayer(true);
                QQuickItem *label = positionLabelOf(slotList.at(i));
                loader->setChem(label ? label->property("text").toString() : QString());
            }
            // Emptied once used, so that another setValues call does not put the same players back
            // over later changes.
            m_loadPlayers.clear();
            Q_EMIT loadPlayersChanged();
            Q_EMIT valuesSet();
        } catch (const sqlError &e) {
            qCWarning(lcSquad) << "filling the slots failed:" << e.text();
        }
    });
}

// Hands squadRules both the override and the ratings of the slots that have a loader. The ratings
// are empty while no formation is placed, as when open loads a saved squad.
void squadBuilderCreate::setRating(int ratingOverride)
{
    QStringList ratings;
    for (QQuickItem *slotItem : slotItems())
        if (cardLoader *loader = loaderOf(slotItem))
            ratings.append(loader->Rating());
    const int value = squadRules::setRating(ratingOverride, ratings);
    if (value == m_rating)
        return;
    m_rating = value;
    Q_EMIT ratingChanged();
}

// A value other than 0 is shown at once as given, while 0 asks for a computed pass. An override of
// 80 therefore never reads the slots.
void squadBuilderCreate::setChemistry(int chemOverride)
{
    if (chemOverride != 0) {
        showChemistry(chemOverride);
        return;
    }
    // the painter recolours its lines as soon as a slot changes; the pass reads them a moment later
    QTimer::singleShot(timeSource::ms(0.1), this, [this] {
        try {
            computeChemistry();
        } catch (const sqlError &e) {
            qCWarning(lcSquad) << "the chemistry pass failed:" << e.text();
        }
    });
}

void squadBuilderCreate::computeChemistry()
{
    const QList<QQuickItem *> slotList = slotItems();
    LineRendererScript *painter = lines();
    QList<chemPlayer> players;
    QList<chemCard> cards;
    for (QQuickItem *slotItem : slotList) {
        players.append(LineRendererScript::playerOf(slotItem));
        chemCard card;
        if (cardLoader *loader = loaderOf(slotItem))
            card.playerChem = loader->playerChem();
        // Added even for a slot without a loader: players and cards must keep one entry per slot,
        // or the link indices would point at the wrong player.
        cards.append(card);
    }
    // The kinds come from the painter's current colours, so the result matches the lines on
    // screen. Without a painter the pass gets no links and a false last argument.
    const int chemistry = painter
        ? squadChemistry::setChemistry(0, players, painter->links(), painter->kinds(), cards, true)
        : squadChemistry::setChemistry(0, players, {}, {}, cards, false);
    // The pass has written its per-card results into cards, and they go back to the loaders by the
    // same index.
    for (qsizetype i = 0; i < slotList.size(); ++i)
        if (cardLoader *loader = loaderOf(slotList.at(i))) {
            loader->setPlayerMaxChem(cards.at(i).playerMaxChem);
            loader->setHasRed(cards.at(i).hasRed);
            loader->setStringLinkNum(cards.at(i).stringLinkNum);
        }
    showChemistry(chemistry);
}

void squadBuilderCreate::showChemistry(int chemistry)
{
    const int shown = squadChemistry::shownChemistry(chemistry);
    if (shown != m_chemistry) {
        m_chemistry = shown;
        Q_EMIT chemistryChanged();
    }
    closeChooser();
    // Emitted even when the value is unchanged, so code waiting for a pass to end is not left
    // waiting.
    Q_EMIT chemistryShown();
}

// Calls a QML function by name. Untyped QML parameters arrive as QVariant, so the argument has to
// be wrapped in that type for the call to match. A null panel is ignored.
void squadBuilderCreate::callPanel(QQuickItem *panel, const char *method)
{
    if (panel)
        QMetaObject::invokeMethod(panel, method, Q_ARG(QVariant, QVariant(0)));
}

void squadBuilderCreate::closeChooser()
{
    if (!m_playerChooser || !m_playerChooser->isVisible() || m_chooserClosing)
        return;
    // Set before the call: a panel that hides at once clears the flag from its visibleChanged
    // handler, and setting it afterwards would leave it stuck and block the next close.
    m_chooserClosing = true;
    callPanel(m_playerChooser, "closePanel");
}

void squadBuilderCreate::saveSquad()
{
    try {
        QStringList ids;
        for (QQuickItem *slotItem : slotItems()) {
            cardLoader *loader = loaderOf(slotItem);
            // A slot without a loader adds an empty id, so each id stays at its slot's position in
            // the saved row.
            ids.append(loader ? loader->playerId() : QString());
        }
        // an empty squad is told first, before the database is opened
        const QString problem = squadRules::saveSquadProblem(ids, m_squadName);
        if (!problem.isEmpty()) {
            windowShow::instance()->showToastOnUiThread(problem);
            return;
        }
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        const int saved = db.InsertIntoSquadSave(m_squadName, m_formation, ids, QString::number(m_rating),
                                                 QString::number(m_chemistry));
        db.CloseDB();
        // Only a result of 1 closes the dialog and confirms the save; after any other result the
        // dialog stays open.
        if (saved == 1) {
            callPanel(m_saveSquadPanel, "closePanel");
            windowShow::instance()->showToastOnUiThread(QStringLiteral("Squad saved!"));
        }
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "saving the squad failed:" << e.text();
    }
}

void squadBuilderCreate::saveSquadPre()
{
    callPanel(m_saveSquadPanel, "showPanel");
}

void squadBuilderCreate::saveSquadCancel()
{
    callPanel(m_saveSquadPanel, "closePanel");
}

void squadBuilderCreate::cancelButton()
{
    closeChooser();
}

QString squadBuilderCreate::backScreen()
{
    // the squad list is the way back; a build without it goes home
    const QString list = QStringLiteral("SquadBuilderMain");
    return screenSwitcher::instance()->hasScreen(list) ? list : QStringLiteral("StartScene");
}

void squadBuilderCreate::backButton()
{
    survivors::buttonClick();
    screenSwitcher::instance()->switchTo(backScreen());
}

void squadBuilderCreate::backKey()
{
    // the dialog closing does not use up the key: the same press also leaves the screen
    if (m_saveSquadPanel && m_saveSquadPanel->isVisible())
        callPanel(m_saveSquadPanel, "closePanel");
    // A visible chooser uses up the key even while it is already closing, so a second quick press
    // does not leave the screen; only a press after it has gone does.
    if (m_playerChooser && m_playerChooser->isVisible()) {
        closeChooser();
        return;
    }
    screenSwitcher::instance()->switchTo(backScreen());
}

bool squadBuilderCreate::ConsistsOfWhiteSpace(const QString &s)
{
    return nameRules::ConsistsOfWhiteSpace(s);
}

// Changes only the stored name and the caption; the pitch stays as it is until loadFormation runs.
void squadBuilderCreate::setDropdownTextFormation(const QString &name)
{
    if (m_formation == name)
        return;
    m_formation = name;
    Q_EMIT dropdownTextFormationChanged();
}

void squadBuilderCreate::setMySquad(QQuickItem *item)
{
    if (m_mySquad == item)
        return;
    m_mySquad = item;
    Q_EMIT mySquadChanged();
}

void squadBuilderCreate::setPlayerChooser(QQuickItem *item)
{
    if (m_playerChooser == item)
        return;
    // The old panel's signals are cut and the closing flag is reset, because a close begun on that
    // panel says nothing about the new one.
    if (m_playerChooser)
        disconnect(m_playerChooser, nullptr, this, nullptr);
    m_playerChooser = item;
    m_chooserClosing = false;
    if (item)
        connect(item, &QQuickItem::visibleChanged, this, [this] {
            // Hiding marks the end of a close, and from then on closeChooser works again.
            if (m_playerChooser && !m_playerChooser->isVisible())
                m_chooserClosing = false;
        });
    Q_EMIT panelsChanged();
}

void squadBuilderCreate::setSaveSquadPanel(QQuickItem *item)
{
    if (m_saveSquadPanel == item)
        return;
    m_saveSquadPanel = item;
    Q_EMIT panelsChanged();
}

void squadBuilderCreate::setZoomPanel(QQuickItem *item)
{
    if (m_zoomPanel == item)
        return;
    m_zoomPanel = item;
    Q_EMIT panelsChanged();
}

void squadBuilderCreate::setSquadNameSelected(const QString &name)
{
    if (m_squadName == name)
        return;
    m_squadName = name;
    Q_EMIT squadNameSelectedChanged();
}

// Worked out from m_rating on every read, as is the fill, so ratingChanged is enough to announce
// all three.
QColor squadBuilderCreate::ratingColour() const
{
    return QColor(squadRules::gaugeColourCode(m_rating));
}

double squadBuilderCreate::ratingFill() const
{
    return squadRules::gaugeFill(m_rating);
}

QColor squadBuilderCreate::chemistryColour() const
{
    return QColor(squadRules::gaugeColourCode(m_chemistry));
}

double squadBuilderCreate::chemistryFill() const
{
    return squadRules::gaugeFill(m_chemistry);
}

QColor squadBuilderCreate::orange()
{
    return LineRendererScript::orangeColour();
}
