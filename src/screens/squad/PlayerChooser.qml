import QtQuick
import Zembra

// The player search: five filters, the search, the matching cards of the collection in a strip
// that loads more as it scrolls, and the button that empties the slot. Opened by a slot tap.
PanelScript {
    id: panel
    objectName: "playerChooser"

    property SquadBuilderCreate canvas: null
    // the challenge screen offers only cards owned more than once
    property bool isSBC: false
    readonly property alias script: chooserScript
    readonly property alias fill: fillScroll

    width: 524
    height: 468
    title: "Choose player"
    // the keyboard starts on the first filter, whatever the strip held before
    firstFocus: qualityFilter.box

    PlayerChooserScript {
        id: chooserScript
        canvas: panel.canvas
    }
    FillSquadPlayerScroll {
        id: fillScroll
        chooser: chooserScript
        squad: panel.canvas ? panel.canvas.squad : null
        panel: panel.control
        isSBC: panel.isSBC
    }
    // every close of the panel leaves the strip empty
    Component.onCompleted: panel.closeFunction = function() { fillScroll.clearCurrentResults() }

    // swallow taps so they never reach the pitch below
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.panel
        border.color: Theme.panelEdge
        border.width: 2
        opacity: 0.97
    }

    Text {
        objectName: "chooserTitle"
        x: 20
        y: 14
        // the slot's position code as the player knows it ("CM", not "CM-3")
        text: "CHOOSE PLAYER" + (chooserScript.clickedPosition !== "" ? "  \u00b7  " + chooserScript.clickedPosition : "")
        color: Theme.gold
        font.family: Theme.font
        font.pixelSize: Theme.body
        font.bold: true
        textFormat: Text.PlainText
    }
    GameButton {
        objectName: "chooserClose"
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: 40
        height: 36
        text: "\u00d7"
        Accessible.name: "Close the search"
        fontSize: 22
        plate: Theme.deep
        labelColor: Theme.text
        onClicked: panel.canvas ? panel.canvas.cancelButton() : fillScroll.closePanel()
    }

    Grid {
        id: filters
        x: 16
        y: 54
        columns: 3
        columnSpacing: 10
        rowSpacing: 6
        readonly property real cell: (panel.width - 32 - 2 * columnSpacing) / 3

        FilterBox {
            id: qualityFilter
            objectName: "qualityFilter"; width: filters.cell; title: "QUALITY"
            filter: chooserScript.dropdownQuality
            onPicked: chooserScript.qualityChanged()
            onCleared: chooserScript.qualityChangedReset()
        }
        FilterBox {
            id: positionFilter
            objectName: "positionFilter"; width: filters.cell; title: "POSITION"
            filter: chooserScript.dropdownPosition
            onPicked: chooserScript.positionChanged()
            onCleared: chooserScript.positionChangedReset()
        }
        FilterBox {
            id: nationFilter
            objectName: "nationFilter"; width: filters.cell; title: "NATION"
            filter: chooserScript.dropdownNations
            onPicked: chooserScript.nationalityChanged()
            onCleared: chooserScript.nationalityChangedReset()
        }
        FilterBox {
            id: leagueFilter
            objectName: "leagueFilter"; width: filters.cell; title: "LEAGUE"
            filter: chooserScript.dropdownLeague
            onPicked: chooserScript.addClubs()
            onCleared: chooserScript.leagueChangedReset()
        }
        FilterBox {
            id: clubFilter
            objectName: "clubFilter"; width: filters.cell; title: "CLUB"
            filter: chooserScript.dropdownClub
            onPicked: chooserScript.clubsChanged()
            onCleared: chooserScript.clubsChangedReset()
            onListOpened: if (!chooserScript.onClubClick()) clubFilter.closeList()
        }
        Item {
            width: filters.cell
            height: 58
            GameButton {
                objectName: "searchButton"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 40
                text: "SEARCH"
                fontSize: 16
                onClicked: fillScroll.SearchPlayers()
            }
        }
    }

    Rectangle {
        id: stripFrame
        x: 12
        y: filters.y + filters.height + 12
        width: panel.width - 24
        height: 172
        radius: 12
        color: "#2a000000"

        Text {
            anchors.centerIn: parent
            visible: fillScroll.count === 0
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Set the filters and press SEARCH to list your cards."
            color: Theme.textDim
            font.family: Theme.font
            font.pixelSize: Theme.small
        }

        ListView {
            id: strip
            objectName: "resultStrip"
            anchors.fill: parent
            anchors.margins: 10
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            model: fillScroll
            boundsBehavior: Flickable.StopAtBounds
            // the results beyond the frame are made ahead, so that Tab reaches them and the
            // strip scrolls on to them
            cacheBuffer: 1200
            // the arrows move the keyboard's focus from card to card, not the strip's current item
            keyNavigationEnabled: false
            StripWheel { strip: strip }
            delegate: Item {
                id: result
                required property string playerId
                required property string batchIndex
                required property int index
                width: 120
                height: strip.height
                // the cards of a search are made in the frames after the tap, a few a frame,
                // so that the tap's own frame stays short
                Loader {
                    id: resultCard
                    anchors.verticalCenter: parent.verticalCenter
                    active: result.index < pacer.allowed
                    sourceComponent: Card {
                        objectName: "result-" + result.playerId
                        compact: true
                        width: 120
                        playerId: result.playerId
                    }
                }
                TapHandler { onTapped: chooserScript.onPlayerChosen(result.playerId) }
                KeyTap {
                    objectName: "resultKey-" + result.playerId
                    name: resultCard.item && resultCard.item.loader.Name !== "" ? resultCard.item.loader.Name : result.playerId
                    ringRadius: 8
                    onActivated: chooserScript.onPlayerChosen(result.playerId)
                }
            }
            onContentXChanged: {
                const range = contentWidth - width
                if (range > 0)
                    fillScroll.onScroll((contentX - originX) / range)
            }
            Connections {
                target: fillScroll
                function onResultsCleared() {
                    pacer.reset()
                    strip.positionViewAtBeginning()
                }
            }
            CardPacer { id: pacer; count: strip.count }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        spacing: 14
        GameButton {
            objectName: "clearSlotButton"
            width: 220
            height: 48
            text: "CLEAR SLOT"
            fontSize: 16
            plate: Theme.danger
            labelColor: "white"
            onClicked: chooserScript.ClearPlayer()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: fillScroll.count > 0 ? fillScroll.count + " shown" : ""
            color: Theme.textDim
            font.family: Theme.font
            font.pixelSize: Theme.small
        }
    }
}
