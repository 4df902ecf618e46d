/*
 * Builds a match team from its hand-over text and picks players out of it. matchTeam::load takes
 * the name from parseTeam, loadSquad fetches the record of that name, and fromRecord adds the
 * formation and the players' names before sortPlayerList fills the four lines. pick then only
 * reads those lines, with a random source supplied by the caller. A missing or unreadable squad
 * travels as an empty record, which fromRecord turns down, so load needs just one check.
 */
#include "rules/match/matchSquad.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/data/playerController.h"
#include "rules/match/matchHandOver.h"
#include "rules/match/matchRules.h"

#include <array>

namespace {
const QStringList &defenceCodes()
{
    static const QStringList codes = {QStringLiteral("GK"), QStringLiteral("RB"), QStringLiteral("CB"),
                                      QStringLiteral("LB")};
    return codes;
}
const QStringList &midfieldCodes()
{
    static const QStringList codes = {QStringLiteral("CDM"), QStringLiteral("CM"), QStringLiteral("CAM")};
    return codes;
}
const QStringList &wingCodes()
{
    static const QStringList codes = {QStringLiteral("RM"),  QStringLiteral("LM"), QStringLiteral("RWB"),
                                      QStringLiteral("LWB"), QStringLiteral("RW"), QStringLiteral("LW")};
    return codes;
}
const QStringList &attackCodes()
{
    static const QStringList codes = {QStringLiteral("CF"), QStringLiteral("ST"), QStringLiteral("RW"),
                                      QStringLiteral("LW"), QStringLiteral("RF"), QStringLiteral("LF"),
                                      QStringLiteral("CAM")};
    return codes;
}

// Names the four lists, so that pick can write its fallback orders as plain data.
enum class line { defence, midfield, wings, attack };
} // namespace

std::optional<matchSquad::position> matchSquad::positionNamed(const QString &name)
{
    if (name == QLatin1String("gk"))
        return position::gk;
    if (name == QLatin1String("def"))
        return position::def;
    if (name == QLatin1String("mid"))
        return position::mid;
    if (name == QLatin1String("wings"))
        return position::wings;
    if (name == QLatin1String("att"))
        return position::att;
    return std::nullopt;
}

matchSquad matchSquad::sortPlayerList(const formationTemplate &formation, const QList<matchPlayer> &players)
{
    matchSquad squad;
    // The shorter list sets the limit, so neither index below runs past its end; surplus slots or
    // players are ignored.
    const qsizetype filled = qMin(formation.playerSlots.size(), players.size());
    for (qsizetype k = 0; k < filled; ++k) {
        const matchPlayer &player = players.at(k);
        // Skipping an empty slot does not shift the others: player k is still matched with slot k.
        if (player.id.isEmpty() || player.name.isEmpty())
            continue;
        const QString code = formation.playerSlots.at(k).position;
        // The four tests are separate on purpose: "RW" must reach both wings and attack, and an
        // else would stop at the first. A code found in no list leaves the player out of the
        // squad.
        if (defenceCodes().contains(code))
            squad.defence.append(player);
        if (midfieldCodes().contains(code))
            squad.midfield.append(player);
        if (wingCodes().contains(code))
            squad.wings.append(player);
        if (attackCodes().contains(code))
            squad.attack.append(player);
    }
    return squad;
}

const matchPlayer *matchSquad::pick(position where, randomSource &random) const
{
    using order = std::array<line, 4>;
    order lines{};
    switch (where) {
    case position::gk:
    case position::def:
        lines = {line::defence, line::midfield, line::wings, line::attack};
        break;
    case position::mid:
        lines = {line::midfield, line::wings, line::attack, line::defence};
        break;
    case position::wings:
        lines = {line::wings, line::midfield, line::attack, line::defence};
        break;
    case position::att:
        lines = {line::attack, line::midfield, line::wings, line::defence};
        break;
    }
    for (const line l : lines) {
        // This refers to the member list itself, not a copy, so the returned pointer is valid only
        // as long as this squad lives and its lists are not changed.
        const QList<matchPlayer> &entries = l == line::defence ? defence
            : l == line::midfield                                ? midfield
            : l == line::wings                                   ? wings
                                                                 : attack;
        if (entries.isEmpty())
            continue;
        const int length = int(entries.size());
        // Applies to whichever line was reached: with no defence line, the last midfielder stands
        // in as keeper.
        if (where == position::gk)
            return &entries.last();
        // never the keeper, unless he is all the line has (a draw up to 0 gives 0)
        const int maximum = l == line::defence ? length - 1 : length;
        return &entries.at(matchRules::draw(random, 0, maximum));
    }
    // Each order above names all four lines, so this is reached only when every list is empty.
    return nullptr;
}

bool matchSquad::isEmpty() const
{
    return defence.isEmpty() && midfield.isEmpty() && wings.isEmpty() && attack.isEmpty();
}

std::optional<dbRow> matchSquad::findRecord(const QString &squadName, bool isPreset)
{
    dbAccess db;
    if (isPreset)
        db.OpenDB(dbAccess::infoFile());
    else
        db.OpenStaticDB(dbAccess::savedFile());
    const queryResult result = db.SingleSelectWhere(isPreset ? QStringLiteral("preSavedSquads") : QStringLiteral("savedSquads"),
                                                    QStringLiteral("*"), QStringLiteral("squadName"),
                                                    QStringLiteral("= '"), squadName + QLatin1Char('\''));
    db.CloseDB();
    if (result.empty())
        return std::nullopt;
    return result.front();
}

QStringList matchSquad::loadSquad(const QString &squadName, bool isPreset)
{
    QStringList record;
    try {
        const std::optional<dbRow> row = findRecord(squadName, isPreset);
        if (!row) {
            qCWarning(lcMatch) << "no squad named" << squadName << (isPreset ? "among the opponents" : "among the saved squads");
            return record;
        }
        // Column 0 is left out. Column 1, the formation name, becomes text 0 of the record, and
        // the player of slot k (counted from 1) becomes text k, which fromRecord relies on.
        for (std::size_t column = 1; column <= 12; ++column)
            record.append(entryText(*row, column));
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "cannot read the squad" << squadName << e.text();
        // Drops any texts already added, so an error gives the same empty record as an unknown
        // squad.
        record.clear();
    }
    return record;
}

std::optional<matchSquad> matchSquad::fromRecord(const QStringList &record, const QString &root)
{
    // Also stops the empty record of a failed loadSquad, and keeps first() and at(k) below within
    // the list.
    if (record.size() < 1 + formationTemplate::slotCount) {
        qCWarning(lcMatch) << "a squad record of" << record.size() << "texts";
        return std::nullopt;
    }
    const auto formation = formationTemplate::loadFormation(record.first(), root);
    if (!formation) {
        qCWarning(lcMatch) << "no formation" << record.first();
        return std::nullopt;
    }
    QList<matchPlayer> players;
    for (int k = 1; k <= formationTemplate::slotCount; ++k) {
        const QString id = record.at(k);
        // An empty id is not looked up but still gets an entry, because sortPlayerList pairs
        // players and slots by index; leaving it out would move later players into wrong slots.
        players.append(matchPlayer{id, id.isEmpty() ? QString() : playerController::getPlayerName(id)});
    }
    return sortPlayerList(*formation, players);
}

std::optional<matchTeam> matchTeam::load(const QString &handOverText, bool isPreset, const QString &root)
{
    const teamHandOver handOver = matchHandOver::parseTeam(handOverText);
    // Only a warning: a bare name still loads its squad, with chemistry and rating 0 and so an
    // overall of 0.
    if (!handOver.hasFigures)
        qCWarning(lcMatch) << "the hand-over" << handOverText << "has no chemistry and rating";
    const auto squad = matchSquad::fromRecord(matchSquad::loadSquad(handOver.name, isPreset), root);
    if (!squad)
        return std::nullopt;
    matchTeam team;
    team.name = handOver.name;
    team.chemistry = handOver.chemistry;
    team.rating = handOver.rating;
    team.squad = *squad;
    return team;
}
