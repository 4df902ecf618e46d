import QtQuick
import Zembra

// One card shown large over its screen: show(playerId) opens it, and a tap on it (or on the dim
// beside it, or on its CLOSE button) closes it, as does the back key while it is on top.
// Every screen that zooms a card uses it; its look follows the screen:
//   framed: the card on the club's dialog plate, with a CLOSE button;
//   modal:  the screen dimmed behind it, taking no taps; an unframed card that is not modal
//           stands on a dark tile and leaves the rest of the screen usable.
// `card` is the large Card.
PanelScript {
    id: zoom
    objectName: "zoomPanel"
    title: "Card"
    property bool framed: true
    property bool modal: true
    readonly property alias card: bigCard

    anchors.centerIn: parent
    z: 50
    // in landscape the framed card has its CLOSE button beside it, and the unframed tile is only
    // as high as the card needs, so that both fit the lower stage
    width: framed ? (Theme.landscape ? column.implicitWidth + 56 : 400) : (modal ? 360 : 400)
    height: framed ? column.implicitHeight + 56 : (modal ? bigCard.height + 30 : (Theme.landscape ? bigCard.height + 40 : 560))

    function show(playerId) {
        bigCard.images.hideImages()
        zoom.showPanel(0)
        bigCard.playerId = playerId
        bigCard.loader.setPlayer(false)
    }
    function close() { zoom.closePanel(0) }

    // the dim lies on the screen itself, so that it neither grows nor rises with the card
    Rectangle {
        parent: zoom.parent
        anchors.fill: parent
        z: zoom.z - 1
        visible: zoom.modal && zoom.visible
        color: "black"
        opacity: zoom.opacity * 0.6
        MouseArea { anchors.fill: parent; onClicked: zoom.close() }
    }

    Item {
        objectName: zoom.objectName + "Panel"
        readonly property bool moving: zoom.moving
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            visible: zoom.framed
            radius: 22
            gradient: Gradient {
                GradientStop { position: 0; color: "#20386e" }
                GradientStop { position: 1; color: Theme.night }
            }
            border.color: Theme.gold
            border.width: 2
        }
        Rectangle {
            anchors.fill: parent
            visible: !zoom.framed && !zoom.modal
            radius: 20
            color: "#e0061020"
            border.color: Theme.panelEdge
            border.width: 2
        }
        MouseArea {
            objectName: "zoomClose"
            anchors.fill: parent
            onClicked: zoom.close()
        }
        // the unframed card closes from the keyboard as from a tap on it
        KeyTap {
            objectName: "zoomCloseKey"
            enabled: !zoom.framed
            visible: !zoom.framed
            name: "Close"
            ringRadius: 20
            onActivated: zoom.close()
        }

        Grid {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: zoom.framed && !Theme.landscape ? undefined : parent.verticalCenter
            y: 28
            columns: zoom.framed && Theme.landscape ? 2 : 1
            rowSpacing: 14
            columnSpacing: 24
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            Card {
                id: bigCard
                objectName: "zoomCard"
                autoLoad: false
                compact: false
                width: zoom.framed ? 330 : 340
            }
            GameButton {
                objectName: "zoomCloseButton"
                visible: zoom.framed
                width: 200; height: 56
                text: "CLOSE"
                plate: Theme.panel
                labelColor: Theme.text
                onClicked: zoom.close()
            }
        }
    }
}
