import QtQuick
import Zembra

// The top of a screen: the back button on the left, the title (and a line under it) centred
// between the corners, and whatever the screen puts inside on the right. onBack is the
// screen's back step; the back button keeps the name "backButton".
Item {
    id: root
    property string title
    property string subtitle
    property alias titleItem: titleText
    property alias subtitleItem: subtitleText
    property alias backButton: back
    property bool showBack: true
    default property alias trailing: corner.data
    signal back()

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: subtitle === "" ? 80 : 96

    BackButton {
        id: back
        visible: root.showBack
        onClicked: root.back()
    }

    // the right corner, level with the back button
    Item {
        id: corner
        x: root.width - back.x - back.width
        y: back.y
        width: back.width
        height: back.height
    }

    GameText {
        id: titleText
        x: back.x + back.width + 8
        width: root.width - 2 * x
        anchors.verticalCenter: back.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        visible: text !== ""
        text: root.title
        color: Theme.gold
        font.pixelSize: Theme.title + 2
        font.bold: true
        font.letterSpacing: 4
        style: Text.Raised
        styleColor: Theme.goldDark
    }
    GameText {
        id: subtitleText
        anchors { horizontalCenter: parent.horizontalCenter; top: titleText.bottom; topMargin: 4 }
        width: titleText.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        visible: text !== ""
        text: root.subtitle
        color: Theme.textDim
        font.pixelSize: Theme.small
    }
}
