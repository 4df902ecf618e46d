pragma Singleton
import QtQuick
import Zembra

// The game's colours, sizes and fonts in one place.
QtObject {
    readonly property int designWidth: 540
    readonly property int designHeight: 960

    // A window wider than tall lays the screens out on a landscape stage: 540 high and at least
    // 960 wide (wider windows give a wider stage), scaled to the window as the portrait one is.
    // The window sets these; a screen built without the window stays portrait.
    property bool landscape: false
    property int stageWidth: designWidth
    property int stageHeight: designHeight

    // the ring around whatever has the keyboard's focus
    readonly property color focusRing: "#ffffff"
    readonly property int focusRingWidth: 3
    // true once the player moved the focus with the keyboard (the window's keyboard sets it): a
    // tile's or a card's ring shows only then, so a tap that opens a dialog rings nothing in it
    property bool keyboardUser: false

    readonly property color night: "#0a1428"
    readonly property color deep: "#10224a"
    readonly property color pitch: "#1f7a3a"
    readonly property color pitchDark: "#165c2b"
    readonly property color gold: "#f2c94c"
    readonly property color goldDark: "#b8891a"
    readonly property color text: "#f5f7fb"
    readonly property color textDim: "#aab6d3"
    readonly property color panel: "#172b57"
    readonly property color panelEdge: "#2f4f93"
    readonly property color accent: "#3fd07f"
    readonly property color warning: "#ff8a3d"
    readonly property color danger: "#c92a42"

    readonly property string font: "DejaVu Sans"
    readonly property string condensed: "DejaVu Sans Condensed"

    readonly property int small: 14
    readonly property int body: 18
    readonly property int title: 28
    readonly property int huge: 56
}
