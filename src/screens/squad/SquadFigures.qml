pragma ComponentBehavior: Bound
import QtQuick
import Zembra

// A squad's stored rating and chemistry side by side: a small dim label and the number in gold
// ("–" when it is not known). The numbers carry ratingName and chemistryName as their objectNames.
Row {
    id: root
    property string rating
    property string chemistry
    property string ratingName: "rating"
    property string chemistryName: "chemistry"
    property int numberSize: 22
    spacing: 18

    Repeater {
        model: [{ label: "RATING", value: root.rating, name: root.ratingName },
                { label: "CHEMISTRY", value: root.chemistry, name: root.chemistryName }]
        delegate: Row {
            id: figure
            required property var modelData
            spacing: 6
            Text {
                anchors.baseline: number.baseline
                text: figure.modelData.label
                color: Theme.textDim
                font.family: Theme.font
                font.pixelSize: Theme.small
                font.letterSpacing: 1
            }
            Text {
                id: number
                objectName: figure.modelData.name
                text: figure.modelData.value === "" ? "\u2013" : figure.modelData.value
                textFormat: Text.PlainText
                color: Theme.gold
                font.family: Theme.condensed
                font.pixelSize: root.numberSize
                font.bold: true
            }
        }
    }
}
