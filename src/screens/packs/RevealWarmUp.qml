import QtQuick
import Zembra

// The pack reveal's looks drawn once, out of sight, before any pack is opened: a full card
// fading in and then whole, the spotlight, the light sweep, the walk-out's plates, pictures and
// name, and the celebration's sparks and confetti. A graphics driver prepares each new way of
// drawing the first time it meets it (on a software rasteriser that costs tens of milliseconds),
// so a first tear would otherwise stall for a frame. It stands behind the screen, which covers
// it whole, and says `done` once both looks of the card are on screen.
Item {
    id: root
    objectName: "revealWarmUp"

    // any card of the catalogue: its pictures and its background draw the way the reveal's do
    property string playerId: "r1"
    // 0: waiting for the card's pictures; 1: everything half uncovered; 2: whole; 3: done
    property int step: 0
    property int framesInStep: 0
    readonly property real shown: step === 1 ? 0.5 : 1

    signal done()

    // the card and its walk-out, as the reveal shows them
    Card {
        id: card
        objectName: "warmUpCard"
        playerId: root.playerId
        width: 320
        x: (root.width - width) / 2
        y: 200
        uncover: [root.shown, root.shown, root.shown, root.shown, root.shown]
    }

    Canvas {
        anchors.centerIn: card
        width: 560
        height: 560
        opacity: root.shown
        onPaint: {
            const ctx = getContext("2d")
            const glow = ctx.createRadialGradient(width / 2, height / 2, 0, width / 2, height / 2, width / 2)
            glow.addColorStop(0, "rgba(250, 209, 89, 0.42)")
            glow.addColorStop(1, "rgba(250, 209, 89, 0)")
            ctx.fillStyle = glow
            ctx.fillRect(0, 0, width, height)
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.6
        height: 150
        rotation: -14
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(1, 0.97, 0.85, 0.55) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    Row {
        x: 14
        y: card.y + 80
        spacing: 8
        Rectangle {
            width: 86
            height: 64
            radius: 10
            color: "#2a000000"
            border.color: Qt.rgba(1, 1, 1, 0.25)
            opacity: root.shown
            CardPicture {
                id: flagPicture
                anchors.centerIn: parent
                width: 74
                height: 50
                image: card.images.nationImage
                opacity: root.shown
            }
        }
        Rectangle {
            width: 86
            height: 86
            radius: 43
            color: "#2a000000"
            border.color: Qt.rgba(1, 1, 1, 0.25)
            opacity: root.shown
            CardPicture {
                id: badgePicture
                anchors.centerIn: parent
                width: 66
                height: 66
                image: card.images.clubImage
                opacity: root.shown
            }
        }
        // sparks, paper and gold confetti
        Rectangle { width: 7; height: 7; radius: 3.5; color: "#f2c94c"; opacity: root.shown }
        Rectangle { width: 8; height: 14; color: "#3fd07f" }
        Rectangle { width: 12; height: 6; color: Theme.gold; border.color: Theme.goldDark; border.width: 1 }
    }

    Text {
        x: 20
        width: root.width - 40
        y: card.y + card.height + 18
        horizontalAlignment: Text.AlignHCenter
        text: card.loader.playerNameText
        opacity: root.shown
        color: Theme.gold
        font.family: Theme.condensed
        font.bold: true
        font.pixelSize: 44
        font.letterSpacing: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        style: Text.Raised
        styleColor: "#80000000"
        textFormat: Text.PlainText
    }

    // the card is ready to be drawn once it has its player and every picture it asked for
    readonly property bool cardReady: card.loader.hasPlayer && card.images.pendingLoads === 0
                                      && flagPicture.hasImage && badgePicture.hasImage
    onCardReadyChanged: if (cardReady && step === 0) begin()
    Component.onCompleted: if (cardReady) begin()

    function begin() {
        step = 1
        root.Window.window.update()
    }

    Connections {
        target: root.Window.window
        enabled: root.step > 0 && root.step < 3
        // each look stays for two frames (the first one drawn with it may still be on its way),
        // asked for at once: nothing else on the screen may be moving
        function onFrameSwapped() {
            if (++root.framesInStep >= 2) {
                root.framesInStep = 0
                if (++root.step === 3) {
                    root.done()
                    return
                }
            }
            root.Window.window.update()
        }
    }

    // a card that cannot be had (a damaged catalogue) does not keep the warm-up for good
    Timer {
        interval: 5000
        running: root.step < 3
        onTriggered: {
            root.step = 3
            root.done()
        }
    }
}
