import QtQuick

// Lets a list make its cards a few a frame rather than all in one: `allowed` grows by `perFrame`
// every frame until it reaches `count`, starting a frame after the list grew, so that the frame
// of the tap (or of the page) that brought the cards stays short. A delegate makes its card once
// its index is below `allowed`; reset() when the list is emptied.
//     CardPacer { id: pacer; count: view.count }
//     delegate: ... Loader { active: index < pacer.allowed; sourceComponent: Card { ... } }
FrameAnimation {
    id: pacer
    property int count: 0
    property int allowed: 0
    property int perFrame: 3
    property bool waited: false

    function reset() {
        allowed = 0
        waited = false
    }

    running: allowed < count
    onRunningChanged: if (running) waited = false
    onTriggered: {
        if (!waited) {
            waited = true
            return
        }
        allowed = Math.min(count, allowed + perFrame)
    }
}
