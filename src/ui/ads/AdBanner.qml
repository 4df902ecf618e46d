import QtQuick
import Zembra

// The banner strip at the bottom of the window: the promotion the ads service shows now. It is
// drawn at the stage's design width and scaled with the window; without a banner it has no
// height and the screens take the whole window.
Item {
    id: root
    objectName: "adBanner"
    // design size of the strip (the standard banner's proportions at the stage's width)
    readonly property real designHeight: 84
    // the stage's scale as the window would have it with the strip under it
    property real stageScale: 1
    readonly property bool shown: DesktopAds.bannerShown
    readonly property var promotion: DesktopAds.bannerPromotion

    height: shown ? Math.round(designHeight * stageScale) : 0
    visible: shown
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#0c1a3a" }
            GradientStop { position: 0.55; color: "#173a7a" }
            GradientStop { position: 1; color: "#0c1a3a" }
        }
        Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.8 }
    }

    // made once the first frame is on screen (or when a banner comes first)
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        scale: root.stageScale
        transformOrigin: Item.Top
        active: FirstFrame.drawn || root.shown
        sourceComponent: strip
    }

    Component {
        id: strip
        Item {
            objectName: "adBannerStrip"
            width: Theme.designWidth
            height: root.designHeight

            AdPromotionArt {
                id: art
                promotion: root.promotion
                x: 14
                width: 64
                height: 64
                anchors.verticalCenter: parent.verticalCenter
            }

            Column {
                anchors { left: art.right; leftMargin: 14; right: badge.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 2
                GameText {
                    width: parent.width
                    text: root.promotion.title === undefined ? "" : root.promotion.title
                    color: Theme.gold
                    font.bold: true
                    font.pixelSize: 20
                    font.letterSpacing: 1.5
                    elide: Text.ElideRight
                }
                GameText {
                    width: parent.width
                    text: root.promotion.text === undefined ? "" : root.promotion.text
                    font.pixelSize: 13
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            Rectangle {
                id: badge
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                width: 38
                height: 22
                radius: 5
                color: "transparent"
                border.color: Theme.textDim
                border.width: 1
                GameText {
                    anchors.centerIn: parent
                    text: "AD"
                    font.pixelSize: 12
                    font.bold: true
                    color: Theme.textDim
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: DesktopAds.bannerTapped()
    }
}
