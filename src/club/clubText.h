#pragma once
// The game's colour markup ("<color=yellow>45%</color>") as the rich text a Text item draws.
// Everything else in the text is escaped, so only the colour tags ever become markup.
#include <QString>

class clubText
{
public:
    [[nodiscard]] static QString toRichText(const QString &markup);
};
