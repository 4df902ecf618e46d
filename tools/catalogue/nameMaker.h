#pragma once
// Invented player names that sound natural for the player's nation: a given name from a list per
// language and a surname put together from syllables of that language, so no name belongs to a
// real person.
#include <QSet>
#include <QString>

class catalogueRandom;

enum class nameStyle {
    english,
    spanish,
    latinAmerican,
    portuguese,
    brazilian,
    italian,
    french,
    german,
    dutch,
    scandinavian,
    southSlavic,
    polish,
    czech,
    eastSlavic,
    turkish,
    greek,
    anglophoneAfrican,
    francophoneAfrican,
    arabic,
    japanese,
    korean,
};

class nameMaker
{
public:
    // A name of the given styles for the given name and the surname, as a card shows it ("First Last",
    // "F. Last" when that is long, or a one-word nickname), at most maxLength characters. Names are
    // not repeated while another one can be found.
    [[nodiscard]] QString make(nameStyle firstStyle, nameStyle lastStyle, catalogueRandom &random);

    static constexpr int maxLength = 21;

private:
    [[nodiscard]] QString surname(nameStyle style, catalogueRandom &random) const;
    [[nodiscard]] QString givenName(nameStyle style, catalogueRandom &random) const;
    [[nodiscard]] QString nickname(catalogueRandom &random) const;
    [[nodiscard]] QString candidate(nameStyle firstStyle, nameStyle lastStyle, catalogueRandom &random) const;

    QSet<QString> m_used;
};
