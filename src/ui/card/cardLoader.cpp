/*
 * Turns a player id into everything a card shows: label texts, face, colours, pictures and the
 * values squad code reads. Control enters through setPlayer, called directly, by a changed id when
 * autoLoad is on, or by componentComplete; it blanks the card, gets the row, copies it into
 * members and then starts the pictures. m_currentPlayer is the shared state behind hasPlayer,
 * saving and the compact switch, and empty means nobody is shown. Rows and copy counts read ahead
 * of time are used first, with the database as the fallback.
 */
#include "ui/card/cardLoader.h"

#include "rules/squad/squadChemistry.h"

#include "rules/data/playerRow.h"
#include "rules/cards/cardLooks.h"
#include "rules/cards/preloadedCards.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/playerController.h"

namespace {
// The channels are fractions from 0 to 1, the scale fromRgbF expects, so 1.0 is full intensity.
QColor toColor(const cardColour &c)
{
    return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}
} // namespace

cardLoader::cardLoader(QObject *parent)
    : QObject(parent),
      m_images(new LoadMyPlayerImages(this))
{
    // The colours for an empty class give the bindings valid values before the first player;
    // clearPlayer leaves the colours and the background as they are.
    const cardColours colours = cardLooks::colorSetter(QString(), false);
    m_textColor = toColor(colours.text);
    m_lineColor = toColor(colours.lines);
}

// While QML is still creating the card, setPlayerId only stores the id, because squad, compact or
// autoLoad may not be set yet. The load held back happens here, once all of them have their
// values.
void cardLoader::componentComplete()
{
    m_complete = true;
    if (m_autoLoad && !m_playerId.isEmpty())
        setPlayer(m_squad);
}

void cardLoader::setPlayer(bool isSquad)
{
    // Clearing first also cancels the previous player's picture loads, and leaves the card blank
    // on each early return below.
    clearPlayer();
    if (m_playerId.isEmpty())
        return; // an empty squad slot shows nobody
    if (std::optional<queryResult> ahead = preloadedCards::takeRow(m_playerId)) {
        m_currentPlayer = std::move(*ahead); // its list read the page's rows at once
    } else {
        try {
            m_currentPlayer = playerController::loadPlayer(m_playerId);
        } catch (const sqlError &e) {
            qCWarning(lcCards) << "cannot load" << m_playerId << e.text();
            m_currentPlayer.clear();
        }
    }
    // A failed query and an id without a row both end here, so hasPlayer is false and the old face
    // stays.
    if (m_currentPlayer.empty()) {
        Q_EMIT playerChanged();
        return;
    }

    const playerRow row = playerRow::fromRow(m_currentPlayer.front());
    m_cardWorth = playerController::getCardWorth(m_currentPlayer);
    // The class is the first character of the id: "b205" gives "b".
    m_currentPlayerClass = m_playerId.left(1);
    m_Name = row.name;
    m_Rating = row.rating;
    m_Position = row.position;
    m_labels[0] = m_Name;
    m_labels[1] = m_Rating;
    m_labels[2] = m_Position;
    const auto suffixes = cardLooks::statSuffixes(m_Position);
    // Stats follow the three fixed labels, so i = 0 fills m_labels[3] and i = 5 fills m_labels[8],
    // the last one; more than six suffixes would run past the array.
    for (std::size_t i = 0; i < suffixes.size(); ++i)
        m_labels[3 + i] = row.stats[i] + suffixes[i];

    m_Nation = row.nationId;
    m_Club = row.clubId;
    m_League = row.leagueId;
    m_images->setPlayerNationId(m_Nation);
    m_images->setPlayerClubId(m_Club);
    m_images->setPlayerLeagueId(m_League);
    m_images->setPlayerImageId(row.pictureId);

    const auto face = m_compact ? cardLooks::setSmallCard(m_currentPlayerClass)
                                : cardLooks::setCard(m_currentPlayerClass);
    // A class without a face of its own keeps the background already set.
    if (face)
        m_background = *face;
    m_images->setBackgroundName(m_background);
    const cardColours colours = cardLooks::colorSetter(m_currentPlayerClass, false);
    m_textColor = toColor(colours.text);
    m_lineColor = toColor(colours.lines);

    Q_EMIT labelsChanged();
    Q_EMIT looksChanged();
    Q_EMIT playerChanged();

    // Needs the ids and the background name set above, since they decide what is loaded and where
    // the player picture goes. Passing false also turns dontFade off, so a new player fades in.
    m_images->startLoadingForced(false);

    if (isSquad)
        Q_EMIT slotFilled();
}

void cardLoader::clearPlayer()
{
    // Written directly instead of through the setters, so the four resets share the one
    // chemistryChanged below.
    m_playerMaxChem = m_stringLinkNum = m_playerChem = m_hasRed = 0;
    m_Name.clear();
    m_Rating.clear();
    m_Club.clear();
    m_League.clear();
    m_Position.clear();
    m_Nation.clear();
    m_cardWorth = 0;
    m_currentPlayer.clear();
    m_currentPlayerClass.clear();
    // the name and the stats keep their text until the next player replaces it
    m_labels[1].clear();
    m_labels[2].clear();
    m_images->clearIds();
    Q_EMIT chemistryChanged();
    Q_EMIT labelsChanged();
    Q_EMIT playerChanged();
}

void cardLoader::resetPlayer()
{
    // Called explicitly because setPlayerId clears only with autoLoad on, and returns early when
    // the id is already empty.
    clearPlayer();
    setPlayerId(QString());
}

void cardLoader::saveCurrentPlayer()
{
    if (m_currentPlayer.empty()) {
        qCWarning(lcCards).noquote() << "current player isn't set!\nCheck did you call setPlayer() function.";
        return;
    }
    // The id comes from m_playerId and the rest from the loaded row, so both must belong to the
    // same player: with autoLoad off, call setPlayer after changing playerId and before saving.
    const playerRow row = playerRow::fromRow(m_currentPlayer.front());
    try {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        const int inserted = db.InsertIntoPlayerSave(m_playerId, row.classWorth, row.rating, row.position, row.leagueId,
                                                     row.clubId, row.nationId);
        // Any other result leaves the badge as it was.
        if (inserted == 1)
            showBadge(QStringLiteral("new"));
        db.CloseDB();
    } catch (const sqlError &e) {
        qCWarning(lcCards) << "cannot save" << m_playerId << e.text();
    }
}

void cardLoader::showCount()
{
    if (const std::optional<int> copies = preloadedCards::takeCopies(m_playerId)) {
        showBadge(QStringLiteral("x ") + QString::number(*copies));
        return;
    }
    try {
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        const int copies = db.moreThanOnePlayer(m_playerId);
        db.CloseDB();
        showBadge(QStringLiteral("x ") + QString::number(copies));
    } catch (const sqlError &e) {
        qCWarning(lcCards) << "cannot count" << m_playerId << e.text();
    }
}

QStringList cardLoader::verySimilarPositions()
{
    return squadChemistry::verySimilarPositions();
}

QStringList cardLoader::someSimilarPositions()
{
    return squadChemistry::someSimilarPositions();
}

void cardLoader::setChem(const QString &playerPos)
{
    // Compares against the loaded player's own position, so a player has to be shown first.
    setPlayerChem(squadChemistry::setChem(playerPos, m_Position));
}

void cardLoader::showBadge(const QString &text)
{
    m_newPlayerVisible = true;
    m_newPlayerText = text;
    Q_EMIT newPlayerChanged();
}

QUrl cardLoader::backgroundSource() const
{
    return QUrl(cardLooks::backgroundUrl(m_background));
}

QStringList cardLoader::currentRow() const
{
    QStringList texts;
    if (!m_currentPlayer.empty())
        for (std::size_t i = 0; i < m_currentPlayer.front().size(); ++i)
            texts << entryText(m_currentPlayer.front(), i);
    return texts;
}

void cardLoader::setPlayerId(const QString &id)
{
    if (m_playerId == id)
        return;
    m_playerId = id;
    // Listeners run before the new row is loaded and still see the previous player's values.
    Q_EMIT playerIdChanged();
    if (m_complete && m_autoLoad) {
        if (m_playerId.isEmpty())
            clearPlayer();
        else
            setPlayer(m_squad);
    }
}

void cardLoader::setCompact(bool value)
{
    if (m_compact == value)
        return;
    m_compact = value;
    Q_EMIT compactChanged();
    // the face follows the variant at once when a player is shown
    if (hasPlayer()) {
        const auto face = m_compact ? cardLooks::setSmallCard(m_currentPlayerClass)
                                    : cardLooks::setCard(m_currentPlayerClass);
        if (face)
            m_background = *face;
        m_images->setBackgroundName(m_background);
        Q_EMIT looksChanged();
        // Passing the current dontFade back keeps the caller's choice, unlike setPlayer, which
        // resets it.
        m_images->startLoadingForced(m_images->dontFade());
    }
}

void cardLoader::setAutoLoad(bool value)
{
    if (m_autoLoad == value)
        return;
    // Turning this on loads nothing by itself; it takes effect at the next id change or at
    // completion.
    m_autoLoad = value;
    Q_EMIT autoLoadChanged();
}

void cardLoader::setSquad(bool value)
{
    if (m_squad == value)
        return;
    m_squad = value;
    Q_EMIT squadChanged();
}

// Four setters share one signal, and storing an equal value (2 over 2) emits nothing, so bindings
// are not re-evaluated needlessly.
#define ZEMBRA_CHEM_SETTER(setter, member)                                                                               \
    void cardLoader::setter(int value)                                                                                   \
    {                                                                                                                    \
        if (member == value)                                                                                             \
            return;                                                                                                      \
        member = value;                                                                                                  \
        Q_EMIT chemistryChanged();                                                                                       \
    }
ZEMBRA_CHEM_SETTER(setPlayerChem, m_playerChem)
ZEMBRA_CHEM_SETTER(setHasRed, m_hasRed)
ZEMBRA_CHEM_SETTER(setPlayerMaxChem, m_playerMaxChem)
ZEMBRA_CHEM_SETTER(setStringLinkNum, m_stringLinkNum)
#undef ZEMBRA_CHEM_SETTER
