import QtQuick
import Zembra

// One card of the results: waits for its turn (0.5 s + 0.5 s per card before it), then 0.2 s
// more, then fades in over 0.4 s while it grows from half size. A card new to the collection
// wears the "new" badge.
Item {
    id: root

    required property int index
    required property string modelData
    property bool isNew: false
    property bool last: false
    property bool tappable: false
    property real grow: 0

    signal appearing(int k)
    signal shown()
    signal tapped(string playerId)
    signal wantsView(Item item)

    objectName: String(index)
    width: 160
    height: card.height
    opacity: grow
    scale: 0.5

    onGrowChanged: if (grow > scale) scale = grow

    Card {
        id: card
        objectName: "resultCard"
        playerId: root.modelData
        compact: true
        width: root.width

        Rectangle {
            objectName: "newBadge"
            visible: root.isNew
            anchors.right: parent.right
            anchors.rightMargin: 4
            y: 4
            width: newText.implicitWidth + 14
            height: 24
            radius: 12
            color: Theme.danger
            border.color: "white"
            border.width: 2
            Text {
                id: newText
                anchors.centerIn: parent
                text: "new"
                color: "white"
                font.family: Theme.condensed
                font.bold: true
                font.pixelSize: 15
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.tapped(root.modelData)
    }
    KeyTap {
        objectName: "cardKey"
        name: card.loader.Name !== "" ? card.loader.Name + ", " + card.loader.Rating : "Card " + (root.index + 1)
        enabled: root.tappable
        onActivated: root.tapped(root.modelData)
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: GameTime.ms(0.5 + 0.5 * root.index) }
        PauseAnimation { duration: GameTime.ms(0.2) }
        ScriptAction {
            script: {
                root.wantsView(root)
                root.appearing(root.index)
            }
        }
        NumberAnimation { target: root; property: "grow"; from: 0; to: 1; duration: GameTime.ms(0.4); easing.type: Easing.OutQuad }
    }

    // the last card settles the screen half a second after its fade began
    Timer {
        id: settle
        interval: GameTime.ms(0.5)
        onTriggered: root.shown()
    }
    onAppearing: if (last) settle.start()
}
