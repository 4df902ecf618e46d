import QtQuick
import QtQuick.Window
import Zembra

// Where the desktop window stands: its size, its place and full screen (F11) are kept across
// starts. A place that is on no screen any more (a monitor unplugged) is not taken back; on a
// phone the window is the screen and nothing is kept.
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
        const saved = GameSettings.getString("windowGeometry").split(",").map(Number)
        if (saved.length === 4 && saved.every(Number.isFinite) && saved[2] >= root.window.minimumWidth
                && saved[3] >= root.window.minimumHeight) {
            root.window.width = saved[2]
            root.window.height = saved[3]
            if (_onSomeScreen(saved[0], saved[1], saved[2], saved[3])) {
                root.window.x = saved[0]
                root.window.y = saved[1]
            }
        }
        if (GameSettings.getInt("windowFullScreen") === 1)
            root.window.visibility = Window.FullScreen
        _restored = true
    }

    function _onSomeScreen(x, y, w, h) {
        const screens = Qt.application.screens
        for (let i = 0; i < screens.length; ++i) {
            const s = screens[i]
            // at least the title bar's middle on that screen
            const cx = x + w / 2
            if (cx >= s.virtualX && cx < s.virtualX + s.width && y >= s.virtualY && y < s.virtualY + s.height - 40)
                return true
        }
        return false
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
