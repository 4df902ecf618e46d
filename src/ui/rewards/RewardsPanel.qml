pragma ComponentBehavior: Bound
import QtQuick
import Zembra

// A row of rewards, centred. The tiles shrink (down to minItemWidth) so that the whole row fits
// within the panel's width and height;
// a longer row scrolls sideways. Its controller is `script` (RewardsPanelScript): set the reward
// texts there and call fillRewardsScroll.
//     RewardsPanel { id: rewards; width: 460 }
//     rewards.script.rewardPack = "3:2"; rewards.script.fillRewardsScroll(false)
Item {
    id: root
    readonly property alias script: script
    property real itemWidth: 150
    property real itemHeight: 240
    property real minItemWidth: 100
    property real spacing: 14

    readonly property int count: parentScroll.count
    // as wide as the row lets every tile be, and never taller than the panel
    readonly property real tileWidth: count === 0 ? itemWidth
        : Math.max(minItemWidth, Math.min(itemWidth, (width - (count - 1) * spacing) / count,
                                          height > 0 ? height * itemWidth / itemHeight : itemWidth))
    readonly property real tileHeight: tileWidth * itemHeight / itemWidth
    readonly property real rowWidth: count * (tileWidth + spacing) - spacing

    implicitWidth: 3 * itemWidth + 2 * spacing
    implicitHeight: itemHeight

    RewardsPanelScript { id: script }

    ListView {
        id: parentScroll
        objectName: "parentScroll"
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: root.spacing
        clip: true
        interactive: root.rowWidth > width
        boundsBehavior: Flickable.StopAtBounds
        // a row narrower than the panel sits in its middle
        leftMargin: Math.max(0, (width - root.rowWidth) / 2)
        model: script.items
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            width: root.tileWidth
            height: parentScroll.height
            RewardItem {
                modelData: slot.modelData
                index: slot.index
                width: root.tileWidth
                height: root.tileHeight
                anchors.verticalCenter: parent.verticalCenter
                todayColor: script.todayColor
            }
        }
    }
}
