import QtQuick 2.15
import "qrc:/qmlcomponents"

// The welcome popup of the tutorial island (hint 2): three pages on
// vocations, combat and loot. The cards of the combat and loot pages play
// small scenes on a mock game view with the demonstration cursor, one card
// after another, endlessly. Back and next turn the pages; OK and Return close.
FocusScope {
    id: popup
    objectName: "gullhaveTutorialPopup"

    property QtObject controller: null
    property int currentIndex: 0
    readonly property int pageCount: 3
    readonly property int crestSpace: 34

    function close() {
        if (controller)
            controller.requestClose()
    }
    function recentre() {
        if (!parent)
            return
        const pane = controller ? controller.mapWindowPane() : null
        let left = Math.round((parent.width - width) / 2)
        let top = Math.round((parent.height - height) / 2)
        if (pane) {
            const centre = pane.mapToItem(parent, pane.width / 2, pane.height / 2)
            left = Math.round(centre.x - width / 2)
            top = Math.round(centre.y - height / 2)
        }
        // Kept inside the window, the top edge first.
        x = Math.max(0, Math.min(left, parent.width - width))
        y = Math.max(0, Math.min(top, parent.height - height))
    }
    function cardsOfPage(index) {
        if (index === 1)
            return [attackCard, healingCard, experienceCard]
        if (index === 2)
            return [lootingCard, sellingCard, bankCard]
        return []
    }
    // Every card stops; the page's first card starts again.
    function restartCards() {
        const all = [attackCard, healingCard, experienceCard, lootingCard, sellingCard, bankCard]
        for (let i = 0; i < all.length; ++i)
            all[i].stopScene()
        const cards = cardsOfPage(currentIndex)
        if (cards.length > 0)
            cards[0].playScene()
    }
    function cardFinished(card) {
        const cards = cardsOfPage(currentIndex)
        const index = cards.indexOf(card)
        if (index < 0)
            return
        if (index + 1 < cards.length) {
            cards[index + 1].playScene()
            return
        }
        for (let i = 0; i < cards.length; ++i)
            cards[i].stopScene()
        cards[0].playScene()
    }

    implicitWidth: 960
    width: implicitWidth
    height: frame.y + frame.height
    focus: true

    onCurrentIndexChanged: restartCards()
    onWidthChanged: recentre()
    onHeightChanged: recentre()
    onControllerChanged: recentre()
    onVisibleChanged: if (visible) { recentre(); forceActiveFocus() }
    Component.onCompleted: { recentre(); forceActiveFocus(); restartCards() }

    // A window resized while the dialog is open keeps it inside.
    Connections {
        target: popup.parent
        function onWidthChanged() { popup.recentre() }
        function onHeightChanged() { popup.recentre() }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: popup.forceActiveFocus()
    }

    // The demonstration cursor of the cards: the tutorial's mouse hint
    // icons, drawn at their hot spot, with a caption under them.
    component DemoCursor: Item {
        id: demoCursor
        property bool pressed: false
        property string captionId: ""
        width: 1
        height: 1
        opacity: 0
        z: 100
        Image {
            x: -10
            y: -9
            source: "image://tutorial-mouse-hint-icons/" + (demoCursor.pressed ? 3 : 2)
        }
        Text {
            x: -10
            y: 25
            text: demoCursor.captionId.length > 0 ? qsTrId(demoCursor.captionId) : ""
            color: OrvanStyle.textColor
            style: Text.Outline
            styleColor: "black"
            font.pixelSize: 11
            font.bold: true
        }
    }

    component Bar: Rectangle {
        property real value: 1
        property color fill: "#c03030"
        height: 5
        color: "#202020"
        border.color: "#000000"
        Rectangle {
            x: 1
            y: 1
            height: parent.height - 2
            width: Math.max(0, (parent.width - 2) * parent.value)
            color: parent.fill
            Behavior on width { NumberAnimation { duration: 200 } }
        }
    }

    // A fake action button with its cooldown.
    component FakeButton: Rectangle {
        property string label: ""
        property real cooldown: 0
        width: 52
        height: 32
        color: OrvanStyle.buttonColor
        border.color: OrvanStyle.borderColor
        Text {
            anchors.fill: parent
            anchors.margins: 2
            text: parent.label
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: OrvanStyle.textColor
            font.pixelSize: 8
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * parent.cooldown
            color: "#a0000000"
        }
    }

    // The mock game view of the animated cards: a fake map with the player
    // and a monster (or an NPC, or a corpse), a fake action bar with "mud
    // attack", "magic patch" and a "small health potion", an experience bar,
    // a bag, a corpse window, chat lines and a trade window.
    component MockScene: Item {
        id: scene
        property real monsterHealth: 1
        property real playerHealth: 1
        property real playerMana: 1
        property bool targeted: false
        property bool monsterVisible: true
        property bool npcVisible: false
        property bool corpseVisible: false
        property bool corpseOpen: false
        property bool helmetInBag: false
        property int gold: 0
        property bool tradeVisible: false
        property string message: ""
        property string tooltip: ""
        property int level: 1
        property real experience: 0.8
        property int pointsToGo: 15
        property string typedText: ""
        property var cooldowns: [0, 0, 0]
        property alias cursor: demoCursor
        property bool animateCursor: false

        function reset() {
            monsterHealth = 1; playerHealth = 1; playerMana = 1; targeted = false
            monsterVisible = true; npcVisible = false; corpseVisible = false; corpseOpen = false
            helmetInBag = false; gold = 0; tradeVisible = false; message = ""; tooltip = ""
            level = 1; experience = 0.8; pointsToGo = 15; typedText = ""; cooldowns = [0, 0, 0]
            chatLines.clear(); floating.text = ""
            demoCursor.opacity = 0; demoCursor.pressed = false; demoCursor.captionId = ""
        }
        function cursorAt(point) {
            animateCursor = false
            demoCursor.x = point.x
            demoCursor.y = point.y
            animateCursor = true
        }
        function moveTo(point) {
            animateCursor = true
            demoCursor.x = point.x
            demoCursor.y = point.y
        }
        function click(captionId) {
            demoCursor.captionId = captionId
            demoCursor.pressed = true
        }
        function release() {
            demoCursor.pressed = false
            demoCursor.captionId = ""
        }
        function floatText(text, colour) {
            floating.color = colour
            floating.text = text
        }
        function hitMonster(damage, colour, health) {
            floatText(String(damage), colour)
            monsterHealth = health
        }
        function hitPlayer(damage, health) {
            floatText(String(damage), "#c00000")
            playerHealth = health
        }
        function healPlayer(amount, health) {
            floatText("+" + amount, "#40c040")
            playerHealth = health
        }
        function startCooldown(index) {
            const values = cooldowns.slice()
            values[index] = 1
            cooldowns = values
            cooldownTimer.restart()
        }
        function say(textId, colour) {
            chatLines.append({ line: qsTrId(textId), lineColour: colour })
        }
        function type(textId) {
            typedText = qsTrId(textId)
            chatLines.append({ line: typedText, lineColour: String(OrvanStyle.textColor) })
        }
        function monsterPoint() { return Qt.point(creature.x + 12, creature.y + 12) }
        function buttonPoint(index) { return Qt.point(actionBar.x + index * 56 + 26, actionBar.y + 16) }
        function experiencePoint() { return Qt.point(experienceBar.x + experienceBar.width / 2, experienceBar.y + 3) }
        function corpseSlotPoint() { return Qt.point(corpseWindow.x + 56, corpseWindow.y + 20) }
        function bagPoint() { return Qt.point(bag.x + 30, bag.y + 20) }
        function tradeOkPoint() { return Qt.point(tradeWindow.x + tradeWindow.width - 20, tradeWindow.y + tradeWindow.height - 12) }

        anchors.fill: parent

        ListModel { id: chatLines }
        Timer {
            id: cooldownTimer
            interval: 1500
            onTriggered: scene.cooldowns = [0, 0, 0]
        }

        Rectangle {
            id: map
            width: parent.width
            height: 110
            color: "#355e2f"
            border.color: "#203a1c"

            Rectangle {
                id: player
                x: 60
                y: 45
                width: 24
                height: 24
                color: "#4060c0"
                Bar { y: -12; width: parent.width; value: scene.playerHealth; fill: "#30c030" }
                Bar { y: -6; width: parent.width; value: scene.playerMana; fill: OrvanStyle.manaColor }
            }
            Rectangle {
                id: creature
                x: parent.width - 90
                y: 45
                width: 24
                height: 24
                visible: scene.monsterVisible || scene.npcVisible || scene.corpseVisible
                color: scene.npcVisible ? "#c0a040" : scene.corpseVisible ? "#5a3a1a" : "#8a5a2a"
                border.color: scene.targeted ? "#ff2020" : "transparent"
                border.width: 2
                Bar { y: -8; width: parent.width; value: scene.monsterHealth; visible: scene.monsterVisible }
            }
            Text {
                id: floating
                x: creature.x - 10
                y: 8
                font.pixelSize: 13
                font.bold: true
                style: Text.Outline
                styleColor: "black"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                text: scene.message
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            Column {
                x: 4
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                Repeater {
                    model: chatLines
                    delegate: Text {
                        visible: index >= chatLines.count - 4
                        text: line
                        color: lineColour
                        font.pixelSize: 9
                        width: scene.width - 8
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Row {
            id: actionBar
            x: 2
            y: 116
            spacing: 4
            FakeButton { label: qsTrId("tutorial_text_mock_spell_mud_attack"); cooldown: scene.cooldowns[0] }
            FakeButton { label: qsTrId("tutorial_text_mock_spell_magic_patch"); cooldown: scene.cooldowns[1] }
            FakeButton { label: qsTrId("tutorial_text_mock_small_health_potion"); cooldown: scene.cooldowns[2] }
        }
        Column {
            x: 172
            y: 116
            width: parent.width - 176
            spacing: 2
            Text {
                text: qsTrId("tutorial_text_mock_level").arg(scene.level).arg(Math.round(scene.experience * 100))
                color: OrvanStyle.textColor
                font.pixelSize: 9
            }
            Bar { id: experienceBar; width: parent.width; value: scene.experience; fill: "#e0c040" }
            Text {
                text: scene.tooltip.length > 0 ? scene.tooltip.arg(scene.pointsToGo) : ""
                color: OrvanStyle.textColor
                font.pixelSize: 9
            }
            Rectangle {
                id: bag
                width: parent.width
                height: 18
                color: "#2a2418"
                border.color: OrvanStyle.borderColor
                // Shrunk to the bag's width when the gold joins the runes.
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    text: [qsTrId("tutorial_text_mock_blank_runes")]
                          .concat(scene.helmetInBag ? [qsTrId("tutorial_text_mock_brass_helmet")] : [])
                          .concat(scene.gold > 0 ? [qsTrId("tutorial_text_mock_gold_coins").arg(scene.gold)] : [])
                          .join(", ")
                    color: OrvanStyle.textColor
                    font.pixelSize: 8
                }
            }
        }
        Rectangle {
            id: corpseWindow
            x: parent.width - 130
            y: 4
            width: 124
            height: 40
            visible: scene.corpseOpen
            color: "#2a2418"
            border.color: OrvanStyle.borderColor
            Text {
                anchors.fill: parent
                anchors.margins: 3
                text: [qsTrId("tutorial_text_mock_insectoid_eggs")]
                      .concat(scene.helmetInBag ? [] : [qsTrId("tutorial_text_mock_brass_helmet")]).join(", ")
                wrapMode: Text.Wrap
                color: OrvanStyle.textColor
                font.pixelSize: 9
            }
        }
        Rectangle {
            id: tradeWindow
            x: parent.width - 150
            y: 4
            width: 144
            height: 60
            visible: scene.tradeVisible
            color: OrvanStyle.dialogBackgroundColor
            border.color: OrvanStyle.borderColor
            Text {
                x: 4
                y: 4
                text: qsTrId("tutorial_text_mock_trade_offer")
                color: OrvanStyle.textColor
                font.pixelSize: 9
            }
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
                width: 32
                height: 16
                color: "#2f5f2f"
                Text { anchors.centerIn: parent; text: qsTrId("ok"); color: OrvanStyle.textColor; font.pixelSize: 9 }
            }
        }

        DemoCursor {
            id: demoCursor
            Behavior on x { enabled: scene.animateCursor; NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
            Behavior on y { enabled: scene.animateCursor; NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
        }
    }

    // One card: banner, a mock game view playing its scene, the text.
    component Card: Item {
        id: card
        property string bannerSource: ""
        property string backdropSource: ""
        property string textId: ""
        property bool animated: true
        property alias scene: sceneArea
        property var script: null
        signal sceneFinished()
        // The card's scene puts itself back to its first picture.
        signal resetRequested()
        function playScene() {
            if (script) {
                resetScene()
                script.start()
            }
        }
        function stopScene() {
            if (script)
                script.stop()
            resetScene()
        }
        function resetScene() { resetRequested() }

        width: 300
        height: column.height

        Column {
            id: column
            width: parent.width
            spacing: 6
            Image {
                objectName: "cardBanner"
                width: parent.width
                source: card.bannerSource
            }
            Item {
                id: sceneArea
                width: parent.width
                height: card.animated ? 170 : 240
                clip: true
                Image {
                    anchors.fill: parent
                    visible: !card.animated
                    fillMode: Image.PreserveAspectCrop
                    source: card.backdropSource
                }
            }
            Text {
                objectName: "cardText"
                width: parent.width
                height: Math.max(68, implicitHeight)
                text: card.textId.length > 0 ? qsTrId(card.textId) : ""
                textFormat: Text.MarkdownText
                wrapMode: Text.Wrap
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 12
            }
        }
    }

    Image {
        objectName: "tutorialPopupCrest"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        z: 2
        source: "qrc:/images/tutorial/backdrop_crest.png"
    }

    OrvanDialogFrame {
        id: frame
        anchors.centerIn: undefined
        y: popup.crestSpace
        width: parent.width
        showCaption: false
        separatorAboveButtons: true
        escapeRejects: false
        focusOnPress: true
        onAccepted: popup.close()

        // The header: the banner and the three overlapping page captions.
        Item {
            width: parent.width
            height: 60 + 44
            Image {
                objectName: "tutorialPopupBanner"
                width: parent.width
                source: "qrc:/images/tutorial/banner_tutorialpopup01.png"
            }
            Repeater {
                model: [
                    { number: "I", label: "tutorial_popup_caption_vocations", source: "qrc:/images/tutorial/backdrop_vocations.jpg" },
                    { number: "II", label: "tutorial_popup_caption_combat", source: "qrc:/images/tutorial/backdrop_combat.jpg" },
                    { number: "III", label: "tutorial_popup_caption_loot_and_gold", source: "qrc:/images/tutorial/backdrop_loot.jpg" }
                ]
                delegate: Item {
                    objectName: "tutorialPopupPageCaption_" + index
                    x: index * (frame.contentWidth - 300) / 2
                    y: 62
                    width: 300
                    height: 40
                    z: index === popup.currentIndex ? 10 : 3 - index
                    Image { anchors.fill: parent; source: modelData.source }
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.color: index === popup.currentIndex ? "#f0d080" : OrvanStyle.borderColor
                    }
                    Text {
                        anchors.centerIn: parent
                        text: modelData.number + "  " + qsTrId(modelData.label)
                        color: OrvanStyle.textColor
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: 14
                        font.bold: true
                    }
                }
            }
        }

        Item {
            id: pages
            objectName: "tutorialPopupPages"
            width: parent.width
            height: Math.max(vocationsPage.height, combatPage.height, lootPage.height)

            Row {
                id: vocationsPage
                objectName: "tutorialPopupPage_0"
                visible: popup.currentIndex === 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: ["knight", "sorcerer", "druid", "paladin"]
                    delegate: Card {
                        objectName: "tutorialCard_" + modelData
                        width: 220
                        animated: false
                        bannerSource: "qrc:/images/tutorial/banner_vocation_" + modelData + ".png"
                        backdropSource: "qrc:/images/tutorial/backdrop_" + modelData + ".jpg"
                        textId: "tutorial_text_vocation_" + modelData
                    }
                }
            }

            Row {
                id: combatPage
                objectName: "tutorialPopupPage_1"
                visible: popup.currentIndex === 1
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Card {
                    id: attackCard
                    objectName: "tutorialCard_attack"
                    bannerSource: "qrc:/images/tutorial/banner_combat_01.png"
                    textId: "tutorial_text_combat_attack"
                    script: attackScript
                    onResetRequested: { attackScene.reset() }
                    MockScene { id: attackScene; objectName: "tutorialScene_attack"; parent: attackCard.scene }
                    SequentialAnimation {
                        id: attackScript
                        ScriptAction { script: attackScene.cursorAt(attackScene.monsterPoint()) }
                        NumberAnimation { target: attackScene.cursor; property: "opacity"; to: 1; duration: 500 }
                        ScriptAction { script: attackScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { attackScene.release(); attackScene.targeted = true } }
                        ScriptAction { script: attackScene.hitMonster(28, "#c00000", 0.8) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: attackScene.moveTo(attackScene.buttonPoint(0)) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: attackScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { attackScene.release(); attackScene.hitMonster(56, "#40a040", 0.4); attackScene.playerMana = 0.7; attackScene.startCooldown(0) } }
                        PauseAnimation { duration: 1500 }
                        NumberAnimation { target: attackScene.cursor; property: "opacity"; to: 0; duration: 500 }
                        ScriptAction { script: attackCard.sceneFinished() }
                    }
                    onSceneFinished: popup.cardFinished(attackCard)
                }
                Card {
                    id: healingCard
                    objectName: "tutorialCard_healing"
                    bannerSource: "qrc:/images/tutorial/banner_combat_02.png"
                    textId: "tutorial_text_combat_healing"
                    script: healingScript
                    onResetRequested: { healingScene.reset() }
                    MockScene { id: healingScene; objectName: "tutorialScene_healing"; parent: healingCard.scene }
                    SequentialAnimation {
                        id: healingScript
                        ScriptAction { script: healingScene.hitPlayer(84, 0.6) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: healingScene.cursorAt(healingScene.buttonPoint(1)) }
                        NumberAnimation { target: healingScene.cursor; property: "opacity"; to: 1; duration: 500 }
                        ScriptAction { script: healingScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { healingScene.release(); healingScene.healPlayer(42, 0.8); healingScene.playerMana = 0.3; healingScene.startCooldown(1) } }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: healingScene.hitPlayer(92, 0.3) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: healingScene.moveTo(healingScene.buttonPoint(2)) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: healingScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { healingScene.release(); healingScene.message = qsTrId("tutorial_text_mock_potion_message"); healingScene.healPlayer(124, 0.8) } }
                        PauseAnimation { duration: 1500 }
                        NumberAnimation { target: healingScene.cursor; property: "opacity"; to: 0; duration: 500 }
                        ScriptAction { script: healingCard.sceneFinished() }
                    }
                    onSceneFinished: popup.cardFinished(healingCard)
                }
                Card {
                    id: experienceCard
                    objectName: "tutorialCard_experience"
                    bannerSource: "qrc:/images/tutorial/banner_combat_03.png"
                    textId: "tutorial_text_combat_xp"
                    script: experienceScript
                    onResetRequested: { experienceScene.reset() }
                    MockScene { id: experienceScene; objectName: "tutorialScene_experience"; parent: experienceCard.scene }
                    SequentialAnimation {
                        id: experienceScript
                        ScriptAction { script: experienceScene.cursorAt(experienceScene.experiencePoint()) }
                        NumberAnimation { target: experienceScene.cursor; property: "opacity"; to: 1; duration: 500 }
                        ScriptAction { script: experienceScene.tooltip = qsTrId("exp_to_levelup_tooltip") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: experienceScene.hitMonster(25, "#c00000", 0.5) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: experienceScene.hitMonster(31, "#c00000", 0) }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { experienceScene.monsterVisible = false; experienceScene.floatText("+23", "#ffffff"); experienceScene.level = 2; experienceScene.experience = 0.07; experienceScene.pointsToGo = 93 } }
                        PauseAnimation { duration: 1500 }
                        NumberAnimation { target: experienceScene.cursor; property: "opacity"; to: 0; duration: 500 }
                        ScriptAction { script: experienceCard.sceneFinished() }
                    }
                    onSceneFinished: popup.cardFinished(experienceCard)
                }
            }

            Row {
                id: lootPage
                objectName: "tutorialPopupPage_2"
                visible: popup.currentIndex === 2
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                // The selling card keeps its width; the two beside it share
                // what the page leaves, so that the three fit in the dialog.
                readonly property real sideCardWidth: Math.min(300, (pages.width - sellingCard.width - 2 * spacing) / 2)

                Card {
                    id: lootingCard
                    objectName: "tutorialCard_looting"
                    width: lootPage.sideCardWidth
                    bannerSource: "qrc:/images/tutorial/banner_loot_01.png"
                    textId: "tutorial_text_loot_looting"
                    script: lootingScript
                    onResetRequested: { lootingScene.reset(); lootingScene.monsterVisible = false; lootingScene.corpseVisible = true }
                    MockScene { id: lootingScene; objectName: "tutorialScene_looting"; parent: lootingCard.scene }
                    SequentialAnimation {
                        id: lootingScript
                        ScriptAction { script: lootingScene.cursorAt(lootingScene.monsterPoint()) }
                        NumberAnimation { target: lootingScene.cursor; property: "opacity"; to: 1; duration: 500 }
                        ScriptAction { script: lootingScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { lootingScene.release(); lootingScene.corpseOpen = true } }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: lootingScene.moveTo(lootingScene.corpseSlotPoint()) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: lootingScene.click("tutorial_mouse_cursor_drag") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: lootingScene.moveTo(lootingScene.bagPoint()) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: { lootingScene.cursor.captionId = "tutorial_mouse_cursor_drop"; lootingScene.release(); lootingScene.helmetInBag = true } }
                        PauseAnimation { duration: 1500 }
                        NumberAnimation { target: lootingScene.cursor; property: "opacity"; to: 0; duration: 500 }
                        ScriptAction { script: lootingCard.sceneFinished() }
                    }
                    onSceneFinished: popup.cardFinished(lootingCard)
                }
                Card {
                    id: sellingCard
                    objectName: "tutorialCard_selling"
                    width: 368
                    bannerSource: "qrc:/images/tutorial/banner_loot_02.png"
                    textId: "tutorial_text_loot_sell"
                    script: sellingScript
                    onResetRequested: { sellingScene.reset(); sellingScene.monsterVisible = false; sellingScene.npcVisible = true; sellingScene.helmetInBag = true }
                    MockScene { id: sellingScene; objectName: "tutorialScene_selling"; parent: sellingCard.scene }
                    SequentialAnimation {
                        id: sellingScript
                        ScriptAction { script: sellingScene.cursorAt(sellingScene.monsterPoint()) }
                        NumberAnimation { target: sellingScene.cursor; property: "opacity"; to: 1; duration: 500 }
                        ScriptAction { script: sellingScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { sellingScene.release(); sellingScene.say("tutorial_text_loot_chat_trade_1", "#a0a0ff") } }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: sellingScene.say("tutorial_text_loot_chat_trade_2", "#60f8f8") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: sellingScene.type("tutorial_text_loot_chat_loot_player_typed_text_trade") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: { sellingScene.say("tutorial_text_loot_chat_trade_3", "#a0a0ff"); sellingScene.tradeVisible = true } }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: sellingScene.moveTo(sellingScene.tradeOkPoint()) }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: sellingScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { sellingScene.release(); sellingScene.helmetInBag = false; sellingScene.gold = 30; sellingScene.tradeVisible = false } }
                        PauseAnimation { duration: 1500 }
                        NumberAnimation { target: sellingScene.cursor; property: "opacity"; to: 0; duration: 500 }
                        ScriptAction { script: sellingCard.sceneFinished() }
                    }
                    onSceneFinished: popup.cardFinished(sellingCard)
                }
                Card {
                    id: bankCard
                    objectName: "tutorialCard_bank"
                    width: lootPage.sideCardWidth
                    bannerSource: "qrc:/images/tutorial/banner_loot_03.png"
                    textId: "tutorial_text_loot_bank"
                    script: bankScript
                    onResetRequested: { bankScene.reset(); bankScene.monsterVisible = false; bankScene.npcVisible = true; bankScene.gold = 30 }
                    MockScene { id: bankScene; objectName: "tutorialScene_bank"; parent: bankCard.scene }
                    SequentialAnimation {
                        id: bankScript
                        ScriptAction { script: bankScene.cursorAt(bankScene.monsterPoint()) }
                        NumberAnimation { target: bankScene.cursor; property: "opacity"; to: 1; duration: 500 }
                        ScriptAction { script: bankScene.click("tutorial_mouse_cursor_click") }
                        PauseAnimation { duration: 500 }
                        ScriptAction { script: { bankScene.release(); bankScene.say("tutorial_text_loot_chat_bank_1", "#a0a0ff") } }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: bankScene.say("tutorial_text_loot_chat_bank_2", "#60f8f8") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: bankScene.type("tutorial_text_loot_chat_bank_player_typed_text_deposit_all") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: bankScene.say("tutorial_text_loot_chat_bank_3", "#a0a0ff") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: bankScene.say("tutorial_text_loot_chat_bank_4", "#60f8f8") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: bankScene.type("tutorial_text_loot_chat_bank_player_typed_text_yes") }
                        PauseAnimation { duration: 1000 }
                        ScriptAction { script: { bankScene.say("tutorial_text_loot_chat_bank_5", "#a0a0ff"); bankScene.gold = 0 } }
                        PauseAnimation { duration: 1500 }
                        NumberAnimation { target: bankScene.cursor; property: "opacity"; to: 0; duration: 500 }
                        ScriptAction { script: bankCard.sceneFinished() }
                    }
                    onSceneFinished: popup.cardFinished(bankCard)
                }
            }
        }

        dialogButtons: [
            NoticeButton {
                objectName: "tutorialPopupBackButton"
                label: qsTrId("back")
                enabled: popup.currentIndex > 0
                opacity: enabled ? 1 : 0.5
                onClicked: if (popup.currentIndex > 0) popup.currentIndex -= 1
            },
            NoticeButton {
                objectName: "tutorialPopupNextButton"
                label: popup.currentIndex < popup.pageCount - 1 ? qsTrId("next") : qsTrId("ok")
                highlighted: true
                onClicked: {
                    if (popup.currentIndex < popup.pageCount - 1)
                        popup.currentIndex += 1
                    else
                        popup.close()
                }
            }
        ]
    }
}
