#include "screens/squad/squadBuilderCreate.h"

#include "rules/data/nameRules.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "ui/screenSwitcher.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/squad/squadList.h"
#include "rules/squad/squadRules.h"
#include "rules/data/timeSource.h"
#include "ui/windowShow.h"

#include <QTimer>
#include "ui/music.h"
#include "ui/screenWrites.h"


namespace {
const QString defaultFormation = QStringLiteral("4-4-2");
} // namespace

squadBuilderCreate::squadBuilderCreate(QObject *parent)
    : squadGauges(parent),
      m_formationNames(formationTemplate::formationNames()),
      m_squad(new squadModel(this)),
      m_lines(new LineRendererScript(m_squad, this)),
      m_playerChooser(new panelControl(this)),
      m_saveSquadPanel(new panelControl(this)),
      m_replaceSquadPanel(new panelControl(this))
{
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
            // the next visit starts a new squad; a disk that refuses it does not keep this one closed
            screenWrites::clear(keys::choosenSquad);
            loadSquad(chosen);
        }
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
        if (result.empty()) {
            qCWarning(lcSquad) << "no saved squad named" << squadName;
            return;
        }
        const dbRow &row = result.front();
        setDropdownTextFormation(entryText(row, 1));
        for (std::size_t i = 2; i <= 12; ++i)
            m_loadPlayers.append(entryText(row, i));
        Q_EMIT loadPlayersChanged();
        setRating(entryText(row, 13).trimmed().toInt());
        setChemistry(entryText(row, 14).trimmed().toInt());
        setValues();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "cannot load the squad" << squadName << e.text();
    }
}

void squadBuilderCreate::loadFormation()
{
    try {
        QStringList errors;
        auto formation = formationTemplate::loadFormation(m_formation, QStringLiteral(":/"), &errors);
        if (!formation) {
            qCWarning(lcSquad) << "cannot load the formation" << m_formation << errors;
            // a squad saved on a formation this build does not ship still gets a pitch to stand on
            if (m_squad->slotCount() > 0 || m_formationNames.isEmpty())
                return;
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

void squadBuilderCreate::chooseFormation(const QString &name)
{
    // the template on the pitch is the one asked for: its players stay where they are
    if (m_squad->slotCount() > 0 && name == m_squad->formationName()) {
        setDropdownTextFormation(name);
        return;
    }
    setDropdownTextFormation(name);
    loadFormation();
}

bool squadBuilderCreate::placeTemplate(const formationTemplate &formation, const QString &name)
{
    // a search left open would edit a slot of the template that is going away
    closeChooser();
    // the previous squad goes with every slot and placed player; the screen draws the new
    // template's slots and fades it in anew
    m_squad->setFormation(formation, name);
    ++m_placement;
    Q_EMIT formationPlaced();
    return true;
}

void squadBuilderCreate::setValues()
{
    QTimer::singleShot(timeSource::ms(0.2), this, [this] {
        try {
            if (m_loadPlayers.isEmpty())
                return;
            m_squad->fill(m_loadPlayers);
            m_loadPlayers.clear();
            Q_EMIT loadPlayersChanged();
            Q_EMIT valuesSet();
        } catch (const sqlError &e) {
            qCWarning(lcSquad) << "filling the slots failed:" << e.text();
        }
    });
}

void squadBuilderCreate::setRating(int ratingOverride)
{
    putRating(ratingOverride != 0 ? ratingOverride : m_squad->rating());
}

void squadBuilderCreate::setChemistry(int chemOverride)
{
    const int showing = m_playerChooser->showings();
    if (chemOverride != 0) {
        showChemistry(chemOverride, showing);
        return;
    }
    // the painter recolours its lines as soon as a slot changes; the pass reads them a moment later
    QTimer::singleShot(timeSource::ms(0.1), this, [this, showing] {
        try {
            showChemistry(m_squad->chemistryPass(), showing);
        } catch (const sqlError &e) {
            qCWarning(lcSquad) << "the chemistry pass failed:" << e.text();
        }
    });
}

void squadBuilderCreate::showChemistry(int chemistry, int chooserShowing)
{
    putChemistry(squadChemistry::shownChemistry(chemistry));
    // the search the change was made in closes; one the player has opened since, on the next
    // slot, stays with its results
    if (m_playerChooser->showings() == chooserShowing)
        closeChooser();
    Q_EMIT chemistryShown();
}

void squadBuilderCreate::closeChooser()
{
    m_playerChooser->close();
}

void squadBuilderCreate::saveSquad()
{
    try {
        const QStringList ids = m_squad->playerIds();
        // an empty squad is told first, before the database is opened
        const QString problem = squadRules::saveSquadProblem(ids, m_squadName);
        if (!problem.isEmpty()) {
            windowShow::instance()->showToastOnUiThread(problem);
            return;
        }
        // another squad of that name is replaced only when the player says so
        if (squadRules::replacesAnotherSquad(m_squadName, m_selectedSquadToLoad, squadList::savedSquadNames())) {
            m_replaceSquadPanel->show();
            return;
        }
        writeSquad();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "saving the squad failed:" << e.text();
        windowShow::instance()->showToastOnUiThread(notSavedNotice);
    }
}

void squadBuilderCreate::writeSquad()
{
    try {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        const int saved = db.InsertIntoSquadSave(m_squadName, m_formation, m_squad->playerIds(), QString::number(rating()),
                                                 QString::number(chemistry()));
        db.CloseDB();
        if (saved == 1) {
            // from now on this is the squad being edited: saving it again under its name asks nothing
            if (m_selectedSquadToLoad != m_squadName) {
                m_selectedSquadToLoad = m_squadName;
                Q_EMIT selectedSquadToLoadChanged();
            }
            m_saveSquadPanel->close();
            windowShow::instance()->showToastOnUiThread(QStringLiteral("Squad saved!"));
        } else {
            // the dialog stays open for another try
            windowShow::instance()->showToastOnUiThread(notSavedNotice);
        }
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "saving the squad failed:" << e.text();
        windowShow::instance()->showToastOnUiThread(notSavedNotice);
    }
}

void squadBuilderCreate::replaceSquadConfirm()
{
    if (!m_replaceSquadPanel->shown() || m_replaceSquadPanel->closing())
        return;
    m_replaceSquadPanel->close();
    writeSquad();
}

void squadBuilderCreate::replaceSquadCancel()
{
    // back to the save dialog, where another name can be typed
    m_replaceSquadPanel->close();
}

void squadBuilderCreate::saveSquadPre()
{
    m_saveSquadPanel->show();
}

void squadBuilderCreate::saveSquadCancel()
{
    m_saveSquadPanel->close();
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
    music::click();
    screenSwitcher::instance()->switchTo(backScreen());
}

void squadBuilderCreate::backKey()
{
    screenSwitcher::instance()->switchTo(backScreen());
}

bool squadBuilderCreate::ConsistsOfWhiteSpace(const QString &s)
{
    return nameRules::ConsistsOfWhiteSpace(s);
}

void squadBuilderCreate::setDropdownTextFormation(const QString &name)
{
    if (m_formation == name)
        return;
    m_formation = name;
    Q_EMIT dropdownTextFormationChanged();
}

void squadBuilderCreate::setSquadNameSelected(const QString &name)
{
    if (m_squadName == name)
        return;
    m_squadName = name;
    Q_EMIT squadNameSelectedChanged();
}

QColor squadBuilderCreate::orange()
{
    return LineRendererScript::orangeColour();
}
