import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The gem atelier tab: the four sockets, the selected gem's details and
// actions, revealing gems, and the filtered, paged list of revealed gems.
Item {
    id: page
    objectName: "gemAtelierPage"

    property QtObject controller: null
    property bool isPremium: false
    // The player's gold, from the client's balance helper; without one (a
    // page shown on its own) the server alone decides what is affordable.
    property QtObject balanceHelper: typeof storeAndResourceBalanceHelper !== "undefined"
                                     ? storeAndResourceBalanceHelper : null
    readonly property bool balanceKnown: balanceHelper !== null
    readonly property real goldBalance: balanceKnown ? balanceHelper.totalGoldBalance : 0
    function affordable(cost) { return !balanceKnown || cost <= goldBalance }

    readonly property QtObject pages: controller ? controller.gemInventory : null
    readonly property QtObject filter: pages ? pages.sourceModel : null
    readonly property var selected: controller && pages ? pages.rowData(controller.selectedGemIndex) : ({})
    readonly property bool hasSelection: selected !== undefined && selected.gemId !== undefined
    readonly property bool canChange: controller !== null && controller.canBeChanged

    width: 928
    height: 522

    // The filters' boxes share one font.
    FontMetrics { id: comboMetrics; font: qualityFilter.font }
    function comboWidth(combo, least) {
        var widest = 0
        for (var i = 0; i < combo.model.length; ++i)
            widest = Math.max(widest, comboMetrics.advanceWidth(qsTrId(combo.model[i])))
        // The text field inside the box keeps paddings of its own.
        var inner = combo.contentItem ? (combo.contentItem.leftPadding || 0) + (combo.contentItem.rightPadding || 0) : 0
        return Math.max(least, Math.ceil(widest + combo.leftPadding + combo.rightPadding + inner) + 2)
    }
    function thousands(value) { return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0) }
    function selectFirstRow() {
        if (controller && pages && pages.rowCount() > 0)
            controller.selectedGemIndex = pages.index(0, 0)
    }

    // The page loads after the tab has filled the list: its first gem is
    // selected then too.
    onControllerChanged: Qt.callLater(function() { if (!page.hasSelection) page.selectFirstRow() })

    Connections {
        target: page.pages
        function onRowsInserted() { page.selectFirstRow() }
        function onRowsRemoved() { if (!page.hasSelection) page.selectFirstRow() }
        function onDataChanged() { if (!page.hasSelection) page.selectFirstRow() }
        function onPaginationDataChanged() { if (!page.hasSelection) page.selectFirstRow() }
    }

    Grid {
        columns: 2
        spacing: 8

        // Sockets.
        Rectangle {
            width: 146
            height: 154
            color: "transparent"
            border.color: OrvanStyle.borderColor
            Text { x: 4; y: 2; text: qsTrId("skill_wheel_atelier_sockets_caption"); color: OrvanStyle.accentColor; font.pixelSize: 11 }
            Image {
                x: 4
                y: 20
                width: 138
                source: "/images/skillwheel/socket-gematelier.png"
            }
            Grid {
                x: 30
                y: 40
                columns: 2
                spacing: 18
                Repeater {
                    model: page.controller ? [page.controller.topLeftSocket, page.controller.topRightSocket,
                                              page.controller.bottomLeftSocket, page.controller.bottomRightSocket] : []
                    delegate: SkillWheelGemSocket {
                        objectName: "socket_" + index
                        socket: modelData
                        selected: page.hasSelection && modelData !== null && modelData.gemId === page.selected.gemId
                        onSocketClicked: {
                            page.controller.selectGem(gemId)
                            searchField.focus = false
                            if (page.filter)
                                page.filter.filterDomainAffinity = index
                        }
                    }
                }
            }
        }

        // Gem details.
        Rectangle {
            objectName: "gemDetails"
            width: 770
            height: 154
            color: "transparent"
            border.color: OrvanStyle.borderColor
            Text {
                x: 4; y: 2
                text: qsTrId(page.hasSelection ? "skill_wheel_atelier_gemdetails_caption" : "skill_wheel_atelier_no_gem_selection")
                color: OrvanStyle.accentColor
                font.pixelSize: 11
            }
            Row {
                visible: page.hasSelection
                x: 4; y: 20
                spacing: 8
                Column {
                    width: 110
                    Text { objectName: "selectedGemName"; width: parent.width; wrapMode: Text.Wrap; text: page.hasSelection ? page.selected.gemName : ""; color: OrvanStyle.textColor; font.pixelSize: 11 }
                    Image { width: 64; height: 64; source: page.hasSelection ? page.selected.gemImageSource : "" }
                    Row {
                        spacing: 2
                        Text { text: qsTrId("skill_wheel_atelier_domain_affinity"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                        Image { source: page.hasSelection ? page.selected.domainAffinitySource : "" }
                    }
                }
                Repeater {
                    model: 3
                    delegate: Column {
                        width: 150
                        readonly property string prefix: "mod" + (index + 1)
                        readonly property bool active: page.hasSelection && page.selected[prefix + "Active"] === true
                        opacity: active ? 1.0 : 0.5
                        Image { source: page.hasSelection ? page.selected[prefix + "ImageSource"] : "" }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: page.hasSelection ? page.selected[prefix + "EffectString"] : ""
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                            ToolTip.visible: !parent.active && modHover.pointerOver
                            ToolTip.text: qsTrId("skill_wheel_atelier_mod_inactive")
                            PointerHoverArea { id: modHover; anchors.fill: parent; hoverEnabled: true }
                        }
                    }
                }
                Column {
                    id: actions
                    spacing: 4
                    readonly property bool socketed: page.hasSelection && page.selected.isSocketed
                    readonly property bool lastOfDomain: page.hasSelection && page.selected.isLastOfDomainAffinity
                    readonly property bool locked: page.hasSelection && page.selected.isLocked
                    readonly property bool destroyable: page.hasSelection && page.selected.canBeDestroyed
                    readonly property int affinityCost: page.controller ? page.controller.changeAffinityCost : 0
                    // The reasons a button is disabled, one per line; the last gem
                    // of a domain gives its reason alone.
                    function reasons(prefix, withMoney) {
                        if (lastOfDomain)
                            return qsTrId(prefix + "_last_gem")
                        var lines = []
                        if (!page.isPremium)
                            lines.push(qsTrId(prefix + "_not_premium"))
                        if (!page.canChange)
                            lines.push(qsTrId(prefix + "_not_in_temple"))
                        if (socketed)
                            lines.push(qsTrId(prefix === "skill_wheel_atelier_destroy" ? "skill_wheel_atelier_destroy_still_socketed"
                                                                                      : "skill_wheel_atelier_change_affinity_gem_socketed"))
                        else if (!destroyable)
                            lines.push(qsTrId(prefix + "_changes_not_applied"))
                        if (locked)
                            lines.push(qsTrId(prefix + "_still_locked"))
                        if (withMoney && !page.affordable(affinityCost))
                            lines.push(qsTrId("skill_wheel_atelier_change_affinity_insufficient_money").arg(page.thousands(affinityCost)))
                        return lines.join("\n")
                    }
                    readonly property bool blocked: !page.hasSelection || lastOfDomain || !page.isPremium || !page.canChange
                                                    || socketed || !destroyable || locked
                    SkillWheelReasonButton {
                        objectName: "socketButton"
                        text: qsTrId(actions.socketed ? "skill_wheel_atelier_unsocket" : "skill_wheel_atelier_socket")
                        buttonEnabled: page.hasSelection && page.isPremium && page.canChange
                        tooltip: [!page.isPremium ? qsTrId("skill_wheel_atelier_socket_not_premium") : "",
                                       !page.canChange ? qsTrId("skill_wheel_atelier_socket_not_in_temple") : ""]
                                      .filter(function(line) { return line !== "" }).join("\n")
                        onClicked: page.controller.socketOrUnsocketGem(page.selected.gemId)
                    }
                    // The price beside its button: stacked, the three buttons ran
                    // past the frame's bottom.
                    Row {
                        spacing: 4
                        SkillWheelReasonButton {
                            objectName: "changeAffinityButton"
                            text: qsTrId("skill_wheel_atelier_change_affinity")
                            buttonEnabled: !actions.blocked && page.affordable(actions.affinityCost)
                            tooltip: buttonEnabled ? qsTrId("skill_wheel_atelier_change_affinity_tooltip")
                                                    .arg(page.thousands(actions.affinityCost))
                                                  : actions.reasons("skill_wheel_atelier_change_affinity", true)
                            onClicked: page.controller.changeAffinityOfGem(page.selected.gemId)
                        }
                        Text {
                            objectName: "changeAffinityCost"
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.thousands(actions.affinityCost)
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                    }
                    SkillWheelReasonButton {
                        objectName: "destroyButton"
                        text: qsTrId("skill_wheel_atelier_destroy")
                        buttonEnabled: !actions.blocked
                        tooltip: actions.reasons("skill_wheel_atelier_destroy", false)
                        onClicked: page.controller.destroyGem(page.selected.gemId)
                    }
                }
            }
        }

        // Reveal.
        Rectangle {
            width: 146
            height: 360
            color: "transparent"
            border.color: OrvanStyle.borderColor
            Column {
                x: 4; y: 2
                width: parent.width - 8
                spacing: 6
                Text {
                    text: qsTrId("skill_wheel_atelier_relevation_caption")
                    color: OrvanStyle.accentColor
                    font.pixelSize: 11
                    ToolTip.visible: revealHelp.pointerOver
                    ToolTip.text: qsTrId("skill_wheel_atelier_reveal_tooltip")
                    PointerHoverArea { id: revealHelp; anchors.fill: parent; hoverEnabled: true }
                }
                Repeater {
                    model: ["Lesser", "Regular", "Greater"]
                    delegate: Column {
                        id: revealRow
                        width: parent.width
                        // Each quality's row reads its own properties by name.
                        readonly property int count: page.controller
                            ? [page.controller.unrevealedLesserGems, page.controller.unrevealedRegularGems,
                               page.controller.unrevealedGreaterGems][index] : 0
                        readonly property int cost: page.controller
                            ? [page.controller.revealLesserGemCost, page.controller.revealRegularGemCost,
                               page.controller.revealGreaterGemCost][index] : 0
                        readonly property string name: page.controller
                            ? [page.controller.unrevealedLesserGemName, page.controller.unrevealedRegularGemName,
                               page.controller.unrevealedGreaterGemName][index] : ""
                        readonly property int appearanceType: page.controller
                            ? [page.controller.unrevealedLesserGemAppearanceType,
                               page.controller.unrevealedRegularGemAppearanceType,
                               page.controller.unrevealedGreaterGemAppearanceType][index] : 0
                        // The unrevealed gem's picture, named in its tooltip,
                        // beside its name and count.
                        Row {
                            width: parent.width
                            spacing: 3
                            SingleObjecAppearanceInstanceRenderer {
                                objectName: "unrevealed" + modelData + "GemPicture"
                                width: 32
                                height: 32
                                visible: revealRow.appearanceType > 0
                                typeid: revealRow.appearanceType
                                ToolTipArea { text: revealRow.name }
                            }
                            Text {
                                objectName: "unrevealed" + modelData + "GemText"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 35
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                text: TextHelper.arg(qsTrId("skill_wheel_atelier_reveal_name_count"),
                                                     [revealRow.name, revealRow.count])
                                color: OrvanStyle.textColor
                                font.pixelSize: 11
                            }
                        }
                        SkillWheelReasonButton {
                            objectName: "reveal" + modelData + "Button"
                            text: qsTrId("skill_wheel_atelier_reveal")
                            buttonEnabled: page.controller !== null && page.affordable(parent.cost) && parent.count > 0
                                     && page.controller.gemsInInventory < page.controller.maxRevealedGems
                                     && page.isPremium && page.canChange
                            tooltip: page.controller ? [
                                !page.affordable(parent.cost) ? qsTrId("skill_wheel_atelier_reveal_insufficient_money")
                                                                .arg(page.thousands(parent.cost)) : "",
                                parent.count <= 0 ? qsTrId("skill_wheel_atelier_reveal_no_unrevealed_gems") : "",
                                page.controller.gemsInInventory >= page.controller.maxRevealedGems
                                    ? qsTrId("skill_wheel_atelier_reveal_too_many_gems").arg(page.controller.maxRevealedGems) : "",
                                !page.isPremium ? qsTrId("skill_wheel_atelier_reveal_not_premium") : "",
                                !page.canChange ? qsTrId("skill_wheel_atelier_reveal_not_in_temple") : ""
                            ].filter(function(line) { return line !== "" }).join("\n") : ""
                            onClicked: page.controller.revealGem(index)
                        }
                        // The reveal's price in gold.
                        OrvanBalanceTextWithIcon {
                            objectName: "reveal" + modelData + "Cost"
                            value: parent.cost
                            iconSource: "qrc:/images/icon-goldcoin.png"
                        }
                    }
                }
            }
        }

        // Gem list.
        Rectangle {
            width: 770
            height: 360
            color: "transparent"
            border.color: OrvanStyle.borderColor
            Row {
                id: filters
                x: 4; y: 4
                spacing: 6
                TextField {
                    id: searchField
                    objectName: "gemSearchField"
                    width: 155
                    text: page.filter ? page.filter.filterModName : ""
                    onTextEdited: if (page.filter) page.filter.filterModName = text
                    Keys.onReturnPressed: { if (page.filter) page.filter.filterModName = text; event.accepted = true }
                    Keys.onEnterPressed: { if (page.filter) page.filter.filterModName = text; event.accepted = true }
                }
                ComboBox {
                    id: domainFilter
                    objectName: "domainFilter"
                    // As wide as its longest entry needs, so none is cut off.
                    width: page.comboWidth(domainFilter, 130)
                    model: ["skill_wheel_atelier_domain_affinity_filter_all", "skill_wheel_domain_name_topleft",
                            "skill_wheel_domain_name_topright", "skill_wheel_domain_name_bottomleft",
                            "skill_wheel_domain_name_bottomright"]
                    displayText: qsTrId(model[currentIndex])
                    delegate: ItemDelegate { text: qsTrId(modelData); width: parent ? parent.width : 130 }
                    currentIndex: page.filter ? page.filter.filterDomainAffinity + 1 : 0
                    onActivated: if (page.filter) page.filter.filterDomainAffinity = index - 1
                }
                ComboBox {
                    id: qualityFilter
                    objectName: "qualityFilter"
                    // As wide as its longest entry needs, so none is cut off.
                    width: page.comboWidth(qualityFilter, 110)
                    model: ["skill_wheel_atelier_gem_quality_filter_all", "skill_wheel_atelier_gem_quality_filter_lesser",
                            "skill_wheel_atelier_gem_quality_filter_regular", "skill_wheel_atelier_gem_quality_filter_greater"]
                    displayText: qsTrId(model[currentIndex])
                    delegate: ItemDelegate { text: qsTrId(modelData); width: parent ? parent.width : 110 }
                    currentIndex: page.filter ? page.filter.filterGemQuality + 1 : 0
                    onActivated: if (page.filter) page.filter.filterGemQuality = index - 1
                }
                CheckBox {
                    objectName: "lockedOnlyFilter"
                    // Light text on the dark dialog, as the game window's own check boxes.
                    palette.windowText: OrvanStyle.lightTextColor
                    text: qsTrId("skill_wheel_atelier_gem_show_locked_only")
                    checked: page.filter ? page.filter.showLockedOnly : false
                    onToggled: if (page.filter) page.filter.showLockedOnly = checked
                }
            }
            Grid {
                id: cells
                objectName: "gemCells"
                x: 4
                y: filters.y + filters.height + 6
                columns: 5
                rows: 3
                spacing: 4
                Repeater {
                    model: page.pages
                    delegate: Rectangle {
                        objectName: "gemCell_" + gemId
                        width: 148
                        height: 88
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: page.hasSelection && page.selected.gemId === gemId ? "white" : OrvanStyle.borderColor
                        border.width: page.hasSelection && page.selected.gemId === gemId ? 2 : 1
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.selectedGemIndex = page.pages.index(index, 0)
                        }
                        Image {
                            x: 4; y: 4
                            source: gemImageSource
                            ToolTip.visible: gemHover.pointerOver
                            ToolTip.text: TextHelper.escapedForMarkup(gemName)
                            PointerHoverArea { id: gemHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                        }
                        Image { x: 40; y: 4; visible: isSocketed; source: domainAffinitySource }
                        Row {
                            x: 4; y: 48
                            spacing: 4
                            Image { source: mod1ImageSource; ToolTip.text: mod1EffectString }
                            Image { source: mod2ImageSource; ToolTip.text: mod2EffectString }
                            Image { source: mod3ImageSource; ToolTip.text: mod3EffectString }
                        }
                        Image {
                            objectName: "lockToggle_" + gemId
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 4
                            opacity: page.canChange ? 1.0 : 0.6
                            source: isLocked ? "/images/icon-locked.png" : "/images/icon-unlocked.png"
                            ToolTip.visible: lockHover.pointerOver
                            ToolTip.text: qsTrId(page.canChange ? "skill_wheel_atelier_lock_button_tooltip"
                                                                : "skill_wheel_atelier_lock_not_in_temple")
                            PointerHoverArea {
                                id: lockHover
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: page.canChange
                                onClicked: page.controller.toggleGemLock(gemId)
                            }
                        }
                    }
                }
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.margins: 4
                spacing: 6
                Image {
                    objectName: "previousPageButton"
                    rotation: 180
                    source: page.pages && page.pages.hasPreviousPage ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (page.pages.hasPreviousPage) page.pages.currentPage = page.pages.currentPage - 1
                    }
                }
                Text {
                    objectName: "pageCount"
                    text: page.pages && page.filter ? qsTrId("skill_wheel_atelier_page_count_total").arg(page.pages.currentPage)
                                                      .arg(page.pages.numberOfPages).arg(page.filter.rowCount()) : ""
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                Image {
                    objectName: "nextPageButton"
                    source: page.pages && page.pages.hasNextPage ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (page.pages.hasNextPage) page.pages.currentPage = page.pages.currentPage + 1
                    }
                }
            }
        }
    }
}
