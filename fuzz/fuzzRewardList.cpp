// Reward lists (cards, coins, packs) and the daily gift list, read against the delivered catalogue.
#include "challenges/rewardList.h"
#include "fuzzSupport.h"

#include <QRegularExpression>

using fuzzSupport::check;

namespace {
// An empty list passes, since each rule looks only at entries that are there.
void checkList(const rewardList &list, const QString &input)
{
    for (const rewardPack &p : list.packs) {
        check(p.count >= 1 && p.count <= rewardList::maxPackCount, "a pack count out of range", input);
        // The inventory joins pack ids with a colon, so an id containing one would come apart into
        // two entries when read back.
        check(!p.packId.isEmpty() && !p.packId.contains(QLatin1Char(':')) && !p.packId.contains(QLatin1Char('/')),
              "a pack id that breaks the inventory", input);
    }
    // One lower-case letter, then 1 to 9 digits without a leading zero: a12 matches, a012 and A12
    // do not.
    static const QRegularExpression cardId(QRegularExpression::anchoredPattern(QStringLiteral("[a-z][1-9][0-9]{0,8}")));
    static const QRegularExpression amount(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    for (const rewardPlayer &p : list.players) {
        check(cardId.match(p.id).hasMatch(), "a card id the game does not write", input);
        // The row goes by the digits alone: card b507 must carry row 507.
        check(p.row.id == p.id.mid(1), "a card with another card's row", input);
    }
    if (!list.coins.isEmpty())
        check(amount.match(list.coins).hasMatch(), "coins that are not an amount", input);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QString> in = fuzzSupport::fields(data, size, 3);
    const rewardList list = rewardList::parse(in[0], in[1], in[2]);
    checkList(list, in.join(QLatin1Char('|')));
    // what was kept, written back, reads the same
    const rewardList again = rewardList::parse(list.playersText(), list.coins, list.packsText());
    // Compares the two parsed lists, not the text with the input, because parsing may drop
    // entries; what survives the first pass must survive the second.
    check(again.playerIds() == list.playerIds() && again.coins == list.coins && again.packsText() == list.packsText(),
          "a reward list does not read back", in.join(QLatin1Char('|')));

    // the whole input as a daily gift list: one list per day, the days keep their numbers
    const QString daily = fuzzSupport::text(data, size);
    const QList<rewardList> days = rewardList::parseDaily(daily);
    // Empty days count too: a//b must give three lists, the middle one holding its place, or later
    // gifts would move to another day.
    if (daily.trimmed().isEmpty())
        check(days.isEmpty(), "days from an empty gift list", daily);
    else
        check(days.size() == daily.count(QLatin1Char('/')) + 1, "the gift days lost their numbers", daily);
    for (const rewardList &day : days) {
        checkList(day, daily);
        // Packs count by entry, not by number: one pack id with a count of 3 adds 1, while a card
        // plus coins makes 2 and fails.
        check(day.players.size() + day.packs.size() + (day.coins.isEmpty() ? 0 : 1) <= 1,
              "a gift day with more than one entry", daily);
    }
    return 0;
}
