import QtQuick 2.15

// The gold coin beside an analyser's gold value; it takes no room where the
// value is not gold.
Image {
    property bool shown: true

    objectName: shown ? "goldCoin" : ""
    visible: shown
    width: visible ? 12 : 0
    height: 12
    fillMode: Image.PreserveAspectFit
    source: shown ? "qrc:/images/icon-goldcoin.png" : ""
}
