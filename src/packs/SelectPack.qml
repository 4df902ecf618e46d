import QtQuick
import Zembra
import QtQuick.Controls.Basic

// The pack store: the packs held in the club first, then the regular packs. A tap opens a pack;
// the "i" button shows what each pack can give.
Item {
    id: root
    objectName: "SelectPack"

    LoadStartScene {
        id: back
        packOpenScene: "StartScene"
    }

    OnSelectPack {
        id: shop
        panel: odds
        onFadeIn: fade.restart()
    }

    NumberAnimation {
        id: fade
        target: shop
        property: "listOpacity"
        from: 0
        to: 1
        duration: GameTime.ms(0.8)
        easing.type: Easing.OutQuad
    }

    ScreenBackground {}

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 120

        RoundButton {
            objectName: "backButton"
            x: 20
            anchors.verticalCenter: title.verticalCenter
            width: 56
            height: 56
            onClicked: back.StartOpening()
            contentItem: Text {
                text: "‹"
                color: Theme.text
                font.family: Theme.font
                font.pixelSize: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                topPadding: -6
            }
            background: Rectangle { radius: 28; color: "#33000000"; border.color: Theme.panelEdge; border.width: 2 }
        }

        Column {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            spacing: 2
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "PACK STORE"
                color: Theme.gold
                font.family: Theme.font
                font.pixelSize: Theme.title + 6
                font.bold: true
                font.letterSpacing: 4
                style: Text.Raised
                styleColor: Theme.goldDark
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Tap a pack to open it"
                color: Theme.textDim
                font.family: Theme.font
                font.pixelSize: Theme.small
            }
        }

        RoundButton {
            objectName: "oddsButton"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: title.verticalCenter }
            width: 56
            height: 56
            onClicked: odds.openFor(shop.packIds.length > 0 ? shop.packIds[0] : "1")
            contentItem: Text {
                text: "i"
                color: Theme.night
                font.family: Theme.font
                font.italic: true
                font.bold: true
                font.pixelSize: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { radius: 28; color: Theme.gold; border.color: "white"; border.width: 2 }
        }
    }

    ListView {
        id: list
        objectName: "packList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 16
        clip: true
        // a store holds a handful of packs: keep every tile made
        cacheBuffer: 4000
        bottomMargin: 24
        opacity: shop.listOpacity
        model: shop.tiles
        boundsBehavior: Flickable.StopAtBounds
        delegate: PackTile { store: shop }
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    PackOddsPanel {
        id: odds
        objectName: "oddsPanel"
        store: shop
    }
}
