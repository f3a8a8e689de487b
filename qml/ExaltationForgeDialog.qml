import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The exaltation forge (TExaltationForgeDialogController): four tabs over the
// current tab's page, the player's balances and Close. Return does nothing;
// Escape and Close ask the controller to close.
OrvanDialogFrame {
    id: dialog
    objectName: "exaltationForgeDialog"

    property QtObject controller: null
    readonly property int dialogTab: controller ? controller.dialogTab : 0
    readonly property bool readOnlyMode: controller ? controller.readOnlyMode : true
    readonly property bool smoothTextureFiltering: controller ? controller.smoothTextureFiltering : false

    function pageController(tab) {
        if (!controller)
            return null
        switch (tab) {
        case ExaltationForgeDialogController.Fusion: return controller.fusionController
        case ExaltationForgeDialogController.Transfer: return controller.transferController
        case ExaltationForgeDialogController.Conversion: return controller.conversionController
        case ExaltationForgeDialogController.History: return controller.historyController
        }
        return null
    }

    function pageUrl(tab) {
        switch (tab) {
        case ExaltationForgeDialogController.Fusion: return "qrc:/qml/ExaltationForgeFusionPage.qml"
        case ExaltationForgeDialogController.Transfer: return "qrc:/qml/ExaltationForgeTransferPage.qml"
        case ExaltationForgeDialogController.Conversion: return "qrc:/qml/ExaltationForgeConversionPage.qml"
        case ExaltationForgeDialogController.History: return "qrc:/qml/ExaltationForgeHistoryPage.qml"
        }
        return ""
    }

    width: 500
    caption: qsTrId("exaltation_forge_dialog_caption")
    returnAccepts: false
    initialFocusItem: pageLoader
    onRejected: if (controller) controller.requestClose()

    onDialogTabChanged: {
        // The old page drops its bindings before the next one loads.
        if (pageLoader.item)
            pageLoader.item.controller = null
        pageLoader.source = pageUrl(dialogTab)
    }
    Component.onCompleted: pageLoader.source = pageUrl(dialogTab)

    OrvanDialogTabBar {
        id: tabBar
        objectName: "tabBar"
        tabs: [{ tab: ExaltationForgeDialogController.Fusion, caption: QT_TRID_NOOP("exaltation_forge_fusion_tab_caption"),
                 icon: "qrc:/images/icon-fusion.png" },
               { tab: ExaltationForgeDialogController.Transfer, caption: QT_TRID_NOOP("exaltation_forge_transfer_tab_caption"),
                 icon: "qrc:/images/icon-transfer.png" },
               { tab: ExaltationForgeDialogController.Conversion,
                 caption: QT_TRID_NOOP("exaltation_forge_conversion_tab_caption"), icon: "qrc:/images/icon-conversion.png" },
               { tab: ExaltationForgeDialogController.History, caption: QT_TRID_NOOP("history"),
                 icon: "qrc:/images/icon-history.png" }]
        currentTab: dialog.dialogTab
        shortcutsEnabled: !(pageLoader.item && pageLoader.item.needsTabNavigation === true)
        onTabRequested: if (dialog.controller) dialog.controller.requestTabSwitch(tab)
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        width: parent.width
        height: 313
        // Keys the page does not take reach the tab bar (its tab shortcuts).
        Keys.forwardTo: [tabBar]
        onLoaded: {
            item.controller = Qt.binding(function() { return dialog.pageController(dialog.dialogTab) })
            if (item.initialFocusItem)
                item.initialFocusItem.focus = true
            item.focus = true
            pageLoader.forceActiveFocus()
            if (item.hasOwnProperty("readOnlyMode"))
                item.readOnlyMode = Qt.binding(function() { return dialog.readOnlyMode })
            if (item.hasOwnProperty("smoothTextureFiltering"))
                item.smoothTextureFiltering = Qt.binding(function() { return dialog.smoothTextureFiltering })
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
        Row {
            objectName: "balanceRow"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            OrvanCurrentBalanceView { objectName: "goldBalance"; balanceType: "GoldCoin"; width: 110 }
            OrvanCurrentBalanceView { objectName: "dustBalance"; balanceType: "Dust"; width: 80 }
            OrvanCurrentBalanceView { objectName: "sliverBalance"; balanceType: "Slivers"; width: 60 }
            OrvanCurrentBalanceView { objectName: "coreBalance"; balanceType: "ExaltedCore"; width: 60 }
        }
        NoticeButton {
            objectName: "closeButton"
            anchors.right: parent.right
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
