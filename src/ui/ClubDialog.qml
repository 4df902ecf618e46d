import QtQuick
import Zembra

// A club dialog over a dimmed screen: a framed plate with a title and the content declared
// inside it. Give `panel` to the controllers; it opens and closes the game's way.
Item {
    id: root
    property string title
    property alias panel: panel
    property int plateWidth: 440
    // the panel's objectName; a dialog that moves onto this plate can keep the name it had
    property string panelName: objectName + "Panel"
    default property alias content: body.data
    anchors.fill: parent
    z: 50

    // the dim behind the dialog also keeps taps away from the screen
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: panel.opacity * 0.6
        visible: panel.visible
        MouseArea { anchors.fill: parent }
    }

    PanelScript {
        id: panel
        objectName: root.panelName
        title: root.title
        anchors.centerIn: parent
        width: root.plateWidth
        height: column.implicitHeight + 56
        scale: 0.8

        Rectangle {
            anchors.fill: parent
            radius: 22
            gradient: Gradient {
                GradientStop { position: 0; color: "#20386e" }
                GradientStop { position: 1; color: Theme.night }
            }
            border.color: Theme.gold
            border.width: 2
        }

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: parent.width - 56
            spacing: 20
            GameText {
                width: parent.width
                visible: root.title !== ""
                text: root.title
                color: Theme.gold
                font.pixelSize: 24
                font.bold: true
                font.letterSpacing: 2
                horizontalAlignment: Text.AlignHCenter
                // a long name wraps, even inside a word, and stops after three lines
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Column {
                id: body
                width: parent.width
                spacing: 14
            }
        }
    }
}
