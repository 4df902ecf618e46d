import QtQuick

// Lets a mouse wheel or a touchpad scroll a horizontal strip: turning the wheel moves the strip
// along, within its ends. Declare it inside the strip with `strip` set to it; dragging works as
// before.
WheelHandler {
    required property Flickable strip
    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: (event) => {
        // a wheel turns vertically; a touchpad may also report a sideways swipe
        const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
        const start = strip.originX
        const end = Math.max(start, start + strip.contentWidth - strip.width)
        strip.contentX = Math.min(end, Math.max(start, strip.contentX - delta))
        event.accepted = true
    }
}
