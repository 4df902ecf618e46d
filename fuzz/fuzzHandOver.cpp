// The texts the match screens hand over through the settings: "team1"/"team2" and "endGame".
#include "fuzzSupport.h"
#include "match/matchHandOver.h"

using fuzzSupport::check;

namespace {
// A whole number the hand-over texts can carry (at most nine digits).
int figure(const QString &from, int salt)
{
    const size_t h = qHash(from, size_t(salt));
    return int(h % 1999999999ULL) - 999999999;
}

bool same(const endGameHandOver &a, const endGameHandOver &b)
{
    return a.team1Name == b.team1Name && a.team1Goals == b.team1Goals && a.team2Name == b.team2Name
        && a.team2Goals == b.team2Goals;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzSupport::text(data, size);

    // team1 / team2: what parses, written again, reads the same
    const teamHandOver team = matchHandOver::parseTeam(text);
    if (team.hasFigures) {
        const teamHandOver again = matchHandOver::parseTeam(matchHandOver::formatTeam(team.name, team.chemistry, team.rating));
        check(again.hasFigures && again.name == team.name && again.chemistry == team.chemistry
                  && again.rating == team.rating,
              "team text does not read back", text);
    } else {
        check(team.name == text && team.chemistry == 0 && team.rating == 0, "a bare name changed", text);
    }

    // endGame: what parses, written again, reads the same
    if (const auto result = matchHandOver::parseEndGame(text)) {
        const auto again = matchHandOver::parseEndGame(matchHandOver::formatEndGame(
            result->team1Name, result->team1Goals, result->team2Name, result->team2Goals));
        check(again && same(*again, *result), "endGame text does not read back", text);
    }

    // any names, written, read back exactly: the input split in two is a pair of squad names
    const QList<QString> names = fuzzSupport::fields(data, size, 2);
    const int c = figure(names[0], 1), r = figure(names[1], 2);
    const teamHandOver written = matchHandOver::parseTeam(matchHandOver::formatTeam(names[0], c, r));
    check(written.hasFigures && written.name == names[0] && written.chemistry == c && written.rating == r,
          "a written team text reads wrong", names[0]);
    const endGameHandOver want{names[0], c, names[1], r};
    const auto game = matchHandOver::parseEndGame(matchHandOver::formatEndGame(names[0], c, names[1], r));
    check(game && same(*game, want), "a written endGame text reads wrong", names[0] + QLatin1Char('|') + names[1]);
    return 0;
}
