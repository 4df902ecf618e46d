import QtQuick
import Zembra

// One reward of a reward panel, drawn from one entry of RewardsPanelScript.items: a card, a pack
// (its picture with the name printed on it, and "x" + count) or coins (the amount as written), and
// in the gift calendar the day above it ("DAY n", or "TODAY" in the calendar's yellow). The face
// is laid out at 150 x 240 and scaled to the tile.
Rectangle {
    id: tile
    required property var modelData
    required property int index
    property color todayColor: "yellow"

    readonly property string kind: modelData.kind
    readonly property bool calendar: modelData.day > 0
    readonly property bool today: modelData.today === true
    readonly property real band: calendar ? height * 0.14 : 0

    objectName: "reward" + index
    width: 150
    height: 240
    radius: 16
    gradient: Gradient {
        GradientStop { position: 0.0; color: tile.kind === "none" ? "#1a2546" : "#2a3f78" }
        GradientStop { position: 1.0; color: tile.kind === "none" ? "#111a33" : "#15244d" }
    }
    border.color: today ? tile.todayColor : (kind === "none" ? Theme.panelEdge : Theme.gold)
    border.width: today ? 4 : 2

    // the light that marks today's gift
    Rectangle {
        anchors.fill: parent
        anchors.margins: -7
        radius: tile.radius + 6
        color: "transparent"
        border.color: tile.todayColor
        border.width: 3
        opacity: 0.35
        visible: tile.today
    }

    Loader {
        id: face
        objectName: "face"
        readonly property real faceScale: Math.min(tile.width / 150, (tile.height - tile.band) / 240)
        width: 150
        height: 240
        x: (tile.width - width * faceScale) / 2
        y: tile.band + (tile.height - tile.band - height * faceScale) / 2
        scale: faceScale
        transformOrigin: Item.TopLeft
        sourceComponent: tile.kind === "coins" ? coinsFace
                       : tile.kind === "pack" ? packFace
                       : tile.kind === "player" ? playerFace
                       : emptyFace
    }

    Text {
        objectName: "dayLabel"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 4 }
        height: tile.band
        visible: tile.calendar
        text: tile.modelData.dayText
        color: tile.today ? tile.todayColor : Theme.text
        font.family: Theme.font
        font.bold: true
        font.pixelSize: Math.max(12, tile.band * 0.5)
        font.letterSpacing: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    component Caption: Text {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        color: Theme.accent
        font.family: Theme.font
        font.bold: true
        font.pixelSize: 13
        font.letterSpacing: 2
        textFormat: Text.PlainText
    }

    Component {
        id: coinsFace
        Item {
            objectName: "coins"
            Item {
                objectName: "coin"
                x: 31
                y: 34
                width: 88
                height: 96
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        x: 4
                        y: 16 - index * 8
                        width: 80
                        height: 80
                        radius: 40
                        color: Theme.goldDark
                        border.color: "#7a5a10"
                        border.width: 2
                    }
                }
                Rectangle {
                    x: 4
                    y: 0
                    width: 80
                    height: 80
                    radius: 40
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#ffe58a" }
                        GradientStop { position: 1.0; color: Theme.gold }
                    }
                    border.color: Theme.goldDark
                    border.width: 3
                    Rectangle {
                        anchors.centerIn: parent
                        width: 54
                        height: 54
                        radius: 27
                        color: "transparent"
                        border.color: Theme.goldDark
                        border.width: 2
                    }
                    Text {
                        anchors.centerIn: parent
                        text: "Z"
                        color: Theme.goldDark
                        font.family: Theme.font
                        font.bold: true
                        font.pixelSize: 32
                    }
                }
            }
            // the amount, as written
            Text {
                objectName: "amount"
                anchors { horizontalCenter: parent.horizontalCenter }
                y: 146
                width: 140
                text: tile.modelData.amount
                color: Theme.gold
                font.family: Theme.font
                font.bold: true
                font.pixelSize: 30
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                style: Text.Raised
                styleColor: "#66000000"
            }
            Caption { text: "COINS" }
        }
    }

    Component {
        id: packFace
        Item {
            objectName: "pack"
            // the pack picture with its name on the label band
            Image {
                objectName: "picture"
                x: 23
                y: 8
                width: 104
                height: 160
                source: tile.modelData.picture
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                Text {
                    objectName: "packName"
                    x: parent.width * 0.1
                    y: parent.height * 0.692
                    width: parent.width * 0.8
                    height: parent.height * 0.16
                    text: tile.modelData.packName
                    color: tile.modelData.labelColor
                    font.family: Theme.condensed
                    font.bold: true
                    font.pixelSize: 14
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 7
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
            }
            Text {
                objectName: "count"
                anchors { horizontalCenter: parent.horizontalCenter }
                y: 172
                text: tile.modelData.countText
                color: Theme.text
                font.family: Theme.font
                font.bold: true
                font.pixelSize: 32
                textFormat: Text.PlainText
                style: Text.Raised
                styleColor: "#66000000"
            }
        }
    }

    Component {
        id: playerFace
        Item {
            objectName: "player"
            Card {
                objectName: "card"
                x: 7
                y: 10
                width: 136
                playerId: tile.modelData.playerId
            }
            Caption { text: "PLAYER" }
        }
    }

    Component {
        id: emptyFace
        Item { objectName: "none" }
    }
}
