import QtQuick
import Zembra

// The placed formation template: its click handler, the link lines behind the cards and the
// eleven slots. The squad editor makes one from the template's slots and fades it in.
Item {
    id: root

    property var slotData: []
    readonly property alias squadController: clicks

    anchors.fill: parent

    SquadController { id: clicks }

    LinkLines {}

    Repeater {
        model: root.slotData
        delegate: SquadSlot { controller: clicks }
    }
}
