import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame rate and latency in the map window's corner; its controller
// (TFPSLatencyIndicatorController) sets "controller".
Item {
    id: indicator

    property QtObject controller: null

    readonly property string latencyState: controller ? controller.currentLatencyState : "measuring"

    visible: controller ? controller.visible : false
    width: column.width + 8
    height: column.height + 8

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        radius: 2
    }

    Column {
        id: column
        x: 4
        y: 4
        spacing: 2

        Row {
            spacing: 4
            Item {
                width: 16
                height: 16
                Image {
                    objectName: "latencyIcon"
                    anchors.fill: parent
                    // Pictures only while shown: they come from the client's
                    // graphics resources.
                    source: !indicator.visible ? ""
                          : indicator.latencyState === "low" ? "qrc:/images/latency/latency-low.png"
                          : indicator.latencyState === "medium" ? "qrc:/images/latency/latency-medium.png"
                                                                : "qrc:/images/latency/latency-high.png"
                }
                Image {
                    objectName: "stabilityIcon"
                    anchors.fill: parent
                    visible: indicator.controller ? indicator.controller.optimizedConnectionStability : false
                    source: visible ? "qrc:/images/latency/optimized-connection-stability.png" : ""
                }
            }
            Text {
                objectName: "latencyText"
                color: OrvanStyle.textColor
                font.pixelSize: 11
                text: qsTrId("latency_text").arg(indicator.latencyState === "low" ? qsTrId("latency_low")
                                                 : indicator.latencyState === "medium" ? qsTrId("latency_medium")
                                                 : indicator.latencyState === "high" ? qsTrId("latency_high")
                                                                                     : qsTrId("latency_measuring"))
                      .arg(indicator.controller ? indicator.controller.currentLatency : 0)
            }
        }
        Text {
            objectName: "fpsText"
            color: OrvanStyle.textColor
            font.pixelSize: 11
            // Read only while shown: the frame rate changes with nearly every
            // frame, and a hidden text would be laid out anew each time.
            text: indicator.visible
                  ? qsTrId("fps_text").arg(indicator.controller ? indicator.controller.currentFrameRate : "0.00") : ""
        }
    }
}
