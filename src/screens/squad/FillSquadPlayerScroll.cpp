/*
 * Runs the player search as a list model that grows batch by batch. SearchPlayers empties the
 * strip and stores 0 under maxSearch, while onScroll raises that stored number through
 * UpdateNewLocation; both then reach UpdatePlayerScroll, which rereads the filters, queries the
 * saved cards and appends one batch. m_ids and m_batchIndex run in parallel, one entry per row, so
 * they must change together inside the model's begin and end calls. An sqlError is caught and
 * logged in these methods, leaving the rows present at that moment.
 */
#include "screens/squad/FillSquadPlayerScroll.h"

#include "rules/cards/preloadedCards.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "ui/screenWrites.h"
#include "screens/squad/playerChooserScript.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "ui/windowShow.h"
#include "ui/music.h"

FillSquadPlayerScroll::FillSquadPlayerScroll(QObject *parent) : QAbstractListModel(parent) {}

int FillSquadPlayerScroll::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant FillSquadPlayerScroll::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    if (role == PlayerIdRole || role == Qt::DisplayRole)
        return m_ids.at(index.row());
    if (role == BatchIndexRole)
        return m_batchIndex.at(index.row());
    return {};
}

QHash<int, QByteArray> FillSquadPlayerScroll::roleNames() const
{
    return {{PlayerIdRole, "playerId"}, {BatchIndexRole, "batchIndex"}};
}

void FillSquadPlayerScroll::SearchPlayers()
{
    try {
        clearCurrentResults();
        music::click();
        // The query takes maxSearch back from the settings, so it runs only when the write of 0
        // reports success.
        if (screenWrites::setInt(keys::maxSearch, 0))
            UpdatePlayerScroll();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "the search failed:" << e.text();
    }
}

void FillSquadPlayerScroll::getDropdownValues()
{
    // Without a chooser the values of the last read stay in force, "ANY" at the start.
    if (!m_chooser)
        return;
    m_valueQuality = m_chooser->dropdownQuality()->currentText();
    m_valuePosition = m_chooser->dropdownPosition()->currentText();
    m_valueNations = m_chooser->dropdownNations()->currentText();
    m_valueLeague = m_chooser->dropdownLeague()->currentText();
    m_valueClub = m_chooser->dropdownClub()->currentText();

    // an option that names no class leaves the class of the last search
    const QString letter = playerChooserScript::qualityLetter(m_valueQuality);
    if (!letter.isEmpty())
        m_qualityToSelect = letter;

    dbAccess db;
    db.OpenDB(dbAccess::infoFile());
    const auto idOf = [&db](const QString &table, const QString &name) -> QString {
        // "ANY" passes through as its own id without a query; for other names column 0 of the
        // first matching row is the id.
        if (name == searchFilter::any)
            return searchFilter::any;
        const queryResult rows = db.SingleSelectWhere(table, QStringLiteral("*"), QStringLiteral("NAME"), QStringLiteral("= '"),
                                                      name + QLatin1Char('\''));
        // a name that is not in the table matches no card
        return rows.empty() ? QString() : entryText(rows.front(), 0);
    };
    m_nationId = idOf(QStringLiteral("NATIONS"), m_valueNations);
    m_leagueId = idOf(QStringLiteral("LEAGUES"), m_valueLeague);
    m_clubId = idOf(QStringLiteral("CLUBS"), m_valueClub);
    db.CloseDB();
    // Emitted after every value is set, so a listener never sees a new club beside an old nation.
    // An sqlError above skips it and ends the fill in UpdatePlayerScroll.
    Q_EMIT valuesChanged();
}

void FillSquadPlayerScroll::UpdatePlayerScroll()
{
    try {
        // Raised before the query and lowered further down only when the batch was cut. After an
        // uncut batch or an sqlError it stays true, and onScroll hands that state to loadsMore.
        setIsFilling(true);
        getDropdownValues();
        QStringList found;
        {
            dbAccess db;
            db.OpenStaticDB(dbAccess::savedFile());
            found = db.SelectMyPlayersSort(QStringLiteral("savedPlayers"), QStringLiteral("*"), QStringLiteral("playerName"),
                                           QStringLiteral("NOT "), QStringLiteral("NULL"), m_qualityToSelect, m_valuePosition,
                                           m_nationId, m_leagueId, m_clubId,
                                           QString::number(settingsStore::getInt(keys::maxSearch)), m_isSBC);
            db.CloseDB();
        }
        const QStringList squadIds = m_squad ? m_squad->playerIds() : QStringList();
        QSet<QString> inSquad(squadIds.cbegin(), squadIds.cend());
        // Empty slots contribute an empty id, which is no card and must not count as one already
        // in the squad.
        inSquad.remove(QString());
        const QSet<QString> inStrip(m_ids.cbegin(), m_ids.cend());
        const searchBatch batch = playerSearch::takeBatch(found, inSquad, inStrip);
        if (!batch.ids.isEmpty()) {
            // The inner try keeps a failed preload from reaching the outer catch, so the rows are
            // still inserted.
            try {
                preloadedCards::load(batch.ids, false); // the batch's cards take their rows from one read
            } catch (const sqlError &e) {
                qCWarning(lcSquad) << e.text(); // each card reads its own
            }
            // The last row is inclusive: with 10 cards shown and 10 new ones, rows 10 to 19 are
            // announced.
            beginInsertRows(QModelIndex(), int(m_ids.size()), int(m_ids.size() + batch.ids.size() - 1));
            m_ids << batch.ids;
            m_batchIndex << batch.batchIndex;
            endInsertRows();
            Q_EMIT countChanged();
        }
        if (batch.cut)
            setIsFilling(false);
        // Tests the whole strip, not the batch, so a later page that adds nothing raises no
        // notice.
        if (m_ids.isEmpty())
            windowShow::instance()->showToastOnUiThread(m_isSBC ? QStringLiteral("No DUPLICATES found, try modifying filter!")
                                                                : QStringLiteral("No players found, try modifying filter!"));
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "cannot list the collection:" << e.text();
    }
}

// Moves the stored position by i and fills again without clearing: with 10 stored and i = 10, the
// next query gets 20 and its batch lands behind the rows already shown.
void FillSquadPlayerScroll::UpdateNewLocation(int i)
{
    try {
        if (screenWrites::setInt(keys::maxSearch, settingsStore::getInt(keys::maxSearch) + i))
            UpdatePlayerScroll();
    } catch (const sqlError &e) {
        qCWarning(lcSquad) << "cannot load more cards:" << e.text();
    }
}

void FillSquadPlayerScroll::onScroll(double position)
{
    if (playerSearch::loadsMore(position, m_isFilling, int(m_ids.size())))
        UpdateNewLocation(playerSearch::pageStep);
}

void FillSquadPlayerScroll::clearCurrentResults()
{
    if (!m_ids.isEmpty()) {
        beginResetModel();
        m_ids.clear();
        m_batchIndex.clear();
        endResetModel();
        Q_EMIT countChanged();
    }
    // Emitted even when the strip was already empty, unlike countChanged.
    Q_EMIT resultsCleared();
}

void FillSquadPlayerScroll::closePanel()
{
    // the panel's close action empties the strip once it has closed
    if (m_panel)
        m_panel->close();
}

void FillSquadPlayerScroll::setChooser(playerChooserScript *chooser)
{
    if (m_chooser == chooser)
        return;
    m_chooser = chooser;
    Q_EMIT chooserChanged();
}

void FillSquadPlayerScroll::setSquad(squadModel *squad)
{
    if (m_squad == squad)
        return;
    m_squad = squad;
    Q_EMIT squadChanged();
}

void FillSquadPlayerScroll::setPanel(panelControl *panel)
{
    if (m_panel == panel)
        return;
    m_panel = panel;
    Q_EMIT panelChanged();
}

// Does not search by itself; the new value takes effect at the next fill.
void FillSquadPlayerScroll::setIsSBC(bool value)
{
    if (m_isSBC == value)
        return;
    m_isSBC = value;
    Q_EMIT isSBCChanged();
}

void FillSquadPlayerScroll::setIsFilling(bool value)
{
    if (m_isFilling == value)
        return;
    m_isFilling = value;
    Q_EMIT isFillingChanged();
}
