pragma ComponentBehavior: Bound
import QtQuick
import Zembra
import QtQuick.Controls.Basic

// The game's drop-down: a rounded plate with a gold arrow and the choice in it, and a list of
// plain-text rows with the chosen one in gold. A screen changes only the sizes and colours it needs.
ComboBox {
    id: control
    property color plate: Theme.panel
    property color edge: Theme.panelEdge
    property int edgeWidth: 2
    property int radius: 12
    property int arrowSize: 20
    // the room between the plate's edges and the choice or the arrow
    property int inset: 14
    property int rowHeight: 40
    property int rowFontSize: 18
    readonly property bool listOpen: popup.visible

    // an open list is on top of everything on its screen: the back key closes it, and that is all
    onListOpenChanged: ScreenSwitcher.setOnTop(control, listOpen)
    Component.onDestruction: ScreenSwitcher.setOnTop(control, false)
    Connections {
        target: ScreenSwitcher
        function onBackOnTop(layer) {
            if (layer === control)
                control.popup.close()
        }
    }

    font.family: Theme.font
    font.pixelSize: 20
    // a long choice is cut short before the arrow, never under it
    rightPadding: control.inset + control.indicator.width + 8

    contentItem: GameText {
        leftPadding: control.inset
        text: control.displayText
        font.pixelSize: control.font.pixelSize
        font.bold: control.font.bold
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: GameText {
        x: control.width - width - control.inset
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25be"
        color: Theme.gold
        font.pixelSize: control.arrowSize
    }
    // behind an open dialog it is out of the keyboard's and the screen reader's reach
    readonly property Cover _cover: Cover { item: control }
    focusPolicy: _cover.covered ? Qt.NoFocus : Qt.StrongFocus
    // Enter opens the list as Space does, when the key comes up (the list takes its own Enter on
    // the way up too: with the list open, Enter takes the highlighted row)
    property bool _enterOpens: false
    function _isEnter(event) { return event.key === Qt.Key_Return || event.key === Qt.Key_Enter }
    Keys.onPressed: (event) => {
        if (_isEnter(event) && !control.popup.visible) {
            control._enterOpens = true
            event.accepted = true
        }
    }
    Keys.onReleased: (event) => {
        if (_isEnter(event) && control._enterOpens) {
            control._enterOpens = false
            event.accepted = true
            control.popup.open()
        }
    }
    Accessible.ignored: _cover.covered
    // what the list chooses ("Formation"), read before the choice
    property string label
    Accessible.name: control.label !== "" ? control.label + ": " + control.displayText : control.displayText
    background: Rectangle {
        FocusRing { shown: control.visualFocus; radius: control.radius }
        radius: control.radius
        color: control.plate
        border.color: control.edge
        border.width: control.edgeWidth
    }
    delegate: ItemDelegate {
        id: row
        required property string modelData
        required property int index
        width: control.popup.width
        // a long name wraps onto more lines and its row grows: every name reads whole
        height: Math.max(control.rowHeight, implicitContentHeight + topPadding + bottomPadding)
        highlighted: control.highlightedIndex === row.index
        contentItem: GameText {
            text: row.modelData
            color: row.index === control.currentIndex ? Theme.gold : Theme.text
            font.pixelSize: control.rowFontSize
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: row.highlighted ? Theme.panelEdge : Theme.panel }
    }
    popup.background: Rectangle { color: Theme.panel; border.color: Theme.gold; radius: 8 }
    // the back key reaches the list through the screen's layers, never by a shortcut of its own
    popup.closePolicy: Popup.CloseOnPressOutside
}
