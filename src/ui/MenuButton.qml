import QtQuick
import Zembra

// The game's button on a screen that has to come up quickly (the home menu): it looks and answers
// as GameButton does (a tap, Enter or Space; a screen reader hears it as a button by its label) but
// is made of plain items, without Qt Quick Controls.
Item {
    id: control
    property string text
    property color plate: Theme.gold
    property color labelColor: Theme.night
    property int fontSize: Theme.body
    readonly property bool down: tap.pressed
    signal clicked()

    implicitWidth: 320
    implicitHeight: 64

    ButtonPlate {
        anchors.fill: parent
        plate: control.plate
        down: control.down
        enabled: control.enabled
    }
    Text {
        anchors.fill: parent
        leftPadding: 8
        rightPadding: 8
        text: control.text
        font.family: Theme.font
        font.pixelSize: control.fontSize
        font.bold: true
        color: control.enabled ? control.labelColor : Qt.darker(control.labelColor, 1.6)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: control.clicked()
    }
    KeyTap {
        name: control.text
        onActivated: control.clicked()
    }

    scale: control.down ? 0.96 : 1.0
    Behavior on scale { NumberAnimation { duration: GameTime.ms(0.08) } }
}
