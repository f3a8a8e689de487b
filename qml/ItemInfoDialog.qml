import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia's item tab: on the left the categories, the search, the
// filters and the object list, with the choice of the price that counts;
// on the right the server's inspection of the chosen object, the NPCs that
// buy and sell it, its market, own and loot values, and the drop tracking
// and quick-loot list boxes.
Item {
    id: page
    objectName: "itemInfoDialog"

    property QtObject controller: null
    readonly property bool selected: controller ? controller.hasItemSelected : false
    readonly property string goldIcon: "qrc:/images/icon-goldcoin.png"

    // Escape in the search field: the host dialog's cancel.
    signal cancelRequested()
    // The quick-loot management, which the host dialog opens.
    signal manageQuickLootRequested()

    Connections {
        id: requests
        target: page.controller
        function onCategoryListSelectionRequest(Index) { selection.chooseCategory(Index) }
        function onItemListSelectionRequest(Index) { selection.selectRow(Index) }
        function onFilterOptionsUpdateRequest(LevelFilterButtonShouldBeChecked, VocationFilterButtonShouldBeChecked,
                                              OneHandFilterButtonShouldBeChecked, TwoHandFilterButtonShouldBeChecked) {
            selection.setFilterBoxes(LevelFilterButtonShouldBeChecked, VocationFilterButtonShouldBeChecked,
                                     OneHandFilterButtonShouldBeChecked, TwoHandFilterButtonShouldBeChecked)
        }
        function onSetNameFilterRequest(SearchString) { selection.setSearchText(SearchString) }
        function onDisconnectFromControllerRequest() { requests.target = null }
    }

    Column {
        id: choiceColumn
        width: 230
        height: parent.height
        spacing: 8

        MarketCategorySelection {
            id: selection
            objectName: "itemInfoSelection"
            width: parent.width
            controller: page.controller
            offersTiers: false
            offersLocker: false
            objectListHeight: 150
            handlesCancel: true
            onCategorySelected: if (page.controller)
                                    page.controller.requestCategorySelect(category, level, vocation, oneHand, twoHand)
            onFilterSelected: if (page.controller)
                                  page.controller.requestNameSelect(text, level, vocation, oneHand, twoHand)
            onItemSelected: if (page.controller) page.controller.requestItemSelect(typeId)
            onClassificationFilterWasSelected: if (page.controller)
                                                   page.controller.onClassificationFilterWasSelected(
                                                       row, text, level, vocation, oneHand, twoHand, lockerOnly)
            onCancelRequested: page.cancelRequested()
        }

        Column {
            objectName: "pricingChoice"
            visible: page.selected
            spacing: 4
            Text {
                text: qsTrId("iteminfo_pricing_caption")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            Repeater {
                model: [{ name: "pricingNpc", label: "iteminfo_pricing_npc", source: 0 },
                        { name: "pricingMarket", label: "iteminfo_pricing_market", source: 1 }]
                delegate: NoticeCheckBox {
                    objectName: modelData.name
                    label: qsTrId(modelData.label)
                    checked: page.controller !== null && page.controller.primaryLootValueSource === modelData.source
                    onToggled: {
                        if (page.controller)
                            page.controller.requestPrimaryLootValueSelect(modelData.source)
                    }
                }
            }
        }
    }

    Column {
        id: detailsColumn
        anchors.left: choiceColumn.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        height: parent.height
        spacing: 6

        Text {
            objectName: "inspectCaption"
            text: page.selected ? qsTrId("iteminfo_inspect_caption") : qsTrId("iteminfo_no_item_selected")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
        Rectangle {
            width: parent.width
            height: 150
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            Flickable {
                anchors.fill: parent
                anchors.margins: 4
                contentHeight: inspectText.implicitHeight
                clip: true
                Text {
                    id: inspectText
                    objectName: "inspectText"
                    width: parent.width
                    // Built by the controller with the server's texts escaped.
                    text: page.selected && page.controller && page.controller.inspectData
                          ? page.controller.inspectData.objectInformation : ""
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                }
            }
        }

        Grid {
            columns: 2
            columnSpacing: 8
            rowSpacing: 2
            width: parent.width
            Repeater {
                model: [{ name: "npcBuyHeader", label: "iteminfo_npc_buy_header" },
                        { name: "npcSellHeader", label: "iteminfo_npc_sell_header" }]
                delegate: Text {
                    objectName: modelData.name
                    width: (detailsColumn.width - 8) / 2
                    text: qsTrId(modelData.label)
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
            }
            Repeater {
                model: [{ name: "npcBuyTable", lines: "npcBuyData" }, { name: "npcSellTable", lines: "npcSellData" }]
                delegate: Rectangle {
                    width: (detailsColumn.width - 8) / 2
                    height: 100
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    ListView {
                        objectName: modelData.name
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        model: page.controller ? page.controller[modelData.lines] : []
                        delegate: Text {
                            width: ListView.view.width
                            height: 28
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 10
                        }
                    }
                }
            }
        }

        Row {
            spacing: 6
            Text {
                width: 150
                text: qsTrId("iteminfo_market_average")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            Row {
                objectName: "marketValue"
                spacing: 3
                Text {
                    text: page.controller ? page.controller.marketValueString : "0"
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                Image { source: page.goldIcon; width: 12; height: 12 }
            }
        }

        Row {
            spacing: 6
            Text {
                width: 150
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("iteminfo_custom_loot_value")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            // The store's button: premium, which an own value needs, is
            // bought there; its tooltip says so.
            Rectangle {
                objectName: "premiumStoreButton"
                visible: page.controller !== null && !page.controller.isPremium
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 22
                color: premiumStoreArea.pressed ? "#1c3c78" : premiumStoreArea.containsMouse ? "#3a6cc0" : "#2a56a8"
                border.color: OrvanStyle.borderColor
                Image {
                    objectName: "premiumStoreIcon"
                    anchors.centerIn: parent
                    source: "qrc:/images/icon-orvanstore.png"
                }
                MouseArea {
                    id: premiumStoreArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (page.controller) page.controller.requestOpenStoreWithPremiumTime()
                }
                Tooltip {
                    objectName: "premiumStoreTooltip"
                    anchors.fill: parent
                    text: qsTrId("iteminfo_custom_value_needs_premium")
                }
            }
            OrvanTextField {
                id: customValue
                objectName: "customValueField"
                width: 110
                height: 22
                font.pixelSize: 11
                enabled: page.selected && page.controller !== null && page.controller.isPremium
                placeholderText: qsTrId("insert_own_lootvalue_placeholder")
                // Dark enough to read on the field's light face.
                placeholderTextColor: "#595959"
                validator: RegExpValidator { regExp: /[0-9]{0,9}/ }
                text: page.controller && page.controller.userDefinedValueString !== "0"
                      ? page.controller.userDefinedValueString : ""
                onTextEdited: if (page.controller) page.controller.requestCustomSaleValue(text)
                onEditingFinished: if (page.controller) page.controller.requestCustomSaleValue(text)
            }
        }

        Row {
            spacing: 6
            Text {
                width: 150
                text: qsTrId("iteminfo_loot_value")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            Item {
                width: lootValue.width
                height: lootValue.height
                Image {
                    objectName: "lootValueFrame"
                    anchors.fill: parent
                    visible: source != ""
                    source: page.controller ? page.controller.lootValueBackgroundUrlSource : ""
                }
                Row {
                    id: lootValue
                    objectName: "lootValue"
                    spacing: 3
                    Text {
                        text: page.controller ? page.controller.lootValueString : "0"
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        // Outlined, so that it reads on each tier's bright
                        // frame as on the dialog's face.
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: 11
                    }
                    Image { source: page.goldIcon; width: 12; height: 12 }
                }
            }
        }

        Repeater {
            model: [{ name: "trackingBox", kind: 0 }, { name: "lootListBox", kind: 1 }]
            delegate: Row {
                readonly property bool isTracking: modelData.kind === 0
                readonly property bool ticked: page.controller !== null
                                               && (isTracking ? page.controller.isTracked
                                                              : page.controller.isLootBlackWhitelisted)
                readonly property bool roomLeft: page.controller !== null
                                                 && (isTracking ? page.controller.canTrackAdditionalItems
                                                                : page.controller.canBlackWhitelistAdditionalItems)
                readonly property bool usable: page.selected && (ticked || roomLeft)
                spacing: 8
                NoticeCheckBox {
                    objectName: modelData.name
                    opacity: parent.usable ? 1.0 : 0.4
                    enabled: parent.usable
                    label: parent.isTracking ? qsTrId("iteminfo_notify_on_drop")
                                             : (page.controller && page.controller.blackWhiteListType === 1
                                                ? qsTrId("iteminfo_whitelist_item") : qsTrId("iteminfo_blacklist_item"))
                    checked: parent.ticked
                    onToggled: {
                        const wanted = checked
                        if (!page.controller)
                            return
                        if (parent.isTracking)
                            page.controller.requestItemTracking(wanted)
                        else
                            page.controller.requestItemBlackWhitelisting(wanted)
                    }
                }
                Text {
                    objectName: modelData.name + "Hint"
                    visible: page.selected && !parent.usable
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.isTracking ? qsTrId("iteminfo_maximum_number_of_tracked_items")
                                            : qsTrId("iteminfo_maximum_number_of_blacklisted_items")
                    textFormat: Text.PlainText
                    color: "red"
                    font.pixelSize: 11
                }
            }
        }

        CyclopediaTabButton {
            objectName: "manageQuickLootButton"
            label: qsTrId("managecontainer_caption")
            onClicked: page.manageQuickLootRequested()
        }
    }
}
