import QtQuick
import Zembra

// The saved packs: a tile each, in the order they were saved; a tap shows or deletes one.
Item {
    id: root
    objectName: "ShowPacks"

    ScreenBackground {}

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        text: "SAVED PACKS"
        color: Theme.gold
        font.family: Theme.font
        font.pixelSize: Theme.title
        font.bold: true
        font.letterSpacing: 4
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 6
        text: packs.fill.count === 1 ? "1 pack" : packs.fill.count + " packs"
        color: Theme.textDim
        font.family: Theme.font
        font.pixelSize: Theme.small
    }

    SavedList {
        id: packs
        objectName: "savedPacks"
        isSquad: false
        homeScene: "MyClub"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: back.top; margins: 32; topMargin: 48 }
    }

    GameButton {
        id: back
        objectName: "backButton"
        anchors { left: parent.left; bottom: parent.bottom; margins: 28 }
        width: 150; height: 56
        text: "BACK"
        plate: Theme.panel
        labelColor: Theme.text
        onClicked: packs.canvas.backButton()
    }
}
