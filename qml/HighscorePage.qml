import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The highscores dialog (THighscoresDialogController): world, vocation and
// category choices with the world-type boxes, one page of the list, and the
// page navigation. Names from the server are plain text.
OrvanDialogFrame {
    id: dialog
    objectName: "highscoresDialog"

    property QtObject controller: null
    readonly property bool loading: controller ? controller.showLoadingComponent : true
    readonly property bool available: controller ? controller.dataAvailable : true
    readonly property int page: controller ? controller.selectedPage : 0
    readonly property int pages: controller ? controller.totalPages : 0
    readonly property bool loyalty: controller ? controller.showLoyaltyTitle : false
    readonly property QtObject entries: controller && controller.highscoreData
                                        ? controller.highscoreData.highscoreEntryModel : null

    function scoreTitle() {
        if (!controller)
            return qsTrId("highscores_score_column_title_points")
        if (controller.valueType === HighscoresDialogController.Skill)
            return qsTrId("highscores_score_column_title_level")
        if (controller.valueType === HighscoresDialogController.Score)
            return qsTrId("highscores_score_column_title_score")
        return qsTrId("highscores_score_column_title_points")
    }

    width: 700
    caption: qsTrId("highscores_dialog_caption")
    separatorAboveButtons: true
    initialFocusItem: submitButton
    onAccepted: if (controller && !loading) controller.applyFilters()
    onRejected: if (controller) controller.requestClose()

    Column {
        objectName: "highscoresFilters"
        width: parent.width
        spacing: 4
        visible: dialog.available
        enabled: !dialog.loading

        Text { text: qsTrId("highscores_page_caption"); color: OrvanStyle.textColor; font.bold: true; font.pixelSize: 12 }
        Row {
            spacing: 8
            z: 10
            Column {
                Text { text: qsTrId("highscores_selectworld_caption"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                ChoiceBox {
                    objectName: "worldChoice"
                    model: dialog.controller ? dialog.controller.availableWorlds : []
                    currentIndex: dialog.controller ? dialog.controller.indexOfSelectedWorld : -1
                    onActivated: if (dialog.controller) dialog.controller.indexOfSelectedWorld = index
                }
            }
            Column {
                Text { text: qsTrId("highscores_selectvocation_caption"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                ChoiceBox {
                    objectName: "vocationChoice"
                    model: dialog.controller ? dialog.controller.availableVocations : []
                    currentIndex: dialog.controller ? dialog.controller.indexOfSelectedVocation : -1
                    onActivated: if (dialog.controller) dialog.controller.indexOfSelectedVocation = index
                }
            }
            Column {
                Text { text: qsTrId("highscores_selectcategory_caption"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                ChoiceBox {
                    objectName: "categoryChoice"
                    model: dialog.controller ? dialog.controller.availableCategories : []
                    currentIndex: dialog.controller ? dialog.controller.indexOfSelectedCategory : -1
                    onActivated: if (dialog.controller) dialog.controller.indexOfSelectedCategory = index
                }
            }
        }
        Text { text: qsTrId("highscores_selectworldtype_caption"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
        Row {
            spacing: 6
            Repeater {
                model: dialog.controller ? dialog.controller.worldTypeModel : null
                delegate: NoticeCheckBox {
                    objectName: "worldType_" + worldType
                    label: name
                    checked: model.checked
                    onToggled: if (dialog.controller) dialog.controller.toggleSelectedWorldType(worldType)
                }
            }
        }
        NoticeButton {
            id: submitButton
            objectName: "submitButton"
            focus: true
            label: qsTrId("highscores_submit_button")
            onClicked: if (dialog.controller) dialog.controller.applyFilters()
        }
    }

    Item {
        objectName: "highscoresTableArea"
        width: parent.width
        height: 342

        Image {
            objectName: "loadingImage"
            anchors.centerIn: parent
            visible: dialog.available && dialog.loading
            source: "/images/dynamic/dynamic-image-loading.png"
        }
        Text {
            objectName: "noDataText"
            anchors.centerIn: parent
            visible: !dialog.available
            text: qsTrId("highscores_no_data")
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        Column {
            anchors.fill: parent
            visible: dialog.available && !dialog.loading
            Row {
                objectName: "highscoresHeader"
                Repeater {
                    model: [{ id: "highscores_rank_column_title", w: 42 },
                            { id: "highscores_character_column_title", w: dialog.loyalty ? 152 : 227 },
                            { id: "highscores_vocation_column_title", w: 118 },
                            { id: "highscores_world_column_title", w: 86 },
                            { id: "highscores_level_column_title", w: 42 },
                            { id: "highscores_loyaltytitle_column_title", w: dialog.loyalty ? 142 : 0 },
                            { id: "", w: -1 }]
                    delegate: Text {
                        visible: modelData.w !== 0
                        width: modelData.w > 0 ? modelData.w : table.width - (dialog.loyalty ? 582 : 515)
                        text: modelData.id !== "" ? qsTrId(modelData.id) : dialog.scoreTitle()
                        color: OrvanStyle.textColor
                        font.bold: true
                        font.pixelSize: 11
                    }
                }
            }
            ListView {
                id: table
                objectName: "highscoresTable"
                width: parent.width
                height: parent.height - 20
                clip: true
                model: dialog.entries
                // The server's selected row stays selected: a new page, a
                // new selection or the player's click select it again.
                readonly property int wanted: dialog.controller ? dialog.controller.selectedIndex : -1
                function reselect() {
                    if (currentIndex !== wanted)
                        currentIndex = wanted
                }
                currentIndex: -1
                onWantedChanged: reselect()
                onModelChanged: reselect()
                onCountChanged: reselect()
                onCurrentIndexChanged: if (currentIndex !== wanted) Qt.callLater(reselect)
                Connections {
                    target: dialog.entries
                    function onModelReset() { table.reselect() }
                    function onDataChanged() { table.reselect() }
                }
                delegate: Rectangle {
                    objectName: "highscoreRow_" + rank
                    width: table.width
                    height: 18
                    color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                    Row {
                        HighscoreColumnContent { width: 42; text: rank; ownCharacter: isOwnCharacter }
                        HighscoreColumnContent { width: dialog.loyalty ? 152 : 227; text: character; ownCharacter: isOwnCharacter }
                        HighscoreColumnContent { width: 118; text: vocation; ownCharacter: isOwnCharacter; alignment: Text.AlignHCenter }
                        HighscoreColumnContent { width: 86; text: world; ownCharacter: isOwnCharacter; alignment: Text.AlignHCenter }
                        HighscoreColumnContent { width: 42; text: level; ownCharacter: isOwnCharacter; alignment: Text.AlignHCenter }
                        HighscoreColumnContent { width: 142; visible: dialog.loyalty; text: loyaltyTitle; ownCharacter: isOwnCharacter }
                        HighscoreColumnContent { width: table.width - (dialog.loyalty ? 582 : 515); text: score
                                                 ownCharacter: isOwnCharacter; alignment: Text.AlignRight }
                    }
                    MouseArea { anchors.fill: parent; onClicked: table.currentIndex = index }
                }
            }
        }
    }

    Text {
        objectName: "ownCharacterMissingText"
        visible: dialog.controller ? dialog.controller.ownCharacterMissing : false
        text: qsTrId("highscores_own_character_not_in_selection")
        textFormat: Text.PlainText
        color: OrvanStyle.warningTextColor
        font.pixelSize: 12
    }

    Row {
        visible: dialog.available
        spacing: 6
        NoticeButton {
            objectName: "showMeButton"
            label: qsTrId("highscores_showme_button_title")
            onClicked: if (dialog.controller) dialog.controller.onClickedShowMyPlaceButton()
        }
        NoticeButton {
            objectName: "firstPageButton"
            label: "|<"
            enabled: dialog.page > 1 && !dialog.loading
            opacity: enabled ? 1 : 0.5
            onClicked: if (dialog.controller) dialog.controller.onClickedFirstPage()
        }
        NoticeButton {
            objectName: "previousPageButton"
            label: "<"
            enabled: dialog.page > 1 && !dialog.loading
            opacity: enabled ? 1 : 0.5
            onClicked: if (dialog.controller) dialog.controller.onClickedPreviousPage()
        }
        Text {
            objectName: "pageText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("count_slash_total").arg(dialog.page).arg(dialog.pages)
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        NoticeButton {
            objectName: "nextPageButton"
            label: ">"
            enabled: dialog.page < dialog.pages && !dialog.loading
            opacity: enabled ? 1 : 0.5
            onClicked: if (dialog.controller) dialog.controller.onClickedNextPage()
        }
        NoticeButton {
            objectName: "lastPageButton"
            label: ">|"
            enabled: dialog.page < dialog.pages && !dialog.loading
            opacity: enabled ? 1 : 0.5
            onClicked: if (dialog.controller) dialog.controller.onClickedLastPage()
        }
        Text {
            objectName: "actualisationText"
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.controller ? dialog.controller.dataActualisationText : ""
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    ]
}
