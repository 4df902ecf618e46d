import QtQuick
import Zembra

// A card as every screen shows it. Set playerId (and compact for the small variant) and the card
// shows that player; its widget is `card.loader`, the pictures' loader `card.loader.images`.
//     Card { playerId: "r12"; compact: false; width: 180 }
// The card keeps its proportions: give it a width and its height follows. Children declared
// inside a Card sit on top of it; the first of them is a squad slot's position label, which
// gives way when a player is placed in the slot (squad: true). The pictures show what the image
// loader holds, and fade in by its asking.
Item {
    id: card
    objectName: "card"

    property alias playerId: cardLoader.playerId
    property alias compact: cardLoader.compact
    property alias squad: cardLoader.squad
    // when false the card waits for loader.setPlayer()
    property alias autoLoad: cardLoader.autoLoad
    readonly property alias loader: cardLoader
    readonly property alias images: cardLoader.images
    default property alias slotContent: slotHolder.data
    // The walk-out uncovers a card part by part: when set, five opacities, for the face with the
    // player picture, the flag, the name, the badge, and rating, position, lines and stats.
    property var uncover: null
    // A card drawn small (a squad shrunk onto a pitch) can give its name more room: above 1 the
    // name is that much larger, takes two lines and the card's lower part, so that it still reads.
    property real nameScale: 1
    readonly property bool bigName: compact && nameScale > 1

    readonly property real designWidth: compact ? 178 : 330
    readonly property real designHeight: compact ? 178 * 300 / 240 : 330 * 500 / 360
    readonly property real faceScale: width / designWidth
    // a squad slot with no player (never filled, or emptied) keeps no trace of the one who stood
    // there: the empty face, no name
    readonly property bool emptySlot: squad && !cardLoader.hasPlayer

    implicitWidth: designWidth
    implicitHeight: width * designHeight / designWidth

    CardLoader {
        id: cardLoader
        objectName: "cardLoader"
        autoLoad: true
        images.playerSlot: playerPicture.shownSize
        images.nationSlot: nationFlag.shownSize
        images.clubSlot: clubBadge.shownSize
        onSlotFilled: if (slotHolder.children.length > 0) slotHolder.children[0].visible = false
    }

    // the pictures' fades, as the image loader asks for them
    Connections {
        target: cardLoader.images
        function onFadeRequested(kind, from, to, seconds) {
            const fade = card.fades[kind]
            fade.stop()
            fade.from = from
            fade.to = to
            fade.duration = GameTime.ms(seconds)
            fade.start()
        }
        function onFadeStopRequested(kind) { card.fades[kind].stop() }
    }
    readonly property var fades: [playerFade, nationFade, clubFade]
    NumberAnimation { id: playerFade; target: cardLoader.images; property: "playerOpacity" }
    NumberAnimation { id: nationFade; target: cardLoader.images; property: "nationOpacity" }
    NumberAnimation { id: clubFade; target: cardLoader.images; property: "clubOpacity" }

    // Everything is laid out in the card's own units and scaled as one piece, so a card reads the
    // same at 90 and at 360 pixels wide.
    Item {
        id: face
        objectName: "cardFace"
        width: card.designWidth
        height: card.designHeight
        scale: card.faceScale
        transformOrigin: Item.TopLeft

        Image {
            id: background
            objectName: "cardBackground"
            anchors.fill: parent
            source: cardLoader.backgroundSource.toString() !== "" && !card.emptySlot
                    ? cardLoader.backgroundSource
                    : (card.compact ? "qrc:/CardLooks/empty.png" : "qrc:/CardLooks/Empty.png")
            fillMode: Image.Stretch
            smooth: true
            // a small card is drawn near its picture's own size: mipmaps would only cost their
            // upload and the sampling of every frame
            mipmap: !card.compact
            clip: true
            opacity: card.uncover ? card.uncover[0] : 1

            CardPicture {
                id: playerPicture
                objectName: "playerPicture"
                image: cardLoader.images.playerImage
                opacity: card.uncover ? card.uncover[0] : cardLoader.images.playerOpacity
                x: cardLoader.images.playerGeometry.x
                y: cardLoader.images.playerGeometry.y
                z: cardLoader.images.playerZ
                width: cardLoader.images.playerGeometry.width
                height: cardLoader.images.playerGeometry.height
                fadeBottom: fadeOverlay.visible
            }

            // shown under a full figure: the figure melts into the card where the name begins
            Item {
                id: fadeOverlay
                objectName: "fadeOverlay"
                visible: cardLoader.images.fadeOverlay
            }
        }

        // rating and position over the flag and the badge
        Column {
            id: corner
            objectName: "cardCorner"
            x: card.compact ? 12 : 34
            y: card.compact ? 14 : 44
            z: 2
            spacing: card.compact ? 0 : 2
            width: card.compact ? 46 : 72

            Text {
                objectName: "playerRating"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: cardLoader.playerRatingText
                opacity: card.uncover ? card.uncover[4] : 1
                color: cardLoader.textColor
                font.family: Theme.condensed
                font.bold: true
                font.pixelSize: card.compact ? 36 : 60
                lineHeight: 0.9
            }
            Text {
                objectName: "playerPosition"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: cardLoader.playerPositionText
                opacity: card.uncover ? card.uncover[4] : 1
                color: cardLoader.textColor
                font.family: Theme.condensed
                font.bold: true
                font.pixelSize: card.compact ? 19 : 28
            }
            Item { width: 1; height: 6; visible: !card.compact }
            CardPicture {
                id: nationFlag
                objectName: "nationFlag"
                visible: !card.compact
                anchors.horizontalCenter: parent.horizontalCenter
                width: 50
                height: 32
                image: cardLoader.images.nationImage
                opacity: card.uncover ? card.uncover[1] : cardLoader.images.nationOpacity
            }
            Item { width: 1; height: 6; visible: !card.compact }
            CardPicture {
                id: clubBadge
                objectName: "clubBadge"
                visible: !card.compact
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                image: cardLoader.images.clubImage
                opacity: card.uncover ? card.uncover[3] : cardLoader.images.clubOpacity
            }
        }

        Text {
            objectName: "playerName"
            z: 2
            x: card.compact ? (card.bigName ? -8 : 10) : 22
            width: parent.width - 2 * x
            y: card.compact ? (card.bigName ? 144 : 156) : 310
            height: card.compact ? (card.bigName ? 80 : 30) : 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: cardLoader.playerNameText
            visible: !card.emptySlot
            opacity: card.uncover ? card.uncover[2] : 1
            color: cardLoader.textColor
            font.family: Theme.condensed
            font.bold: true
            font.pixelSize: (card.compact ? 22 : 32) * (card.bigName ? card.nameScale : 1)
            fontSizeMode: card.bigName ? Text.Fit : Text.HorizontalFit
            minimumPixelSize: (card.compact ? 12 : 18) * (card.bigName ? card.nameScale : 1)
            wrapMode: card.bigName ? Text.WordWrap : Text.NoWrap
            maximumLineCount: card.bigName ? 3 : 1
            lineHeight: card.bigName ? 0.85 : 1
            elide: Text.ElideRight
            // a soft edge keeps the name readable over a picture
            style: Text.Outline
            styleColor: cardLoader.textColor.hslLightness > 0.5 ? Qt.rgba(0, 0, 0, 0.35) : Qt.rgba(1, 1, 1, 0.35)
        }

        // the divider lines (under the name, between the two stat columns, under the stats) and
        // the six stats, three in each column: a full card's only, a small card never makes them
        Loader {
            objectName: "cardLinesLoader"
            z: 2
            anchors.fill: parent
            active: !card.compact
            sourceComponent: Item {
                id: lines
                objectName: "cardLines"
                visible: cardLoader.background !== ""
                opacity: card.uncover ? card.uncover[4] : 1
                Rectangle { x: 50; y: 352; width: 230; height: 2; color: cardLoader.lineColor }
                Rectangle { x: 164; y: 362; width: 2; height: 76; color: cardLoader.lineColor }
                Rectangle { x: 135; y: 456; width: 60; height: 2; color: cardLoader.lineColor; visible: false }
            }
        }

        Loader {
            objectName: "cardStats"
            visible: !card.compact
            active: !card.compact
            opacity: card.uncover ? card.uncover[4] : 1
            z: 2
            x: 61
            y: 357
            sourceComponent: Grid {
                columns: 2
                columnSpacing: 16
                flow: Grid.TopToBottom
                rows: 3
                Repeater {
                    model: [cardLoader.playerPaceText, cardLoader.playerShootText, cardLoader.playerPassingText,
                            cardLoader.playerDribblingText, cardLoader.playerDefensiveText, cardLoader.playerPhysicalText]
                    delegate: Text {
                        required property string modelData
                        required property int index
                        objectName: ["playerPace", "playerShoot", "playerPassing",
                                     "playerDribbling", "playerDefensive", "playerPhysical"][index]
                        width: 96
                        height: 28
                        text: modelData
                        color: cardLoader.textColor
                        font.family: Theme.condensed
                        font.bold: true
                        font.pixelSize: 27
                        horizontalAlignment: index < 3 ? Text.AlignRight : Text.AlignLeft
                        rightPadding: index < 3 ? 12 : 0
                        leftPadding: index < 3 ? 0 : 12
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        // "new" after saving a player not owned before, "x 3" for the copies owned: at the foot of
        // the corner's column, where a full figure never stands
        Rectangle {
            id: newPlayer
            objectName: "newPlayer"
            visible: cardLoader.newPlayerVisible
            z: 3
            x: corner.x + (corner.width - width) / 2
            y: corner.y + corner.height + (card.compact ? 4 : 8)
            width: newPlayerText.implicitWidth + (card.compact ? 12 : 18)
            height: card.compact ? 22 : 32
            radius: height / 2
            color: Theme.danger
            border.color: "white"
            border.width: 2
            Text {
                id: newPlayerText
                objectName: "newPlayerText"
                anchors.centerIn: parent
                text: cardLoader.newPlayerText
                color: "white"
                font.family: Theme.condensed
                font.bold: true
                font.pixelSize: card.compact ? 14 : 20
            }
        }
    }

    Item {
        id: slotHolder
        objectName: "cardSlot"
        anchors.fill: parent
        z: 4
    }
}
