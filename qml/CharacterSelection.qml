import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The page of TCharacterSelectionController: the account's characters as a
// sortable table with one selected row, the account status with the premium
// teasers, and the two list options. Names, worlds and vocations come from
// the login service and are shown as plain text.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    readonly property var rows: controller ? controller.characterList : []
    readonly property bool showOutfits: controller ? controller.showOutfits : false
    readonly property int rowHeight: showOutfits ? 66 : 29
    property int selectedIndex: -1
    property string searchString: ""
    property int searchResetMilliseconds: 250

    // Column 0 is the outfit column; its header sorts by the character.
    readonly property var columns: [
        { "column": 0, "title": "", "width": 66 },
        { "column": 1, "title": qsTrId("characterselection_column_character"), "width": -1 },
        { "column": 2, "title": qsTrId("status"), "width": 55 },
        { "column": 3, "title": qsTrId("level"), "width": 50 },
        { "column": 4, "title": qsTrId("vocation"), "width": 115 },
        { "column": 5, "title": qsTrId("characterselection_column_world"), "width": 200 }
    ]

    function columnWidth(column) {
        if (column === 0)
            return showOutfits ? 66 : 0
        if (column !== 1)
            return columns[column].width
        var rest = table.width
        for (var i = 0; i < columns.length; ++i)
            if (i !== 1)
                rest -= columnWidth(i)
        return Math.max(0, rest)
    }
    function selectLastSelected() {
        if (!controller)
            return
        selectedIndex = rows.length > 0 ? Math.min(controller.lastSelectedIndex, rows.length - 1) : -1
        if (selectedIndex >= 0)
            list.positionViewAtIndex(selectedIndex, ListView.Contain)
    }
    function confirm() {
        if (controller && selectedIndex >= 0 && selectedIndex < rows.length)
            controller.onCharacterSelectionConfirmed([selectedIndex])
    }
    function cancel() {
        if (controller)
            controller.onCancelClicked()
    }
    function headerClicked(column) {
        if (!controller)
            return
        var target = column === 0 ? 1 : column
        var order = Qt.AscendingOrder
        if (controller.sortColumn === target)
            order = controller.sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
        controller.setSortOrder(target, order)
    }
    function searchKey(text) {
        searchString += text
        searchTimer.restart()
        var index = controller ? controller.getCharacterIndexForSearchString(searchString) : -1
        if (index >= 0)
            selectedIndex = index
    }

    width: 745
    caption: qsTrId("characterselection_caption")
    spacing: 8
    captionSpacing: spacing
    // Centred, but left of the start screen's button column while the
    // window is wide enough for both.
    anchors.centerIn: undefined
    x: parent ? Math.max(0, Math.min((parent.width - width) / 2, parent.width - width
                                     - OrvanStyle.startScreenButtonWidth - 2 * OrvanStyle.startScreenMargin)) : 0
    y: parent ? Math.max(0, (parent.height - height) / 2) : 0

    onRowsChanged: selectLastSelected()
    onShowOutfitsChanged: selectLastSelected()
    onRowHeightChanged: selectLastSelected()
    onVisibleChanged: if (visible) selectLastSelected()
    Component.onCompleted: selectLastSelected()

    Connections {
        target: dialog.controller
        function onCharacterListChanged() { dialog.selectLastSelected() }
    }

    Timer {
        id: searchTimer
        interval: dialog.searchResetMilliseconds
        onTriggered: dialog.searchString = ""
    }

    onAccepted: confirm()
    onRejected: cancel()
    Keys.onUpPressed: if (selectedIndex > 0) selectedIndex -= 1
    Keys.onDownPressed: if (selectedIndex + 1 < rows.length) selectedIndex += 1
    Keys.onPressed: {
        if ((event.key >= Qt.Key_A && event.key <= Qt.Key_Z) || event.key === Qt.Key_Space) {
            searchKey(event.key === Qt.Key_Space ? " " : String.fromCharCode(event.key).toLowerCase())
            event.accepted = true
        }
    }

    Item {
        id: table
        width: parent.width
        height: header.height + list.height
        Row {
            id: header
            height: 22
            Repeater {
                model: dialog.columns
                Rectangle {
                    objectName: "header" + modelData.column
                    width: dialog.columnWidth(modelData.column)
                    visible: width > 0
                    height: header.height
                    color: OrvanStyle.buttonColor
                    border.color: OrvanStyle.borderColor
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.title
                              + (dialog.controller && dialog.controller.sortColumn === modelData.column
                                 ? (dialog.controller.sortOrder === Qt.AscendingOrder ? " \u25b2" : " \u25bc")
                                 : "")
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.headerClicked(modelData.column)
                    }
                }
            }
        }
        ListView {
            id: list
            objectName: "characterTable"
            anchors.top: header.bottom
            width: parent.width
            height: 6 * 29 + (dialog.showOutfits ? 66 : 29)
            clip: true
            model: dialog.rows
            currentIndex: dialog.selectedIndex
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                id: row
                objectName: "row" + index
                readonly property QtObject entry: modelData
                width: list.width
                height: dialog.rowHeight
                color: index === dialog.selectedIndex ? "#2f4a66" : (index % 2 ? "#16222f" : OrvanStyle.dialogBackgroundColor)
                MouseArea {
                    anchors.fill: parent
                    onClicked: { dialog.selectedIndex = index; dialog.forceActiveFocus() }
                    onDoubleClicked: { dialog.selectedIndex = index; dialog.confirm() }
                }
                Row {
                    anchors.fill: parent
                    // The row's outfit looking south, smooth only in
                    // antialiasing mode 1.
                    AppearanceInstanceRenderer {
                        objectName: "outfitCell"
                        width: dialog.columnWidth(0)
                        height: parent.height
                        visible: width > 0
                        center: true
                        shrinkToFit: true
                        smoothTextureFiltering: dialog.controller ? dialog.controller.clientSettingSmoothFiltering
                                                                  : false
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                readonly property QtObject look: row.entry ? row.entry.outfit : null
                                typeid: look ? look.id : 0
                                headColor: look ? look.headColor : "black"
                                torsoColor: look ? look.torsoColor : "black"
                                legsColor: look ? look.legsColor : "black"
                                detailColor: look ? look.detailColor : "black"
                                firstAddOn: look ? look.firstAddOn : false
                                secondAddOn: look ? look.secondAddOn : false
                            }
                        ]
                    }
                    Item {
                        width: dialog.columnWidth(1)
                        height: parent.height
                        Rectangle {
                            id: pinButton
                            objectName: "pinButton"
                            x: 4
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            radius: 7
                            color: row.entry && row.entry.isPinned ? "#e0c040" : "transparent"
                            border.color: OrvanStyle.accentColor
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (dialog.controller && row.entry)
                                               dialog.controller.onPinnedChanged(row.entry.characterName,
                                                                                 !row.entry.isPinned)
                            }
                            ToolTipArea {
                                objectName: "pinTooltip"
                                acceptedButtons: Qt.NoButton
                                text: row.entry && row.entry.isPinned ? qsTrId("characterselection_unpin_tooltip")
                                                                      : qsTrId("characterselection_pin_tooltip")
                            }
                        }
                        Text {
                            objectName: "characterName"
                            anchors.left: pinButton.right
                            anchors.leftMargin: 6
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.entry ? row.entry.characterName + (row.entry.isMainCharacter ? " \u2605" : "") : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.pixelSize: 13
                            elide: Text.ElideRight
                        }
                    }
                    Text {
                        width: dialog.columnWidth(2)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: !row.entry ? ""
                              : (row.entry.dailyRewardState === OrvanEnums.DailyRewardStateNotCollected ? "\u2726"
                                 : (row.entry.dailyRewardState === OrvanEnums.DailyRewardStateCollected ? "\u2713" : ""))
                                + (row.entry.isHidden ? " \u25cc" : "")
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        // The marks need the size to stand out.
                        font.pixelSize: 18
                        ToolTipArea {
                            objectName: "marksTooltip"
                            acceptedButtons: Qt.NoButton
                            text: {
                                if (!row.entry)
                                    return ""
                                var lines = []
                                if (row.entry.dailyRewardState === OrvanEnums.DailyRewardStateNotCollected)
                                    lines.push(qsTrId("characterselection_dailyreward_ready_tooltip"))
                                else if (row.entry.dailyRewardState === OrvanEnums.DailyRewardStateCollected)
                                    lines.push(qsTrId("characterselection_dailyreward_collected_tooltip"))
                                if (row.entry.isHidden)
                                    lines.push(qsTrId("characterselection_hidden_tooltip"))
                                return lines.join("\n")
                            }
                        }
                    }
                    Text {
                        width: dialog.columnWidth(3)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: row.entry ? row.entry.level : ""
                        textFormat: Text.PlainText
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 12
                    }
                    Text {
                        width: dialog.columnWidth(4)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: row.entry ? row.entry.vocation : ""
                        textFormat: Text.PlainText
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                    Column {
                        width: dialog.columnWidth(5)
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            width: parent.width
                            text: row.entry ? row.entry.world : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            text: row.entry ? "(" + row.entry.worldRules + ")" : ""
                            textFormat: Text.PlainText
                            color: "#c8c8c8"
                            font.pixelSize: 11
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    Row {
        spacing: 8
        Text {
            text: qsTrId("characterselection_accountstatus_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
            font.bold: true
        }
        Image {
            objectName: "premiumIcon"
            readonly property bool premium: dialog.controller ? dialog.controller.isPremium : false
            width: 16
            height: 16
            source: premium ? "qrc:/images/premium/icon-banner-premium-16x16.png" : "qrc:/images/premium/icon-nopremium.png"
        }
        // Built by the controller from translated texts; the colour tag is its own.
        Text {
            objectName: "accountStatus"
            text: dialog.controller ? dialog.controller.accountPremiumStatus : ""
            textFormat: Text.StyledText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }

    Column {
        objectName: "premiumTeasers"
        width: parent.width
        spacing: 4
        visible: dialog.controller ? !dialog.controller.isPremium : false
        Text {
            text: qsTrId("characterselection_premium_benefits_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
        Row {
            spacing: 8
            Repeater {
                model: dialog.controller ? dialog.controller.premiumFeaturesModel : []
                Column {
                    width: 220
                    Image {
                        objectName: "teaserImage"
                        width: 32
                        height: 32
                        source: modelData ? modelData.imageUrl : ""
                    }
                    Text {
                        width: parent.width
                        text: modelData ? modelData.message : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 11
                    }
                }
            }
        }
        Text {
            objectName: "morePremiumFeatures"
            text: qsTrId("characterselection_premium_many_more")
            textFormat: Text.PlainText
            color: "#8cc0ff"
            font.pixelSize: 12
            font.underline: true
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (dialog.controller) dialog.controller.onMorePremiumFeaturesClicked()
            }
        }
    }

    Row {
        objectName: "recoveryWarning"
        spacing: 8
        visible: dialog.controller ? !dialog.controller.recoverySetupComplete : false
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("recovery_setup_not_complete_message")
            textFormat: Text.PlainText
            color: "#f86060"
            font.pixelSize: 12
        }
        DialogButton {
            objectName: "manageAccountButton"
            label: qsTrId("manage_account")
            onActivated: if (dialog.controller) dialog.controller.manageAccountPressed()
        }
    }

    Row {
        spacing: 16
        CheckRow {
            objectName: "showHiddenCheckBox"
            label: qsTrId("characterselection_show_hidden_characters")
            checked: dialog.controller ? dialog.controller.showHiddenCharacters : false
            onToggled: if (dialog.controller) dialog.controller.setShowHiddenCharacters(!checked)
        }
        CheckRow {
            objectName: "showOutfitsCheckBox"
            label: qsTrId("characterselection_show_outfits")
            checked: dialog.showOutfits
            onToggled: if (dialog.controller) dialog.controller.setShowOutfits(!checked)
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: OrvanStyle.borderColor
    }

    Item {
        width: parent.width
        height: 26
        DialogButton {
            objectName: "getPremiumButton"
            anchors.left: parent.left
            visible: dialog.controller ? dialog.controller.showGetPremiumButton : false
            label: qsTrId("get_premium")
            onActivated: if (dialog.controller) dialog.controller.onGetPremiumClicked()
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            DialogButton {
                objectName: "okButton"
                label: qsTrId("ok")
                onActivated: dialog.confirm()
            }
            DialogButton {
                objectName: "cancelButton"
                label: qsTrId("cancel")
                onActivated: dialog.cancel()
            }
        }
    }

    component DialogButton: Rectangle {
        property string label
        signal activated()
        width: Math.max(80, buttonLabel.implicitWidth + 20)
        height: 26
        color: buttonArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
        border.color: OrvanStyle.borderColor
        Text {
            id: buttonLabel
            anchors.centerIn: parent
            text: parent.label
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: parent.activated()
        }
    }

    component CheckRow: Row {
        property string label
        property bool checked
        signal toggled()
        spacing: 6
        Rectangle {
            width: 14
            height: 14
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            Text {
                anchors.centerIn: parent
                text: parent.parent.checked ? "\u2713" : ""
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
                onClicked: parent.parent.toggled()
            }
        }
        Text {
            text: parent.label
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }
}
