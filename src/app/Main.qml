import QtQuick
import Zembra
import QtQuick.Controls.Basic
import QtQuick.Window

// The window: one screen at a time in a portrait stage that scales to any window, the notices
// on top, and the back key (Escape, Android back) handed to the open screen.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: Theme.designWidth
    height: Theme.designHeight
    minimumWidth: 270
    minimumHeight: 480
    visible: true
    title: qsTr("Zembra")
    color: "#03070f"

    Item {
        id: stage
        objectName: "stage"
        width: Theme.designWidth
        height: Theme.designHeight
        anchors.centerIn: parent
        scale: Math.min(window.width / Theme.designWidth, window.height / Theme.designHeight)
        clip: true

        Loader {
            id: screenLoader
            objectName: "screenLoader"
            anchors.fill: parent
            focus: true
        }

        Toast { id: toast }
    }

    Connections {
        target: ScreenSwitcher
        function onScreenChanged() {
            // dropping the old screen first: it goes before the new one is built
            screenLoader.source = ""
            screenLoader.source = ScreenSwitcher.source
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: ScreenSwitcher.back()
    }
}
