import QtQuick
import Zembra

// The squads hub: every saved squad as a tile (tap to edit or delete it) and a new squad.
Item {
    id: root
    objectName: "SquadBuilderMain"

    SquadBuilderMainController {
        id: hub
        listPanel: squads.dialogPanel
    }

    ScreenBackground {}

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        text: "MY SQUADS"
        color: Theme.gold
        font.family: Theme.font
        font.pixelSize: Theme.title
        font.bold: true
        font.letterSpacing: 4
    }
    Text {
        objectName: "squadCount"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 6
        text: squads.fill.count === 1 ? "1 squad" : squads.fill.count + " squads"
        color: Theme.textDim
        font.family: Theme.font
        font.pixelSize: Theme.small
    }

    SavedList {
        id: squads
        objectName: "savedSquads"
        isSquad: true
        homeScene: "" // the hub's own back key decides
        emptyText: "No saved squads yet.\nBuild your first eleven!"
        readonly property var dialogPanel: squads.canvas.myPanel
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: newSquad.top; margins: 32; topMargin: 48 }
    }

    GameButton {
        id: newSquad
        objectName: "newSquadButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: back.top; bottomMargin: 18 }
        width: 360; height: 68
        text: "NEW SQUAD"
        fontSize: 22
        onClicked: hub.createNew()
    }

    GameButton {
        id: back
        objectName: "backButton"
        anchors { left: parent.left; bottom: parent.bottom; margins: 28 }
        width: 150; height: 56
        text: "BACK"
        plate: Theme.panel
        labelColor: Theme.text
        onClicked: hub.backButton()
    }
}
