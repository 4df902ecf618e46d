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
        source: root.home.packPicture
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

        // child 0: the pack's name on the label band of its art (69 % to 85 % of its height)
        Text {
            objectName: "packname"
            x: parent.width * 0.1
            y: parent.height * 0.692
            width: parent.width * 0.8
            height: parent.height * 0.16
            text: root.home.packLabel
            color: root.home.packLabelColor
            font.family: Theme.condensed
            font.bold: true
            font.pixelSize: 60
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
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
