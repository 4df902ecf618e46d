import QtQuick
import Zembra

// Puts its parent (a tile, a card, a slot, a list row) in the keyboard's reach: Tab and the arrow
// keys stop on it, a ring shows while it has the focus, and Enter or Space does what a tap does
// (activated). A screen reader hears `name` as a button (and `description` after it). Behind an
// open dialog it is out of reach of both. Put it inside the item, beside its tap area.
Item {
    id: root
    property string name
    property string description
    property real ringRadius: 14
    property int role: Accessible.Button
    signal activated()

    readonly property bool covered: cover.covered
    readonly property Cover _cover: Cover { id: cover; item: root }

    anchors.fill: parent
    activeFocusOnTab: enabled && visible && !covered

    Keys.onReturnPressed: (event) => { event.accepted = true; root.activated() }
    Keys.onEnterPressed: (event) => { event.accepted = true; root.activated() }
    Keys.onSpacePressed: (event) => { event.accepted = true; root.activated() }

    Accessible.role: root.role
    Accessible.name: root.name
    Accessible.description: root.description
    Accessible.focusable: !root.covered
    Accessible.ignored: root.covered
    Accessible.onPressAction: root.activated()

    FocusRing {
        shown: root.activeFocus && Theme.keyboardUser
        radius: root.ringRadius
    }
}
