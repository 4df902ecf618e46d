import QtQuick
import Zembra

// Puts its parent (a tile, a card, a slot, a list row) in the keyboard's reach: Tab and the arrow
// keys stop on it, a ring shows while it has the focus, and Enter or Space does what a tap does
// (activated). A screen reader hears `name` as a button. Put it inside the item, beside its tap area.
Item {
    id: root
    property string name
    property real ringRadius: 14
    property int role: Accessible.Button
    signal activated()

    anchors.fill: parent
    activeFocusOnTab: enabled && visible

    Keys.onReturnPressed: (event) => { event.accepted = true; root.activated() }
    Keys.onEnterPressed: (event) => { event.accepted = true; root.activated() }
    Keys.onSpacePressed: (event) => { event.accepted = true; root.activated() }

    Accessible.role: root.role
    Accessible.name: root.name
    Accessible.focusable: true
    Accessible.onPressAction: root.activated()

    FocusRing {
        shown: root.activeFocus && Theme.keyboardUser
        radius: root.ringRadius
    }
}
