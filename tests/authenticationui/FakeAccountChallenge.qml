import QtQuick 2.15

// The challenge component's interface with fixed tokens: the invisible
// check is ready at once, and the visible challenge is solved on demand.
Item {
    id: challenge

    property url v2Url
    property url v3Url
    property bool showV2: false
    readonly property bool v3Ready: true
    property int v3Requests: 0
    signal v2TokenReceived(string token)
    signal cancelled()

    function requestV3Token(callback) {
        ++v3Requests
        callback("fixed-v3-token")
    }
    function solveV2() { v2TokenReceived("fixed-v2-token") }
}
