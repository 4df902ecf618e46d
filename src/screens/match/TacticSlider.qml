import QtQuick
import QtQuick.Controls.Basic
import Zembra

// The tactic from -5 (park the bus) to 5 (all out attack), one step at a time: a bar in the
// colours of the tactic's labels, from the bus's red to all out attack's green, with a gold handle;
// greyed while it cannot be moved.
Slider {
    id: control
    from: -5
    to: 5
    stepSize: 1
    snapMode: Slider.SnapAlways
    height: 56

    // the keyboard: Tab stops on it, Left and Right move it a step (Up and Down go on to the next
    // control), a ring shows while it has the focus
    readonly property Cover _cover: Cover { item: control }
    focusPolicy: _cover.covered ? Qt.NoFocus : Qt.StrongFocus
    Accessible.ignored: _cover.covered
    Accessible.name: "Tactic"

    background: Item {
        x: control.leftPadding
        width: control.availableWidth
        height: control.height
        Item {
            anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
            FocusRing { shown: control.visualFocus; radius: 12 }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 12
            radius: 6
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#ff0000" }
                GradientStop { position: 0.3; color: "#ff5050" }
                GradientStop { position: 0.5; color: "orange" }
                GradientStop { position: 0.7; color: "#99ff66" }
                GradientStop { position: 1.0; color: "#00ff00" }
            }
            opacity: control.enabled ? 0.9 : 0.45
        }
        // one notch per step
        Repeater {
            model: 11
            Rectangle {
                required property int index
                x: index * (parent.width - 4) / 10
                anchors.verticalCenter: parent.verticalCenter
                width: 4; height: 22
                radius: 2
                color: "#66f5f7fb"
            }
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 36; height: 36
        radius: 18
        color: control.enabled ? (control.pressed ? Theme.goldDark : Theme.gold) : Theme.textDim
        border.color: "white"
        border.width: 3
    }
}
