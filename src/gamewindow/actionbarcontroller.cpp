/*
 * Fills one bar of action buttons from the stored hotkey options and keeps their enabled state,
 * hotkeys and cooldowns up to date. Data flows in through three paths: option and chat mode
 * signals, the session handed to setGameSession, and the time stamp passed to updateWithTimestamp.
 * Edits take the opposite way: the assign, clear and swap slots do not touch the buttons but write
 * a changed copy of the options, and the slots connected to hotkeyOptionsChanged refill the bar.
 * The stored setting is therefore the source of truth, and a button's action can be rebuilt from
 * it at any time.
 */
#include "gamewindow/actionbarcontroller.h"

#include "config/actionbaroptions.h"
#include "config/clientoptions.h"
#include "game/cooldownstorage.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/spellinfostorage.h"
#include "gamewindow/actionbuttoncontroller.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/dialogcontrollerbase.h"
#include "gamewindow/gamewindowlogging.h"
#include "hotkeys/chatmodemanager.h"
#include "input/gameaction.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

namespace orvan::gamewindow {

// Builds the buttons and connections first and the view last, so the early return without an
// engine still leaves a working bar. No assignment is read here: the buttons get their actions and
// hotkeys from setGameSession or from the next change signal.
TActionBarController::TActionBarController(TActionBarID actionBarId, bool vertical, config::EClientOption lockOption,
                                           std::shared_ptr<config::TClientOptions> pClientOptions,
                                           std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                           std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                           game::TSpellInfoStorage* pSpellInfoStorage,
                                           game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                                           quint32 buttonCount, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                           QQuickItem* pGameWindowItem)
    : m_ActionBarId(actionBarId)
    , m_bVertical(vertical)
    , m_LockOption(lockOption)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_ButtonCount(buttonCount)
    , m_pEngine(pEngine)
    , m_pGameWindowItem(pGameWindowItem)
{
    m_Buttons.reserve(m_ButtonCount);
    // Ids start at 1, so the button with id n sits at index n - 1; button() relies on this order
    // for its direct lookup.
    for (TActionButtonID buttonId = 1; buttonId <= m_ButtonCount; ++buttonId) {
        auto pButton = std::make_shared<TActionButtonController>(m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage,
                                                                 m_ActionBarId, buttonId);
        connect(pButton.get(), &TActionButtonController::publishGameAction, this,
                &TActionBarController::publishGameAction);
        connect(pButton.get(), &TActionButtonController::requestContextMenu, this,
                &TActionBarController::onRequestContextMenu);
        // The vector shares ownership of the button, while the model below holds a bare pointer to
        // it. A button must therefore leave the model before the vector lets go of it.
        m_Buttons.push_back(pButton);
        m_ButtonModel.append(pButton.get());
    }
    if (m_pClientOptions) {
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
                                  &TActionBarController::lockedChanged));
        // Assignments and key sequences are both part of the hotkey options, so this one signal
        // drives two slots.
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                                  &TActionBarController::onActionBarOptionsChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                                  &TActionBarController::onHotkeyOptionsChanged));
    }
    // The keys of a button depend on the chat mode, its action does not; a mode change therefore
    // refreshes the hotkeys alone.
    if (m_pChatModeManager)
        m_Connections.add(connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
                                  &TActionBarController::onHotkeyOptionsChanged));
    // Without an engine (benchmarks) the bar works without a view.
    if (!m_pEngine)
        return;
    m_pQuickItem = qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(QStringLiteral("qrc:/qml/ActionBar.qml")), m_pEngine, pParentItem, this,
        {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(this)},
         {QStringLiteral("gameWindowQuickItem"), QVariant::fromValue<QObject*>(pGameWindowItem)}});
}

TActionBarController::~TActionBarController()
{
    // Signals are cut before anything is torn down, so that no option or session change can run a
    // slot over a half-emptied bar.
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    // The item may outlive the bar for a moment (QML holds it until the
    // next event-loop turn): it must neither show nor reach the bar.
    if (m_pQuickItem) {
        m_pQuickItem->setVisible(false);
        m_pQuickItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
        m_pQuickItem->setParentItem(nullptr);
    }
    // The model goes first because it points at buttons which the next line may destroy.
    m_ButtonModel.clear();
    m_Buttons.clear();
}

// Returns null for an id the bar does not have, so callers must check the result.
TActionButtonController* TActionBarController::button(TActionButtonID buttonId) const
{
    // Id 3 is found at index 2 without a search. Id 0 fails the first test, so the subtraction
    // cannot run below zero; an id that is not at its expected index falls through to the search.
    if (buttonId >= 1 && buttonId <= m_Buttons.size() && m_Buttons[buttonId - 1]->actionButtonID() == buttonId)
        return m_Buttons[buttonId - 1].get();
    for (const auto& pButton : m_Buttons)
        if (pButton->actionButtonID() == buttonId)
            return pButton.get();
    return nullptr;
}

void TActionBarController::setFirstVisibleButtonId(int buttonId)
{
    // Setting the same value again emits nothing, which keeps QML bindings on this property from
    // being evaluated without a change.
    if (m_FirstVisibleButtonId == buttonId)
        return;
    m_FirstVisibleButtonId = buttonId;
    emit firstVisibleButtonIdChanged();
}

// A bar without client options reads as unlocked.
bool TActionBarController::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(m_LockOption);
}

// Accepts null to leave a session: player data and cooldowns are then dropped, but the assignments
// are still loaded from the options, because these do not depend on a session.
void TActionBarController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old player data must be disconnected before it is replaced; otherwise, if something else
    // keeps it alive, its changes would still trigger checks against the new player.
    m_SessionConnections.disconnectAll();
    m_pPlayerData.reset();
    m_pCooldownStorage.reset();
    m_pGameSession = std::move(pGameSession);
    for (const auto& pButton : m_Buttons)
        pButton->clearAction();
    if (m_pGameSession) {
        m_pPlayerData = m_pGameSession->getPlayerData();
        m_pCooldownStorage = m_pGameSession->getCooldownStorage();
        if (m_pPlayerData)
            m_SessionConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                             &TActionBarController::onEnableConditionsChanged));
    }
    // Has to follow the player and cooldown assignments above, since it ends by recomputing the
    // enabled states from both.
    onActionBarOptionsChanged();
    onHotkeyOptionsChanged();
}

// Recomputes the enabled state of spell and passive ability buttons; other types keep the state
// they have. It runs when player data changes and again after assignments are applied, because a
// new action has its own conditions.
void TActionBarController::onEnableConditionsChanged()
{
    if (!m_pPlayerData)
        return;
    const game::TPlayerData& player = *m_pPlayerData;
    for (const auto& pButton : m_Buttons) {
        switch (pButton->type()) {
        case TActionButtonController::SPELL: {
            const auto info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(pButton->spell())
                                                  : game::TSpellInfoStorage::spellInfo(pButton->spell());
            // All conditions must hold together: a known spell costing 60 mana is disabled at 50
            // mana even if level and vocation fit. A spell without an info record is disabled, and
            // testing info first keeps the later reads from dereferencing nothing.
            const bool enabled = info && static_cast<qint64>(player.getMana()) >= info->manaCost &&
                                 player.getKnownSpells().count(pButton->spell()) != 0 &&
                                 player.getLevel() >= info->minimumCasterLevel &&
                                 info->allowedVocations.count(player.getVocation()) != 0;
            pButton->setIsEnabled(enabled);
            break;
        }
        case TActionButtonController::PASSIVEABILITY: {
            const auto& abilities = game::TPassiveAbilityInfoStorage::passiveAbilities();
            const auto it = abilities.find(pButton->passiveAbility());
            bool enabled = false;
            if (m_pCooldownStorage && it != abilities.end()) {
                // The flag selects which record describes the ability, a counter or a timed
                // cooldown. A maximum or total of 0 is taken as not reported, and the button then
                // stays disabled whatever the vocation.
                const bool reported =
                    it->second.flag ? m_pCooldownStorage->passiveAbilityCounter(pButton->passiveAbility()).maximum != 0
                                    : m_pCooldownStorage->passiveAbilityCooldown(pButton->passiveAbility()).total != 0;
                enabled = reported && it->second.allowedVocations.count(player.getVocation()) != 0;
            }
            pButton->setIsEnabled(enabled);
            break;
        }
        default:
            break;
        }
    }
}

// Rebuilds each button from the current hotkey set. A button without a stored setting is cleared,
// so an assignment removed from the options also disappears from the bar.
void TActionBarController::onActionBarOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    try {
        const config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
        const config::THotkeyActionBarMappings mappings = options.actionBarMappings(options.currentHotkeySetName);
        const auto bar = mappings.find(m_ActionBarId);
        for (const auto& pButton : m_Buttons) {
            // The whole bar can be missing from the mappings, as replaceSetting drops a bar once
            // its last assignment is erased.
            if (bar == mappings.end()) {
                pButton->clearAction();
                continue;
            }
            const auto setting = bar->second.find(pButton->actionButtonID());
            if (setting == bar->second.end())
                pButton->clearAction();
            else
                applySetting(*pButton, setting->second);
        }
        onEnableConditionsChanged();
    } catch (const std::exception& error) {
        qCCritical(lcActionBar) << "Applying the assignments of action bar" << m_ActionBarId
                                << "failed:" << error.what();
    }
}

// Turns one stored setting into a button action. The order of the tests is a ranking: chat text
// wins over the other fields, and a named action wins over a passive ability.
void TActionBarController::applySetting(TActionButtonController& button, const config::THotkeyActionSetting& setting)
{
    if (!setting.chatText.isEmpty()) {
        const game::TSpellFormula formula =
            m_pSpellInfoStorage ? m_pSpellInfoStorage->parseSpellFormula(setting.chatText) : game::TSpellFormula{};
        // Text becomes a spell action when it parses to a spell and is sent automatically. The
        // same spell text with sendAutomatically off stays a text action, and so does text whose
        // formula yields spell 0, or any text when there is no spell storage.
        if (formula.spell == 0 || !setting.sendAutomatically)
            button.setTextAction(setting.chatText, setting.sendAutomatically);
        else
            button.setSpellAction(formula.spell, formula.parameter);
        return;
    }
    if (setting.isEmpty()) {
        button.clearAction();
        return;
    }
    if (setting.objectTypeId == 0 || !m_pGameSession) {
        if (!setting.action.isEmpty())
            button.setTextAction(setting.action, false);
        else if (game::TPassiveAbilityInfoStorage::passiveAbilities().count(setting.passiveAbility) != 0)
            button.setPassiveAbilityAction(setting.passiveAbility);
        return;
    }
    // Objects join with the session's appearances.
}

void TActionBarController::onHotkeyOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    // Any mode other than CHAT_OFF selects the key set for chat on; a missing chat mode manager
    // counts as off.
    const quint8 chatMode = m_pChatModeManager && m_pChatModeManager->getChatMode() != chat::EChatMode::CHAT_OFF
                                ? config::hotkeyChatModeOn
                                : config::hotkeyChatModeOff;
    const config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
    for (const auto& pButton : m_Buttons) {
        // This setting is a search key, not an assignment: it carries just the trigger name made
        // from bar and button id. Keys are thus bound to the place on the bar, and stay there when
        // the button's content is swapped or cleared.
        config::THotkeyActionSetting trigger;
        trigger.action =
            config::TActionBarOptions::triggerActionButtonHotkeyName(m_ActionBarId, pButton->actionButtonID());
        pButton->setHotkeys(options.keySequencesForAction(chatMode, trigger));
    }
}

// Writes one button's setting into the current hotkey set, or removes it when the setting is
// empty. The work is done on copies, so the stored options change in the single setHotkeyOptions
// call at the end; an unknown button id changes nothing.
void TActionBarController::replaceSetting(TActionButtonID buttonId, const config::THotkeyActionSetting& setting)
{
    if (!m_pClientOptions || !button(buttonId))
        return;
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    config::THotkeyActionBarMappings mappings = options.actionBarMappings(options.currentHotkeySetName);
    if (setting.isEmpty()) {
        auto bar = mappings.find(m_ActionBarId);
        if (bar != mappings.end()) {
            // If button 5 holds the bar's last assignment, erasing it leaves the bar empty and the
            // bar's own entry goes too, so no empty bars are written back.
            bar->second.erase(buttonId);
            if (bar->second.empty())
                mappings.erase(bar);
        }
    } else {
        mappings[m_ActionBarId][buttonId] = setting;
    }
    options.setActionBarMappings(options.currentHotkeySetName, mappings);
    m_pClientOptions->setHotkeyOptions(options);
}

void TActionBarController::onRequestContextMenu(TActionButtonID ButtonId)
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    const TActionButtonController* pButton = button(ButtonId);
    if (!pMenu || !pButton)
        return;
    // The menu is shared by the whole client, so entries left by another controller have to go
    // before this bar adds its own.
    pMenu->clearEntries();
    // The assignment dialogs join the menu with their pages; until then an
    // empty button offers nothing.
    if (pButton->type() == TActionButtonController::EMPTY)
        return;
    QPointer<TActionBarController> pBar(this);
    TContextMenuEntryItem* pClear = pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action"), QString());
    // The entry belongs to the shared menu rather than to the bar. Passing this as context ends
    // the connection with the bar, and the lambda keeps the button's id instead of a pointer to
    // it.
    connect(pClear, &TContextMenuEntryItem::triggered, this, [pBar, ButtonId] {
        if (pBar)
            pBar->onClearAction(ButtonId);
    });
    pMenu->showMenu();
}

void TActionBarController::onClearAction(TActionButtonID ButtonId)
{
    // The default-built setting counts as empty, which sends replaceSetting down its erase path.
    replaceSetting(ButtonId, {});
}

// Stores the spell as its formula text, not as its id. With automatic sending on, applySetting
// later parses that text back into a spell action, so both directions must agree on the formula.
void TActionBarController::onRequestAssignSpell(TActionButtonID ButtonId, quint16 Spell, QString Parameters)
{
    if (!m_pSpellInfoStorage)
        return;
    const QString formula = m_pSpellInfoStorage->spellFormula(Spell, Parameters);
    if (formula.isEmpty())
        return;
    onRequestAssignText(ButtonId, formula, true);
}

void TActionBarController::onRequestAssignText(TActionButtonID ButtonId, QString Text, bool SendAutomatically)
{
    config::THotkeyActionSetting setting;
    // Text beyond the length limit is cut off without notice to the caller.
    setting.chatText = Text.left(config::THotkeyActionSetting::maxChatTextLength);
    setting.sendAutomatically = SendAutomatically;
    replaceSetting(ButtonId, setting);
}

void TActionBarController::onRequestAssignPassiveAbility(TActionButtonID ButtonId, quint8 PassiveAbility)
{
    config::THotkeyActionSetting setting;
    setting.passiveAbility = PassiveAbility;
    replaceSetting(ButtonId, setting);
}

// Exchanges two assignments, which may lie on different bars; neither has to be this one. Both
// sides are changed in one copy and written once, so no state with a lost or doubled assignment is
// ever stored.
void TActionBarController::onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
                                         uint DestinationButtonId)
{
    // Bar ids are narrowed to eight bits below; without this check 256 would wrap to 0 and address
    // another bar.
    if (!m_pClientOptions || SourceActionBarId > 255 || DestinationActionBarId > 255)
        return;
    if (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)
        return;
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    config::THotkeySet set = options.hotkeySet(options.currentHotkeySetName);
    const auto sourceBar = static_cast<quint8>(SourceActionBarId);
    const auto destinationBar = static_cast<quint8>(DestinationActionBarId);
    std::swap(set.buttonSetting(sourceBar, SourceButtonId), set.buttonSetting(destinationBar, DestinationButtonId));
    // Dropping onto an empty button makes the swap a move: button 2 dragged onto an empty button 5
    // leaves button 2 empty. An empty side is removed rather than stored as a blank setting.
    if (set.buttonSetting(destinationBar, DestinationButtonId).isEmpty())
        set.clearButton(destinationBar, DestinationButtonId);
    if (set.buttonSetting(sourceBar, SourceButtonId).isEmpty())
        set.clearButton(sourceBar, SourceButtonId);
    options.setActionBarMappings(options.currentHotkeySetName, set.mappings);
    m_pClientOptions->setHotkeyOptions(options);
}

void TActionBarController::onSpellIconDropped(uint ButtonId, int SpellEnumId)
{
    // The range is checked before the cast to quint16, which would turn -1 into 65535.
    if (SpellEnumId < 0 || SpellEnumId >= 272)
        return;
    // Spells that take parameters open the spell dialog once it exists.
    onRequestAssignSpell(ButtonId, static_cast<quint16>(SpellEnumId), QString());
}

// Meant to be called with the current time: it copies cooldowns from the session's storage to the
// buttons. Without a session there is no storage and the buttons are left alone.
void TActionBarController::updateWithTimestamp(::shared::TMilliseconds timestamp)
{
    const game::TCooldownStorage* pCooldowns = m_pCooldownStorage.get();
    if (!pCooldowns)
        return;
    const auto& abilities = game::TPassiveAbilityInfoStorage::passiveAbilities();
    for (const auto& pButton : m_Buttons) {
        switch (pButton->type()) {
        case TActionButtonController::SPELL: {
            // With an end of 5000, the values are passed on at time 4000 but not at 6000. Once the
            // storage reports 0 while the button still has a positive end, one more call goes
            // through to clear it.
            const game::TCooldownInfo cooldown = pCooldowns->spellActionCooldown(pButton->spell(), timestamp);
            // A finished cooldown is cleared once, when the storage reports
            // its end as 0.
            if (cooldown.end >= timestamp || (pButton->cooldownEnd() > 0 && cooldown.end == 0))
                pButton->setCooldown(cooldown.total, cooldown.end);
            break;
        }
        case TActionButtonController::PASSIVEABILITY: {
            const auto it = abilities.find(pButton->passiveAbility());
            if (it == abilities.end())
                break;
            // Both records carry the session clock's times, as the frame's
            // time stamp does.
            if (it->second.flag) {
                // Flagged abilities show a count out of a maximum instead of a running time, so
                // they bypass the anchored cooldown.
                const game::TPassiveAbilityCounter counter =
                    pCooldowns->passiveAbilityCounter(pButton->passiveAbility());
                pButton->setCounterCooldown(static_cast<qint32>(counter.count), static_cast<qint32>(counter.maximum));
            } else {
                pButton->setAnchoredCooldown(pCooldowns->passiveAbilityCooldown(pButton->passiveAbility()));
            }
            break;
        }
        default:
            break;
        }
        // Runs for buttons of each type, after the switch, so that the button works with the
        // cooldown values set in this same pass.
        pButton->updateWithTimestamp(timestamp);
    }
}

void TActionBarController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

} // namespace orvan::gamewindow
