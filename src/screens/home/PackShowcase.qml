import QtQuick
import Zembra

// The looping showcase of the regular packs: the picture grows in and fades up over two seconds,
// then shrinks a little and fades away; when it has gone the controller moves to the next pack
// and the round starts again (every 4.5 seconds). Sizes are at scale 1; the picture is shown at
// scales 0.5 and 0.4.
Item {
    id: root
    required property HomeButtons home
    // the round under way (the benchmark and the tests read it)
    readonly property bool fading: round.running

    implicitWidth: 460
    implicitHeight: 360

    // a soft light behind the pack
    Rectangle {
        anchors.centerIn: parent
        width: 330
        height: 330
        radius: width / 2
        opacity: 0.35 + 0.4 * pack2.opacity
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#00f2c94c" }
            GradientStop { position: 0.5; color: "#55f2c94c" }
            GradientStop { position: 1.0; color: "#00f2c94c" }
        }
        rotation: 90
    }

    Image {
        id: pack2
        objectName: "pack2"
        anchors.centerIn: parent
        width: 450
        height: 690
        // faded out on the window's first frame: read and decoded once that frame is on screen,
        // so that the decode does not take the processor from it
        source: FirstFrame.drawn ? root.home.packPicture : ""
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(300, 460)
        // decoded beside the frame: each pack comes in while the picture is faded out
        asynchronous: true
        smooth: true
        scale: 0.4
        opacity: 0
        // the fade of the design's picture and of every pack after it
        property real fadeValue: 0
        onFadeValueChanged: opacity = fadeValue

        // child 0: the pack's name on the label band of its art (69 % to 85 % of its height), as
        // large as fits in one line or two
        Text {
            id: packName
            objectName: "packname"
            x: parent.width * 0.1
            y: parent.height * 0.692
            width: parent.width * 0.8
            height: parent.height * 0.16
            // (after the first frame too: fitting it makes the condensed font)
            text: FirstFrame.drawn ? root.home.packLabel : ""
            color: root.home.packLabelColor
            font.family: Theme.condensed
            font.bold: true
            font.pixelSize: root.fittedSize(text, width, height)
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    // The name's size, from 60 down to 20 pixels, found with one font: widths grow with the size,
    // so the widths at the largest size tell how far it has to shrink to fit in one line, or in two
    // broken at the best space (a tried size each would make a font each).
    readonly property int largestName: 60
    readonly property int smallestName: 20
    FontMetrics {
        id: nameMetrics
        font.family: Theme.condensed
        font.bold: true
        font.pixelSize: root.largestName
    }
    function fittedSize(label, boxWidth, boxHeight) {
        if (label.length === 0 || boxWidth <= 0 || boxHeight <= 0)
            return largestName
        // a little room for the rounding of smaller sizes
        const room = boxWidth * 0.99
        let best = Math.min(room / nameMetrics.advanceWidth(label), boxHeight / nameMetrics.height)
        const words = label.split(" ")
        const twoLines = nameMetrics.height + nameMetrics.lineSpacing
        for (let i = 1; i < words.length; ++i) {
            const wider = Math.max(nameMetrics.advanceWidth(words.slice(0, i).join(" ")),
                                   nameMetrics.advanceWidth(words.slice(i).join(" ")))
            best = Math.max(best, Math.min(room / wider, boxHeight / twoLines))
        }
        return Math.max(smallestName, Math.min(largestName, Math.floor(largestName * best)))
    }

    Connections {
        target: root.home
        function onFadeStarted() { Qt.callLater(round.restart) }
    }
    // the controller asked for the first round before this item was made
    Component.onCompleted: Qt.callLater(round.restart)

    ParallelAnimation {
        id: round
        NumberAnimation {
            target: pack2; property: "scale"; to: 0.5
            duration: GameTime.ms(2); easing.type: Easing.OutExpo
        }
        NumberAnimation {
            target: pack2; property: "fadeValue"; from: 0; to: 1
            duration: GameTime.ms(2); easing.type: Easing.OutQuad
        }
        SequentialAnimation {
            PauseAnimation { duration: GameTime.ms(2.5) }
            NumberAnimation {
                target: pack2; property: "scale"; to: 0.4
                duration: GameTime.ms(2); easing.type: Easing.OutExpo
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: GameTime.ms(2.5) }
            NumberAnimation {
                target: pack2; property: "fadeValue"; from: 1; to: 0
                duration: GameTime.ms(2); easing.type: Easing.OutQuad
            }
            ScriptAction { script: root.home.closeFunctionCallback() }
        }
    }
}
