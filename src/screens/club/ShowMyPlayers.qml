import QtQuick
import Zembra

// The owned cards of one class, best first, with their copies; near the end of the list the next
// ten follow. A tap shows a card large.
Item {
    id: root
    objectName: "ShowMyPlayers"

    ShowMyPlayerController { id: navigation; objectName: "showMyPlayerController" }

    FillPlayerScroll {
        id: fill
        objectName: "fillPlayerScroll"
        onFadeInRequested: fadeIn.restart()
        onZoomRequested: (playerId) => zoom.show(playerId)
    }
    ListFade { id: fadeIn; target: fill }

    ScreenBackground {}

    ScreenHeader {
        id: header
        onBack: navigation.goBack()
    }

    // the header's title: the share of the class the club owns, with its markup
    GameText {
        id: youHave
        objectName: "youHave"
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.backButton.y + (header.backButton.height - height) / 2
        width: header.titleItem.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: fill.youHave
        textFormat: Text.StyledText
        font.pixelSize: 24
        font.bold: true
    }

    GridView {
        id: view
        objectName: "playerList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; leftMargin: 18; rightMargin: 18; topMargin: 8; bottomMargin: 20 }
        // three cards a row in portrait; in landscape as many as the width holds at no smaller size
        cellWidth: width / (Theme.landscape ? Math.max(5, Math.floor(width / 180)) : 3)
        cellHeight: cellWidth * 300 / 240 + 10
        clip: true
        opacity: fill.listOpacity
        // the row past the fold is made ahead, so that Tab reaches it and the grid scrolls on
        cacheBuffer: 400
        // the arrows move the keyboard's focus from card to card, not the grid's own current item
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        model: fill.cards
        onContentYChanged: {
            const range = contentHeight - height
            if (range > 0)
                fill.onScroll(1 - (contentY - originY) / range)
        }
        CardPacer { id: pacer; count: view.count }
        delegate: Item {
            id: cell
            required property string display
            required property int index
            objectName: String(index % 10)
            width: view.cellWidth
            height: view.cellHeight
            // a page's cards are made a few a frame, in the frames after the page came
            Loader {
                id: card
                anchors.centerIn: parent
                active: cell.index < pacer.allowed
                sourceComponent: Card {
                    objectName: "ownedCard"
                    width: view.cellWidth - 10
                    compact: true
                    autoLoad: false
                    playerId: cell.display
                    Component.onCompleted: {
                        loader.setPlayer(false)
                        loader.showCount()
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: fill.openZoomPanel(cell.display)
            }
            KeyTap {
                objectName: "ownedCardKey" + cell.index
                name: card.item && card.item.loader.Name !== "" ? card.item.loader.Name : cell.display
                ringRadius: 8
                onActivated: fill.openZoomPanel(cell.display)
            }
        }
    }

    ZoomPanel { id: zoom }
}
