import QtQuick
import Zembra

// One card shown large; a tap anywhere closes it. `card.loader` is the large card's widget.
ClubDialog {
    id: root
    objectName: "zoomPanel"
    plateWidth: 400
    property alias card: bigCard

    Card {
        id: bigCard
        objectName: "zoomCard"
        anchors.horizontalCenter: parent.horizontalCenter
        autoLoad: false
        compact: false
        width: 330
    }
    GameButton {
        objectName: "zoomClose"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200; height: 56
        text: "CLOSE"
        plate: Theme.panel
        labelColor: Theme.text
        onClicked: root.panel.closePanel(0)
    }
}
