pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zembra

// "SBC": a squad-building challenge. The challenge's layout on the pitch (locked slots shown
// locked), its slots filled from the cards owned more than once, the rating and chemistry, the
// objectives with their counter, and the submit that shows the rewards and completes the challenge.
Item {
    id: root
    objectName: "SBC"

    SquadBuilderChallenge {
        id: builder
        onFillRewards: {
            rewards.script.destroyReward()
            rewards.script.rewardPlayer = builder.sbc.rewardPlayer
            rewards.script.rewardCoins = builder.sbc.rewardCoins
            rewards.script.rewardPack = builder.sbc.rewardPack
            rewards.script.fillRewardsScroll(false)
        }
    }

    // in landscape the pitch stands on the left, drawn at its portrait size and scaled to the
    // stage's height; the header, the gauges and the objectives stand in a column on its right
    readonly property bool wide: Theme.landscape
    readonly property real pitchScale: wide ? (root.height - 32) / 808 : 1
    readonly property real columnX: wide ? 10 + 520 * pitchScale + 16 : 0
    readonly property real columnWidth: wide ? root.width - columnX - 14 : root.width

    ScreenBackground {}

    // ---- header: back, objectives with their counter, submit --------------------------------
    BackButton {
        x: root.wide ? root.columnX : 16
        onClicked: builder.backButtonSBC()
    }
    GameButton {
        id: objectivesButton
        objectName: "objectives"
        x: root.columnX + (root.wide ? 70 : 82); y: 16; width: 250; height: 48
        plate: Theme.panel
        labelColor: Theme.text
        onClicked: builder.objectivesPanelShow()
        Accessible.name: "Objectives " + builder.sbc.done + " of " + builder.sbc.total
        contentItem: Item {
            // the counter is the first label of the button
            GameText {
                id: counter
                objectName: "objectivesCounter"
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                text: RichText.toHtml(builder.sbc.counterText)
                textFormat: Text.StyledText
                font.family: Theme.condensed
                font.pixelSize: 22
                font.bold: true
            }
            GameText {
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                text: "OBJECTIVES"
                font.pixelSize: 18
                font.bold: true
            }
        }
    }
    GameButton {
        objectName: "submit"
        x: root.columnX + root.columnWidth - (root.wide ? 0 : 14) - width; y: 16; width: 176; height: 48
        text: "SUBMIT"
        fontSize: 20
        plate: Theme.accent
        enabled: builder.canSubmit
        onClicked: builder.rewardsPanelShow()
    }

    // ---- gauges -------------------------------------------------------------------------------
    Row {
        x: root.wide ? root.columnX + (root.columnWidth - width) / 2 : 20
        y: 76
        spacing: 40
        Gauge {
            objectName: "rating"
            width: 230
            title: "RATING"
            value: builder.rating
            barColour: builder.ratingColour
            fill: builder.ratingFill
        }
        Gauge {
            objectName: "chemistry"
            width: 230
            title: "CHEMISTRY"
            value: builder.chemistry
            barColour: builder.chemistryColour
            fill: builder.chemistryFill
        }
    }

    // ---- the pitch with the challenge's layout ------------------------------------------------
    Pitch {
        x: 10; y: root.wide ? 22 : 142
        width: 520; height: 808
        scale: root.pitchScale
        transformOrigin: Item.TopLeft

        Item {
            objectName: "mySquad"
            anchors.fill: parent
            anchors.topMargin: -20
            anchors.bottomMargin: 10

            FormationInstance {
                squad: builder.squad
                painter: builder.lines
                playerChooser: builder.playerChooser
                chooserScript: chooser.script
                onZoomRequested: (playerId) => zoom.show(playerId)
            }
        }
    }

    // ---- in landscape, the objectives beside the pitch, the rewards under them ------------------
    // The column runs from under the gauges to the foot of the stage. The rewards keep their full
    // size under the rows; the rows take the room left above them and scroll when there are more.
    Item {
        id: beside
        objectName: "objectivesBeside"
        visible: root.wide
        x: root.columnX
        y: 140
        width: root.columnWidth
        height: root.height - y - 10
        readonly property real gap: 8
        readonly property real rewardsFull: 150

        GameText {
            id: besideTitle
            text: "OBJECTIVES"
            color: Theme.textDim
            font.pixelSize: Theme.small
            font.bold: true
            font.letterSpacing: 2
        }
        ListView {
            id: besideList
            y: besideTitle.height + beside.gap
            width: parent.width
            // the room the rewards leave (never less than one row, so that the first is made)
            height: Math.max(64, Math.min(contentHeight,
                                          beside.height - y - beside.gap - (noObjectives.visible ? noObjectives.height + beside.gap : 0)
                                          - beside.rewardsFull))
            spacing: 6
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            // made only in landscape: the portrait screen has its rows in the dialog alone
            model: root.wide ? builder.sbc.currentRows : []
            delegate: ObjectiveRow { width: besideList.width }
            // more rows than the column shows: a bar tells how far the list goes
            ScrollIndicator.vertical: ScrollIndicator {
                objectName: "objectivesBesideScroll"
                active: besideList.interactive
            }
        }
        GameText {
            id: noObjectives
            y: besideList.y + besideList.height + beside.gap
            width: parent.width
            visible: builder.sbc.total === 0
            text: "This challenge sets no objectives."
            color: Theme.textDim
        }
        // the rewards: their title on the left, the tiles beside it
        Item {
            id: rewardsBelow
            y: (noObjectives.visible ? noObjectives.y + noObjectives.height : besideList.y + besideList.height) + beside.gap
            width: parent.width
            height: Math.max(0, Math.min(beside.rewardsFull, beside.height - y))
            GameText {
                id: rewardsTitle
                y: 4
                width: 96
                text: "REWARDS"
                color: Theme.textDim
                font.pixelSize: Theme.small
                font.bold: true
                font.letterSpacing: 2
            }
            RewardsPanel {
                id: preview
                objectName: "rewardsBeside"
                x: rewardsTitle.width + 12
                width: parent.width - x
                height: parent.height
                itemWidth: 100
                itemHeight: 150
                minItemWidth: 60
                spacing: 12
            }
        }
    }
    // the rewards beside the pitch are shown (never granted) while the screen is wide
    function showPreview() {
        preview.script.destroyReward()
        if (!root.wide)
            return
        preview.script.rewardPlayer = builder.sbc.rewardPlayer
        preview.script.rewardCoins = builder.sbc.rewardCoins
        preview.script.rewardPack = builder.sbc.rewardPack
        preview.script.fillRewardsScroll(false)
    }
    onWideChanged: showPreview()
    Component.onCompleted: showPreview()
    Connections {
        target: builder.sbc
        function onChallengeChanged() { root.showPreview() }
    }

    // ---- panels -------------------------------------------------------------------------------
    PlayerChooser {
        id: chooser
        x: root.wide ? root.width - width - 10 : 8
        y: (root.wide ? root.height : 960) - height - 10
        canvas: builder
        control: builder.playerChooser
        isSBC: true
    }

    ClubDialog {
        id: objectivesDialog
        panelName: "objectivesPanel"
        title: "OBJECTIVES"
        plateWidth: 500
        panel.control: builder.objectivesPanel

        ListView {
            id: objectivesList
            objectName: "objectivesList"
            width: parent.width
            height: Math.min(contentHeight, 6 * 70)
            spacing: 6
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: builder.sbc.rows
            delegate: ObjectiveRow { width: objectivesList.width }
        }
        GameText {
            width: parent.width
            visible: builder.sbc.total === 0
            horizontalAlignment: Text.AlignHCenter
            text: "This challenge sets no objectives."
            color: Theme.textDim
        }
        GameButton {
            objectName: "objectivesClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200; height: 56
            text: "CLOSE"
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: builder.objectivesPanelHide()
        }
    }

    ClubDialog {
        id: rewardsDialog
        panelName: "rewardPanel"
        title: "REWARDS"
        plateWidth: 500
        panel.control: builder.rewardPanel
        // every close of the panel leaves it empty
        Component.onCompleted: rewardsDialog.panel.closeFunction = function() { rewards.script.destroyReward() }

        RewardsPanel {
            id: rewards
            objectName: "rewardsList"
            width: parent.width
            itemWidth: 136
            itemHeight: 218
            spacing: 12
        }
        // what the submit takes: one copy of each card, so a card owned more than once stays
        GameText {
            objectName: "submitNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: (rewards.script.items.length === 0 ? "This challenge pays no reward. " : "")
                  + "One copy of each card in the squad leaves your club."
            color: Theme.textDim
            font.pixelSize: Theme.small
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            GameButton {
                objectName: "rewardsCancel"
                width: 190; height: 56
                text: "CANCEL"
                plate: Theme.panel
                labelColor: Theme.text
                onClicked: builder.rewardsPanelHide()
            }
            GameButton {
                objectName: "rewardsConfirm"
                width: 190; height: 56
                text: "SUBMIT"
                enabled: builder.canSubmit
                onClicked: builder.rewardsPanelSubmit()
            }
        }
    }

    // a slot's card shown large; the search stays usable beside it
    ZoomPanel {
        id: zoom
        framed: false
        modal: false
        anchors.verticalCenterOffset: -50
    }
}
