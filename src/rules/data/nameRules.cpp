/*
 * Tests, repairs and abbreviates typed names, leaving the text passed in unchanged.
 */
#include "rules/data/nameRules.h"

#include <QTextBoundaryFinder>

bool nameRules::ConsistsOfWhiteSpace(const QString &s)
{
    for (const QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString nameRules::wholeCharacters(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A valid pair is copied together and ++i skips its second half; a lone half matches
        // neither branch and drops out.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            out += c;
            out += s.at(++i);
        } else if (!c.isSurrogate()) {
            out += c;
        }
    }
    return out;
}

QString nameRules::crestLetter(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    // Upper-casing can lengthen the text: "ß" becomes "SS".
    return trimmed.left(end > 0 ? end : 1).toUpper();
}
