import QtQuick 2.15

// A hover area whose "pointerOver" holds only while the window's hover has
// reached it. Shown under a resting pointer (the game screen after login, a
// widget laid out again), a mouse area reads itself hovered by its own check
// of the pointer, without the window's hover: covered by a dialog it then
// never hears the pointer leave, and what it showed stayed over every
// dialog until the session ended. The window's hover enter or move brings
// the position, and with it "pointerOver".
MouseArea {
    id: area

    readonly property bool pointerOver: containsMouse && hoverReached
    property bool hoverReached: false

    hoverEnabled: true
    onContainsMouseChanged: if (!containsMouse) hoverReached = false
    onMouseXChanged: if (containsMouse) hoverReached = true
    onMouseYChanged: if (containsMouse) hoverReached = true
}
