import QtQuick

// The backdrop every screen sits on: a night-sky gradient over a faint pitch.
Rectangle {
    id: root
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.deep }
        GradientStop { position: 0.55; color: Theme.night }
        GradientStop { position: 1.0; color: "#06101f" }
    }

    // floodlight glow at the top
    Rectangle {
        width: parent.width * 1.4
        height: width
        radius: width / 2
        x: (parent.width - width) / 2
        y: -width * 0.72
        opacity: 0.22
        gradient: Gradient {
            GradientStop { position: 0.6; color: "transparent" }
            GradientStop { position: 1.0; color: Theme.gold }
        }
    }

    // pitch lines, barely there
    Item {
        anchors.fill: parent
        opacity: 0.07
        Rectangle { x: 30; y: parent.height * 0.35; width: parent.width - 60; height: 3; color: "white" }
        Rectangle {
            width: 200; height: 200; radius: 100
            x: (parent.width - width) / 2; y: parent.height * 0.35 - 100
            color: "transparent"; border.color: "white"; border.width: 3
        }
        Rectangle {
            x: 30; y: 40; width: parent.width - 60; height: parent.height - 80
            color: "transparent"; border.color: "white"; border.width: 3
        }
    }
}
