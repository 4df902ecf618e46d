/*
 * Hands both calls unchanged to the static methods of richText and keeps no state.
 */
#include "shell/richTextQml.h"

#include "shell/richText.h"

QString richTextQml::toHtml(const QString &text) const
{
    return richText::toHtml(text);
}

QString richTextQml::plainText(const QString &text) const
{
    return richText::plainText(text);
}
