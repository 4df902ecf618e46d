/*
 * Draws the cards of a pack, finds the best one and keeps the settings that go with opening it.
 * openScreen() runs the whole path: it reads the selected pack, has drawPack() fill the slots one
 * by one, then has selectPlayer() load the rows, rank them and store the winner's rating and
 * class. A card id is a class letter followed by the row id in that class's table, and both
 * drawing and loading rely on that form. wholePack() checks a drawn list against the catalogue,
 * and revealedCardTapped() does the daily counting for pack 7.
 */
#include "rules/packs/packDraw.h"

#include "rules/data/playerRow.h"
#include "rules/packs/packCatalogue.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/gameClock.h"
#include "rules/packs/pendingPack.h"
#include "rules/data/playerController.h"
#include "rules/data/randomSource.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"

#include <QSet>
#include <map>

openedPack packDraw::openScreen()
{
    // Counted before the draw, so an opening that yields too few cards counts as well.
    settingsStore::setInt(keys::timesPlayed, settingsStore::getInt(keys::timesPlayed, 0) + 1);
    openedPack pack;
    pack.packId = settingsStore::getString(keys::mySelectedPack, QStringLiteral("1"));
    pack.players = choosePlayers(pack.packId);
    pack.best = selectPlayer(pack.players);
    return pack;
}

QStringList packDraw::choosePlayers(const QString &selectedPack)
{
    return drawPack(selectedPack).players;
}

drawnCards packDraw::drawPack(const QString &selectedPack)
{
    const int n = packCatalogue::getPackPlayerNum(selectedPack);
    const QString minRating = packCatalogue::packMinRating(selectedPack);
    const QString forcedClass = packCatalogue::overridePackQuality(selectedPack);
    randomSource &random = randomSource::instance();

    // The slot is chosen before any card, and only packs with a minimum rating spend a random
    // number on it. The -1 never equals a slot number, so other packs skip the guaranteed branch.
    const int guaranteed = minRating != QLatin1String("0") ? random.range(0, n) : -1;

    drawnCards drawn;
    drawn.guaranteedSlot = guaranteed;
    QStringList &selectedPlayers = drawn.players;
    if (n <= 0)
        return drawn;

    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    std::map<QString, int> classMax; // the row count of each class table, counted once per pack
    const auto rowCount = [&](const QString &letter) {
        auto it = classMax.find(letter);
        if (it == classMax.end())
            it = classMax.emplace(letter, db.getPlayerCountFull(playerController::getClassList(letter))).first;
        return it->second;
    };

    int redraws = 0;
    // The index moves on only when a card is accepted; a duplicate draws the same slot again,
    // class included.
    for (int i = 0; i < n;) {
        QString currentQuality = packCatalogue::packQualitySelect(selectedPack);
        const int maxRange = rowCount(currentQuality);
        // Looked up for the guaranteed slot too, which does not use it: for RARE the start row is
        // itself a draw, so leaving it out would shift the draws that follow.
        const int startRange = playerController::getClassStart(currentQuality, currentQuality == QLatin1String("r"));

        QString card;
        if (i == guaranteed) {
            if (!forcedClass.isEmpty())
                currentQuality = forcedClass;
            const int rating = minRating.toInt();
            const QString id = db.getOverridePlayer(rating, playerController::getClassList(currentQuality));
            // When the class has no card in the rating band, RARE steps in, and the letter changes
            // to "r" so that the id still points to the right table.
            card = id.isEmpty() ? QStringLiteral("r") + db.getOverridePlayer(rating, QStringLiteral("RARE"))
                                : currentQuality + id;
        } else if (currentQuality != QLatin1String("i")) {
            // The maximum is exclusive, hence the + 1: a start of 1 and 40 rows give range(1, 41),
            // so 1..40.
            card = currentQuality + QString::number(random.range(startRange, maxRange + 1));
        } else {
            card = QStringLiteral("i") + db.getInformPlayer();
        }

        if (selectedPlayers.contains(card)) {
            // The count covers repeats in a row for one slot, since an accepted card sets it back
            // to 0.
            if (++redraws >= maxRedraws) {
                qCWarning(lcPacks) << "no further card for slot" << i << "of pack" << selectedPack;
                break;
            }
            continue;
        }
        selectedPlayers << card;
        redraws = 0;
        ++i;
    }
    return drawn;
}

const QString packDraw::notDrawnNotice =
    QStringLiteral("The cards of this pack could not be drawn.\nThe pack was not opened: you still have it.");

bool packDraw::wholePack(const QString &packId, const QStringList &players)
{
    const int n = packCatalogue::getPackPlayerNum(packId);
    // The size test for n <= 0 comes first because an empty list would otherwise match an unknown
    // pack's 0 cards.
    if (n <= 0 || players.size() != n)
        return false;
    QSet<QString> distinct;
    for (const QString &id : players) {
        if (id.isEmpty() || distinct.contains(id))
            return false;
        distinct.insert(id);
    }
    return true;
}

int packDraw::bestIndex(const std::vector<queryResult> &cards)
{
    int best = -1;
    int bestRating = 0;
    double bestWorth = 0.0;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (cards[k].empty())
            continue;
        const playerRow row = playerRow::fromRow(cards[k].front());
        const int rating = row.rating.toInt();
        const double worth = row.classWorth.toDouble();
        // Worth decides before rating: worth 3 with rating 80 beats worth 2 with rating 95. The
        // strict comparisons keep the earlier of two equal cards, and a card with worth 0 and
        // rating 0 never beats the starting values.
        if (worth > bestWorth || (worth >= bestWorth && rating > bestRating)) {
            best = int(k);
            bestRating = rating;
            bestWorth = worth;
        }
    }
    return best;
}

std::vector<queryResult> packDraw::loadPlayers(const QStringList &playerIds)
{
    std::vector<queryResult> cards;
    cards.reserve(std::size_t(playerIds.size()));
    dbAccess db;
    db.OpenDB(dbAccess::playersFile());
    for (const QString &id : playerIds) {
        const QString table = id.isEmpty() ? QString() : playerController::getClassList(id.left(1));
        if (table.isEmpty() || id.size() < 2) {
            // The empty result holds the card's place, because bestIndex() returns a position that
            // selectPlayer() uses in both the results and the id list.
            cards.emplace_back(); // a bare class letter or no class at all: no row
            continue;
        }
        cards.push_back(db.SingleSelectWhere(table, QStringLiteral("*"), QStringLiteral("id"), QStringLiteral("="),
                                             id.mid(1)));
    }
    return cards;
}

bestCard packDraw::selectPlayer(const QStringList &selectedPlayers)
{
    const std::vector<queryResult> cards = loadPlayers(selectedPlayers);

    bestCard best;
    best.index = bestIndex(cards);
    if (best.index >= 0) {
        best.playerId = selectedPlayers.at(best.index);
        best.row = cards[std::size_t(best.index)].front();
        const playerRow bestRow = playerRow::fromRow(best.row);
        best.rating = bestRow.rating.toInt();
        best.classWorth = bestRow.classWorth.toDouble();
        best.classLetter = best.playerId.left(1);
    }
    // Written even when no card qualified: the rating 0 and empty letter then replace what the
    // previous pack left.
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    settingsStore::setInt(keys::bestPlayerRating, best.rating);
    settingsStore::setString(keys::bestPlayerQ, best.classLetter);
    scope.commit();
    return best;
}

void packDraw::countPackSevenOpening()
{
    // The year is stored beside the day because the same day number comes round every year.
    settingsStore::setInt(keys::PackDay, gameClock::dayOfYear());
    settingsStore::setInt(keys::PackYear, gameClock::year());
    settingsStore::setInt(keys::PackNumOpen, settingsStore::getInt(keys::PackNumOpen, 0) + 1);
}

// A pendingId of 0 or less stands for no record, so every such tap counts an opening; with a
// record, markCounted() decides.
void packDraw::revealedCardTapped(const QString &packId, qint64 pendingId)
{
    if (packId != QLatin1String("7"))
        return;
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    dbTransaction scope = saved.transaction();
    // a record already counted (or already delivered) must not count the opening a second time
    if (pendingId <= 0 || pendingPack::markCounted(saved, pendingId))
        countPackSevenOpening();
    scope.commit();
}
