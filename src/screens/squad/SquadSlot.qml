import QtQuick
import Zembra

// One slot of a formation: a compact card named by its slot ("CB-1"), standing where the
// template puts it and showing the squad's player of that slot. Its position label sits on top
// of an empty card until a player is placed; a tap hands the slot's index to the formation's
// click handler. A locked slot of a challenge shows the locked card, takes no tap and no player.
Card {
    id: slot

    required property var model         // the squad's row: name, position, px, py, playerId, chemistry
    required property int index
    property SquadController controller: null
    // the pitch lies on its side: the own goal on the left, the right flank at the bottom
    property bool sideways: false
    readonly property int slotIndex: index
    readonly property alias positionLabel: label
    readonly property bool locked: model.locked === true
    // the card's chemistry as the squad worked it out
    readonly property var chemistryShown: [model.playerChem, model.playerMaxChem, model.hasRed, model.stringLinkNum]

    objectName: model.name
    compact: true
    squad: true
    autoLoad: false
    playerId: model.playerId
    width: 92
    x: parent ? (sideways ? 1 - model.py : model.px) * parent.width - width / 2 : 0
    y: parent ? (sideways ? model.px : model.py) * parent.height - height / 2 : 0

    function showPlayer() {
        if (slot.playerId === "") {
            slot.loader.clearPlayer()
            label.visible = !slot.locked
        } else {
            // the placed card hides the position label
            slot.loader.setPlayer(true)
        }
        showChemistry()
    }
    function showChemistry() {
        slot.loader.playerChem = model.playerChem
        slot.loader.playerMaxChem = model.playerMaxChem
        slot.loader.hasRed = model.hasRed
        slot.loader.stringLinkNum = model.stringLinkNum
    }
    onPlayerIdChanged: showPlayer()
    onChemistryShownChanged: showChemistry()
    Component.onCompleted: if (playerId !== "") showPlayer()

    // the first child: the position label, which gives way to a placed player
    Text {
        id: label
        objectName: slot.objectName + "-label"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        text: slot.model.position
        visible: !slot.locked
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
            visible: !slot.loader.hasPlayer && !slot.locked
            smooth: true
            mipmap: true
        }
    }

    // the locked card, laid three deep as the empty one
    Repeater {
        model: slot.locked ? 3 : 0
        Image {
            required property int index
            objectName: index === 0 ? slot.objectName + "-locked" : ""
            anchors.fill: parent
            source: "qrc:/CardLooks/locked.png"
            smooth: true
            mipmap: true
        }
    }

    TapHandler {
        enabled: !slot.locked
        onTapped: slot.choose()
    }
    KeyTap {
        objectName: slot.objectName + "-key"
        enabled: !slot.locked
        name: slot.model.position + (slot.loader.hasPlayer ? " " + slot.loader.Name : "")
        ringRadius: 8
        onActivated: slot.choose()
    }
    function choose() {
        if (slot.controller)
            slot.controller.startPlayerChoosing(slot.slotIndex)
    }
}
