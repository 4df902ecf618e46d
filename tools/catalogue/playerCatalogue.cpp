/*
 * Draws a world of players, turns them into cards class by class and writes one SQLite table per
 * class. The constructor does the generating in a fixed order: club players with their common and
 * rare cards, then informs and specials picked from those players by rating, then legends and
 * their moments, and last the sort that hands out ids. The steps pass players around as indexes
 * into m_players and search the club players through m_byRating, which is built once, before the
 * legends exist, and so leaves them out. write reads the finished tables and changes nothing in
 * them.
 */
#include "playerCatalogue.h"

#include "rules/data/cardClasses.h"
#include "catalogueRandom.h"
#include "nameMaker.h"
#include "rules/data/sqliteDb.h"
#include "worldCatalogue.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Table sizes and the shape of each class. Ratings are drawn from per-class weights, most cards
// near the bottom of the class's range.
constexpr int commonCount = 6037;
constexpr int rareCount = 4021;
constexpr int informCount = 803;
constexpr int newThisWeekCount = 61;
constexpr int legendCount = 136;
// Must not exceed legendCount, because makeIcons cuts a shuffled list of the legends to this
// length; a larger value would make resize pad the list with index 0, which is a common club
// player.
constexpr int momentCount = 97;
constexpr int headPictures = 400;
constexpr int figurePictures = 120;

// The nineteen rare stars at the top of the RARE table; the rest of RARE stays below them.
constexpr std::array<int, 19> rareStars{90, 90, 89, 89, 89, 89, 88, 88, 88, 88, 88, 88, 87, 87, 87, 87, 87, 87, 87};

// The number of weights sets the top of the range: low 75 with fourteen weights ends at 88. The
// weights are relative and need not add up to a round number.
struct ratingWeights
{
    int low;
    std::vector<int> weights;    // weights[i] is the weight of rating low + i
};

const ratingWeights commonRatings{75, {220, 200, 170, 130, 100, 70, 45, 30, 16, 10, 5, 3, 1, 1}};
// Twelve weights from 75 end at 86, one below the lowest entry of rareStars. One more weight would
// let ordinary rare cards tie with the stars.
const ratingWeights rareRatings{75, {150, 150, 140, 120, 100, 90, 70, 60, 45, 35, 25, 15}};
const ratingWeights informRatings{78, {80, 100, 110, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 12, 6}};
const ratingWeights legendRatings{86, {60, 90, 100, 100, 90, 80, 65, 50, 38, 26, 16, 9, 4}};

// Uses the square of the distance from the top plus 3, so low ratings dominate while the top stays
// possible: for 84 to 91 the weight falls from 10 * 10 = 100 at 84 to 3 * 3 = 9 at 91.
ratingWeights skewed(int low, int high)
{
    ratingWeights result{low, {}};
    for (int r = low; r <= high; ++r)
        result.weights.push_back((high - r + 3) * (high - r + 3));
    return result;
}

enum class leagueRule { any, european, one };

struct specialClass
{
    char letter;
    int size;
    int low;
    int high;
    const char *worth;
    leagueRule rule;
    int leagueId;                // for leagueRule::one
};

// The special classes made from club players, in table order.
const std::vector<specialClass> &specialClasses()
{
    static const std::vector<specialClass> list{
        {'y', 56, 91, 97, "4.2", leagueRule::european, 0},
        {'g', 240, 86, 96, "3.6", leagueRule::any, 0},
        {'x', 92, 84, 91, "2.0", leagueRule::any, 0},
        {'z', 74, 85, 93, "2.4", leagueRule::any, 0},
        {'a', 118, 84, 92, "1.6", leagueRule::any, 0},
        {'u', 212, 84, 92, "1.2", leagueRule::european, 0},
        {'v', 86, 85, 93, "1.8", leagueRule::european, 0},
        {'t', 148, 86, 95, "2.8", leagueRule::european, 0},
        {'d', 104, 84, 93, "2.2", leagueRule::any, 0},
        {'o', 176, 84, 91, "1.4", leagueRule::any, 0},
        {'s', 128, 84, 92, "1.5", leagueRule::any, 0},
        {'p', 44, 86, 94, "2.6", leagueRule::one, 1},
        {'b', 41, 86, 94, "2.5", leagueRule::one, 5},
        {'c', 158, 84, 94, "3.0", leagueRule::any, 0},
        {'h', 73, 85, 93, "2.1", leagueRule::any, 0},
        {'f', 61, 86, 94, "3.2", leagueRule::any, 0},
    };
    return list;
}

// Gives the worth as the text stored in the classWorth column. Classes with a building step of
// their own are listed here, the rest come from specialClasses; a letter found in neither throws,
// which stops the constructor.
const char *worthOf(char letter)
{
    switch (letter) {
    case 'n': return "0.1";
    case 'r': return "0.3";
    case 'i': return "0.8";
    case 'l': return "4.5";
    case 'e': return "4.8";
    default: break;
    }
    for (const specialClass &s : specialClasses())
        if (s.letter == letter)
            return s.worth;
    throw std::logic_error("class without worth");
}

int drawRating(const ratingWeights &table, catalogueRandom &random)
{
    return table.low + int(random.weighted(table.weights));
}

// Outfield: pace, shooting, passing, dribbling, defending, physical, as offsets from the rating.
// Goalkeepers: diving, handling, kicking, reflexes, speed, positioning.
struct statProfile
{
    const char *position;
    int weight;                  // per thousand players
    std::array<int, 6> offsets;
};

// The order fixes the position codes: positionIndex returns the place in this list, and
// positions() hands out the names in the same order. The weights add up to 1000, so raising one
// means lowering another to keep them per thousand.
const std::vector<statProfile> &profiles()
{
    static const std::vector<statProfile> list{
        {"GK", 85, {1, -1, -9, 3, -32, 0}},
        {"ST", 115, {1, 3, -10, -1, -46, -3}},
        {"CF", 20, {0, 1, -4, 2, -48, -10}},
        {"LW", 40, {6, -4, -6, 3, -50, -18}},
        {"RW", 40, {6, -4, -6, 3, -50, -18}},
        {"LF", 7, {4, -2, -4, 3, -50, -15}},
        {"RF", 7, {4, -2, -4, 3, -50, -15}},
        {"CAM", 65, {-2, -3, 1, 3, -42, -18}},
        {"CM", 125, {-8, -8, 1, -1, -16, -6}},
        {"CDM", 70, {-14, -18, -5, -8, 1, 1}},
        {"LM", 50, {4, -10, -3, 1, -36, -15}},
        {"RM", 50, {4, -10, -3, 1, -36, -15}},
        {"LB", 60, {3, -36, -10, -7, -3, -5}},
        {"RB", 60, {3, -36, -10, -7, -3, -5}},
        {"LWB", 12, {5, -32, -7, -4, -7, -7}},
        {"RWB", 12, {5, -32, -7, -4, -7, -7}},
        {"CB", 182, {-18, -46, -22, -22, 3, 3}},
    };
    return list;
}

int positionIndex(const QString &position)
{
    const std::vector<statProfile> &list = profiles();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (position == QLatin1String(list[i].position))
            return int(i);
    throw std::logic_error("unknown position");
}

const statProfile &profileOf(const QString &position)
{
    for (const statProfile &p : profiles())
        if (position == QLatin1String(p.position))
            return p;
    throw std::logic_error("unknown position");
}

// The floor matters for weak spots: a winger of 75 with the defending offset -50 and a draw of -4
// comes to 21 and gets 25. The ceiling catches the best cards, where 98 + 6 becomes 99.
int clampStat(int value)
{
    return std::clamp(value, 25, 99);
}

// Positions for a table of `count` cards: every position at least once when the table is big enough.
std::vector<QString> positionList(int count, catalogueRandom &random)
{
    std::vector<int> weights;
    for (const statProfile &p : profiles())
        weights.push_back(p.weight);
    std::vector<QString> list;
    // Puts one of each position in before the weighted draws. Smaller tables are drawn purely by
    // weight and may miss an uncommon position such as LF, which has a weight of 7 in 1000.
    if (count >= 200)
        for (const statProfile &p : profiles())
            list.push_back(QLatin1String(p.position));
    while (int(list.size()) < count)
        list.push_back(QLatin1String(profiles()[random.weighted(weights)].position));
    // Without the shuffle the seeded positions would stand at the front in profile order, and in
    // the rare table the first nineteen places belong to the stars.
    random.shuffle(list);
    return list;
}

// How likely a player of base rating b is to get a special card of rating r, by r - b.
int closeness(int gap)
{
    // The likeliest player is 4 below the card, with weight 10; one 10 below has weight 1. A gap
    // of 0 or less gives 0, so a card is not built on a player who is already as good.
    static const std::array<int, 11> table{0, 3, 6, 9, 10, 9, 7, 5, 3, 2, 1};
    return gap >= 1 && gap <= 10 ? table[std::size_t(gap)] : 0;
}

int informCloseness(int gap)
{
    static const std::array<int, 5> table{0, 6, 8, 5, 2};
    return gap >= 1 && gap <= 4 ? table[std::size_t(gap)] : 0;
}

int statSum(const catalogueCard &card)
{
    int sum = 0;
    for (int s : card.stats)
        sum += s;
    return sum;
}

} // namespace

const std::vector<QString> &playerCatalogue::positions()
{
    static const std::vector<QString> list = [] {
        std::vector<QString> codes;
        for (const statProfile &p : profiles())
            codes.push_back(QLatin1String(p.position));
        return codes;
    }();
    return list;
}

playerCatalogue::playerCatalogue(const worldCatalogue &world, nameMaker &names, catalogueRandom &random)
    : m_world(world), m_names(names), m_random(random)
{
    // All classes exist before the first card is made, in the order of cardClassTable, which write
    // follows too. classOf hands out references into m_classes, so the vector must not grow after
    // this loop.
    for (const cardClass &c : cardClassTable)
        m_classes.push_back({c.letter, QString::fromLatin1(c.table.data(), qsizetype(c.table.size())),
                             QString::fromLatin1(worthOf(c.letter)), {}});
    makeBasePlayers();
    makeInforms();
    makeSpecials();
    makeIcons();
    sortTables();
}

catalogueClass &playerCatalogue::classOf(char letter)
{
    for (catalogueClass &c : m_classes)
        if (c.letter == letter)
            return c;
    throw std::logic_error("unknown class letter");
}

const catalogueClass &playerCatalogue::byLetter(char letter) const
{
    for (const catalogueClass &c : m_classes)
        if (c.letter == letter)
            return c;
    throw std::logic_error("unknown class letter");
}

int playerCatalogue::drawLeague(int rating, int strongLeagueBonus)
{
    const std::vector<leagueInfo> &leagues = m_world.leagues();
    std::vector<int> weights;
    const int lift = std::max(0, rating - 74);
    for (const leagueInfo &l : leagues) {
        const int s = l.strength;
        // More clubs mean more players, and strength counts for more as the rating rises. At 75 a
        // 20-club league of strength 5 weighs 20 * (10 + 25) = 700 and one of strength 2 weighs
        // 280; at 85 it is 5700 against 1080. A bonus of 2 multiplies the strength part by 7 for
        // leagues of strength 5 and leaves weaker leagues as they are.
        weights.push_back(int(l.clubIds.size()) * (10 + s * s * lift * (1 + strongLeagueBonus * (s >= 5 ? 3 : 0))));
    }
    return leagues[m_random.weighted(weights)].id;
}

int playerCatalogue::drawForeignNation(int homeNation)
{
    const std::vector<nationInfo> &nations = m_world.nations();
    std::vector<int> weights;
    // The home nation keeps its slot with weight 0, so the drawn index still fits nations; leaving
    // it out of the list would shift the entries after it.
    for (const nationInfo &n : nations)
        weights.push_back(n.id == homeNation ? 0 : n.weight);
    return nations[m_random.weighted(weights)].id;
}

QString playerCatalogue::drawName(int nationId)
{
    const nationInfo &nation = m_world.nation(nationId);
    std::vector<int> weights;
    for (const nameMix &mix : nation.names)
        weights.push_back(mix.weight);
    const nameMix &mix = nation.names[m_random.weighted(weights)];
    return m_names.make(mix.given, mix.family, m_random);
}

std::array<int, 6> playerCatalogue::statsFor(const QString &position, int rating)
{
    const statProfile &profile = profileOf(position);
    std::array<int, 6> stats{};
    if (position == QLatin1String("GK")) {
        const std::array<int, 6> spread{2, 2, 5, 2, 8, 2};
        for (std::size_t k = 0; k < 6; ++k)
            stats[k] = clampStat(rating + profile.offsets[k] + m_random.between(-spread[k], spread[k]));
        return stats;
    }
    // One trait per player: quick and light, or slower and stronger.
    const int build = m_random.between(-4, 4);
    for (std::size_t k = 0; k < 6; ++k)
        stats[k] = rating + profile.offsets[k] + m_random.between(-4, 4);
    // The trait moves pace and physical in opposite directions, before the clamp. A centre-back of
    // 80 with build 3 gets a pace around 80 - 18 + 3 = 65 and a physical around 80 + 3 - 3 = 80.
    stats[0] += build;
    stats[5] -= build;
    for (int &s : stats)
        s = clampStat(s);
    return stats;
}

// Starts from the player's base stats and not from another card, so two special cards of one
// player are raised independently. When the new rating is higher, the gains are zero or more and
// no stat drops below the base card's.
std::array<int, 6> playerCatalogue::upgradedStats(const player &p, int rating)
{
    const int delta = rating - p.rating;
    std::array<int, 6> stats = p.stats;
    const bool keeper = p.position == QLatin1String("GK");
    for (std::size_t k = 0; k < 6; ++k) {
        // A keeper's kicking and speed rise about half as much: on a card 5 points up they gain 2
        // or 3, while the other stats gain 5 to 7.
        const bool minor = keeper && (k == 2 || k == 4);
        const int gain = minor ? delta / 2 + m_random.between(0, 1) : delta + m_random.between(0, 2);
        stats[k] = clampStat(stats[k] + gain);
    }
    return stats;
}

int playerCatalogue::addPlayer(int rating, const QString &position, bool rare, int strongLeagueBonus)
{
    const int leagueId = drawLeague(rating, strongLeagueBonus);
    const leagueInfo &league = m_world.league(leagueId);
    const int clubId = m_random.pick(league.clubIds);
    const bool home = m_random.chance(league.homeShare);
    const int nationId = home ? league.nationId : drawForeignNation(league.nationId);
    const QString name = drawName(nationId);
    const std::array<int, 6> stats = statsFor(position, rating);
    const int headPicture = m_random.between(1, headPictures);
    player p{name, position, positionIndex(position), rating, stats, nationId, clubId, leagueId, headPicture, 0, rare};
    m_players.push_back(std::move(p));
    return int(m_players.size()) - 1;
}

catalogueCard playerCatalogue::cardOf(int playerIndex, int rating, const QString &pictureId)
{
    const player &p = m_players[std::size_t(playerIndex)];
    catalogueCard card;
    card.person = playerIndex;
    card.name = p.name;
    card.rating = rating;
    card.position = p.position;
    // At the base rating the stats are copied, so a base card shows the player exactly; a
    // different rating draws an upgrade.
    card.stats = rating == p.rating ? p.stats : upgradedStats(p, rating);
    card.nationId = p.nationId;
    card.clubId = p.clubId;
    card.leagueId = p.leagueId;
    card.pictureId = pictureId;
    card.order = m_order++;
    return card;
}

QString playerCatalogue::figureOf(int playerIndex)
{
    player &p = m_players[std::size_t(playerIndex)];
    // Drawn for the player's first special card and kept, so later ones show the same figure. The
    // p prefix keeps these ids apart from the plain head picture numbers: p12 is not 12.
    if (p.figurePicture == 0)
        p.figurePicture = m_random.between(1, figurePictures);
    return QStringLiteral("p%1").arg(p.figurePicture);
}

void playerCatalogue::makeBasePlayers()
{
    catalogueClass &common = classOf('n');
    catalogueClass &rare = classOf('r');

    const std::vector<QString> commonPositions = positionList(commonCount, m_random);
    for (int i = 0; i < commonCount; ++i) {
        const int index = addPlayer(drawRating(commonRatings, m_random), commonPositions[std::size_t(i)], false, 0);
        common.cards.push_back(cardOf(index, m_players[std::size_t(index)].rating,
                                      QString::number(m_players[std::size_t(index)].headPicture)));
    }

    const std::vector<QString> rarePositions = positionList(rareCount, m_random);
    for (int i = 0; i < rareCount; ++i) {
        // The first nineteen cards take the listed ratings, and their bonus of 2 pulls them
        // strongly towards the leagues of strength 5.
        const bool star = i < int(rareStars.size());
        const int rating = star ? rareStars[std::size_t(i)] : drawRating(rareRatings, m_random);
        const int index = addPlayer(rating, rarePositions[std::size_t(i)], true, star ? 2 : 0);
        rare.cards.push_back(cardOf(index, rating, QString::number(m_players[std::size_t(index)].headPicture)));
    }

    for (int i = 0; i < int(m_players.size()); ++i)
        m_byRating.push_back(i);
    // ratingWindow searches this order by halving, so it must be sorted first. A stable sort
    // leaves equal ratings in creation order, so the candidate lists don't depend on how the
    // library treats ties.
    std::stable_sort(m_byRating.begin(), m_byRating.end(), [this](int a, int b) {
        return m_players[std::size_t(a)].rating < m_players[std::size_t(b)].rating;
    });
}

std::span<const int> playerCatalogue::ratingWindow(int low, int high) const
{
    auto below = [this](int index, int rating) { return m_players[std::size_t(index)].rating < rating; };
    // Both searches find the first player not below a bound, and high + 1 in the second takes in
    // those rated exactly high: ratingWindow(80, 83) stops at the first player of 84 or more. When
    // nobody is in the range the span is empty.
    const auto first = std::lower_bound(m_byRating.begin(), m_byRating.end(), low, below);
    const auto last = std::lower_bound(first, m_byRating.end(), high + 1, below);
    return {first, last};
}

void playerCatalogue::makeInforms()
{
    catalogueClass &inform = classOf('i');
    std::vector<char> used(m_players.size(), 0);
    const std::vector<QString> wanted = positionList(informCount, m_random);
    for (int i = 0; i < informCount; ++i) {
        const int position = positionIndex(wanted[std::size_t(i)]);
        // Each try draws a new rating, so a rating with nobody left doesn't block the slot. After
        // 201 tries without a candidate the exception ends the construction instead of leaving the
        // table short.
        for (int attempt = 0;; ++attempt) {
            if (attempt > 200)
                throw std::runtime_error("no player left for an inform card");
            const int rating = drawRating(informRatings, m_random);
            std::vector<int> candidates;
            std::vector<int> weights;
            for (int index : ratingWindow(rating - 4, rating - 1)) {
                const player &p = m_players[std::size_t(index)];
                // The wanted position first; after a few tries any position will do.
                if (attempt < 8 && p.positionCode != position)
                    continue;
                const int w = informCloseness(rating - p.rating);
                if (w == 0 || used[std::size_t(index)])
                    continue;
                candidates.push_back(index);
                // For an inform of 84, a rare player of 82 weighs 8 * 3 = 24 and a common one of
                // 80 weighs 2.
                weights.push_back(w * (p.rare ? 3 : 1));
            }
            if (candidates.empty())
                continue;
            const int chosen = candidates[m_random.weighted(weights)];
            used[std::size_t(chosen)] = 1;
            inform.cards.push_back(cardOf(chosen, rating,
                                          QString::number(m_players[std::size_t(chosen)].headPicture)));
            break;
        }
    }

    // The team of the week: some cards in each of the guaranteed bands of the inform packs, the rest
    // anywhere.
    std::vector<std::size_t> order(inform.cards.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    m_random.shuffle(order);
    int marked = 0;
    auto markBand = [&](int low, int high, int count) {
        for (std::size_t i : order) {
            if (count == 0)
                break;
            catalogueCard &card = inform.cards[i];
            if (!card.newThisWeek && card.rating >= low && card.rating <= high) {
                card.newThisWeek = true;
                --count;
                ++marked;
            }
        }
    };
    markBand(86, 90, 9);
    // The bands overlap at 86 and 87. Cards marked by the first call are skipped here, so these
    // come on top of the first 9; a band short of cards marks fewer, and the loop below fills up
    // to 61.
    markBand(83, 87, 12);
    for (std::size_t i : order) {
        if (marked >= newThisWeekCount)
            break;
        if (!inform.cards[i].newThisWeek) {
            inform.cards[i].newThisWeek = true;
            ++marked;
        }
    }
}

void playerCatalogue::makeSpecials()
{
    for (const specialClass &special : specialClasses()) {
        catalogueClass &target = classOf(special.letter);
        const ratingWeights ratings = skewed(special.low, special.high);
        // Starts afresh for each class: a player gets at most one card within a class but can
        // appear in several classes.
        std::vector<char> used(m_players.size(), 0);
        std::vector<char> european(std::size_t(worldCatalogue::iconsLeagueId) + 1, 0);
        for (const leagueInfo &l : m_world.leagues())
            european[std::size_t(l.id)] = l.european ? 1 : 0;
        auto eligible = [&](const player &p) {
            switch (special.rule) {
            case leagueRule::any: return true;
            case leagueRule::european: return european[std::size_t(p.leagueId)] != 0;
            case leagueRule::one: return p.leagueId == special.leagueId;
            }
            return false;
        };
        const std::vector<QString> wanted = positionList(special.size, m_random);
        for (int i = 0; i < special.size; ++i) {
            const int position = positionIndex(wanted[std::size_t(i)]);
            // The search loosens in steps: tries 0 to 11 want the drawn position, 12 to 19 take
            // any position, and from 20 on any lower-rated player will do. The league rule is not
            // loosened, so the 44 cards of class p all show players of league 1, or the
            // constructor throws.
            for (int attempt = 0;; ++attempt) {
                const int rating = drawRating(ratings, m_random);
                std::vector<int> candidates;
                std::vector<int> weights;
                for (int index : ratingWindow(attempt >= 20 ? 0 : rating - 10, rating - 1)) {
                    const player &p = m_players[std::size_t(index)];
                    if (attempt < 12 && p.positionCode != position)
                        continue;
                    int w = closeness(rating - p.rating);
                    // Far below the card: still possible when nothing closer is left.
                    if (w == 0 && attempt >= 20 && p.rating < rating)
                        w = 1;
                    if (w == 0 || used[std::size_t(index)] || !eligible(p))
                        continue;
                    candidates.push_back(index);
                    // For a card of 91, a rare player of 87 weighs 10 * 4 = 40 and a common one of
                    // 81 weighs 1.
                    weights.push_back(w * (p.rare ? 4 : 1));
                }
                if (candidates.empty()) {
                    if (attempt > 200)
                        throw std::runtime_error("no player left for a special card");
                    continue;
                }
                const int chosen = candidates[m_random.weighted(weights)];
                used[std::size_t(chosen)] = 1;
                target.cards.push_back(cardOf(chosen, rating, figureOf(chosen)));
                break;
            }
        }
    }
}

void playerCatalogue::makeIcons()
{
    catalogueClass &icons = classOf('l');
    catalogueClass &moments = classOf('e');
    const std::vector<nationInfo> &nations = m_world.nations();
    std::vector<int> nationWeights;
    for (const nationInfo &n : nations)
        nationWeights.push_back(n.iconWeight);

    // Legends play in every position, but few of them kept goal.
    std::vector<QString> wanted = positionList(legendCount, m_random);
    int keepers = 0;
    for (QString &position : wanted) {
        // The first seven GK entries stay, and the eighth and later ones become CAM. The counter
        // moves for GK entries alone, since && stops early at other positions.
        if (position == QLatin1String("GK") && ++keepers > 7)
            position = QStringLiteral("CAM");
    }
    for (int i = 0; i < legendCount; ++i) {
        const int rating = drawRating(legendRatings, m_random);
        const int nationId = nations[m_random.weighted(nationWeights)].id;
        const QString &position = wanted[std::size_t(i)];
        const QString name = drawName(nationId);
        const std::array<int, 6> stats = statsFor(position, rating);
        const int headPicture = m_random.between(1, headPictures);
        player p{name, position, positionIndex(position), rating, stats, nationId, worldCatalogue::iconsClubId,
                 worldCatalogue::iconsLeagueId, headPicture, 0, true};
        m_players.push_back(std::move(p));
        const int index = int(m_players.size()) - 1;
        m_legends.push_back(index);
        icons.cards.push_back(cardOf(index, rating, figureOf(index)));
    }

    // Their greatest moments: a card above the legend's own, for most of them.
    std::vector<int> chosen = m_legends;
    m_random.shuffle(chosen);
    // Cutting a shuffled copy gives 97 different legends and leaves 39 without a moment card.
    chosen.resize(momentCount);
    for (int index : chosen) {
        // An 86 with a draw of 2 gives 88 and is lifted to 91; a 98 gives at least 100 and is
        // capped at 99. As legends end at 98, the card is above the legend's own in these cases
        // too, so cardOf upgrades the stats.
        const int rating = std::min(99, std::max(91, m_players[std::size_t(index)].rating + m_random.between(2, 5)));
        moments.cards.push_back(cardOf(index, rating, figureOf(index)));
    }
}

void playerCatalogue::sortTables()
{
    for (catalogueClass &c : m_classes) {
        // Ties in rating go to the larger stat sum, then to the card made earlier. order counts on
        // across all classes, so no two cards compare equal and the sort has one possible result.
        std::sort(c.cards.begin(), c.cards.end(), [](const catalogueCard &a, const catalogueCard &b) {
            if (a.rating != b.rating)
                return a.rating > b.rating;
            const int sa = statSum(a);
            const int sb = statSum(b);
            if (sa != sb)
                return sa > sb;
            return a.order < b.order;
        });
        for (std::size_t i = 0; i < c.cards.size(); ++i)
            c.cards[i].id = int(i) + 1;
    }
}

void playerCatalogue::write(sqlConnection &db) const
{
    for (const catalogueClass &c : m_classes) {
        const bool inform = c.letter == 'i';
        const QString table = quoteIdentifier(c.table);
        db.exec(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, name TEXT, rating INTEGER, position TEXT, "
                               "stat1 INTEGER, stat2 INTEGER, stat3 INTEGER, stat4 INTEGER, stat5 INTEGER, "
                               "stat6 INTEGER, nationId INTEGER, clubId INTEGER, pictureId TEXT, leagueId INTEGER, "
                               "classWorth TEXT%2)")
                    .arg(table, inform ? QStringLiteral(", ISNEWTOTW INTEGER") : QString()));
        // No columns are named, so the numbers bound below must follow the order in CREATE TABLE:
        // stats at 5 to 10, and pictureId at 13 before leagueId at 14.
        sqlStatement insert(db, QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
                                               "?12, ?13, ?14, ?15%2)")
                                    .arg(table, inform ? QStringLiteral(", ?16") : QString()));
        for (const catalogueCard &card : c.cards) {
            insert.bind(1, card.id).bind(2, card.name).bind(3, card.rating).bind(4, card.position);
            for (int k = 0; k < 6; ++k)
                insert.bind(5 + k, card.stats[std::size_t(k)]);
            insert.bind(11, card.nationId).bind(12, card.clubId).bind(13, card.pictureId).bind(14, card.leagueId)
                .bind(15, c.worth);
            if (inform)
                insert.bind(16, card.newThisWeek ? 1 : 0);
            insert.run();
            insert.reset();
        }
        db.exec(QStringLiteral("CREATE INDEX %1 ON %2 (rating)").arg(quoteIdentifier(c.table + QStringLiteral("_rating")), table));
        if (inform)
            db.exec(QStringLiteral("CREATE INDEX %1 ON %2 (ISNEWTOTW, rating)")
                        .arg(quoteIdentifier(c.table + QStringLiteral("_week")), table));
    }
}
