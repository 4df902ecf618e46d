import QtQuick
import Zembra

// The club: its name, the best saved pack, the saved packs, the collection, renaming and the reset.
Item {
    id: root
    objectName: "MyClub"

    MyClubController {
        id: club
        objectName: "myClubController"
        namePanel: nameDialog.script.namePanel
        onClubReseted: nameDialog.script.showName()
    }

    ScreenBackground {}

    ScreenHeader {
        id: header
        title: "MY CLUB"
        onBack: club.goBackDialog()
    }

    Column {
        id: identity
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: 46
        spacing: 14
        // crest and name
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120; height: 138
            radius: 20
            color: Theme.panel
            border.color: Theme.gold
            border.width: 3
            GameText {
                objectName: "crestLetter"
                anchors.centerIn: parent
                text: Names.crestLetter(nameDialog.clubName)
                color: Theme.gold
                font.pixelSize: 68
                font.bold: true
            }
        }
        GameText {
            id: clubLabel
            objectName: "clubName"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            horizontalAlignment: Text.AlignHCenter
            text: nameDialog.clubName
            elide: Text.ElideRight
            font.pixelSize: 34
            font.bold: true
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: bestPack.implicitWidth + 44
            height: 46
            radius: 23
            color: "#33000000"
            border.color: Theme.goldDark
            GameText {
                id: bestPack
                objectName: "bestPackText"
                anchors.centerIn: parent
                text: club.bestPackText
                color: Theme.gold
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: identity.bottom
        anchors.topMargin: 48
        spacing: 16
        GameButton {
            objectName: "savedPacksButton"
            width: 380; height: 70
            fontSize: 22
            text: "SAVED PACKS"
            onClicked: club.ShowSavedPacks()
        }
        GameButton {
            objectName: "myPlayersButton"
            width: 380; height: 70
            fontSize: 22
            text: "MY PLAYERS"
            onClicked: club.myPlayersDialog()
        }
        GameButton {
            objectName: "renameButton"
            width: 380; height: 62
            text: "RENAME CLUB"
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: club.showChangeNameDialog()
        }
        GameButton {
            objectName: "resetButton"
            width: 380; height: 62
            text: "RESET CLUB"
            plate: "#5a1f2e"
            labelColor: "#ffb3bf"
            onClicked: club.showDeleteClubDialog()
        }
    }

    ClubNameDialog { id: nameDialog }

    ClubDialog {
        id: deleteDialog
        objectName: "deleteClubDialog"
        panel.control: club.deletePanel
        title: "RESET CLUB?"
        Text {
            width: parent.width
            text: "Your whole collection, every saved pack and squad, the solved challenges and all settings are deleted. This cannot be undone."
            color: Theme.text
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.font
            font.pixelSize: Theme.body
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            GameButton {
                objectName: "deleteNo"
                width: 170; height: 56
                text: "NO"
                plate: Theme.panel
                labelColor: Theme.text
                onClicked: club.noDialogDelete()
            }
            GameButton {
                objectName: "deleteYes"
                width: 170; height: 56
                text: "RESET"
                plate: Theme.danger
                labelColor: Theme.text
                onClicked: club.OkDeleteClub()
            }
        }
    }
}
