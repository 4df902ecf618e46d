import QtQuick
import Zembra

// The match set-up: one of the player's saved squads against a preset opponent (easiest first),
// what a win against that opponent pays, and START / CANCEL. Everything it shows comes from the
// hub's controller; a choice in a drop-down goes back to it.
ClubDialog {
    id: root
    required property SquadBuilderMainController controller
    readonly property alias rewards: rewards
    title: "PLAY MATCH"
    plateWidth: 480
    panel.control: root.controller.playPanel

    GameText {
        text: "YOUR SQUAD"
        color: Theme.textDim
        font.pixelSize: Theme.small
        font.letterSpacing: 2
    }
    GameComboBox {
        id: squad1
        objectName: "squad1"
        width: parent.width
        height: 56
        model: root.controller.squad1
        currentIndex: root.controller.squad1Index
        onActivated: (index) => root.controller.squad1Index = index
    }
    GameText {
        text: "OPPONENT"
        color: Theme.textDim
        font.pixelSize: Theme.small
        font.letterSpacing: 2
    }
    GameComboBox {
        id: squad2
        objectName: "squad2"
        width: parent.width
        height: 56
        model: root.controller.squad2
        currentIndex: root.controller.squad2Index
        onActivated: (index) => root.controller.squad2Index = index
    }
    GameText {
        id: rewardText
        objectName: "rewardText"
        width: parent.width
        topPadding: 6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        text: RichText.toHtml(root.controller.rewardText)
        font.pixelSize: Theme.small
        font.bold: true
        font.letterSpacing: 1
    }
    RewardsPanel {
        id: rewards
        objectName: "rewardPreview"
        width: parent.width
        height: 200
        itemWidth: 124
        itemHeight: 198
        spacing: 12
    }
    Row {
        width: parent.width
        spacing: 16
        GameButton {
            objectName: "matchCancelButton"
            width: (parent.width - parent.spacing) / 2
            height: 60
            text: "CANCEL"
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: root.controller.matchCancel()
        }
        GameButton {
            objectName: "matchStartButton"
            width: (parent.width - parent.spacing) / 2
            height: 60
            text: "START"
            onClicked: root.controller.matchStart()
        }
    }
}
