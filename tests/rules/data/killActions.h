#pragma once
// The actions that change the player's data, as the kill harness repeats them: the child program
// (killChild) performs them step after step through the game's own entry points, and the test
// (tst_killHarness) knows from the same table what every step must leave in saved19.db.
//
// A step is one use of the action (a pack torn and delivered, a squad saved, a challenge
// submitted ...). The child writes "begin <step> <data>" before the step's first write and
// "done <step> <us>" after its last commit, so the test knows which steps must be in the file and
// which one may be: the data tells what a step drew by chance (a pack's cards).
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// What saved19.db holds, read straight from the file, in a form two states compare by.
struct clubState
{
    QString integrity;                           // PRAGMA integrity_check
    std::map<QString, qint64> cards;             // card -> copies
    QStringList inventory;                       // "myPacks", in order
    std::map<QString, QStringList> savedPacks;   // name -> its rows ("cards|score"), once each when sound
    std::map<QString, QStringList> squads;       // name -> its rows ("formation|players...|rating|chemistry")
    std::map<QString, int> solved;               // "id:Category:SubCategory" -> rows
    std::map<QString, QString> settings;         // every other setting as text
    QStringList unpaid;                          // the unpaid wins, "opponent:pack"
    QStringList pending;                         // the torn packs not delivered, "pack:cards:from inventory"

    bool operator==(const clubState &) const = default;

    // The player's file of the folder platform::userDataDir() names. Opened for writing as the
    // game opens it, so that a transaction cut off by a kill rolls back first.
    [[nodiscard]] static clubState read();
    // The first few ways in which `found` is not `expected`, for a failure message.
    [[nodiscard]] static QString difference(const clubState &found, const clubState &expected);
};

struct killAction
{
    QString name;
    // the test: puts the club in place before the first child runs
    std::function<void()> prepare;
    // the child: performs step `step`, calling begin(data) before its first write; false when
    // the game refused or failed the step
    std::function<bool(int step, const std::function<void(const QString &data)> &begin)> perform;
    // the test: what the whole step does to the club
    std::function<void(clubState &, int step, const QString &data)> apply;
    // the test: what the step's first commit alone does, for a step that commits twice (a pack
    // is torn, then delivered); empty for a step that commits once
    std::function<bool(clubState &, int step, const QString &data)> applyFirst;
    // after every check in the test, with the child ended: keeps the run going (a new round, more
    // packs in the inventory), on the file and on what is expected alike
    std::function<void(clubState &expected, int committed)> between;
    // the child stops after a step that ends a round (0: never)
    int roundLength = 0;
    // what the game does on its own when the player comes back, besides the start (the challenge
    // lists shown again); may be empty
    std::function<void()> recover;
    // the test, after a start: what else must hold ("" when it does)
    std::function<QString(const clubState &before, const QString &startNotice)> afterStart;
};

namespace killActions {
// The day the game's clock shows in the test and its children (the daily gift sets its own days).
[[nodiscard]] QDate today();

// Every action of the harness, by name.
[[nodiscard]] const std::vector<killAction> &all();
[[nodiscard]] const killAction *find(const QString &name);

// What a start of the game does before its first screen with the player's data (the check of
// the saved file, the win a killed game did not pay, the pack torn but not delivered), then the
// action's own recovery. Gives the notices the start shows ("" for none).
QString startUp(const killAction &action);
} // namespace killActions
