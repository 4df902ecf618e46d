#pragma once
// The result of a match and the reward of a win, paid exactly once.
//
// The final whistle writes "endGame" and, when team 1 (the player's squad) won against a preset
// opponent, the unpaid win: the opponent's name with its pack and coin reward, read from
// preSavedSquads of info19.db (columns 15 and 16). Both go into saved19.db in one transaction.
// The result panel pays the win (payUnpaid: the packs into "myPacks" through rewardList::grant,
// coins shown only) and clears it in one transaction. A game killed between the two finds the
// unpaid win at its next start and pays it there (payAtStart), so a win is never lost and never
// paid twice.
//
// The unpaid wins are kept in the settings store (keys::unpaidWin) as a JSON array, oldest first:
// [{"opponent": "Vale Rovers", "rewardPack": "3:1", "rewardCoins": "5000"}, ...]. There is more
// than one only when a payment failed and another match was won before the next start.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct rewardGrant;

struct matchWin
{
    QString opponent;
    QString rewardPack;  // pack id and count, "3:1" (rewardList.h); "" for none
    QString rewardCoins; // shown only; "" for none

    friend bool operator==(const matchWin &, const matchWin &) = default;
};

// A preset opponent's reward for beating it.
struct opponentReward
{
    QString rewardPack;
    QString rewardCoins;
};

class matchResult
{
public:
    // The final whistle: writes "endGame" and, when team 1 won, the unpaid win (the opponent's pack
    // and coin reward, read from preSavedSquads of info19.db by the opponent's name, bound
    // parameter) in ONE transaction of saved19.db. false (and nothing written) when it fails.
    // A win against a squad that is not a preset opponent has no reward and records no unpaid win.
    static bool recordFinalWhistle(const QString &endGameText, const QString &opponentName, bool team1Won);

    // The oldest unpaid win, if any; unpaidWins() all of them, oldest first. An unreadable store
    // reads as none.
    [[nodiscard]] static std::optional<matchWin> unpaid();
    [[nodiscard]] static QList<matchWin> unpaidWins();

    // Grants every unpaid win (packs into "myPacks", players into the collection; coins are shown
    // only) and clears them in ONE transaction; false when there is nothing to pay or the write
    // failed (then nothing is granted and the wins stay unpaid). `paid` receives the wins paid and
    // `granted` what each of them really added (a pack the catalogue does not know adds nothing).
    static bool payUnpaid(QList<matchWin> *paid = nullptr, QList<rewardGrant> *granted = nullptr);

    // The next start: pays what a killed game left unpaid. Gives the notice for the player ("" when
    // there was nothing to pay): one line per win that added something, or that it could not be
    // paid yet. A win that added nothing (coins only, or packs the game does not have) claims nothing.
    [[nodiscard]] static QString payAtStart();
    [[nodiscard]] static QString paidNotice(const QString &opponent);
    // What the start tells of one paid win: the whole reward, only the part that was added, or ""
    // when nothing was.
    [[nodiscard]] static QString paidNotice(const matchWin &win, const rewardGrant &granted);
    [[nodiscard]] static QString notPaidNotice(const QString &opponent);
    // What the result panel tells when its payment failed.
    static const QString payFailedNotice;

    // The reward of the preset opponent of that name; nothing when no preset has that name.
    // Throws sqlError when info19.db cannot be read.
    [[nodiscard]] static std::optional<opponentReward> rewardOf(const QString &opponentName);
};
