/*
 * Walks through the colour tags in order, escaping the text between them and counting open tags so
 * that the result is balanced.
 */
#include "clubText.h"

#include <QRegularExpression>

QString clubText::toRichText(const QString &markup)
{
    static const QRegularExpression tag(QStringLiteral("<color=(#[0-9A-Fa-f]{3,8}|[A-Za-z]+)>|</color>"));
    QString out;
    qsizetype from = 0;
    int open = 0;
    auto it = tag.globalMatch(markup);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += markup.mid(from, m.capturedStart() - from).toHtmlEscaped();
        if (m.capturedLength(1) > 0) {
            // The last two digits move to the front: #11223344 becomes #44112233.
            QString colour = m.captured(1);
            // #rrggbbaa as the game writes it; rich text wants #aarrggbb
            if (colour.startsWith(QLatin1Char('#')) && colour.size() == 9)
                colour = QLatin1Char('#') + colour.mid(7, 2) + colour.mid(1, 6);
            out += QStringLiteral("<font color=\"") + colour + QStringLiteral("\">");
            ++open;
        } else if (open > 0) {
            out += QStringLiteral("</font>");
            --open;
        }
        // Reached for a stray closing tag as well, which therefore vanishes from the result.
        from = m.capturedEnd();
    }
    out += markup.mid(from).toHtmlEscaped();
    // Closes what the markup left open.
    while (open-- > 0)
        out += QStringLiteral("</font>");
    return out;
}
