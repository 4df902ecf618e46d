import QtQuick
import Zembra

// One saved pack or squad: its name, "SCORE:" or "FORMATION:" and the score or formation; a
// squad also shows its stored rating and chemistry under its name.
// A tap opens the show/delete dialog of its list (its canvas) for it.
Rectangle {
    id: tile
    required property string name
    required property string caption
    required property string detail
    // a squad's stored figures ("" for a pack: the line is left out)
    property string rating
    property string chemistry
    readonly property bool hasFigures: rating !== "" || chemistry !== ""
    property alias canvas: sod.canvas
    objectName: "savedTile"
    height: hasFigures ? 100 : 88
    radius: 16
    color: tap.pressed ? Qt.darker(Theme.panel, 1.2) : Theme.panel
    border.color: Theme.panelEdge
    border.width: 2

    ShowOrDelete {
        id: sod
        tileName: tile.name
    }

    Rectangle {
        width: 8; radius: 4
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 12 }
        color: Theme.gold
    }
    Column {
        anchors { left: parent.left; leftMargin: 34; right: details.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4
        Text {
            objectName: "tileName"
            width: parent.width
            text: tile.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.font
            font.pixelSize: 24
            font.bold: true
        }
        SquadFigures {
            visible: tile.hasFigures
            rating: tile.rating
            chemistry: tile.chemistry
            ratingName: "tileRating"
            chemistryName: "tileChemistry"
        }
    }
    Column {
        id: details
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        Text {
            objectName: "tileCaption"
            anchors.right: parent.right
            text: tile.caption
            color: Theme.textDim
            font.family: Theme.font
            font.pixelSize: Theme.small
            font.letterSpacing: 2
        }
        Text {
            objectName: "tileDetail"
            anchors.right: parent.right
            text: tile.detail
            textFormat: Text.PlainText
            color: Theme.gold
            font.family: Theme.condensed
            font.pixelSize: 28
            font.bold: true
        }
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: sod.showPanel()
    }
    KeyTap {
        objectName: "savedTileKey"
        name: tile.name
        ringRadius: 16
        onActivated: sod.showPanel()
    }
}
