import QtQuick
import Zembra

// The full-screen advertisement over the whole window: one promotion, large, and a close button
// that can be pressed once the ads service's wait is over (it counts down until then). While it
// stands nothing under it takes a tap.
Item {
    id: root
    objectName: "adInterstitial"
    readonly property bool shown: DesktopAds.interstitialShown
    readonly property var promotion: DesktopAds.interstitialPromotion
    property real stageScale: 1

    anchors.fill: parent
    z: 2000
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: GameTime.ms(0.25); easing.type: Easing.OutQuad } }

    // the back key closes it only when its close button could
    function back() { DesktopAds.closeInterstitial() }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#050b1a" }
            GradientStop { position: 0.5; color: "#132e66" }
            GradientStop { position: 1; color: "#050b1a" }
        }
    }
    MouseArea { anchors.fill: parent } // nothing under it takes a tap

    Item {
        id: page
        width: Theme.designWidth
        height: Theme.designHeight
        anchors.centerIn: parent
        scale: root.stageScale

        // rays behind the picture
        Repeater {
            model: 12
            Rectangle {
                required property int index
                x: page.width / 2 - width / 2
                y: 380 - height / 2
                width: 26
                height: 760
                color: Theme.gold
                opacity: 0.06
                rotation: index * 15
            }
        }

        GameText {
            id: title
            objectName: "interstitialTitle"
            anchors { top: parent.top; topMargin: 110; left: parent.left; right: parent.right; leftMargin: 30; rightMargin: 30 }
            horizontalAlignment: Text.AlignHCenter
            text: root.promotion.title === undefined ? "" : root.promotion.title
            color: Theme.gold
            font.bold: true
            font.pixelSize: 44
            font.letterSpacing: 3
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
        }

        AdPromotionArt {
            promotion: root.promotion
            width: 320
            height: 420
            anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 40 }
        }

        GameText {
            anchors { bottom: footer.top; bottomMargin: 34; left: parent.left; right: parent.right; leftMargin: 50; rightMargin: 50 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.promotion.text === undefined ? "" : root.promotion.text
            font.pixelSize: 24
            lineHeight: 1.15
        }

        GameText {
            id: footer
            anchors { bottom: parent.bottom; bottomMargin: 60; horizontalCenter: parent.horizontalCenter }
            text: "ZEMBRA \u2022 THE FOOTBALL-CARD GAME"
            font.pixelSize: 15
            font.letterSpacing: 2
            color: Theme.textDim
        }

        Rectangle {
            anchors { left: parent.left; top: parent.top; margins: 24 }
            width: 44
            height: 26
            radius: 5
            color: "transparent"
            border.color: Theme.textDim
            GameText { anchors.centerIn: parent; text: "AD"; font.pixelSize: 13; font.bold: true; color: Theme.textDim }
        }

        Rectangle {
            id: closeButton
            objectName: "interstitialClose"
            anchors { right: parent.right; top: parent.top; margins: 18 }
            width: 60
            height: 60
            radius: 30
            color: DesktopAds.closeEnabled ? (closeArea.pressed ? Qt.darker(Theme.gold, 1.3) : Theme.gold) : "#33415f"
            border.color: DesktopAds.closeEnabled ? "white" : Theme.textDim
            border.width: 2
            GameText {
                anchors.centerIn: parent
                text: DesktopAds.closeEnabled ? "\u2715" : DesktopAds.closeCountdown
                color: DesktopAds.closeEnabled ? Theme.night : Theme.text
                font.bold: true
                font.pixelSize: 26
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                anchors.margins: -10
                onClicked: DesktopAds.closeInterstitial()
            }
        }
    }
}
