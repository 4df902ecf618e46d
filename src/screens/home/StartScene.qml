import QtQuick
import Zembra

// The home menu: the club's name, the showcase of the regular packs, the ways into the game and
// the settings. A way whose screen is not part of this build stays hidden.
Item {
    id: root
    objectName: "StartScene"

    // the home screen is where the music object comes to life; the controller reads it as it opens
    readonly property QtObject musicObject: Music

    LoadPackOpenScene {
        id: nav
        packOpenScene: "SelectPack"
        myClub: "MyClub"
    }

    HomeButtons {
        id: controller
        objectName: "homeButtons"
        namePanel: clubName.namePanel
    }

    // the daily gift, given as the screen opens when one is due; its panel shows after the
    // club-name prompt on the first start
    DailyGiftPanel {
        id: dailyGift
        objectName: "dailyGift"
        newsShown: controller.newAppShowing
        nameDialogShown: clubName.namePanel.shown || clubName.namePanel.showPending
    }
    Connections {
        target: clubName
        function onPromptClosed() { dailyGift.checkDailyReward(true) }
    }

    // the club's name, read from the settings as the screen opens, and on the very first start the
    // prompt for one (its dialog is made after the first frame)
    ClubNameScript {
        id: clubName
        objectName: "clubNameScript"
    }

    ScreenBackground {}

    // the settings, top right
    Rectangle {
        id: settingsButton
        objectName: "settingsButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 22
        width: 60
        height: 60
        radius: 30
        color: settingsTap.pressed ? Qt.darker(Theme.panel, 1.3) : Theme.panel
        border.color: Theme.panelEdge
        border.width: 2
        scale: settingsTap.pressed ? 0.93 : 1
        Behavior on scale { NumberAnimation { duration: GameTime.ms(0.08) } }
        GameText {
            anchors.centerIn: parent
            text: "\u2699"
            color: Theme.gold
            font.pixelSize: 36
        }
        MouseArea { id: settingsTap; anchors.fill: parent; onClicked: controller.settingsShow() }
        KeyTap { objectName: "settingsKey"; name: "Settings"; ringRadius: 30; onActivated: controller.settingsShow() }
    }

    // a wide window: the name and the menu in the left half, the showcase in the right
    readonly property real menuCentre: Theme.landscape ? width * 0.3 : width / 2

    Column {
        id: header
        x: root.menuCentre - width / 2
        y: Theme.landscape ? 30 : 56
        spacing: 4

        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ZEMBRA"
            color: Theme.gold
            font.pixelSize: 64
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
        Item { width: 1; height: 14 }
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
                text: clubName.clubName
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    PackShowcase {
        id: showcase
        objectName: "packShowcase"
        home: controller
        x: Theme.landscape ? root.width * 0.75 - width / 2 : (root.width - width) / 2
        y: Theme.landscape ? (root.height - height) / 2 + 20 : header.y + header.height + 4
    }

    // a plain column: the home screen's first frame needs no layouts module
    Column {
        id: menu
        x: root.menuCentre - width / 2
        y: Theme.landscape ? header.y + header.height + 18 : showcase.y + showcase.height + 6
        spacing: 14

        Repeater {
            model: [
                { name: "packsButton", label: "OPEN PACKS", screen: "SelectPack", go: function() { nav.StartOpening() } },
                { name: "squadsButton", label: "SQUADS", screen: "SquadBuilderMain", go: function() { nav.SquadBuilder() } },
                { name: "challengesButton", label: "CHALLENGES", screen: "SelectSBC", go: function() { nav.SquadBuilderChallenge() } },
                { name: "clubButton", label: "MY CLUB", screen: "MyClub", go: function() { nav.MyClub() } }
            ]
            // plain buttons: the first frame loads no Qt Quick Controls
            delegate: MenuButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                width: 360
                height: 64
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
        x: root.menuCentre - width / 2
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
        objectName: "version"
        // under the menu, or in a wide window in the right corner under the showcase
        x: Theme.landscape ? root.width - width - 22 : (root.width - width) / 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.landscape ? 14 : 22
        text: "v" + Qt.application.version
        color: Theme.textDim
        opacity: 0.6
        font.family: Theme.font
        font.pixelSize: Theme.small
    }

    // the maker's other games, once a weekday; the settings on top of everything but the prompts;
    // the club-name prompt; the daily gift's panel. All are made once the first frame is on
    // screen, or at once when one is asked to open before
    LaterLoader {
        z: 40
        file: "NewAppPanel.qml"
        initial: ({ home: controller })
        control: controller.newAppPanel
    }
    LaterLoader {
        z: 45
        file: "SettingsPanel.qml"
        initial: ({ home: controller })
        control: controller.settingsPanel
    }
    LaterLoader {
        z: 50
        file: "ClubNameDialog.qml"
        initial: ({ script: clubName })
        control: clubName.namePanel
    }
    LaterLoader {
        z: 20
        file: "GiftPanel.qml"
        initial: ({ controller: dailyGift })
        control: dailyGift.giftPanel
        // the first start's prompt comes with the screen: the gift it leads to stands ready with it
        needed: clubName.namePanel.showPending || clubName.namePanel.shown
    }
}
