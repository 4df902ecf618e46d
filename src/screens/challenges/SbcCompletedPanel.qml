import QtQuick
import Zembra

// The panel that shows a completed sub-category's reward: "<name> COMPLETED!" over the reward row.
// The reward is granted before the panel opens; the panel only shows it. It opens when the list's
// controller asks (completionShowRequested) and closes with its button, a tap beside it or the
// back key; the next completion of the same list follows.
Item {
    id: root
    required property OnSelectSBC controller
    readonly property alias dialog: dialog
    readonly property alias rewards: rewards

    anchors.fill: parent
    z: 10

    Connections {
        target: root.controller
        function onCompletionShowRequested() {
            rewards.script.destroyReward()
            rewards.script.rewardPlayer = root.controller.rewardPlayer
            rewards.script.rewardCoins = root.controller.rewardCoins
            rewards.script.rewardPack = root.controller.rewardPack
            rewards.script.fillRewardsScroll(false)
            dialog.showPanel(0.2)
        }
    }

    // the list dims behind the open panel, and a tap beside it closes it
    Rectangle {
        anchors.fill: parent
        visible: dialog.visible
        color: "#000000"
        opacity: dialog.opacity * 0.7
    }
    MouseArea {
        anchors.fill: parent
        visible: dialog.visible
        onClicked: root.controller.closePanel()
    }

    PanelScript {
        id: dialog
        objectName: "completedPanel"
        title: "Challenges solved"
        control: root.controller.rewardPanel
        closeFunction: function() { rewards.script.destroyReward() }
        width: 500
        height: 480
        anchors.centerIn: parent

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: Theme.panel
            border.color: Theme.gold
            border.width: 3
            MouseArea { anchors.fill: parent } // taps inside stay inside
        }

        Column {
            anchors { fill: parent; margins: 24 }
            spacing: 14

            GameText {
                objectName: "completedTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: RichText.toHtml(root.controller.completedTitle)
                textFormat: Text.StyledText
                font.pixelSize: 26
                font.bold: true
                wrapMode: Text.WordWrap
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Every challenge solved. Your reward is in the club."
                color: Theme.textDim
                font.pixelSize: Theme.small
                wrapMode: Text.WordWrap
            }
            RewardsPanel {
                id: rewards
                objectName: "completedRewards"
                width: parent.width
                height: 270
            }
        }

        GameButton {
            objectName: "completedClose"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            width: 240
            text: "COLLECT"
            onClicked: root.controller.closePanel()
        }
    }
}
