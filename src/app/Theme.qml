pragma Singleton
import QtQuick
import Zembra

// The game's colours, sizes and fonts in one place.
QtObject {
    readonly property int designWidth: 540
    readonly property int designHeight: 960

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
    readonly property color danger: "#e84a5f"

    readonly property string font: "DejaVu Sans"
    readonly property string condensed: "DejaVu Sans Condensed"

    readonly property int small: 14
    readonly property int body: 18
    readonly property int title: 28
    readonly property int huge: 56
}
