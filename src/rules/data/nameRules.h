#pragma once
// The rules for names the player types (club, pack and squad names): a name made only of
// blanks is no name; a name may be long, up to a generous limit; a club's crest shows its first
// letter as the reader sees it.
#include <QString>

class nameRules
{
public:
    // True when s has no character other than the blank (code 32); true for the empty text.
    // A tab or any other white space is a character like the others.
    [[nodiscard]] static bool ConsistsOfWhiteSpace(const QString &s);

    // The longest name a field takes, in characters (UTF-16 units, as the field counts them).
    static constexpr int maxLength = 100;

    // The text without the halves of characters cut apart (a surrogate without its partner), as a
    // field's length limit can leave them when it cuts a pasted or composed text: such a half
    // cannot be stored and would come back as another character.
    [[nodiscard]] static QString wholeCharacters(const QString &s);

    // The first character of the name as the reader sees it (a whole emoji, a flag, a letter with
    // its accents), upper-cased, after leading blanks; empty for a blank name.
    [[nodiscard]] static QString crestLetter(const QString &name);
};
