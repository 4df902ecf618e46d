/*
 * Reads the challenge catalogue and the saved progress and shapes them into list items for the
 * three levels. The caller fetches rows with mainRows, subRows or childRows and passes them to the
 * matching item function, which adds icon, texts, counts and notice. Totals come from the
 * catalogue file and solved marks from the saved file, each read opening and closing its file by
 * itself. Of the list builders, subItems alone also writes: it hands a fully solved sub-category
 * without a record to completeSubCategory, which records and pays it in one transaction.
 */
#include "rules/challenges/sbcCatalogue.h"

#include "rules/challenges/challengeLayout.h"
#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/playerController.h"
#include "rules/packs/packCatalogue.h"

#include <sqlite3.h>

namespace {

const QString iconFolder = QStringLiteral("Sbc/icons/");

// One statement on info19.db, opened and closed around it.
template <typename Read>
auto readInfo(Read &&read)
{
    dbAccess db;
    db.OpenDB(dbAccess::infoFile());
    // The result is held by value because the connection closes before the caller sees it; read
    // must not return anything that points into db.
    auto result = read(db);
    db.CloseDB();
    return result;
}

// The same pattern for the saved file, which is opened through OpenStaticDB.
template <typename Read>
auto readSaved(Read &&read)
{
    dbAccess db;
    db.OpenStaticDB(dbAccess::savedFile());
    auto result = read(db);
    db.CloseDB();
    return result;
}

queryResult rowsWhere(const QString &column, const QString &id)
{
    return readInfo([&](dbAccess &db) {
        return db.SingleSelectWhere(QStringLiteral("SBC"), QStringLiteral("*"), column, QStringLiteral(" = '"),
                                    id + QLatin1Char('\''));
    });
}

QString column(const dbRow &row, std::size_t index)
{
    return entryText(row, index);
}

} // namespace

queryResult sbcCatalogue::mainRows()
{
    return readInfo([](dbAccess &db) { return db.SelectMainSBC(); });
}

queryResult sbcCatalogue::subRows(const QString &mainId)
{
    return rowsWhere(QStringLiteral("Category"), mainId);
}

queryResult sbcCatalogue::childRows(const QString &subId)
{
    return rowsWhere(QStringLiteral("SubCategory"), subId);
}

bool sbcCatalogue::checkIfDone(const QString &id)
{
    return readSaved([&](dbAccess &db) { return db.sbcDone(id); });
}

int sbcCatalogue::getMainSbcFullCounts(const QString &id)
{
    return readInfo([&](dbAccess &db) { return db.categoryAll(QStringLiteral("Category"), id); });
}

// The total comes from the catalogue and this count from the saved file, so the two are separate
// reads and not one snapshot.
int sbcCatalogue::getMainSbcSolvedCounts(const QString &id)
{
    return readSaved([&](dbAccess &db) { return db.categoryDone(QStringLiteral("Category"), id); });
}

int sbcCatalogue::getSubSbcFullCounts(const QString &id)
{
    return readInfo([&](dbAccess &db) { return db.categoryAll(QStringLiteral("SubCategory"), id); });
}

int sbcCatalogue::getSubSbcSolvedCounts(const QString &id)
{
    return readSaved([&](dbAccess &db) { return db.categoryDone(QStringLiteral("SubCategory"), id); });
}

QString sbcCatalogue::mainSolvedText(int solved, int full)
{
    const QString count = QString::number(solved) + QLatin1Char('/') + QString::number(full);
    // The test for at least 1 keeps 0 of 0 from turning green; it falls through to the last return
    // instead.
    if (solved == full && full >= 1)
        return QStringLiteral("<color=green>") + count + QStringLiteral("</color> solved");
    if (full != 0)
        return count + QStringLiteral(" solved");
    return QStringLiteral("Coming soon!");
}

QString sbcCatalogue::subSolvedText(int solved, int full)
{
    const QString count = QString::number(solved) + QLatin1Char('/') + QString::number(full);
    // Unlike mainSolvedText there is no special case for zero: 0 of 0 gives a green "0/0".
    if (solved != full)
        return count + QStringLiteral("\nsolved");
    return QStringLiteral("<color=green>") + count + QStringLiteral("</color>\nsolved");
}

QString sbcCatalogue::completedTitle(const QString &name)
{
    return QStringLiteral("<color=yellow>") + name + QStringLiteral("</color> COMPLETED!");
}

QString sbcCatalogue::groupedNumber(qint64 value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three. "1234567" has 7
        // digits, so commas come before index 1 (6 left) and index 4 (3 left), giving "1,234,567".
        // The test on i stops "500" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return value < 0 ? QLatin1Char('-') + grouped : grouped;
}

QString sbcCatalogue::getRewardText(const dbRow &row)
{
    QString text;
    // The size test allows rows with fewer columns, and the second test skips a NULL column. Each
    // of the three parts is handled on its own, so a bad one does not take the others with it.
    if (row.size() > 5 && row[5]) {
        for (const QString &id : row[5]->split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            queryResult player;
            // Caught per card, so one unreadable card is logged and the rest of the list still
            // shows.
            try {
                player = playerController::loadPlayer(id);
            } catch (const sqlError &e) {
                qCWarning(lcChallenges) << "reward card" << id << "of" << column(row, 0) << "cannot be read:" << e.text();
                continue;
            }
            if (player.empty()) {
                qCWarning(lcChallenges) << "reward card without a row:" << id << "of" << column(row, 0);
                continue;
            }
            text += QStringLiteral("1x ") + entryText(player.front(), 1) + QStringLiteral(", ");
        }
    }
    if (row.size() > 6 && row[6]) {
        bool ok = false;
        const qint64 coins = row[6]->trimmed().toLongLong(&ok);
        if (ok)
            text += groupedNumber(coins) + QStringLiteral("coins, ");
        else
            qCWarning(lcChallenges) << "reward coins that are no number:" << *row[6] << "of" << column(row, 0);
    }
    if (row.size() > 7 && row[7]) {
        const QString pack = row[7]->section(QLatin1Char(':'), 0, 0);
        const QString count = row[7]->section(QLatin1Char(':'), 1, 1);
        bool ok = false;
        const int packId = pack.toInt(&ok);
        // "3:1" gives pack id 3 and count "1". For a bare "3" section returns the whole text as
        // field 0 and the id converts well, so the colon has to be tested separately.
        if (ok && row[7]->contains(QLatin1Char(':')))
            text += count + QStringLiteral("x ") + packCatalogue::getPackName(packId) + QStringLiteral(", ");
        else
            qCWarning(lcChallenges) << "a reward pack that cannot be read:" << *row[7] << "of" << column(row, 0);
    }
    return text;
}

QString sbcCatalogue::shownRewardText(const dbRow &row)
{
    const QString text = getRewardText(row);
    // Each part ends in ", ", so two characters go. Empty text has nothing to cut, and chopped
    // must not be asked for more than the string holds.
    return text.size() >= 2 ? text.chopped(2) : QString();
}

QString sbcCatalogue::iconOf(const QString &id, const resourceCheck &exists)
{
    if (!challengeLayout::isSafeId(id))
        return {};
    const QString path = iconFolder + id;
    // An empty std::function throws when called, so it is tested first; without a check no icon is
    // reported.
    return exists && exists(path) ? path : QString();
}

QString sbcCatalogue::challengeIconOf(const QString &id, const QString &subId, const resourceCheck &exists)
{
    const QString own = iconOf(id, exists);
    if (!own.isEmpty())
        return own;
    // For "sub1" this looks for "Sbc/icons/sub1c". Without the empty test the suffix alone would
    // pass as the id "c".
    return subId.isEmpty() ? QString() : iconOf(subId + QLatin1Char('c'), exists);
}

QList<sbcListItem> sbcCatalogue::mainItems(const queryResult &rows, const resourceCheck &exists)
{
    QList<sbcListItem> items;
    for (const dbRow &row : rows) {
        sbcListItem item;
        item.id = column(row, 0);
        item.name = column(row, 1);
        item.description = column(row, 2);
        item.icon = iconOf(item.id, exists);
        item.full = getMainSbcFullCounts(item.id);
        item.done = getMainSbcSolvedCounts(item.id);
        item.solvedText = mainSolvedText(item.done, item.full);
        // A category without sub-categories gets a notice, so a tap shows that text instead of
        // opening an empty list.
        if (item.full == 0)
            item.notice = comingSoonNotice();
        items.append(item);
    }
    return items;
}

sbcSubList sbcCatalogue::subItems(const queryResult &rows, const resourceCheck &exists)
{
    sbcSubList list;
    list.rows = rows;
    for (const dbRow &row : rows) {
        sbcListItem item;
        item.id = column(row, 0);
        item.name = column(row, 1);
        item.description = column(row, 2);
        item.icon = iconOf(item.id, exists);
        item.rewardText = shownRewardText(row);
        item.full = getSubSbcFullCounts(item.id);
        item.done = getSubSbcSolvedCounts(item.id);
        item.solvedText = subSolvedText(item.done, item.full);
        if (item.done == item.full) {
            item.notice = allSolvedNotice(item.name);
            // A first look that spares recorded sub-categories the write transaction.
            // completeSubCategory asks again inside its transaction, and that answer decides about
            // the payment.
            if (!checkIfDone(item.id)) {
                try {
                    if (std::optional<sbcCompletion> completion = completeSubCategory(row))
                        list.completed.append(*completion);
                } catch (const sqlError &e) {
                    // nothing of it was kept: the next showing of the list tries again
                    qCWarning(lcChallenges) << "completing" << item.id << "failed:" << e.text();
                    // An error without a code is stored as SQLITE_ERROR, because 0 in refusedCode
                    // means that nothing failed. When several completions fail, the last code
                    // stays.
                    list.refusedCode = e.code() != 0 ? e.code() : SQLITE_ERROR;
                }
            }
        }
        // Reached after a failed completion too, so the item still appears in the list.
        list.items.append(item);
    }
    return list;
}

QList<sbcListItem> sbcCatalogue::childItems(const queryResult &rows, const QString &subId, const resourceCheck &exists)
{
    QList<sbcListItem> items;
    for (const dbRow &row : rows) {
        sbcListItem item;
        item.id = column(row, 0);
        item.name = column(row, 1);
        item.description = column(row, 2);
        item.icon = challengeIconOf(item.id, subId, exists);
        item.rewardText = shownRewardText(row);
        item.solved = checkIfDone(item.id);
        if (item.solved)
            item.notice = alreadySolvedNotice();
        items.append(item);
    }
    return items;
}

std::optional<sbcCompletion> sbcCatalogue::completeSubCategory(const dbRow &row)
{
    sbcCompletion completion;
    completion.id = column(row, 0);
    completion.name = column(row, 1);
    completion.title = completedTitle(completion.name);
    completion.rewardPlayer = column(row, 5);
    completion.rewardCoins = column(row, 6);
    completion.rewardPack = column(row, 7);
    // the cards' rows are read before the saved file is opened for writing
    const rewardList rewards = rewardList::parse(completion.rewardPlayer, completion.rewardCoins, completion.rewardPack);

    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    {
        // The inner block ends the transaction object's life before CloseDB runs.
        dbTransaction scope = saved.transaction();
        // recorded by an earlier showing, also one before a restart: paid then, not again
        if (saved.sbcDone(completion.id))
            return std::nullopt;
        // Record and reward share the transaction. If grant throws, commit is not reached and the
        // record is not kept either, so a later showing can try again without the sub-category
        // counting as paid.
        saved.insertSubCategorySBC(completion.id, column(row, 3));
        completion.receipt = rewardList::grant(saved, rewards);
        scope.commit();
    }
    saved.CloseDB();
    qCInfo(lcChallenges) << "sub-category" << completion.id << "completed and paid";
    return completion;
}
