import QtQuick
import Zembra

// The fade of a club list: its controller's listOpacity from 0 to 1 in 0.8 seconds, ease-out-quad.
// The controller asks for it with fadeInRequested.
NumberAnimation {
    property: "listOpacity"
    from: 0
    to: 1
    duration: GameTime.ms(0.8)
    easing.type: Easing.OutQuad
}
