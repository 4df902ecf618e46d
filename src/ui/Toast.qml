import QtQuick
import Zembra

// A short notice near the bottom centre: fades in, stays, fades out, two seconds in all. Notices
// come one at a time from WindowShow's line; the next one starts only once the one before has
// left the screen, so a text never changes while the player reads it.
Item {
    id: root
    objectName: "toast"
    property alias text: label.text
    anchors.fill: parent
    z: 1000

    readonly property string notice: WindowShow.showing
    readonly property int fadeTime: GameTime.ms(0.25)

    function present() {
        if (notice === "")
            return
        label.text = notice
        stay()
    }
    function stay() {
        life.restart()
        box.opacity = 1
    }
    // its time is up and it has left the screen (unless it was asked for again meanwhile)
    function gone() {
        if (!box.visible && !life.running)
            WindowShow.noticeShown()
    }
    onNoticeChanged: present()
    Component.onCompleted: present()
    // notices go with the window that would have shown them
    Component.onDestruction: WindowShow.forgetNotices()

    Connections {
        target: WindowShow
        // asked again while it shows: it stays for another full time
        function onNoticeAgain() { root.stay() }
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
        Behavior on opacity { NumberAnimation { duration: root.fadeTime; easing.type: Easing.OutQuad } }
        // the next notice, if any, once this one has gone
        onVisibleChanged: if (!visible) Qt.callLater(root.gone)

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
        objectName: "toastLife"
        interval: Math.max(1, GameTime.ms(2) - root.fadeTime)
        onTriggered: box.opacity = 0
    }
}
