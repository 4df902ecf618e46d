import QtQuick
import Zembra

// The club name with its rename dialog. On the very first start the dialog opens by itself.
// `clubName` is what the club's name label shows.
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
    property alias script: script
    property alias clubName: script.clubName
    // the dialog was put away by its buttons; on the home screen the daily gift's check follows
    signal promptClosed()
    control: script.namePanel

    ClubNameScript {
        id: script
        objectName: "clubNameScript"
        onPromptClosed: root.promptClosed()
        clubNameInput: root.text
    }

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
