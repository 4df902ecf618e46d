import QtQuick
import Zembra

// A gauge of 0 to 100: its title, the number and a fill bar in the colour the squad rules give.
Item {
    id: gauge

    property string title
    property int value: 0
    property color barColour: "red"
    property real fill: 0

    implicitWidth: 160
    implicitHeight: 52

    // the fill bar first
    Rectangle {
        id: track
        objectName: gauge.objectName + "Track"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 12
        radius: 6
        color: "#40000000"
        border.color: "#33ffffff"
        Rectangle {
            objectName: gauge.objectName + "Bar"
            x: 2
            y: 2
            height: parent.height - 4
            width: Math.max(0, (parent.width - 4) * gauge.fill)
            radius: 4
            color: gauge.barColour
            Behavior on width { NumberAnimation { duration: GameTime.ms(0.3); easing.type: Easing.OutQuad } }
        }
    }
    Text {
        anchors { left: parent.left; bottom: track.top; bottomMargin: 4 }
        text: gauge.title
        color: Theme.textDim
        font.family: Theme.font
        font.pixelSize: Theme.small
        font.bold: true
        font.letterSpacing: 1
    }
    Text {
        objectName: gauge.objectName + "Number"
        anchors { right: parent.right; bottom: track.top; bottomMargin: 0 }
        text: gauge.value
        color: Theme.text
        font.family: Theme.condensed
        font.pixelSize: 30
        font.bold: true
    }
}
