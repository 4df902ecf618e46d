import QtQuick
import Zembra
import QtQuick.Controls.Basic

// The game's button: a rounded plate with a bold label that dips when pressed.
Button {
    id: control
    property color plate: Theme.gold
    property color labelColor: Theme.night
    property int fontSize: Theme.body

    // Enter does what Space and a tap do; the ring shows while the keyboard is on it
    Keys.onReturnPressed: (event) => { event.accepted = true; control.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; control.clicked() }
    // behind an open dialog it is out of the keyboard's and the screen reader's reach
    readonly property Cover _cover: Cover { item: control }
    focusPolicy: _cover.covered ? Qt.NoFocus : Qt.StrongFocus
    Accessible.ignored: _cover.covered
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()

    implicitWidth: 320
    implicitHeight: 64
    font.family: Theme.font
    font.pixelSize: fontSize
    font.bold: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? control.labelColor : Qt.darker(control.labelColor, 1.6)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: ButtonPlate {
        plate: control.plate
        down: control.down
        enabled: control.enabled
        ringShown: control.visualFocus
    }

    scale: control.down ? 0.96 : 1.0
    Behavior on scale { NumberAnimation { duration: GameTime.ms(0.08) } }
}
