import QtQuick 2.15

// The window's content: a coloured root with the game-world item inside.
Rectangle {
    width: 160
    height: 120
    color: "red"

    Rectangle {
        objectName: "mapWindow"
        x: 20
        y: 10
        width: 64
        height: 48
        color: "blue"
    }
}
