import QtQuick 2.15
import QtWebEngine 1.10
import QtWebChannel 1.0

// The account creation's challenges in web pages: the invisible check that
// gives a token (its page defines window.v3Token and execCreateAccount()),
// and the visible challenge, whose page calls back
// callbackObject.imnotarobotCallback(token) through the web channel.
Item {
    id: challenge

    property url v2Url
    property url v3Url
    property bool showV2: false
    readonly property bool v3Ready: v3Page.loadProgress === 100 && !v3Page.loading
    signal v2TokenReceived(string token)
    signal cancelled()

    function requestV3Token(callback) {
        v3Page.runJavaScript("(function(){ return window.v3Token })()", function(token) {
            callback(token ? String(token) : "")
            v3Page.runJavaScript("execCreateAccount()")
        })
    }

    QtObject {
        id: callbackObject
        WebChannel.id: "callbackObject"
        function imnotarobotCallback(token) { challenge.v2TokenReceived(String(token)) }
    }

    WebChannel { id: channel; registeredObjects: [callbackObject] }

    WebEngineProfile { id: noCache; httpCacheType: WebEngineProfile.NoCache; offTheRecord: true }

    WebEngineView {
        id: v3Page
        objectName: "v3Page"
        width: 1
        height: 1
        visible: false
        profile: noCache
        url: challenge.v3Url
    }

    WebEngineView {
        id: v2Page
        objectName: "v2Page"
        width: 420
        height: 590
        visible: challenge.showV2
        profile: noCache
        webChannel: channel
        url: challenge.showV2 ? challenge.v2Url : "about:blank"
        Keys.onEscapePressed: challenge.cancelled()
    }
}
