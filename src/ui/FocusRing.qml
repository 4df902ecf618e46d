import QtQuick
import Zembra

// The ring around whatever has the keyboard's focus: white inside a dark edge, so it reads on the
// gold plates as on the dark ones. It sits just outside its parent.
Item {
    id: ring
    property bool shown: false
    property real radius: 14
    anchors.fill: parent
    anchors.margins: -(Theme.focusRingWidth + 3)
    visible: shown
    z: 1000

    Rectangle {
        anchors.fill: parent
        radius: ring.radius + Theme.focusRingWidth + 3
        color: "transparent"
        border.color: Theme.night
        border.width: Theme.focusRingWidth + 2
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: ring.radius + Theme.focusRingWidth + 2
        color: "transparent"
        border.color: Theme.focusRing
        border.width: Theme.focusRingWidth
    }
}
