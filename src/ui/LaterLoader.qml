import QtQuick
import Zembra

// A part of a screen that its first frame does not show (a dialog, a panel): made once the
// window's first frame is on screen, bit by bit between frames, or at once when its `control` is
// asked to open it before it is whole. On a screen opened later, it is made with the screen. Given by its file's name, so that nothing of it, not even
// the modules it imports, is loaded before; `initial` holds what it is made with.
//     LaterLoader { file: "SettingsPanel.qml"; initial: ({ home: controller }); control: controller.settingsPanel }
Item {
    id: root
    property url file
    property var initial: ({})
    // the handle of the dialog it makes, when it makes one
    property PanelControl control: null
    // what it made (null until it is whole)
    property Item item: null
    property var _making: null
    // set as the making begins: what it sets off while it is made (the dialog it opens) makes nothing more
    property bool _begun: false

    anchors.fill: parent

    function _take(made) {
        made.anchors.fill = root
        item = made
        _making = null
    }
    function make(atOnce) {
        if (item)
            return
        const needed = control !== null && (control.showPending || control.shown)
        if (_making) {
            // wanted on screen now: the rest is made at once
            if (needed)
                _making.forceCompletion()
            return
        }
        if (_begun || (!FirstFrame.drawn && !needed))
            return
        _begun = true
        const component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.warn("cannot make", file, component.errorString())
            return
        }
        if (needed || atOnce) {
            _take(component.createObject(root, initial))
            return
        }
        const making = component.incubateObject(root, initial)
        if (making.status === Component.Ready) {
            _take(making.object)
            return
        }
        _making = making
        making.onStatusChanged = function(status) {
            if (status === Component.Ready)
                root._take(making.object)
        }
    }
    Connections {
        target: root.control
        function onShowPendingChanged() { root.make(false) }
    }
    Connections {
        target: FirstFrame
        function onDrawnChanged() { root.make(false) }
    }
    Component.onCompleted: make(FirstFrame.drawn)
    // a screen left before its part was whole: what was begun goes with it
    Component.onDestruction: {
        if (_making) {
            _making.forceCompletion()
            if (_making && _making.object)
                _making.object.destroy()
        }
    }
}
