#pragma once
// The writes a screen makes to the player's file on its own account: the values it hands to the
// next screen, the page a list has reached, a counter it puts back. The settings store and the
// rules throw when the disk refuses a write (a transaction above them relies on that); a screen
// must go on instead. These run the write and, when the disk refuses it, write why to the
// developer log, tell the player with one notice that says what is wrong with the disk, and
// answer false, so that the screen carries on without the value.
#include <QString>

class sqlError;

class screenWrites
{
public:
    // What a refused write kept from happening, as the notice starts.
    static const QString notSavedHead;      // the game could not be saved
    static const QString packNotOpenedHead; // a pack the store could not hand to the opening

    // The notice for a write the disk refused: the head, then what the disk said and what helps
    // (a full disk, a folder the game may not write, anything else such as a locked file).
    [[nodiscard]] static QString noticeFor(const sqlError &e, const QString &head = notSavedHead);
    [[nodiscard]] static QString noticeFor(int sqliteCode, const QString &head = notSavedHead);
    // Whether the error is the disk's: full, read-only, locked or failing (not a damaged file).
    [[nodiscard]] static bool diskRefused(const sqlError &e);
    // Logs the failure of `what` and shows its notice.
    static void tell(const sqlError &e, const QString &what, const QString &head = notSavedHead);

    // Stores a setting. A value the store already holds is not written again, so a disk that
    // takes no writes only matters where something changes. False (and told) when refused.
    static bool setString(const QString &key, const QString &value);
    static bool setInt(const QString &key, int value);
    // Empties a hand-over text whose readers take a missing key as empty ("clickedSBC",
    // "mainCategory", "choosenSquad"...): nothing is written when it is missing or empty already.
    static bool clear(const QString &key);
};
