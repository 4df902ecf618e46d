import QtQuick
import Zembra

// A saved pack shown again: its cards appear one after another, with the score it was saved with.
// Nothing here adds to the collection.
Item {
    id: root
    objectName: "LoadSavedPack"

    LoadSelectedPack {
        id: pack
        objectName: "loadSelectedPack"
        score: "SCORE:\n-"
        onZoomRequested: (playerId) => zoom.show(playerId)
    }
    ShowOrDelete { homeScene: "ShowPacks" }

    ScreenBackground {}

    ScreenHeader {
        id: header
        title: pack.selectedPackToLoad
        titleItem.objectName: "packName"
        // a name the player typed: shown plainly, as on its tile
        titleItem.color: Theme.text
        titleItem.font.pixelSize: Theme.title
        titleItem.font.letterSpacing: 0
        titleItem.style: Text.Normal
        onBack: { Music.buttonClick(); ScreenSwitcher.switchTo("ShowPacks") }
    }
    Text {
        id: scoreLabel
        objectName: "packScore"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        horizontalAlignment: Text.AlignHCenter
        text: pack.score
        textFormat: Text.PlainText
        color: Theme.gold
        font.family: Theme.condensed
        font.pixelSize: 26
        font.bold: true
        lineHeight: 0.9
    }

    Flickable {
        id: flick
        objectName: "packCards"
        anchors { left: parent.left; right: parent.right; top: scoreLabel.bottom; bottom: parent.bottom; topMargin: 18; bottomMargin: 20 }
        contentWidth: width
        contentHeight: grid.height + 16
        clip: true
        interactive: pack.touchable
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            // four cards a row in portrait, as many as the width holds in landscape
            columns: Theme.landscape ? Math.max(4, Math.floor((flick.width - 16) / (118 + 8))) : 4
            spacing: 8
            Repeater {
                id: cards
                model: pack.selectedPlayers
                delegate: Card {
                    id: card
                    required property string modelData
                    required property int index
                    objectName: "packCard" + index
                    width: 118
                    compact: true
                    autoLoad: false
                    playerId: modelData
                    property real appear: 0
                    opacity: appear
                    scale: Math.max(0.3, appear)
                    Component.onCompleted: {
                        loader.setPlayer(false)
                        showing.start()
                    }
                    SequentialAnimation {
                        id: showing
                        PauseAnimation { duration: pack.appearDelay(card.index) }
                        PauseAnimation { duration: GameTime.ms(0.2) }
                        ScriptAction {
                            script: {
                                if (flick.contentHeight > flick.height && card.index % 2 === 0)
                                    flick.contentY = Math.max(0, Math.min(card.y + card.height - flick.height + 16,
                                                                          flick.contentHeight - flick.height))
                                pack.cardAppearing(card.index)
                            }
                        }
                        NumberAnimation { target: card; property: "appear"; from: 0; to: 1; duration: GameTime.ms(0.4); easing.type: Easing.OutQuad }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: pack.touchable
                        onClicked: pack.openZoomPanel(card.modelData)
                    }
                    KeyTap {
                        objectName: "packCardKey" + card.index
                        enabled: pack.touchable
                        name: card.loader.Name !== "" ? card.loader.Name : card.modelData
                        ringRadius: 8
                        onActivated: pack.openZoomPanel(card.modelData)
                    }
                }
            }
        }
    }

    ZoomPanel { id: zoom }
}
