/*
 * Builds one side for the match from its database record. Both public loaders end in read(), which
 * finds the record, copies its formation, ids and stored figures, loads the formation and then
 * settles the two gauge figures. The cards are put into a squadModel only when a stored figure is
 * 0. A squad that cannot be read comes back as nullopt, not as a half-filled one.
 */
#include "rules/match/preMatchSquad.h"

#include "rules/data/dbAccess.h"
#include "rules/data/devLog.h"
#include "rules/match/matchHandOver.h"
#include "rules/squad/formationTemplate.h"
#include "rules/match/matchSquad.h"
#include "rules/squad/squadChemistry.h"
#include "rules/squad/squadModel.h"
#include "rules/squad/squadRules.h"

namespace {
// An empty entry, or text that is not a whole int, gives 0, which read() takes as "not stored" and
// so works the figure out.
int storedNumber(const dbRow &row, std::size_t column)
{
    bool ok = false;
    const int value = entryText(row, column).trimmed().toInt(&ok);
    return ok ? value : 0;
}
} // namespace

std::optional<preMatchSquad> preMatchSquad::load(const QString &squadName, bool isPreset, const QString &root)
{
    return read(squadName, isPreset, root, true);
}

std::optional<preMatchSquad> preMatchSquad::fromHandOver(const QString &text, bool isPreset, const QString &root)
{
    const teamHandOver parsed = matchHandOver::parseTeam(text);
    if (!parsed.hasFigures)
        return read(text, isPreset, root, true);
    // This first try stays silent because a miss is expected when the text really carries figures;
    // only the second try logs a missing squad.
    if (auto whole = read(text, isPreset, root, false))
        return whole;
    return read(parsed.name, isPreset, root, true);
}

std::optional<preMatchSquad> preMatchSquad::read(const QString &squadName, bool isPreset, const QString &root,
                                                 bool tellMissing)
{
    preMatchSquad squad;
    squad.name = squadName;
    try {
        const std::optional<dbRow> found = matchSquad::findRecord(squadName, isPreset);
        if (!found) {
            if (tellMissing)
                qCWarning(lcMatch) << "no squad named" << squadName << (isPreset ? "among the opponents" : "among the saved squads");
            return std::nullopt;
        }
        const dbRow &row = *found;
        squad.formation = entryText(row, 1);
        // Empty entries are appended too, so that a player's place in the list stays his slot
        // number.
        for (std::size_t column = 2; column <= 12; ++column)
            squad.players.append(entryText(row, column));
        squad.storedRating = storedNumber(row, 13);
        squad.storedChemistry = storedNumber(row, 14);

        QStringList errors;
        // The formation is loaded even when both figures are stored, so a squad without a readable
        // one is refused either way.
        const auto formation = formationTemplate::loadFormation(squad.formation, root, &errors);
        if (!formation) {
            qCWarning(lcMatch) << "the squad" << squadName << "stands on a formation that cannot be read:" << squad.formation
                               << errors;
            return std::nullopt;
        }
        if (squad.storedRating != 0 && squad.storedChemistry != 0) {
            squad.rating = squad.storedRating;
            squad.chemistry = squadChemistry::shownChemistry(squad.storedChemistry);
            return squad;
        }
        // the squad's own cards on its own formation, every line as its two players make it
        squadModel cards;
        cards.setFormation(*formation, squad.formation);
        cards.fill(squad.players);
        cards.setLinesActive(true);
        // Each figure is settled on its own: a stored rating of 84 with a chemistry of 0 keeps the
        // 84 and takes only the chemistry from the cards.
        squad.rating = squad.storedRating != 0 ? squad.storedRating : cards.rating();
        squad.chemistry = squadChemistry::shownChemistry(squad.storedChemistry != 0 ? squad.storedChemistry
                                                                                    : cards.chemistryPass());
    } catch (const sqlError &e) {
        qCWarning(lcMatch) << "cannot read the squad" << squadName << e.text();
        return std::nullopt;
    }
    return squad;
}
