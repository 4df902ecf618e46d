import QtQuick
import Zembra

// The walk-out around the reveal card: the nation flag on the left, the club badge on the right
// and the player's name under the card. The reveal phases give each its opacity (`uncover`, the
// five phases' opacities); `images` loads the flag and the badge at their size here.
Item {
    id: root
    objectName: "walkOut"

    property alias flag: flagPicture
    property alias nameLabel: nameText
    property alias badge: badgePicture
    property string name: ""
    property var uncover: null
    readonly property alias images: walkImages
    // the card the walk-out stands around
    property Item card: null

    LoadMyPlayerImages {
        id: walkImages
        objectName: "walkOutImages"
        dontFade: true
        nationSlot: flagPicture.shownSize
        clubSlot: badgePicture.shownSize
    }

    Rectangle {
        id: flagPlate
        objectName: "walkOutFlagPlate"
        // at the left edge, or in a wide window close beside the card
        x: Theme.landscape && root.card ? root.card.x - width - 24 : 14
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
            image: walkImages.nationImage
            opacity: root.uncover ? root.uncover[1] : 0
        }
    }

    Rectangle {
        objectName: "walkOutBadgePlate"
        x: Theme.landscape && root.card ? root.card.x + root.card.width + 24 : root.width - width - 14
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
            image: walkImages.clubImage
            opacity: root.uncover ? root.uncover[3] : 0
        }
    }

    Text {
        id: nameText
        objectName: "load2"
        x: 20
        width: root.width - 40
        y: root.card ? root.card.y + root.card.height + (Theme.landscape ? 6 : 18) : 0
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        opacity: root.uncover ? root.uncover[2] : 0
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
