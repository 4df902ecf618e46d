import QtQuick
import Zembra

// The placed formation template: its click handler, the link lines behind the cards and the
// eleven slots, all drawn from one squad. Every template placed in the squad fades in anew over
// one second; the lines take their colours once it is fully shown.
Item {
    id: root

    property SquadModel squad: null
    // the editor's line painter and player search; a screen without a search leaves them unset
    property LineRendererScript painter: null
    property PanelControl playerChooser: null
    property PlayerChooserScript chooserScript: null
    // the pitch lies on its side: the own goal on the left
    property bool sideways: false
    // the slots' names drawn larger (Card.nameScale) where the squad is shrunk to fit
    property real slotNameScale: 1
    readonly property alias squadController: clicks
    // a slot was tapped while no search could open: show its card large
    signal zoomRequested(string playerId)

    objectName: squad ? squad.formationName : ""
    anchors.fill: parent
    opacity: 0

    SquadController {
        id: clicks
        squad: root.squad
        playerChooser: root.playerChooser
        chooserScript: root.chooserScript
        onZoomRequested: (playerId) => root.zoomRequested(playerId)
    }

    Connections {
        target: root.squad
        function onFormationChanged() { fadeIn.restart(); Qt.callLater(root.orderSlots) }
    }
    NumberAnimation {
        id: fadeIn
        target: root
        property: "opacity"
        from: 0
        to: 1
        duration: GameTime.ms(1)
    }
    onOpacityChanged: if (squad && opacity === 1.0) squad.linesActive = true

    LinkLines {
        squad: root.squad
        painter: root.painter
        sideways: root.sideways
    }

    Repeater {
        id: slots
        model: root.squad
        delegate: SquadSlot { controller: clicks; sideways: root.sideways; nameScale: root.slotNameScale }
        onItemAdded: Qt.callLater(root.orderSlots)
    }
    onSidewaysChanged: Qt.callLater(orderSlots)
    onWidthChanged: Qt.callLater(orderSlots)
    onHeightChanged: Qt.callLater(orderSlots)

    // The keyboard walks the slots as the player reads the pitch: row by row from the top, each
    // row from left to right (Tab follows the slots' order among their siblings). Slots whose
    // middles lie less than half a card apart in height stand in one row.
    function orderSlots() {
        const cards = []
        for (let i = 0; i < slots.count; ++i)
            if (slots.itemAt(i))
                cards.push(slots.itemAt(i))
        if (cards.length < 2)
            return
        const middle = (card) => card.y + card.height / 2
        cards.sort((a, b) => middle(a) - middle(b))
        const rows = []
        for (const card of cards) {
            const row = rows.length > 0 ? rows[rows.length - 1] : null
            if (row && middle(card) - middle(row[0]) < card.height / 2)
                row.push(card)
            else
                rows.push([card])
        }
        const order = []
        for (const row of rows)
            order.push(...row.sort((a, b) => a.x - b.x))
        FocusOrder.follow(order)
    }
}
