import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Creating an account and its first character: the form (e-mail, password
// twice, terms, character name, sex, world), the world choice, and the
// challenge page when the service asks for it. The challenge runs in the
// component at controller.challengeComponentUrl, which hands over tokens
// (requestV3Token, v2TokenReceived); tests give one with fixed tokens.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    // 0 the form, 1 the world choice.
    property int stage: 0
    property string worldBeforeChoice: ""

    // The world filters' entry "all" is the controller's key for no filter;
    // the player reads it as a text of its own. Regions and PvP types are
    // the service's texts.
    function filterEntryText(entry) {
        return entry === "all" ? qsTrId("create_account_dialog_filter_all") : entry
    }
    readonly property bool busy: controller ? controller.asyncStartPlayingInProgress : false

    width: 510
    caption: qsTrId("create_account_dialog_caption")
    returnAccepts: true
    onAccepted: {
        if (stage === 1)
            stage = 0
        else if (startButton.enabled)
            startButton.clicked()
    }
    onRejected: {
        if (stage === 1) {
            stage = 0
            return
        }
        if (controller) controller.cancel()
    }

    // The texts of the five rules ("..._passwordlength" and so on).
    // A suggested name stands selected, so that typing replaces it.
    function takeSuggestedName() {
        if (!controller || nameField.typedByPlayer)
            return
        nameField.text = controller.characterName
        nameField.selectAll()
    }
    onControllerChanged: takeSuggestedName()
    Connections {
        target: dialog.controller
        function onCharacterNameChanged() { dialog.takeSuggestedName() }
    }

    function criterionTextId(key) {
        return "create_account_dialog_password_criterion_" + key.toLowerCase()
    }

    function start() {
        if (!controller)
            return
        if (controller.recaptchaDisabled || !challenge.item) {
            controller.startPlaying("", "")
            return
        }
        challenge.item.requestV3Token(function(token) {
            controller.startPlaying("", token)
        })
    }

    // The mark behind a line of the form: a check once the service (or the
    // page) accepts what the line holds, a cross until then.
    readonly property int markSpace: 16 + 6
    component ValidityMark: Image {
        property bool valid: false
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: 16
        height: 16
        source: valid ? "qrc:/images/icon-yes.png" : "qrc:/images/icon-no.png"
    }

    // A banner of the form's three stages: the account, the character and
    // both together, each lit once its data are valid.
    component StageBanner: Image {
        property string stage: ""
        property bool done: false
        width: 156
        height: 28
        source: "qrc:/images/account-creation/banner-" + stage + (done ? "-done.png" : "-open.png")
    }

    // A hint under a field keeps its line while it is hidden, so that the
    // fields never move under the pointer as hints come and go.
    component HintLine: Text {
        property bool shown: false
        property string hint: ""
        width: parent ? parent.width : 0
        height: Math.max(implicitHeight, lineMetrics.height)
        text: shown ? hint : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.warningTextColor
        font.pixelSize: 11
        FontMetrics { id: lineMetrics; font.pixelSize: 11 }
    }

    // The password rules stand beside the dialog in the window's tooltip
    // layer while the password is typed; where the window leaves no room
    // beside it, under the repetition field, never over a field in use.
    function placePasswordRules() {
        if (!passwordRules.visible)
            return
        const container = controller && controller.tooltipContainer ? controller.tooltipContainer : null
        if (!container)
            return
        passwordRules.parent = container
        const frame = dialog.mapToItem(container, 0, 0)
        const field = passwordField.mapToItem(container, 0, 0)
        const gap = 6
        const narrowest = 180
        const widest = 260
        const rightRoom = container.width - (frame.x + dialog.width + gap) - gap
        const leftRoom = frame.x - 2 * gap
        if (rightRoom >= narrowest) {
            passwordRules.width = Math.min(widest, rightRoom)
            passwordRules.x = frame.x + dialog.width + gap
        } else if (leftRoom >= narrowest) {
            passwordRules.width = Math.min(widest, leftRoom)
            passwordRules.x = frame.x - gap - passwordRules.width
        } else {
            const below = repeatField.mapToItem(container, 0, repeatField.height + gap)
            passwordRules.width = passwordField.width
            passwordRules.x = field.x
            passwordRules.y = below.y
            return
        }
        passwordRules.y = Math.max(0, Math.min(field.y, container.height - passwordRules.height))
    }

    OrvanToolTipBackground {
        id: passwordRules
        objectName: "passwordRules"
        visible: passwordField.activeFocus && passwordField.text.length > 0
        z: 1000
        width: 240
        height: rulesColumn.implicitHeight + 2 * OrvanStyle.tooltipMargin
        onVisibleChanged: dialog.placePasswordRules()
        onHeightChanged: dialog.placePasswordRules()
        Column {
            id: rulesColumn
            x: OrvanStyle.tooltipMargin
            y: OrvanStyle.tooltipMargin
            width: passwordRules.width - 2 * OrvanStyle.tooltipMargin
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("create_account_dialog_password_rules")
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            Repeater {
                model: dialog.controller ? dialog.controller.passwordCriteria : []
                Text {
                    width: rulesColumn.width
                    wrapMode: Text.Wrap
                    text: (modelData.criterionMet ? "\u2713 " : "\u2717 ")
                          + qsTrId(dialog.criterionTextId(modelData.criterionKey))
                    color: modelData.criterionMet ? OrvanStyle.bodyTextColor : OrvanStyle.warningTextColor
                    font.pixelSize: 11
                }
            }
        }
    }

    Timer { id: emailTimer; interval: 500; onTriggered: if (dialog.controller) dialog.controller.updateAccountEmail(emailField.text) }
    Timer { id: passwordTimer; interval: 500; onTriggered: if (dialog.controller) dialog.controller.updateAccountPasswords(passwordField.text, repeatField.text) }
    Timer {
        id: nameTimer
        interval: 500
        onTriggered: if (dialog.controller && nameField.text !== dialog.controller.characterName) dialog.controller.updateCharacterName(nameField.text)
    }

    Column {
        objectName: "formStage"
        visible: dialog.stage === 0 && !(dialog.controller && dialog.controller.showRecaptchaV2)
        width: dialog.contentWidth
        spacing: 6

        Row {
            objectName: "stageBanners"
            spacing: (parent.width - 3 * 156) / 2
            StageBanner {
                objectName: "accountBanner"
                stage: "account"
                done: dialog.controller !== null && dialog.controller.accountDataValid
            }
            StageBanner {
                objectName: "characterBanner"
                stage: "character"
                done: dialog.controller !== null && dialog.controller.characterDataValid
            }
            StageBanner {
                objectName: "allBanner"
                stage: "ready"
                done: dialog.controller !== null && dialog.controller.allDataValid
            }
        }
        Text { text: qsTrId("create_account_dialog_email"); color: OrvanStyle.textColor; font.pixelSize: 12 }
        Row {
            spacing: 6
            OrvanTextField {
                id: emailField
                objectName: "emailField"
                width: dialog.contentWidth - dialog.markSpace
                maximumLength: 49
                readOnly: dialog.busy
                validator: RegularExpressionValidator { regularExpression: /\S*/ }
                onTextEdited: emailTimer.restart()
            }
            ValidityMark {
                objectName: "emailMark"
                valid: dialog.controller !== null && dialog.controller.eMailDataValid
            }
        }
        HintLine {
            objectName: "emailHint"
            shown: dialog.controller !== null && !dialog.controller.eMailDataValid && emailField.text.length > 0
            hint: dialog.controller && dialog.controller.eMailError.length > 0
                  ? qsTrId(dialog.controller.eMailError) : qsTrId("email_address_gui_help_text")
        }
        Text { text: qsTrId("create_account_dialog_password"); color: OrvanStyle.textColor; font.pixelSize: 12 }
        Row {
            spacing: 6
            OrvanTextField {
                id: passwordField
                objectName: "passwordField"
                width: dialog.contentWidth - dialog.markSpace
                maximumLength: 29
                readOnly: dialog.busy
                echoMode: showPasswords.checked ? TextInput.Normal : TextInput.Password
                onTextEdited: passwordTimer.restart()
            }
            ValidityMark {
                objectName: "passwordMark"
                valid: dialog.controller !== null && dialog.controller.passwordValid
            }
        }
        Row {
            spacing: 6
            OrvanTextField {
                id: repeatField
                objectName: "repeatField"
                width: dialog.contentWidth - dialog.markSpace
                maximumLength: 29
                readOnly: dialog.busy
                echoMode: showPasswords.checked ? TextInput.Normal : TextInput.Password
                onTextEdited: passwordTimer.restart()
            }
            // The repetition counts once the password it repeats does.
            ValidityMark {
                objectName: "repeatMark"
                valid: dialog.controller !== null && dialog.controller.passwordValid
                       && dialog.controller.accountPassword === dialog.controller.accountPasswordRepeat
            }
        }
        Row {
            spacing: 12
            NoticeCheckBox { id: showPasswords; label: qsTrId("create_account_dialog_show_passwords") }
            Text {
                objectName: "passwordStrength"
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: dialog.controller ? dialog.controller.passwordStrength : ""
                color: dialog.controller ? dialog.controller.passwordStrengthColor : OrvanStyle.textColor
                textFormat: Text.PlainText
                font.pixelSize: 11
            }
        }
        Row {
            width: parent.width
            spacing: 12
            HintLine {
                objectName: "capsLockHint"
                // Never 0 wide: the row would drop it and give up its line.
                width: Math.max(1, implicitWidth)
                wrapMode: Text.NoWrap
                shown: dialog.controller !== null && dialog.controller.capsLock
                hint: qsTrId("caps_lock_warning")
            }
            HintLine {
                objectName: "passwordsDifferHint"
                // Never 0 wide: the row would drop it and give up its line.
                width: Math.max(1, implicitWidth)
                wrapMode: Text.NoWrap
                shown: passwordField.text !== repeatField.text && repeatField.text.length > 0
                hint: qsTrId("create_account_dialog_passwords_differ_warning")
            }
        }
        Row {
            width: parent.width
            spacing: 6
            NoticeCheckBox {
                id: termsCheckBox
                objectName: "termsCheckBox"
                enabled: !dialog.busy
                anchors.verticalCenter: parent.verticalCenter
                checked: dialog.controller ? dialog.controller.termsAndServicesAccepted : false
                onToggled: if (dialog.controller) dialog.controller.setTermsAndServicesAccepted(checked)
            }
            // Rich text: its links open in the system browser.
            Text {
                objectName: "termsText"
                width: parent.width - termsCheckBox.width - termsMark.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: qsTrId("create_account_dialog_terms_and_services_which_is_long_text")
                color: OrvanStyle.bodyTextColor
                linkColor: OrvanStyle.linkColor
                font.pixelSize: 13
                onLinkActivated: Qt.openUrlExternally(link)
            }
            ValidityMark {
                id: termsMark
                objectName: "termsMark"
                valid: dialog.controller !== null && dialog.controller.termsAndServicesAccepted
            }
        }
        Text { text: qsTrId("create_account_dialog_character_name"); color: OrvanStyle.textColor; font.pixelSize: 12 }
        Row {
            spacing: 6
            OrvanTextField {
                id: nameField
                objectName: "nameField"
                // What the player typed since the last suggestion was asked
                // for is never replaced by a suggestion arriving later.
                property bool typedByPlayer: false
                width: dialog.contentWidth - suggestButton.width - 6 - dialog.markSpace
                maximumLength: 29
                readOnly: dialog.busy
                onTextEdited: {
                    typedByPlayer = text.length > 0
                    nameTimer.restart()
                }
                // Entering the field with the suggestion in it selects the
                // whole name (after the click has placed the cursor).
                onActiveFocusChanged: if (activeFocus && !typedByPlayer) Qt.callLater(selectUntypedName)
                function selectUntypedName() {
                    if (!typedByPlayer)
                        selectAll()
                }
            }
            NoticeButton {
                id: suggestButton
                objectName: "suggestButton"
                label: qsTrId("create_account_dialog_suggest_name")
                enabled: dialog.controller && !dialog.controller.asyncOperationInProgress && !dialog.busy
                onClicked: {
                    if (!dialog.controller)
                        return
                    nameField.typedByPlayer = false
                    dialog.controller.suggestCharacterName()
                }
            }
            ValidityMark {
                objectName: "nameMark"
                valid: dialog.controller !== null && dialog.controller.characterNameValid
            }
        }
        HintLine {
            objectName: "nameError"
            shown: dialog.controller !== null && dialog.controller.characterNameError.length > 0
            hint: dialog.controller ? qsTrId(dialog.controller.characterNameError) : ""
        }
        Row {
            spacing: 12
            NoticeCheckBox {
                objectName: "maleCheckBox"
                enabled: !dialog.busy
                label: qsTrId("create_account_dialog_male")
                checked: dialog.controller ? dialog.controller.characterSexMale : true
                onToggled: if (dialog.controller) dialog.controller.characterSexMale = true
            }
            NoticeCheckBox {
                objectName: "femaleCheckBox"
                enabled: !dialog.busy
                label: qsTrId("create_account_dialog_female")
                checked: dialog.controller ? !dialog.controller.characterSexMale : false
                onToggled: if (dialog.controller) dialog.controller.characterSexMale = false
            }
        }
        Row {
            spacing: 6
            Text {
                objectName: "selectedWorld"
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.controller && dialog.controller.selectedWorld.length > 0
                      ? dialog.controller.selectedWorld + " (" + dialog.controller.selectedWorldRegion + ")" : ""
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            NoticeButton {
                objectName: "chooseWorldButton"
                label: qsTrId("create_account_dialog_choose_world")
                enabled: !dialog.busy
                onClicked: {
                    dialog.worldBeforeChoice = dialog.controller ? dialog.controller.selectedWorld : ""
                    dialog.stage = 1
                }
            }
            ValidityMark {
                objectName: "worldMark"
                valid: dialog.controller !== null && dialog.controller.selectedWorld.length > 0
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            objectName: "recaptchaNotice"
            text: qsTrId("create_account_dialog_google_recaptcha_text"); color: OrvanStyle.bodyTextColor; font.pixelSize: 10
        }
    }

    Component {
        id: filterEntryDelegate
        ItemDelegate {
            objectName: "filterEntry"
            width: ListView.view ? ListView.view.width : implicitWidth
            text: dialog.filterEntryText(modelData)
            highlighted: ListView.isCurrentItem
        }
    }

    Column {
        objectName: "worldStage"
        visible: dialog.stage === 1
        width: dialog.contentWidth
        spacing: 6

        ComboBox {
            id: regionBox
            objectName: "regionBox"
            width: parent.width
            model: dialog.controller ? dialog.controller.worldRegions : []
            // The entries stay the controller's keys; only what shows is text.
            displayText: dialog.filterEntryText(currentText)
            delegate: filterEntryDelegate
            currentIndex: dialog.controller ? dialog.controller.selectedWorldRegionFilterIndex : 0
            onActivated: {
                if (!dialog.controller) return
                dialog.controller.updateWorldRegionFilter(index)
                dialog.controller.updateWorldPvPTypeFilter(0)
            }
        }
        ComboBox {
            objectName: "pvpBox"
            width: parent.width
            model: dialog.controller && regionBox.currentText.length > 0
                   ? dialog.controller.worldPvPTypesForRegion[regionBox.currentText] : []
            displayText: dialog.filterEntryText(currentText)
            delegate: filterEntryDelegate
            currentIndex: dialog.controller ? dialog.controller.selectedWorldPvPTypeFilterIndex : 0
            onActivated: if (dialog.controller) dialog.controller.updateWorldPvPTypeFilter(index)
        }
        ListView {
            objectName: "worldList"
            width: parent.width
            height: 140
            clip: true
            model: dialog.controller ? dialog.controller.worldsModel : null
            delegate: Rectangle {
                width: ListView.view.width
                height: 20
                color: dialog.controller && WorldName === dialog.controller.selectedWorld
                       ? OrvanStyle.highlightColor : "transparent"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    text: WorldName; textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 12
                }
                MouseArea { anchors.fill: parent; onClicked: dialog.controller.updateSelectedWorld(WorldName) }
            }
        }
        Text {
            objectName: "worldDetails"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
            text: dialog.controller && dialog.controller.selectedWorld.length > 0
                  ? dialog.controller.selectedWorldPlayersOnline + " \u2022 " + dialog.controller.selectedWorldPvPType
                    + " \u2022 " + dialog.controller.selectedWorldRegion + " \u2022 "
                    + dialog.controller.selectedWorldCreationDate + " \u2022 "
                    + dialog.controller.selectedWorldTransferType
                    + (dialog.controller.selectedWorldPremiumOnly
                       ? " \u2022 " + qsTrId("create_account_dialog_premium_only") : "")
                    + "\n" + dialog.controller.selectedWorldPvPTypeHelp
                  : ""
        }
    }

    // The web engine behind the challenge takes seconds to start: the form
    // is drawn first, and the challenge loads once it is on the screen (the
    // start button waits for it). The controller sets this at the first frame
    // swapped with the dialog shown; the window emits that on the render
    // thread, which a handler here would have to take across threads.
    property bool formDrawn: false

    Loader {
        id: challenge
        objectName: "challenge"
        width: dialog.contentWidth
        height: dialog.controller && dialog.controller.showRecaptchaV2 ? 590 : 1
        active: dialog.formDrawn && dialog.controller !== null && !dialog.controller.recaptchaDisabled
        source: dialog.controller ? dialog.controller.challengeComponentUrl : ""
        onLoaded: {
            item.v2Url = Qt.binding(function() { return dialog.controller ? dialog.controller.recaptchaV2ContentUrl : "" })
            item.v3Url = Qt.binding(function() { return dialog.controller ? dialog.controller.recaptchaV3ContentUrl : "" })
            item.showV2 = Qt.binding(function() { return dialog.controller ? dialog.controller.showRecaptchaV2 : false })
        }
        Connections {
            target: challenge.item
            function onV2TokenReceived(token) { if (dialog.controller) dialog.controller.startPlaying(token, "") }
            function onCancelled() { if (dialog.controller) dialog.controller.showRecaptchaV2 = false }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "backButton"
            visible: dialog.stage === 1
            label: qsTrId("back")
            onClicked: {
                if (dialog.controller) dialog.controller.updateSelectedWorld(dialog.worldBeforeChoice)
                dialog.stage = 0
            }
        },
        NoticeButton {
            objectName: "resetButton"
            visible: dialog.stage === 1
            label: qsTrId("create_account_dialog_reset_button_label")
            onClicked: if (dialog.controller) dialog.controller.resetWorldSelection()
        },
        NoticeButton {
            objectName: "worldOkButton"
            visible: dialog.stage === 1
            label: qsTrId("ok")
            onClicked: dialog.stage = 0
        },
        NoticeButton {
            objectName: "alreadyRegisteredButton"
            visible: dialog.stage === 0
            label: qsTrId("create_account_dialog_already_registered")
            onClicked: if (dialog.controller) dialog.controller.cancel()
        },
        NoticeButton {
            id: startButton
            objectName: "startPlayingButton"
            visible: dialog.stage === 0
            highlighted: true
            label: qsTrId("create_account_dialog_start_playing")
            enabled: dialog.controller !== null && dialog.controller.allDataValid && !dialog.busy
                     && (dialog.controller.recaptchaDisabled || (challenge.item !== null && challenge.item.v3Ready))
            onClicked: if (enabled) dialog.start()
        }
    ]
}
