import QtQuick
import Zembra
import QtQuick.Controls.Basic

// The way back: a round plate with a chevron in the top left corner of a screen, the same on
// every screen. Place it without coordinates; connect onClicked to the screen's back step.
Button {
    id: control
    objectName: "backButton"
    x: 16
    y: 12
    width: 56
    height: 56
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    // behind an open dialog it is out of the keyboard's and the screen reader's reach
    readonly property Cover _cover: Cover { item: control }
    focusPolicy: _cover.covered ? Qt.NoFocus : Qt.StrongFocus
    Accessible.ignored: _cover.covered
    Accessible.name: "Back"
    Accessible.onPressAction: control.clicked()

    contentItem: GameText {
        text: "\u2039"
        font.pixelSize: 42
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        topPadding: -6
    }

    background: Rectangle {
        FocusRing { shown: control.visualFocus; radius: 28 }
        radius: width / 2
        color: control.down ? Qt.darker(Theme.panel, 1.25) : Theme.panel
        border.color: Theme.panelEdge
        border.width: 2
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
            height: parent.height / 2 - 4
            radius: height / 2
            color: "white"
            opacity: control.down ? 0.04 : 0.14
        }
    }

    scale: control.down ? 0.94 : 1.0
    Behavior on scale { NumberAnimation { duration: GameTime.ms(0.08) } }
}
