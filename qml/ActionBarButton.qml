import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One slot of an action bar. "modelData" is the slot's button controller
// (TActionButtonController), "controller" the bar's (TActionBarController).
Item {
    id: slot

    property QtObject modelData: null
    property QtObject controller: null
    readonly property QtObject options: controller ? controller.buttonsDisplayOptions : null
    readonly property bool showSpellParameters: options ? options.showSpellParameters : true
    readonly property bool showAmount: options ? options.showAmount : true
    readonly property bool showCooldown: options ? options.showCooldown : true
    readonly property bool showCooldownNumber: options ? options.showCooldownNumber : true
    readonly property bool showHotkey: options ? options.showHotkey : true
    readonly property bool allowTooltip: options ? options.allowTooltip : true
    readonly property int type: modelData ? modelData.type : ActionButton.EMPTY
    readonly property bool cooldownRunning: (showCooldown || showCooldownNumber) && modelData !== null
                                            && modelData.cooldownRemainingPercent > 0
    // Set after a held button repeated: its release triggers nothing more.
    property bool repeated: false

    width: 34
    height: 34

    function trigger() {
        if (modelData)
            modelData.onTriggered()
        equipFeedback.restart()
    }

    Image {
        anchors.fill: parent
        source: "qrc:/images/slot-actionbar.png"
    }

    Image {
        objectName: "spellIcon"
        visible: slot.type === ActionButton.SPELL
        anchors.centerIn: parent
        width: 32
        height: 32
        source: visible ? slot.modelData.spellIconUrl : ""
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "objectIcon"
        visible: slot.type === ActionButton.OBJECT
        anchors.centerIn: parent
        width: 32
        height: 32
        typeid: visible ? slot.modelData.objectID : 0
        cumulativeCount: visible ? Math.min(slot.modelData.objectCount, 255) : 1
        liquidType: visible ? slot.modelData.liquidType : 0
        hookDirection: visible ? slot.modelData.hookDirection : 0
    }
    Image {
        objectName: "passiveAbilityIcon"
        visible: slot.type === ActionButton.PASSIVEABILITY
        anchors.centerIn: parent
        width: 32
        height: 32
        source: visible ? slot.modelData.passiveAbilityIconUrl : ""
    }
    Text {
        objectName: "actionText"
        visible: slot.type === ActionButton.TEXT
        anchors.fill: parent
        anchors.margins: 2
        text: visible ? slot.modelData.text : ""
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 9
        color: OrvanStyle.lightTextColor
    }
    Text {
        objectName: "spellParameters"
        visible: slot.type === ActionButton.SPELL && slot.showSpellParameters && text !== ""
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1 }
        text: slot.modelData ? slot.modelData.spellParameters : ""
        textFormat: Text.StyledText
        elide: Text.ElideRight
        font.pixelSize: 9
        color: OrvanStyle.textColor
        style: Text.Outline
    }
    Text {
        objectName: "objectCount"
        visible: slot.type === ActionButton.OBJECT && slot.showAmount && slot.modelData.objectCount > 0
        anchors { right: parent.right; bottom: parent.bottom; margins: 1 }
        text: slot.modelData ? slot.modelData.objectCount : ""
        font.pixelSize: 9
        color: OrvanStyle.textColor
        style: Text.Outline
    }
    Rectangle {
        objectName: "disabledOverlay"
        anchors.fill: parent
        visible: slot.modelData !== null && !slot.modelData.isEnabled
        color: "#a0000000"
    }
    Rectangle {
        objectName: "equippedFrame"
        anchors.fill: parent
        color: "transparent"
        border.color: "#d0d0a0"
        visible: slot.modelData !== null && slot.modelData.isEquipeAction
                 && (slot.modelData.objectIsEquiped || equipFeedback.running)
    }
    Image {
        objectName: "cooldownOverlay"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: slot.showCooldown && slot.modelData !== null && slot.modelData.cooldownRemainingPercent > 0
        source: visible ? "image://action-bar-cooldown/" + slot.modelData.cooldownRemainingPercent : ""
    }
    Text {
        objectName: "cooldownText"
        anchors.centerIn: parent
        visible: slot.showCooldownNumber && slot.modelData !== null && slot.modelData.cooldownText !== ""
                 && slot.modelData.cooldownText !== "0.0"
        text: slot.modelData ? slot.modelData.cooldownText : ""
        font.pixelSize: 11
        font.bold: true
        color: "white"
        style: Text.Outline
    }
    Text {
        objectName: "hotkeyLabel"
        visible: slot.showHotkey && text !== ""
        anchors { right: parent.right; top: parent.top; margins: 1 }
        text: slot.modelData ? slot.modelData.hotkeyShort : ""
        textFormat: Text.PlainText
        font.pixelSize: 9
        color: OrvanStyle.textColor
        style: Text.Outline
    }

    Timer {
        id: equipFeedback
        interval: 500
    }
    Connections {
        target: slot.modelData
        function onChanged() {
            if (!slot.modelData.objectIsEquiped)
                equipFeedback.stop()
        }
    }
    Timer {
        id: repeatTimer
        objectName: "repeatTimer"
        interval: slot.type === ActionButton.TEXT ? 2500 : 500
        repeat: true
        onTriggered: {
            if (slot.cooldownRunning)
                return
            slot.repeated = true
            slot.trigger()
        }
    }
    onCooldownRunningChanged: if (!cooldownRunning && area.pressed && repeatTimer.running) {
                                  repeated = true
                                  trigger()
                              }

    readonly property bool locked: controller ? controller.locked : false
    property bool dragOver: false

    // What a button drag carries: its bar and button, read by the drop area
    // of the button it is dropped on.
    Item {
        id: dragProxy
        objectName: "dragProxy"
        property int sourceActionBarId: slot.modelData ? slot.modelData.actionBarID : 0
        property int sourceButtonId: slot.modelData ? slot.modelData.actionButtonID : 0
        width: slot.width
        height: slot.height
        Drag.keys: [OrvanStyle.dragKeyActionButton]
        Drag.active: area.drag.active
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Image {
            anchors.fill: parent
            visible: area.drag.active
            source: slot.type === ActionButton.SPELL ? slot.modelData.spellIconUrl
                  : slot.type === ActionButton.PASSIVEABILITY ? slot.modelData.passiveAbilityIconUrl : ""
        }
        states: State {
            when: area.drag.active && slot.controller !== null && slot.controller.gameWindowQuickItem !== null
            ParentChange { target: dragProxy; parent: slot.controller.gameWindowQuickItem }
        }
    }

    DropArea {
        objectName: "buttonDropArea"
        anchors.fill: parent
        enabled: !slot.locked
        keys: [OrvanStyle.dragKeyActionButton, OrvanStyle.dragKeySpell]
        onEntered: slot.dragOver = true
        onExited: slot.dragOver = false
        onDropped: {
            slot.dragOver = false
            if (!slot.controller || !slot.modelData || !drop.source)
                return
            if (drop.keys.indexOf(OrvanStyle.dragKeySpell) >= 0)
                slot.controller.onSpellIconDropped(slot.modelData.actionButtonID, drop.source.spellEnumId)
            else
                slot.controller.onSwapActions(drop.source.sourceActionBarId, drop.source.sourceButtonId,
                                              slot.modelData.actionBarID, slot.modelData.actionButtonID)
            drop.accept()
        }
    }
    OrvanObjectDropArea {
        objectName: "objectDropArea"
        anchors.fill: parent
        enabled: !slot.locked
        onEntered: slot.dragOver = true
        onExited: slot.dragOver = false
        onDropped: {
            slot.dragOver = false
            if (slot.controller && slot.modelData)
                slot.controller.onDropped(slot.modelData.actionButtonID)
        }
    }
    Rectangle {
        objectName: "dropHighlight"
        anchors.fill: parent
        color: "transparent"
        border.color: OrvanStyle.textColor
        visible: slot.dragOver
    }

    PointerHoverArea {
        id: area
        objectName: "actionButtonArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: !slot.locked && slot.type !== ActionButton.EMPTY ? dragProxy : null
        drag.threshold: 8
        // The dragged picture stays under the cursor, where the drop is.
        drag.smoothed: false
        drag.onActiveChanged: {
            if (drag.active) {
                repeatTimer.stop()
                slot.repeated = true
            }
        }
        onPressed: {
            if (mouse.button === Qt.RightButton) {
                if (slot.modelData)
                    slot.modelData.contextMenuRequested()
                return
            }
            slot.repeated = false
            if (slot.type !== ActionButton.EMPTY && slot.type !== ActionButton.PASSIVEABILITY)
                repeatTimer.start()
        }
        onReleased: {
            repeatTimer.stop()
            if (dragProxy.Drag.active)
                dragProxy.Drag.drop()
            dragProxy.x = 0
            dragProxy.y = 0
        }
        onCanceled: repeatTimer.stop()
        onClicked: {
            if (mouse.button !== Qt.LeftButton || slot.repeated)
                return
            if (slot.type !== ActionButton.EMPTY && slot.type !== ActionButton.PASSIVEABILITY)
                slot.trigger()
        }
    }

    ToolTip.visible: slot.allowTooltip && area.pointerOver && !area.pressed && slot.modelData !== null
    ToolTip.delay: 500
    ToolTip.text: slot.modelData ? slot.modelData.tooltip : ""
}
