import QtQuick
import Zembra

// The home screen's daily gift: the seven-day calendar with today's gift marked "TODAY". The gift
// is in the club before the panel opens; the panel only shows it. Its controller belongs to the
// screen, which makes the panel after its first frame: the controller opens it by itself when a
// gift is due, after the club-name prompt and once the news panel has gone; it closes with its
// button, a tap beside it or the back key.
//     DailyGiftPanel { id: gift; ... }
//     GiftPanel { controller: gift }
Item {
    id: root
    required property DailyGiftPanel controller
    readonly property alias dialog: dialog

    anchors.fill: parent
    z: 20

    // the calendar the controller fills when it gives the gift
    Binding { target: root.controller; property: "calendar"; value: strip.script }

    // the home screen dims behind the open panel, and a tap beside it closes it
    Rectangle {
        anchors.fill: parent
        visible: dialog.visible
        color: "#000000"
        opacity: dialog.opacity * 0.7
    }
    MouseArea {
        anchors.fill: parent
        visible: dialog.visible
        onClicked: root.controller.closeGift()
    }

    PanelScript {
        id: dialog
        objectName: "giftPanel"
        title: "Daily gift"
        control: root.controller.giftPanel
        // a wide window: the calendar across the whole panel with lower days, the hint and
        // COLLECT side by side under it
        width: Theme.landscape ? 900 : 520
        height: Theme.landscape ? 520 : 640
        anchors.centerIn: parent

        Rectangle {
            anchors.fill: parent
            radius: 24
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#20386e" }
                GradientStop { position: 1.0; color: Theme.night }
            }
            border.color: Theme.gold
            border.width: 3
            MouseArea { anchors.fill: parent } // taps inside stay inside
        }

        Column {
            id: heading
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.landscape ? 14 : 30 }
            spacing: 8

            GameText {
                objectName: "giftTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "DAILY GIFT"
                color: Theme.gold
                font.pixelSize: 34
                font.bold: true
                font.letterSpacing: 4
                style: Text.Raised
                styleColor: Theme.goldDark
            }
            GameText {
                objectName: "giftDayText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "DAY " + root.controller.day + " OF 7"
                color: Theme.text
                font.bold: true
                font.letterSpacing: 2
            }
        }

        // the band the days slide along, in the colour their edges fade into
        Rectangle {
            x: strip.x; y: strip.y
            width: strip.width; height: strip.height
            color: strip.edgeColor
            border.color: Theme.panelEdge
            border.width: 1
        }
        DailyRewardStrip {
            id: strip
            objectName: "giftCalendar"
            anchors { left: parent.left; top: heading.bottom; topMargin: Theme.landscape ? 8 : 24; margins: 3 }
            // from one edge of the panel to the other, where the days fade out
            width: parent.width - 6
            dayHeight: Theme.landscape ? 300 : 340
            edgeColor: "#15284f"
        }

        GameText {
            id: giftHint
            objectName: "giftHint"
            x: 36
            y: Theme.landscape ? giftClose.y + (giftClose.height - height) / 2 : strip.y + strip.height + 14
            width: Theme.landscape ? giftClose.x - x - 24 : parent.width - 72
            horizontalAlignment: Theme.landscape ? Text.AlignLeft : Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Come back tomorrow for the next gift. Miss a day and the week starts over!"
            color: Theme.textDim
            font.pixelSize: Theme.small
        }

        GameButton {
            id: giftClose
            objectName: "giftClose"
            x: Theme.landscape ? parent.width - width - 36 : (parent.width - width) / 2
            anchors { bottom: parent.bottom; bottomMargin: Theme.landscape ? 22 : 28 }
            width: Theme.landscape ? 240 : 260
            text: "COLLECT"
            onClicked: root.controller.closeGift()
        }
    }
}
