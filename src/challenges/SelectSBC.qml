import QtQuick
import Zembra
import QtQuick.Controls.Basic

// The challenge list: the main categories, then the sub-categories of one, then their challenges,
// each level fading in. A tap goes one level down (or shows why not), the back button one level
// up. A completed sub-category shows its reward on a panel.
Item {
    id: root
    objectName: "SelectSBC"

    OnSelectSBC {
        id: challenges
        onFadeInRequested: fade.restart()
        onScrollReset: list.positionViewAtBeginning()
    }

    ListFade {
        id: fade
        target: challenges
    }

    ScreenBackground {}

    ScreenHeader {
        id: header
        title: "CHALLENGES"
        subtitle: challenges.heading !== "" ? challenges.heading : "Build squads, earn rewards"
        onBack: challenges.goBack()
    }

    ListView {
        id: list
        objectName: "sbcList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.topMargin: 8
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 14
        clip: true
        bottomMargin: 24
        opacity: challenges.listOpacity
        model: challenges.items
        boundsBehavior: Flickable.StopAtBounds
        delegate: SbcListItem {
            level: challenges.level
            onTapped: row => challenges.tapItem(row)
        }
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    SbcCompletedPanel {
        id: completed
        controller: challenges
    }
}
