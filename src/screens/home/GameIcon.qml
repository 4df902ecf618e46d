import QtQuick
import Zembra

// The icon of one of the maker's other games, drawn here: "penalty" (a goal with a ball),
// "manager" (a tactics board) or "keeper" (a star over gloves' colours).
Rectangle {
    id: root
    property string kind: "penalty"
    property color topColor: "#3fd07f"
    property color bottomColor: "#13733c"

    width: 84
    height: 84
    radius: 20
    gradient: Gradient {
        GradientStop { position: 0; color: root.topColor }
        GradientStop { position: 1; color: root.bottomColor }
    }
    border.color: Qt.lighter(root.topColor, 1.3)
    border.width: 2
    clip: true

    // a gloss over the upper half
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
        height: parent.height * 0.45
        radius: 17
        color: "white"
        opacity: 0.16
    }

    // penalty: a goal frame with its net and a ball on the spot
    Item {
        anchors.fill: parent
        visible: root.kind === "penalty"
        Rectangle { x: 14; y: 18; width: 56; height: 5; color: "white"; radius: 2 }
        Rectangle { x: 14; y: 18; width: 5; height: 32; color: "white"; radius: 2 }
        Rectangle { x: 65; y: 18; width: 5; height: 32; color: "white"; radius: 2 }
        Repeater {
            model: 4
            Rectangle { required property int index; x: 24 + index * 11; y: 23; width: 1.5; height: 27; color: "#aaffffff" }
        }
        Repeater {
            model: 2
            Rectangle { required property int index; x: 19; y: 31 + index * 9; width: 46; height: 1.5; color: "#aaffffff" }
        }
        Rectangle {
            x: 31; y: 50; width: 22; height: 22; radius: 11
            color: "white"; border.color: "#1b1b1b"; border.width: 1.5
            Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 2; rotation: 45; color: "#1b1b1b" }
        }
    }

    // manager: a pitch seen from above with the centre circle and two players
    Item {
        anchors.fill: parent
        visible: root.kind === "manager"
        Rectangle {
            x: 14; y: 14; width: 56; height: 56; radius: 6
            color: "transparent"; border.color: "white"; border.width: 3
            Rectangle { anchors.centerIn: parent; width: 50; height: 2.5; color: "white" }
            Rectangle {
                anchors.centerIn: parent; width: 20; height: 20; radius: 10
                color: "transparent"; border.color: "white"; border.width: 2.5
            }
        }
        Rectangle { x: 24; y: 22; width: 10; height: 10; radius: 5; color: Theme.gold }
        Rectangle { x: 50; y: 52; width: 10; height: 10; radius: 5; color: "#ff6b6b" }
    }

    // keeper: a big star
    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        visible: root.kind === "keeper"
        text: "\u2605"
        color: "white"
        style: Text.Raised
        styleColor: "#55000000"
        font.family: Theme.font
        font.pixelSize: 54
    }
}
