// The colour markup of the game's texts converted to the HTML the text items show.
#include "fuzzSupport.h"
#include "shell/richText.h"

#include <QRegularExpression>

using fuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzSupport::text(data, size);
    const QString html = richText::toHtml(text);

    // the converter's own tags, and nothing else, may open a "<"
    static const QRegularExpression open(QStringLiteral("<font color=\"(#[0-9a-f]{3}|#[0-9a-f]{6}|[a-z]{1,20})\">"));
    static const QRegularExpression close(QStringLiteral("</font>"));
    static const QRegularExpression lineBreak(QStringLiteral("<br>"));
    QString rest = html;
    const qsizetype opened = rest.count(open);
    rest.remove(open);
    const qsizetype closed = rest.count(close);
    rest.remove(close);
    rest.remove(lineBreak);
    check(!rest.contains(QLatin1Char('<')) && !rest.contains(QLatin1Char('>')), "raw markup in the HTML", html);
    check(opened == closed, "colour tags left open", html);
    // entities only as the escaping writes them
    static const QRegularExpression entity(QStringLiteral("&(?!(amp|lt|gt|quot|#39|nbsp);)"));
    check(!rest.contains(entity), "a bare & in the HTML", html);

    // the plain text only loses characters: no tag and no "<" that the text did not have
    const QString plain = richText::plainText(text);
    check(plain.size() <= text.size() && plain.count(QLatin1Char('<')) <= text.count(QLatin1Char('<')),
          "plain text gained characters", plain);

    // a colour value is either refused or a plain HTML colour
    const QString colour = richText::htmlColor(text);
    if (!colour.isEmpty())
        check(QRegularExpression(QStringLiteral("^(#[0-9a-f]{3}|#[0-9a-f]{6}|[a-z]{1,20})$")).match(colour).hasMatch(),
              "htmlColor gave something that is not a colour", colour);
    return 0;
}
