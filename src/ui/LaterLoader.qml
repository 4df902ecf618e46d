import QtQuick
import Zembra

// A part of a screen that its first frame does not show (a dialog, a panel): made as soon as the
// window's first frame is on screen, or at once when its `control` is asked to open it before. On
// a screen opened later it is made with the screen. Given by its file's name, so that nothing of
// it, not even the modules it imports, is loaded before; `initial` holds what it is made with.
//     LaterLoader { file: "SettingsPanel.qml"; initial: ({ home: controller }); control: controller.settingsPanel }
Item {
    id: root
    property url file
    property var initial: ({})
    // the handle of the dialog it makes, when it makes one
    property PanelControl control: null
    // wanted before the first frame all the same (it goes with another part that is)
    property bool needed: false
    // what it made (null until then)
    property Item item: null
    // set as the making begins: what it sets off while it is made (the dialog it opens) makes nothing more
    property bool _begun: false

    anchors.fill: parent

    function make() {
        const wanted = needed || (control !== null && (control.showPending || control.shown))
        if (_begun || (!FirstFrame.drawn && !wanted))
            return
        _begun = true
        const component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.warn("cannot make", file, component.errorString())
            return
        }
        const made = component.createObject(root, initial)
        made.anchors.fill = root
        item = made
    }
    Connections {
        target: root.control
        function onShowPendingChanged() { root.make() }
    }
    Connections {
        target: FirstFrame
        function onDrawnChanged() { root.make() }
    }
    onNeededChanged: make()
    Component.onCompleted: make()
}
