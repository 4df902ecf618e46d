import QtQuick
import Zembra

// The pack reveal's looks drawn once, out of sight, before any pack is opened: a full card
// fading in and then whole, the spotlight, the light sweep, the walk-out's plates, pictures and
// name, and the celebration's sparks and confetti. A graphics driver prepares each new way of
// drawing the first time it meets it (on a software rasteriser that costs tens of milliseconds),
// so a first tear would otherwise stall for a frame. It stands behind the screen, which covers
// it whole, shows one piece at a time (so that none of its own frames waits long either) and
// says `done` once the last one has been on screen. Until its card has its pictures nothing of
// it is drawn (everything at opacity 0, laid out and loading as the reveal's card does).
Item {
    id: root
    objectName: "revealWarmUp"

    // any card of the catalogue: its pictures and its background draw the way the reveal's do
    property string playerId: "r1"
    // 0: waiting for the card's pictures; then one piece after another: the card's background
    // alone, the card's five parts half uncovered one by one (2 to 6), the card whole, the
    // spotlight, the light sweep, the walk-out's plates and pictures, its name with the confetti;
    // `steps`: done
    readonly property int steps: 12
    property int step: 0
    property int framesInStep: 0
    function cardPart(part) { return step === part + 2 ? 0.5 : step === 7 ? 1 : 0 }

    signal done()

    // the card's background, drawn as the card draws it (smoothed, with its smaller copies)
    Image {
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        source: card.loader.backgroundSource
        smooth: true
        mipmap: true
        opacity: root.step === 1 ? 0.5 : 0
    }

    Card {
        id: card
        objectName: "warmUpCard"
        playerId: root.playerId
        width: 320
        x: (root.width - width) / 2
        y: 200
        uncover: [root.cardPart(0), root.cardPart(1), root.cardPart(2), root.cardPart(3), root.cardPart(4)]
    }

    Canvas {
        anchors.centerIn: card
        width: 560
        height: 560
        opacity: root.step === 8 ? 0.5 : 0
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
        opacity: root.step === 9 ? 1 : 0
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
        opacity: root.step === 10 ? 1 : 0
        Rectangle {
            width: 86
            height: 64
            radius: 10
            color: "#2a000000"
            border.color: Qt.rgba(1, 1, 1, 0.25)
            opacity: 0.5
            CardPicture {
                id: flagPicture
                anchors.centerIn: parent
                width: 74
                height: 50
                image: card.images.nationImage
            }
        }
        Rectangle {
            width: 86
            height: 86
            radius: 43
            color: "#2a000000"
            border.color: Qt.rgba(1, 1, 1, 0.25)
            CardPicture {
                id: badgePicture
                anchors.centerIn: parent
                width: 66
                height: 66
                image: card.images.clubImage
                opacity: 0.5
            }
        }
    }

    Item {
        anchors.fill: parent
        opacity: root.step === 11 ? 1 : 0
        // sparks, paper and gold confetti
        Row {
            x: 14
            y: card.y
            spacing: 8
            Rectangle { width: 7; height: 7; radius: 3.5; color: "#f2c94c"; opacity: 0.5 }
            Rectangle { width: 8; height: 14; color: "#3fd07f" }
            Rectangle { width: 12; height: 6; color: Theme.gold; border.color: Theme.goldDark; border.width: 1 }
        }
        Text {
            x: 20
            width: root.width - 40
            y: card.y + card.height + 18
            horizontalAlignment: Text.AlignHCenter
            text: card.loader.playerNameText
            opacity: 0.5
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
    }

    // The pieces are drawn once the card has its player and every picture it asked for, and the
    // window has stood still for a moment: the costly first frame then interrupts nothing that
    // moves (a dialog opening, a list gliding, a match being told). The screens between a start
    // and a tear (home, store) stand still between two taps.
    readonly property bool cardReady: card.loader.hasPlayer && card.images.pendingLoads === 0
                                      && flagPicture.hasImage && badgePicture.hasImage

    function begin() {
        if (step !== 0)
            return
        step = 1
        root.Window.window.update()
    }

    Timer {
        id: still
        interval: 300
        running: root.cardReady && root.step === 0
        onTriggered: root.begin()
    }

    Connections {
        target: root.Window.window
        enabled: root.step < root.steps
        // before: any frame shows the window is not still yet. Then each piece stays for two
        // frames (the first one drawn with it may still be on its way), asked for at once
        function onFrameSwapped() {
            if (root.step === 0) {
                if (still.running)
                    still.restart()
                return
            }
            if (++root.framesInStep >= 2) {
                root.framesInStep = 0
                if (++root.step === root.steps) {
                    root.done()
                    return
                }
            }
            root.Window.window.update()
        }
    }

    // a card that cannot be had (a damaged catalogue) does not keep the warm-up for good
    Timer {
        interval: 10000
        running: !root.cardReady && root.step === 0
        onTriggered: {
            root.step = root.steps
            root.done()
        }
    }
}
