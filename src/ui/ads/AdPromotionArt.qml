import QtQuick
import Zembra

// The picture of one promotion: the pack's own picture, or for the daily gift and the
// challenges a drawn emblem (a wrapped gift, a trophy star) on a glowing disc.
Item {
    id: root
    property var promotion: ({})
    readonly property string kind: promotion.kind === undefined ? "" : promotion.kind

    Image {
        anchors.fill: parent
        visible: root.kind === "pack"
        source: root.kind === "pack" ? root.promotion.picture : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: false
    }

    Rectangle {
        id: disc
        visible: root.kind !== "pack"
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        anchors.centerIn: parent
        gradient: Gradient {
            GradientStop { position: 0; color: root.kind === "gift" ? "#ff6b8b" : "#5ec8ff" }
            GradientStop { position: 1; color: root.kind === "gift" ? "#9c1f4b" : "#1d4fa8" }
        }
        border.color: Theme.gold
        border.width: Math.max(2, width * 0.04)

        // the gift: a box with a ribbon both ways and a bow
        Item {
            visible: root.kind === "gift"
            anchors.centerIn: parent
            width: disc.width * 0.56
            height: width
            Rectangle { y: parent.height * 0.3; width: parent.width; height: parent.height * 0.7; radius: 3; color: Theme.gold }
            Rectangle { width: parent.width; y: parent.height * 0.18; height: parent.height * 0.2; radius: 3; color: "#ffe08a" }
            Rectangle { x: parent.width * 0.42; y: parent.height * 0.18; width: parent.width * 0.16; height: parent.height * 0.82; color: "#c0143c" }
            Rectangle { x: parent.width * 0.18; width: parent.width * 0.3; height: parent.height * 0.2; radius: height / 2; rotation: 25; color: "#c0143c" }
            Rectangle { x: parent.width * 0.52; width: parent.width * 0.3; height: parent.height * 0.2; radius: height / 2; rotation: -25; color: "#c0143c" }
        }

        // the challenges: a star over a cup
        Text {
            visible: root.kind === "challenge"
            anchors.centerIn: parent
            text: "\u2605"
            color: Theme.gold
            font.pixelSize: disc.width * 0.62
            font.family: Theme.font
            textFormat: Text.PlainText
        }
    }
}
