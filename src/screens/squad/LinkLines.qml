import QtQuick
import QtQuick.Shapes
import Zembra

// The link lines of a formation, drawn behind the cards from slot centre to slot centre in the
// colour of their link: green strong, orange weak, red none. They stay red until the formation
// has faded in.
Item {
    id: lines
    objectName: "Lines"
    property SquadModel squad: null
    property LineRendererScript painter: null
    // the pitch lies on its side (as its slots do)
    property bool sideways: false

    anchors.fill: parent

    // Where a line ends, on the pitch's 0..1 scale. lineCount is read so that every template
    // placed moves the lines, even when it has as many lines as the last one.
    function end(lineCount, slotIndex) {
        if (!lines.squad || lineCount <= 0)
            return Qt.point(0, 0)
        const p = lines.squad.slotPoint(slotIndex)
        return lines.sideways ? Qt.point(1 - p.y, p.x) : p
    }

    Repeater {
        model: lines.painter ? lines.painter.lineCount : 0
        delegate: Shape {
            id: link
            required property int index
            readonly property point a: lines.end(lines.painter.lineCount, lines.painter.object1(index))
            readonly property point b: lines.end(lines.painter.lineCount, lines.painter.object2(index))
            readonly property color colour: lines.painter.colours[index] !== undefined ? lines.painter.colours[index] : "red"
            objectName: "line" + (index + 1)
            anchors.fill: parent

            ShapePath {
                strokeWidth: 9
                strokeColor: "#70000000"
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: link.a.x * lines.width
                startY: link.a.y * lines.height
                PathLine { x: link.b.x * lines.width; y: link.b.y * lines.height }
            }
            ShapePath {
                strokeWidth: 4.5
                strokeColor: link.colour
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: link.a.x * lines.width
                startY: link.a.y * lines.height
                PathLine { x: link.b.x * lines.width; y: link.b.y * lines.height }
            }
        }
    }
}
