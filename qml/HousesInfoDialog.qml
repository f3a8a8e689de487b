import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia's houses tab: town, state, type and order above the list of
// houses; the selected house's details, its picture floor by floor (zoom,
// floor and centre buttons) and the actions the server allows, each with the
// details it needs. Server names are shown as plain text.
Item {
    id: page
    objectName: "housesPage"

    property QtObject controller: null
    readonly property var current: housesList.currentItem ? housesList.currentItem.row : null
    readonly property int houseState: current ? current.state : 6
    // The detail form open: "", "bid", "moveOut" or "transfer".
    property string form: ""

    component PageButton: Rectangle {
        property string label
        property string reason: ""
        signal clicked()
        width: buttonText.implicitWidth + 16
        height: 22
        color: OrvanStyle.fieldBackgroundColor
        // Dimmed while refused, yet readable: the reason shows as its tooltip.
        border.color: reason === "" ? OrvanStyle.borderColor : OrvanStyle.highlightColor
        Text {
            id: buttonText
            anchors.centerIn: parent
            text: qsTrId(parent.label)
            textFormat: Text.PlainText
            color: parent.reason === "" ? OrvanStyle.textColor : "#a0a0a0"
            font.pixelSize: 11
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            enabled: parent.reason === ""
            onClicked: parent.clicked()
        }
        ToolTip.visible: reason !== "" && hoverArea.pointerOver
        // Often the server's words, drawn as written.
        ToolTip.text: TextHelper.escapedForMarkup(reason)
        PointerHoverArea {
            id: hoverArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }

    component Line: Text {
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
        elide: Text.ElideRight
        width: parent ? parent.width : 200
    }
    // A house's short status carries its colour as markup; the renter's name
    // in it comes escaped.
    component StatusLine: Line {
        textFormat: Text.StyledText
    }

    // An amount of gold with its digits grouped.
    function gold(amount) {
        return Number(amount).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    // The list shows the houses of the entry the town box shows: at first, and
    // after the tab was left, the box names the own houses.
    function requestShownTown() {
        if (!controller)
            return
        const towns = controller.townFilterModel
        const shown = controller.townFilterCurrentIndex
        if (shown >= 0 && shown < towns.length)
            controller.setTownFilter(towns[shown])
        else
            controller.requestDynamicDataForTown()
    }

    Connections {
        target: page.controller
        function onHouseActionConfirmed() { page.form = "" }
    }

    Component.onCompleted: requestShownTown()
    onControllerChanged: {
        if (!controller)
            return
        controller.setHouseCameraViewport(camera)
        controller.setHouseWorldMapQuickItem(houseView)
        requestShownTown()
    }

    Row {
        anchors.fill: parent
        spacing: 8

        Column {
            width: 300
            height: parent.height
            spacing: 4

            ComboBox {
                objectName: "townFilter"
                width: parent.width
                model: page.controller ? page.controller.townFilterModel : []
                currentIndex: page.controller ? page.controller.townFilterCurrentIndex : 0
                onActivated: if (page.controller) page.controller.setTownFilter(textAt(index))
            }
            Row {
                spacing: 4
                ComboBox {
                    objectName: "stateFilter"
                    width: 150
                    model: page.controller ? page.controller.statesFitlerModel : []
                    textRole: "text"
                    currentIndex: page.controller ? page.controller.stateFilterCurrentIndex : 0
                    onActivated: if (page.controller) page.controller.setStateFilter(model[index].state)
                }
                ComboBox {
                    objectName: "sortOrder"
                    width: 146
                    model: page.controller ? page.controller.sortOrderModel : []
                    textRole: "text"
                    currentIndex: page.controller ? page.controller.sortOrderCurrentIndex : 0
                    onActivated: if (page.controller) page.controller.setSortOrder(model[index].sortOrder)
                }
            }
            Row {
                spacing: 4
                PageButton {
                    objectName: "housesTypeButton"
                    label: QT_TRID_NOOP("houses_type_houses")
                    color: page.controller && page.controller.houseType === 0 ? OrvanStyle.highlightColor
                                                                             : OrvanStyle.fieldBackgroundColor
                    onClicked: if (page.controller) page.controller.setHouseTypeFilter(0)
                }
                PageButton {
                    objectName: "guildHallsTypeButton"
                    label: QT_TRID_NOOP("houses_type_guild_halls")
                    color: page.controller && page.controller.houseType === 1 ? OrvanStyle.highlightColor
                                                                             : OrvanStyle.fieldBackgroundColor
                    onClicked: if (page.controller) page.controller.setHouseTypeFilter(1)
                }
                PageButton {
                    objectName: "refreshButton"
                    label: QT_TRID_NOOP("houses_refresh")
                    onClicked: if (page.controller) page.controller.refresh()
                }
            }

            ListView {
                id: housesList
                objectName: "housesList"
                width: parent.width
                height: parent.height - y
                clip: true
                model: page.controller ? page.controller.housesModel : null
                currentIndex: -1
                delegate: Rectangle {
                    readonly property var row: model
                    objectName: "house_" + model.houseId
                    width: housesList.width
                    height: 34
                    color: model.houseId === (page.controller ? page.controller.currentHouseId : 0)
                           ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Column {
                        anchors.fill: parent
                        anchors.margins: 3
                        Line { text: model.name; color: OrvanStyle.textColor }
                        StatusLine { text: model.shortStatusString }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            housesList.currentIndex = index
                            page.form = ""
                            if (page.controller) page.controller.selectHouse(model.houseId)
                        }
                    }
                }
                // Follows the controller's house: a restored context selects it.
                function follow() {
                    if (!page.controller)
                        return
                    const id = page.controller.currentHouseId
                    for (let i = 0; i < count; ++i) {
                        const item = itemAtIndex(i)
                        if (item && item.row.houseId === id) {
                            currentIndex = i
                            return
                        }
                    }
                    currentIndex = -1
                }
                Connections {
                    target: page.controller
                    function onCurrentHouseIdChanged() { housesList.follow() }
                }
                onCountChanged: follow()
            }
        }

        Column {
            width: parent.width - 308
            height: parent.height
            spacing: 4

            Line { objectName: "houseName"; text: page.current ? page.current.name : ""; color: OrvanStyle.textColor }
            Line {
                objectName: "houseFacts"
                text: page.current ? qsTrId("houses_details").arg(page.current.size).arg(page.current.maxBeds)
                                                            .arg(page.current.rent) : ""
            }
            StatusLine { objectName: "houseStatus"; text: page.current ? page.current.shortStatusString : "" }
            Line {
                objectName: "houseAuction"
                visible: page.houseState === 0
                // Bid, end, bidder and the own limit: on two lines rather than cut.
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                text: !page.current || page.houseState !== 0 ? ""
                      // The bidder's name goes in last: no marker in it is replaced.
                      : (page.current.hasBids ? qsTrId("houses_auction_highest_bid")
                                                    .arg(page.gold(page.current.highestBid))
                                                    .arg(page.current.auctionEndString)
                                                    .arg(page.current.highestBidderName)
                                              : qsTrId("houses_auction_no_bid"))
                        + (page.current.ownLimitSet ? " " + qsTrId("houses_auction_own_limit")
                                                              .arg(page.gold(page.current.ownBidLimit)) : "")
            }

            Rectangle {
                id: previewFrame
                objectName: "housePreviewFrame"
                width: parent.width
                height: parent.height - y - actions.height - 8
                color: "black"
                border.color: OrvanStyle.borderColor
                clip: true

                WorldMapCameraViewport {
                    id: camera
                    objectName: "housePreviewCamera"
                    scaleFactor: 0.5
                }
                WorldMap {
                    id: houseView
                    objectName: "housePreview"
                    anchors.fill: parent
                    anchors.margins: 1
                    // A new size alone announces nothing: margins of 0 make
                    // the camera announce a change, so the picture follows.
                    function resizeCamera() {
                        camera.size = Qt.size(width, height)
                        camera.setAdditionalColumnsAndRows(0, 0, 0, 0)
                    }
                    onWidthChanged: resizeCamera()
                    onHeightChanged: resizeCamera()
                    Component.onCompleted: resizeCamera()
                }
                Column {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    spacing: 2
                    PageButton {
                        objectName: "zoomInButton"; label: QT_TRID_NOOP("houses_zoom_in")
                        onClicked: camera.zoomAtPoint(Math.min(2.0, camera.scaleFactor * 2),
                                                      Qt.point(houseView.width / 2, houseView.height / 2))
                    }
                    PageButton {
                        objectName: "zoomOutButton"; label: QT_TRID_NOOP("houses_zoom_out")
                        onClicked: camera.zoomAtPoint(Math.max(0.25, camera.scaleFactor / 2),
                                                      Qt.point(houseView.width / 2, houseView.height / 2))
                    }
                    PageButton {
                        objectName: "floorUpButton"; label: QT_TRID_NOOP("houses_floor_up")
                        reason: page.controller && camera.centerSubfieldCoordinate.z > page.controller.minimumHouseLayer
                                ? "" : " "
                        onClicked: camera.translateToLayer(camera.centerSubfieldCoordinate.z - 1)
                    }
                    PageButton {
                        objectName: "floorDownButton"; label: QT_TRID_NOOP("houses_floor_down")
                        reason: page.controller && camera.centerSubfieldCoordinate.z < page.controller.maximumHouseLayer
                                ? "" : " "
                        onClicked: camera.translateToLayer(camera.centerSubfieldCoordinate.z + 1)
                    }
                    PageButton {
                        objectName: "centerButton"; label: QT_TRID_NOOP("houses_center")
                        onClicked: if (page.controller) page.controller.centerHouse()
                    }
                    PageButton {
                        objectName: "showOnMapButton"; label: QT_TRID_NOOP("houses_show_on_map")
                        onClicked: if (page.controller) page.controller.showOnCyclopediaMap()
                    }
                }
            }

            Column {
                id: actions
                width: parent.width
                spacing: 4
                Row {
                    spacing: 4
                    PageButton {
                        objectName: "bidButton"; label: QT_TRID_NOOP("houses_action_bid")
                        visible: page.houseState === 0
                        reason: page.current ? page.current.disableBidReasonString : " "
                        onClicked: page.form = "bid"
                    }
                    PageButton {
                        objectName: "moveOutButton"; label: QT_TRID_NOOP("houses_action_move_out")
                        visible: page.houseState === 2 && page.current.isOwnHouse
                        reason: page.current ? page.current.disableMoveOutReasonString : " "
                        onClicked: page.form = "moveOut"
                    }
                    PageButton {
                        objectName: "transferButton"; label: QT_TRID_NOOP("houses_action_transfer")
                        visible: page.houseState === 2 && page.current.isOwnHouse
                        reason: page.current ? page.current.disableTransferReasonString : " "
                        onClicked: page.form = "transfer"
                    }
                    PageButton {
                        objectName: "cancelTransferButton"; label: QT_TRID_NOOP("houses_action_cancel_transfer")
                        visible: page.houseState === 3 && page.current.isOwnHouse
                        reason: page.current ? page.current.disableCancelTransferReasonString : " "
                        onClicked: page.controller.onActionCancelTransferClicked()
                    }
                    PageButton {
                        objectName: "acceptTransferButton"; label: QT_TRID_NOOP("houses_action_accept_transfer")
                        visible: page.houseState === 3 && page.current.isHouseOfferedToMe
                        reason: page.current ? page.current.disableAcceptTransferReasonString : " "
                        onClicked: page.controller.onActionAcceptTransferClicked()
                    }
                    PageButton {
                        objectName: "rejectTransferButton"; label: QT_TRID_NOOP("houses_action_reject_transfer")
                        visible: page.houseState === 3 && page.current.isHouseOfferedToMe
                        reason: page.current ? page.current.disableRejectTransferReasonString : " "
                        onClicked: page.controller.onActionRejectTransferClicked()
                    }
                    PageButton {
                        objectName: "cancelMoveOutButton"; label: QT_TRID_NOOP("houses_action_cancel_move_out")
                        visible: page.houseState === 4 && page.current.isOwnHouse
                        reason: page.current ? page.current.disableCancelMoveOutReasonString : " "
                        onClicked: page.controller.onActionCancelMoveOutClicked()
                    }
                }
                Row {
                    objectName: "actionForm"
                    visible: page.form !== ""
                    spacing: 4
                    OrvanTextField {
                        id: ownerField
                        objectName: "newOwnerField"
                        visible: page.form === "transfer"
                        width: 140
                        placeholderText: qsTrId("houses_new_owner")
                        onAccepted: submitActionButton.submitIfAllowed()
                    }
                    OrvanTextField {
                        id: amountField
                        objectName: "amountField"
                        visible: page.form === "bid" || page.form === "transfer"
                        width: 110
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{1,19}/ }
                        placeholderText: page.form === "bid" ? qsTrId("houses_bid_limit") : qsTrId("houses_transfer_price")
                        // Return submits as the button does.
                        onAccepted: submitActionButton.submitIfAllowed()
                    }
                    SpinBox {
                        id: daysAhead
                        objectName: "daysAhead"
                        visible: page.form === "moveOut" || page.form === "transfer"
                        from: 1
                        // The last day offered is the controller's limit, 30 days after the server save.
                        to: {
                            const days = page.controller ? Math.round((page.controller.in30DaysServerSave.getTime()
                                                                       - page.controller.lastServerSave.getTime()) / 86400000)
                                                         : NaN
                            return days >= 1 ? days : 30
                        }
                        value: 1
                        textFromValue: function(value) {
                            if (!page.controller) return ""
                            const day = new Date(page.controller.lastServerSave.getTime() + value * 86400000)
                            return Qt.formatDate(day, "yyyy-MM-dd")
                        }
                    }
                    CheckBox {
                        id: guildHallConfirmation
                        objectName: "guildHallConfirmation"
                        visible: page.form === "transfer" && page.current !== null && page.current.isGuildHall
                        text: qsTrId("houses_guild_hall_transfer_confirmation")
                    }
                    PageButton {
                        id: submitActionButton
                        objectName: "submitActionButton"
                        label: QT_TRID_NOOP("houses_action_submit")
                        function submitIfAllowed() {
                            if (reason === "")
                                clicked()
                        }
                        reason: page.form === "transfer" && page.current && page.current.isGuildHall
                                && !guildHallConfirmation.checked ? " " : ""
                        onClicked: {
                            const day = new Date(page.controller.lastServerSave.getTime() + daysAhead.value * 86400000)
                            if (page.form === "bid")
                                page.controller.onActionBidClicked(Number(amountField.text))
                            else if (page.form === "moveOut")
                                page.controller.onActionMoveOutClicked(day)
                            else if (page.form === "transfer")
                                page.controller.onActionTransferClicked(day, ownerField.text, Number(amountField.text))
                        }
                    }
                }
            }
        }
    }
}
