#pragma once
// The game's texts carry a small colour markup: "<color=yellow>" ... "</color>", with a colour
// name or "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA". Qt's text items speak HTML instead, so every
// text with markup passes through here before a screen shows it. Everything outside the colour
// tags is escaped, so a text can never bring markup of its own.
#include <QString>

class richText
{
public:
    // "x<color=yellow>2</color>" -> "x<font color=\"yellow\">2</font>". A tag with a colour that is
    // not a plain name or a hex value, and a "</color>" without an opening tag, are shown as text.
    // Tags left open are closed at the end; a line break becomes "<br>".
    [[nodiscard]] static QString toHtml(const QString &text);

    // The text without its colour tags (what the player reads).
    [[nodiscard]] static QString plainText(const QString &text);

    // The HTML colour for a markup colour value, or "" when it is not one: hex values lose their
    // alpha ("#ffff00ff" -> "#ffff00", "#f0fa" -> "#f0f"); names go in lower case, and the ones whose
    // HTML shade cannot be read on the game's dark plates ("green" is #008000 there) become a
    // lighter shade of the same colour ("green" -> "#3fd07f").
    [[nodiscard]] static QString htmlColor(const QString &value);
};
