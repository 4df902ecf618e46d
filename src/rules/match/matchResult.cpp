/*
 * Records the end of a match and later pays the reward of a win. recordFinalWhistle looks up the
 * opponent's reward and appends it to a JSON list in the settings store; payUnpaid turns the
 * entries of that list into packs and deletes it, and payAtStart wraps this and words the outcome
 * for the player. The stored list is the link between recording and paying, and both change it
 * inside a transaction. The recording, reading and paying methods turn sqlError into a log line
 * and a false or empty result, while rewardOf lets it through.
 */
#include "rules/match/matchResult.h"

#include "rules/rewards/rewardList.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace {
// These names are part of the stored data: after a rename, wins already saved would read back with
// empty fields.
const QString opponentField = QStringLiteral("opponent");
const QString packField = QStringLiteral("rewardPack");
const QString coinsField = QStringLiteral("rewardCoins");

// Reads the stored wins; throws sqlError when the store cannot be read.
QList<matchWin> readWins()
{
    QList<matchWin> wins;
    const QString text = settingsStore::getString(keys::unpaidWin);
    if (text.isEmpty())
        return wins;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that fails to parse gives a null document, which is no array either, so broken JSON and
    // a wrong type both end here.
    if (!document.isArray()) {
        qCWarning(lcMatch) << "the unpaid wins are not a list:" << text;
        return wins;
    }
    for (const QJsonValue &value : document.array()) {
        // An element that is no object, or lacks a field, still yields a win, with empty texts in
        // place of what is missing.
        const QJsonObject entry = value.toObject();
        wins.append(matchWin{entry.value(opponentField).toString(), entry.value(packField).toString(),
                             entry.value(coinsField).toString()});
    }
    return wins;
}

QString writtenWins(const QList<matchWin> &wins)
{
    QJsonArray array;
    for (const matchWin &win : wins)
        array.append(QJsonObject{{opponentField, win.opponent}, {packField, win.rewardPack}, {coinsField, win.rewardCoins}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
} // namespace

const QString matchResult::payFailedNotice =
    QStringLiteral("Your reward could not be added now. It will be added at the next start.");

std::optional<opponentReward> matchResult::rewardOf(const QString &opponentName)
{
    dbAccess info;
    info.OpenDB(dbAccess::infoFile());
    // the name reaches SQLite as a bound parameter (the quoted form of SingleSelectWhere)
    const queryResult rows = info.SingleSelectWhere(QStringLiteral("preSavedSquads"), QStringLiteral("*"),
                                                    QStringLiteral("squadName"), QStringLiteral("= '"),
                                                    opponentName + QLatin1Char('\''));
    info.CloseDB();
    if (rows.empty())
        return std::nullopt;
    // The columns are taken by position from a "*" select, so this depends on the column order of
    // preSavedSquads. If several rows share the name, the first one counts.
    return opponentReward{entryText(rows.front(), 15), entryText(rows.front(), 16)};
}

bool matchResult::recordFinalWhistle(const QString &endGameText, const QString &opponentName, bool team1Won)
{
    try {
        std::optional<opponentReward> reward;
        if (team1Won) {
            // Looked up before the transaction starts, so a failed lookup goes straight to the
            // catch and not even "endGame" is written.
            reward = rewardOf(opponentName);
            if (!reward)
                qCInfo(lcMatch) << "a win against" << opponentName << "who is no preset opponent: no reward";
        }
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        dbTransaction scope = saved.transaction();
        settingsStore::setString(keys::endGame, endGameText);
        // A reward with both texts empty is not recorded, but one with coins only is.
        if (reward && !(reward->rewardPack.isEmpty() && reward->rewardCoins.isEmpty())) {
            // The list is read, extended and written back whole, so wins still waiting from
            // earlier matches stay in front of the new one.
            QList<matchWin> wins = readWins();
            wins.append(matchWin{opponentName, reward->rewardPack, reward->rewardCoins});
            settingsStore::setString(keys::unpaidWin, writtenWins(wins));
        }
        scope.commit();
        return true;
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "the final whistle was not recorded:" << e.text();
        return false;
    }
}

QList<matchWin> matchResult::unpaidWins()
{
    try {
        return readWins();
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "the unpaid wins could not be read:" << e.text();
        return {};
    }
}

std::optional<matchWin> matchResult::unpaid()
{
    const QList<matchWin> wins = unpaidWins();
    if (wins.isEmpty())
        return std::nullopt;
    return wins.first();
}

bool matchResult::payUnpaid(QList<matchWin> *paid, QList<rewardGrant> *granted)
{
    // Emptied first, so a caller that gets false does not find entries of an earlier call in its
    // lists.
    if (paid)
        paid->clear();
    if (granted)
        granted->clear();
    try {
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        dbTransaction scope = saved.transaction();
        // read inside the transaction: what is paid here is what is cleared here
        const QList<matchWin> wins = readWins();
        // Leaves without a commit; nothing has been written at this point.
        if (wins.isEmpty())
            return false;
        QList<rewardGrant> receipts;
        for (const matchWin &win : wins) {
            // coins are shown and kept nowhere
            const rewardList rewards = rewardList::parse(QString(), QString(), win.rewardPack);
            // The grant gets the connection whose transaction is open, so the packs and the
            // deletion of the key below are committed together.
            const rewardGrant receipt = rewardList::grant(saved, rewards);
            qCInfo(lcMatch).noquote() << "the win against" << win.opponent << "paid packs"
                                      << receipt.packs.join(QLatin1Char(':')) << "coins (shown only)" << win.rewardCoins;
            receipts << receipt;
        }
        // Reached only after every win was granted. An sqlError from any one of them skips the
        // deletion and the commit, so all the wins stay unpaid, not just the failing one.
        settingsStore::deleteKey(keys::unpaidWin);
        scope.commit();
        // Filled after the commit, so the lists hold only what was really stored. Entry i of both
        // lists belongs to the same win.
        if (paid)
            *paid = wins;
        if (granted)
            *granted = receipts;
        return true;
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "the win was not paid:" << e.text();
        return false;
    }
}

QString matchResult::paidNotice(const QString &opponent)
{
    return QStringLiteral("Your reward for the win against %1 was added to your club.").arg(opponent);
}

QString matchResult::paidNotice(const matchWin &win, const rewardGrant &granted)
{
    if (granted.packs.isEmpty() && granted.players.isEmpty()) {
        qCWarning(lcMatch) << "the win against" << win.opponent << "added nothing: its reward" << win.rewardPack
                           << "names no pack of the game";
        return {};
    }
    // the packs the stored reward names, as written
    int named = 0;
    // For "3:1/5:2" the counts after the colons are 1 and 2, so named becomes 3. A missing,
    // unreadable or negative count adds 0.
    for (const QString &entry : win.rewardPack.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        named += qMax(0, entry.section(QLatin1Char(':'), 1).toInt());
    // The short notice needs as many packs as the reward names and no players; any other outcome
    // is spelled out below.
    if (granted.packs.size() == named && granted.players.isEmpty())
        return paidNotice(win.opponent);

    // only part of it arrived: the notice names what did, pack by pack in the order they came
    QStringList ids;
    std::map<QString, int> counts;
    // The old count is 0 only at an id's first appearance, so ids keeps the order of arrival,
    // which the sorted map would lose. Packs 5, 3, 5 give ids 5, 3 with counts 2 and 1.
    for (const QString &id : granted.packs)
        if (counts[id]++ == 0)
            ids << id;
    QStringList parts;
    for (const QString &id : std::as_const(ids))
        parts << QStringLiteral("%1 x %2 Pack").arg(counts[id]).arg(rewardList::packLabel(id));
    if (!granted.players.isEmpty())
        parts << (granted.players.size() == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(granted.players.size()));
    // Both texts go into one arg call, which replaces the markers in a single pass, so a "%2"
    // inside the opponent's name is left as it is.
    return QStringLiteral("Part of your reward for the win against %1 was added to your club: %2.")
        .arg(win.opponent, parts.join(QStringLiteral(", ")));
}

QString matchResult::notPaidNotice(const QString &opponent)
{
    return QStringLiteral("Your reward for the win against %1 could not be added yet. It will be added at the next start.")
        .arg(opponent);
}

QString matchResult::payAtStart()
{
    // Read before paying because payUnpaid leaves its lists empty on failure, and the notices then
    // still need the opponents' names.
    const QList<matchWin> waiting = unpaidWins();
    // payUnpaid also returns false when nothing is waiting; with that case gone, false below can
    // be told to the player as a failed payment.
    if (waiting.isEmpty())
        return {};
    QList<matchWin> paid;
    QList<rewardGrant> granted;
    QStringList lines;
    if (payUnpaid(&paid, &granted)) {
        for (qsizetype i = 0; i < paid.size() && i < granted.size(); ++i)
            if (const QString line = paidNotice(paid[i], granted[i]); !line.isEmpty())
                lines << line;
    } else {
        for (const matchWin &win : waiting)
            lines << notPaidNotice(win.opponent);
    }
    return lines.join(QLatin1Char('\n'));
}
