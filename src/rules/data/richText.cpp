/*
 * Reads the colour markup in two stages. split cuts a text into plain pieces, opening tags and
 * closing tags, and asks htmlColor whether an opening tag holds a usable colour. toHtml and
 * plainText then walk the same pieces with a count of open tags, which decides whether a closing
 * tag is markup or text. Both must keep the same counting rule, or the shown and the plain text
 * would differ.
 */
#include "rules/data/richText.h"

#include <QList>
#include <utility>

namespace {

const QLatin1String openTag("<color=");
const QLatin1String closeTag("</color>");

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// One piece of the text: plain text, or an opening tag with its HTML colour, or a closing tag.
struct piece
{
    // value holds the raw text of a text piece or the converted colour of an opening one; it is
    // empty for a closing tag.
    enum kind { text, open, close } what;
    QString value;
};

// Splits the text into pieces; a tag that is not a valid colour tag stays text.
QList<piece> split(const QString &source)
{
    QList<piece> pieces;
    QString pending;
    qsizetype i = 0;
    while (i < source.size()) {
        // Near the end of the text mid returns fewer characters, so the comparison fails without a
        // bounds check.
        if (source.mid(i, openTag.size()).compare(openTag, Qt::CaseInsensitive) == 0) {
            const qsizetype end = source.indexOf(QLatin1Char('>'), i + openTag.size());
            // The search starts behind the tag name, so a hit is at least 7 and a miss is -1.
            if (end > 0) {
                QString value = source.mid(i + openTag.size(), end - i - openTag.size());
                // Unity-style values may be quoted
                if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
                    && value.back() == value.front())
                    value = value.mid(1, value.size() - 2);
                const QString colour = richText::htmlColor(value);
                if (!colour.isEmpty()) {
                    if (!pending.isEmpty())
                        pieces.append({piece::text, std::exchange(pending, QString())});
                    pieces.append({piece::open, colour});
                    i = end + 1;
                    continue;
                }
            }
        } else if (source.mid(i, closeTag.size()).compare(closeTag, Qt::CaseInsensitive) == 0) {
            if (!pending.isEmpty())
                pieces.append({piece::text, std::exchange(pending, QString())});
            // Whether this tag has a partner is not decided here; the callers know from their
            // count of open tags.
            pieces.append({piece::close, QString()});
            i += closeTag.size();
            continue;
        }
        // An invalid tag gives up only its "<" to the text, and the scan goes on inside it. In
        // "<color=<color=red>x" the first tag is therefore text, while the second is still found.
        pending += source.at(i);
        ++i;
    }
    if (!pending.isEmpty())
        pieces.append({piece::text, pending});
    return pieces;
}

QString escaped(const QString &text)
{
    // Escaping has to come before the line breaks are replaced, or the "<br>" would be escaped
    // too. "\r\n" goes before "\n" so that no stray "\r" is left behind.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

} // namespace

QString richText::htmlColor(const QString &value)
{
    // front() must not be called on an empty string, so this test stays first.
    if (value.isEmpty())
        return QString();
    if (value.front() == QLatin1Char('#')) {
        const QString digits = value.mid(1);
        for (QChar c : digits)
            if (!isHexDigit(c))
                return QString();
        // Any other digit count is refused, including none at all for a lone "#".
        switch (digits.size()) {
        case 3:
        case 6: return value.toLower();
        case 4: return QLatin1Char('#') + digits.left(3).toLower();
        case 8: return QLatin1Char('#') + digits.left(6).toLower();
        default: return QString();
        }
    }
    if (value.size() > 20)
        return QString();
    // The value ends up inside a quoted HTML attribute, so admitting letters alone keeps quotes
    // and angle brackets out of it.
    for (QChar c : value)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return QString();
    // the dark HTML shades, made light enough to read on the night-blue plates (4.5:1 at least)
    static const QList<std::pair<QLatin1String, QLatin1String>> readable{
        {QLatin1String("green"), QLatin1String("#3fd07f")},     {QLatin1String("red"), QLatin1String("#ff6b7d")},
        {QLatin1String("blue"), QLatin1String("#7fb2ff")},      {QLatin1String("navy"), QLatin1String("#7fb2ff")},
        {QLatin1String("purple"), QLatin1String("#c9a2ff")},    {QLatin1String("maroon"), QLatin1String("#ff8a8a")},
        {QLatin1String("darkgreen"), QLatin1String("#3fd07f")}, {QLatin1String("darkred"), QLatin1String("#ff6b7d")},
        {QLatin1String("darkblue"), QLatin1String("#7fb2ff")},  {QLatin1String("gray"), QLatin1String("#aab6d3")},
        {QLatin1String("grey"), QLatin1String("#aab6d3")},      {QLatin1String("black"), QLatin1String("#aab6d3")},
        {QLatin1String("olive"), QLatin1String("#d0d060")},     {QLatin1String("teal"), QLatin1String("#40d0d0")}};
    const QString name = value.toLower();
    for (const auto &[html, shade] : readable)
        if (name == html)
            return shade;
    // The name is not checked against a list of colours: any word of up to 20 letters passes, in
    // lower case.
    return name;
}

QString richText::toHtml(const QString &text)
{
    QString html;
    int open = 0;
    for (const piece &p : split(text)) {
        switch (p.what) {
        case piece::text: html += escaped(p.value); break;
        case piece::open:
            html += QStringLiteral("<font color=\"%1\">").arg(p.value);
            ++open;
            break;
        case piece::close:
            // "a</color>" has nothing to close, so the tag is shown as escaped text; a stray
            // "</font>" would upset the markup around it.
            if (open > 0) {
                html += QLatin1String("</font>");
                --open;
            } else {
                html += escaped(closeTag);
            }
            break;
        }
    }
    for (; open > 0; --open)
        html += QLatin1String("</font>");
    return html;
}

QString richText::plainText(const QString &text)
{
    QString plain;
    int open = 0;
    for (const piece &p : split(text)) {
        // The text goes out unescaped here, since the result is not HTML.
        if (p.what == piece::text)
            plain += p.value;
        else if (p.what == piece::open)
            ++open;
        else if (open > 0)
            --open;
        else
            plain += closeTag;
    }
    return plain;
}
