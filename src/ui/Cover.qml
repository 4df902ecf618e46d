import QtQuick
import Zembra

// Whether an open dialog (or the full-screen advertisement) stands over `item`: a control under
// one takes no focus and is hidden from a screen reader until it goes.
QtObject {
    required property Item item
    // (the control that has the focus when a dialog opens keeps it until the dialog takes it)
    readonly property bool covered: ScreenSwitcher.layerRevision >= 0 && item !== null && item.Window.window !== null
                                    && !item.activeFocus && ScreenSwitcher.covered(item)
}
