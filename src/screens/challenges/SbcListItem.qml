pragma ComponentBehavior: Bound
import QtQuick
import Zembra

// One item of the challenge lists, named by its row's id. Its parts by level:
//   main category   name, solved count, icon
//   sub-category    name, solved count, icon, description, reward
//   challenge       name, icon, description, reward, mark ("checkYes" solved, "checkNo" open)
// A tap hands the row to the screen's controller.
Rectangle {
    id: tile
    required property int index
    required property string itemId
    required property string name
    required property string description
    required property string solvedText
    required property string rewardText
    required property string icon
    required property bool solved
    required property string notice
    required property int level
    signal tapped(int row)

    readonly property bool main: level === 0
    readonly property bool challenge: level === 2
    // a main category without sub-categories: shown, but not open yet
    readonly property bool comingSoon: main && notice !== ""

    objectName: itemId
    // two columns on a list that asks for them (in landscape), one otherwise
    readonly property bool paired: ListView.view ? ListView.view.twoColumns === true : false
    readonly property real naturalHeight: Math.max(main ? 136 : 150, texts.implicitHeight + 32)
    width: !ListView.view ? 500 : paired ? (ListView.view.width - ListView.view.spacing) / 2 : ListView.view.width
    height: paired ? ListView.view.rowHeight : naturalHeight
    onNaturalHeightChanged: if (ListView.view) Qt.callLater(ListView.view.measure)
    // from its place in the list's column to its row and column
    transform: Translate {
        x: tile.paired ? (tile.index % 2) * (tile.width + tile.ListView.view.spacing) : 0
        y: tile.paired ? -Math.ceil(tile.index / 2) * (tile.height + tile.ListView.view.spacing) : 0
    }
    radius: 18
    gradient: Gradient {
        GradientStop { position: 0.0; color: tile.solved ? "#1d4a3a" : Theme.panel }
        GradientStop { position: 1.0; color: tile.solved ? "#12302a" : "#101f43" }
    }
    border.color: tile.comingSoon ? Theme.panelEdge : tile.main ? Theme.gold : (tile.solved ? Theme.accent : Theme.panelEdge)
    border.width: 2
    opacity: tile.comingSoon ? 0.75 : 1
    scale: tap.pressed ? 0.97 : 1.0
    Behavior on scale { NumberAnimation { duration: GameTime.ms(0.08) } }

    // the icon, or an empty round plate when it has none
    Item {
        id: iconBox
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: tile.main ? 110 : 100
        height: width
        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: width / 2
            visible: picture.status !== Image.Ready
            color: "#22ffffff"
            border.color: Theme.panelEdge
            border.width: 2
        }
        Image {
            id: picture
            objectName: "icon"
            anchors.fill: parent
            source: tile.icon
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }

    // the right column: the solved count, or the challenge's mark
    Item {
        id: side
        anchors { right: parent.right; rightMargin: 16; top: parent.top; bottom: parent.bottom }
        width: tile.challenge ? 56 : 84

        GameText {
            objectName: "solvedLabel"
            visible: !tile.challenge
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: RichText.toHtml(tile.solvedText)
            textFormat: Text.StyledText
            font.pixelSize: 17
            font.bold: true
            lineHeight: 1.1
            wrapMode: Text.WordWrap
        }

        Rectangle {
            objectName: tile.solved ? "checkYes" : "checkNo"
            visible: tile.challenge
            anchors.centerIn: parent
            width: 48
            height: 48
            radius: 24
            color: tile.solved ? Theme.accent : "transparent"
            border.color: tile.solved ? "white" : Theme.textDim
            border.width: 3
            opacity: tile.solved ? 1 : 0.6
            GameText {
                anchors.centerIn: parent
                visible: tile.solved
                text: "\u2713"
                color: Theme.night
                font.pixelSize: 30
                font.bold: true
            }
        }
    }

    Column {
        id: texts
        anchors { left: iconBox.right; leftMargin: 14; right: side.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 5

        GameText {
            objectName: "name"
            width: parent.width
            text: tile.name
            color: tile.main && !tile.comingSoon ? Theme.gold : Theme.text
            font.pixelSize: tile.main ? 23 : 21
            font.bold: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        GameText {
            objectName: "description"
            width: parent.width
            text: tile.description
            color: Theme.textDim
            font.pixelSize: 15
            wrapMode: Text.WordWrap
            maximumLineCount: tile.main && !tile.paired ? 2 : 3
            elide: Text.ElideRight
        }
        Row {
            visible: !tile.main && tile.rewardText !== ""
            width: parent.width
            spacing: 6
            GameText {
                id: caption
                text: "REWARD"
                color: Theme.gold
                font.pixelSize: 12
                font.bold: true
                font.letterSpacing: 2
                topPadding: 2
            }
            GameText {
                objectName: "reward"
                width: parent.width - caption.width - parent.spacing
                text: tile.rewardText
                color: Theme.text
                font.pixelSize: 14
                wrapMode: Text.WordWrap
                // the narrower tiles of two columns give the reward a line more
                maximumLineCount: tile.paired ? 4 : 3
                elide: Text.ElideRight
            }
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: tile.tapped(tile.index)
    }
    KeyTap {
        name: tile.name
        ringRadius: tile.radius
        onActivated: tile.tapped(tile.index)
    }
}
