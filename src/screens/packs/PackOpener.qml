import QtQuick
import Zembra

// Opening a pack: the whole pack waits for a tap; the tap tears it in two, a light sweeps over
// the scene, a very good card is celebrated, and the best card walks out in five one-second
// phases (card and picture, flag, name, badge, ratings). Tapping the revealed card shows the
// whole pack on the results screen.
Item {
    id: root
    objectName: "PackOpener"

    LoadStartScene {
        id: backAction
        objectName: "loadStartScene"
        packOpenScene: "StartScene"
        // the tear switches the back action off
        locked: script.torn
    }

    LoadPlayerImage {
        id: draw
        objectName: "loadPlayerImage"
        revealCard: reveal.loader
        walkImages: walkOut.images
    }

    PackScript {
        id: script
        objectName: "packScript"
        onOpened: opening.start()
    }

    Component.onCompleted: draw.openScreen()

    ScreenBackground {}

    // a soft spotlight behind the card, painted once and then only blended
    Canvas {
        objectName: "spotlight"
        anchors.centerIn: reveal
        width: 560
        height: 560
        opacity: Math.min(1, draw.revealTime)
        onPaint: {
            const ctx = getContext("2d")
            const glow = ctx.createRadialGradient(width / 2, height / 2, 0, width / 2, height / 2, width / 2)
            glow.addColorStop(0, "rgba(250, 209, 89, 0.42)")
            glow.addColorStop(0.55, "rgba(250, 209, 89, 0.16)")
            glow.addColorStop(1, "rgba(250, 209, 89, 0)")
            ctx.fillStyle = glow
            ctx.fillRect(0, 0, width, height)
        }
    }

    Celebration {
        id: celebration
        anchors.fill: parent
        fireworks: script.fireworks
        confettiTOTY: script.confettiTOTY
        z: 1
    }

    WalkOut {
        id: walkOut
        anchors.fill: parent
        card: reveal
        name: draw.walkOutName
        uncover: draw.phaseOpacities
        z: 2
    }

    Card {
        id: reveal
        objectName: "revealCard"
        autoLoad: false
        uncover: draw.phaseOpacities
        width: 320
        x: (root.width - width) / 2
        // in a wide window the card stands high, the walk-out's name just under it
        y: Theme.landscape ? 14 : 200
        z: 2

        MouseArea {
            objectName: "revealTap"
            anchors.fill: parent
            enabled: draw.tappable
            onClicked: draw.cardTapped(script.pendingId)
        }
        KeyTap {
            objectName: "revealKey"
            name: "See your pack"
            enabled: draw.tappable
            // once the walk-out is over the keyboard is on the card: Enter shows the pack
            onEnabledChanged: if (enabled && !covered) forceActiveFocus(Theme.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
            onActivated: draw.cardTapped(script.pendingId)
        }
    }

    GameText {
        objectName: "tapToContinue"
        // under the card, or in a wide window in the room right of it
        x: Theme.landscape ? reveal.x + reveal.width + (root.width - reveal.x - reveal.width - width) / 2 : (root.width - width) / 2
        y: Theme.landscape ? reveal.y + reveal.height * 0.62 : 860
        // two even lines beside the card
        width: Theme.landscape ? Math.min(implicitWidth, 230) : implicitWidth
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        visible: draw.tappable
        text: "TAP THE CARD TO SEE YOUR PACK"
        color: Theme.textDim
        font.pixelSize: Theme.small + 2
        font.bold: true
        font.letterSpacing: 2
        SequentialAnimation on opacity {
            running: draw.tappable
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.35; duration: GameTime.ms(0.8) }
            NumberAnimation { from: 0.35; to: 1; duration: GameTime.ms(0.8) }
        }
    }

    // the light sweep: a bright band crossing the scene from top to bottom
    Item {
        id: niceLook
        objectName: "niceLook"
        property real sweep: 135
        visible: false
        anchors.fill: parent
        z: 3
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -niceLook.sweep * 3.6
            width: parent.width * 1.6
            height: 150
            rotation: -14
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.5; color: Qt.rgba(1, 0.97, 0.85, 0.55) }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }

    // the pack sits over the card until it is torn
    PackHalves {
        id: pack
        objectName: "pack"
        script: script
        packWidth: 300
        x: (root.width - width) / 2
        y: reveal.y + (reveal.height - height) / 2
        z: 4
        onTapped: script.open()
    }

    // the rest of the screen, hidden once the pack is torn
    Item {
        id: otherCanvas
        objectName: "otherCanvas"
        anchors.fill: parent
        z: 5
        visible: !script.torn

        GameText {
            objectName: "packTitle"
            // over the pack, or in a wide window in the room left of it
            x: Theme.landscape ? (pack.x - width) / 2 : (parent.width - width) / 2
            y: Theme.landscape ? pack.y + pack.height * 0.4 - height / 2 : 84
            width: Theme.landscape ? Math.min(implicitWidth, pack.x - 40) : implicitWidth
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: script.shortName.length > 0 ? script.shortName.toUpperCase() + " PACK" : "PACK"
            color: Theme.gold
            font.pixelSize: 34
            font.bold: true
            font.letterSpacing: 3
            style: Text.Raised
            styleColor: Theme.goldDark
        }
        GameText {
            objectName: "tapToOpen"
            // under the pack, or in a wide window in the room right of it
            x: Theme.landscape ? pack.x + pack.width + (parent.width - pack.x - pack.width - width) / 2 : (parent.width - width) / 2
            y: Theme.landscape ? pack.y + pack.height * 0.6 - height / 2 : 820
            width: Theme.landscape ? Math.min(implicitWidth, 230) : implicitWidth
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: "TAP THE PACK TO OPEN IT"
            font.bold: true
            font.letterSpacing: 2
            SequentialAnimation on scale {
                loops: Animation.Infinite
                running: otherCanvas.visible
                NumberAnimation { from: 1; to: 1.06; duration: GameTime.ms(0.7); easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1.06; to: 1; duration: GameTime.ms(0.7); easing.type: Easing.InOutQuad }
            }
        }
        BackButton { onClicked: backAction.StartOpening() }
    }

    // what the tear sets going, all at once from the tap
    ParallelAnimation {
        id: opening
        ScriptAction { script: { niceLook.visible = true; pack.tear() } }
        SequentialAnimation {
            NumberAnimation { target: niceLook; property: "sweep"; from: 135; to: -135; duration: GameTime.ms(1.2); easing.type: Easing.OutQuad }
            ScriptAction { script: niceLook.visible = false }
        }
        SequentialAnimation {
            PauseAnimation { duration: GameTime.ms(0.2) }
            NumberAnimation { target: draw; property: "revealTime"; from: 0; to: 5; duration: GameTime.ms(5) }
            ScriptAction { script: { draw.revealEnded(); pack.visible = false } }
        }
    }
}
