import QtQuick
import Zembra

// The saved packs (isSquad false) or the saved squads (isSquad true) as tiles in table order,
// with the show/delete dialog. `canvas` is the screen-level ShowOrDelete the dialog's buttons use.
Item {
    id: root
    property alias isSquad: fill.isSquad
    property alias homeScene: canvas.homeScene
    property alias canvas: canvas
    property alias fill: fill
    property string emptyText: isSquad ? "No saved squads yet." : "No saved packs yet."
    // what the back key does while the show/delete dialog is open (by default: close it)
    property var dialogBackAction: null

    ShowOrDelete {
        id: canvas
        objectName: "screenShowOrDelete"
    }

    FillScrollArea {
        id: fill
        objectName: "fillScrollArea"
        myCanvas: canvas
        onFadeInRequested: fadeIn.restart()
    }
    ListFade { id: fadeIn; target: fill }

    // one column of tiles in portrait, two (or more on a very wide stage) side by side in landscape
    GridView {
        id: view
        objectName: "savedList"
        readonly property int columns: Theme.landscape ? Math.max(2, Math.floor(root.width / 420)) : 1
        readonly property real gap: 12
        // side by side, each cell holds its tile and the gap after it: the view reaches one gap
        // past the list's right edge so that the last column's tiles end on that edge
        anchors.fill: parent
        anchors.rightMargin: columns > 1 ? -gap : 0
        cellWidth: width / columns
        cellHeight: (root.isSquad ? 100 : 88) + gap
        clip: true
        opacity: fill.listOpacity
        model: fill.tiles
        boundsBehavior: Flickable.StopAtBounds
        // every tile is made at once: Tab goes through all of them in order
        cacheBuffer: 4000
        // the arrows move the keyboard's focus from tile to tile, not the grid's own current item
        keyNavigationEnabled: false
        delegate: SavedTile {
            required property var modelData
            width: view.cellWidth - (view.columns > 1 ? view.gap : 0)
            height: view.cellHeight - view.gap
            name: modelData.name
            caption: modelData.caption
            detail: modelData.detail
            rating: modelData.rating ?? ""
            chemistry: modelData.chemistry ?? ""
            canvas: fill.myCanvas
        }
    }

    Text {
        id: noSaved
        objectName: "noSaved"
        visible: fill.noSaved
        anchors.centerIn: parent
        text: root.emptyText
        color: Theme.textDim
        font.family: Theme.font
        font.pixelSize: Theme.body
    }

    ClubDialog {
        id: dialog
        objectName: "showOrDeleteDialog"
        parent: root.parent
        panel.control: canvas.myPanel
        panel.backAction: root.dialogBackAction
        title: canvas.selectedPackObject
        // a reader hears what the dialog is about, and the name it is for
        panel.title: (root.isSquad ? "Squad " : "Saved pack ") + canvas.selectedPackObject
        Text {
            width: parent.width
            text: root.isSquad ? "Edit this squad or delete it?" : "Show this pack or delete it?"
            color: Theme.textDim
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.font
            font.pixelSize: Theme.body
        }
        GameButton {
            objectName: "showButton"
            width: parent.width; height: 60
            text: root.isSquad ? "EDIT SQUAD" : "SHOW PACK"
            onClicked: root.isSquad ? canvas.showSquad() : canvas.showPack()
        }
        GameButton {
            objectName: "deleteButton"
            width: parent.width; height: 60
            text: "DELETE"
            plate: Theme.danger
            labelColor: Theme.text
            onClicked: root.isSquad ? canvas.deleteSquad() : canvas.deletePack()
        }
        GameButton {
            objectName: "closeButton"
            width: parent.width; height: 60
            text: "CANCEL"
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: canvas.closePanel()
        }
    }
}
