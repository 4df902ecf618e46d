import QtQuick
import Zembra

// The collection by class: a tile per card class with the share of it the club owns.
Item {
    id: root
    objectName: "MyPlayers"

    MyPlayerController {
        id: classes
        objectName: "myPlayerController"
        onFadeInRequested: fadeIn.restart()
    }
    ListFade { id: fadeIn; target: classes }

    ScreenBackground {}

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        text: "MY PLAYERS"
        color: Theme.gold
        font.family: Theme.font
        font.pixelSize: Theme.title
        font.bold: true
        font.letterSpacing: 4
    }
    Text {
        id: owned
        objectName: "ownedTotal"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 6
        text: classes.ownedTotal + " of " + classes.catalogueTotal + " cards collected"
        color: Theme.textDim
        font.family: Theme.font
        font.pixelSize: Theme.small
    }

    GridView {
        id: grid
        objectName: "classGrid"
        anchors { left: parent.left; right: parent.right; top: owned.bottom; bottom: back.top; leftMargin: 20; rightMargin: 20; topMargin: 20; bottomMargin: 14 }
        cellWidth: width / 2
        cellHeight: 162
        clip: true
        opacity: classes.listOpacity
        boundsBehavior: Flickable.StopAtBounds
        model: classes.tiles
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            ClassTile {
                modelData: parent.modelData
                anchors.fill: parent
                anchors.margins: 6
            }
        }
    }

    GameButton {
        id: back
        objectName: "backButton"
        anchors { left: parent.left; bottom: parent.bottom; margins: 28 }
        width: 150; height: 56
        text: "BACK"
        plate: Theme.panel
        labelColor: Theme.text
        onClicked: classes.goBackDialog()
    }
}
