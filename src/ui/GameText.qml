import QtQuick
import Zembra

// The game's text: its font, body size and light colour, shown as plain text unless a screen
// asks for markup. Set only what differs.
Text {
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.body
    textFormat: Text.PlainText
}
