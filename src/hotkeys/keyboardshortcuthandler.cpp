/*
 * Keeps the assignments of the active hotkey table and publishes a game action when one of their
 * keys is pressed. The event filter holds a copy of just the key sequences; a match goes on to
 * onShortcutPressed, which builds the action, limits auto-repeat, respects dialog focus and emits.
 * onHotkeyOptionsChanged refreshes the assignments and the filter's copy together, on
 * construction, on option changes and, when a manager was given, on chat mode changes. Switching
 * sets takes a separate path through handleGameAction: it only writes the options and relies on
 * their change signal for the reload.
 */
#include "hotkeys/keyboardshortcuthandler.h"

#include "chat/chatcolors.h"
#include "chat/chatmessagemode.h"
#include "config/clientoptions.h"
#include "hotkeys/chatmodemanager.h"
#include "hotkeys/hotkeyactionregistry.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/inputlogging.h"
#include "input/objectgameactions.h"
#include "shared/clock/clockservice.h"

#include <QColor>
#include <QKeyEvent>

#include <optional>

namespace orvan::input {

namespace {

// An id for qtTrId. The translated text needs a %1, which is where the name of the set goes.
const char hotkeyPresetSwitchedId[] = "hotkey_preset_switched";

// The colour of every handler's status-line notice; an invalid colour would
// draw the notice black over the map.
const QColor statusLineColor(240, 240, 240, 255);

// How often an auto-repeated key may publish the action again; empty: never.
std::optional<qint64> repeatIntervalMilliseconds(qint32 type)
{
    // The interval belongs to the action's type, not to the key: held down, a key assigned to Use
    // may publish every 100 ms, one assigned to UseWith every 500 ms.
    switch (static_cast<EGameActionType>(type)) {
    case EGameActionType::Use:
    case EGameActionType::TryToEquip:
        return 100;
    case EGameActionType::UseWith:
    case EGameActionType::UseOnCreature:
    case EGameActionType::UseOnTarget:
    case EGameActionType::UseOnYourself:
    case EGameActionType::ActionButtonTriggered:
        return 500;
    case EGameActionType::SetCurrentChatChannelInputText:
        return 1000;
    case EGameActionType::MinimapScrollNorth:
    case EGameActionType::MinimapScrollEast:
    case EGameActionType::MinimapScrollSouth:
    case EGameActionType::MinimapScrollWest:
        // With 1 ms only a repeat within the same millisecond as the last one is refused, so
        // scrolling practically follows the keyboard's repeat rate.
        return 1;
    default:
        return std::nullopt;
    }
}

// Qt reports a modifier pressed on its own as a key press too. The filter drops it here, and the
// modifier counts only as part of the next key's sequence.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
}

} // namespace

TKeyboardShortcutHandler::TChatModeSource
chatModeSource(const std::shared_ptr<chat::TChatModeManager>& pChatModeManager)
{
    // An empty function, not one that returns 0; the handler tests the source before calling it.
    if (!pChatModeManager)
        return {};
    // Weak: the handler must not keep the manager alive.
    return [pWeak = std::weak_ptr<chat::TChatModeManager>(pChatModeManager)] {
        const auto pManager = pWeak.lock();
        // Once the manager is gone the source reports 0, which selects the chat-off table.
        return pManager ? static_cast<qint32>(pManager->getChatMode()) : 0;
    };
}

// The raw pointer needs no ownership: the handler holds this filter as a member, so the filter
// cannot outlive it.
TKeyboardShortcutHandlerEventFilter::TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* pHandler)
    : m_pHandler(pHandler)
{
}

bool TKeyboardShortcutHandlerEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress || m_KeySequences.empty())
        return QObject::eventFilter(pWatched, pEvent);
    // Qt does not support exceptions passing through its event delivery, so they must end here.
    // This also covers what directly connected receivers of publishGameAction throw. A press that
    // failed counts as not consumed and travels on.
    try {
        const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
        if (isModifierKey(pKeyEvent->key()))
            return false;
        // The keypad modifier stays in: keypad keys are hotkeys of their own.
        const QKeySequence keySequence(pKeyEvent->key() | static_cast<int>(pKeyEvent->modifiers()));
        // Ordinary typing ends here without an action being built. Because the keypad modifier is
        // part of the sequence, Ctrl+1 on the keypad does not match an assignment made for Ctrl+1
        // on the main row.
        if (m_KeySequences.count(keySequence) == 0)
            return false;
        return m_pHandler->onShortcutPressed(keySequence, pKeyEvent->isAutoRepeat());
    } catch (const std::exception& e) {
        qCCritical(lcInputEventFilters) << "Keyboard shortcut filter failed on a key press:" << e.what();
        return false;
    }
}

// The filter receives this while the handler is still under construction, which works because its
// constructor only stores the pointer.
TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pOptions,
                                                   std::shared_ptr<const ::shared::IClockService> pClock,
                                                   TChatModeSource chatMode, TSpellRecognizer spellRecognizer,
                                                   QObject* pParent)
    : QObject(pParent)
    , m_EventFilter(this)
    , m_pOptions(std::move(pOptions))
    , m_ChatMode(std::move(chatMode))
    , m_pClock(std::move(pClock))
    , m_SpellRecognizer(std::move(spellRecognizer))
{
    if (!m_pOptions)
        return;
    connect(m_pOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
            &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    // The signal only reports later changes, so the first load has to be started here.
    onHotkeyOptionsChanged();
}

TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pOptions,
                                                   const std::shared_ptr<chat::TChatModeManager>& pChatModeManager,
                                                   std::shared_ptr<const ::shared::IClockService> pClock,
                                                   TSpellRecognizer spellRecognizer, QObject* pParent)
    : TKeyboardShortcutHandler(std::move(pOptions), std::move(pClock), chatModeSource(pChatModeManager),
                               std::move(spellRecognizer), pParent)
{
    // Tests the member because the parameter pOptions was moved from and is null by now. The
    // delegated constructor has already loaded the table for the manager's present mode; the
    // connection covers the changes after that.
    if (m_pOptions && pChatModeManager)
        connect(pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
                &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

void TKeyboardShortcutHandler::onHotkeyOptionsChanged()
{
    try {
        // Should loading throw after this, the filter still holds the former keys, but
        // onShortcutPressed finds no assignment for those not yet loaded and lets the press
        // through.
        m_ActiveAssignments.clear();
        std::set<QKeySequence> keySequences;
        if (m_pOptions) {
            const config::THotkeyOptions& options = m_pOptions->getHotkeyOptions();
            const config::THotkeySet set = options.hotkeySet(options.currentHotkeySetName);
            // Modes 1 and 2 both select the chat-on table, so opening the chat for a single line
            // also suspends the chat-off hotkeys until the mode returns to 0.
            const bool chatOn = m_ChatMode && m_ChatMode() != 0;
            const auto table = set.tables.find(chatOn ? config::hotkeyChatModeOn : config::hotkeyChatModeOff);
            // A set without a table for this mode leaves the assignments empty, and with no key
            // sequences the filter passes every key on.
            if (table != set.tables.end()) {
                // The table keeps one entry per key; should it hold more, the first counts.
                for (const auto& [keySequence, setting] : table->second)
                    m_ActiveAssignments.emplace(keySequence, setting);
            }
        }
        for (const auto& entry : m_ActiveAssignments)
            keySequences.insert(entry.first);
        m_EventFilter.setKeySequences(std::move(keySequences));
    } catch (const std::exception& e) {
        qCCritical(lcInputEventFilters) << "Loading the hotkeys failed:" << e.what();
    }
}

bool TKeyboardShortcutHandler::onShortcutPressed(const QKeySequence& keySequence, bool isAutoRepeat)
{
    const auto assignment = m_ActiveAssignments.find(keySequence);
    if (assignment == m_ActiveAssignments.end())
        return false;
    const std::shared_ptr<IGameAction> pGameAction = createGameAction(assignment->second);
    // Null stands for an empty assignment, an unknown action name or a movement name. Leaving the
    // press unconsumed keeps the movement keys available to the movement input.
    if (!pGameAction)
        return false;
    // A first press is never held back and leaves no time behind; only accepted repeats are
    // recorded, per key sequence. With an interval of 500, a repeat accepted at 400 blocks those
    // up to 899, and one at 900 passes because 400 + 500 > 900 is false.
    if (isAutoRepeat) {
        const std::optional<qint64> interval = repeatIntervalMilliseconds(pGameAction->type());
        if (!interval)
            return false;
        // Without a clock the time stays 0: the first repeat of a key passes, and later ones are
        // refused because 0 plus the interval is greater than 0.
        const qint64 now = m_pClock ? m_pClock->getMilliseconds() : 0;
        const auto lastTime = m_LastTriggerTimes.find(keySequence);
        if (lastTime != m_LastTriggerTimes.end() && lastTime->second + *interval > now)
            return false;
        m_LastTriggerTimes[keySequence] = now;
    }
    // The flag is set from outside through setDialogHasFocus. An action that may not run then
    // leaves the press unconsumed, so the dialog can still receive the key.
    if (m_bDialogHasFocus && !pGameAction->allowedWhileDialogHasFocus())
        return false;
    emit publishGameAction(pGameAction);
    return true;
}

// The first filled part of the setting decides, in the order chat text, action name, object. A
// setting with both the text "hello" and an action name therefore yields the chat text, and the
// action is ignored.
std::shared_ptr<IGameAction>
TKeyboardShortcutHandler::createGameAction(const config::THotkeyActionSetting& setting) const
{
    if (!setting.chatText.isEmpty()) {
        // Without a recognizer no text counts as a spell, and the flag passed on is 0.
        const bool spell = m_SpellRecognizer && m_SpellRecognizer(setting.chatText);
        return std::make_shared<TGameActionSetCurrentChatChannelInputText>(
            setting.chatText, static_cast<quint8>(setting.sendAutomatically), static_cast<quint8>(spell));
    }
    if (!setting.action.isEmpty()) {
        // The movement names are registered without an action.
        const THotkeyActionRegistry& registry = hotkeyActionRegistry();
        const auto entry = registry.find(setting.action);
        return entry != registry.end() ? entry->second : nullptr;
    }
    if (setting.objectTypeId == 0)
        return nullptr;

    // The use actions take the object as a context, while equipping takes this plain record. Both
    // are filled in the same branches so that they describe the same object; a change to one needs
    // the matching change to the other.
    TEquipObjectType objectType;
    objectType.appearanceTypeId = setting.objectTypeId;
    TGameActionContextPtr pObject;
    // Liquid is tested before tier, so a setting with both flags becomes a liquid object and its
    // tier is dropped.
    if (setting.hasLiquid) {
        pObject =
            std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(setting.objectTypeId, setting.liquidType);
        objectType.kind = TObjectApperanceTypeGameActionContext::Liquid;
        objectType.extraData = setting.liquidType;
    } else if (setting.hasTier) {
        pObject = std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(setting.objectTypeId,
                                                                                     setting.upgradeTier);
        objectType.kind = TObjectApperanceTypeGameActionContext::Upgradeable;
        objectType.extraData = setting.upgradeTier;
    } else {
        pObject = std::make_shared<TObjectApperanceTypeGameActionContext>(setting.objectTypeId);
    }
    // The assignment names a type of object, not a particular item, so there is no location to
    // give.
    auto pLocation = std::make_shared<TLocationUnknownContext>();
    switch (setting.useType) {
    case config::EHotkeyUseObjectType::Use:
        return std::make_shared<TGameActionUse>(pLocation, pObject);
    case config::EHotkeyUseObjectType::UseOnYourself:
        return std::make_shared<TGameActionUseOnYourself>(pLocation, pObject);
    case config::EHotkeyUseObjectType::UseOnTarget:
        return std::make_shared<TGameActionUseOnTarget>(pLocation, pObject);
    case config::EHotkeyUseObjectType::SelectUseTarget:
        return std::make_shared<TGameActionUseWith>(pLocation, pObject);
    case config::EHotkeyUseObjectType::Equip:
        return std::make_shared<TGameActionTryToEquip>(objectType, 0, static_cast<quint8>(setting.useEquipSmartMode));
    }
    // Reached only when the use type holds a value outside the cases above; the caller then treats
    // the assignment as empty.
    return nullptr;
}

void TKeyboardShortcutHandler::handleGameAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (!pGameAction)
        return;
    // Keeps a failed switch from throwing into whoever delivered the action; it is logged with the
    // action's type instead.
    try {
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        case EGameActionType::TryToSwitchHotkeySet:
            switchToHotkeyPreset(pGameAction);
            break;
        case EGameActionType::NextHotkeyPreset:
            switchToNextHotkeyPreset(pGameAction);
            break;
        case EGameActionType::PreviousHotkeyPreset:
            switchToPreviousHotkeyPreset(pGameAction);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCCritical(lcInputRouter) << "Switching the hotkey set for game action" << pGameAction->type()
                                  << "failed:" << e.what();
    }
}

void TKeyboardShortcutHandler::switchToHotkeyPreset(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto* pSwitch = dynamic_cast<const TGameActionTryToSwitchHotkeySet*>(pGameAction.get());
    if (!pSwitch || !m_pOptions)
        return;
    const config::THotkeyOptions& options = m_pOptions->getHotkeyOptions();
    // This option governs only the switch by name; the next and previous switches do not look at
    // it.
    if (!options.autoSwitchHotkeyPreset)
        return;
    const QString name = pSwitch->getHotkeySetName();
    // An unknown name must not become current, and naming the current set again would only store
    // the options and announce a switch that did not happen.
    if (options.hotkeySets.count(name) == 0 || name == options.currentHotkeySetName)
        return;
    switchToHotkeySet(name, pSwitch->getReportOnStatusLine() != 0);
}

void TKeyboardShortcutHandler::switchToNextHotkeyPreset(const std::shared_ptr<IGameAction>& pGameAction)
{
    Q_UNUSED(pGameAction)
    switchToNeighbourHotkeySet(1);
}

void TKeyboardShortcutHandler::switchToPreviousHotkeyPreset(const std::shared_ptr<IGameAction>& pGameAction)
{
    Q_UNUSED(pGameAction)
    switchToNeighbourHotkeySet(-1);
}

void TKeyboardShortcutHandler::switchToNeighbourHotkeySet(int step)
{
    if (!m_pOptions)
        return;
    const config::THotkeyOptions& options = m_pOptions->getHotkeyOptions();
    const QStringList names = options.sortedHotkeySetNames();
    // With no set there is nothing to switch to.
    if (names.isEmpty())
        return;
    // A missing current name is position -1, wrapping in unsigned arithmetic.
    const auto count = static_cast<quint32>(names.size());
    const auto index = static_cast<quint32>(names.indexOf(options.currentHotkeySetName));
    // With three names, next from index 2 gives 3 % 3 = 0 and previous from index 0 gives (0 + 3 -
    // 1) % 3 = 2. The count is added before the 1 is taken off because 0 - 1 would wrap to
    // 4294967295, and that % 3 is 0, the same set again. For a missing current name, next wraps to
    // 0, the first name.
    const quint32 next = step > 0 ? (index + 1) % count : (index + count - 1) % count;
    // There is no test for the current name here, so with a single set that set is stored and
    // announced again.
    switchToHotkeySet(names.at(static_cast<int>(next)), true);
}

// Callers must have checked that there are options, since they are used here without a test.
void TKeyboardShortcutHandler::switchToHotkeySet(const QString& name, bool reportOnStatusLine)
{
    // A copy, because the getter gives only read access. Everything but the current name goes back
    // unchanged, and the active assignments are not touched here.
    config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
    options.currentHotkeySetName = name;
    m_pOptions->setHotkeyOptions(options);
    const QString text = qtTrId(hotkeyPresetSwitchedId).arg(name);
    if (reportOnStatusLine)
        emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(text, statusLineColor));
    // The chat message is sent whether or not the status line was asked for. Both notices follow
    // the stored change, so a receiver that reads the options finds the new set.
    emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(
        EGameActionType::AddSystemChatMessage, text, chat::chatMessageModeColor(chat::EChatmessageMode::STATUS)));
}

} // namespace orvan::input
