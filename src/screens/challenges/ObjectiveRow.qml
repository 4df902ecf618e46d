import QtQuick
import Zembra

// One row of a challenge's objectives list: a mark, the title, what the challenge asks for and
// what the squad has now (the last two carry the game's colour markup). Children in the order
// mark, title, requirement, current.
Rectangle {
    id: row
    required property var modelData
    required property int index

    objectName: "objectiveRow" + index
    height: 64
    radius: 12
    color: index % 2 === 0 ? "#2a000000" : "#18000000"
    border.color: modelData.done ? "#553fd07f" : "#33ffffff"
    border.width: 1

    Rectangle {
        id: mark
        objectName: "objectiveMark"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: row.modelData.done ? Theme.accent : "transparent"
        border.color: row.modelData.done ? Theme.accent : Theme.danger
        border.width: 2
        GameText {
            anchors.centerIn: parent
            text: row.modelData.done ? "\u2713" : ""
            color: Theme.night
            font.pixelSize: 16
            font.bold: true
        }
    }
    GameText {
        objectName: "objectiveTitle"
        x: mark.x + mark.width + 12
        y: 9
        width: requirement.x - x - 10
        text: row.modelData.title
        font.pixelSize: 16
        font.bold: true
        elide: Text.ElideRight
    }
    GameText {
        id: requirement
        objectName: "objectiveRequirement"
        anchors { right: parent.right; rightMargin: 14; top: parent.top; topMargin: 9 }
        text: RichText.toHtml(row.modelData.requirement)
        textFormat: Text.StyledText
        color: Theme.textDim
        font.pixelSize: 15
    }
    GameText {
        objectName: "objectiveCurrent"
        x: mark.x + mark.width + 12
        anchors { bottom: parent.bottom; bottomMargin: 9 }
        text: RichText.toHtml(row.modelData.current)
        textFormat: Text.StyledText
        color: Theme.textDim
        font.pixelSize: 14
    }
}
