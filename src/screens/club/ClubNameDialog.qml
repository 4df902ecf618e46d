import QtQuick
import Zembra

// The rename dialog of the club's name. Its controller, the ClubNameScript that holds the name the
// label shows and opens the dialog by itself on the very first start, belongs to the screen: the
// screen can show the name before (or without) making the dialog.
//     ClubNameScript { id: clubName }
//     ClubNameDialog { script: clubName }
NameDialog {
    id: root
    objectName: "clubNameDialog"
    title: "NAME YOUR CLUB"
    placeholderText: "Your club's name"
    fieldLabel: "Club name"
    enterConfirms: true
    fieldName: "clubNameInput"
    cancelName: "clubNameCancel"
    confirmName: "clubNameOk"
    required property ClubNameScript script
    control: script.namePanel
    // the dialog was put away by its buttons (the controller's promptClosed)
    signal promptClosed()
    Connections {
        target: root.script
        function onPromptClosed() { root.promptClosed() }
    }

    Binding { target: root.script; property: "clubNameInput"; value: root.text }

    Connections {
        target: root.panel
        function onVisibleChanged() {
            if (root.panel.visible)
                root.text = ""
        }
    }

    onConfirmed: script.changeDialog()
    onCancelled: script.hideChangeNameDialog()
}
