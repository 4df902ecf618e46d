import QtQuick
import Zembra

// A dialog that opens and closes the game's way: it rises from 100 below its place, grows to full
// size and fades in; closing, it sinks, shrinks back to its design scale and fades out, then runs
// its owner's closeFunction (if any) and hides. Put the dialog's content inside. A screen reader
// hears it as a dialog named by its title, and stays inside it while it is open: what is behind it
// is out of the keyboard's and the reader's reach (see Cover).
Item {
    id: panel

    // the dialog's name for a screen reader
    property string title
    // the control the keyboard starts on when it opens (else the first one inside)
    property Item firstFocus: null
    Accessible.role: Accessible.Dialog
    Accessible.name: panel.title

    // the design scale it shrinks back to (taken when the dialog first opens)
    property real startScale: 0.8
    // an action without arguments run after every close, until the owner sets another
    property var closeFunction: null
    readonly property bool active: visible
    readonly property bool moving: opening.running || closing.running
    property real offsetY: 100
    // the controller's typed handle for this dialog, when it has one
    property PanelControl control: null
    // What the back key does while this dialog is the one on top: by default it closes the dialog
    // (through its handle when it has one); an owner whose dialog is put away another way (its
    // CANCEL, hidden at once) sets its own action.
    property var backAction: null
    // On screen and not on its way out: the back key closes it before the screen takes a step.
    readonly property bool onTop: visible && !closing.running

    visible: false
    opacity: 0
    scale: startScale
    transform: Translate { y: panel.offsetY }

    property bool _scaleTaken: false

    onVisibleChanged: if (control) control.reportShown(visible)
    onControlChanged: if (control) control.reportShown(visible)
    // a show asked for while the screen was still being made
    Component.onCompleted: if (control && control.showPending) showPanel(0)
    Connections {
        target: panel.control
        function onShowRequested() { panel.showPanel(0) }
        function onCloseRequested() { panel.closePanel(0) }
        function onHideRequested() { panel.visible = false }
    }

    onOnTopChanged: ScreenSwitcher.setOnTop(panel, onTop)
    Component.onDestruction: ScreenSwitcher.setOnTop(panel, false)
    Connections {
        target: ScreenSwitcher
        function onBackOnTop(layer) {
            if (layer !== panel)
                return
            if (panel.backAction)
                panel.backAction()
            else if (panel.control)
                panel.control.close()
            else
                panel.closePanel(0)
        }
    }

    function showPanel(delay) {
        if (panel.visible)
            return
        Music.buttonClick()
        if (!_scaleTaken) {
            startScale = scale
            _scaleTaken = true
        }
        panel.visible = true
        fade(0, 1, delay === undefined ? 0 : delay)
    }

    function closePanel(delay) {
        if (!panel.visible)
            return
        Music.buttonClick()
        fade(1, 0, delay === undefined ? 0 : delay)
    }

    function fade(fadeFrom, fadeTo, delay) {
        opening.stop()
        closing.stop()
        const animation = fadeFrom < fadeTo ? opening : closing
        animation.fadeFrom = fadeFrom
        animation.fadeTo = fadeTo
        animation.delayMs = GameTime.ms(delay)
        animation.start()
    }

    function closeFunctionCallback() {
        if (panel.closeFunction) {
            panel.closeFunction()
            opening.stop()
            closing.stop()
        }
        panel.visible = false
    }

    ParallelAnimation {
        id: opening
        property real fadeFrom: 0
        property real fadeTo: 1
        property int delayMs: 0
        NumberAnimation { target: panel; property: "scale"; to: 1; duration: GameTime.ms(0.5); easing.type: Easing.OutExpo }
        NumberAnimation { target: panel; property: "offsetY"; to: 0; duration: GameTime.ms(0.5); easing.type: Easing.OutExpo }
        SequentialAnimation {
            PauseAnimation { duration: opening.delayMs }
            NumberAnimation {
                target: panel; property: "opacity"
                from: opening.fadeFrom; to: opening.fadeTo
                duration: GameTime.ms(0.5); easing.type: Easing.OutQuad
            }
        }
    }

    ParallelAnimation {
        id: closing
        property real fadeFrom: 1
        property real fadeTo: 0
        property int delayMs: 0
        NumberAnimation { target: panel; property: "scale"; to: panel.startScale; duration: GameTime.ms(0.5); easing.type: Easing.OutExpo }
        NumberAnimation { target: panel; property: "offsetY"; to: 100; duration: GameTime.ms(0.5); easing.type: Easing.OutExpo }
        SequentialAnimation {
            PauseAnimation { duration: closing.delayMs }
            NumberAnimation {
                target: panel; property: "opacity"
                from: closing.fadeFrom; to: closing.fadeTo
                duration: GameTime.ms(0.5); easing.type: Easing.OutQuad
            }
            ScriptAction { script: panel.closeFunctionCallback() }
        }
    }
}
