import QtQuick
import Zembra

// The plate of the game's buttons: rounded, in its colour with a light sheen on its upper half,
// darker while pressed, grey while it cannot be used, and ringed while the keyboard is on it.
Rectangle {
    id: root
    property color plate: Theme.gold
    property bool down: false
    property bool ringShown: false

    radius: 14
    color: enabled ? (down ? Qt.darker(plate, 1.25) : plate) : "#55606f"
    border.color: Qt.lighter(plate, 1.3)
    border.width: 2

    FocusRing { shown: root.ringShown; radius: 14 }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
        height: parent.height / 2 - 3
        radius: 11
        color: "white"
        opacity: root.down ? 0.05 : 0.18
    }
}
