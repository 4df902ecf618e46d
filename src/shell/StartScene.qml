import QtQuick
import Zembra
import QtQuick.Layouts

// The home menu: the club's name and the ways into the game. A way whose screen is not part of
// this build stays hidden.
Item {
    id: root
    objectName: "StartScene"

    // the home screen brings the music in line with its switch each time it opens
    Component.onCompleted: Music.backgroundMusic()

    LoadPackOpenScene {
        id: nav
        packOpenScene: "SelectPack"
        myClub: "MyClub"
    }

    ScreenBackground {}

    Column {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: 6

        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ZEMBRA"
            color: Theme.gold
            font.pixelSize: 76
            font.bold: true
            font.letterSpacing: 8
            style: Text.Raised
            styleColor: Theme.goldDark
        }
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "FOOTBALL CARDS"
            color: Theme.textDim
            font.letterSpacing: 6
        }
        Item { width: 1; height: 24 }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            // the pill grows with the name up to the width of the menu; a longer name is cut short
            width: Math.min(clubLabel.implicitWidth, 432) + 48
            height: 44
            radius: 22
            color: "#33000000"
            border.color: Theme.panelEdge
            GameText {
                id: clubLabel
                objectName: "clubName"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 432)
                text: clubNameDialog.clubName
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    ColumnLayout {
        id: menu
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: 70
        spacing: 18

        Repeater {
            model: [
                { name: "packsButton", label: "OPEN PACKS", screen: "SelectPack", go: function() { nav.StartOpening() } },
                { name: "squadsButton", label: "SQUADS", screen: "SquadBuilderMain", go: function() { nav.SquadBuilder() } },
                { name: "challengesButton", label: "CHALLENGES", screen: "SelectSBC", go: function() { nav.SquadBuilderChallenge() } },
                { name: "clubButton", label: "MY CLUB", screen: "MyClub", go: function() { nav.MyClub() } }
            ]
            delegate: GameButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                Layout.preferredWidth: 360
                Layout.preferredHeight: 72
                Layout.alignment: Qt.AlignHCenter
                text: modelData.label
                fontSize: 22
                plate: index === 0 ? Theme.gold : Theme.panel
                labelColor: index === 0 ? Theme.night : Theme.text
                visible: ScreenSwitcher.hasScreen(modelData.screen)
                onClicked: modelData.go()
            }
        }
    }

    Text {
        objectName: "comingSoon"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: menu.top
        width: 380
        visible: menu.implicitHeight < 10
        text: "The pack store, the squads and the club open their doors soon."
        color: Theme.textDim
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.font
        font.pixelSize: Theme.body
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        text: "v" + Qt.application.version
        color: Theme.textDim
        opacity: 0.6
        font.family: Theme.font
        font.pixelSize: Theme.small
    }

    // the club's name, and the prompt for one on the very first start
    ClubNameDialog { id: clubNameDialog }
}
