import QtQuick
import Zembra

// The walk-out around the reveal card: the nation flag on the left, the club badge on the right
// and the player's name under the card. The reveal phases give each its opacity.
Item {
    id: root
    objectName: "walkOut"

    property alias flag: flagPicture
    property alias nameLabel: nameText
    property alias badge: badgePicture
    property string name: ""
    // the card the walk-out stands around
    property Item card: null

    Rectangle {
        id: flagPlate
        objectName: "walkOutFlagPlate"
        x: 14
        y: root.card ? root.card.y + 80 : 0
        width: 86
        height: 64
        radius: 10
        color: "#2a000000"
        border.color: Qt.rgba(1, 1, 1, 0.25)
        opacity: flagPicture.opacity
        CardPicture {
            id: flagPicture
            objectName: "load1"
            anchors.centerIn: parent
            width: 74
            height: 50
            opacity: 0
        }
    }

    Rectangle {
        objectName: "walkOutBadgePlate"
        x: root.width - width - 14
        y: root.card ? root.card.y + 80 : 0
        width: 86
        height: 86
        radius: 43
        color: "#2a000000"
        border.color: Qt.rgba(1, 1, 1, 0.25)
        opacity: badgePicture.opacity
        CardPicture {
            id: badgePicture
            objectName: "load3"
            anchors.centerIn: parent
            width: 66
            height: 66
            opacity: 0
        }
    }

    Text {
        id: nameText
        objectName: "load2"
        x: 20
        width: root.width - 40
        y: root.card ? root.card.y + root.card.height + 18 : 0
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        opacity: 0
        color: Theme.gold
        font.family: Theme.condensed
        font.bold: true
        font.pixelSize: 44
        font.letterSpacing: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        style: Text.Raised
        styleColor: "#80000000"
        textFormat: Text.PlainText
    }
}
