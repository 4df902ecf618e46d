import QtQuick
import Zembra
import QtQuick.Controls.Basic

// The club name with its rename dialog. On the very first start the dialog opens by itself.
// `clubName` is what the club's name label shows.
ClubDialog {
    id: root
    objectName: "clubNameDialog"
    title: "NAME YOUR CLUB"
    property alias script: script
    property alias clubName: script.clubName
    property alias canvas: script.canvas

    ClubNameScript {
        id: script
        objectName: "clubNameScript"
        namePanel: root.panel
        clubNameInput: nameInput.text
    }

    Connections {
        target: root.panel
        function onVisibleChanged() {
            if (root.panel.visible)
                nameInput.text = ""
        }
    }

    TextField {
        id: nameInput
        objectName: "clubNameInput"
        width: parent.width
        height: 56
        placeholderText: "Your club's name"
        maximumLength: 24
        font.family: Theme.font
        font.pixelSize: 22
        color: Theme.text
        placeholderTextColor: Theme.textDim
        horizontalAlignment: TextInput.AlignHCenter
        background: Rectangle {
            radius: 12
            color: "#33000000"
            border.color: nameInput.activeFocus ? Theme.gold : Theme.panelEdge
            border.width: 2
        }
        onAccepted: script.changeDialog()
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        GameButton {
            objectName: "clubNameCancel"
            width: 170; height: 56
            text: "CANCEL"
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: script.hideChangeNameDialog()
        }
        GameButton {
            objectName: "clubNameOk"
            width: 170; height: 56
            text: "OK"
            onClicked: script.changeDialog()
        }
    }
}
