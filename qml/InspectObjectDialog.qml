import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The page of TInspectObjectDialogController: each inspected object with its
// picture, its name, its imbuements and the table of its properties; the
// copy button puts every object's text on the clipboard.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    function close() {
        if (controller)
            controller.okButtonClicked()
    }

    width: 450 + 2 * margin
    caption: qsTrId("inspect_object_caption")
    separatorAboveButtons: true
    onAccepted: close()
    onRejected: close()

    Flickable {
        id: objects
        objectName: "inspectedObjects"
        width: parent.width
        height: Math.min(460, column.implicitHeight)
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: objects.width
            spacing: 10
            Repeater {
                model: dialog.controller ? dialog.controller.inspectObjectList : []
                delegate: Column {
                    width: column.width
                    spacing: 6
                    Row {
                        spacing: 8
                        Rectangle {
                            width: 34
                            height: 34
                            color: OrvanStyle.fieldBackgroundColor
                            border.color: OrvanStyle.borderColor
                            SingleObjecAppearanceInstanceRenderer {
                                objectName: "inspectPicture_" + index
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                visible: modelData.appearanceID > 0 && !modelData.isOutfit
                                typeid: modelData.appearanceID
                                cumulativeCount: modelData.objectCount
                                liquidType: modelData.liquidType
                                hookDirection: modelData.hookDirection
                                decoItemObjectID: modelData.decoItemObjectID
                                animated: true
                                smooth: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                            }
                            Image {
                                objectName: "inspectTier_" + index
                                visible: modelData.objectUpgradeTier > 0
                                anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
                                width: 9
                                height: 9
                                source: modelData.objectUpgradeTier > 0
                                        ? "image://upgrade-tiers/" + (modelData.objectUpgradeTier - 1) : ""
                            }
                            Text {
                                anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                                text: modelData.textOnSprite
                                textFormat: Text.PlainText
                                color: OrvanStyle.bodyTextColor
                                font.pixelSize: 10
                            }
                        }
                        Text {
                            objectName: "inspectingLine"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("inspect_inspecting").arg(modelData.objectName)
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                        }
                    }
                    Row {
                        spacing: 4
                        visible: modelData.imbumentIcons.length > 0
                        Repeater {
                            model: modelData.imbumentIcons
                            delegate: Rectangle {
                                width: 34
                                height: 34
                                color: OrvanStyle.fieldBackgroundColor
                                border.color: OrvanStyle.borderColor
                                Image {
                                    anchors.centerIn: parent
                                    source: modelData
                                }
                            }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 150
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: OrvanStyle.borderColor
                        clip: true
                        Flickable {
                            anchors.fill: parent
                            anchors.margins: 4
                            contentWidth: width
                            contentHeight: information.paintedHeight
                            clip: true
                            Text {
                                id: information
                                objectName: "objectInformation"
                                width: parent.width
                                text: modelData.objectInformation
                                textFormat: Text.RichText
                                wrapMode: Text.Wrap
                                color: OrvanStyle.bodyTextColor
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "copyButton"
            label: qsTrId("inspect_copy")
            HoverHandler { id: copyHover }
            ToolTip.visible: copyHover.hovered
            ToolTip.text: qsTrId("inspect_copy_information")
            onClicked: if (dialog.controller) dialog.controller.copyToClipboarClicked()
        },
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: dialog.close()
        }
    ]
}
