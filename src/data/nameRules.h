#pragma once
// The one rule for names the player types (club, pack and squad names): a name made only of
// blanks is no name.
#include <QString>

class nameRules
{
public:
    // True when s has no character other than the blank (code 32); true for the empty text.
    // A tab or any other white space is a character like the others.
    [[nodiscard]] static bool ConsistsOfWhiteSpace(const QString &s);
};
