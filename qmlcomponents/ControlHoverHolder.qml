import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Holds a control that may be disabled and keeps the hover over it: a
// disabled item and everything inside it take no hover, so a tooltip that
// says what a greyed-out control does, or why it cannot be pressed, never
// showed. The control is the holder's one child and sets its own size; the
// holder takes that size and is what a row or layout places.
//
// An enabled control takes its own hover and clicks, and the window hands
// the hover on to the holder around it; a disabled one is passed over, so
// the holder has the hover itself and takes its clicks, which then reach
// nothing behind it. "pointerOver" follows the window's hover either way.
PointerHoverArea {
    id: holder

    // Shown while the pointer is over the control; empty shows none.
    property string tooltip: ""
    property int tooltipDelay: 0
    readonly property Item control: children.length > 0 ? children[0] : null

    implicitWidth: control ? control.width : 0
    implicitHeight: control ? control.height : 0
    hoverEnabled: true
    acceptedButtons: Qt.AllButtons

    ToolTip.visible: pointerOver && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: tooltipDelay
}
