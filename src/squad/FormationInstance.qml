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
        function onFormationChanged() { fadeIn.restart() }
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
        model: root.squad
        delegate: SquadSlot { controller: clicks; sideways: root.sideways; nameScale: root.slotNameScale }
    }
}
