import QtQuick
import Zembra

// The panel of the maker's other games: their icons, names and a line about each, the way to
// the maker's page in the store, and a close button.
ClubDialog {
    id: root
    required property HomeButtons home
    objectName: "newApp"
    title: "MORE GAMES FROM ZEMBRA"
    // a wide window: the games on the left, the buttons beside them
    plateWidth: Theme.landscape ? 860 : 470
    panel.control: root.home.newAppPanel

    Grid {
        id: sides
        width: parent.width
        columns: Theme.landscape ? 2 : 1
        columnSpacing: 28
        rowSpacing: 14
        readonly property real sideWidth: Theme.landscape ? (width - columnSpacing) / 2 : width

        Column {
            id: leftSide
            width: sides.sideWidth
            spacing: 14
            Repeater {
                model: [
                    { kind: "penalty", name: "Penalty Duel", line: "One shot, one keeper, no second chances.", top: "#3fd07f", bottom: "#13733c" },
                    { kind: "manager", name: "Zembra Manager", line: "Pick the eleven, set the tactic, lift the cup.", top: "#4f7ff0", bottom: "#1d3a8a" },
                    { kind: "keeper", name: "Keeper Legends", line: "Dive, save and collect the greatest keepers.", top: "#f2a33c", bottom: "#b4501a" }
                ]
                delegate: Rectangle {
                    id: game
                    required property var modelData
                    width: parent.width
                    height: 104
                    radius: 16
                    color: "#26000000"
                    border.color: Theme.panelEdge
                    GameIcon {
                        id: icon
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        kind: game.modelData.kind
                        topColor: game.modelData.top
                        bottomColor: game.modelData.bottom
                    }
                    Column {
                        anchors.left: icon.right
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        GameText {
                            width: parent.width
                            text: game.modelData.name
                            font.bold: true
                            color: Theme.gold
                            elide: Text.ElideRight
                        }
                        GameText {
                            width: parent.width
                            text: game.modelData.line
                            font.pixelSize: Theme.small
                            color: Theme.textDim
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                        }
                    }
                }
            }
        }

        // beside the left side, level with its middle
        Item {
            width: sides.sideWidth
            height: Theme.landscape ? leftSide.height : rightSide.height
            Column {
                id: rightSide
                width: parent.width
                y: Theme.landscape ? (parent.height - height) / 2 : 0
                spacing: 14
                GameButton {
                    objectName: "newAppGet"
                    width: parent.width
                    height: 60
                    text: "GET THEM FREE"
                    onClicked: root.home.newAppClick()
                }
                GameButton {
                    objectName: "newAppClose"
                    width: parent.width
                    height: 54
                    text: "CLOSE"
                    plate: Theme.panel
                    labelColor: Theme.text
                    onClicked: root.home.closeNewApp()
                }
            }
        }
    }
}
