import QtQuick
import Zembra

// A football pitch seen from above, the own goal at the bottom: mown stripes and white markings.
// Sideways, the own goal is on the left (the field's stripes and markings turn with it).
Rectangle {
    id: pitch
    property bool sideways: false
    radius: 14
    clip: true
    color: Theme.pitch
    border.color: "#2c9a4c"
    border.width: 2

    Item {
        id: field
        anchors.centerIn: parent
        width: pitch.sideways ? pitch.height : pitch.width
        height: pitch.sideways ? pitch.width : pitch.height
        rotation: pitch.sideways ? 90 : 0

        Column {
            anchors.fill: parent
            Repeater {
                model: 10
                Rectangle {
                    required property int index
                    width: field.width
                    height: field.height / 10
                    color: index % 2 ? Theme.pitch : Theme.pitchDark
                }
            }
        }

        Item {
            id: marks
            anchors.fill: parent
            anchors.margins: 14
            opacity: 0.55
            readonly property color line: "white"
            Rectangle { anchors.fill: parent; color: "transparent"; border.color: marks.line; border.width: 3 }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 3; color: marks.line }
            Rectangle {
                width: 150; height: 150; radius: 75
                anchors.centerIn: parent
                color: "transparent"; border.color: marks.line; border.width: 3
            }
            Rectangle {
                width: parent.width * 0.56; height: parent.height * 0.15
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                color: "transparent"; border.color: marks.line; border.width: 3
            }
            Rectangle {
                width: parent.width * 0.56; height: parent.height * 0.15
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                color: "transparent"; border.color: marks.line; border.width: 3
            }
            Rectangle {
                width: parent.width * 0.26; height: parent.height * 0.055
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                color: "transparent"; border.color: marks.line; border.width: 3
            }
            Rectangle {
                width: parent.width * 0.26; height: parent.height * 0.055
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                color: "transparent"; border.color: marks.line; border.width: 3
            }
        }
    }
}
