/*
 * Text rules for typed names: a test for blank-only text and the capital letter for a crest.
 */
#include "data/nameRules.h"

#include <QTextBoundaryFinder>

bool nameRules::ConsistsOfWhiteSpace(const QString &s)
{
    for (const QChar c : s)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString nameRules::crestLetter(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Cutting at a grapheme boundary keeps a letter and its combining marks together.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    return trimmed.left(end > 0 ? end : 1).toUpper();
}
