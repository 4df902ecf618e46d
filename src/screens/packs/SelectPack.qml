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
            id: oddsButton
            objectName: "oddsButton"
            Accessible.name: "Pack odds"
            readonly property Cover _cover: Cover { item: oddsButton }
            focusPolicy: _cover.covered ? Qt.NoFocus : Qt.StrongFocus
            Accessible.ignored: _cover.covered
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

    // the tiles in one column, or in a wide window in as many columns as its width holds, 16 apart
    Flickable {
        id: list
        objectName: "packList"
        readonly property int columns: Theme.landscape ? Math.max(2, Math.floor(root.width / 400)) : 1
        readonly property int gap: 16
        readonly property real tileHeight: 204
        readonly property real tileWidth: (width - (columns - 1) * gap) / columns
        readonly property alias count: tiles.count
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        clip: true
        contentWidth: width
        contentHeight: Math.max(0, Math.ceil(tiles.count / columns) * (tileHeight + gap) - gap)
        bottomMargin: 24
        opacity: shop.listOpacity
        boundsBehavior: Flickable.StopAtBounds

        // a store holds a handful of packs: every tile is made at once
        Repeater {
            id: tiles
            model: shop.tiles
            delegate: PackTile {
                store: shop
                x: (index % list.columns) * (list.tileWidth + list.gap)
                y: Math.floor(index / list.columns) * (list.tileHeight + list.gap)
                width: list.tileWidth
                height: list.tileHeight
            }
        }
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
