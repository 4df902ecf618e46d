import QtQuick
import Zembra

// A short notice near the bottom centre: fades in, stays two seconds in all, fades out.
Item {
    id: root
    objectName: "toast"
    property alias text: label.text
    anchors.fill: parent
    z: 1000

    function show(message) {
        label.text = message
        life.restart()
        box.opacity = 1
    }

    Rectangle {
        id: box
        objectName: "toastBox"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 90
        width: Math.min(parent.width - 60, label.implicitWidth + 48)
        height: label.implicitHeight + 28
        radius: height / 2 > 28 ? 20 : height / 2
        color: "#e6101010"
        border.color: "#40ffffff"
        border.width: 1
        opacity: 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: GameTime.ms(0.25); easing.type: Easing.OutQuad } }

        Text {
            id: label
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 108)
            color: "white"
            font.family: Theme.font
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    Timer {
        id: life
        interval: Math.max(1, GameTime.ms(2) - GameTime.ms(0.25))
        onTriggered: box.opacity = 0
    }
}
