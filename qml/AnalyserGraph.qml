import QtQuick 2.15
import "qrc:/qmlcomponents"

// A course over the last hour (or over a shorter span ending now): points
// (x from minX up to 0, y from 0 up to the upper bound) joined as a line.
Item {
    id: graph

    property var points: []
    property real maxY: 1
    // The left end of the x axis; the right end is 0.
    property real minX: -60
    property color lineColor: "#30a030"
    // What the axes count, written at their ends.
    property string xLabel: ""
    property string yLabel: ""
    // Marks the y axis at 0, its middle and its top instead of the top alone.
    property bool threeYLabels: false
    signal rightClicked()

    height: 60
    onPointsChanged: canvas.requestPaint()
    onMaxYChanged: canvas.requestPaint()
    onMinXChanged: canvas.requestPaint()

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        border.color: OrvanStyle.borderColor
    }
    Text {
        objectName: "graphMaximum"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 2
        text: Math.round(graph.maxY)
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 8
    }
    Text {
        objectName: "graphMiddle"
        visible: graph.threeYLabels
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 2
        text: Math.round(graph.maxY / 2)
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 8
    }
    Text {
        objectName: "graphMinimum"
        visible: graph.threeYLabels
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 2
        text: "0"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 8
    }
    Text {
        objectName: "graphYLabel"
        // With the scale on the left the axis' name moves to the top right.
        anchors.left: graph.threeYLabels ? undefined : parent.left
        anchors.right: graph.threeYLabels ? parent.right : undefined
        anchors.top: graph.threeYLabels ? parent.top : undefined
        anchors.bottom: graph.threeYLabels ? undefined : parent.bottom
        anchors.margins: 2
        text: graph.yLabel
        textFormat: Text.PlainText
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 8
    }
    Text {
        objectName: "graphXLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        text: graph.xLabel
        textFormat: Text.PlainText
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 8
    }
    Canvas {
        id: canvas
        anchors.fill: parent
        anchors.margins: 2
        onPaint: {
            var context = getContext("2d")
            context.reset()
            if (!graph.points || graph.points.length === 0 || graph.maxY <= 0 || graph.minX >= 0)
                return
            context.strokeStyle = graph.lineColor
            context.lineWidth = 1
            context.beginPath()
            for (var i = 0; i < graph.points.length; ++i) {
                var x = (graph.points[i].x - graph.minX) / -graph.minX * width
                var y = height - Math.min(1, graph.points[i].y / graph.maxY) * height
                if (i === 0)
                    context.moveTo(x, y)
                else
                    context.lineTo(x, y)
            }
            context.stroke()
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: graph.rightClicked()
    }
}
