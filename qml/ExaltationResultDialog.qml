import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The forge's result (TExaltationResultDialogController): the input object
// turns into the result object, then the outcome reads below; a fusion with a
// bonus shows the bonus on a second stage. The dialog closes only through its
// button, which stays disabled until the animation has given it a text. Each
// object is tinted by its overlay colour; the software renderer has no
// shader effects, so there a rounded square of that colour covers it.
OrvanDialogFrame {
    id: dialog
    objectName: "exaltationResultDialog"

    property QtObject controller: null
    readonly property bool isFusion: controller ? controller.isFusion : false
    readonly property bool wasSuccessful: controller ? controller.wasSuccessful : false
    readonly property int fusionBonus: controller ? controller.fusionBonus : 0
    readonly property int noBonus: 0
    readonly property int blink: 200
    readonly property int fastBlink: blink / 2
    readonly property int arrowStep: blink * 1 * 2

    property bool bonusStage: false
    property string buttonText: ""
    // The arrow steps: 1 to 3 fill the arrows one after another, 4 to 6 empty
    // them again in the same order.
    property int arrowStepCount: 0
    property color rightCover: OrvanStyle.black2
    property color rightFade: OrvanStyle.white4
    property bool leftShownAtEnd: false
    property bool rightShownAtEnd: true
    property int rightTier: 0
    readonly property bool softwareCovers: GlobalConstants.isSoftwareRenderer

    width: 400
    dragonHeader: true
    readonly property bool isConvergence: controller ? controller.isConvergence : false
    caption: isFusion ? (isConvergence ? qsTrId("exaltation_result_convergence_fusion_caption")
                                       : qsTrId("exaltation_result_fusion_caption"))
                      : (isConvergence ? qsTrId("exaltation_result_convergence_transfer_caption")
                                       : qsTrId("exaltation_result_transfer_caption"))
    returnAccepts: false
    escapeRejects: false

    function bonusText() {
        if (!controller)
            return ""
        switch (fusionBonus) {
        case 1: return qsTrId("exaltation_result_bonus_no_dust_cost").arg(controller.dustCost)
        case 2: return controller.coreCount === 1 ? qsTrId("exaltation_result_bonus_no_core_cost_singular")
                                                   : qsTrId("exaltation_result_bonus_no_core_cost_plural")
                                                     .arg(controller.coreCount)
        case 3: return qsTrId("exaltation_result_bonus_no_gold_cost")
                       .arg(TextHelper.formatNumberWithThousandSeparators(controller.goldCost))
        case 4: return qsTrId("exaltation_result_bonus_downgrade_resource_object")
        case 5: return qsTrId("exaltation_result_bonus_keep_resource_object")
        case 6: return qsTrId("exaltation_result_bonus_upgrade_resource_object")
        case 7: return qsTrId("exaltation_result_bonus_upgrade_double_upgrade")
        case 8: return controller.bonusObjectUpgradeTier === 0
                       ? qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered_tier0")
                       : qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered")
        case 9: return qsTrId("exaltation_result_bonus_backfill_dust")
        }
        return ""
    }
    function bonusTypeId() {
        if (!controller)
            return 0
        switch (fusionBonus) {
        case 1: case 9: return OrvanStyle.exaltedDustId
        case 2: return OrvanStyle.exaltedCoreId
        case 3: return OrvanStyle.goldCoinId
        }
        return controller.bonusObjectTypeId
    }

    function restart() {
        animation.stop()
        leftObject.visible = true
        rightObject.visible = true
        leftObject.opacity = 1
        rightObject.opacity = 1
        leftOverlay.opacity = 1
        rightOverlay.opacity = 1
        resultText.opacity = 0
        arrowStepCount = 0
        bonusStage = false
        buttonText = ""
        if (!visible)
            return
        if (isFusion && wasSuccessful) {
            leftShownAtEnd = false; rightShownAtEnd = true
            rightCover = OrvanStyle.black2; rightFade = OrvanStyle.white4
            rightTier = controller ? controller.resultObjectUpgradeTier : 0
        } else if (isFusion) {
            leftShownAtEnd = true; rightShownAtEnd = false
            rightCover = OrvanStyle.black2; rightFade = OrvanStyle.red3
            rightTier = controller ? controller.resultObjectUpgradeTier : 0
        } else {
            leftShownAtEnd = false; rightShownAtEnd = true
            rightCover = OrvanStyle.transparent; rightFade = OrvanStyle.white4
            rightTier = 0
        }
        animation.start()
    }

    onVisibleChanged: restart()
    onIsFusionChanged: restart()
    onWasSuccessfulChanged: restart()
    Component.onCompleted: restart()

    SequentialAnimation {
        id: animation
        ScriptAction {
            script: {
                leftOverlay.color = OrvanStyle.transparent
                rightOverlay.color = dialog.rightCover
            }
        }
        PauseAnimation { duration: 1000 }
        ScriptAction { script: leftOverlay.color = OrvanStyle.white4 }
        ParallelAnimation {
            SequentialAnimation {
                loops: 4
                PauseAnimation { duration: dialog.blink }
                ScriptAction { script: leftOverlay.color = OrvanStyle.transparent }
                PauseAnimation { duration: dialog.blink }
                ScriptAction { script: leftOverlay.color = OrvanStyle.white4 }
            }
            SequentialAnimation {
                loops: 1
                PauseAnimation { duration: 8 * dialog.blink }
                SequentialAnimation {
                    loops: 4
                    PauseAnimation { duration: dialog.fastBlink }
                    ScriptAction { script: leftOverlay.color = OrvanStyle.transparent }
                    PauseAnimation { duration: dialog.fastBlink }
                    ScriptAction { script: leftOverlay.color = OrvanStyle.white4 }
                }
            }
            SequentialAnimation {
                loops: 6
                PauseAnimation { duration: dialog.arrowStep }
                ScriptAction { script: dialog.arrowStepCount += 1 }
            }
        }
        ScriptAction {
            script: {
                dialog.arrowStepCount = 0
                rightOverlay.color = dialog.rightFade
                dialog.rightTier = dialog.controller ? dialog.controller.resultObjectUpgradeTier : 0
                if (!dialog.softwareCovers) {
                    leftObject.visible = dialog.leftShownAtEnd
                    rightObject.visible = dialog.rightShownAtEnd
                }
            }
        }
        PauseAnimation { duration: 100 }
        ParallelAnimation {
            NumberAnimation { target: leftOverlay; property: "opacity"; from: 1; to: 0; duration: 1000
                              easing.type: Easing.InQuad }
            NumberAnimation { target: rightOverlay; property: "opacity"; from: 1; to: 0; duration: 1000
                              easing.type: Easing.InQuad }
            // Without the tint the objects themselves cross-fade.
            NumberAnimation { target: leftObject; property: "opacity"; duration: dialog.softwareCovers ? 1000 : 0
                              from: dialog.softwareCovers && dialog.leftShownAtEnd ? 0 : 1
                              to: !dialog.softwareCovers || dialog.leftShownAtEnd ? 1 : 0 }
            NumberAnimation { target: rightObject; property: "opacity"; duration: dialog.softwareCovers ? 1000 : 0
                              from: dialog.softwareCovers && dialog.rightShownAtEnd ? 0 : 1
                              to: !dialog.softwareCovers || dialog.rightShownAtEnd ? 1 : 0 }
        }
        ScriptAction {
            script: {
                leftObject.visible = dialog.leftShownAtEnd
                rightObject.visible = dialog.rightShownAtEnd
            }
        }
        NumberAnimation { target: resultText; property: "opacity"; from: 0; to: 1; duration: 50 }
        ScriptAction { script: dialog.buttonText = dialog.fusionBonus === dialog.noBonus ? "close" : "next" }
    }

    Row {
        objectName: "objectRow"
        visible: !dialog.bonusStage
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        topPadding: dialog.softwareCovers ? 10 : 0
        leftPadding: dialog.softwareCovers ? 10 : 0
        rightPadding: dialog.softwareCovers ? 10 : 0
        Item {
            width: 84
            height: 84
            ExaltationForgeObject {
                id: leftObject
                objectName: "leftObject"
                anchors.centerIn: parent
                typeID: dialog.controller ? dialog.controller.inputObjectTypeId : 0
                tier: dialog.controller ? dialog.controller.inputObjectUpgradeTier : 0
            }
            // Holds the overlay's colour and opacity; drawn only as the
            // software renderer's cover.
            Rectangle {
                id: leftOverlay
                objectName: "leftOverlay"
                visible: dialog.softwareCovers
                anchors.centerIn: parent
                width: 84
                height: 84
                radius: 30
                color: OrvanStyle.transparent
            }
            ColorOverlay {
                objectName: "leftTint"
                visible: !dialog.softwareCovers
                // Over the drawn object, which sits in the middle of its frame.
                anchors.centerIn: leftObject
                width: leftObject.objectSize
                height: leftObject.objectSize
                source: leftObject.objectItem
                color: leftOverlay.color
                opacity: leftOverlay.opacity
            }
        }
        Repeater {
            model: 3
            Image {
                objectName: "arrow" + (index + 1)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                source: index < Math.min(dialog.arrowStepCount, 3) && index >= dialog.arrowStepCount - 3
                        ? "qrc:/images/icon-arrow-rightlarge-filled.png" : "qrc:/images/icon-arrow-rightlarge.png"
            }
        }
        Item {
            width: 84
            height: 84
            ExaltationForgeObject {
                id: rightObject
                objectName: "rightObject"
                anchors.centerIn: parent
                typeID: dialog.controller ? dialog.controller.resultObjectTypeId : 0
                tier: dialog.rightTier
            }
            // Holds the overlay's colour and opacity; drawn only as the
            // software renderer's cover.
            Rectangle {
                id: rightOverlay
                objectName: "rightOverlay"
                visible: dialog.softwareCovers
                anchors.centerIn: parent
                width: 84
                height: 84
                radius: 30
                color: OrvanStyle.transparent
            }
            ColorOverlay {
                objectName: "rightTint"
                visible: !dialog.softwareCovers
                // Over the drawn object, which sits in the middle of its frame.
                anchors.centerIn: rightObject
                width: rightObject.objectSize
                height: rightObject.objectSize
                source: rightObject.objectItem
                color: rightOverlay.color
                opacity: rightOverlay.opacity
            }
        }
    }

    Text {
        id: resultText
        objectName: "resultText"
        visible: !dialog.bonusStage
        width: parent.width
        height: 40
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        opacity: 0
        color: OrvanStyle.textColor
        text: !dialog.isFusion ? qsTrId("exaltation_result_transfer_result").arg(OrvanStyle.green1)
              : (dialog.wasSuccessful ? qsTrId("exaltation_result_fusion_result_success").arg(OrvanStyle.green1)
                                      : qsTrId("exaltation_result_fusion_result_fail").arg(OrvanStyle.red2))
    }

    Column {
        objectName: "bonusStage"
        visible: dialog.bonusStage
        width: parent.width
        spacing: 6
        ExaltationForgeObject {
            objectName: "bonusObject"
            anchors.horizontalCenter: parent.horizontalCenter
            typeID: dialog.bonusTypeId()
            tier: dialog.controller ? dialog.controller.bonusObjectUpgradeTier : 0
            count: 100
        }
        Text {
            objectName: "bonusText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: OrvanStyle.textColor
            text: dialog.bonusStage ? dialog.bonusText() : ""
        }
    }

    Rectangle { width: parent.width; height: 1; color: OrvanStyle.borderColor }

    NoticeButton {
        id: button
        objectName: "resultButton"
        anchors.right: parent.right
        enabled: dialog.buttonText !== ""
        opacity: enabled ? 1.0 : 0.5
        label: dialog.buttonText === "close" ? qsTrId("close") : (dialog.buttonText === "next" ? qsTrId("next") : "")
        onClicked: {
            if (!dialog.controller)
                return
            if (dialog.bonusStage || !dialog.isFusion || dialog.fusionBonus === dialog.noBonus) {
                dialog.controller.requestClose()
            } else {
                dialog.bonusStage = true
                dialog.buttonText = "close"
            }
        }
    }
}
