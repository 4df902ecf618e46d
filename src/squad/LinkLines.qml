import QtQuick
import QtQuick.Shapes
import Zembra

// The link lines of a formation, drawn behind the cards from slot centre to slot centre in the
// colour of their link: green strong, orange weak, red none. They stay red until the formation
// has faded in.
Item {
    id: lines
    objectName: "Lines"
    readonly property alias painter: linePainter

    anchors.fill: parent

    LineRendererScript {
        id: linePainter
        active: lines.parent !== null && lines.parent.opacity === 1.0
    }

    Repeater {
        model: linePainter.lineCount
        delegate: Shape {
            id: link
            required property int index
            readonly property Item a: linePainter.object1(index)
            readonly property Item b: linePainter.object2(index)
            readonly property color colour: linePainter.colours[index] !== undefined ? linePainter.colours[index] : "red"
            objectName: "line" + (index + 1)
            anchors.fill: parent

            ShapePath {
                strokeWidth: 9
                strokeColor: "#70000000"
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: link.a ? link.a.x + link.a.width / 2 : 0
                startY: link.a ? link.a.y + link.a.height / 2 : 0
                PathLine {
                    x: link.b ? link.b.x + link.b.width / 2 : 0
                    y: link.b ? link.b.y + link.b.height / 2 : 0
                }
            }
            ShapePath {
                strokeWidth: 4.5
                strokeColor: link.colour
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: link.a ? link.a.x + link.a.width / 2 : 0
                startY: link.a ? link.a.y + link.a.height / 2 : 0
                PathLine {
                    x: link.b ? link.b.x + link.b.width / 2 : 0
                    y: link.b ? link.b.y + link.b.height / 2 : 0
                }
            }
        }
    }
}
