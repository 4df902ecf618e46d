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

    ScreenHeader {
        id: header
        title: "MY SQUADS"
        subtitle: squads.fill.count === 1 ? "1 squad" : squads.fill.count + " squads"
        subtitleItem.objectName: "squadCount"
        onBack: hub.backButton()
    }

    SavedList {
        id: squads
        objectName: "savedSquads"
        isSquad: true
        homeScene: "" // the hub's own back key decides
        emptyText: "No saved squads yet.\nBuild your first eleven!"
        readonly property var dialogPanel: squads.canvas.myPanel
        // the hub's back key hides the open dialog at once
        dialogBackAction: function() { hub.back() }
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: newSquad.top; margins: 32; topMargin: 16 }
    }

    GameButton {
        id: newSquad
        objectName: "newSquadButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 360; height: 68
        text: "NEW SQUAD"
        fontSize: 22
        onClicked: hub.createNew()
    }
}
