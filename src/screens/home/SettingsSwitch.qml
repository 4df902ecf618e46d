import QtQuick
import QtQuick.Shapes
import Zembra

// One switch of the settings panel: its symbol (a speaker or a note, struck through when off), its
// name and a sliding switch. `picture` is the controller's picture name for the state:
// "soundOn", "soundOff", "musicOn" or "musicOff". A tap anywhere on the row toggles.
Rectangle {
    id: root
    property string picture: "soundOn"
    property string label
    readonly property bool on: picture.endsWith("On")
    readonly property bool isMusic: picture.startsWith("music")
    signal toggled()

    width: parent ? parent.width : 380
    height: 76
    radius: 16
    color: "#22000000"
    border.color: on ? Theme.panelEdge : "#39425a"
    border.width: 2

    // the symbol
    Rectangle {
        id: badge
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 50
        radius: 25
        color: root.on ? "#2a4b8f" : "#2a3140"
        Behavior on color { ColorAnimation { duration: GameTime.ms(0.2) } }

        Shape {
            anchors.fill: parent
            visible: !root.isMusic
            ShapePath {
                fillColor: root.on ? Theme.gold : "#8790a3"
                strokeColor: "transparent"
                startX: 12; startY: 20
                PathLine { x: 19; y: 20 }
                PathLine { x: 28; y: 12 }
                PathLine { x: 28; y: 38 }
                PathLine { x: 19; y: 30 }
                PathLine { x: 12; y: 30 }
                PathLine { x: 12; y: 20 }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: root.on ? Theme.gold : "transparent"
                strokeWidth: 2.5
                capStyle: ShapePath.RoundCap
                startX: 32; startY: 19
                PathArc { x: 32; y: 31; radiusX: 7; radiusY: 7 }
                PathMove { x: 36; y: 14 }
                PathArc { x: 36; y: 36; radiusX: 12; radiusY: 12 }
            }
        }
        Text {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -1
            visible: root.isMusic
            text: "\u266B"
            color: root.on ? Theme.gold : "#8790a3"
            font.family: Theme.font
            font.pixelSize: 30
        }
        // struck through when off
        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 4
            radius: 2
            rotation: -45
            color: Theme.danger
            visible: !root.on
        }
    }

    GameText {
        anchors.left: badge.right
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        font.bold: true
        font.letterSpacing: 2
        color: root.on ? Theme.text : Theme.textDim
    }

    // the sliding switch
    Rectangle {
        id: track
        objectName: root.objectName + "Track"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 44
        radius: 22
        color: root.on ? Theme.accent : "#475066"
        Behavior on color { ColorAnimation { duration: GameTime.ms(0.2) } }
        border.color: Qt.lighter(color, 1.3)
        border.width: 2

        Text {
            x: root.on ? 14 : parent.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.on ? "ON" : "OFF"
            color: root.on ? Theme.night : Theme.text
            font.family: Theme.font
            font.pixelSize: 14
            font.bold: true
        }
        Rectangle {
            id: knob
            width: 36
            height: 36
            radius: 18
            y: 4
            x: root.on ? parent.width - width - 4 : 4
            Behavior on x { NumberAnimation { duration: GameTime.ms(0.2); easing.type: Easing.OutQuad } }
            color: "white"
            border.color: "#d8dde8"
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled()
    }
    KeyTap {
        objectName: root.objectName + "Key"
        name: root.label + (root.on ? ", on" : ", off")
        role: Accessible.CheckBox
        ringRadius: 16
        onActivated: root.toggled()
    }
}
