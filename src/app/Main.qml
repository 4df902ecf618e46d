import QtQuick
import Zembra

// The window: one screen at a time on a stage that scales to any window (portrait, or landscape
// in a window wider than tall), the notices on top, the back key (Escape, Android back) handed to
// the open screen, and the keyboard's way round it. A plain window: the home screen's first frame
// loads no Qt Quick Controls (a screen that uses them brings them when it opens).
Window {
    id: window
    objectName: "mainWindow"
    width: Theme.designWidth
    height: Theme.designHeight
    minimumWidth: 270
    minimumHeight: 480
    visible: true
    title: qsTr("Zembra")
    color: "#03070f"

    readonly property bool landscape: width > height
    readonly property int stageHeight: landscape ? Theme.designWidth : Theme.designHeight
    readonly property real bannerHeight: adBanner.shown ? adBanner.designHeight : 0
    // a landscape stage is as wide as the window lets it be at the scale its height gives
    readonly property int stageWidth: landscape
        ? Math.max(Theme.designHeight, Math.floor(width * (stageHeight + bannerHeight) / Math.max(1, height)))
        : Theme.designWidth
    // the stage's scale with the banner strip under it (the strip scales with the stage)
    readonly property real stageScale: Math.min(width / stageWidth, height / (stageHeight + bannerHeight))

    Binding { target: Theme; property: "landscape"; value: window.landscape }
    Binding { target: Theme; property: "stageWidth"; value: window.stageWidth }
    Binding { target: Theme; property: "stageHeight"; value: window.stageHeight }

    WindowPlace {
        id: place
        window: window
    }
    Component.onCompleted: place.restore()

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
        width: window.stageWidth
        height: window.stageHeight
        // centred in the area above the banner, exactly: a centre rounded to whole pixels would
        // push the scaled stage half a pixel over the banner
        x: stageArea.x + (stageArea.width - width) / 2
        y: stageArea.y + (stageArea.height - height) / 2
        scale: Math.min(stageArea.width / width, stageArea.height / height)
        clip: true

        // the pack reveal drawn once behind the screen, after the first frame, so that the first
        // tear finds its ways of drawing ready; the software renderer has none to prepare
        Loader {
            id: revealWarmUp
            objectName: "revealWarmUpLoader"
            property bool warmed: false
            anchors.fill: parent
            active: FirstFrame.drawn && !warmed && stage.GraphicsInfo.api !== GraphicsInfo.Software
            visible: screenLoader.status === Loader.Ready
            sourceComponent: Component {
                RevealWarmUp { onDone: Qt.callLater(() => { revealWarmUp.warmed = true }) }
            }
        }

        Loader {
            id: screenLoader
            objectName: "screenLoader"
            anchors.fill: parent
            focus: true
            // the arrow keys that no control took move the focus
            Keys.onPressed: (event) => keyboard.arrow(event)
        }

        KeyboardFocus {
            id: keyboard
            screenRoot: screenLoader
            focusItem: window.activeFocusItem
        }

        Toast { id: toast }
    }

    // the full-screen advertisement: made once the first frame is on screen (or when one comes first)
    Loader {
        id: adInterstitial
        readonly property bool shown: item !== null && item.shown
        function back() { if (item) item.back() }
        anchors.fill: parent
        z: 2000
        active: FirstFrame.drawn || DesktopAds.interstitialShown
        sourceComponent: Component {
            AdInterstitial {
                stageScale: Math.min(window.width / Theme.designWidth, window.height / Theme.designHeight)
            }
        }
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
