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

    // the stage's scale with the banner strip under it (the strip scales with the stage)
    readonly property real stageScale: adBanner.shown
        ? Math.min(window.width / Theme.designWidth, window.height / (Theme.designHeight + adBanner.designHeight))
        : Math.min(window.width / Theme.designWidth, window.height / Theme.designHeight)

    AdBanner {
        id: adBanner
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        stageScale: window.stageScale
    }

    // the screens lay out above the banner: nothing of theirs is ever under it
    Item {
        id: stageArea
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: adBanner.top }
    }

    Item {
        id: stage
        objectName: "stage"
        width: Theme.designWidth
        height: Theme.designHeight
        // centred in the area above the banner, exactly: a centre rounded to whole pixels would
        // push the scaled stage half a pixel over the banner
        x: stageArea.x + (stageArea.width - width) / 2
        y: stageArea.y + (stageArea.height - height) / 2
        scale: Math.min(stageArea.width / Theme.designWidth, stageArea.height / Theme.designHeight)
        clip: true

        Loader {
            id: screenLoader
            objectName: "screenLoader"
            anchors.fill: parent
            focus: true
        }

        Toast { id: toast }
    }

    AdInterstitial {
        id: adInterstitial
        stageScale: Math.min(window.width / Theme.designWidth, window.height / Theme.designHeight)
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
        // a full-screen advertisement takes the key first: it closes once it may
        onActivated: adInterstitial.shown ? adInterstitial.back() : ScreenSwitcher.back()
    }
}
