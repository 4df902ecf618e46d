/*
 * Turns reward texts into lists of cards, coins and packs, and writes such a list into the save.
 * Parsing splits a text into trimmed entries and hands each to the rule of its kind, which adds it
 * to the list or logs it, so a bad entry costs only itself. A card entry also fetches its
 * catalogue row, and the grant later inserts the values of that row without another lookup.
 * Granting works on a transaction that is already open and reports failure by throwing, which
 * leaves commit or rollback to whoever opened it.
 */
#include "rules/rewards/rewardList.h"

#include "rules/data/cardClasses.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/settingsStore.h"
#include "rules/packs/packCatalogue.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

const QLatin1Char entrySeparator('/');
const QLatin1Char packSeparator(':');

// Accepts ASCII digits only and at least one, so "", "-5" and "1.5" fail. The length is not
// limited: a caller that converts the text must bound it first.
bool isWholeNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// A card id as the game writes it: a class letter and a row id without leading zeros.
bool isCardId(const QString &text)
{
    // Nine digits at most keep the row id below 1,000,000,000, within a 32-bit int. "r12" passes,
    // "r0" and "r012" do not.
    static const QRegularExpression id(QStringLiteral("^[a-z][1-9][0-9]{0,8}$"));
    if (!id.match(text).hasMatch())
        return false;
    // The pattern has let through only a to z, so the narrowing to char loses nothing. The table
    // then drops letters that stand for no class.
    const char letter = char(text.front().unicode());
    return std::any_of(cardClassTable.begin(), cardClassTable.end(),
                       [&](const cardClass &c) { return c.letter == letter; });
}

// The catalogue, opened when the first card of a list is looked up.
class catalogue
{
public:
    // Cuts the id into table and row: "r12" looks for id 12 in the table of class "r". It expects
    // an id that passed isCardId, since it checks nothing itself.
    std::optional<playerRow> row(const QString &id)
    {
        // Opening on first use lets one connection serve a whole list, and a list without a
        // well-formed card id never opens the file.
        if (!m_db.isOpen())
            m_db.OpenDB(dbAccess::playersFile());
        const queryResult rows = m_db.SingleSelectWhere(playerController::getClassList(id.left(1)), QStringLiteral("*"),
                                                        QStringLiteral("id"), QStringLiteral("="), id.mid(1));
        if (rows.empty())
            return std::nullopt;
        return playerRow::fromRow(rows.front());
    }

private:
    dbAccess m_db;
};

void leaveOut(const QString &kind, const QString &entry, const QString &why)
{
    qCWarning(lcChallenges).noquote() << QStringLiteral("reward %1 \"%2\" %3: left out").arg(kind, entry, why);
}

// The entry rules, one per kind; each adds the entry to the list or logs why it does not.
void addPlayer(rewardList &list, const QString &entry, catalogue &cards)
{
    if (!isCardId(entry)) {
        leaveOut(QStringLiteral("card"), entry, QStringLiteral("is not a card id"));
        return;
    }
    std::optional<playerRow> row = cards.row(entry);
    if (!row) {
        leaveOut(QStringLiteral("card"), entry,
                 QStringLiteral("has no row in %1").arg(playerController::getClassList(entry.left(1))));
        return;
    }
    // Repeated ids are kept: "r12/r12" gives two entries, and the grant then adds two copies.
    list.players.append({entry, std::move(*row)});
}

void addCoins(rewardList &list, const QString &entry)
{
    if (!isWholeNumber(entry)) {
        leaveOut(QStringLiteral("coins"), entry, QStringLiteral("is not a whole number"));
        return;
    }
    // The amount stays text, so it is shown as written and cannot overflow, however long it is.
    list.coins = entry;
}

void addPack(rewardList &list, const QString &entry)
{
    const QStringList parts = entry.split(packSeparator);
    // A split gives at least one part, so fewer than two means that the separator is missing.
    if (parts.size() != 2) {
        leaveOut(QStringLiteral("pack"), entry,
                 parts.size() < 2 ? QStringLiteral("has no \":\" between pack and count")
                                  : QStringLiteral("has more than one \":\""));
        return;
    }
    const QString packId = parts[0].trimmed();
    const QString countText = parts[1].trimmed();
    if (!packCatalogue::isPack(packId)) {
        leaveOut(QStringLiteral("pack"), entry, QStringLiteral("names no pack of the catalogue"));
        return;
    }
    // The length is tested before the conversion, so toInt sees four digits at most and cannot
    // overflow. Anything else becomes 0, which the range check below refuses: "0100" counts as
    // 100, "00100" is left out.
    const int count = isWholeNumber(countText) && countText.size() <= 4 ? countText.toInt() : 0;
    if (count < 1 || count > rewardList::maxPackCount) {
        leaveOut(QStringLiteral("pack"), entry,
                 QStringLiteral("has a count that is not from 1 to %1").arg(rewardList::maxPackCount));
        return;
    }
    list.packs.append({packId, count});
}

// The entries of a text joined by "/", trimmed; an empty text has none.
QStringList entriesOf(const QString &text, const QString &kind)
{
    QStringList entries;
    // Splitting an empty text would give one empty part, and a reward without this kind would be
    // logged as malformed.
    if (text.trimmed().isEmpty())
        return entries;
    for (const QString &part : text.split(entrySeparator)) {
        const QString entry = part.trimmed();
        // The log gets the whole text, because an empty entry could not be found by its own
        // content: "r12//i3" logs once and still yields r12 and i3.
        if (entry.isEmpty())
            leaveOut(kind, text, QStringLiteral("holds an empty entry"));
        else
            entries << entry;
    }
    return entries;
}

} // namespace

QStringList rewardList::playerIds() const
{
    QStringList ids;
    for (const rewardPlayer &p : players)
        ids << p.id;
    return ids;
}

QString rewardList::playersText() const
{
    return playerIds().join(entrySeparator);
}

QString rewardList::packsText() const
{
    QStringList entries;
    for (const rewardPack &p : packs)
        entries << p.packId + packSeparator + QString::number(p.count);
    return entries.join(entrySeparator);
}

rewardList rewardList::parse(const QString &players, const QString &coins, const QString &packs)
{
    rewardList list;
    catalogue cards;
    for (const QString &entry : entriesOf(players, QStringLiteral("cards")))
        addPlayer(list, entry, cards);
    // Coins are one amount and are not split, so "500/600" fails as a whole.
    const QString amount = coins.trimmed();
    if (!amount.isEmpty())
        addCoins(list, amount);
    for (const QString &entry : entriesOf(packs, QStringLiteral("packs")))
        addPack(list, entry);
    return list;
}

QList<rewardList> rewardList::parseDaily(const QString &daily)
{
    QList<rewardList> days;
    if (daily.trimmed().isEmpty())
        return days;
    catalogue cards;
    for (const QString &part : daily.split(entrySeparator)) {
        const QString entry = part.trimmed();
        // Each day gets a fresh list that is appended whatever its entry holds: "5000//r12" gives
        // three days, the second empty.
        rewardList day;
        // The order of the tests matters: "3:2" also begins with a digit, so the separator is
        // looked for before the coin rule. The limit of 128 sends digits of other scripts to the
        // card rule, which refuses them.
        if (entry.isEmpty())
            leaveOut(QStringLiteral("daily gift"), daily, QStringLiteral("has no entry for day %1").arg(days.size() + 1));
        else if (entry.contains(packSeparator))
            addPack(day, entry);
        else if (entry.front().isDigit() && entry.front().unicode() < 128)
            addCoins(day, entry);
        else
            addPlayer(day, entry, cards);
        days << day;
    }
    return days;
}

rewardGrant rewardList::grant(dbAccess &saved, const rewardList &rewards)
{
    // These checks come before the first write, so a refused call has changed nothing.
    if (!saved.isOpen() || saved.path() != platform::userFile(dbAccess::savedFile()))
        throw sqlError(QStringLiteral("rewards are granted on an open saved19.db"));
    sqlConnection &connection = saved.connection();
    if (!connection.inTransaction())
        throw sqlError(QStringLiteral("rewards are granted inside the caller's transaction"));
    {
        // the inventory is written through the settings store, which joins the transaction that is
        // open on the file: it must be this one
        dbAccess settings;
        settings.OpenStaticDB(dbAccess::savedFile());
        // The connection objects are compared, not the paths: packs written through a second
        // connection would lie outside this transaction and outlast its rollback.
        if (&settings.connection() != &connection)
            throw sqlError(QStringLiteral("rewards are granted inside the transaction open on saved19.db"));
    }

    rewardGrant receipt;
    for (const rewardPlayer &card : rewards.players) {
        // The count taken before the insert serves the check after it and also marks a first copy.
        // With "r12/r12" and none owned, the first pass goes from 0 to 1 and lists r12 as new, the
        // second from 1 to 2 and does not.
        const qint64 before = saved.playerCopies(card.id);
        saved.InsertIntoPlayerSave(card.id, card.row.classWorth, card.row.rating, card.row.position,
                                   card.row.leagueId, card.row.clubId, card.row.nationId);
        // the insert reports a failure only in the log: a card that did not arrive stops the grant
        if (saved.playerCopies(card.id) != before + 1)
            throw sqlError(QStringLiteral("the reward card %1 was not saved").arg(card.id));
        receipt.players << card.id;
        if (before == 0)
            receipt.newPlayers << card.id;
    }
    receipt.coins = rewards.coins;
    for (const rewardPack &pack : rewards.packs) {
        settingsStore::addPacks(pack.packId, pack.count);
        for (int i = 0; i < pack.count; ++i)
            receipt.packs << pack.packId;
    }
    return receipt;
}

rewardGrant rewardList::grantNow(const rewardList &rewards)
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    // If grant throws, commit is not reached, and the receipt is returned only after the commit.
    dbTransaction scope = saved.transaction();
    const rewardGrant receipt = grant(saved, rewards);
    scope.commit();
    return receipt;
}

QString rewardList::packPicture(const QString &packId)
{
    if (packId.size() <= 1)
        return QStringLiteral("RegularPacks/pack") + packId;
    if (packId.size() == 2)
        return QStringLiteral("SpecialPacks/pack") + packId;
    // Ids that differ only in their last character share a picture: "101" and "102" both give
    // "SpecialPacks/pack10".
    return QStringLiteral("SpecialPacks/pack") + packId.left(packId.size() - 1);
}

QString rewardList::packLabel(const QString &packId)
{
    return packCatalogue::getPackShortName(packId.toInt());
}
