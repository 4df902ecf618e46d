import QtQuick
import QtQuick.Controls.Basic
import Zembra

// "PreMatch": the player's squad on its formation with its rating and chemistry and the tactic
// slider; then the opponent with its own figures and the tactic drawn for it; then kick-off.
Item {
    id: root
    objectName: "PreMatch"

    PreMatchMain { id: prep }

    // in landscape the pitch stands on the left and the views, figures, tactic and start in a
    // column on the right; in portrait that column is the whole screen under the pitch's ends
    readonly property bool wide: Theme.landscape

    ScreenBackground {}

    Item {
        id: side
        x: root.wide ? 470 : 0
        width: root.wide ? root.width - x - 14 : root.width
        y: header.height
        height: root.height - y
        // the column's blocks stand in its middle
        readonly property real blockTop: (height - tabs.height - gauges.height - tactic.height - playButton.height - 70) / 2
    }

    ScreenHeader {
        id: header
        title: prep.t1Text
        titleItem.objectName: "t1Text"
        // a long squad name shrinks to fit before it is cut short
        titleItem.fontSizeMode: Text.HorizontalFit
        titleItem.minimumPixelSize: 16
        titleItem.font.letterSpacing: 2
        subtitle: prep.showingOpponent ? "OPPONENT" : "YOUR SQUAD"
        subtitleItem.objectName: "viewCaption"
        onBack: prep.backButton()
    }

    // ---- the two views ------------------------------------------------------------------------
    Row {
        id: tabs
        anchors { horizontalCenter: side.horizontalCenter; top: header.bottom; topMargin: root.wide ? side.blockTop : 2 }
        spacing: 12
        Repeater {
            model: [
                { name: "squadOneButton", text: "MY SQUAD", opponent: false },
                { name: "squadTwoButton", text: "OPPONENT", opponent: true }
            ]
            GameButton {
                required property var modelData
                readonly property bool current: prep.showingOpponent === modelData.opponent
                objectName: modelData.name
                width: 200; height: 44
                text: modelData.text
                fontSize: Theme.small + 1
                plate: current ? Theme.gold : Theme.panel
                labelColor: current ? Theme.night : Theme.textDim
                enabled: prep.ready
                onClicked: if (!current) {
                    if (modelData.opponent)
                        prep.squadTwoClick()
                    else
                        prep.squadOneClick()
                }
            }
        }
    }

    // ---- gauges -------------------------------------------------------------------------------
    Row {
        id: gauges
        anchors { horizontalCenter: side.horizontalCenter; top: tabs.bottom; topMargin: root.wide ? 16 : 10 }
        spacing: root.wide ? 16 : 40
        Gauge {
            objectName: "rating"
            width: 230
            title: "RATING"
            value: prep.rating
            barColour: prep.ratingColour
            fill: prep.ratingFill
        }
        Gauge {
            objectName: "chemistry"
            width: 230
            title: "CHEMISTRY"
            value: prep.chemistry
            barColour: prep.chemistryColour
            fill: prep.chemistryFill
        }
    }

    // ---- the pitch with the formation, drawn at the editor's size and shrunk to fit ----------
    Pitch {
        id: pitch
        anchors { left: parent.left; leftMargin: 10; topMargin: 10 }
        anchors.right: root.wide ? side.left : parent.right
        anchors.rightMargin: root.wide ? 16 : 10
        anchors.top: root.wide ? header.bottom : gauges.bottom
        anchors.bottom: root.wide ? parent.bottom : tactic.top
        anchors.bottomMargin: root.wide ? 14 : 8

        Item {
            id: squadArea
            objectName: "mySquad"
            // drawn at about the editor's size whatever room the pitch has
            readonly property real shrink: root.wide ? 0.58 : 0.78
            width: pitch.width / shrink
            height: (pitch.height + 14) / shrink
            x: (pitch.width - width) / 2
            y: (pitch.height - height) / 2 - 4
            scale: shrink

            FormationInstance {
                squad: prep.squad
                painter: prep.lines
                // the names stay legible on the shrunk squad: at least 11 pixels on the window
                slotNameScale: 2.5
                onZoomRequested: (playerId) => zoom.show(playerId)
            }
        }
    }

    // ---- the tactic ---------------------------------------------------------------------------
    Rectangle {
        id: tactic
        anchors { left: side.left; right: side.right; bottom: playButton.top; margins: 14 }
        anchors.bottomMargin: root.wide ? 30 : 12
        height: 84
        radius: 16
        color: "#cc0b1834"
        border.color: Theme.panelEdge
        border.width: 2

        GameText {
            anchors { left: parent.left; leftMargin: 18; top: parent.top; topMargin: 8 }
            text: prep.showingOpponent ? "THEIR TACTIC" : "TACTIC"
            color: Theme.textDim
            font.pixelSize: Theme.small
            font.bold: true
            font.letterSpacing: 1
        }
        Text {
            objectName: "strategyText"
            anchors { right: parent.right; rightMargin: 18; top: parent.top; topMargin: 4 }
            text: RichText.toHtml(prep.strategyText)
            textFormat: Text.StyledText
            font.family: Theme.condensed
            font.pixelSize: 22
            font.bold: true
            style: Text.Outline
            styleColor: "#80000000"
        }
        TacticSlider {
            id: slide
            objectName: "strategySlide"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 0 }
            from: prep.tacticMin
            to: prep.tacticMax
            value: prep.sliderValue
            enabled: prep.sliderInteractive
            onMoved: prep.sliderChange(value)
        }
    }

    // ---- the two-step start -------------------------------------------------------------------
    GameButton {
        id: playButton
        objectName: "playButton"
        anchors { horizontalCenter: side.horizontalCenter; bottom: parent.bottom }
        // in landscape the column's blocks stand in its middle
        anchors.bottomMargin: root.wide ? side.blockTop : 18
        width: 320; height: 64
        text: prep.playCaption
        fontSize: Theme.title - 4
        enabled: prep.ready
        onClicked: prep.playButtonFunction()
    }

    // a slot's card shown large
    ZoomPanel { id: zoom }
}
