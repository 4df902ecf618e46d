import QtQuick
import Zembra

// The store's follow and rate prompts: at most one a day, each a dialog over the store with the
// reward it pays and its buttons. Its controller decides whether one comes when the store opens;
// the buttons only tell it what was tapped.
Item {
    id: root
    required property OnSelectPack store
    readonly property alias controller: promo

    anchors.fill: parent
    z: 20

    PromoPanelController {
        id: promo
        scrollPacks: root.store
        followRewards: followRewards.script
        rateRewards: rateRewards.script
    }

    // the store dims behind an open prompt; a tap beside it closes it
    Rectangle {
        anchors.fill: parent
        visible: follow.visible || rate.visible
        color: "#000000"
        opacity: Math.max(follow.opacity, rate.opacity) * 0.72
    }
    MouseArea {
        anchors.fill: parent
        visible: follow.visible || rate.visible
        onClicked: follow.visible ? promo.followDismiss() : promo.rateDismiss()
    }

    component Frame: Rectangle {
        anchors.fill: parent
        radius: 24
        border.color: Theme.gold
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#21407e" }
            GradientStop { position: 1; color: Theme.panel }
        }
        MouseArea { anchors.fill: parent } // taps inside stay inside
    }
    component CloseCross: Rectangle {
        id: cross
        signal tapped()
        anchors { right: parent.right; top: parent.top; margins: 14 }
        width: 46
        height: 46
        radius: 23
        color: crossArea.pressed ? "#0b1630" : "#1a2d59"
        border.color: Theme.textDim
        GameText { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: 22; font.bold: true; color: Theme.textDim }
        MouseArea { id: crossArea; anchors.fill: parent; anchors.margins: -8; onClicked: cross.tapped() }
        KeyTap { name: "Close"; ringRadius: 23; onActivated: cross.tapped() }
    }
    component NetworkButton: Rectangle {
        id: network
        property string label
        property string caption
        property color plate
        signal tapped()
        width: 120
        height: 120
        radius: 20
        color: networkArea.pressed ? Qt.darker(plate, 1.3) : plate
        border.color: "white"
        border.width: 2
        GameText {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
            text: network.label
            font.pixelSize: 44
            font.bold: true
        }
        GameText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            text: network.caption
            font.pixelSize: 13
            font.bold: true
            font.letterSpacing: 1
        }
        MouseArea { id: networkArea; anchors.fill: parent; onClicked: network.tapped() }
        KeyTap { name: network.caption; ringRadius: 20; onActivated: network.tapped() }
    }

    // a wide window: the reward on the left, what to tap beside it
    readonly property real rewardsWidth: Theme.landscape ? 440 : 448

    PanelScript {
        id: follow
        objectName: "followPanel"
        title: "Follow us"
        control: promo.followPanel
        backAction: function() { promo.followDismiss() }
        width: Theme.landscape ? 920 : 500
        height: Theme.landscape ? 450 : 650
        anchors.centerIn: parent

        Frame {}
        CloseCross { objectName: "followClose"; onTapped: promo.followDismiss() }

        Column {
            anchors { fill: parent; margins: 26; topMargin: 40 }
            spacing: 16
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "FOLLOW US!"
                color: Theme.gold
                font.pixelSize: 38
                font.bold: true
                font.letterSpacing: 3
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Follow Zembra on one of these networks and this reward is yours, once:"
                font.pixelSize: 19
                color: Theme.text
            }
            Grid {
                columns: Theme.landscape ? 2 : 1
                rowSpacing: 16
                columnSpacing: 22
                RewardsPanel {
                    id: followRewards
                    objectName: "followRewards"
                    width: root.rewardsWidth
                    height: 250
                }
                Item {
                    width: Theme.landscape ? follow.width - 52 - 22 - root.rewardsWidth : root.rewardsWidth
                    height: Theme.landscape ? 250 : networks.height
                    Row {
                        id: networks
                        anchors.centerIn: parent
                        spacing: Theme.landscape ? 14 : 22
                        NetworkButton {
                            objectName: "facebookButton"; label: "f"; caption: "FACEBOOK"; plate: "#3b5cb8"
                            onTapped: promo.facebookClick()
                        }
                        NetworkButton {
                            objectName: "twitterButton"; label: "t"; caption: "TWITTER"; plate: "#1d9bf0"
                            onTapped: promo.twitterClick()
                        }
                        NetworkButton {
                            objectName: "instagramButton"; label: "\u25ce"; caption: "INSTAGRAM"; plate: "#c13584"
                            onTapped: promo.instagramClick()
                        }
                    }
                }
            }
        }
        GameText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            text: "Tap a network to follow"
            font.pixelSize: 15
            color: Theme.textDim
        }
    }

    PanelScript {
        id: rate
        objectName: "ratePanel"
        title: "Rate the game"
        control: promo.ratePanel
        backAction: function() { promo.rateDismiss() }
        width: Theme.landscape ? 880 : 500
        height: Theme.landscape ? 470 : 600
        anchors.centerIn: parent

        Frame {}
        CloseCross { objectName: "rateClose"; onTapped: promo.rateDismiss() }

        Column {
            anchors { fill: parent; margins: 26; topMargin: Theme.landscape ? 26 : 40 }
            spacing: 16
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "ENJOYING ZEMBRA?"
                color: Theme.gold
                font.pixelSize: 34
                font.bold: true
                font.letterSpacing: 2
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "\u2605\u2605\u2605\u2605\u2605"
                color: Theme.gold
                font.pixelSize: 46
            }
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Rate the game in the store and this reward is yours, once:"
                font.pixelSize: 19
            }
            RewardsPanel {
                id: rateRewards
                objectName: "rateRewards"
                width: root.rewardsWidth
                height: 250
            }
        }
        GameButton {
            objectName: "rateButton"
            // under the reward, or in a wide window beside it
            x: Theme.landscape ? 26 + root.rewardsWidth + (parent.width - 26 - root.rewardsWidth - width) / 2 : (parent.width - width) / 2
            anchors { bottom: parent.bottom; bottomMargin: Theme.landscape ? 26 + (250 - height) / 2 : 34 }
            width: Theme.landscape ? 320 : 300
            text: "RATE NOW"
            fontSize: 22
            onClicked: promo.rateGame()
        }
    }
}
