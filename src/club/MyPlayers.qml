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

    ScreenHeader {
        id: header
        title: "MY PLAYERS"
        subtitle: classes.ownedTotal + " of " + classes.catalogueTotal + " cards collected"
        subtitleItem.objectName: "ownedTotal"
        onBack: classes.goBackDialog()
    }

    GridView {
        id: grid
        objectName: "classGrid"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; leftMargin: 20; rightMargin: 20; topMargin: 8; bottomMargin: 20 }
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
}
