import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The category, search and filter column and its object-type list of the
// market and the cyclopedia's item tab. A category clears the search; a
// typed name deselects the category; the filters report their rows with the
// search text and the five flags. The item tab offers neither tiers nor the
// locker filter.
Column {
    id: view

    property QtObject controller: null
    property int chosenCategory: -1
    property int selectedRow: -1
    readonly property bool handWeapons: chosenCategoryObject ? chosenCategoryObject.isHandWeaponCategory() : false
    property QtObject chosenCategoryObject: null
    property bool offersTiers: true
    property bool offersLocker: true
    property int objectListHeight: 230
    property bool handlesCancel: false
    // The locker filter the next request carries: the player's click, or
    // the controller's whenever that changes.
    property bool lockerOnly: controller ? controller.showLockerOnly === true : false
    Connections {
        target: view.controller
        ignoreUnknownSignals: true
        function onShowLockerOnlyChanged() { view.lockerOnly = view.controller.showLockerOnly }
    }

    signal categorySelected(int category, bool level, bool vocation, bool oneHand, bool twoHand, bool lockerOnly)
    signal filterSelected(string text, bool level, bool vocation, bool oneHand, bool twoHand, bool lockerOnly)
    signal itemSelected(int typeId, int tier)
    signal classificationFilterWasSelected(int row, string text, bool level, bool vocation, bool oneHand,
                                           bool twoHand, bool lockerOnly)
    signal tierFilterWasSelected(int row, string text, bool level, bool vocation, bool oneHand, bool twoHand,
                                 bool lockerOnly)
    // Escape in the search field.
    signal cancelRequested()

    function setFilterBoxes(level, vocation, oneHand, twoHand) {
        levelBox.checked = level
        vocationBox.checked = vocation
        oneHandBox.checked = oneHand
        twoHandBox.checked = twoHand
    }
    // A filter box changed: the list shown is filtered again.
    function refilter() {
        if (searchField.text !== "")
            filterSelected(searchField.text, levelBox.checked, vocationBox.checked, oneHandBox.checked,
                           twoHandBox.checked, lockerBox.checked)
        else if (chosenCategoryObject)
            categorySelected(chosenCategoryObject.categoryIdentifier, levelBox.checked, vocationBox.checked,
                             oneHandBox.checked, twoHandBox.checked, lockerBox.checked)
    }
    function setSearchText(text) {
        searchField.text = text
    }
    function clearSearch() {
        if (searchField.text === "")
            return
        searchField.text = ""
        filterSelected("", levelBox.checked, vocationBox.checked, oneHandBox.checked, twoHandBox.checked,
                       lockerBox.checked)
    }

    function selectRow(row) {
        selectedRow = row
        objectList.currentIndex = row
        if (row >= 0)
            objectList.positionViewAtIndex(row, ListView.Contain)
    }
    function chooseCategory(index) {
        chosenCategory = index
        chosenCategoryObject = controller ? controller.categories[index] : null
        searchField.text = ""
        if (chosenCategoryObject)
            categorySelected(chosenCategoryObject.categoryIdentifier, levelBox.checked, vocationBox.checked,
                             oneHandBox.checked, twoHandBox.checked, lockerBox.checked)
    }

    spacing: 4
    width: 220

    ListView {
        id: categoryList
        objectName: "categoryList"
        width: parent.width
        height: 110
        clip: true
        // Only rows inside the list are made: a row scrolled out of sight
        // is not drawn, so it is not left lying under the fields below.
        cacheBuffer: 0
        model: view.controller ? view.controller.categories : []
        delegate: Rectangle {
            width: categoryList.width
            height: 16
            color: index === view.chosenCategory ? OrvanStyle.highlightColor : "transparent"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 3
                text: modelData.text
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view.chooseCategory(index)
            }
        }
    }
    Row {
        width: parent.width
        spacing: 3
        OrvanTextField {
            id: searchField
            objectName: "marketSearchField"
            width: parent.width - clearButton.width - parent.spacing
            height: 22
            font.pixelSize: 11
            placeholderText: qsTrId("type_to_search_placeholder")
            placeholderTextColor: "#595959"
            // Taken here only where a host listens; elsewhere it goes on to the
            // dialog.
            Keys.onEscapePressed: {
                event.accepted = view.handlesCancel
                if (view.handlesCancel)
                    view.cancelRequested()
            }
            onTextChanged: {
                if (text === "")
                    return
                view.chosenCategory = -1
                view.filterSelected(text, levelBox.checked, vocationBox.checked, oneHandBox.checked, twoHandBox.checked,
                                    lockerBox.checked)
            }
        }
        // Empties the search; a search that was shown gives way to nothing
        // chosen, as an emptied search does.
        ClearSearchButton {
            id: clearButton
            onClicked: view.clearSearch()
        }
    }
    Row {
        spacing: 3
        NoticeCheckBox { id: levelBox; objectName: "levelFilterBox"; label: qsTrId("level"); onToggled: view.refilter() }
        NoticeCheckBox { id: vocationBox; objectName: "vocationFilterBox"; label: qsTrId("market_vocation_filter_button"); onToggled: view.refilter() }
    }
    Row {
        spacing: 3
        enabled: view.handWeapons || searchField.text !== ""
        NoticeCheckBox {
            id: oneHandBox
            objectName: "oneHandFilterBox"
            label: qsTrId("market_onehand_filter_button")
            onToggled: { if (checked) twoHandBox.checked = false; view.refilter() }
        }
        NoticeCheckBox {
            id: twoHandBox
            objectName: "twoHandFilterBox"
            label: qsTrId("market_twohand_filter_button")
            onToggled: { if (checked) oneHandBox.checked = false; view.refilter() }
        }
    }
    Row {
        spacing: 3
        z: 20
        ChoiceBox {
            objectName: "classificationBox"
            width: 108
            enabled: view.controller ? view.controller.enableTierAndClassificationSelection : false
            model: view.controller ? view.controller.availableClassifications : []
            currentIndex: view.controller ? view.controller.indexOfSelectedClassification : -1
            onActivated: view.classificationFilterWasSelected(index, searchField.text, levelBox.checked,
                                                              vocationBox.checked, oneHandBox.checked,
                                                              twoHandBox.checked, lockerBox.checked)
        }
        ChoiceBox {
            objectName: "tierBox"
            width: 108
            visible: view.offersTiers
            enabled: view.offersTiers && view.controller ? view.controller.enableTierAndClassificationSelection
                                                           && view.controller.enableTierSelection : false
            model: view.offersTiers && view.controller ? view.controller.availableTiers : []
            currentIndex: view.offersTiers && view.controller ? view.controller.indexOfSelectedTier : -1
            onActivated: view.tierFilterWasSelected(index, searchField.text, levelBox.checked, vocationBox.checked,
                                                    oneHandBox.checked, twoHandBox.checked, lockerBox.checked)
        }
    }
    NoticeCheckBox {
        id: lockerBox
        objectName: "lockerOnlyBox"
        label: qsTrId("market_show_locker_only")
        visible: view.offersLocker
        checked: view.offersLocker && view.lockerOnly
        onToggled: {
            view.lockerOnly = checked
            if (searchField.text !== "")
                view.filterSelected(searchField.text, levelBox.checked, vocationBox.checked, oneHandBox.checked,
                                    twoHandBox.checked, checked)
            else if (view.chosenCategoryObject)
                view.categorySelected(view.chosenCategoryObject.categoryIdentifier, levelBox.checked,
                                      vocationBox.checked, oneHandBox.checked, twoHandBox.checked, checked)
        }
    }
    ListView {
        id: objectList
        objectName: "objectList"
        width: parent.width
        height: view.objectListHeight
        clip: true
        cacheBuffer: 0
        currentIndex: -1
        model: view.controller ? view.controller.appearanceTypeListModel : null
        delegate: Rectangle {
            objectName: "objectRow" + index
            width: objectList.width
            height: 36
            color: index === objectList.currentIndex ? OrvanStyle.highlightColor : "transparent"
            // The type's picture with its count; the row's mouse area above
            // takes the clicks.
            ContainerSlot {
                objectName: "objectPicture"
                x: 2
                anchors.verticalCenter: parent.verticalCenter
                typeID: model.displayTypeID
                cumulativeCount: model.cumulativeCount
                countString: model.countString
                upgradeTier: model.upgradeTier || 0
                lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem || ""
                lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem || ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 40
                width: parent.width - 44
                text: model.typeName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                // A type the character does not hold is set apart by a
                // quieter colour that still reads on the dialog's face.
                color: model.highlightText ? "orange"
                       : model.typeCount === 0 && index !== objectList.currentIndex ? OrvanStyle.widgetTextColor
                       : OrvanStyle.textColor
                font.pixelSize: 11
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    objectList.currentIndex = index
                    view.itemSelected(model.typeID, model.upgradeTier)
                }
            }
        }
    }
}
