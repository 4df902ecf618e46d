import QtQuick
import Zembra

// The keyboard's way round a screen. Tab and Shift+Tab, and the arrow keys no control takes for
// itself, move the focus along the screen's controls; while a dialog, a panel or a list is on
// top, the focus stays inside it, and it goes there when it opens (and back where it was when it
// closes). The focused control is scrolled into view in whatever list or strip holds it.
Item {
    id: root
    required property Item screenRoot
    // set by the window: what has the keyboard's focus now
    property Item focusItem: null
    // true once the player moved with the keyboard, false again at the next tap
    readonly property bool keyboardUser: InputMode.keyboard
    Binding { target: Theme; property: "keyboardUser"; value: root.keyboardUser }
    property var _returnTo: []

    function _inside(item, scope) {
        for (let p = item; p; p = p.parent)
            if (p === scope)
                return true
        return false
    }
    function _scope() {
        const layer = ScreenSwitcher.topLayer()
        return layer && layer.mapToItem !== undefined ? layer : root.screenRoot
    }
    function _takes(item, scope) {
        if (!item || !item.visible || !item.enabled || !item.activeFocusOnTab)
            return false
        // nothing that is faded out inside what is on top (which may itself be fading in) or has no size
        for (let p = item; p && p !== scope; p = p.parent)
            if (p.opacity === 0)
                return false
        return item.width > 0 && item.height > 0
    }

    // Moves the focus to the next (or the previous) control inside what is on top; false when
    // there is none.
    function move(forward) {
        const scope = _scope()
        const start = focusItem && _inside(focusItem, scope) ? focusItem : scope
        let item = start
        for (let step = 0; step < 2000; ++step) {
            item = item.nextItemInFocusChain(forward)
            if (!item || item === start)
                break
            if (_inside(item, scope) && _takes(item, scope)) {
                item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                reveal(item)
                return true
            }
        }
        return false
    }

    // Scrolls every list or strip that holds the item so that all of it is in view.
    function reveal(item) {
        for (let f = item.parent; f; f = f.parent) {
            if (f.contentItem === undefined || f.contentY === undefined || f.flickableDirection === undefined)
                continue
            const r = item.mapToItem(f.contentItem, 0, 0, item.width, item.height)
            const margin = 12
            if (f.contentHeight > f.height) {
                const top = f.originY, bottom = f.originY + f.contentHeight - f.height
                if (r.y - margin < f.contentY)
                    f.contentY = Math.max(top, r.y - margin)
                else if (r.y + r.height + margin > f.contentY + f.height)
                    f.contentY = Math.min(bottom, r.y + r.height + margin - f.height)
            }
            if (f.contentWidth > f.width) {
                const left = f.originX, right = f.originX + f.contentWidth - f.width
                if (r.x - margin < f.contentX)
                    f.contentX = Math.max(left, r.x - margin)
                else if (r.x + r.width + margin > f.contentX + f.width)
                    f.contentX = Math.min(right, r.x + r.width + margin - f.width)
            }
        }
    }

    // an arrow key no control took: the next control down or right, the one before up or left
    function arrow(event) {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        if (event.key === Qt.Key_Right || event.key === Qt.Key_Down)
            event.accepted = move(true)
        else if (event.key === Qt.Key_Left || event.key === Qt.Key_Up)
            event.accepted = move(false)
    }

    Shortcut {
        sequences: ["Tab"]
        context: Qt.ApplicationShortcut
        onActivated: root.move(true)
    }
    // X delivers Shift+Tab as Backtab (with Shift held); binding "Shift+Tab" as well would make the
    // two sequences ambiguous, and Qt then fires neither
    Shortcut {
        sequences: ["Backtab"]
        context: Qt.ApplicationShortcut
        onActivated: root.move(false)
    }

    Connections {
        target: ScreenSwitcher
        // a layer that opens takes the focus (a keyboard player sees the ring on its first control);
        // when it closes, the focus goes back to where it was
        function onLayersChanged() {
            const scope = root._scope()
            // the focus moves in only from the screen below (a drop-down's own list keeps it)
            const fromScreen = !root.focusItem || root._inside(root.focusItem, root.screenRoot)
            if (scope !== root.screenRoot && fromScreen && !(root.focusItem && root._inside(root.focusItem, scope))) {
                root._returnTo.push({ layer: scope, item: root.focusItem })
                root._lastScope = scope
                Qt.callLater(root._enter, scope)
                return
            }
            while (root._returnTo.length > 0 && !root._isOnTop(root._returnTo[root._returnTo.length - 1].layer)) {
                const back = root._returnTo.pop()
                if (back.item && back.item.visible && root._inside(back.item, root._scope()))
                    back.item.forceActiveFocus(root.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
            }
            // a layer went with the focus and nothing was left to give it back to (the screen
            // changed under it): the screen takes it, on the control it starts on
            const gone = root._lastScope
            root._lastScope = scope
            if (gone && gone !== scope && !root._isOnTop(gone) && root.focusItem && root._inside(root.focusItem, gone)
                    && scope === root.screenRoot)
                root.screenRoot.forceActiveFocus(root.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }
        function onScreenChanged() { root._returnTo = [] }
    }
    property Item _lastScope: null
    function _isOnTop(layer) { return ScreenSwitcher.hasLayer(layer) }
    function _enter(scope) {
        if (ScreenSwitcher.topLayer() !== scope || (root.focusItem && root._inside(root.focusItem, scope)))
            return
        // the control the layer names as its first, when it can take the focus now
        const first = scope.firstFocus
        if (first && _inside(first, scope) && _takes(first, scope)) {
            first.forceActiveFocus(root.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
            return
        }
        let item = scope
        for (let step = 0; step < 2000; ++step) {
            item = item.nextItemInFocusChain(true)
            if (!item || item === scope)
                return
            if (_inside(item, scope) && _takes(item, scope)) {
                item.forceActiveFocus(root.keyboardUser ? Qt.TabFocusReason : Qt.OtherFocusReason)
                return
            }
        }
    }
}
