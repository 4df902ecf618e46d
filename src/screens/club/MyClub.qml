import QtQuick
import Zembra

// The club: its name, the best saved pack, the saved packs, the collection, renaming and the reset.
Item {
    id: root
    objectName: "MyClub"

    MyClubController {
        id: club
        objectName: "myClubController"
        namePanel: clubName.namePanel
        onClubReseted: clubName.showName()
    }

    ScreenBackground {}

    ScreenHeader {
        id: header
        title: "MY CLUB"
        onBack: club.goBackDialog()
    }

    // in landscape the club's identity stands on the left and its buttons on the right, each
    // centred in the room under the header
    readonly property real sideRoom: height - header.height

    Column {
        id: identity
        objectName: "clubIdentity"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Theme.landscape ? -root.width / 4 : 0
        anchors.top: header.bottom
        anchors.topMargin: Theme.landscape ? Math.max(0, (root.sideRoom - height) / 2 - 20) : 46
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
                text: Names.crestLetter(clubName.clubName)
                color: Theme.gold
                font.pixelSize: 68
                font.bold: true
            }
        }
        GameText {
            id: clubLabel
            objectName: "clubName"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.landscape ? root.width / 2 - 40 : 480
            horizontalAlignment: Text.AlignHCenter
            text: clubName.clubName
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
        id: actions
        objectName: "clubActions"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Theme.landscape ? root.width / 4 : 0
        anchors.top: Theme.landscape ? header.bottom : identity.bottom
        anchors.topMargin: Theme.landscape ? Math.max(0, (root.sideRoom - height) / 2 - 20) : 48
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

    ClubNameScript { id: clubName; objectName: "clubNameScript" }
    ClubNameDialog { script: clubName }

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
