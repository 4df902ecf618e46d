import QtQuick
import QtQuick.Shapes
import Zembra

// The result panel after the final whistle: the score, the opponent's rewards and, after a win,
// their payment (once; the controller, MatchResultPanel, keeps it with the win in the player's file).
//
//     WinPanel {
//         id: winPanel
//         anchors.fill: parent           // it covers the commentary and takes every tap on it
//         onFinished: matchMain.endGame() // its CONTINUE (and the back key): leave the match
//     }
//     winPanel.open()                     // on the final row's CONTINUE
//
// open() reads "endGame", shows the panel and pays a win; opening it again pays nothing more.
// finished() comes once, however often CONTINUE is tapped.
Item {
    id: root
    signal finished()
    readonly property alias controller: result
    readonly property alias rewards: rewards

    function open() { result.open() }

    // in landscape the cup and the score stand on the left, the rewards and CONTINUE on the right
    readonly property bool wide: Theme.landscape

    z: 50

    MatchResultPanel {
        id: result
        onRewardsReady: {
            rewards.script.destroyReward()
            rewards.script.rewardCoins = result.rewardCoins
            rewards.script.rewardPack = result.rewardPack
            rewards.script.fillRewardsScroll(false) // shown only: the controller pays
        }
        onFinished: root.finished()
    }

    // the commentary dims behind the panel and takes no tap while it is open
    Rectangle {
        anchors.fill: parent
        visible: dialog.visible
        color: "#000000"
        opacity: dialog.opacity * 0.75
    }
    MouseArea {
        objectName: "winPanelShield"
        anchors.fill: parent
        visible: dialog.visible
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    PanelScript {
        id: dialog
        objectName: "winPanel"
        title: "Full time"
        control: result.panel
        backAction: function() { result.finish() }
        width: root.wide ? 840 : 500
        height: root.wide ? 480 : 720
        anchors.centerIn: parent

        // the two halves in landscape; in portrait both are the whole panel
        Item {
            id: infoSide
            width: root.wide ? dialog.width / 2 : dialog.width
            height: dialog.height
        }
        Item {
            id: rewardSide
            x: root.wide ? dialog.width / 2 : 0
            width: root.wide ? dialog.width / 2 : dialog.width
            height: dialog.height
        }

        Rectangle {
            id: plate
            anchors.fill: parent
            radius: 24
            gradient: Gradient {
                GradientStop { position: 0; color: "#20386e" }
                GradientStop { position: 1; color: Theme.night }
            }
            border.color: Theme.gold
            border.width: 3
        }

        // the cup: white after a win
        Item {
            id: cup
            objectName: "winImage"
            readonly property color tint: result.imageColor
            width: 120
            height: 130
            anchors { horizontalCenter: infoSide.horizontalCenter; top: infoSide.top; topMargin: root.wide ? 60 : 28 }

            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeWidth: 0
                    strokeColor: "transparent"
                    fillColor: cup.tint
                    // the bowl
                    startX: 22; startY: 6
                    PathLine { x: 98; y: 6 }
                    PathCubic { x: 60; y: 78; control1X: 98; control1Y: 56; control2X: 80; control2Y: 78 }
                    PathCubic { x: 22; y: 6; control1X: 40; control1Y: 78; control2X: 22; control2Y: 56 }
                }
                ShapePath {
                    strokeWidth: 7
                    strokeColor: cup.tint
                    fillColor: "transparent"
                    // the handles
                    startX: 24; startY: 16
                    PathCubic { x: 30; y: 50; control1X: 0; control1Y: 14; control2X: 2; control2Y: 48 }
                }
                ShapePath {
                    strokeWidth: 7
                    strokeColor: cup.tint
                    fillColor: "transparent"
                    startX: 96; startY: 16
                    PathCubic { x: 90; y: 50; control1X: 120; control1Y: 14; control2X: 118; control2Y: 48 }
                }
            }
            Rectangle { x: 53; y: 76; width: 14; height: 26; color: cup.tint }
            Rectangle { x: 32; y: 100; width: 56; height: 12; radius: 3; color: cup.tint }
            Rectangle { x: 24; y: 114; width: 72; height: 14; radius: 4; color: cup.tint }
        }

        GameText {
            objectName: "winTitle"
            anchors { horizontalCenter: infoSide.horizontalCenter; top: cup.bottom; topMargin: 14 }
            text: "FULL TIME"
            color: Theme.gold
            font.pixelSize: 22
            font.bold: true
            font.letterSpacing: 3
        }

        GameText {
            id: score
            objectName: "winScore"
            anchors { left: infoSide.left; right: infoSide.right; margins: 26; top: cup.bottom; topMargin: 50 }
            horizontalAlignment: Text.AlignHCenter
            text: RichText.toHtml(result.scoreText)
            textFormat: Text.StyledText
            font.pixelSize: 26
            font.bold: true
            lineHeight: 1.1
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        GameText {
            id: caption
            objectName: "winCaption"
            anchors { left: infoSide.left; right: infoSide.right; margins: 26; top: score.bottom; topMargin: 22 }
            horizontalAlignment: Text.AlignHCenter
            text: result.caption
            color: result.won ? Theme.accent : Theme.textDim
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.WordWrap
        }

        // the rewards stand in the middle of the room between the caption and the button
        Item {
            id: rewardsRoom
            anchors { left: rewardSide.left; right: rewardSide.right; bottom: continueButton.top; margins: 22; bottomMargin: 18 }
            anchors.top: root.wide ? rewardSide.top : caption.bottom
            anchors.topMargin: root.wide ? 40 : 8
        }
        RewardsPanel {
            id: rewards
            objectName: "winRewards"
            anchors { left: rewardSide.left; right: rewardSide.right; margins: 22 }
            y: rewardsRoom.y + Math.max(0, (rewardsRoom.height - height) / 2)
            height: 190
            itemHeight: 190
            itemWidth: 130
            opacity: result.rewardsOpacity
        }

        GameButton {
            id: continueButton
            objectName: "winContinue"
            anchors { horizontalCenter: rewardSide.horizontalCenter; bottom: parent.bottom; bottomMargin: root.wide ? 40 : 26 }
            width: 260
            text: "CONTINUE"
            onClicked: result.finish()
        }
    }
}
