import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The depot search of TDepotSearchWidgetController: the search list (a
// category or a typed name chooses the object types, with the counts of the
// last depot search) and, after a search, the detail list of one type: its
// depot and inbox pieces as grids and its stash entries as a list.
OrvanSidebarWidget {
    id: depotSearch
    objectName: "depotSearchWidget"

    readonly property QtObject ctrl: widgetController
    readonly property bool detail: ctrl ? ctrl.showDetailList : false
    property int selectedTypeId: 0
    property int selectedTier: 0
    property int selectedLocation: 0
    // The locker filter the next request carries: the player's click, or
    // the controller's whenever that changes.
    property bool lockerOnly: ctrl ? ctrl.showLockerOnly : false
    Connections {
        target: depotSearch.ctrl
        function onShowLockerOnlyChanged() { depotSearch.lockerOnly = depotSearch.ctrl.showLockerOnly }
    }

    function firstLocationWithPieces() {
        if (!ctrl || ctrl.totalCountDepot > 0)
            return 0
        if (ctrl.totalCountStash > 0)
            return 1
        if (ctrl.totalCountInbox > 0)
            return 2
        return 0
    }
    function totalOf(location) {
        if (!ctrl)
            return 0
        return location === 0 ? ctrl.totalCountDepot : (location === 1 ? ctrl.totalCountStash : ctrl.totalCountInbox)
    }
    function filterFlags() {
        return [levelBox.checked, vocationBox.checked, false, false, lockerBox.checked]
    }

    caption: qsTrId("depot_search_caption")
    picSource: "/images/icon-widget-search.png"
    initialContentHeight: 350
    maxContentHeight: 392
    minContentHeight: 60
    levelUpButtonVisible: detail

    Connections {
        target: depotSearch.ctrl
        function onRequestWidgetControlToTakeFocus() { searchField.forceActiveFocus() }
        function onCategoryListSelectionRequest(Index) { if (Index >= 0) categoryList.chosen = Index }
        function onDetailListDataChanged() { depotSearch.selectedLocation = depotSearch.firstLocationWithPieces() }
    }

    // The search list.
    Item {
        objectName: "searchView"
        anchors.fill: parent
        anchors.margins: 3
        visible: !depotSearch.detail

        Row {
            id: searchRow
            width: parent.width
            spacing: 3
            OrvanTextField {
                id: searchField
                objectName: "searchField"
                width: parent.width - 2 * (22 + 3)
                height: 22
                font.pixelSize: 11
                placeholderText: qsTrId("type_to_search_placeholder")
                onActiveFocusChanged: if (activeFocus && depotSearch.ctrl) depotSearch.ctrl.takeFocus()
                onTextChanged: {
                    if (!depotSearch.ctrl)
                        return
                    const flags = depotSearch.filterFlags()
                    if (text !== "")
                        depotSearch.ctrl.requestNameSelect(text, flags[0], flags[1], flags[2], flags[3], flags[4])
                    else if (categoryList.chosen >= 0)
                        categoryList.select(categoryList.chosen)
                }
                Keys.onReturnPressed: if (depotSearch.selectedTypeId > 0) depotSearch.ctrl.requestSearch()
                Keys.onEnterPressed: if (depotSearch.selectedTypeId > 0) depotSearch.ctrl.requestSearch()
                Keys.onEscapePressed: if (depotSearch.ctrl) depotSearch.ctrl.releaseFocus()
            }
            SidebarWidgetHeaderButton {
                objectName: "refreshButton"
                width: 22
                height: 22
                source: "/images/icon-refresh.png"
                tooltip: qsTrId("depot_search_refresh_tooltip")
                onClicked: if (depotSearch.ctrl) depotSearch.ctrl.requestRefresh()
            }
            SidebarWidgetHeaderButton {
                objectName: "searchButton"
                width: 22
                height: 22
                opacity: depotSearch.selectedTypeId > 0 ? 1 : 0.4
                source: "/images/icon-displayresults.png"
                tooltip: qsTrId("depot_search_search_tooltip")
                onClicked: if (depotSearch.ctrl && depotSearch.selectedTypeId > 0) depotSearch.ctrl.requestSearch()
            }
        }

        Flow {
            id: filterRow
            anchors.top: searchRow.bottom
            anchors.topMargin: 3
            width: parent.width
            spacing: 6
            NoticeCheckBox { id: levelBox; label: qsTrId("depot_search_filter_level"); onToggled: categoryList.reapply() }
            NoticeCheckBox { id: vocationBox; label: qsTrId("depot_search_filter_vocation"); onToggled: categoryList.reapply() }
            NoticeCheckBox {
                id: lockerBox
                objectName: "lockerOnlyBox"
                label: qsTrId("depot_search_filter_locker_only")
                checked: depotSearch.lockerOnly
                onToggled: {
                    depotSearch.lockerOnly = checked
                    categoryList.reapply()
                }
            }
        }

        // The classification and its tiers narrow the objects of a category
        // or a typed name down, as in the market.
        Row {
            id: tierRow
            anchors.top: filterRow.bottom
            anchors.topMargin: 3
            width: parent.width
            spacing: 3
            ChoiceBox {
                objectName: "classificationBox"
                width: (parent.width - parent.spacing) / 2
                enabled: depotSearch.ctrl ? depotSearch.ctrl.enableTierAndClassificationSelection : false
                model: depotSearch.ctrl ? depotSearch.ctrl.availableClassifications : []
                currentIndex: depotSearch.ctrl ? depotSearch.ctrl.indexOfSelectedClassification : -1
                onActivated: {
                    const flags = depotSearch.filterFlags()
                    depotSearch.ctrl.onClassificationFilterWasSelected(index, searchField.text, flags[0], flags[1],
                                                                      flags[2], flags[3], flags[4])
                }
            }
            ChoiceBox {
                objectName: "tierBox"
                width: (parent.width - parent.spacing) / 2
                enabled: depotSearch.ctrl ? depotSearch.ctrl.enableTierAndClassificationSelection
                                            && depotSearch.ctrl.enableTierSelection : false
                model: depotSearch.ctrl ? depotSearch.ctrl.availableTiers : []
                currentIndex: depotSearch.ctrl ? depotSearch.ctrl.indexOfSelectedTier : -1
                onActivated: {
                    const flags = depotSearch.filterFlags()
                    depotSearch.ctrl.onTierFilterWasSelected(index, searchField.text, flags[0], flags[1], flags[2],
                                                            flags[3], flags[4])
                }
            }
        }

        ChoiceBox {
            id: traderBox
            objectName: "traderBox"
            anchors.top: tierRow.bottom
            anchors.topMargin: 3
            width: parent.width
            model: depotSearch.ctrl ? depotSearch.ctrl.availableNPCs : []
            currentIndex: depotSearch.ctrl ? depotSearch.ctrl.indexOfSelectedNPC : 0
            onActivated: {
                const flags = depotSearch.filterFlags()
                depotSearch.ctrl.onNpcFilterWasSelected(index, searchField.text, flags[0], flags[1], flags[2], flags[3], flags[4])
            }
        }

        Row {
            anchors { top: traderBox.bottom; topMargin: 3; bottom: parent.bottom; left: parent.left; right: parent.right }
            spacing: 3
            ListView {
                id: categoryList
                objectName: "categoryList"
                width: 90
                height: parent.height
                clip: true
                // The chosen row; none until the player or the controller
                // picks one.
                property int chosen: -1
                model: depotSearch.ctrl ? depotSearch.ctrl.categories : []
                function select(row) {
                    chosen = row
                    const flags = depotSearch.filterFlags()
                    depotSearch.ctrl.requestCategorySelect(model[row].categoryIdentifier, flags[0], flags[1], flags[2], flags[3], flags[4])
                }
                function reapply() {
                    if (searchField.text !== "")
                        searchField.textChanged()
                    else if (chosen >= 0)
                        select(chosen)
                }
                delegate: Rectangle {
                    width: categoryList.width
                    height: 16
                    color: index === categoryList.chosen ? OrvanStyle.highlightColor : "transparent"
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 2
                        text: modelData.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: OrvanStyle.lightTextColor
                        font.pixelSize: 10
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            searchField.text = ""
                            categoryList.select(index)
                        }
                    }
                }
            }
            ListView {
                id: resultList
                objectName: "resultList"
                width: parent.width - 93
                height: parent.height
                clip: true
                model: depotSearch.ctrl ? depotSearch.ctrl.appearanceTypeListModel : null
                delegate: Rectangle {
                    width: resultList.width
                    height: 36
                    color: model.typeID === depotSearch.selectedTypeId ? OrvanStyle.highlightColor : (index % 2 ? "#22344a" : "transparent")
                    Row {
                        spacing: 3
                        anchors.verticalCenter: parent.verticalCenter
                        ContainerSlot {
                            typeID: model.displayTypeID
                            cumulativeCount: model.cumulativeCount
                            countString: model.countString
                            upgradeTier: model.upgradeTier || 0
                            lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem || ""
                            lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem || ""
                            onClicked: depotSearch.ctrl.onSearchedItemClicked(model.typeID, model.upgradeTier || 0, mouseButton, modifiers)
                        }
                        Text {
                            width: resultList.width - 40
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.typeName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: OrvanStyle.lightTextColor
                            font.pixelSize: 10
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        anchors.leftMargin: 37
                        onClicked: {
                            depotSearch.selectedTypeId = model.typeID
                            depotSearch.selectedTier = model.upgradeTier || 0
                            depotSearch.ctrl.requestItemSelect(model.typeID, depotSearch.selectedTier)
                        }
                        onDoubleClicked: depotSearch.ctrl.requestItemChosen(model.typeID, model.upgradeTier || 0)
                    }
                }
            }
        }
    }

    // The detail list.
    Item {
        objectName: "detailView"
        anchors.fill: parent
        anchors.margins: 3
        visible: depotSearch.detail

        Text {
            id: nameText
            objectName: "detailObjectName"
            width: parent.width
            text: depotSearch.ctrl ? depotSearch.ctrl.detailListObjectName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: OrvanStyle.textColor
            font.pixelSize: 11
            font.bold: true
        }

        Row {
            id: storageButtons
            anchors.top: nameText.bottom
            anchors.topMargin: 3
            spacing: 6
            Repeater {
                model: [
                    { source: "/images/icon-depot.png", name: "depotButton" },
                    { source: "/images/icon-supplystash.png", name: "stashButton" },
                    { source: "/images/icon-inbox.png", name: "inboxButton" }
                ]
                delegate: Column {
                    spacing: 1
                    readonly property int total: depotSearch.totalOf(index)
                    Rectangle {
                        objectName: modelData.name
                        width: 36
                        height: 36
                        color: depotSearch.selectedLocation === index ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
                        border.color: OrvanStyle.borderColor
                        opacity: parent.total > 0 ? 1 : 0.4
                        Image { anchors.centerIn: parent; width: 32; height: 32; source: modelData.source }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (parent.parent.total > 0) depotSearch.selectedLocation = index
                        }
                    }
                    Text {
                        width: 36
                        horizontalAlignment: Text.AlignHCenter
                        text: !depotSearch.ctrl ? "" : (index === 0 ? depotSearch.ctrl.totalCountDepotString
                                                      : (index === 1 ? depotSearch.ctrl.totalCountStashString
                                                                     : depotSearch.ctrl.totalCountInboxString))
                        elide: Text.ElideRight
                        color: OrvanStyle.lightTextColor
                        font.pixelSize: 9
                    }
                }
            }
        }

        ListView {
            id: stashList
            objectName: "stashList"
            visible: depotSearch.selectedLocation === 1
            anchors { top: storageButtons.bottom; topMargin: 3; bottom: parent.bottom; left: parent.left; right: parent.right }
            clip: true
            model: depotSearch.ctrl ? depotSearch.ctrl.stashAppearanceTypeListModel : null
            delegate: Row {
                spacing: 3
                height: 36
                ContainerSlot {
                    objectName: "stashEntrySlot"
                    typeID: model.displayTypeID
                    cumulativeCount: model.cumulativeCount
                    countString: model.countString
                    upgradeTier: model.upgradeTier || 0
                    lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem || ""
                    lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem || ""
                    onClicked: depotSearch.ctrl.slotClicked(1, index, mouseButton, modifiers)
                }
                Text {
                    width: stashList.width - 34 - 90
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.countAndNameTooltip
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: OrvanStyle.lightTextColor
                    font.pixelSize: 10
                }
                NoticeButton {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    label: qsTrId("selectamount_retrieve_caption")
                    onClicked: depotSearch.ctrl.requestRetrieveFromStash(model.typeID)
                }
            }
        }

        Item {
            visible: depotSearch.selectedLocation !== 1
            anchors { top: storageButtons.bottom; topMargin: 3; bottom: parent.bottom; left: parent.left; right: parent.right }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: if (depotSearch.ctrl) depotSearch.ctrl.emptySlotAreaEntered()
                onExited: if (depotSearch.ctrl) depotSearch.ctrl.emptySlotAreaExited()
            }
            GridView {
                id: pieceGrid
                objectName: "pieceGrid"
                anchors { top: parent.top; bottom: retrieveButton.top; left: parent.left; right: parent.right; bottomMargin: 3 }
                clip: true
                cellWidth: 37
                cellHeight: 37
                model: !depotSearch.ctrl ? null : (depotSearch.selectedLocation === 2 ? depotSearch.ctrl.inboxAppearanceTypeListModel
                                                                                       : depotSearch.ctrl.depotAppearanceTypeListModel)
                delegate: ContainerSlot {
                    typeID: model.typeID
                    cumulativeCount: model.cumulativeCount
                    upgradeTier: model.upgradeTier || 0
                    liquideType: model.liquideType || 0
                    hookDirection: model.hookDirection || 0
                    managedContainerTooltip: model.managedContainerTooltip || ""
                    lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem || ""
                    lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem || ""
                    onClicked: depotSearch.ctrl.slotClicked(depotSearch.selectedLocation, index, mouseButton, modifiers)
                    onEntered: depotSearch.ctrl.slotEntered(depotSearch.selectedLocation, index)
                    onExited: depotSearch.ctrl.slotExited(depotSearch.selectedLocation, index)
                    onStartDrag: depotSearch.ctrl.slotStartDrag(depotSearch.selectedLocation, index, source)
                    onTargetSelected: depotSearch.ctrl.slotTargetSelected(depotSearch.selectedLocation, index)
                }
            }
            NoticeButton {
                id: retrieveButton
                objectName: "retrieveButton"
                anchors.bottom: parent.bottom
                width: parent.width
                readonly property bool allowed: depotSearch.ctrl && depotSearch.ctrl.isAppearanceAllowedToRetrieve
                                                && depotSearch.totalOf(depotSearch.selectedLocation) > 0
                opacity: allowed ? 1 : 0.4
                label: qsTrId("depot_search_retrieve_displayed")
                onClicked: if (allowed) depotSearch.ctrl.requestRetrieveFromDepotInbox(depotSearch.selectedLocation)
                PointerHoverArea { id: retrieveArea; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                ToolTip.visible: retrieveArea.pointerOver && depotSearch.ctrl && !depotSearch.ctrl.isAppearanceAllowedToRetrieve
                ToolTip.text: qsTrId("depot_search_no_containers_tooltip")
            }
        }
    }
}
