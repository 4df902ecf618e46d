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

    // "YOUR SQUAD" or "OPPONENT" on the left, the chosen squad's figures on the right
    component SideCaption: Item {
        id: caption
        property alias text: label.text
        property alias rating: figures.rating
        property alias chemistry: figures.chemistry
        property string figuresName
        width: parent.width
        height: Math.max(label.height, figures.height)
        GameText {
            id: label
            anchors.bottom: parent.bottom
            color: Theme.textDim
            font.pixelSize: Theme.small
            font.letterSpacing: 2
        }
        SquadFigures {
            id: figures
            anchors { right: parent.right; bottom: parent.bottom }
            numberSize: 18
            spacing: 12
            ratingName: caption.figuresName + "Rating"
            chemistryName: caption.figuresName + "Chemistry"
        }
    }
    plateWidth: Theme.landscape ? 860 : 480
    panel.control: root.controller.playPanel

    // the two squads, then what a win pays; side by side in landscape
    Grid {
        id: sides
        width: parent.width
        columns: Theme.landscape ? 2 : 1
        rowSpacing: 14
        columnSpacing: 28
        readonly property real sideWidth: Theme.landscape ? (width - columnSpacing) / 2 : width
        Column {
            width: sides.sideWidth
            spacing: 14
            SideCaption {
                text: "YOUR SQUAD"
                rating: root.controller.squad1Rating
                chemistry: root.controller.squad1Chemistry
                figuresName: "squad1"
            }
            GameComboBox {
                id: squad1
                objectName: "squad1"
                label: "Your squad"
                width: parent.width
                height: 56
                model: root.controller.squad1
                currentIndex: root.controller.squad1Index
                onActivated: (index) => root.controller.squad1Index = index
            }
            SideCaption {
                text: "OPPONENT"
                rating: root.controller.squad2Rating
                chemistry: root.controller.squad2Chemistry
                figuresName: "squad2"
            }
            GameComboBox {
                id: squad2
                objectName: "squad2"
                label: "Opponent"
                width: parent.width
                height: 56
                model: root.controller.squad2
                currentIndex: root.controller.squad2Index
                onActivated: (index) => root.controller.squad2Index = index
            }
        }
        Column {
            width: sides.sideWidth
            spacing: 14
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
        }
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
