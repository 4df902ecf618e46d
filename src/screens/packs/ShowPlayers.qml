import QtQuick
import Zembra

// The results of a pack: every card appears in turn, the score counts up, the high score is kept,
// the pack can be saved by name, a card can be looked at large, and "Next" opens the next pack.
Item {
    id: root
    objectName: "ShowPlayers"

    LoadPlayerImageFull {
        id: results
        objectName: "loadPlayerImageFull"
    }

    LoadSceneBtn { id: buttons }

    ScreenBackground {}

    // a wide window: the title, the scores and the buttons stand in a column on the left, the
    // cards in rows across the rest
    readonly property real sideWidth: 240
    readonly property real sideX: 20

    GameText {
        objectName: "resultsTitle"
        x: Theme.landscape ? root.sideX + (root.sideWidth - width) / 2 : (root.width - width) / 2
        y: 26
        text: "YOUR PACK"
        color: Theme.gold
        font.pixelSize: 30
        font.bold: true
        font.letterSpacing: 4
        style: Text.Raised
        styleColor: Theme.goldDark
    }

    Repeater {
        model: [{ name: "score", text: results.scoreText, left: true },
                { name: "highScore", text: results.highScoreText, left: false }]
        delegate: Rectangle {
            required property var modelData
            x: modelData.left || Theme.landscape ? 20 : root.width - width - 20
            y: Theme.landscape && !modelData.left ? 76 + height + 14 : 76
            width: 240
            height: 66
            radius: 14
            color: "#33000000"
            border.color: modelData.left ? Theme.accent : Theme.gold
            border.width: 2
            Text {
                objectName: parent.modelData.name
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                text: parent.modelData.text
                color: parent.modelData.left ? Theme.text : Theme.gold
                font.family: Theme.condensed
                font.bold: true
                font.pixelSize: 21
                lineHeight: 0.95
                textFormat: Text.PlainText
            }
        }
    }

    Flickable {
        id: list
        objectName: "resultsList"
        x: Theme.landscape ? root.sideX + root.sideWidth + 10 : 10
        y: Theme.landscape ? 10 : 156
        width: Theme.landscape ? root.width - x - 10 : root.width - 20
        height: Theme.landscape ? root.height - 20 : 660
        clip: true
        contentWidth: width
        contentHeight: grid.height + 20
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        NumberAnimation { id: follow; target: list; property: "contentY"; duration: GameTime.ms(0.4); easing.type: Easing.OutQuad }

        function show(item) {
            if (contentHeight <= height)
                return
            const bottom = item.y + item.height + 20
            const target = Math.max(0, Math.min(contentHeight - height, bottom - height))
            if (target <= contentY)
                return
            follow.stop()
            follow.to = target
            follow.start()
        }

        Grid {
            id: grid
            objectName: "resultsGrid"
            x: (list.width - width) / 2
            y: 10
            // as many cards across as the width holds (three in portrait)
            columns: Theme.landscape ? Math.max(3, Math.floor((list.width + 12) / (160 + 12))) : 3
            columnSpacing: 12
            rowSpacing: 12

            Repeater {
                model: results.selectedPlayers
                delegate: ResultCard {
                    isNew: results.newCards[index] === true
                    last: index === results.selectedPlayers.length - 1
                    tappable: results.buttonsEnabled
                    onAppearing: function(k) { results.cardAppearing(k) }
                    onShown: results.lastCardShown()
                    onTapped: function(playerId) { zoom.show(playerId) }
                    onWantsView: function(item) { list.show(item) }
                }
            }
        }
    }

    // side by side at the foot, or in a wide window one over the other at the foot of the column
    Grid {
        id: buttonRow
        columns: Theme.landscape ? 1 : 2
        x: Theme.landscape ? root.sideX + (root.sideWidth - width) / 2 : (root.width - width) / 2
        y: Theme.landscape ? root.height - height - 24 : 846
        spacing: 20
        GameButton {
            objectName: "buttonSave"
            width: 230
            height: 68
            text: "SAVE PACK"
            // a pack without cards has nothing to keep
            enabled: results.buttonsEnabled && results.selectedPlayers.length > 0
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: {
                saveDialog.text = ""
                buttons.saveDialog()
            }
        }
        GameButton {
            objectName: "buttonNext"
            width: 230
            height: 68
            text: "NEXT"
            enabled: results.buttonsEnabled
            onClicked: results.NewGame()
        }
    }

    // a card shown large over the dimmed screen
    ZoomPanel { id: zoom; framed: false }

    NameDialog {
        id: saveDialog
        panelName: "savePanel"
        control: buttons.dialog
        title: "SAVE THIS PACK"
        placeholderText: "Name of the pack"
        fieldLabel: "Pack name"
        confirmText: "SAVE"
        fieldName: "packName"
        cancelName: "cancelSave"
        confirmName: "confirmSave"
        onCancelled: buttons.closeDialog()
        enterConfirms: true
        onConfirmed: if (results.savePackDialog(saveDialog.text)) buttons.closeDialog()
    }
}
