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

    ScreenHeader {
        id: header
        title: "PACK STORE"
        subtitle: "Tap a pack to open it"
        onBack: back.StartOpening()

        RoundButton {
            objectName: "oddsButton"
            Accessible.name: "Pack odds"
            focusPolicy: Qt.StrongFocus
            Keys.onReturnPressed: (event) => { event.accepted = true; clicked() }
            Keys.onEnterPressed: (event) => { event.accepted = true; clicked() }
            anchors.fill: parent
            onClicked: odds.openFor(shop.packIds.length > 0 ? shop.packIds[0] : "1")
            contentItem: GameText {
                text: "i"
                color: Theme.night
                font.italic: true
                font.bold: true
                font.pixelSize: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { radius: 28; color: Theme.gold; border.color: "white"; border.width: 2 }
            FocusRing { shown: parent.visualFocus; radius: 28 }
        }
    }

    // one column of tiles, or in a wide window as many as the width holds; each cell keeps a gap of
    // 16 under its tile (and beside it when there are columns)
    GridView {
        id: list
        objectName: "packList"
        readonly property int columns: Theme.landscape ? Math.max(2, Math.floor(root.width / 400)) : 1
        readonly property int gap: 16
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.leftMargin: 20
        anchors.rightMargin: columns > 1 ? 20 - gap : 20
        cellWidth: Math.floor(width / columns)
        cellHeight: 204 + gap
        clip: true
        // a store holds a handful of packs: keep every tile made
        cacheBuffer: 4000
        bottomMargin: 24 - gap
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

    // the follow or rate prompt, when one comes today
    PromoPanel {
        objectName: "promoPanel"
        store: shop
    }
}
