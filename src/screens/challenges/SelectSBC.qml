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
        onFadeInRequested: { fade.restart(); Qt.callLater(list.measure) }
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
        opacity: challenges.listOpacity
        model: challenges.items
        boundsBehavior: Flickable.StopAtBounds

        // In landscape the tiles stand two by two: each takes the height of the tallest tile of the
        // list (rowHeight) and is moved from its place in the column into its row and column
        // (SbcListItem's shift), so the list is as long as its rows. Every tile is made at once,
        // so that the keyboard reaches the last one.
        readonly property bool twoColumns: Theme.landscape
        property real rowHeight: 150
        function measure() {
            // a call left over from a list already gone
            if (!contentItem)
                return
            let tallest = 0
            // a list property of Qt 6.4 is not iterable with for...of
            const tiles = contentItem.children
            for (let i = 0; i < tiles.length; ++i)
                if (tiles[i].naturalHeight !== undefined)
                    tallest = Math.max(tallest, tiles[i].naturalHeight)
            if (tallest > 0)
                rowHeight = tallest
        }
        onWidthChanged: Qt.callLater(measure)
        cacheBuffer: twoColumns ? 100000 : 320
        // a tile moved up into view is drawn though its place in the column lies below it
        displayMarginEnd: twoColumns ? 100000 : 0
        bottomMargin: twoColumns ? 24 - Math.floor(count / 2) * (rowHeight + spacing) : 24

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
