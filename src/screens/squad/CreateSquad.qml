import QtQuick
import Zembra

// "CreateSquad": a formation on the pitch, its eleven slots filled from the collection through the
// player search, the squad's rating and chemistry, and saving the squad by name.
Item {
    id: root
    objectName: "CreateSquad"

    SquadBuilderCreate { id: builder }

    // In landscape the pitch lies on its side on the left and the header, the gauges and the
    // player search stand in a column beside it.
    readonly property bool wide: Theme.landscape
    readonly property real sideWidth: 400
    readonly property real sideX: width - sideWidth - 12

    ScreenBackground {}

    // ---- header: back, formation, save ------------------------------------------------------
    BackButton {
        x: root.wide ? root.sideX : 16
        onClicked: builder.backButton()
    }
    GameComboBox {
        id: formationBox
        objectName: "formationDropdown"
        label: "Formation"
        x: root.wide ? root.sideX + 66 : 82
        y: 16; width: root.wide ? 184 : 190; height: 48
        model: builder.formationNames
        currentIndex: builder.formationNames.indexOf(builder.dropdownTextFormation)
        displayText: builder.dropdownTextFormation
        font.bold: true
        onActivated: (index) => builder.chooseFormation(builder.formationNames[index])
    }
    GameButton {
        objectName: "saveButton"
        x: root.width - (root.wide ? 12 : 14) - width
        y: 16; width: root.wide ? 136 : 150; height: 48
        text: "SAVE"
        fontSize: 20
        onClicked: builder.saveSquadPre()
    }

    // ---- gauges -------------------------------------------------------------------------------
    Row {
        objectName: "gauges"
        // in landscape the search opens over them: they give way as it fades in
        opacity: root.wide ? 1 - chooser.opacity : 1
        x: root.wide ? root.sideX : 20
        y: 76
        spacing: root.wide ? 20 : 40
        Gauge {
            objectName: "rating"
            width: root.wide ? (root.sideWidth - 20) / 2 : 230
            title: "RATING"
            value: builder.rating
            barColour: builder.ratingColour
            fill: builder.ratingFill
        }
        Gauge {
            objectName: "chemistry"
            width: root.wide ? (root.sideWidth - 20) / 2 : 230
            title: "CHEMISTRY"
            value: builder.chemistry
            barColour: builder.chemistryColour
            fill: builder.chemistryFill
        }
    }

    // ---- the pitch with the formation ---------------------------------------------------------
    Pitch {
        id: pitch
        objectName: "pitch"
        x: 10
        y: root.wide ? 10 : 142
        width: root.wide ? root.sideX - 22 : 520
        height: root.wide ? root.height - 20 : 808
        sideways: root.wide

        Item {
            id: squadArea
            objectName: "mySquad"
            anchors.fill: parent
            // the cards of the attack stand a little over the far line
            anchors.topMargin: root.wide ? 0 : -20
            anchors.bottomMargin: root.wide ? 0 : 10
            anchors.leftMargin: root.wide ? 10 : 0
            anchors.rightMargin: root.wide ? -10 : 0

            FormationInstance {
                id: formation
                squad: builder.squad
                painter: builder.lines
                playerChooser: builder.playerChooser
                chooserScript: chooser.script
                sideways: root.wide
                onZoomRequested: (playerId) => zoom.show(playerId)
            }
        }
    }

    // ---- panels -------------------------------------------------------------------------------
    // what the column beside the pitch says while the search is put away
    GameText {
        objectName: "chooserHint"
        visible: root.wide && !chooser.visible
        x: root.sideX
        y: 150
        width: root.sideWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Pick a slot on the pitch to choose its player."
        color: Theme.textDim
        font.pixelSize: Theme.body
    }
    PlayerChooser {
        id: chooser
        x: root.wide ? root.sideX : 8
        y: root.height - height - 10
        width: root.wide ? root.sideWidth : 524
        height: root.wide ? root.height - 86 : 468
        canvas: builder
        control: builder.playerChooser
    }

    NameDialog {
        id: saveDialog
        panelName: "saveSquadPanel"
        control: builder.saveSquadPanel
        title: "SAVE SQUAD"
        text: builder.squadNameSelected
        onTextEdited: builder.squadNameSelected = text
        placeholderText: "Squad name"
        enterConfirms: true
        confirmText: "SAVE"
        fieldName: "squadNameInput"
        cancelName: "saveCancel"
        confirmName: "saveConfirm"
        onCancelled: builder.saveSquadCancel()
        onConfirmed: builder.saveSquad()
    }

    // a name another saved squad already has: replace that squad only when the player says so
    ClubDialog {
        id: replaceDialog
        objectName: "replaceSquadDialog"
        panel.control: builder.replaceSquadPanel
        title: "REPLACE SQUAD?"
        GameText {
            objectName: "replaceSquadText"
            width: parent.width
            text: "You already have a squad named \u201c" + builder.squadNameSelected
                  + "\u201d. Saving replaces it with this one."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            GameButton {
                objectName: "replaceSquadNo"
                width: 170; height: 56
                text: "CANCEL"
                plate: Theme.panel
                labelColor: Theme.text
                onClicked: builder.replaceSquadCancel()
            }
            GameButton {
                objectName: "replaceSquadYes"
                width: 170; height: 56
                text: "REPLACE"
                plate: Theme.danger
                labelColor: Theme.text
                onClicked: builder.replaceSquadConfirm()
            }
        }
    }

    // a slot's card shown large; the search stays usable beside it
    ZoomPanel {
        id: zoom
        framed: false
        modal: false
        anchors.verticalCenterOffset: root.wide ? 0 : -50
        // in landscape it stands over the pitch, beside the search
        anchors.horizontalCenterOffset: root.wide ? pitch.x + pitch.width / 2 - root.width / 2 : 0
    }
}
