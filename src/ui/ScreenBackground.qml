import QtQuick
import Zembra

// The backdrop every screen sits on: a night-sky gradient, a floodlight glow and a faint pitch.
Rectangle {
    id: root
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.deep }
        GradientStop { position: 0.55; color: Theme.night }
        GradientStop { position: 1.0; color: "#06101f" }
    }

    // floodlight glow from the top edge
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height * 0.4
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0.95, 0.79, 0.3, 0.16) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    // pitch markings, barely there
    Item {
        id: pitch
        anchors.fill: parent
        anchors.margins: 28
        opacity: 0.08
        readonly property color line: "white"
        Rectangle { anchors.fill: parent; color: "transparent"; border.color: pitch.line; border.width: 3 }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 3; color: pitch.line }
        Rectangle {
            width: 180; height: 180; radius: 90
            anchors.centerIn: parent
            color: "transparent"; border.color: pitch.line; border.width: 3
        }
        Rectangle {
            width: parent.width * 0.55; height: parent.height * 0.13
            anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.top
            color: "transparent"; border.color: pitch.line; border.width: 3
        }
        Rectangle {
            width: parent.width * 0.55; height: parent.height * 0.13
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom
            color: "transparent"; border.color: pitch.line; border.width: 3
        }
    }
}
