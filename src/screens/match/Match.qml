pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zembra

// The match: the scoreboard with both names, the score and the minute; the running commentary;
// the tactic slider and the fast-forward button. The controller plays the match out; this screen
// only shows it.
Item {
    id: root
    objectName: "Match"

    MatchMain { id: match; objectName: "matchMain" }

    // in landscape the scoreboard and the controls stand in a column on the left, the commentary
    // beside them; portrait keeps them one under the other
    readonly property bool wide: Theme.landscape
    readonly property real sideWidth: 524  // the scoreboard as wide as in portrait
    readonly property real sideTop: (root.height - board.height - 24 - controls.height) / 2

    ScreenBackground {}

    // ---- the scoreboard -------------------------------------------------------------------
    Rectangle {
        id: board
        objectName: "scoreboard"
        x: 16
        y: root.wide ? root.sideTop : 20
        width: root.wide ? root.sideWidth - 16 : root.width - 32
        height: 150
        radius: 22
        color: "#cc0a1428"
        border.color: Theme.panelEdge
        border.width: 2

        Repeater {
            model: [{ name: "t1Text", text: match.t1Text, left: true, edge: Theme.accent, fill: "#1d4f9c" },
                    { name: "t2Text", text: match.t2Text, left: false, edge: Theme.warning, fill: "#9c2f22" }]
            delegate: Rectangle {
                id: plate
                required property var modelData
                width: 168
                height: 110
                radius: 16
                x: modelData.left ? 20 : board.width - width - 20
                anchors.verticalCenter: parent.verticalCenter
                color: modelData.fill
                border.color: modelData.edge
                border.width: 3
                GameText {
                    objectName: plate.modelData.name
                    anchors.fill: parent
                    anchors.margins: 10
                    text: plate.modelData.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // names break between their words (shrinking to fit); a word too long for the
                    // plate even at the smallest size breaks inside rather than run off it
                    wrapMode: plate.modelData.text.split(/\s+/).some(word => word.length > 18) ? Text.Wrap : Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                    font.pixelSize: 22
                    font.bold: true
                }
            }
        }

        Row {
            id: score
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: 8
            Repeater {
                model: [{ name: "t1Score", text: match.t1Score }, { name: "", text: ":" }, { name: "t2Score", text: match.t2Score }]
                delegate: GameText {
                    required property var modelData
                    objectName: modelData.name
                    text: modelData.text
                    color: Theme.gold
                    font.pixelSize: 52
                    font.bold: true
                    style: Text.Raised
                    styleColor: Theme.goldDark
                    // a goal makes the score jump
                    onTextChanged: if (modelData.name !== "") bump.restart()
                    SequentialAnimation on scale {
                        id: bump
                        running: false
                        NumberAnimation { to: 1.35; duration: GameTime.ms(0.15); easing.type: Easing.OutQuad }
                        NumberAnimation { to: 1; duration: GameTime.ms(0.5); easing.type: Easing.OutExpo }
                    }
                }
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: score.bottom
            anchors.topMargin: 4
            width: 92; height: 36
            radius: 18
            color: Theme.pitchDark
            border.color: Theme.accent
            border.width: 1
            GameText {
                objectName: "timer"
                anchors.centerIn: parent
                text: match.timer + "'"
                font.family: Theme.condensed
                font.pixelSize: 22
                font.bold: true
            }
        }
    }

    // ---- the commentary -------------------------------------------------------------------
    ListView {
        id: commentary
        objectName: "commentary"
        x: root.wide ? root.sideWidth + 16 : 10
        y: root.wide ? 16 : board.y + board.height + 18
        width: root.wide ? root.width - x - 12 : root.width - 20
        height: root.wide ? root.height - 32 : 500
        clip: true
        spacing: 14
        model: match.rows
        boundsBehavior: Flickable.StopAtBounds
        // a match says at most a few dozen rows: every one is made once and kept, so scrolling
        // back through them makes none again (nor plays its rise and fade once more)
        cacheBuffer: 20000
        delegate: CommentaryRow {
            onButtonTapped: (index) => match.resumeGame(index)
        }

        // from the fourth row on, the newest rows glide into view
        NumberAnimation { id: follow; target: commentary; property: "contentY"; duration: GameTime.ms(0.6); easing.type: Easing.OutQuad }
        onCountChanged: Qt.callLater(showNewest)
        // a view grown taller (the window turned) keeps its newest rows at its foot
        onHeightChanged: Qt.callLater(keepInBounds)
        function keepInBounds() {
            if (moving)
                return
            if (contentHeight <= height) {
                if (!follow.running)
                    positionViewAtBeginning()
            } else if (contentY > originY + contentHeight - height) {
                follow.stop()
                positionViewAtEnd()
            } else if (count > 3) {
                showNewest()
            }
        }
        function showNewest() {
            if (count <= 3)
                return
            // where the view would stand with the newest row at its foot, then the glide there
            follow.stop()
            const from = contentY
            positionViewAtEnd()
            const end = contentY
            contentY = from
            if (end <= from + 0.5)
                return
            follow.from = from
            follow.to = end
            follow.start()
        }
    }

    // fades the list's edges into the backdrop
    Rectangle {
        x: commentary.x; y: commentary.y
        width: commentary.width; height: 18
        gradient: Gradient {
            GradientStop { position: 0; color: "#cc0a1428" }
            GradientStop { position: 1; color: "transparent" }
        }
        visible: commentary.contentY > commentary.originY + 1
    }

    // ---- tactic and pace ------------------------------------------------------------------
    Rectangle {
        id: controls
        x: 16
        y: root.wide ? board.y + board.height + 24 : commentary.y + commentary.height + 16
        width: board.width
        height: 210
        radius: 22
        color: "#cc0a1428"
        border.color: Theme.panelEdge
        border.width: 2

        GameText {
            id: tacticCaption
            x: 24; y: 16
            text: "TACTIC"
            color: Theme.textDim
            font.pixelSize: Theme.small
            font.bold: true
            font.letterSpacing: 2
        }
        GameText {
            objectName: "strategyText"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: tacticCaption.verticalCenter
            text: match.strategyText
            textFormat: Text.StyledText
            font.pixelSize: 20
            font.bold: true
        }

        TacticSlider {
            id: slider
            objectName: "strategySlide"
            x: 16
            y: 44
            width: parent.width - 32
            value: match.t1Tactic
            onMoved: match.sliderChange(value)
        }
        Repeater {
            model: [{ text: "DEFEND", left: true }, { text: "ATTACK", left: false }]
            delegate: GameText {
                required property var modelData
                x: modelData.left ? 24 : controls.width - width - 24
                y: slider.y + slider.height
                text: modelData.text
                color: Theme.textDim
                font.pixelSize: 12
                font.bold: true
                font.letterSpacing: 2
            }
        }

        GameButton {
            objectName: "fastForward"
            anchors.horizontalCenter: parent.horizontalCenter
            y: slider.y + slider.height + 34
            width: 300
            height: 60
            text: match.fastForward ? "FAST FORWARD ON" : "FAST FORWARD"
            plate: Theme.panel
            labelColor: Theme.text
            enabled: !match.fastForward && match.ready && !match.matchOver
            onClicked: match.buttonClick()
        }
    }

    // ---- the result -----------------------------------------------------------------------
    // opened by CONTINUE; it covers the commentary, pays a win once and leads back to the squads
    WinPanel {
        id: result
        anchors.fill: parent
        onFinished: match.endGame()
    }
    Connections {
        target: match
        function onResultRequested() { result.open() }
    }
}
