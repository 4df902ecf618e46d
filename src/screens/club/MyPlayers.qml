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
        // two columns in portrait, three (or more on a very wide stage) in landscape
        cellWidth: width / (Theme.landscape ? Math.max(3, Math.floor(width / 400)) : 2)
        cellHeight: 162
        clip: true
        // every class tile is made at once: Tab goes through all of them in order
        cacheBuffer: 4000
        // the arrows move the keyboard's focus from tile to tile, not the grid's own current item
        keyNavigationEnabled: false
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
