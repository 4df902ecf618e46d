import QtQuick
import QtQuick.Window
import Zembra

// Where the desktop window stands: its size, its place and full screen (F11) are kept across
// starts. The place comes back as far as the screens can show it (WindowPlacement): no larger
// than a screen, its title bar on one; with nothing kept, the first window is the game's portrait
// size scaled down to the screen and stands in its middle; on a phone the window is the screen and
// nothing is kept.
QtObject {
    id: root
    required property Window window
    readonly property bool desktop: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
    property bool _restored: false

    function toggleFullScreen() {
        root.window.visibility = root.window.visibility === Window.FullScreen ? Window.Windowed : Window.FullScreen
    }

    function restore() {
        if (!desktop)
            return
        // as much of the kept place as the screens can show; nothing of a value that is no place
        const place = WindowPlacement.restore(GameSettings.getString("windowGeometry"),
                                              root.window.minimumWidth, root.window.minimumHeight)
        // nothing kept: the game's own size as far as the screen shows it, in its middle
        const at = place.width > 0 && place.height > 0
            ? place
            : WindowPlacement.first(root.window.width, root.window.height,
                                    root.window.minimumWidth, root.window.minimumHeight)
        if (at.width > 0 && at.height > 0) {
            root.window.width = at.width
            root.window.height = at.height
            root.window.x = at.x
            root.window.y = at.y
        }
        if (GameSettings.getInt("windowFullScreen") === 1)
            root.window.visibility = Window.FullScreen
        _restored = true
    }

    function save() {
        if (!desktop || !_restored)
            return
        const full = root.window.visibility === Window.FullScreen
        if (GameSettings.getInt("windowFullScreen") !== (full ? 1 : 0))
            GameSettings.setInt("windowFullScreen", full ? 1 : 0)
        // the windowed size and place only: full screen keeps the one to go back to
        if (full || root.window.visibility === Window.Maximized || root.window.visibility === Window.Minimized)
            return
        const value = [root.window.x, root.window.y, root.window.width, root.window.height].join(",")
        if (GameSettings.getString("windowGeometry") !== value)
            GameSettings.setString("windowGeometry", value)
    }

    // every settled change is written (a window that is dragged writes once it stops)
    property Timer _settle: Timer {
        interval: 400
        onTriggered: root.save()
    }
    property Connections _watch: Connections {
        target: root.window
        function onXChanged() { root._settle.restart() }
        function onYChanged() { root._settle.restart() }
        function onWidthChanged() { root._settle.restart() }
        function onHeightChanged() { root._settle.restart() }
        function onVisibilityChanged() { root._settle.restart() }
        function onClosing() { root.save() }
    }
    property Shortcut _fullScreen: Shortcut {
        sequence: "F11"
        context: Qt.ApplicationShortcut
        onActivated: root.toggleFullScreen()
    }
}
