pragma ComponentBehavior: Bound
import QtQuick
import Zembra

// The seven-day gift calendar: a strip of days 260 apart that slides so that today's gift stands
// in the middle. Set script.rewardDaily (the gift list) and call script.fillDailyRewardScroll(),
// which also grants today's gift.
Item {
    id: root
    readonly property alias script: script
    readonly property real dayWidth: 220
    // a low panel takes lower days
    property real dayHeight: 340

    // the colour the calendar sits on, which its edges fade into
    property color edgeColor: Theme.night

    implicitWidth: 540
    implicitHeight: dayHeight + 24
    clip: true

    RewardsPanelScript { id: script }

    Row {
        id: strip
        objectName: "dailyStrip"
        // with this padding the day at stripX stands with its middle on the calendar's middle
        leftPadding: root.width / 2 + 125 - root.dayWidth / 2
        y: (root.height - root.dayHeight) / 2
        z: 0
        spacing: 260 - root.dayWidth
        x: script.stripX
        Behavior on x { NumberAnimation { duration: GameTime.ms(1); easing.type: Easing.OutExpo } }

        Repeater {
            model: script.items
            delegate: RewardItem {
                width: root.dayWidth
                height: root.dayHeight
                todayColor: script.todayColor
            }
        }
    }

    // the days beside today fade into the calendar's edges
    component EdgeFade: Rectangle {
        width: 70
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: root.edgeColor }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
    EdgeFade { objectName: "calendarFadeLeft"; x: 0 }
    EdgeFade { objectName: "calendarFadeRight"; x: root.width; rotation: 180; transformOrigin: Item.Left }
}
