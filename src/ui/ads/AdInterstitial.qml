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
    // a window wider than tall gets the page on its side: the picture on the left, the words right
    readonly property bool wide: width > height

    anchors.fill: parent
    z: 2000
    visible: opacity > 0 || shown
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: GameTime.ms(0.25); easing.type: Easing.OutQuad } }

    // the back key closes it only when its close button could
    function back() { DesktopAds.closeInterstitial() }

    // over everything while it stands: the keyboard and a screen reader stay on it, and start on
    // its close button
    property Item firstFocus: closeKey
    Accessible.role: Accessible.Dialog
    Accessible.name: "Advertisement"
    onShownChanged: ScreenSwitcher.setOverlay(root, shown)
    Component.onCompleted: if (shown) ScreenSwitcher.setOverlay(root, true)
    Component.onDestruction: ScreenSwitcher.setOverlay(root, false)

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
        width: root.wide ? Theme.designHeight : Theme.designWidth
        height: root.wide ? Theme.designWidth : Theme.designHeight
        anchors.centerIn: parent
        scale: root.wide ? Math.min(root.width / width, root.height / height) : root.stageScale

        // rays behind the picture
        Repeater {
            model: 12
            Rectangle {
                required property int index
                x: art.x + art.width / 2 - width / 2
                y: art.y + art.height / 2 - height / 2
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
            anchors { top: parent.top; topMargin: root.wide ? 34 : 110; left: parent.left; right: parent.right; leftMargin: root.wide ? 90 : 30; rightMargin: root.wide ? 90 : 30 }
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
            id: art
            promotion: root.promotion
            width: root.wide ? 280 : 320
            height: root.wide ? 368 : 420
            x: root.wide ? 120 : (parent.width - width) / 2
            y: root.wide ? title.y + title.height + 20 : title.y + title.height + 40
        }

        GameText {
            x: root.wide ? art.x + art.width + 60 : 50
            width: root.wide ? parent.width - x - 60 : parent.width - 100
            y: root.wide ? art.y + (art.height - height) / 2 : footer.y - 34 - height
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.promotion.text === undefined ? "" : root.promotion.text
            font.pixelSize: 24
            lineHeight: 1.15
        }

        GameText {
            id: footer
            anchors { bottom: parent.bottom; bottomMargin: root.wide ? 24 : 60; horizontalCenter: parent.horizontalCenter }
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
            // Tab reaches it; Enter closes once the wait is over, and the wait is told meanwhile
            KeyTap {
                id: closeKey
                objectName: "interstitialCloseKey"
                name: "Close advertisement"
                description: DesktopAds.closeEnabled ? "" : "Can be closed in " + DesktopAds.closeCountdown
                                                            + (DesktopAds.closeCountdown === 1 ? " second" : " seconds")
                ringRadius: 30
                onActivated: DesktopAds.closeInterstitial()
            }
        }
    }
}
