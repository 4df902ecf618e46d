import QtQuick
import Zembra

// One slot of a formation: a compact card named by its slot ("CB-1"), standing where the
// template puts it. Its position label sits on top of an empty card until a player is placed;
// a tap hands the slot to the formation's click handler.
Card {
    id: slot

    required property var modelData     // { name, slotIndex, px, py }
    property SquadController controller: null
    readonly property string tag: "Player"
    readonly property int slotIndex: modelData.slotIndex
    readonly property alias positionLabel: label

    objectName: modelData.name
    compact: true
    squad: true
    autoLoad: false
    width: 92
    x: parent ? modelData.px * parent.width - width / 2 : 0
    y: parent ? modelData.py * parent.height - height / 2 : 0

    // the first child: the position label, which gives way to a placed player
    Text {
        id: label
        objectName: slot.objectName + "-label"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        color: Theme.text
        font.family: Theme.condensed
        font.bold: true
        font.pixelSize: 20
        style: Text.Outline
        styleColor: "#80000000"
        textFormat: Text.PlainText
    }
    // the empty card, laid three deep so the lines behind it do not show through
    Repeater {
        model: 3
        Image {
            required property int index
            objectName: index === 0 ? slot.objectName + "-empty" : ""
            anchors.fill: parent
            source: "qrc:/CardLooks/empty.png"
            visible: !slot.loader.hasPlayer
            smooth: true
            mipmap: true
        }
    }

    TapHandler {
        onTapped: if (slot.controller) slot.controller.startPlayerChoosing(slot)
    }
}
