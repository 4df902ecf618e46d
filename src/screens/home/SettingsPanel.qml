import QtQuick
import Zembra

// The settings panel of the home screen: the sound and music switches, the maker's pages on
// three social networks, the rating link and the privacy policy.
ClubDialog {
    id: root
    required property HomeButtons home
    objectName: "settings"
    title: "SETTINGS"
    panel.control: root.home.settingsPanel
    // a wide window: the switches and the networks on the left, the links and CLOSE on the right
    plateWidth: Theme.landscape ? 820 : 460

    Grid {
        id: sides
        width: parent.width
        columns: Theme.landscape ? 2 : 1
        columnSpacing: 28
        rowSpacing: 14
        readonly property real sideWidth: Theme.landscape ? (width - columnSpacing) / 2 : width

        Column {
            id: leftSide
            width: sides.sideWidth
            spacing: 14

            SettingsSwitch {
                objectName: "soundButton"
                label: "SOUND"
                picture: root.home.soundPicture
                onToggled: root.home.soundToggle()
            }
            SettingsSwitch {
                objectName: "musicButton"
                label: "MUSIC"
                picture: root.home.musicPicture
                onToggled: root.home.musicToggle()
            }

            GameText {
                width: parent.width
                topPadding: 6
                text: "FOLLOW US"
                color: Theme.textDim
                font.pixelSize: Theme.small
                font.bold: true
                font.letterSpacing: 3
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26
                Repeater {
                    model: [
                        { name: "facebookButton", label: "Facebook", glyph: "f", plate: "#3b5bdb", go: function() { root.home.facebook() } },
                        { name: "twitterButton", label: "Twitter", glyph: "t", plate: "#1c9bd8", go: function() { root.home.twitter() } },
                        { name: "instagramButton", label: "Instagram", glyph: "", plate: "#c13584", go: function() { root.home.instagram() } }
                    ]
                    delegate: Rectangle {
                        id: social
                        required property var modelData
                        objectName: modelData.name
                        width: 64
                        height: 64
                        radius: 32
                        color: socialTap.pressed ? Qt.darker(modelData.plate, 1.3) : modelData.plate
                        border.color: Qt.lighter(modelData.plate, 1.4)
                        border.width: 2
                        scale: socialTap.pressed ? 0.93 : 1
                        Behavior on scale { NumberAnimation { duration: GameTime.ms(0.08) } }
                        Text {
                            anchors.centerIn: parent
                            visible: social.modelData.glyph !== ""
                            text: social.modelData.glyph
                            color: "white"
                            font.family: Theme.font
                            font.pixelSize: 34
                            font.bold: true
                        }
                        // a camera for the picture network
                        Rectangle {
                            visible: social.modelData.glyph === ""
                            anchors.centerIn: parent
                            width: 32; height: 32; radius: 10
                            color: "transparent"
                            border.color: "white"; border.width: 3
                            Rectangle {
                                anchors.centerIn: parent
                                width: 13; height: 13; radius: 6.5
                                color: "transparent"
                                border.color: "white"; border.width: 3
                            }
                            Rectangle { x: 21; y: 5; width: 4; height: 4; radius: 2; color: "white" }
                        }
                        MouseArea { id: socialTap; anchors.fill: parent; onClicked: social.modelData.go() }
                        KeyTap { name: social.modelData.label; ringRadius: 32; onActivated: social.modelData.go() }
                    }
                }
            }
        }

        // beside the left side, level with its middle
        Item {
            width: sides.sideWidth
            height: Theme.landscape ? leftSide.height : rightSide.height
            Column {
                id: rightSide
                width: parent.width
                y: Theme.landscape ? (parent.height - height) / 2 : 0
                spacing: 14

                GameButton {
                    objectName: "rateButton"
                    width: parent.width
                    height: 58
                    text: "\u2605 RATE THE GAME"
                    onClicked: root.home.rateGame()
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24
                    GameText {
                        objectName: "privacyButton"
                        text: "Privacy policy"
                        color: privacyTap.pressed ? Theme.gold : Theme.textDim
                        font.pixelSize: Theme.small
                        font.underline: true
                        MouseArea { id: privacyTap; anchors.fill: parent; anchors.margins: -10; onClicked: root.home.privacy() }
                        KeyTap { objectName: "privacyKey"; name: "Privacy policy"; ringRadius: 6; onActivated: root.home.privacy() }
                    }
                }
                GameButton {
                    objectName: "settingsClose"
                    width: parent.width
                    height: 56
                    text: "CLOSE"
                    plate: Theme.panel
                    labelColor: Theme.text
                    onClicked: root.home.noDialog()
                }
            }
        }
    }
}
