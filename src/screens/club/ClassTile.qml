import QtQuick
import Zembra

// A card class of the collection: its name, its small card, a fill bar and the percentage owned.
// A tap lists the owned cards of the class.
Rectangle {
    id: tile
    required property var modelData
    objectName: "classTile_" + modelData.letter
    readonly property string letter: modelData.letter
    readonly property string percentText: modelData.percent
    readonly property real fill: modelData.fill
    height: 150
    radius: 14
    color: tap.pressed ? Qt.darker(Theme.panel, 1.2) : Theme.panel
    border.color: Theme.panelEdge
    border.width: 2

    ShowOrDelete {
        id: sod
        tileName: tile.letter
        percentText: tile.percentText
    }

    Image {
        id: smallCard
        objectName: "classCard"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 22
        width: height * 240 / 300
        source: tile.modelData.background
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
    Text {
        id: className
        objectName: "className"
        anchors { left: smallCard.right; leftMargin: 14; right: parent.right; rightMargin: 12; top: parent.top; topMargin: 12 }
        // a long class name ("POTM - Premier League") takes a third line and shrinks a little,
        // but is never cut short
        height: 60
        text: tile.modelData.name
        color: Theme.text
        font.family: Theme.condensed
        font.pixelSize: 22
        font.bold: true
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        fontSizeMode: Text.Fit
        minimumPixelSize: 13
        verticalAlignment: Text.AlignVCenter
        lineHeight: 0.9
    }
    Text {
        anchors { left: smallCard.right; leftMargin: 14; top: className.bottom; topMargin: 2 }
        text: tile.modelData.count + " / " + tile.modelData.max
        color: Theme.textDim
        font.family: Theme.font
        font.pixelSize: Theme.small
    }
    // the progress group: the bar, then the percentage above its right end
    Item {
        id: progress
        anchors { left: smallCard.right; leftMargin: 14; right: parent.right; rightMargin: 14; bottom: parent.bottom; bottomMargin: 18 }
        height: 44
        Rectangle {
            objectName: "classBar"
            readonly property real fillAmount: tile.fill >= 0 ? tile.fill : 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 12
            radius: 6
            color: "#40000000"
            border.color: Theme.panelEdge
            Rectangle {
                objectName: "classBarFill"
                width: Math.max(parent.fillAmount > 0 ? parent.height : 0, parent.width * parent.fillAmount)
                height: parent.height
                radius: 6
                color: parent.fillAmount >= 1 ? Theme.gold : Theme.accent
            }
        }
        Text {
            id: percentLabel
            objectName: "classPercent"
            anchors { right: parent.right; top: parent.top }
            text: tile.percentText
            color: tile.fill >= 1 ? Theme.gold : Theme.text
            font.family: Theme.condensed
            font.pixelSize: 24
            font.bold: true
        }
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: sod.onClick()
    }
    KeyTap {
        objectName: "classKey_" + tile.letter
        name: tile.modelData.name + ", " + tile.percentText
        onActivated: sod.onClick()
    }
}
