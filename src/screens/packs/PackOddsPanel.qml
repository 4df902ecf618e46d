import QtQuick
import Zembra
import QtQuick.Controls.Basic

// The store's information panel: for the pack chosen in its selector, the chance of each card
// class for one card and the card the pack guarantees, worked out by the pack rules.
Item {
    id: root
    required property OnSelectPack store
    property string packId: "1"
    readonly property alias dialog: dialog
    readonly property var rows: store.oddsRows(packId)

    anchors.fill: parent
    z: 10

    function openFor(id) {
        root.packId = id
        dialog.showPanel(0)
    }
    function closePanel(delay) { dialog.closePanel(delay) }

    // the store dims behind the open panel, and a tap beside it closes it
    Rectangle {
        anchors.fill: parent
        visible: dialog.visible
        color: "#000000"
        opacity: dialog.opacity * 0.7
    }
    MouseArea {
        anchors.fill: parent
        visible: dialog.visible
        onClicked: dialog.closePanel(0)
    }

    PanelScript {
        id: dialog
        objectName: "oddsDialog"
        title: "Pack odds"
        control: root.store.oddsPanel
        // a wide window: the pack and its facts on the left, the classes' chances on the right
        width: Theme.landscape ? 900 : 500
        height: Theme.landscape ? 520 : 900
        anchors.centerIn: parent

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: Theme.panel
            border.color: Theme.gold
            border.width: 2
            MouseArea { anchors.fill: parent } // taps inside stay inside
        }

        Column {
            id: info
            x: 22
            y: 22
            width: Theme.landscape ? 360 : parent.width - 44
            spacing: 8

            Text {
                width: parent.width
                text: "PACK ODDS"
                color: Theme.gold
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.font
                font.pixelSize: Theme.title
                font.bold: true
                font.letterSpacing: 3
            }

            ListView {
                id: selector
                objectName: "oddsSelector"
                width: parent.width
                height: 84
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                StripWheel { strip: selector }
                model: root.store.packIds
                delegate: Rectangle {
                    id: chip
                    required property string modelData
                    objectName: "oddsPack_" + modelData
                    width: 58
                    height: 84
                    radius: 10
                    color: chip.modelData === root.packId ? Qt.rgba(0.95, 0.79, 0.3, 0.35) : "transparent"
                    border.color: chip.modelData === root.packId ? Theme.gold : "transparent"
                    border.width: 2
                    Image {
                        anchors.centerIn: parent
                        width: 48
                        height: 74
                        source: root.store.pictureOf(chip.modelData)
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.packId = chip.modelData
                    }
                    KeyTap {
                        name: root.store.packName(chip.modelData)
                        ringRadius: 10
                        onActivated: root.packId = chip.modelData
                    }
                }
            }

            Text {
                objectName: "oddsPackName"
                width: parent.width
                text: root.store.packName(root.packId)
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.font
                font.pixelSize: 22
                font.bold: true
                textFormat: Text.PlainText
            }
            Text {
                objectName: "oddsFacts"
                width: parent.width
                text: root.store.packPlayerNum(root.packId) + " players inside · chance of each class per card"
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.font
                font.pixelSize: Theme.small
            }
            Text {
                objectName: "guaranteedLine"
                width: parent.width
                visible: text.length > 0
                text: root.store.guaranteedLine(root.packId)
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.font
                font.pixelSize: 16
                font.bold: true
            }
        }

        // the classes' chances: under the facts, or in a wide window beside them
        Column {
            id: table
            objectName: "oddsTable"
            x: Theme.landscape ? info.x + info.width + 24 : 22
            y: Theme.landscape ? 22 : info.y + info.height + 8
            width: Theme.landscape ? parent.width - x - 22 : parent.width - 44
            spacing: 2
            Repeater {
                model: root.rows
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "oddsRow_" + modelData.letter
                    width: parent.width
                    // a wide window's panel is low: the rows close up to fit it
                    height: Theme.landscape ? Math.min(29, Math.floor((dialog.height - 42) / Math.max(1, root.rows.length)) - 2) : 29
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: row.index % 2 === 0 ? "#22ffffff" : "transparent"
                    }
                    // the class's own card, small
                    Image {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 25
                        source: row.modelData.card
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        mipmap: true
                    }
                    Text {
                        objectName: "className"
                        x: 36
                        width: 166
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.name
                        color: Theme.text
                        font.family: Theme.font
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                    // the bar grows with the square root so the rare classes stay visible
                    Rectangle {
                        x: 206
                        anchors.verticalCenter: parent.verticalCenter
                        height: 10
                        radius: 5
                        width: Math.max(3, 170 * Math.sqrt(row.modelData.probability))
                        color: row.modelData.probability < 0.05 ? Theme.gold : Theme.accent
                    }
                    Text {
                        objectName: "percent"
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        text: row.modelData.percent
                        color: Theme.gold
                        font.family: Theme.font
                        font.pixelSize: 15
                        font.bold: true
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        GameButton {
            objectName: "closeOdds"
            x: Theme.landscape ? info.x + (info.width - width) / 2 : (parent.width - width) / 2
            anchors { bottom: parent.bottom; bottomMargin: 20 }
            width: 200
            height: 52
            text: "CLOSE"
            onClicked: dialog.closePanel(0)
        }
    }
}
