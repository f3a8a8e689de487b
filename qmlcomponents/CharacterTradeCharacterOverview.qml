import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The character trade's overview of the auction: the character with its
// outfit, the chosen items and highlights with their delete and add buttons,
// the minimum bid and the auction's end. Add and delete act only while
// "editable"; the add buttons and the end's edit button ask the dialog for a
// picker.
Column {
    id: overview

    property QtObject controller: null
    readonly property QtObject config: controller ? controller.auctionConfiguration : null
    readonly property QtObject character: controller ? controller.characterData : null
    readonly property QtObject outfit: character ? character.outfitConfiguration : null
    property bool editable: true
    readonly property bool bidAcceptable: bidField.acceptableInput

    signal pickerRequested(int state)

    // Stores an acceptable bid and shows the stored value again.
    function commitBid() {
        if (config && bidField.acceptableInput)
            config.minimumBid = parseInt(bidField.text)
        bidField.text = config ? config.minimumBid : ""
    }

    spacing: 4

    Text {
        objectName: "overviewCaption"
        text: overview.character ? TextHelper.arg(qsTrId("charactertrade_character_overview_caption"),
                                                  [overview.character.characterName, overview.character.characterLevel,
                                                   overview.character.characterVocation,
                                                   overview.character.characterWorldType])
                               : ""
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 13
    }
    Row {
        spacing: 16
        // The character walking on 2 x 2 fields.
        AppearanceInstanceRenderer {
            objectName: "characterOutfit"
            width: 64
            height: 64
            center: true
            shrinkToFit: true
            visible: overview.outfit !== null
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: overview.outfit ? overview.outfit.outfitID : 0
                    headColor: overview.outfit && overview.outfit.colors ? overview.outfit.colors.headColor : "black"
                    torsoColor: overview.outfit && overview.outfit.colors ? overview.outfit.colors.torsoColor : "black"
                    legsColor: overview.outfit && overview.outfit.colors ? overview.outfit.colors.legsColor : "black"
                    detailColor: overview.outfit && overview.outfit.colors ? overview.outfit.colors.detailColor : "black"
                    firstAddOn: overview.outfit ? overview.outfit.firstAddOn : false
                    secondAddOn: overview.outfit ? overview.outfit.secondAddOn : false
                    moving: true
                }
            ]
        }
        Grid {
            objectName: "selectedItems"
            columns: 2
            spacing: 4
            Repeater {
                model: overview.controller ? overview.controller.characterOverviewItemsModel : null
                delegate: Row {
                    spacing: 2
                    CharacterTradeObjectSlot {
                        objectName: "selectedItemSlot_" + index
                        typeId: model.id
                        tier: upgradetier
                        amount: model.amount
                        name: model.name
                        description: model.description
                    }
                    NoticeButton {
                        objectName: "removeItemButton"
                        width: 20
                        label: "x"
                        HoverHandler { id: removeItemHover }
                        ToolTip.visible: removeItemHover.hovered
                        ToolTip.text: qsTrId("charactertrade_remove_item_tooltip")
                        onClicked: if (overview.editable)
                                       overview.controller.removeItem(model.id, upgradetier)
                    }
                }
            }
            Repeater {
                model: overview.config ? Math.max(0, 4 - overview.config.selectedItemCount) : 0
                // Says what it does also while no vocation disables it.
                delegate: ControlHoverHolder {
                    objectName: "addItemButtonHolder"
                    tooltip: qsTrId("charactertrade_add_item_tooltip")
                    NoticeButton {
                        objectName: "addItemButton"
                        width: 34
                        height: 34
                        label: "+"
                        enabled: overview.character !== null && overview.character.characterVocation !== qsTrId("none")
                        onClicked: if (overview.editable)
                                       overview.pickerRequested(CharacterTradeEnums.Items)
                    }
                }
            }
        }
        Column {
            spacing: 4
            Row {
                spacing: 6
                Text {
                    text: qsTrId("charactertrade_auction_start_bid_text")
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
                TextField {
                    id: bidField
                    objectName: "bidField"
                    width: 60
                    horizontalAlignment: TextInput.AlignRight
                    text: overview.config ? overview.config.minimumBid : ""
                    color: acceptableInput ? OrvanStyle.textColor : OrvanStyle.warningTextColor
                    validator: IntValidator {
                        bottom: overview.config ? overview.config.minimumMinimumBid : 0
                        locale: "en_GB"
                    }
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("charactertrade_tooltip_minimum_bid")
                                  .arg(overview.config ? overview.config.minimumMinimumBid : 0)
                    onEditingFinished: overview.commitBid()
                }
                Image {
                    objectName: "bidCoinIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/images/icon-orvancointransferable.png"
                    HoverHandler { id: bidCoinHover }
                    ToolTip.visible: bidCoinHover.hovered
                    ToolTip.text: bidField.ToolTip.text
                }
            }
            Row {
                spacing: 6
                Text {
                    text: qsTrId("charactertrade_auction_end_time_text")
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
                Text {
                    objectName: "auctionEndText"
                    text: overview.config ? TextHelper.formatDateTime(overview.config.auctionEndTimestamp, false) : ""
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
                NoticeButton {
                    objectName: "editEndButton"
                    width: 24
                    label: "..."
                    onClicked: if (overview.editable) overview.pickerRequested(CharacterTradeEnums.AuctionEnd)
                }
            }
            Text {
                text: overview.config ? TextHelper.formatDateTimeWithTimeZoneBerlin(overview.config.auctionEndTimestamp, false) : ""
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
        }
        Column {
            objectName: "selectedHighlights"
            spacing: 2
            Repeater {
                model: overview.controller ? overview.controller.characterOverviewHighlightsModel : null
                delegate: Row {
                    spacing: 4
                    NoticeButton {
                        objectName: "removeHighlightButton"
                        width: 20
                        label: "x"
                        HoverHandler { id: removeHighlightHover }
                        ToolTip.visible: removeHighlightHover.hovered
                        ToolTip.text: qsTrId("charactertrade_remove_highlight_tooltip")
                        onClicked: if (overview.editable)
                                       overview.controller.removeHighlight(highlightid)
                    }
                    Image { width: 10; height: 10; source: categoryicon }
                    Text {
                        width: 220
                        text: highlight
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: OrvanStyle.textColor
                        font.pixelSize: 11
                    }
                }
            }
            Repeater {
                model: overview.config ? Math.max(0, 5 - overview.config.selectedHighlightCount) : 0
                delegate: Row {
                    spacing: 4
                    NoticeButton {
                        objectName: "addHighlightButton"
                        width: 20
                        label: "+"
                        HoverHandler { id: addHighlightHover }
                        ToolTip.visible: addHighlightHover.hovered
                        ToolTip.text: qsTrId("charactertrade_add_highlight_tooltip")
                        onClicked: if (overview.editable)
                                       overview.pickerRequested(CharacterTradeEnums.Highlights)
                    }
                    Text {
                        text: qsTrId("charactertrade_add_highlight").arg(overview.config.selectedHighlightCount + index + 1)
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 11
                    }
                }
            }
        }
    }
}
