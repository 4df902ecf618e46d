import QtQuick
import Zembra

// The squads hub: every saved squad as a tile (tap to edit or delete it), a new squad, and a
// match of one of them against a preset opponent.
Item {
    id: root
    objectName: "SquadBuilderMain"

    SquadBuilderMainController {
        id: hub
        objectName: "squadBuilderMain"
        listPanel: squads.dialogPanel
        rewardsPanel: setup.rewards.script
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
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: buttons.top; margins: 32; topMargin: 16 }
        anchors.bottomMargin: Theme.landscape ? 18 : 32
    }

    Row {
        id: buttons
        objectName: "hubButtons"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.landscape ? 18 : 28 }
        spacing: 20
        GameButton {
            id: newSquad
            objectName: "newSquadButton"
            width: 228; height: 68
            text: "NEW SQUAD"
            fontSize: 22
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: hub.createNew()
        }
        GameButton {
            objectName: "playMatchButton"
            width: 228; height: 68
            text: "PLAY MATCH"
            fontSize: 22
            onClicked: hub.matchSetup()
        }
    }

    MatchSetupDialog {
        id: setup
        objectName: "matchSetupDialog"
        controller: hub
    }
}
