import QtQuick
import Zembra

// "CreateSquad": a formation on the pitch, its eleven slots filled from the collection through the
// player search, the squad's rating and chemistry, and saving the squad by name.
Item {
    id: root
    objectName: "CreateSquad"

    SquadBuilderCreate { id: builder }

    ScreenBackground {}

    // ---- header: back, formation, save ------------------------------------------------------
    BackButton { onClicked: builder.backButton() }
    GameComboBox {
        id: formationBox
        objectName: "formationDropdown"
        x: 82; y: 16; width: 190; height: 48
        model: builder.formationNames
        currentIndex: builder.formationNames.indexOf(builder.dropdownTextFormation)
        displayText: builder.dropdownTextFormation
        font.bold: true
        onActivated: (index) => {
            builder.dropdownTextFormation = builder.formationNames[index]
            builder.loadFormation()
        }
    }
    GameButton {
        objectName: "saveButton"
        x: 540 - 14 - width; y: 16; width: 150; height: 48
        text: "SAVE"
        fontSize: 20
        onClicked: builder.saveSquadPre()
    }

    // ---- gauges -------------------------------------------------------------------------------
    Row {
        x: 20; y: 76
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

    // ---- the pitch with the formation ---------------------------------------------------------
    Pitch {
        id: pitch
        x: 10; y: 142
        width: 520; height: 808

        Item {
            id: squadArea
            objectName: "mySquad"
            anchors.fill: parent
            anchors.topMargin: -20
            anchors.bottomMargin: 10

            FormationInstance {
                id: formation
                squad: builder.squad
                painter: builder.lines
                playerChooser: builder.playerChooser
                chooserScript: chooser.script
                onZoomRequested: (playerId) => zoom.show(playerId)
            }
        }
    }

    // ---- panels -------------------------------------------------------------------------------
    PlayerChooser {
        id: chooser
        x: 8
        y: 960 - height - 10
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
        confirmText: "SAVE"
        fieldName: "squadNameInput"
        cancelName: "saveCancel"
        confirmName: "saveConfirm"
        onCancelled: builder.saveSquadCancel()
        onConfirmed: builder.saveSquad()
    }

    // a slot's card shown large; the search stays usable beside it
    ZoomPanel {
        id: zoom
        framed: false
        modal: false
        anchors.verticalCenterOffset: -50
    }
}
