import QtQuick
import Zembra

// The saved packs: a tile each, in the order they were saved; a tap shows or deletes one.
Item {
    id: root
    objectName: "ShowPacks"

    ScreenBackground {}

    ScreenHeader {
        id: header
        title: "SAVED PACKS"
        subtitle: packs.fill.count === 1 ? "1 pack" : packs.fill.count + " packs"
        onBack: packs.canvas.backButton()
    }

    SavedList {
        id: packs
        objectName: "savedPacks"
        isSquad: false
        homeScene: "MyClub"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 32; topMargin: 16 }
    }
}
