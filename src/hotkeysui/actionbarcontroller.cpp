/*
 * Keeps the buttons of one action bar in step with the client options and the running game
 * session. A choice made in a dialog or a menu is not put on the button directly: it is written to
 * the hotkey options, and the slots connected to their change signal then apply the stored
 * assignments again. The session supplies appearances, names, counts and player values, so its
 * storages must be fetched before assignments are applied. Calls to updateWithTimestamp feed the
 * cooldowns to the buttons and carry out the postponed refresh of the first visible button.
 */
#include "hotkeysui/actionbarcontroller.h"

#include "appearances/appearancetype.h"
#include "config/actionbaroptions.h"
#include "config/clientoptions.h"
#include "config/optionpages.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "hotkeys/chatmodemanager.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "hotkeysui/assignactiondialogcontrollers.h"
#include "hotkeysui/recordkeyboardshortcutdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "spells/cooldownstorage.h"
#include "spells/runes.h"
#include "spells/spellinfostorage.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <optional>

namespace orvan::gamewindow {

namespace {

// The identifier of one form of an equippable object, with the liquid, the
// tier or the count of the form shown before.
appearances::TObjectAppearanceInstanceTypeID
smartEquipFormIdentifier(const appearances::TAppearanceType& type,
                         const appearances::TObjectAppearanceInstanceTypeID& shown, quint32 count)
{
    using TTypeId = appearances::TObjectAppearanceInstanceTypeID;
    // The detail is chosen by the type of the form to be shown, while its value comes from the
    // form shown before. The first match wins, so a type that is both a liquid container and
    // cumulative gets a liquid identifier and its count is dropped.
    if (type.isLiquidPool() || type.isLiquidContainer())
        return TTypeId::liquid(type.id(), static_cast<appearances::ELiquidType>(shown.m_LiquidType));
    if (type.upgradeClassification())
        return TTypeId::upgradeable(type.id(), shown.m_UpgradeTier);
    // The identifier holds the count in eight bits, so it is capped before the cast: 300 owned
    // objects give 255, where a bare cast would wrap to 44.
    if (type.isCumulative())
        return TTypeId::cumulative(type.id(), static_cast<std::uint8_t>(std::min<quint32>(count, 255)));
    return TTypeId::plain(type.id());
}

// A form that animates is taken for the one that exists only while worn.
bool smartEquipAnimates(const appearances::TAppearanceType& type)
{
    // One animated frame group is enough. A type without frame groups counts as not animated, so
    // showWornForm leaves such a form on the button when nothing is worn.
    for (const auto& group : type.frameGroups())
        if (group.second.isAnimated())
            return true;
    return false;
}

} // namespace

// The two info storages come in as raw pointers and are handed on to the dialogs and the buttons,
// so they must stay valid as long as the bar. The spell storage, the client options and the chat
// mode manager may be null: the code that uses them here checks first.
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
    // The dialogs are made once and kept for the life of the bar. They must exist before the
    // connections below are made and before setGameSession, which uses three of them without a
    // null check.
    m_pSpellDialog = std::make_unique<TAssignSpellActionDialogController>(m_ActionBarId, m_pEngine, pGameWindowItem,
                                                                          m_pSpellInfoStorage);
    m_pObjectDialog = std::make_unique<TAssignObjectActionDialogController>(m_ActionBarId, m_pEngine, pGameWindowItem);
    m_pTextDialog = std::make_unique<TAssignTextActionDialogController>(m_ActionBarId, m_pEngine, pGameWindowItem);
    m_pPassiveAbilityDialog = std::make_unique<TAssignPassiveAbilityActionDialogController>(
        m_ActionBarId, m_pEngine, pGameWindowItem, m_pPassiveAbilityInfoStorage);
    m_pRecordDialog =
        std::make_unique<TRecordKeyboardShortcutDialogController>(m_pEventFilterManager, m_pEngine, pGameWindowItem);
    m_pDisplayOptions = std::make_unique<config::TActionBarsQMLOptionsPage>();
    // With an interval of 0 and a single shot, the timer fires once when control returns to the
    // event loop. Several starts within one turn, for example from a login and a change of the
    // assignments, therefore end in one request to the server.
    m_ObjectInfoRequestTimer.setInterval(0);
    m_ObjectInfoRequestTimer.setSingleShot(true);
    m_Connections.add(
        connect(&m_ObjectInfoRequestTimer, &QTimer::timeout, this, &TActionBarController::onRequestGetObjectInfos));
    m_Buttons.reserve(m_ButtonCount);
    // Button ids start at 1, so the button with id n sits at index n - 1. The lookup in button()
    // relies on this for its short way.
    for (TActionButtonID buttonId = 1; buttonId <= m_ButtonCount; ++buttonId) {
        auto pButton = std::make_shared<TActionButtonController>(m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage,
                                                                 m_ActionBarId, buttonId);
        connect(pButton.get(), &TActionButtonController::publishGameAction, this,
                &TActionBarController::publishGameAction);
        connect(pButton.get(), &TActionButtonController::requestContextMenu, this,
                &TActionBarController::onRequestContextMenu);
        m_Buttons.push_back(pButton);
        // The model is given a raw pointer while m_Buttons holds the shared one. An entry of
        // m_Buttons must therefore not go away while the model still lists it, which is why the
        // destructor clears the model first.
        m_ButtonModel.append(pButton.get());
    }
    m_Connections.add(connect(m_pSpellDialog.get(), &TAssignSpellActionDialogController::requestAssignSpell, this,
                              &TActionBarController::onRequestAssignSpell));
    m_Connections.add(connect(m_pObjectDialog.get(), &TAssignObjectActionDialogController::requestAssignObject, this,
                              &TActionBarController::onRequestAssignObject));
    m_Connections.add(connect(m_pObjectDialog.get(), &TAssignObjectActionDialogController::publishGameAction, this,
                              &TActionBarController::publishGameAction));
    m_Connections.add(connect(m_pTextDialog.get(), &TAssignTextActionDialogController::requestAssignText, this,
                              &TActionBarController::onRequestAssignText));
    m_Connections.add(connect(m_pPassiveAbilityDialog.get(),
                              &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility, this,
                              &TActionBarController::onRequestAssignPassiveAbility));
    m_Connections.add(connect(m_pRecordDialog.get(), &TRecordKeyboardShortcutDialogController::keySequenceSelected,
                              this, &TActionBarController::onAssignSelectedKeySequenceToActionButton));
    // A change of the hotkey options reaches two slots: one applies the assignments, the other
    // reads the key sequences. They are kept apart because a change of the chat mode alters the
    // key sequences alone.
    if (m_pClientOptions) {
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
                                  &TActionBarController::lockedChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
                                  &TActionBarController::onActionBarsOptionsChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                                  &TActionBarController::onActionBarMappingsChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                                  &TActionBarController::onHotkeyOptionsChanged));
    }
    if (m_pChatModeManager)
        m_Connections.add(connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
                                  &TActionBarController::onHotkeyOptionsChanged));
    // The page is the bar's own; QML only reads it.
    QQmlEngine::setObjectOwnership(m_pDisplayOptions.get(), QQmlEngine::CppOwnership);
    // Loaded here by hand, since the change signal connected above reports later changes only. It
    // has to happen before the QML item is made, so that its first bindings read filled options.
    if (m_pClientOptions)
        m_pDisplayOptions->loadFromClientOptions(*m_pClientOptions);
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
    // The connections go first, so that nothing set off by the steps below, such as the closing of
    // a dialog, can call a slot of a bar that is already half taken down.
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    // The item may outlive the bar for a moment (QML holds it until the
    // next event-loop turn): it must neither show nor reach the bar.
    if (m_pQuickItem) {
        m_pQuickItem->setVisible(false);
        m_pQuickItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
        m_pQuickItem->setParentItem(nullptr);
    }
    // The model is emptied before the buttons are released, because it holds plain pointers to
    // them and the view may still be reading it.
    m_ButtonModel.clear();
    m_Buttons.clear();
    closeAllDialogs();
}

QObject* TActionBarController::buttonsDisplayOptions() const
{
    return m_pDisplayOptions.get();
}

void TActionBarController::onActionBarsOptionsChanged()
{
    // Qt does not support exceptions that leave a slot, so a failure while the options are read
    // ends here as a warning. The change signal is then not sent and the view keeps the values it
    // has.
    try {
        if (m_pClientOptions)
            m_pDisplayOptions->loadFromClientOptions(*m_pClientOptions);
        emit buttonsDisplayOptionsChanged();
    } catch (const std::exception& e) {
        qCWarning(lcActionBar) << "Reading the action bars' display options failed:" << e.what();
    }
}

TActionButtonController* TActionBarController::button(TActionButtonID buttonId) const
{
    // The short way by index works while the ids run from 1 without gaps: id 3 is looked for at
    // index 2. The id is compared as well, so a list in another order falls through to the search
    // below. Id 0 matches no button made by the constructor and gives null.
    if (buttonId >= 1 && buttonId <= m_Buttons.size() && m_Buttons[buttonId - 1]->actionButtonID() == buttonId)
        return m_Buttons[buttonId - 1].get();
    for (const auto& pButton : m_Buttons)
        if (pButton->actionButtonID() == buttonId)
            return pButton.get();
    return nullptr;
}

void TActionBarController::setFirstVisibleButtonId(int buttonId)
{
    // An unchanged id ends here, so neither the options nor the view hear of it. This also stops a
    // view that writes back the value it has just been told.
    if (m_FirstVisibleButtonId == buttonId)
        return;
    m_FirstVisibleButtonId = buttonId;
    // The value read from the options in onActionBarCharacterOptionsChangedAsync comes through
    // this same setter, so the flag decides whether a change is written to the options or only
    // shown.
    if (m_pActionBarOptions && m_bFirstVisibleButtonIdCanBeSaved)
        m_pActionBarOptions->setFirstVisibleButton(m_ActionBarId, buttonId);
    emit firstVisibleButtonIdChanged();
}

void TActionBarController::onActionBarCharacterOptionsChanged()
{
    // Only a mark is set; updateWithTimestamp does the work later. If the configuration is loaded
    // and changed several times between two updates, the bar still refreshes once, with the latest
    // value.
    m_bFirstVisibleButtonPending = true;
}

void TActionBarController::onActionBarCharacterOptionsChangedAsync()
{
    // The mark is taken back before the setter runs, so a change reported while the setter is
    // sending its signal sets it again and is dealt with at the next update instead of being lost.
    m_bFirstVisibleButtonPending = false;
    setFirstVisibleButtonId(m_pActionBarOptions ? m_pActionBarOptions->firstVisibleButton(m_ActionBarId) : 0);
}

bool TActionBarController::isLocked() const
{
    // Without client options the bar counts as unlocked.
    return m_pClientOptions && m_pClientOptions->getBoolOption(m_LockOption);
}

void TActionBarController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Everything tied to the old session is let go before the new one is stored: dialogs first,
    // then the connections, then the storages. A null session is valid and leaves the bar in this
    // emptied state, with no object or player data to draw on.
    closeAllDialogs();
    m_SessionConnections.disconnectAll();
    m_pPlayerData.reset();
    m_pCooldownStorage.reset();
    m_pAppearanceFactory.reset();
    m_pObjectInfoStorage.reset();
    m_pActionBarOptions.reset();
    m_bGameLoginSucceeded = false;
    m_pGameSession = std::move(pGameSession);
    // The buttons are cleared even though the assignments are applied again below. An object
    // action holds an instance made by the old session's factory, and without a new session
    // applySetting does not replace it.
    for (const auto& pButton : m_Buttons)
        pButton->clearAction();
    if (m_pGameSession) {
        m_pObjectInfoStorage = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
        if (m_pObjectInfoStorage) {
            // Two slots listen to the same signal. Qt calls them in the order of connection, so
            // the names are refreshed first and the counts and enabled states after them.
            m_SessionConnections.add(connect(m_pObjectInfoStorage.get(),
                                             &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                                             &TActionBarController::onObjectInfosChanged));
            m_SessionConnections.add(connect(m_pObjectInfoStorage.get(),
                                             &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                                             &TActionBarController::onEnableConditionsChanged));
        }
        if (const auto pContainers = m_pGameSession->getContainerStorage())
            if (const auto pInventory = pContainers->getInventoryContainer())
                m_SessionConnections.add(connect(pInventory.get(), &container::TInventoryContainer::inventoryChanged,
                                                 this, &TActionBarController::onInventoryChanged));
        m_SessionConnections.add(connect(m_pGameSession.get(), &game::IGameSession::gameLoginSuccessful, this,
                                         &TActionBarController::onGameLoginSuccessful));
        m_pPlayerData = m_pGameSession->getPlayerData();
        m_pCooldownStorage = m_pGameSession->getCooldownStorage();
        if (m_pPlayerData)
            m_SessionConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                             &TActionBarController::onEnableConditionsChanged));
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
            m_pActionBarOptions = pConfiguration->actionBarOptions();
            // Both signals lead to the same mark. Loading a character's configuration and changing
            // it by hand may each move the first visible button.
            m_SessionConnections.add(connect(pConfiguration.get(),
                                             &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                                             this, &TActionBarController::onActionBarCharacterOptionsChanged));
            if (m_pActionBarOptions)
                m_SessionConnections.add(connect(m_pActionBarOptions.get(),
                                                 &config::TActionBarOptions::configurationChangedFromUserInput, this,
                                                 &TActionBarController::onActionBarCharacterOptionsChanged));
        }
        m_pAppearanceFactory = m_pGameSession->getAppearanceInstanceFactory();
    }
    // The factory may be null here, and the dialog is told so as well; otherwise it would go on
    // making objects with the factory of the session that has ended.
    m_pObjectDialog->setAppearanceInstanceFactory(m_pAppearanceFactory);
    m_pSpellDialog->spellListProxy().setGameSession(m_pGameSession);
    m_pPassiveAbilityDialog->passiveAbilityListProxy().setGameSession(m_pGameSession);
    // This must come after the storages and the factory have been fetched. applyObjectSetting
    // returns at once without a factory, so an earlier call would leave the object buttons empty
    // until the next change of the options.
    onActionBarMappingsChanged();
    m_bFirstVisibleButtonPending = true;
    onHotkeyOptionsChanged();
}

void TActionBarController::onObjectInfosChanged()
{
    if (!m_pObjectInfoStorage)
        return;
    for (const auto& pButton : m_Buttons) {
        // Names are looked up again for object buttons alone, since the names of the other kinds
        // do not come from this storage.
        if (pButton->type() != TActionButtonController::OBJECT || !pButton->objectInstance())
            continue;
        pButton->setObjectName(
            m_pObjectInfoStorage->getName(appearances::makeObjectIdentifier(pButton->objectInstance())));
    }
}

void TActionBarController::onInventoryChanged()
{
    try {
        // The inventory is fetched anew on each call instead of being kept, so the slot also works
        // when it is called from onActionBarMappingsChanged without a session; it then simply
        // returns.
        const auto pContainers = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
        const auto pInventory = pContainers ? pContainers->getInventoryContainer() : nullptr;
        if (!pInventory)
            return;
        for (const auto& pButton : m_Buttons) {
            if (pButton->type() != TActionButtonController::OBJECT || !pButton->objectInstance() ||
                pButton->useType() != config::EHotkeyUseObjectType::Equip)
                continue;
            // The button is changed and marked in one step: showWornForm may swap the object on
            // the button, and its result tells whether the form then shown is worn.
            pButton->setObjectIsEquiped(showWornForm(*pButton, *pInventory));
        }
    } catch (const std::exception& error) {
        qCWarning(lcActionBar) << "Action bar" << m_ActionBarId << "could not show what is worn:" << error.what();
    }
}

bool TActionBarController::showWornForm(TActionButtonController& button,
                                        const container::TInventoryContainer& inventory)
{
    const appearances::TAppearanceType& type = button.objectInstance()->appearanceType();
    const auto identifier = appearances::makeObjectIdentifier(button.objectInstance());
    // Both forms are looked up with the tier of the form on the button, and the tier takes part
    // only if that type has an upgrade classification. The same object in another tier is thus a
    // different key.
    const auto isWorn = [&](std::uint16_t typeId) {
        container::TEquipKey key;
        key.m_TypeId = typeId;
        key.m_HasTier = type.upgradeClassification().has_value();
        key.m_Tier = identifier.m_UpgradeTier;
        return inventory.isEquipped(key);
    };
    const bool worn = isWorn(identifier.m_TypeID);
    const std::optional<std::uint16_t> linked = type.expireCounterpart();
    // Without smart mode, a counterpart or a known appearance for it, there is no second form to
    // choose. The button keeps its object and only the worn state is reported.
    if (!button.useEquipSmartMode() || !linked || !m_pAppearanceFactory ||
        !m_pAppearanceFactory->hasAppearanceType(appearances::EAppearanceKind::Object, *linked))
        return worn;
    const appearances::TAppearanceType& linkedType =
        m_pAppearanceFactory->getAppearanceType(appearances::EAppearanceKind::Object, *linked);
    // Say type 100 is carried, 101 is its animated worn form, and each names the other. If the
    // button shows 100 and 101 is worn, it changes to 101 and counts as worn. If it shows 101 and
    // neither is worn, it goes back to 100, not worn. If it shows 100 and neither is worn, it
    // stays, since 100 does not animate.
    std::uint16_t shownTypeId = identifier.m_TypeID;
    bool shownWorn = worn;
    if (!worn) {
        if (isWorn(*linked)) {
            shownTypeId = *linked;
            shownWorn = true;
        } else if (smartEquipAnimates(type)) {
            // With nothing worn the button shows the form that is carried:
            // a form that animates is the one that exists only while worn.
            shownTypeId = *linked;
        }
    }
    const appearances::TObjectAppearanceInstanceTypeID shown =
        smartEquipFormIdentifier(shownTypeId == *linked ? linkedType : type, identifier, button.objectCount());
    // When the form stays the same the button is left alone. Setting the action anew on each
    // inventory change would reset its state for no gain.
    if (shown == identifier)
        return shownWorn;
    // Both forms share one count and one enabled state; a new action would
    // start from none until the next change of the player's values.
    const quint16 count = button.objectCount();
    const bool enabled = button.isEnabled();
    button.setObjectAction(m_pAppearanceFactory->createObjectFromIdentifier(shown, appearances::TAnimationInfo()),
                           config::EHotkeyUseObjectType::Equip, button.useEquipSmartMode());
    button.setObjectCount(count);
    button.setIsEnabled(enabled);
    if (m_pObjectInfoStorage)
        button.setObjectName(m_pObjectInfoStorage->getName(shown));
    return shownWorn;
}

quint32 TActionBarController::ownedObjectCount(const appearances::TObjectAppearanceInstanceTypeID& identifier,
                                               const appearances::TAppearanceType& type) const
{
    if (!m_pObjectInfoStorage)
        return 0;
    // The count covers both forms of an object that changes while worn, so a button does not drop
    // to zero when the object is put on. With 2 owned of the form on the button and 1 of its
    // counterpart the result is 3. Without a storage nothing is known to be owned and the result
    // is 0.
    quint32 count = m_pObjectInfoStorage->getOwnedCount(identifier);
    if (const auto& linked = type.expireCounterpart())
        count += m_pObjectInfoStorage->getOwnedCount(appearances::TObjectAppearanceInstanceTypeID::plain(*linked));
    return count;
}

void TActionBarController::onGameLoginSuccessful()
{
    // Assignments are often applied before the login is through, and the timer then finds this
    // flag unset and sends nothing. Their requests stay in the set, so starting the timer again
    // here sends them now.
    m_bGameLoginSucceeded = true;
    m_ObjectInfoRequestTimer.start();
}

void TActionBarController::onRequestGetObjectInfos()
{
    try {
        // The set is not emptied after sending. It is rebuilt each time the assignments are
        // applied, so it describes the present buttons and not what is still to be asked.
        if (!m_pGameSession || !m_bGameLoginSucceeded || m_ObjectInfoRequests.empty())
            return;
        if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler())
            pHandler->requestGetObjectsInfo(
                container::TObjectTypeKeySet(m_ObjectInfoRequests.begin(), m_ObjectInfoRequests.end()));
    } catch (const std::exception& error) {
        qCWarning(lcActionBar) << "Action bar" << m_ActionBarId
                               << "could not ask for object information:" << error.what();
    }
}

void TActionBarController::onEnableConditionsChanged()
{
    // Without player data the enabled states stay as they are.
    if (!m_pPlayerData)
        return;
    const game::TPlayerData& player = *m_pPlayerData;
    for (const auto& pButton : m_Buttons) {
        switch (pButton->type()) {
        case TActionButtonController::SPELL: {
            // A spell without info is disabled. Otherwise mana, knowledge of the spell, level and
            // vocation must all fit, and the limits are inclusive: with a cost of 20, a player
            // with 20 mana can cast and one with 19 cannot.
            const auto info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(pButton->spell())
                                                  : game::TSpellInfoStorage::spellInfo(pButton->spell());
            const bool enabled = info && static_cast<qint64>(player.getMana()) >= info->manaCost &&
                                 player.getKnownSpells().count(pButton->spell()) != 0 &&
                                 player.getLevel() >= info->minimumCasterLevel &&
                                 info->allowedVocations.count(player.getVocation()) != 0;
            pButton->setIsEnabled(enabled);
            break;
        }
        case TActionButtonController::OBJECT: {
            if (!m_pObjectInfoStorage || !pButton->objectInstance())
                break;
            // The identifier's count is set before the instance is made anew, because the picture
            // depends on it, while the button's own number has a wider range. For 300 owned
            // objects the identifier carries 255 and the button shows 300; 70000 would be shown as
            // 65535.
            auto identifier = appearances::makeObjectIdentifier(pButton->objectInstance());
            const quint32 count = ownedObjectCount(identifier, pButton->objectInstance()->appearanceType());
            if (identifier.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Cumulative)
                identifier.m_Count = static_cast<std::uint8_t>(std::min<quint32>(count, 255));
            // An unchanged count skips the rebuild. This slot runs on each change of the player's
            // values, and making a new instance each time would be wasted work.
            if (count != pButton->objectCount()) {
                // A stack's picture follows its size: the instance is made
                // anew and taken when it shows the same type.
                refreshObjectInstance(*pButton, identifier);
                pButton->setObjectCount(static_cast<quint16>(std::min<quint32>(count, 0xFFFF)));
            }
            // Objects that are not runes keep this value, so for them owning at least one is
            // enough. For a rune the player must also meet the demands in its definition.
            bool runeUsable = true;
            const auto& runes = game::runeDefinitions();
            const auto rune = runes.find(identifier.m_TypeID);
            if (rune != runes.end()) {
                const game::TRuneInfo& info = rune->second;
                runeUsable = static_cast<qint64>(player.getMana()) >= info.manaCost &&
                             player.getLevel() >= info.minimumCasterLevel &&
                             player.getSkill(4).level >= info.minimumMagicLevel &&
                             info.allowedVocations.count(player.getVocation()) != 0;
            }
            pButton->setIsEnabled(count != 0 && runeUsable);
            break;
        }
        case TActionButtonController::PASSIVEABILITY: {
            const auto& abilities = game::TPassiveAbilityInfoStorage::passiveAbilities();
            const auto it = abilities.find(pButton->passiveAbility());
            bool enabled = false;
            // An ability is enabled only once the storage holds data for it. The flag says which
            // record to look at: the counter, known by its maximum, or the cooldown, known by its
            // total. The same flag picks the record in updateWithTimestamp, so the two places must
            // agree.
            if (m_pCooldownStorage && it != abilities.end()) {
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

void TActionBarController::refreshObjectInstance(TActionButtonController& button,
                                                 const appearances::TObjectAppearanceInstanceTypeID& identifier)
{
    // The old instance is held by a shared pointer of its own, so it stays alive for the
    // comparison and until the new one is in place.
    const std::shared_ptr<appearances::TObjectAppearanceInstance> pOld = button.objectInstance();
    if (!m_pAppearanceFactory || !pOld)
        return;
    auto pNew = m_pAppearanceFactory->createObjectFromIdentifier(identifier, appearances::TAnimationInfo());
    // Only the picture of the same object may be exchanged here. Another type or kind would change
    // what the button does, and that has to go through setObjectAction. If the factory hands back
    // the very same instance there is nothing to do.
    if (!pNew || pNew == pOld || pNew->appearanceType().id() != pOld->appearanceType().id() ||
        pNew->appearanceType().kind() != pOld->appearanceType().kind())
        return;
    button.replaceObjectInstance(std::move(pNew));
}

void TActionBarController::onActionBarMappingsChanged()
{
    if (!m_pClientOptions)
        return;
    try {
        const config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
        const config::THotkeyActionBarMappings mappings = options.actionBarMappings(options.currentHotkeySetName);
        const auto bar = mappings.find(m_ActionBarId);
        // The set is emptied before the buttons are gone through, since applyObjectSetting fills
        // it again. Otherwise objects no longer on the bar would still be asked for.
        m_ObjectInfoRequests.clear();
        for (const auto& pButton : m_Buttons) {
            // A bar without an entry in the current set has no assignments, so its buttons are
            // cleared one by one; the same goes for a single button missing from an existing
            // entry.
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
        // The order matters. Names come first, then showWornForm may exchange an object for its
        // other form and name it itself, and last the counts and enabled states are worked out for
        // the form that is really shown.
        onObjectInfosChanged();
        onInventoryChanged();
        onEnableConditionsChanged();
        if (!m_ObjectInfoRequests.empty())
            m_ObjectInfoRequestTimer.start();
    } catch (const std::exception& error) {
        qCCritical(lcActionBar) << "Applying the assignments of action bar" << m_ActionBarId
                                << "failed:" << error.what();
    }
}

void TActionBarController::applySetting(TActionButtonController& button, const config::THotkeyActionSetting& setting)
{
    // A setting can hold several kinds of values, and the order of the tests decides between them:
    // chat text first, then an object, then an action, then a passive ability.
    if (!setting.chatText.isEmpty()) {
        const game::TSpellFormula formula =
            m_pSpellInfoStorage ? m_pSpellInfoStorage->parseSpellFormula(setting.chatText) : game::TSpellFormula{};
        // Spells are stored as chat text, see onRequestAssignSpell, and are recognised here by
        // parsing it. A text that names a spell but is not sent automatically stays a text button,
        // because the player wants to complete or check it before sending.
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
    // Without a session no object can be made, so a setting with an object type also comes this
    // way. If it has neither an action nor a known passive ability, the button is left as it is.
    if (setting.objectTypeId == 0 || !m_pGameSession) {
        if (!setting.action.isEmpty())
            button.setTextAction(setting.action, false);
        else if (game::TPassiveAbilityInfoStorage::passiveAbilities().count(setting.passiveAbility) != 0)
            button.setPassiveAbilityAction(setting.passiveAbility);
        return;
    }
    applyObjectSetting(button, setting);
}

void TActionBarController::applyObjectSetting(TActionButtonController& button,
                                              const config::THotkeyActionSetting& setting)
{
    if (!m_pAppearanceFactory)
        return;
    // The options are a user file: a type the appearances do not know
    // leaves the button empty.
    if (!m_pAppearanceFactory->hasAppearanceType(appearances::EAppearanceKind::Object, setting.objectTypeId)) {
        // Once per type: the assignments are applied at every options change.
        if (m_LoggedUnknownObjectTypes.insert(setting.objectTypeId).second)
            qCWarning(lcActionBar) << "Action bar" << m_ActionBarId << "button" << button.actionButtonID()
                                   << "names the unknown object type" << setting.objectTypeId;
        button.clearAction();
        return;
    }
    const appearances::TAppearanceType& type =
        m_pAppearanceFactory->getAppearanceType(appearances::EAppearanceKind::Object, setting.objectTypeId);
    appearances::TObjectAppearanceInstanceTypeID identifier;
    // Here the liquid is decided by the setting and not by the type, as the player chose it. A
    // missing upgrade tier counts as 0, so an upgradeable object always gets an identifier with a
    // tier.
    if (setting.hasLiquidType())
        identifier = appearances::TObjectAppearanceInstanceTypeID::liquid(
            setting.objectTypeId, static_cast<appearances::ELiquidType>(setting.liquidType));
    else if (type.upgradeClassification())
        identifier = appearances::TObjectAppearanceInstanceTypeID::upgradeable(
            setting.objectTypeId, setting.hasUpgradeTier() ? setting.upgradeTier : 0);
    else if (type.isCumulative())
        identifier = appearances::TObjectAppearanceInstanceTypeID::cumulative(setting.objectTypeId, 1);
    else
        identifier = appearances::TObjectAppearanceInstanceTypeID::plain(setting.objectTypeId);
    // A stack is counted before its instance is made, so that its first picture already fits the
    // amount owned. The other kinds have no picture that depends on the count and get theirs from
    // onEnableConditionsChanged.
    quint32 count = 0;
    if (identifier.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Cumulative) {
        count = ownedObjectCount(identifier, type);
        identifier.m_Count = static_cast<std::uint8_t>(std::min<quint32>(count, 255));
    }
    button.setObjectAction(m_pAppearanceFactory->createObjectFromIdentifier(identifier, appearances::TAnimationInfo()),
                           setting.useType, setting.useEquipSmartMode);
    // The count is set after the action, because setting an action starts the count from none.
    if (identifier.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Cumulative)
        button.setObjectCount(static_cast<quint16>(std::min<quint32>(count, 0xFFFF)));
    // Only objects whose name is still unknown are asked for. Nothing is sent here: the caller
    // starts the timer once all buttons have been applied.
    if (!m_pObjectInfoStorage || m_pObjectInfoStorage->getName(identifier).isEmpty())
        m_ObjectInfoRequests.insert(identifier);
    // Smart equipping may show the other form: its name is asked for too.
    const auto& linked = type.expireCounterpart();
    if (setting.useType == config::EHotkeyUseObjectType::Equip && setting.useEquipSmartMode && linked &&
        m_pAppearanceFactory->hasAppearanceType(appearances::EAppearanceKind::Object, *linked)) {
        const auto other = smartEquipFormIdentifier(
            m_pAppearanceFactory->getAppearanceType(appearances::EAppearanceKind::Object, *linked), identifier, count);
        if (!m_pObjectInfoStorage || m_pObjectInfoStorage->getName(other).isEmpty())
            m_ObjectInfoRequests.insert(other);
    }
}

void TActionBarController::onHotkeyOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    // Key sequences are stored per chat mode, so the same button may have different ones with the
    // chat on and off. That is why a change of the chat mode calls this slot too.
    const quint8 chatMode = currentChatMode();
    const config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
    for (const auto& pButton : m_Buttons) {
        // The key sequences are not part of the button's own assignment. They are bound to an
        // action name made of the bar and the button id, so they stay with the place on the bar
        // when its spell or object changes.
        config::THotkeyActionSetting trigger;
        trigger.action =
            config::TActionBarOptions::triggerActionButtonHotkeyName(m_ActionBarId, pButton->actionButtonID());
        pButton->setHotkeys(options.keySequencesForAction(chatMode, trigger));
    }
}

void TActionBarController::replaceSetting(TActionButtonID buttonId, const config::THotkeyActionSetting& setting)
{
    if (!m_pClientOptions || !button(buttonId))
        return;
    // The options are copied, changed and written back as a whole. Changing them in place would go
    // past setHotkeyOptions. The button itself is not touched here; it follows when
    // hotkeyOptionsChanged is received.
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    config::THotkeyActionBarMappings mappings = options.actionBarMappings(options.currentHotkeySetName);
    // An empty setting removes the entry instead of storing an empty one, and a bar whose last
    // entry goes is removed as well. Clearing the only button of bar 2 thus leaves no trace of bar
    // 2 in the mappings.
    if (setting.isEmpty()) {
        auto bar = mappings.find(m_ActionBarId);
        if (bar != mappings.end()) {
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
    // The menu is shared by the whole program, so entries left from its last use have to go before
    // new ones are added.
    pMenu->clearEntries();
    QPointer<TActionBarController> pBar(this);
    const auto addEntry = [&](const char* kindId, bool edit, void (TActionBarController::*slot)(TActionButtonID)) {
        const QString text =
            qtTrId(edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(kindId));
        TContextMenuEntryItem* pEntry = pMenu->addEntry(text, QString());
        // The handler runs after this method has returned, so it takes copies of the id and the
        // slot and not references. The bar is held by a guarded pointer that turns null when the
        // bar is destroyed.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [pBar, ButtonId, slot] {
            if (pBar)
                (pBar.data()->*slot)(ButtonId);
        });
    };
    const auto type = pButton->type();
    // An entry says edit when the button already has an action of that kind and assign otherwise.
    // A button with a text thus offers to edit the text, but to assign a spell, an object or a
    // passive ability.
    addEntry("actionbar_contextmenu_spell", type == TActionButtonController::SPELL,
             &TActionBarController::onOpenAssignSpellActionDialog);
    addEntry("actionbar_contextmenu_object", type == TActionButtonController::OBJECT,
             &TActionBarController::onOpenAssignObjectActionDialog);
    addEntry("actionbar_contextmenu_text", type == TActionButtonController::TEXT,
             &TActionBarController::onOpenAssignTextActionDialog);
    addEntry("actionbar_contextmenu_passiveability", type == TActionButtonController::PASSIVEABILITY,
             &TActionBarController::onOpenAssignPassiveAbilityActionDialog);
    // The key sequence is independent of the action, so this entry goes by the button's hotkeys
    // and is offered for an empty button too.
    addEntry("actionbar_contextmenu_hotkey", !pButton->hotkeys().isEmpty(), &TActionBarController::onAssignHotkey);
    if (type != TActionButtonController::EMPTY) {
        pMenu->addSeparator();
        TContextMenuEntryItem* pClear = pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action"), QString());
        connect(pClear, &TContextMenuEntryItem::triggered, this, [pBar, ButtonId] {
            if (pBar)
                pBar->onClearAction(ButtonId);
        });
    }
    pMenu->showMenu();
}

void TActionBarController::onOpenAssignSpellActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    // The present values are offered for editing only if the button holds a spell. With another
    // kind of action, or for an unknown id, the dialog starts without them; the three methods
    // below follow the same rule.
    if (pButton && pButton->type() == TActionButtonController::SPELL)
        m_pSpellDialog->openForEdit(ButtonId, pButton->spell(), pButton->rawText());
    else
        m_pSpellDialog->openForNewAssignment(ButtonId);
}

void TActionBarController::onOpenAssignObjectActionDialog(TActionButtonID ButtonId)
{
    // The filtering is read from the options each time and set before the dialog opens, so a
    // change made since the last opening is taken up. Only the mode 1 turns it on.
    if (m_pClientOptions)
        m_pObjectDialog->setClientSettingSmoothFiltering(m_pClientOptions->getIntOption(config::antialiasingMode) == 1);
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton && pButton->type() == TActionButtonController::OBJECT)
        m_pObjectDialog->openForEdit(ButtonId, appearances::makeObjectIdentifier(pButton->objectInstance()),
                                     pButton->useType(), pButton->useEquipSmartMode(), false);
    else
        m_pObjectDialog->openForNewAssignment(ButtonId);
}

void TActionBarController::onOpenAssignTextActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton && pButton->type() == TActionButtonController::TEXT)
        m_pTextDialog->openForEdit(ButtonId, pButton->rawText(), pButton->sendAutomatically());
    else
        m_pTextDialog->openForNewAssignment(ButtonId);
}

void TActionBarController::onOpenAssignPassiveAbilityActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (pButton && pButton->type() == TActionButtonController::PASSIVEABILITY)
        m_pPassiveAbilityDialog->openForEdit(ButtonId, pButton->passiveAbility());
    else
        m_pPassiveAbilityDialog->openForNewAssignment(ButtonId);
}

void TActionBarController::closeAllDialogs()
{
    // The pointers are tested because a dialog may not exist; closing goes through the shared base
    // class. It is called when the session changes and from the destructor, as an open dialog
    // refers to a button and data that may be gone afterwards.
    for (TDialogControllerBase* pDialog :
         std::initializer_list<TDialogControllerBase*>{m_pSpellDialog.get(), m_pObjectDialog.get(), m_pTextDialog.get(),
                                                       m_pPassiveAbilityDialog.get(), m_pRecordDialog.get()})
        if (pDialog)
            pDialog->close();
}

quint8 TActionBarController::currentChatMode() const
{
    // Without a chat mode manager the bar behaves as with the chat off. Modes other than CHAT_OFF
    // all share the bindings for the chat being on.
    return m_pChatModeManager && m_pChatModeManager->getChatMode() != chat::EChatMode::CHAT_OFF
               ? config::hotkeyChatModeOn
               : config::hotkeyChatModeOff;
}

void TActionBarController::onAssignHotkey(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(ButtonId);
    if (!m_pClientOptions || !pButton)
        return;
    const quint8 chatMode = currentChatMode();
    config::THotkeyActionSetting trigger;
    trigger.action = config::TActionBarOptions::triggerActionButtonHotkeyName(m_ActionBarId, ButtonId);
    const config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
    const QList<QKeySequence> bound = options.keySequencesForAction(chatMode, trigger);
    // The dialog reports nothing but the chosen key sequence, so the button and its present
    // sequence are remembered here for onAssignSelectedKeySequenceToActionButton. If several
    // sequences are bound, the first is the one that will be replaced and the others stay.
    m_RecordingButtonId = ButtonId;
    m_RecordingOriginalSequence = bound.isEmpty() ? QKeySequence() : bound.first();
    // The dialog is given the sequences already in use in this set and chat mode. The rotation
    // options go into that list, because the modifier chosen for turning decides which
    // combinations are taken.
    m_pRecordDialog->showDialog(chatMode == config::hotkeyChatModeOn, trigger.isSingleKeyAction(),
                                m_RecordingOriginalSequence, trigger.descriptionText(),
                                options.occupiedKeySequences(options.currentHotkeySetName, chatMode,
                                                             m_pClientOptions->getBoolOption(config::rotateWithCtrl),
                                                             m_pClientOptions->getBoolOption(config::rotateWithShift),
                                                             m_pClientOptions->getBoolOption(config::rotateWithAlt)));
}

void TActionBarController::onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence)
{
    // Button ids start at 1, so 0 means that no recording has been started.
    if (!m_pClientOptions || m_RecordingButtonId == 0)
        return;
    const quint8 chatMode = currentChatMode();
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    const QString setName = options.currentHotkeySetName;
    // Example: the button has F1 and the player picks F2, which belongs to another button. F1 is
    // freed, F2 is taken from the other button, and F2 is bound here. An empty choice stops after
    // the first step and leaves the button without F1. Choosing F1 again removes it and binds it
    // anew.
    if (!m_RecordingOriginalSequence.isEmpty())
        options.removeBinding(setName, chatMode, m_RecordingOriginalSequence);
    if (!NewKeySequence.isEmpty()) {
        options.removeBinding(setName, chatMode, NewKeySequence);
        config::THotkeyActionSetting trigger;
        trigger.action = config::TActionBarOptions::triggerActionButtonHotkeyName(m_ActionBarId, m_RecordingButtonId);
        options.setBinding(setName, chatMode, NewKeySequence, trigger);
    }
    m_pClientOptions->setHotkeyOptions(options);
}

void TActionBarController::onClearAction(TActionButtonID ButtonId)
{
    // The default setting is empty, and replaceSetting takes that as an order to remove the entry.
    // The key sequences are stored elsewhere and stay bound.
    replaceSetting(ButtonId, {});
}

void TActionBarController::onRequestAssignSpell(TActionButtonID ButtonId, quint16 Spell, QString Parameters)
{
    if (!m_pSpellInfoStorage)
        return;
    // The spell is turned into its chat text and stored as a text that is sent automatically. Both
    // parts are needed for applySetting to recognise it as a spell again. A spell without a
    // formula assigns nothing and the button keeps what it had.
    const QString formula = m_pSpellInfoStorage->spellFormula(Spell, Parameters);
    if (formula.isEmpty())
        return;
    onRequestAssignText(ButtonId, formula, true);
}

void TActionBarController::onRequestAssignObject(
    TActionButtonID ButtonId, appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
    config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode)
{
    replaceSetting(ButtonId, objectHotkeySetting(ObjectAppearanceInstanceTypeID, UseObjectType, UseEquipSmartMode));
}

void TActionBarController::onRequestAssignText(TActionButtonID ButtonId, QString Text, bool SendAutomatically)
{
    config::THotkeyActionSetting setting;
    // The text is cut to the longest length a setting may hold; shorter texts pass unchanged.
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

void TActionBarController::onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
                                         uint DestinationButtonId)
{
    // The ids are checked before they are cast to eight bits, as 256 would otherwise become 0 and
    // the swap would hit another bar. Neither bar has to be this one.
    if (!m_pClientOptions || SourceActionBarId > 255 || DestinationActionBarId > 255)
        return;
    if (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)
        return;
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    config::THotkeySet set = options.hotkeySet(options.currentHotkeySetName);
    const auto sourceBar = static_cast<quint8>(SourceActionBarId);
    const auto destinationBar = static_cast<quint8>(DestinationActionBarId);
    // Both halves are exchanged in one copy of the set and written back once, so no state is
    // stored in which an action is on both buttons or on none.
    std::swap(set.buttonSetting(sourceBar, SourceButtonId), set.buttonSetting(destinationBar, DestinationButtonId));
    // Moving an action onto an empty button leaves an empty setting at the source. Such settings
    // are removed, in keeping with replaceSetting, which does not store empty ones either. Both
    // ends are tested, since either may have been the empty one.
    if (set.buttonSetting(destinationBar, DestinationButtonId).isEmpty())
        set.clearButton(destinationBar, DestinationButtonId);
    if (set.buttonSetting(sourceBar, SourceButtonId).isEmpty())
        set.clearButton(sourceBar, SourceButtonId);
    options.setActionBarMappings(options.currentHotkeySetName, set.mappings);
    m_pClientOptions->setHotkeyOptions(options);
}

void TActionBarController::onSpellIconDropped(uint ButtonId, int SpellEnumId)
{
    // The range is tested on the signed value before the cast: -1 would become 65535 as a quint16.
    // Ids from 0 to 271 pass.
    if (SpellEnumId < 0 || SpellEnumId >= 272)
        return;
    const auto spell = static_cast<quint16>(SpellEnumId);
    const auto info =
        m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(spell) : game::TSpellInfoStorage::spellInfo(spell);
    // A spell that takes parameters opens the dialog, already set to the spell, so that the player
    // can fill them in. Other spells are assigned at once.
    if (info && !info->parameterHints.isEmpty())
        m_pSpellDialog->openForEdit(ButtonId, spell, QString());
    else
        onRequestAssignSpell(ButtonId, spell, QString());
}

void TActionBarController::onDropped(uint ButtonId)
{
    if (!m_pGameSession || !m_pEngine)
        return;
    try {
        // The drag and drop controller is reached through the root context of the engine, which is
        // why a bar without an engine ignores drops.
        TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(m_pEngine->rootContext());
        if (!pDragAndDrop)
            return;
        const std::shared_ptr<input::TGameActionMoveObject> pMove = pDragAndDrop->takeDragData();
        if (!pMove || !pMove->getObject())
            return;
        // The dialog's controller decides how the dropped object is assigned, and is told whether
        // Alt was held at the drop. Its answer comes back through the connected
        // requestAssignObject signal, like a choice made in the dialog.
        m_pObjectDialog->assignFromTargetContext(ButtonId, *pMove->getObject(),
                                                 pDragAndDrop->dropModifiers().testFlag(Qt::AltModifier));
    } catch (const std::exception& error) {
        qCWarning(lcActionBar) << "A drop on action bar" << m_ActionBarId << "button" << ButtonId
                               << "failed:" << error.what();
    }
}

void TActionBarController::updateWithTimestamp(::shared::TMilliseconds timestamp)
{
    // The deferred first-visible refresh waits, like the cooldowns, for a
    // session with a cooldown storage, and runs after the buttons' update.
    const game::TCooldownStorage* pCooldowns = m_pCooldownStorage.get();
    if (!pCooldowns)
        return;
    const auto& abilities = game::TPassiveAbilityInfoStorage::passiveAbilities();
    for (const auto& pButton : m_Buttons) {
        switch (pButton->type()) {
        case TActionButtonController::SPELL: {
            // Example: a cooldown ends at 5000. At 4990 it is passed on; at 5010 with 5000 still
            // reported it is not, as the button already has that end. Once the storage reports 0
            // it is passed on again to clear the button.
            const game::TCooldownInfo cooldown = pCooldowns->spellActionCooldown(pButton->spell(), timestamp);
            // A finished cooldown is cleared once, when the storage reports
            // its end as 0.
            if (cooldown.end >= timestamp || (pButton->cooldownEnd() > 0 && cooldown.end == 0))
                pButton->setCooldown(cooldown.total, cooldown.end);
            break;
        }
        case TActionButtonController::OBJECT: {
            // Worn objects have no cooldown; runes share their spell's and
            // groups', other multi-use objects the general one.
            const auto& pObject = pButton->objectInstance();
            if (!pObject || pButton->useType() == config::EHotkeyUseObjectType::Equip)
                break;
            const appearances::TAppearanceType& type = pObject->appearanceType();
            // The value stays unset for objects that are neither runes nor multi-use, and their
            // buttons are given no cooldown. The rune test comes first, so a rune that is also
            // multi-use gets its own cooldown and not the general one.
            std::optional<game::TCooldownInfo> cooldown;
            if (game::isRuneObjectType(static_cast<std::uint16_t>(type.id())))
                cooldown = pCooldowns->runeCooldown(static_cast<std::uint16_t>(type.id()), timestamp);
            else if (type.isMultiUse())
                cooldown = pCooldowns->multiUseCooldown(timestamp);
            if (cooldown && cooldown->end >= timestamp)
                pButton->setCooldown(cooldown->total, cooldown->end);
            break;
        }
        case TActionButtonController::PASSIVEABILITY: {
            const auto it = abilities.find(pButton->passiveAbility());
            // The button may name an ability that the table does not hold; only the step that
            // reads its record is skipped, and the button is still updated below.
            if (it == abilities.end())
                break;
            // Both records carry the session clock's times, as the frame's
            // time stamp does.
            if (it->second.flag) {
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
        // This follows the switch, so the button works with the cooldown it was handed for this
        // very time stamp and not with the one from the update before.
        pButton->updateWithTimestamp(timestamp);
    }
    if (m_bFirstVisibleButtonPending)
        onActionBarCharacterOptionsChangedAsync();
}

void TActionBarController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The object dialog gets each action, whatever its type, before the bar looks at it. The bar
    // itself only reacts to the actions for tutorial markers.
    m_pObjectDialog->handleGameAction(pGameAction);
    try {
        handleTutorialMarkerAction(pGameAction);
    } catch (const std::exception& error) {
        qCWarning(lcActionBar) << "Action bar" << m_ActionBarId << "could not handle game action" << pGameAction->type()
                               << ":" << error.what();
    }
}

void TActionBarController::handleTutorialMarkerAction(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    if (pGameAction->hasType(input::EGameActionType::AddGUITutorialMarker)) {
        // A failed cast of the marker gives a null location as well, so the one test below covers
        // a missing marker, a location of another kind and a button on another bar.
        const auto pMarker = std::dynamic_pointer_cast<input::TGameActionAddGUITutorialMarker>(pGameAction);
        const auto pLocation =
            pMarker ? std::dynamic_pointer_cast<input::TLocationActionButtonGameActionContext>(pMarker->getLocation())
                    : nullptr;
        if (!pLocation || pLocation->actionBarId() != m_ActionBarId)
            return;
        for (const auto& pButton : m_Buttons)
            if (static_cast<qint64>(pButton->actionButtonID()) == pLocation->actionButtonId())
                pButton->setTutorialMarkerID(static_cast<quint32>(pMarker->getMarkerId()));
    } else if (pGameAction->hasType(input::EGameActionType::RemoveAllTutorialMarkers)) {
        // The id 0 stands for no marker. Buttons without one are skipped, so they are not told of
        // a change that did not happen.
        for (const auto& pButton : m_Buttons)
            if (pButton->tutorialMarkerID() != 0)
                pButton->setTutorialMarkerID(0);
    }
}

} // namespace orvan::gamewindow
