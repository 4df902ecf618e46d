/*
 * Defines the actions used to test that the club survives a process killed in the middle of its
 * work. Each killAction pairs perform, which runs a numbered step through the game's own rules,
 * with apply, which makes the same change to a clubState in memory; applyFirst models the state
 * between two commits where a step has one. clubState::read loads the saved file into the same
 * form, and difference lists where the two part. between trims or refills the file and the
 * expected state together, and startUp repeats the work of a game start. Step data is computed
 * from the step number or passed through begin, so both sides can work it out.
 */
#include "killActions.h"

#include "sbcFixture.h"
#include "clubFixture.h"
#include "matchPresets.h"

#include "rules/rewards/rewardList.h"
#include "rules/challenges/sbcCatalogue.h"
#include "rules/challenges/sbcSubmit.h"
#include "rules/club/clubRules.h"
#include "rules/data/catalogueCopy.h"
#include "rules/data/dbAccess.h"
#include "rules/data/gameClock.h"
#include "rules/data/platform.h"
#include "rules/data/playerController.h"
#include "rules/data/savedFileCheck.h"
#include "rules/data/settingsKeys.h"
#include "rules/data/settingsStore.h"
#include "rules/data/sqliteDb.h"
#include "rules/match/matchHandOver.h"
#include "rules/match/matchResult.h"
#include "rules/packs/packCatalogue.h"
#include "rules/packs/packDraw.h"
#include "rules/packs/packResults.h"
#include "rules/packs/pendingPack.h"
#include "rules/home/promoRules.h"
#include "rules/home/dailyGift.h"

#include <QDate>
#include <QThread>

#include <cstdio>

namespace {

// ---- the club as the file holds it ------------------------------------------------------------

QString textOf(const dbEntry &entry)
{
    // NULL becomes "-", which keeps it apart from an empty string in the texts that are compared.
    return entry ? *entry : QStringLiteral("-");
}

// "3:2/102:1" -> 3, 3, 102
QStringList packsOfReward(const QString &text)
{
    // An entry without a count adds nothing, since the missing part reads as 0.
    QStringList packs;
    for (const QString &entry : text.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        for (int i = 0; i < entry.section(QLatin1Char(':'), 1).toInt(); ++i)
            packs << entry.section(QLatin1Char(':'), 0, 0);
    return packs;
}

// A card named twice counts twice. The packs go to the end in the given order, because difference
// compares the inventory as an ordered list.
void give(clubState &s, const QStringList &cards, const QStringList &packs)
{
    for (const QString &card : cards)
        ++s.cards[card];
    s.inventory << packs; // a grant appends its packs
}

void takeCard(clubState &s, const QString &card)
{
    // A last copy removes the entry, as a card with no copies left has no row in the file. For a
    // card that is not held, the entry made by the lookup falls to -1 and is erased again.
    if (--s.cards[card] <= 0)
        s.cards.erase(card);
}

// the inventory gives up the first pack of that id
void takePack(clubState &s, const QString &pack)
{
    // The pack must be in the inventory, as indexOf gives -1 otherwise; the callers check this
    // with tornPackAllowed first.
    s.inventory.removeAt(s.inventory.indexOf(pack));
}

int packsHeld(const clubState &s)
{
    return int(s.inventory.size());
}

// A step whose data the test cannot take: the expected club becomes one no file can match, so
// the check fails and says why.
void refuse(clubState &s, const QString &why)
{
    s.integrity = QStringLiteral("expected nothing like this: ") + why;
}

// ---- pack tear and delivery ---------------------------------------------------------------------

const QStringList packKinds{QStringLiteral("102"), QStringLiteral("30"), QStringLiteral("1"),
                            QStringLiteral("101"), QStringLiteral("301"), QStringLiteral("10")};

// Adds sixty packs, ten of each kind in the order of packKinds. The between step of packAction
// appends the same list to the expected inventory and has to keep the same order.
void refillPacks()
{
    for (const QString &pack : packKinds)
        settingsStore::addPacks(pack, 10);
}

// "<pack> <inventory|regular> <card,card,...>"
struct tornPack
{
    QString pack;
    bool fromInventory = false;
    QStringList cards;
};

// Reads back what perform passed to begin: "102 inventory n1,r2" gives pack 102, fromInventory
// true and the two cards. value() returns an empty text for a part that is not there.
tornPack readTorn(const QString &data)
{
    const QStringList parts = data.split(QLatin1Char(' '));
    return {parts.value(0), parts.value(1) == QLatin1String("inventory"),
            parts.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts)};
}

// On false, s has already been made unmatchable and the caller must stop, because takePack relies
// on the pack being there.
[[nodiscard]] bool tornPackAllowed(clubState &s, const tornPack &torn)
{
    if (torn.cards.size() != packCatalogue::getPackPlayerNum(torn.pack)) {
        refuse(s, QStringLiteral("pack %1 drew %2 cards").arg(torn.pack).arg(torn.cards.size()));
        return false;
    }
    if (torn.fromInventory && !s.inventory.contains(torn.pack)) {
        refuse(s, QStringLiteral("pack %1 was opened from an inventory without it").arg(torn.pack));
        return false;
    }
    return true;
}

// The pack's score as the results add it up: the worth of every card that has a row.
int packScore(const QStringList &cards)
{
    int score = 0;
    for (const queryResult &row : packDraw::loadPlayers(cards))
        if (!row.empty())
            score += playerController::getCardWorth(row);
    return score;
}

// The high score after the pack: its score only when it beats the stored one.
void countScore(clubState &s, const QStringList &cards)
{
    // Looks with count first, since operator[] would create an empty entry for a missing key and
    // difference would then report a setting the file does not have.
    const int stored = s.settings.count(keys::HighScore) ? s.settings[keys::HighScore].toInt() : 0;
    const int kept = packResults::highScore(stored, packScore(cards));
    // A score that does not beat the stored one leaves the key alone, so a club without a high
    // score gets no entry with 0.
    if (kept != stored)
        s.settings[keys::HighScore] = QString::number(kept);
}

// A line of the child's own beside "begin" and "done", written at once.
void tell(const QString &line)
{
    // Without the flush the line could still sit in the buffer of stdout and be lost when the
    // process is killed.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A step here makes two commits. The tear takes the pack from the inventory and records it as
// pending with its cards; the delivery moves the cards into the collection and clears the record.
// applyFirst describes the club after the first commit, apply after both.
killAction packAction()
{
    killAction a;
    a.name = QStringLiteral("pack tear and delivery");
    a.prepare = [] { refillPacks(); };
    a.perform = [](int step, const auto &begin) {
        // every fourth pack is a regular pack from the store, which leaves the inventory alone: a
        // pack 1 (while the inventory holds packs 1) or the daily pack 7, whose opening the
        // delivery counts; so is every pack while the inventory is empty
        const QString held = settingsStore::getString(keys::myPacks).section(QLatin1Char(':'), 0, 0);
        const bool regular = step % 4 == 3 || held.isEmpty();
        // With packs in the inventory, steps 3, 11 and 19 open pack 1 and steps 7, 15 and 23 open
        // pack 7, while the other steps take the first pack held.
        const QString pack = !regular ? held : step % 8 == 7 ? QStringLiteral("7") : QStringLiteral("1");
        const QStringList cards = packDraw::choosePlayers(pack);
        // The draw cannot be worked out from the step, so pack, origin and cards are announced
        // before the tear. If the process dies right after it, the expected club can still be
        // built from this line.
        begin(pack + (regular ? QStringLiteral(" regular ") : QStringLiteral(" inventory ")) + cards.join(QLatin1Char(',')));
        const qint64 id = pendingPack::tear(pack, cards, regular ? packOrigin::regular : packOrigin::inventory);
        // The delivery has to hand back as many cards as were drawn; the step counts as failed
        // otherwise.
        const bool delivered = pendingPack::deliver(id).size() == cards.size();
        // the results screen counts the high score again once its last card is shown
        (void)packResults::keepHighScore(packScore(cards));
        return delivered;
    };
    a.apply = [](clubState &s, int, const QString &data) {
        const tornPack torn = readTorn(data);
        if (!tornPackAllowed(s, torn))
            return;
        if (torn.fromInventory)
            takePack(s, torn.pack);
        give(s, torn.cards, {});
        countScore(s, torn.cards);
        if (torn.pack == QLatin1String("7")) { // torn today and not counted yet: its delivery counts it
            // today() is fixed at 24 December 2026, so the stored day is 358 and the year 2026.
            s.settings[keys::PackDay] = QString::number(killActions::today().dayOfYear());
            s.settings[keys::PackYear] = QString::number(killActions::today().year());
            // A missing count reads as 0, so the first daily pack stores 1.
            s.settings[keys::PackNumOpen] = QString::number(s.settings[keys::PackNumOpen].toInt() + 1);
        }
    };
    // The halfway club: the pack has left the inventory and waits in the pending list, with no
    // card or score counted yet.
    a.applyFirst = [](clubState &s, int, const QString &data) {
        const tornPack torn = readTorn(data);
        // Answers true even after a refusal, so that the unmatchable club is the one compared and
        // its reason is shown.
        if (!tornPackAllowed(s, torn))
            return true;
        if (torn.fromInventory)
            takePack(s, torn.pack);
        // Has to be the same text that clubState::read builds, for example "102:n1,r2:1", where
        // the last digit says whether the pack came from the inventory.
        s.pending << torn.pack + QLatin1Char(':') + torn.cards.join(QLatin1Char(',')) + QLatin1Char(':')
                         + (torn.fromInventory ? QLatin1Char('1') : QLatin1Char('0'));
        return true;
    };
    // Tops up below thirty packs. The file and the expected club must change together here, or the
    // next comparison would report sixty packs too few or too many.
    a.between = [](clubState &expected, int) {
        if (packsHeld(expected) >= 30)
            return;
        refillPacks();
        for (const QString &pack : packKinds)
            for (int i = 0; i < 10; ++i)
                expected.inventory << pack;
    };
    return a;
}

// ---- the results of a pack, as long as the screen takes to show them ------------------------------

// The results screen puts the cards into the collection as it opens, then shows them one after the
// other for a few seconds before it tells the high score. The child writes "delivered <step>" once
// the delivery has returned, so that the test can kill it at that moment.
killAction packResultsAction()
{
    // Opens only regular packs 1, so the inventory never changes and apply has no pack to take
    // away.
    killAction a;
    a.name = QStringLiteral("pack results");
    a.prepare = [] {};
    a.perform = [](int step, const auto &begin) {
        const QStringList cards = packDraw::choosePlayers(QStringLiteral("1"));
        begin(QStringLiteral("1 regular ") + cards.join(QLatin1Char(',')));
        const qint64 id = pendingPack::tear(QStringLiteral("1"), cards, packOrigin::regular);
        const bool delivered = pendingPack::deliver(id).size() == cards.size();
        tell(QStringLiteral("delivered %1").arg(step));
        // six cards take four seconds to appear before the high score is told
        QThread::msleep(4000);
        (void)packResults::keepHighScore(packScore(cards));
        return delivered;
    };
    // Expects the high score together with the cards, although perform calls keepHighScore four
    // seconds later. A kill during that wait therefore passes only if the delivery has counted the
    // score itself.
    a.apply = [](clubState &s, int, const QString &data) {
        const tornPack torn = readTorn(data);
        give(s, torn.cards, {});
        countScore(s, torn.cards);
    };
    a.applyFirst = [](clubState &s, int, const QString &data) {
        const tornPack torn = readTorn(data);
        // The closing 0 marks a pack that did not come from the inventory, in the form
        // clubState::read gives a pending record.
        s.pending << torn.pack + QLatin1Char(':') + torn.cards.join(QLatin1Char(',')) + QStringLiteral(":0");
        return true;
    };
    return a;
}

// ---- saving and deleting a saved pack -------------------------------------------------------------

// Even steps save a pack, odd steps delete the one saved five steps before (none before step 5).
QString savedPackName(int step)
{
    // Every seventh step has a name with both kinds of quotes, to go through saving and deleting.
    // The name depends on the step alone, so the delete can build it again: step 19 removes the
    // pack of step 14.
    return step % 7 == 0 ? QStringLiteral("it's \"pack\" %1").arg(step) : QStringLiteral("pack %1").arg(step);
}

QStringList savedPackCards(int step)
{
    QStringList cards;
    // Gives four to sixteen cards with numbers from 1 to 500 and none twice. Step 2 has six: r15,
    // r18, r21, r24, r27 and r30.
    for (int i = 0; i < 4 + step % 13; ++i)
        cards << QStringLiteral("r%1").arg(1 + (step * 7 + i * 3) % 500);
    return cards;
}

int savedPackScore(int step)
{
    return 100 + step * 13;
}

// With a delete following five steps after each save, no more than three of these packs are stored
// at a time. Each step is a single change, so there is no halfway state to describe.
killAction savedPackAction()
{
    killAction a;
    a.name = QStringLiteral("saved pack");
    a.prepare = [] {};
    a.perform = [](int step, const auto &begin) {
        begin(QString());
        // The save reports its own success; the delete below answers true regardless, and its
        // effect shows only when the file is compared.
        if (step % 2 == 0)
            return packResults::savePack(savedPackName(step), savedPackCards(step), savedPackScore(step)).saved;
        // the club's delete button, as the saved packs list runs it
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        db.DeleteRowSavedPack(savedPackName(step - 5));
        db.CloseDB();
        return true;
    };
    a.apply = [](clubState &s, int step, const QString &) {
        // The entry is a list because clubState::read adds one text for each row of a name. A pack
        // saved twice would give two texts and differ from the single one set here.
        if (step % 2 == 0)
            s.savedPacks[savedPackName(step)] = QStringList{savedPackCards(step).join(QLatin1Char(','))
                                                            + QLatin1Char('|') + QString::number(savedPackScore(step))};
        else
            s.savedPacks.erase(savedPackName(step - 5));
    };
    return a;
}

// ---- saving and deleting a squad ------------------------------------------------------------------

const QStringList formations{QStringLiteral("4-4-2"), QStringLiteral("4-3-3"), QStringLiteral("3-5-2"),
                             QStringLiteral("4-2-3-1")};

QString squadName(int step)
{
    return step % 6 == 0 ? QStringLiteral("Squad 'all' %1").arg(step) : QStringLiteral("squad %1").arg(step);
}

// eleven slots in order; every fourth squad has two slots left empty
QStringList squadPlayers(int step)
{
    QStringList ids;
    // Saves happen on even steps, so a step divisible by 8 is every fourth saved squad. Slots 3
    // and 9 stay in the list as empty strings, which keeps the later players in their places.
    for (int slot = 0; slot < 11; ++slot)
        ids << ((step % 8 == 0 && (slot == 3 || slot == 9)) ? QString()
                                                            : QStringLiteral("i%1").arg(1 + (step * 11 + slot) % 300));
    return ids;
}

killAction squadAction()
{
    killAction a;
    a.name = QStringLiteral("squad");
    a.prepare = [] {};
    a.perform = [](int step, const auto &begin) {
        begin(QString());
        dbAccess db;
        db.OpenStaticDB(dbAccess::savedFile());
        // The insert has to report exactly one row. Dividing the step by 2 first makes the saves
        // go through all four formations: step 6 takes 4-2-3-1 and step 8 starts over with 4-4-2.
        if (step % 2 == 0)
            return db.InsertIntoSquadSave(squadName(step), formations.at(step / 2 % formations.size()), squadPlayers(step),
                                          QString::number(60 + step % 40), QString::number(step % 101))
                   == 1;
        db.DeleteRowSavedSquad(squadName(step - 5));
        return true;
    };
    a.apply = [](clubState &s, int step, const QString &) {
        // Joins the values in the column order of the table, as clubState::read does. An empty
        // slot is expected as empty text; a NULL in its place would be read as "-" and differ.
        if (step % 2 == 0)
            s.squads[squadName(step)] << QStringList{formations.at(step / 2 % formations.size()),
                                                     squadPlayers(step).join(QLatin1Char('|')),
                                                     QString::number(60 + step % 40), QString::number(step % 101)}
                                             .join(QLatin1Char('|'));
        else
            s.squads.erase(squadName(step - 5));
    };
    return a;
}

// ---- the club reset -----------------------------------------------------------------------------

clubState &seededClub()
{
    // Filled by prepare and used by apply, so prepare must have run before in the same process;
    // until then it is an empty club.
    static clubState whole;
    return whole;
}

// A whole club in one transaction: cards, saved packs and squads, solved challenges, settings.
void seedClub()
{
    dbAccess saved;
    saved.OpenStaticDB(dbAccess::savedFile());
    // Opened before the first write and committed after the last, because the action knows no
    // halfway state: a kill during the seeding has to leave the empty club or the whole one.
    dbTransaction scope = saved.transaction();
    clubFixture::ownFirst(QStringLiteral("n"), 120, 2);
    clubFixture::ownFirst(QStringLiteral("r"), 60);
    clubFixture::ownFirst(QStringLiteral("i"), 20, 3);
    for (int p = 0; p < 12; ++p)
        clubFixture::savePack(QStringLiteral("pack %1").arg(p), {"n1", "n2", "r3", "i4"}, 100 + p);
    for (int q = 0; q < 6; ++q)
        clubFixture::saveSquad(QStringLiteral("squad %1").arg(q), QStringLiteral("4-4-2"), {"n1", "n2", "n3"});
    for (int c = 0; c < 8; ++c)
        clubFixture::solveChallenge(QString::number(c), QStringLiteral("1"));
    settingsStore::setString(keys::clubName, QStringLiteral("NK Kill Test"));
    settingsStore::setInt(keys::newClub, 1);
    settingsStore::setInt(keys::HighScore, 5000);
    settingsStore::addPacks(QStringLiteral("102"), 4);
    settingsStore::setInt(keys::musicOff, 1);
    scope.commit();
}

killAction resetAction()
{
    killAction a;
    a.name = QStringLiteral("club reset");
    a.prepare = [] {
        seedClub();
        // Takes the snapshot from the file after seeding, so the expected club need not be written
        // out by hand beside seedClub.
        seededClub() = clubState::read();
    };
    // even steps reset the club, odd steps build it again
    a.perform = [](int step, const auto &begin) {
        begin(QString());
        // The order matters: seedClub gives the club of the snapshot only when it starts from an
        // empty one, and the reset of the even step before provides that.
        if (step % 2 == 0)
            clubRules::resetClub();
        else
            seedClub();
        return true;
    };
    a.apply = [](clubState &s, int step, const QString &) {
        if (step % 2 == 0) {
            // After a reset nothing may remain, not even a setting. Only the integrity text is
            // filled in, since a sound file still answers "ok".
            s = clubState{};
            s.integrity = QStringLiteral("ok");
        } else {
            s = seededClub();
        }
    };
    return a;
}

// ---- a challenge submit -------------------------------------------------------------------------

constexpr int submitChallenges = 40;

// Challenge i takes cards 2i and 2i+1 (each owned twice) and pays card 2n+i and its packs.
struct submitPlan
{
    // The first 80 cards form the squads and the last 40 are the rewards. Challenge 3 takes the
    // cards at 6 and 7 and pays the one at 83.
    QStringList cards;
    QStringList squad(int i) const { return {cards.value(2 * i), cards.value(2 * i + 1)}; }
    QString reward(int i) const { return cards.value(2 * submitChallenges + i); }
    static QString packs(int i) { return i % 2 == 0 ? QStringLiteral("1:1") : QStringLiteral("3:2"); }
    static QString id(int i) { return QStringLiteral("kill%1").arg(i); }
};

const submitPlan &thePlan()
{
    // Picked once and then kept, so that prepare, perform and apply in one process speak of the
    // same cards.
    static const submitPlan plan = [] {
        submitPlan p;
        for (const sbcFixture::card &c : sbcFixture::pick(QStringLiteral("1 = 1"), 3 * submitChallenges))
            p.cards << c.id;
        return p;
    }();
    return plan;
}

// The club at the start of a round. submitAction and completionAction share it, and the prepare of
// each fills it anew.
clubState &roundStart()
{
    static clubState start;
    return start;
}

// Counts the rounds started after the first one, so that a second call of between with the same
// number of commits does not start the round over again.
int &roundsBegun()
{
    static int rounds = 0;
    return rounds;
}

void ownSubmitCards()
{
    // Two copies of each squad card: a submit lowers the count to 1, and the card stays in the
    // collection.
    for (int i = 0; i < submitChallenges; ++i)
        for (const QString &card : thePlan().squad(i))
            sbcFixture::own(card, 2);
    // Replaces the whole inventory, which also removes the packs granted in the round before.
    settingsStore::setString(keys::myPacks, QStringLiteral("7"));
}

killAction submitAction()
{
    killAction a;
    a.name = QStringLiteral("challenge submit");
    a.roundLength = submitChallenges;
    a.prepare = [] {
        for (int i = 0; i < submitChallenges; ++i)
            sbcFixture::addChallenge(submitPlan::id(i), QStringLiteral("killSub"), thePlan().reward(i),
                                     QStringLiteral("500"), submitPlan::packs(i));
        // The cards must be in the file before the next line reads it, as the snapshot is what
        // each later round starts from.
        ownSubmitCards();
        roundStart() = clubState::read();
        roundsBegun() = 0;
    };
    a.perform = [](int step, const auto &begin) {
        // Step 40 submits challenge 0 again. It can be solved only because between has cleared the
        // solved marks by then.
        const int i = step % submitChallenges;
        begin(QString());
        // what the challenge screen hands over: the squad's cards and the layout's rewards
        return sbcSubmit::submit(submitPlan::id(i), thePlan().squad(i), thePlan().reward(i), QStringLiteral("500"),
                                 submitPlan::packs(i))
                   .result
               == sbcSubmitResult::outcome::solved;
    };
    a.apply = [](clubState &s, int step, const QString &) {
        const int i = step % submitChallenges;
        for (const QString &card : thePlan().squad(i))
            takeCard(s, card);
        give(s, {thePlan().reward(i)}, packsOfReward(submitPlan::packs(i)));
        // The text is id, Category and SubCategory, with "-" for the NULL in the middle. Counting
        // instead of just marking makes a second row for the same challenge show up as 2.
        ++s.solved[submitPlan::id(i) + QStringLiteral(":-:killSub")];
    };
    // every challenge solved: the club starts the round again
    a.between = [](clubState &expected, int committed) {
        // Nothing to do before the first commit, as prepare has set the club up, nor in the middle
        // of a round. At 40 commits the first call goes on and sets the counter to 1; another call
        // at 40 finds 1 and returns.
        if (committed == 0 || committed % submitChallenges != 0 || roundsBegun() == committed / submitChallenges)
            return;
        roundsBegun() = committed / submitChallenges;
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        // Cards and solved marks have to go before ownSubmitCards runs, or the new copies would
        // come on top of what the round left.
        saved.DeleteSavedPlayers();
        saved.DeleteRowSavedSBC(QStringLiteral("all"));
        saved.CloseDB();
        ownSubmitCards();
        expected = roundStart();
    };
    return a;
}

// ---- a sub-category completion ------------------------------------------------------------------

struct catalogueChallenge
{
    QString id;
    QString sub;
    QString main;
    QString subCategory; // the sub-category row's Category, as its completion records it
    // True for the challenge whose solving completes its sub-category, given that the walk is
    // followed in order.
    bool lastOfSub = false;
    // The rewards belong to the sub-category and are repeated on each of its challenges; apply
    // pays them only at the last one.
    QStringList rewardCards;
    QStringList rewardPacks;
};

// Every challenge of the delivered catalogue, sub-category after sub-category, in list order.
const std::vector<catalogueChallenge> &catalogueWalk()
{
    static const std::vector<catalogueChallenge> walk = [] {
        std::vector<catalogueChallenge> out;
        for (const dbRow &main : sbcCatalogue::mainRows())
            for (const dbRow &row : sbcCatalogue::subRows(entryText(main, 0))) {
                const queryResult challenges = sbcCatalogue::childRows(entryText(row, 0));
                // The Category goes through textOf so that a NULL becomes "-", just as
                // clubState::read shows it in the solved list.
                for (const dbRow &challenge : challenges)
                    out.push_back({entryText(challenge, 0), entryText(row, 0), entryText(main, 0), textOf(row[3]), false,
                                   entryText(row, 5).split(QLatin1Char('/'), Qt::SkipEmptyParts),
                                   packsOfReward(entryText(row, 7))});
                // A sub-category without challenges adds nothing, and back() would then be the
                // last challenge of another one, or there would be no element at all.
                if (!challenges.empty())
                    out.back().lastOfSub = true;
            }
        return out;
    }();
    return walk;
}

// The returned items are not needed. Building a list is what pays a completed sub-category, so
// opening them all makes up for a payment that a kill cut off.
void showEveryList()
{
    for (const dbRow &main : sbcCatalogue::mainRows())
        (void)sbcCatalogue::subItems(sbcCatalogue::subRows(entryText(main, 0)), {});
}

killAction completionAction()
{
    killAction a;
    a.name = QStringLiteral("sub-category completion");
    // One round is the whole catalogue, and the walk has to be built here to know its length.
    a.roundLength = int(catalogueWalk().size());
    a.prepare = [] {
        roundStart() = clubState::read();
        roundsBegun() = 0;
    };
    // the player solves the next challenge and comes back to the list of its main category,
    // which pays a sub-category whose challenges are now all solved
    a.perform = [](int step, const auto &begin) {
        const catalogueChallenge &c = catalogueWalk().at(std::size_t(step) % catalogueWalk().size());
        begin(QString());
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        // The first commit of the step. Building the list below makes the second one when this
        // challenge was the last of its sub-category.
        saved.insertSBC(c.id, c.sub);
        saved.CloseDB();
        const sbcSubList list = sbcCatalogue::subItems(sbcCatalogue::subRows(c.main), {});
        // Checks both directions: a completed sub-category is paid at once, and an unfinished one
        // is not reported as completed.
        return list.completed.size() == (c.lastOfSub ? 1 : 0);
    };
    a.applyFirst = [](clubState &s, int step, const QString &) {
        const catalogueChallenge &c = catalogueWalk().at(std::size_t(step) % catalogueWalk().size());
        // Solving any other challenge is a single write, so there is no halfway state.
        if (!c.lastOfSub)
            return false;
        ++s.solved[c.id + QStringLiteral(":-:") + c.sub];
        return true;
    };
    a.apply = [](clubState &s, int step, const QString &) {
        const catalogueChallenge &c = catalogueWalk().at(std::size_t(step) % catalogueWalk().size());
        ++s.solved[c.id + QStringLiteral(":-:") + c.sub];
        if (c.lastOfSub) {
            // The sub-category gets a solved row of its own, with its Category in the middle and
            // "-" for the SubCategory it lacks.
            ++s.solved[c.sub + QLatin1Char(':') + c.subCategory + QStringLiteral(":-")];
            give(s, c.rewardCards, c.rewardPacks);
        }
    };
    // the challenge lists, as the player opens them again
    a.recover = [] { showEveryList(); };
    a.between = [](clubState &expected, int committed) {
        const int n = int(catalogueWalk().size());
        if (committed == 0 || committed % n != 0 || roundsBegun() == committed / n)
            return;
        roundsBegun() = committed / n;
        dbAccess saved;
        saved.OpenStaticDB(dbAccess::savedFile());
        saved.DeleteRowSavedSBC(QStringLiteral("all"));
        saved.DeleteSavedPlayers();
        saved.CloseDB();
        settingsStore::setString(keys::myPacks, QString());
        // The snapshot is from prepare, while the lines above leave no cards, solved marks or
        // packs. The two agree only if the action was prepared on a club without them.
        expected = roundStart();
    };
    return a;
}

// ---- a won match's reward -----------------------------------------------------------------------

const presetOpponent &firstOpponent()
{
    static const presetOpponent first = presetOpponents().value(0);
    return first;
}

[[nodiscard]] bool matchWon(int step)
{
    // Steps 0 and 1 are won, step 2 is lost, and so on in threes.
    return step % 3 != 2;
}

QString endGameOf(int step)
{
    return matchHandOver::formatEndGame(QStringLiteral("Club %1").arg(step), matchWon(step) ? 2 : 0,
                                        firstOpponent().name, 1);
}

killAction matchAction()
{
    killAction a;
    a.name = QStringLiteral("match reward");
    a.prepare = [] {};
    // the final whistle records the result; the result panel pays a win
    a.perform = [](int step, const auto &begin) {
        begin(QString());
        // The result and the debt of a win are stored first and paid by a separate call, so a kill
        // between the two leaves a win that is still owed.
        if (!matchResult::recordFinalWhistle(endGameOf(step), firstOpponent().name, matchWon(step)))
            return false;
        return !matchWon(step) || matchResult::payUnpaid();
    };
    a.applyFirst = [](clubState &s, int step, const QString &) {
        if (!matchWon(step))
            return false;
        s.settings[keys::endGame] = endGameOf(step);
        // Same form as in clubState::read: the opponent, a colon and the reward as the preset has
        // it.
        s.unpaid << firstOpponent().name + QLatin1Char(':') + firstOpponent().rewardPack;
        return true;
    };
    a.apply = [](clubState &s, int step, const QString &) {
        s.settings[keys::endGame] = endGameOf(step);
        // No unpaid entry is added, because the payment has to remove the debt along with granting
        // the packs.
        if (matchWon(step))
            give(s, {}, packsOfReward(firstOpponent().rewardPack));
    };
    a.between = [](clubState &expected, int) {
        // Wins only ever add packs here, so the inventory is emptied once it passes 300, in the
        // file and in the expected club alike.
        if (packsHeld(expected) <= 300)
            return;
        settingsStore::setString(keys::myPacks, QString());
        expected.inventory.clear();
    };
    a.afterStart = [](const clubState &before, const QString &notice) {
        // The start has to mention the payment exactly when a win was owed before it, and say
        // nothing otherwise.
        const QString owed = before.unpaid.isEmpty() ? QString() : matchResult::paidNotice(firstOpponent().name);
        if (notice != owed)
            return QStringLiteral("the start told \"%1\", not \"%2\"").arg(notice, owed);
        // The start has paid already, so a further call must find nothing owed. An empty text as
        // the result means that all is well.
        if (matchResult::payUnpaid())
            return QStringLiteral("a second payment paid");
        return QString();
    };
    return a;
}

// ---- the daily gift -----------------------------------------------------------------------------

// The days the game is opened: one day after another, now and then a day left out (the calendar
// starts again), and now and then the same day twice (nothing more is given).
QDate giftDate(int step)
{
    // Counted from the start each time, so the date depends on the step alone. Steps 1 to 3 are 21
    // to 23 December, step 4 is the 23rd again, and step 5 skips to the 25th. At step 14 both
    // rules match and the repeated day wins. Later steps run into the new year.
    QDate date(2026, 12, 20);
    for (int j = 1; j <= step; ++j)
        date = date.addDays(j % 5 == 4 ? 0 : (j % 9 == 5 ? 2 : 1));
    return date;
}

const QList<rewardList> &gifts()
{
    static const QList<rewardList> list = rewardList::parseDaily(dailyGift::rewardDaily());
    return list;
}

killAction giftAction()
{
    killAction a;
    a.name = QStringLiteral("daily gift");
    a.prepare = [] {};
    a.perform = [](int step, const auto &begin) {
        // Sets the game's date before the step is announced, so that the gift is given for the
        // date apply works out.
        gameClock::setToday(giftDate(step));
        begin(QString());
        // what the home screen's gift panel runs
        const dailyGift::outcome given = dailyGift::give(dailyGift::rewardDaily(), gameClock::today());
        // A repeated day gives nothing but is no failure, so it counts as a good step too.
        return given.what != dailyGift::outcome::kind::failed;
    };
    a.apply = [](clubState &s, int step, const QString &) {
        const QDate today = giftDate(step);
        // With no gift stored yet this is an invalid date, which never equals today. The entry
        // that the lookup creates is filled in below.
        const QDate last = QDate::fromString(s.settings[keys::giftDate], Qt::ISODate);
        if (last == today)
            return;
        const int lastDay = s.settings[keys::currentGiftDay].toInt();
        // The series goes on only when the last gift was yesterday: day 3 leads to 4 and day 7
        // back to 1. A gap or a first gift starts at day 1.
        const int day = last.isValid() && last.daysTo(today) == 1 ? lastDay % 7 + 1 : 1;
        if (gifts().size() != 7) {
            refuse(s, QStringLiteral("a calendar of %1 days").arg(gifts().size()));
            return;
        }
        // the dates paid, as runs of consecutive dates: the run of the series reaches one date
        // further, or a new run starts
        QString &paid = s.settings[keys::giftPaidDates];
        const QString date = today.toString(Qt::ISODate);
        // Three days in a row give "2026-12-20..2026-12-22", since the end of an open run is
        // replaced. A gap adds ",2026-12-25", and the day after it finds no ".." behind the last
        // comma and appends "..2026-12-26".
        if (paid.isEmpty())
            paid = date;
        else if (last.daysTo(today) != 1)
            paid += QLatin1Char(',') + date;
        else if (paid.lastIndexOf(QStringLiteral("..")) > paid.lastIndexOf(QLatin1Char(',')))
            paid = paid.left(paid.lastIndexOf(QStringLiteral(".."))) + QStringLiteral("..") + date;
        else
            paid += QStringLiteral("..") + date;
        s.settings[keys::giftDate] = date;
        s.settings[keys::currentGiftDay] = QString::number(day);
        s.settings[keys::giftDay] = QString::number(today.dayOfYear());
        // Days count from 1 and the list from 0, hence day - 1 here and below.
        for (const rewardPack &p : gifts().at(day - 1).packs)
            for (int i = 0; i < p.count; ++i)
                s.inventory << p.packId;
        for (const rewardPlayer &c : gifts().at(day - 1).players)
            ++s.cards[c.id];
    };
    a.between = [](clubState &expected, int) {
        if (packsHeld(expected) <= 300)
            return;
        settingsStore::setString(keys::myPacks, QString());
        expected.inventory.clear();
    };
    return a;
}

// ---- a promotion reward -------------------------------------------------------------------------

// follow, rate, then both again three times, which must give nothing; then a new round
constexpr int promoRound = 8;

promoPrompt promptOf(int step)
{
    // Even steps ask to follow and odd ones to rate, so a round of eight asks for each four times.
    return step % 2 == 0 ? promoPrompt::follow : promoPrompt::rate;
}

killAction promoAction()
{
    killAction a;
    a.name = QStringLiteral("promotion reward");
    a.roundLength = promoRound;
    a.prepare = [] {};
    a.perform = [](int step, const auto &begin) {
        begin(QString());
        const std::optional<rewardGrant> granted = promoRules::grant(promptOf(step));
        // Only the first two steps of a round may grant something; the six after them have to come
        // back empty.
        return granted.has_value() == (step % promoRound < 2);
    };
    a.apply = [](clubState &s, int step, const QString &) {
        const QString flag = promoRules::flagOf(promptOf(step));
        // The flag being there means the reward was given before, so the repeat must leave the
        // club as it is.
        if (s.settings.count(flag))
            return;
        const promoRules::rewards r = promoRules::rewardsOf(promptOf(step));
        give(s, r.players.split(QLatin1Char('/'), Qt::SkipEmptyParts), packsOfReward(r.packs));
        s.settings[flag] = QStringLiteral("1");
    };
    a.between = [](clubState &expected, int committed) {
        // Looking at the flag makes a round counter needless: after the first call at the end of a
        // round it is gone, and a further call returns here.
        if (committed % promoRound != 0 || !expected.settings.count(keys::SpecialFollowShown))
            return;
        settingsStore::deleteKey(keys::SpecialFollowShown);
        settingsStore::deleteKey(keys::SpecialRateShown);
        expected.settings.erase(keys::SpecialFollowShown);
        expected.settings.erase(keys::SpecialRateShown);
    };
    return a;
}

// ---- a rename -----------------------------------------------------------------------------------

// names as typed: blanks around them are kept, markup is only text, a blank name is refused
QString typedName(int step)
{
    switch (step % 6) {
    case 0: return QStringLiteral("FC %1").arg(step);
    case 1: return QStringLiteral("Dinamo 'Kill' %1").arg(step);
    case 2: return QStringLiteral("  Hajduk %1  ").arg(step);
    case 3: return QStringLiteral("<color=red>%1</color>").arg(step);
    case 4: return QStringLiteral("   ");
    default: return QStringLiteral("Zvijezda \u2726 %1").arg(step);
    }
}

killAction renameAction()
{
    killAction a;
    a.name = QStringLiteral("rename");
    a.prepare = [] {};
    a.perform = [](int step, const auto &begin) {
        begin(QString());
        // The step is good when the store answers as expected, which for the blank name means a
        // refusal.
        return clubRules::storeClubName(typedName(step)) == (step % 6 != 4);
    };
    a.apply = [](clubState &s, int step, const QString &) {
        // After a refused name the one before it has to stay, so the expected setting is not
        // touched.
        if (step % 6 != 4)
            s.settings[keys::clubName] = typedName(step);
    };
    return a;
}

} // namespace

// ---- the club state -----------------------------------------------------------------------------

clubState clubState::read()
{
    clubState s;
    sqlConnection raw(platform::userFile(dbAccess::savedFile()), sqlConnection::mode::readWrite);
    {
        // SQLite answers with the single row "ok" for a sound file and otherwise with a row for
        // each problem found. Those lines are kept, so they appear in the difference.
        sqlStatement check(raw, QStringLiteral("PRAGMA integrity_check"));
        QStringList lines;
        while (check.step())
            lines << check.text(0);
        s.integrity = lines.join(QLatin1Char('\n'));
    }
    {
        sqlStatement cards(raw, QStringLiteral("SELECT playerName, count FROM savedPlayers"));
        // Adds up the counts, should a card have more than one row.
        while (cards.step())
            s.cards[cards.text(0)] += cards.integer(1);
    }
    {
        sqlStatement packs(raw, QStringLiteral("SELECT * FROM savedPacks"));
        while (packs.step()) {
            const dbRow row = packs.row();
            QStringList cards;
            // Relies on the column order: the name first, the score last and the cards between
            // them. Writing i + 1 < size avoids a subtraction that would wrap around for an empty
            // row.
            for (std::size_t i = 1; i + 1 < row.size(); ++i)
                if (row[i])
                    cards << *row[i];
            s.savedPacks[textOf(row.front())] << cards.join(QLatin1Char(',')) + QLatin1Char('|') + textOf(row.back());
        }
    }
    {
        sqlStatement squads(raw, QStringLiteral("SELECT * FROM savedSquads"));
        while (squads.step()) {
            const dbRow row = squads.row();
            QStringList fields;
            for (std::size_t i = 1; i < row.size(); ++i)
                fields << textOf(row[i]);
            s.squads[textOf(row.front())] << fields.join(QLatin1Char('|'));
        }
    }
    {
        sqlStatement solved(raw, QStringLiteral("SELECT id, Category, SubCategory FROM savedSBC"));
        while (solved.step())
            ++s.solved[textOf(solved.column(0)) + QLatin1Char(':') + textOf(solved.column(1)) + QLatin1Char(':')
                       + textOf(solved.column(2))];
    }
    {
        sqlStatement settings(raw, QStringLiteral("SELECT key, value FROM settings"));
        while (settings.step()) {
            const QString key = settings.text(0);
            if (key == keys::myPacks) {
                // Kept apart from the other settings as a list in order, so an empty value and a
                // missing key both mean no packs.
                s.inventory = settings.text(1).split(QLatin1Char(':'), Qt::SkipEmptyParts);
            } else if (key != keys::lastDbUpdate && key != keys::unpaidWin) {
                // the catalogue's record changes with every copy; the unpaid wins are read below
                s.settings[key] = textOf(settings.column(1));
            }
        }
    }
    // Unpaid wins and pending packs are read through the rules' own functions, and their texts are
    // built in the form the actions expect.
    for (const matchWin &win : matchResult::unpaidWins())
        s.unpaid << win.opponent + QLatin1Char(':') + win.rewardPack;
    for (const pendingPackRecord &record : pendingPack::all())
        s.pending << record.packId + QLatin1Char(':') + record.players.join(QLatin1Char(',')) + QLatin1Char(':')
                         + (record.fromInventory ? QLatin1Char('1') : QLatin1Char('0'));
    return s;
}

// Gives an empty text when both clubs are alike, and otherwise the differences joined by
// semicolons.
QString clubState::difference(const clubState &found, const clubState &expected)
{
    QStringList out;
    if (found.integrity != expected.integrity)
        out << QStringLiteral("integrity \"%1\", expected \"%2\"").arg(found.integrity, expected.integrity);
    const auto compare = [&out](const char *what, const auto &a, const auto &b, auto show) {
        // Goes through the keys of both maps, so an entry that only one of them has is found
        // whichever side it is on.
        std::vector<QString> keys;
        for (const auto &[k, v] : a)
            keys.push_back(k);
        for (const auto &[k, v] : b)
            if (!a.count(k))
                keys.push_back(k);
        int shown = 0;
        for (const QString &k : keys) {
            const auto x = a.find(k);
            const auto y = b.find(k);
            const QString found = x == a.end() ? QStringLiteral("none") : show(x->second);
            const QString wanted = y == b.end() ? QStringLiteral("none") : show(y->second);
            // Lists at most four differences of each kind. The counter moves only on a real
            // difference, as && skips it otherwise, and four are enough to make the result
            // non-empty.
            if (found != wanted && shown++ < 4)
                out << QStringLiteral("%1 %2: %3, expected %4").arg(QLatin1String(what), k, found, wanted);
        }
    };
    const auto number = [](auto v) { return QString::number(v); };
    const auto rows = [](const QStringList &v) { return v.join(QStringLiteral(" / ")); };
    const auto text = [](const QString &v) { return v; };
    compare("card", found.cards, expected.cards, number);
    compare("saved pack", found.savedPacks, expected.savedPacks, rows);
    compare("squad", found.squads, expected.squads, rows);
    compare("solved", found.solved, expected.solved, number);
    compare("setting", found.settings, expected.settings, text);
    // Compares the whole lists and shortens only the text shown, so a difference far behind can
    // leave both printed parts looking the same.
    if (found.inventory != expected.inventory)
        out << QStringLiteral("the inventory [%1], expected [%2]")
                   .arg(found.inventory.join(QLatin1Char(':')).left(300), expected.inventory.join(QLatin1Char(':')).left(300));
    if (found.unpaid != expected.unpaid)
        out << QStringLiteral("unpaid wins [%1], expected [%2]").arg(found.unpaid.join(QLatin1Char(' ')),
                                                                      expected.unpaid.join(QLatin1Char(' ')));
    if (found.pending != expected.pending)
        out << QStringLiteral("pending packs [%1], expected [%2]").arg(found.pending.join(QLatin1Char(' ')),
                                                                        expected.pending.join(QLatin1Char(' ')));
    return out.join(QStringLiteral("; "));
}

// ---- the table ----------------------------------------------------------------------------------

const std::vector<killAction> &killActions::all()
{
    // Built on the first call and kept, which also keeps the pointers from find valid. Making the
    // completion action walks the catalogue, so the test's files must be in place by then.
    static const std::vector<killAction> actions{packAction(),       packResultsAction(), savedPackAction(),
                                                 squadAction(),      resetAction(),       submitAction(),
                                                 completionAction(), matchAction(),       giftAction(),
                                                 promoAction(),      renameAction()};
    return actions;
}

const killAction *killActions::find(const QString &name)
{
    for (const killAction &a : all())
        if (a.name == name)
            return &a;
    // An unknown name gives null, which the caller has to check before using the action.
    return nullptr;
}

QDate killActions::today()
{
    // A fixed date, so that the settings the daily pack leaves behind can be predicted.
    return {2026, 12, 24};
}

QString killActions::startUp(const killAction &action)
{
    dbAccess::forgetCatalogueCheck(); // a new process knows nothing of the catalogue yet
    QStringList notices;
    // The saved file is checked before the payment and the deliveries below write to it.
    const QString fileNotice = savedFileCheck::atStart().notice();
    if (!fileNotice.isEmpty())
        notices << fileNotice;
    catalogueCopy::checkAtStart();
    // Pays the wins still owed and gives the text to tell, which stays empty when there was
    // nothing to pay.
    const QString winNotice = matchResult::payAtStart();
    if (!winNotice.isEmpty())
        notices << winNotice;
    // the results screen the start opens delivers the torn packs
    pendingPack::deliverAll();
    // Only some actions set this; it repeats what the player would do after the start to finish
    // work that was cut off.
    if (action.recover)
        action.recover();
    return notices.join(QLatin1Char('\n'));
}
