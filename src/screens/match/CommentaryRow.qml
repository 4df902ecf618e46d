pragma ComponentBehavior: Bound
import QtQuick
import Zembra

// One row of the match commentary. Team 1 speaks from the left in the club's blue and green,
// team 2 from the right in red and orange; the kick-off stands across the middle, half time and
// the final whistle carry a button, and a goal shows its scorer large with his picture.
Item {
    id: row

    required property int index
    required property string kind      // "neutral", "button", "line", "goal"
    required property int side         // 1, 2, or 0 for none
    required property string html
    required property string minute
    required property string caption
    required property bool buttonEnabled
    required property string pictureId

    signal buttonTapped(int index)

    objectName: "commentaryRow" + index
    readonly property bool team1: side === 1
    readonly property bool isGoal: kind === "goal"
    readonly property bool forSide: kind === "line" || isGoal
    readonly property color sideColor: team1 ? "#1d4f9c" : "#9c2f22"
    readonly property color sideEdge: team1 ? Theme.accent : Theme.warning
    // a row is as tall as what it says; only a goal keeps room for the scorer's picture
    readonly property int minHeight: isGoal ? 128 : 0

    width: ListView.view ? ListView.view.width : 520
    height: Math.max(minHeight, bubble.height)

    // appears with a short rise and fade
    opacity: 0
    Component.onCompleted: {
        appear.start()
        if (isGoal && pictureId !== "")
            images.LoadPlayerImage()
    }
    ParallelAnimation {
        id: appear
        NumberAnimation { target: row; property: "opacity"; from: 0; to: 1; duration: GameTime.ms(0.35); easing.type: Easing.OutQuad }
        NumberAnimation { target: shift; property: "y"; from: 24; to: 0; duration: GameTime.ms(0.35); easing.type: Easing.OutExpo }
    }
    transform: Translate { id: shift }

    Rectangle {
        id: bubble
        objectName: "bubble"
        readonly property real padding: 16
        width: row.forSide ? row.width - 64 : row.width - 24
        x: !row.forSide ? 12 : (row.team1 ? 0 : row.width - width)
        anchors.verticalCenter: parent.verticalCenter
        height: Math.max(row.minHeight, content.height + 2 * padding)
        radius: 18
        border.width: row.isGoal ? 3 : 2
        border.color: row.forSide ? row.sideEdge : Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: row.forSide ? Qt.lighter(row.sideColor, row.isGoal ? 1.35 : 1.1) : Theme.panel }
            GradientStop { position: 1; color: row.forSide ? Qt.darker(row.sideColor, 1.5) : Qt.darker(Theme.panel, 1.3) }
        }

        // the side's stripe on its own edge
        Rectangle {
            visible: row.forSide
            width: 8
            radius: 4
            color: row.sideEdge
            anchors { top: parent.top; bottom: parent.bottom; margins: 12 }
            x: row.team1 ? 8 : parent.width - width - 8
        }

        Column {
            id: content
            x: bubble.padding + (row.forSide && row.team1 ? 10 : 0)
            y: (bubble.height - height) / 2
            width: bubble.width - 2 * bubble.padding - (row.forSide ? 10 : 0)
            spacing: 10

            Row {
                visible: row.isGoal
                spacing: 14
                layoutDirection: row.team1 ? Qt.LeftToRight : Qt.RightToLeft
                width: parent.width
                Rectangle {
                    width: 96
                    height: 96
                    radius: 14
                    color: "#33000000"
                    border.color: Theme.gold
                    border.width: 2
                    clip: true
                    LoadMyPlayerImages {
                        id: images
                        dontFade: true
                        playerImageId: row.pictureId
                        playerSlot: picture.shownSize
                    }
                    CardPicture {
                        id: picture
                        objectName: "scorerPicture"
                        anchors.fill: parent
                        anchors.margins: 4
                        image: images.playerImage
                        // fades in once the picture is there
                        opacity: hasImage ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: GameTime.ms(0.5); easing.type: Easing.OutQuad } }
                    }
                }
                Column {
                    width: parent.width - 110
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    GameText {
                        width: parent.width
                        horizontalAlignment: row.team1 ? Text.AlignLeft : Text.AlignRight
                        text: "GOAL!"
                        color: Theme.gold
                        font.pixelSize: 34
                        font.bold: true
                        font.letterSpacing: 3
                        style: Text.Raised
                        styleColor: Theme.goldDark
                    }
                    GameText {
                        objectName: "scorerName"
                        width: parent.width
                        horizontalAlignment: row.team1 ? Text.AlignLeft : Text.AlignRight
                        text: row.html
                        textFormat: Text.StyledText
                        font.pixelSize: 26
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                }
            }

            GameText {
                id: label
                objectName: "rowText"
                visible: !row.isGoal
                width: parent.width
                horizontalAlignment: row.forSide ? (row.team1 ? Text.AlignLeft : Text.AlignRight) : Text.AlignHCenter
                text: row.html
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.pixelSize: row.forSide ? 20 : 22
                font.bold: !row.forSide
                lineHeight: 1.1
            }

            GameButton {
                objectName: row.caption === "RESUME" ? "resumeButton" : row.caption === "CONTINUE" ? "continueButton" : ""
                visible: row.kind === "button"
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: 240
                implicitHeight: 56
                text: row.caption
                enabled: row.buttonEnabled
                onClicked: row.buttonTapped(row.index)
            }
        }
    }

    // the minute, on the side's outer edge
    Rectangle {
        visible: row.forSide
        width: 50
        height: 30
        radius: 15
        anchors.verticalCenter: bubble.verticalCenter
        x: row.team1 ? row.width - width - 4 : 4
        color: "#44000000"
        border.color: row.sideEdge
        border.width: 1
        GameText {
            objectName: "rowMinute"
            anchors.centerIn: parent
            text: row.minute + "'"
            font.family: Theme.condensed
            font.pixelSize: Theme.small
            font.bold: true
            color: Theme.textDim
        }
    }
}
