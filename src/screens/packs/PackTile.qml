import QtQuick
import Zembra

// One pack of the store: the pack picture with its printed name, the full name, the description
// and the count, in that order of children. A tap opens the pack. The ZEMBRA Pack with today's
// openings used up stands in greys and says when it comes back.
Rectangle {
    id: tile
    required property var modelData
    required property int index
    required property OnSelectPack store
    readonly property bool usedUp: modelData.usedUp === true
    readonly property color greyText: "#c3c7cf"

    objectName: modelData.packId
    width: 500
    height: 204
    radius: 18
    gradient: Gradient {
        GradientStop { position: 0.0; color: tile.usedUp ? "#2c2f35" : tile.modelData.inventory ? "#2a3f78" : Theme.panel }
        GradientStop { position: 1.0; color: tile.usedUp ? "#1c1e22" : tile.modelData.inventory ? "#1a2a55" : "#101f43" }
    }
    border.color: usedUp ? "#4b4f57" : modelData.inventory ? Theme.gold : Theme.panelEdge
    border.width: modelData.inventory ? 3 : 2
    scale: tap.pressed ? 0.97 : 1.0
    Behavior on scale { NumberAnimation { duration: GameTime.ms(0.08) } }

    // child 0: the picture, with the short name (child 0 of the picture) on its label band
    Image {
        id: picture
        objectName: "picture"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 124
        height: 190
        source: tile.usedUp ? "" : tile.modelData.picture
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true

        Text {
            objectName: "shortName"
            // the label band of the art lies between 69 % and 85 % of its height
            x: parent.width * 0.1
            y: parent.height * 0.692
            width: parent.width * 0.8
            height: parent.height * 0.16
            text: tile.modelData.shortName
            color: tile.usedUp ? tile.greyText : tile.modelData.labelColor
            font.family: Theme.condensed
            font.bold: true
            font.pixelSize: 17
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }

        // the sticker: the guaranteed rating or the number of cards
        Rectangle {
            objectName: "badge"
            x: parent.width - width * 0.7
            y: -4
            width: 50
            height: 50
            radius: 25
            color: tile.usedUp ? "#5d6169" : Theme.danger
            border.color: "white"
            border.width: 2
            rotation: 12
            Column {
                anchors.centerIn: parent
                spacing: -2
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: tile.modelData.badge
                    color: "white"
                    font.family: Theme.condensed
                    font.bold: true
                    font.pixelSize: text.length > 2 ? 15 : 19
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: tile.modelData.badgeLabel
                    color: "white"
                    font.family: Theme.font
                    font.bold: true
                    font.pixelSize: 8
                }
            }
        }

        // the picture in greys while the pack cannot be opened
        CardPicture {
            objectName: "greyPicture"
            anchors.fill: parent
            z: -1
            visible: tile.usedUp
            Binding on image {
                when: tile.usedUp
                value: tile.store.inGreys(tile.modelData.picture)
            }
        }
    }

    // child 1: the full name
    Text {
        id: fullName
        objectName: "name"
        anchors { left: picture.right; leftMargin: 18; right: parent.right; rightMargin: 16; top: parent.top; topMargin: 20 }
        text: tile.modelData.name
        color: tile.usedUp ? Theme.textDim : tile.modelData.inventory ? Theme.gold : Theme.text
        font.family: Theme.font
        font.bold: true
        font.pixelSize: 22
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    // child 2: the description
    Text {
        objectName: "description"
        anchors { left: fullName.left; right: fullName.right; top: fullName.bottom; topMargin: 8 }
        text: tile.modelData.description
        color: Theme.textDim
        font.family: Theme.font
        font.pixelSize: 15
        lineHeight: 1.1
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    // child 3: the count, coloured by the game's markup
    Text {
        objectName: "count"
        anchors { right: parent.right; rightMargin: 18; bottom: parent.bottom; bottomMargin: 10 }
        text: RichText.toHtml(tile.modelData.countText)
        textFormat: Text.StyledText
        color: Theme.text
        opacity: tile.usedUp ? 0.45 : 1
        font.family: Theme.font
        font.bold: true
        font.pixelSize: 40
        style: Text.Raised
        styleColor: "#66000000"
    }

    Text {
        objectName: "countCaption"
        anchors { left: fullName.left; bottom: parent.bottom; bottomMargin: 18 }
        // a used-up pack says when it can be opened again
        text: tile.usedUp ? tile.modelData.backText
                          : tile.modelData.inventory ? "IN YOUR CLUB" : (tile.modelData.packId === "7" ? "LEFT TODAY" : "UNLIMITED")
        color: tile.usedUp ? Theme.text : tile.modelData.inventory ? Theme.gold : Theme.accent
        font.family: Theme.font
        font.bold: true
        font.pixelSize: 13
        font.letterSpacing: 2
    }

    PackSelected {
        id: selector
        packId: tile.modelData.packId
        inventory: tile.modelData.inventory
        store: tile.store
    }

    MouseArea {
        id: tap
        objectName: "tap"
        anchors.fill: parent
        onClicked: selector.startOpening()
    }
    KeyTap {
        objectName: "tileKey"
        name: tile.modelData.name
        ringRadius: 18
        onActivated: selector.startOpening()
    }
}
