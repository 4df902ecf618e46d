import QtQuick
import Zembra
import QtQuick.Controls.Basic

// Asking for a name: a title, a text field, CANCEL and the confirming button on the game's dialog
// over a dimmed screen. It opens and closes through `panel` (or the controller's handle given as
// `control`); the buttons report as cancelled() and confirmed() (the back key as CANCEL does),
// the typed text is `text`.
ClubDialog {
    id: root
    property PanelControl control: null
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias maximumLength: field.maximumLength
    property string confirmText: "OK"
    // Return in the field confirms as the button does
    property bool enterConfirms: false
    // the names of the field and the buttons
    property string fieldName
    // what a screen reader calls the field
    property string fieldLabel: placeholderText
    property string cancelName
    property string confirmName
    signal textEdited()
    // the last edit was cut at the limit inside a character, and that character was left out
    property bool cutAtLimit: false
    signal cancelled()
    signal confirmed()

    panel.control: root.control
    // the back key puts the dialog away as CANCEL does
    panel.backAction: function() { root.cancelled() }
    // the keyboard starts in the field: a name can be typed at once
    panel.firstFocus: field

    TextField {
        id: field
        objectName: root.fieldName
        readonly property Cover _cover: Cover { item: field }
        activeFocusOnTab: !_cover.covered
        Accessible.name: root.fieldLabel
        Accessible.ignored: _cover.covered
        width: parent.width
        height: 56
        font.family: Theme.font
        font.pixelSize: 22
        color: Theme.text
        placeholderTextColor: Theme.textDim
        horizontalAlignment: TextInput.AlignHCenter
        background: Rectangle {
            radius: 12
            color: "#33000000"
            border.color: field.activeFocus ? Theme.gold : Theme.panelEdge
            border.width: 2
        }
        maximumLength: Names.maxLength
        onTextEdited: {
            // the limit can cut a pasted emoji in two: the half that got in goes too
            const whole = Names.wholeCharacters(field.text)
            root.cutAtLimit = whole !== field.text
            if (root.cutAtLimit) {
                const cursor = field.cursorPosition - (field.text.length - whole.length)
                field.text = whole
                field.cursorPosition = Math.max(0, Math.min(cursor, whole.length))
            }
            root.textEdited()
        }
        onAccepted: if (root.enterConfirms) root.confirmed()
    }
    // the field takes no more: say so instead of swallowing the keys silently
    GameText {
        objectName: root.fieldName + "Limit"
        width: parent.width
        visible: field.length >= field.maximumLength || (root.cutAtLimit && field.length >= field.maximumLength - 1)
        text: "That is as long as a name can be (" + field.maximumLength + " characters)."
        color: Theme.textDim
        font.pixelSize: Theme.small
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        GameButton {
            objectName: root.cancelName
            width: 170; height: 56
            text: "CANCEL"
            plate: Theme.panel
            labelColor: Theme.text
            onClicked: root.cancelled()
        }
        GameButton {
            objectName: root.confirmName
            width: 170; height: 56
            text: root.confirmText
            onClicked: root.confirmed()
        }
    }
}
