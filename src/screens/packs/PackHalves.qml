import QtQuick
import Zembra

// The pack: whole until it is torn, then its two halves (cut from the pack's own pixels) grow to
// 1.4, drift apart and fade. Opacity values above 1 show as fully opaque.
Item {
    id: pack
    objectName: "packHalves"

    required property PackScript script
    // design width of the whole pack on screen; the height follows the picture
    property real packWidth: 300
    readonly property real pixelScale: script.pictureSize.width > 0 ? packWidth / script.pictureSize.width : 1
    readonly property real halfWidth: script.halfSize.width * pixelScale
    property real fade: 2
    // where the right half sits: the column it was cut from
    readonly property real rightBase: script.rightX * pixelScale
    readonly property real drift: halfWidth * 0.5 + 10

    signal tapped()

    width: packWidth
    height: script.pictureSize.height * pixelScale

    function tear() {
        tearing.start()
    }

    // a soft shadow under the pack
    Rectangle {
        visible: whole.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 6
        width: parent.width * 0.8
        height: 24
        radius: 12
        color: "#66000000"
    }

    CardPicture {
        id: whole
        objectName: "fullPack"
        anchors.fill: parent
        image: pack.script.fullImage
        visible: !pack.script.torn

        Text {
            objectName: "packShortName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.68
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: pack.script.shortName
            color: pack.script.labelColor
            font.family: Theme.condensed
            font.bold: true
            font.pixelSize: 30
            style: Text.Outline
            styleColor: "#40000000"
            textFormat: Text.PlainText
        }

        MouseArea {
            objectName: "packTap"
            anchors.fill: parent
            onClicked: pack.tapped()
        }
        KeyTap {
            objectName: "packKey"
            // the screen opens with the keyboard on the pack: Enter tears it
            focus: true
            name: "Open the pack"
            ringRadius: 8
            onActivated: pack.tapped()
        }
    }

    CardPicture {
        id: leftHalf
        objectName: "leftPack"
        visible: false
        image: pack.script.leftImage
        x: 0
        width: pack.halfWidth
        height: pack.height
        opacity: Math.min(1, pack.fade)
        transformOrigin: Item.Center
    }

    CardPicture {
        id: rightHalf
        objectName: "rightPack"
        visible: false
        image: pack.script.rightImage
        x: pack.rightBase
        width: pack.halfWidth
        height: pack.height
        opacity: Math.min(1, pack.fade)
        transformOrigin: Item.Center
    }

    SequentialAnimation {
        id: tearing
        ScriptAction { script: { leftHalf.visible = true; rightHalf.visible = true } }
        ParallelAnimation {
            NumberAnimation { targets: [leftHalf, rightHalf]; property: "scale"; to: 1.4; duration: GameTime.ms(2); easing.type: Easing.OutExpo }
            NumberAnimation { target: leftHalf; property: "x"; from: 0; to: -pack.drift; duration: GameTime.ms(2); easing.type: Easing.OutExpo }
            NumberAnimation { target: rightHalf; property: "x"; from: pack.rightBase; to: pack.rightBase + pack.drift; duration: GameTime.ms(2); easing.type: Easing.OutExpo }
            NumberAnimation { target: pack; property: "fade"; from: 2; to: 0; duration: GameTime.ms(0.5); easing.type: Easing.OutQuad }
        }
        ScriptAction { script: { leftHalf.visible = false; rightHalf.visible = false } }
    }
}
