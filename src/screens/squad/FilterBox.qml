import QtQuick
import Zembra

// One filter of the player search: a title and a drop-down whose three children are the hint
// "ANY" (while reset), the caption with the chosen option and the clear button (while active).
Item {
    id: root

    required property SearchFilter filter
    property string title
    // a choice was made, the clear button was pressed, the list is opening
    signal picked()
    signal cleared()
    signal listOpened()

    readonly property alias box: box
    readonly property bool listOpen: box.listOpen
    function closeList() { box.popup.close() }
    function keepFocus() {
        box.forceActiveFocus(Qt.TabFocusReason)
        // the box may have had the focus already, handed on from the clear button as it went
        box.focusReason = Qt.TabFocusReason
    }

    implicitWidth: 160
    implicitHeight: 58

    GameText {
        id: heading
        text: root.title
        color: Theme.textDim
        font.pixelSize: 12
        font.bold: true
        font.letterSpacing: 1
    }

    GameComboBox {
        id: box
        objectName: root.objectName + "Box"
        label: root.title.charAt(0) + root.title.slice(1).toLowerCase()
        anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 3 }
        height: 38
        model: root.filter.options
        currentIndex: root.filter.currentIndex
        font.pixelSize: 15
        plate: root.filter.active ? Theme.deep : "#22000000"
        edge: root.filter.active ? Theme.gold : Theme.panelEdge
        edgeWidth: root.filter.active ? 2 : 1
        radius: 8
        arrowSize: 16
        inset: 10
        rowHeight: 36
        rowFontSize: 15
        onActivated: (index) => {
            root.filter.currentIndex = index
            root.picked()
        }
        popup.onOpened: root.listOpened()
        // the list stands on the window, outside the stage's scale: it takes the box's width as
        // the window shows the box, so a wide window's list is as wide as its box
        popup.onAboutToShow: {
            const left = box.mapToItem(null, 0, 0)
            const right = box.mapToItem(null, box.width, 0)
            box.popup.width = Math.max(box.width, right.x - left.x)
        }

        contentItem: Item {
            Text {
                objectName: root.objectName + "Hint"
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                visible: !root.filter.active
                text: "ANY"
                color: Theme.textDim
                font: box.font
            }
            // a long name takes more lines and shrinks to fit the box, never below a size that
            // reads (the narrower boxes beside a wide window's pitch are drawn larger), and is
            // never cut short; it has the box's whole height
            Text {
                objectName: root.objectName + "Caption"
                anchors { left: parent.left; leftMargin: 4; right: parent.right; rightMargin: 30; top: parent.top; bottom: parent.bottom
                          topMargin: -3; bottomMargin: -3 }
                visible: root.filter.active
                text: root.filter.currentText
                color: Theme.text
                font.family: Theme.condensed
                font.pixelSize: box.font.pixelSize
                font.bold: true
                wrapMode: Text.WordWrap
                maximumLineCount: Theme.landscape ? 3 : 2
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.landscape ? 9 : 12
                lineHeight: 0.95
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }
            Rectangle {
                objectName: root.objectName + "Clear"
                anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                visible: root.filter.active
                width: 26
                height: 26
                radius: 13
                color: Theme.danger
                Text {
                    anchors.centerIn: parent
                    text: "\u00d7"
                    color: "white"
                    font.pixelSize: 18
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    onClicked: root.cleared()
                }
                KeyTap {
                    objectName: root.objectName + "ClearKey"
                    enabled: root.filter.active
                    name: "Clear " + root.title.toLowerCase()
                    ringRadius: 13
                    // the clear button goes with the choice: the keyboard stays on the filter
                    // (once the search has taken the clearing in)
                    onActivated: { root.cleared(); Qt.callLater(root.keepFocus) }
                }
            }
        }
        indicator.visible: !root.filter.active
        // the clear button stands where the arrow was: the chosen name has the rest of the box
        rightPadding: root.filter.active ? 4 : box.inset + box.indicator.width + 8
        // as tall as its rows (a long name's row is taller), at most 320
        popup.height: Math.min(320, box.popup.contentItem.implicitHeight + 8)
    }
}
