/*
 * Both methods pass the text straight to richText and keep no state.
 */
#include "ui/richTextQml.h"

#include "rules/data/richText.h"

QString richTextQml::toHtml(const QString &text) const
{
    return richText::toHtml(text);
}

QString richTextQml::plainText(const QString &text) const
{
    return richText::plainText(text);
}
