/*
 * Turns the key bindings of the current hotkey set and chat mode into rows for QML, and turns
 * edited rows back into bindings. m_Options is the working copy: loadFromClientOptions fills it,
 * buildHotkeyList reads it, writeBackHotkeyList updates it and storeToClientOptions hands it over.
 * The dialogs report through signals to slots that change a row and then write the list back. A
 * rebuild makes new row objects from m_Options, so row edits must be written back first and no
 * pointer to a listed row may be kept across it.
 */
#include "optionsui/hotkeysoptionspage.h"

#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "creatures/appearanceinstancefactory.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "hotkeys/hotkeyactionregistry.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "hotkeysui/recordkeyboardshortcutdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "spells/spellinfostorage.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvan::config {

namespace {

// The assignment dialogs of the page stand for no action bar.
constexpr quint8 hotkeysPageActionBarId = 255;

QString shownKeyText(const QKeySequence& key)
{
    return hotkeyDisplayText(key.toString(QKeySequence::NativeText));
}

// A null action gives false, since a dynamic cast of an empty pointer stays empty.
bool isActionButtonTrigger(const std::shared_ptr<orvan::input::IGameAction>& pAction)
{
    return std::dynamic_pointer_cast<orvan::input::TGameActionActionButtonTriggered>(pAction) != nullptr;
}

// The registry keeps no game action for the movement names.
bool isMovementAction(const QString& actionName)
{
    const auto& registry = orvan::input::hotkeyActionRegistry();
    const auto found = registry.find(actionName);
    // The name has to be registered and hold a null action; an unknown name is not a movement.
    return found != registry.end() && !found->second;
}

// Custom rows, then action-button triggers, then the other actions.
int rowClass(const THotkeyActionSetting& setting)
{
    if (setting.action.isEmpty())
        return 0;
    const auto& registry = orvan::input::hotkeyActionRegistry();
    const auto found = registry.find(setting.action);
    // A name that the registry does not know falls into class 2 with the ordinary actions.
    return found != registry.end() && isActionButtonTrigger(found->second) ? 1 : 2;
}

// Fewer keys first, then the first differing key code, as signed numbers.
bool keySequenceLess(const QKeySequence& a, const QKeySequence& b)
{
    // Length decides before any key code, so a single Ctrl+A sorts before the two-step sequence A,
    // B. An empty sequence has length 0 and would come before both.
    if (a.count() != b.count())
        return a.count() < b.count();
    for (int position = 0; position < a.count(); ++position) {
        const int codeA = a[static_cast<uint>(position)];
        const int codeB = b[static_cast<uint>(position)];
        // Qt keeps the modifiers in the high bits of a code, so plain A (65) comes before F1
        // (0x01000030), and F1 before Ctrl+A (0x04000041).
        if (codeA != codeB)
            return codeA < codeB;
    }
    // Equal sequences must give false, because std::sort needs a strict order.
    return false;
}

bool hotkeyRowLess(const TOrvanHotkeyActionSettingQmlWrapper* pA, const TOrvanHotkeyActionSettingQmlWrapper* pB)
{
    const int classA = rowClass(pA->actionSetting());
    const int classB = rowClass(pB->actionSetting());
    if (classA != classB)
        return classA < classB;
    // Both rows have the same class here. Classes 1 and 2 sort by the shown description and ignore
    // keys; custom rows go on to the key comparison.
    if (classA != 0)
        return pA->descriptionText() < pB->descriptionText();
    if (pA->firstKey() == pB->firstKey())
        return keySequenceLess(pA->secondKey(), pB->secondKey());
    // Exactly one first key is empty here, and the row that has a key goes first. Without this
    // step keySequenceLess would put the key-less row on top, as its length is 0.
    if (pA->firstKey().isEmpty() != pB->firstKey().isEmpty())
        return pB->firstKey().isEmpty();
    return keySequenceLess(pA->firstKey(), pB->firstKey());
}

appearances::TObjectAppearanceInstanceTypeID objectTypeOfSetting(const THotkeyActionSetting& setting)
{
    // A setting yields one kind of type id, and the liquid is tested first: if both a liquid and
    // an upgrade tier are present, the tier is left out.
    if (setting.hasLiquidType())
        return appearances::TObjectAppearanceInstanceTypeID::liquid(
            setting.objectTypeId, static_cast<appearances::ELiquidType>(setting.liquidType));
    if (setting.hasUpgradeTier())
        return appearances::TObjectAppearanceInstanceTypeID::upgradeable(setting.objectTypeId, setting.upgradeTier);
    return appearances::TObjectAppearanceInstanceTypeID::plain(setting.objectTypeId);
}

// Sets with these names have default bindings of their own; resetHotkeyPage compares the current
// set name with this list, so the spelling and case must match exactly.
const QStringList& vocationSetNames()
{
    static const QStringList names{QStringLiteral("Knight"), QStringLiteral("Paladin"), QStringLiteral("Sorcerer"),
                                   QStringLiteral("Druid")};
    return names;
}

} // namespace

TOrvanHotkeyActionSettingQmlWrapper::TOrvanHotkeyActionSettingQmlWrapper(THotkeyActionSetting setting, QObject* pParent)
    : QObject(pParent)
    , m_Setting(std::move(setting))
{
}

void TOrvanHotkeyActionSettingQmlWrapper::setActionSetting(const THotkeyActionSetting& setting)
{
    replaceSetting(setting);
}

// Common path for setters that change a whole setting. An equal setting emits nothing, so bindings
// that read the row are not evaluated again without need.
void TOrvanHotkeyActionSettingQmlWrapper::replaceSetting(const THotkeyActionSetting& setting)
{
    if (setting == m_Setting)
        return;
    m_Setting = setting;
    emit changed();
}

// Unlike the other setters this one does not compare and emits changed on each call, also for a
// null instance.
void TOrvanHotkeyActionSettingQmlWrapper::setAppearanceInstance(
    std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance)
{
    m_pInstance = std::move(pInstance);
    emit changed();
}

// A row stands for either a text or an object, so a non-empty text drops the object type and its
// liquid. An empty text only clears the text and leaves the object alone.
void TOrvanHotkeyActionSettingQmlWrapper::setChatText(const QString& text)
{
    // The edit is made on a copy so that replaceSetting can compare it with the stored setting and
    // emit changed once for all the fields together.
    THotkeyActionSetting setting = m_Setting;
    setting.chatText = text;
    if (!text.isEmpty()) {
        setting.objectTypeId = 0;
        setting.hasLiquid = false;
        setting.liquidType = 0;
    }
    replaceSetting(setting);
}

void TOrvanHotkeyActionSettingQmlWrapper::setUseObjectType(int useType)
{
    // The number comes in as a plain int: 1 to 4 are taken as they are, and anything else, such as
    // 0 or 7, is stored as Use.
    const auto stored =
        useType >= 1 && useType <= 4 ? static_cast<EHotkeyUseObjectType>(useType) : EHotkeyUseObjectType::Use;
    // The comparison uses the corrected value, so passing 7 to a row that already holds Use
    // changes nothing and emits nothing.
    if (stored == m_Setting.useType)
        return;
    m_Setting.useType = stored;
    emit changed();
}

void TOrvanHotkeyActionSettingQmlWrapper::setSmartModeEnabled(bool enabled)
{
    if (enabled == m_Setting.useEquipSmartMode)
        return;
    m_Setting.useEquipSmartMode = enabled;
    emit changed();
}

void TOrvanHotkeyActionSettingQmlWrapper::setSendAutomatically(bool sendAutomatically)
{
    THotkeyActionSetting setting = m_Setting;
    setting.sendAutomatically = sendAutomatically;
    replaceSetting(setting);
}

uint TOrvanHotkeyActionSettingQmlWrapper::objectID() const
{
    return orvan::gamewindow::objectTypeIdOf(m_pInstance);
}

// Only cumulative objects carry a count. No instance, or an object of another kind, counts as 1.
uint TOrvanHotkeyActionSettingQmlWrapper::objectCount() const
{
    if (!m_pInstance)
        return 1;
    const auto identifier = appearances::makeObjectIdentifier(m_pInstance);
    return identifier.m_DetailKind == appearances::TObjectAppearanceInstanceTypeID::Cumulative ? identifier.m_Count : 1;
}

orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType
TOrvanHotkeyActionSettingQmlWrapper::liquidType() const
{
    return static_cast<orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType>(
        orvan::gamewindow::objectLiquidTypeOf(m_pInstance));
}

orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection
TOrvanHotkeyActionSettingQmlWrapper::hookDirection() const
{
    return static_cast<orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection>(
        orvan::gamewindow::objectHookDirectionOf(m_pInstance));
}

// Changes only the row. The binding itself changes when the page runs writeBackHotkeyList, which
// reads both keys from here.
void TOrvanHotkeyActionSettingQmlWrapper::setFirstKey(const QKeySequence& key)
{
    if (key == m_FirstKey)
        return;
    m_FirstKey = key;
    emit changed();
}

void TOrvanHotkeyActionSettingQmlWrapper::setSecondKey(const QKeySequence& key)
{
    if (key == m_SecondKey)
        return;
    m_SecondKey = key;
    emit changed();
}

QString TOrvanHotkeyActionSettingQmlWrapper::firstHotkeyText() const
{
    return shownKeyText(m_FirstKey);
}

QString TOrvanHotkeyActionSettingQmlWrapper::secondHotkeyText() const
{
    return shownKeyText(m_SecondKey);
}

// The first kind of content found decides the colour: text, then object, then named action, then
// passive ability. Text is white when it is sent automatically and grey (175) when it is not.
QColor TOrvanHotkeyActionSettingQmlWrapper::descriptionColor() const
{
    if (!m_Setting.chatText.isEmpty())
        return m_Setting.sendAutomatically ? QColor(255, 255, 255) : QColor(175, 175, 175);
    if (m_Setting.objectTypeId != 0) {
        switch (m_Setting.useType) {
        case EHotkeyUseObjectType::Use:
            return {176, 176, 255};
        case EHotkeyUseObjectType::UseOnYourself:
            return {176, 255, 176};
        case EHotkeyUseObjectType::UseOnTarget:
            return {255, 176, 176};
        case EHotkeyUseObjectType::SelectUseTarget:
            return {200, 125, 125};
        case EHotkeyUseObjectType::Equip:
            return {191, 191, 0};
        }
        // Reached only with a use type outside the cases above; it gets the same red as a row with
        // no content.
        return {255, 0, 0};
    }
    if (!m_Setting.action.isEmpty())
        return {192, 192, 192};
    // The default QColor returned here is an invalid colour, so a reader can tell it apart from a
    // real one with isValid().
    if (m_Setting.passiveAbility != 0)
        return {};
    return {255, 0, 0};
}

// The page owns its dialogs through unique pointers and shares the factory, while the spell
// storage is a plain pointer that must outlive the page. The shared pointers are moved into their
// targets, so the body has to use m_pFactory and not the emptied parameter.
THotkeysQMLOptionsPage::THotkeysQMLOptionsPage(QQmlEngine* pEngine, QQuickItem* pDialogParentItem,
                                               std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager,
                                               const orvan::game::TSpellInfoStorage* pSpellInfoStorage,
                                               std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> pFactory,
                                               QObject* pParent)
    : TOptionPageQMLWrapperBase(pParent)
    , m_pRecordDialog(std::make_unique<orvan::gamewindow::TRecordKeyboardShortcutDialogController>(
          std::move(pEventFilterManager), pEngine, pDialogParentItem))
    , m_pPresetNameDialog(
          std::make_unique<orvan::gamewindow::TGenericEnterTextDialogController>(pEngine, pDialogParentItem))
    , m_pRemoveConfirmation(std::make_unique<orvan::gamewindow::TMessageDialogController>(pEngine, pDialogParentItem))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pFactory(std::move(pFactory))
    , m_pSpellDialog(std::make_unique<orvan::gamewindow::TAssignSpellActionDialogController>(
          hotkeysPageActionBarId, pEngine, pDialogParentItem, pSpellInfoStorage))
    , m_pObjectDialog(std::make_unique<orvan::gamewindow::TAssignObjectActionDialogController>(
          hotkeysPageActionBarId, pEngine, pDialogParentItem))
    , m_pTextDialog(std::make_unique<orvan::gamewindow::TAssignTextActionDialogController>(hotkeysPageActionBarId,
                                                                                           pEngine, pDialogParentItem))
{
    connect(m_pRecordDialog.get(), &orvan::gamewindow::TRecordKeyboardShortcutDialogController::keySequenceSelected,
            this, &THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting);
    connect(m_pPresetNameDialog.get(), &orvan::gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &THotkeysQMLOptionsPage::onPresetTextEntered);
    connect(m_pRemoveConfirmation.get(), &orvan::gamewindow::TMessageDialogController::acceptClicked, this,
            &THotkeysQMLOptionsPage::onMessageDialogConfirmed);
    m_pRemoveConfirmation->setCloseOnClick(true);
    using namespace orvan::gamewindow;
    // The object dialog produces game actions of its own; they are passed on as the page's signal,
    // and the answers come back through handleGameAction.
    connect(m_pObjectDialog.get(), &TAssignObjectActionDialogController::publishGameAction, this,
            &THotkeysQMLOptionsPage::publishGameAction);
    connect(m_pObjectDialog.get(), &TAssignObjectActionDialogController::requestAssignObject, this,
            &THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction);
    connect(m_pTextDialog.get(), &TAssignTextActionDialogController::requestAssignText, this,
            &THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction);
    connect(m_pSpellDialog.get(), &TAssignSpellActionDialogController::requestAssignSpell, this,
            &THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction);
    // The list names the base type explicitly because the three dialogs have different types and a
    // braced list needs a common one.
    for (TAssignActionDialogControllerBase* pDialog : std::initializer_list<TAssignActionDialogControllerBase*>{
             m_pSpellDialog.get(), m_pObjectDialog.get(), m_pTextDialog.get()})
        pDialog->setShowActionBarTarget(false);
    m_pObjectDialog->setAppearanceInstanceFactory(m_pFactory);
}

THotkeysQMLOptionsPage::~THotkeysQMLOptionsPage()
{
    // The dialogs are members and are destroyed only after this body has run. Cutting their
    // signals first keeps a closing dialog from calling a slot of a half-destroyed page.
    disconnect(m_pRecordDialog.get(), nullptr, this, nullptr);
    disconnect(m_pPresetNameDialog.get(), nullptr, this, nullptr);
    disconnect(m_pRemoveConfirmation.get(), nullptr, this, nullptr);
    disconnect(m_pSpellDialog.get(), nullptr, this, nullptr);
    disconnect(m_pObjectDialog.get(), nullptr, this, nullptr);
    disconnect(m_pTextDialog.get(), nullptr, this, nullptr);
    TRows old;
    // The rows leave m_Rows before the signal, so a view that reads hotkeyModel() in response gets
    // an empty list and lets go of the rows before they are deleted.
    old.swap(m_Rows);
    emit hotkeyListModelChanged();
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : old)
        delete pRow;
}

// Selects which of a set's binding tables is shown and edited; reading, writing and resetting all
// go through this value, so they stay on the same table.
quint8 THotkeysQMLOptionsPage::chatMode() const
{
    return m_bChatModeOn ? hotkeyChatModeOn : hotkeyChatModeOff;
}

// Takes over the stored options and drops whatever was edited on the page before. It also serves
// as the starting point for the list, as nothing is built until the rebuild at its end.
void THotkeysQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    m_Options = options.getHotkeyOptions();
    m_bChatModeOn = options.getChatOptions().chatModeOn;
    // The page needs the rotation modifiers only to work out which keys are occupied;
    // storeToClientOptions does not write them back.
    m_bRotateWithAlt = options.getBoolOption(rotateWithAlt);
    m_bRotateWithShift = options.getBoolOption(rotateWithShift);
    m_bRotateWithCtrl = options.getBoolOption(rotateWithCtrl);
    m_pObjectDialog->setClientSettingSmoothFiltering(options.getAntialiasingMode() == EAntialiasingMode::Antialiasing);
    // The filter is cleared directly, as setNameFilter would rebuild the list once more than
    // needed.
    m_NameFilter.clear();
    m_pRecordedRow = nullptr;
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    // Custom rows without keys are not kept.
    writeBackHotkeyList(false);
    options.setHotkeyOptions(m_Options);
    // The write-back may have left out custom rows without keys, so the list is built again to
    // match what was stored.
    rebuildHotkeyList();
}

// The mode does not touch the bindings. It only decides which rows are visible, and since
// buildHotkeyList works that out, the list has to be rebuilt.
void THotkeysQMLOptionsPage::setHotkeyMode(EHotkeyMode mode)
{
    if (mode == m_HotkeyMode)
        return;
    m_HotkeyMode = mode;
    emit hotkeyModeChanged();
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::setAutoSwitchHotkeyPreset(bool autoSwitch)
{
    if (autoSwitch == m_Options.autoSwitchHotkeyPreset)
        return;
    m_Options.autoSwitchHotkeyPreset = autoSwitch;
    emit autoswitchHotkeyPresetChanged();
}

// The other chat mode has its own table, so the rows are read anew. Nothing is written back here,
// because by then chatMode() would already name the new table.
void THotkeysQMLOptionsPage::setChatModeOn(bool chatModeOn)
{
    if (chatModeOn == m_bChatModeOn)
        return;
    m_bChatModeOn = chatModeOn;
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::setHotkeySetNamesIndex(int index)
{
    if (index == hotkeySetNamesIndex())
        return;
    m_Options.setCurrentHotkeySetIndex(index);
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

// The positions in this list are the ones QML passes back as row indexes; visibleRow counts in the
// same way, so both must use the same visibility test and the same order.
QList<QObject*> THotkeysQMLOptionsPage::hotkeyModel() const
{
    QList<QObject*> visible;
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : m_Rows) {
        if (pRow->isVisible())
            visible.append(pRow);
    }
    return visible;
}

void THotkeysQMLOptionsPage::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    m_pSpellDialog->spellListProxy().setGameSession(std::move(pSession));
}

void THotkeysQMLOptionsPage::setNameFilter(const QString& filter)
{
    if (filter == m_NameFilter)
        return;
    m_NameFilter = filter;
    rebuildHotkeyList();
}

// Expects the same meaning as the values read in loadFromClientOptions. The list does not depend
// on them, so no rebuild follows; they count the next time a key is recorded.
void THotkeysQMLOptionsPage::setRotationModifiers(bool alt, bool shift, bool ctrl)
{
    m_bRotateWithAlt = alt;
    m_bRotateWithShift = shift;
    m_bRotateWithCtrl = ctrl;
}

void THotkeysQMLOptionsPage::resetHotkeyPage()
{
    const QString& current = m_Options.currentHotkeySetName;
    // A set named Druid gets the Druid defaults, while a set with a player's own name, such as
    // Hunting, gets GlobalShortcuts.
    const QString defaultName = vocationSetNames().contains(current) ? current : QStringLiteral("GlobalShortcuts");
    const THotkeyTables defaults = defaultHotkeyBindings(defaultName);
    const auto table = defaults.find(chatMode());
    // Only the table of the current chat mode is replaced. If the defaults have none for this
    // mode, an empty table is stored and all its bindings are gone.
    m_Options.setChatModeTable(current, chatMode(), table == defaults.end() ? THotkeyTable() : table->second);
    rebuildHotkeyList();
}

// Edits a copy of the mappings and puts it back into m_Options; the client options see the change
// only after storeToClientOptions. A bar without assignments leaves the mappings as they were.
void THotkeysQMLOptionsPage::clearActionBarAssignments(quint8 actionBar)
{
    THotkeyActionBarMappings mappings = m_Options.actionBarMappings(m_Options.currentHotkeySetName);
    mappings.erase(actionBar);
    m_Options.setActionBarMappings(m_Options.currentHotkeySetName, mappings);
}

void THotkeysQMLOptionsPage::setDialogsOwner(QObject* pOwner)
{
    for (orvan::gamewindow::TDialogControllerBase* pDialog :
         std::initializer_list<orvan::gamewindow::TDialogControllerBase*>{
             m_pRecordDialog.get(), m_pPresetNameDialog.get(), m_pRemoveConfirmation.get(), m_pSpellDialog.get(),
             m_pObjectDialog.get(), m_pTextDialog.get()}) {
        pDialog->setOwner(pOwner);
        pDialog->setSessionBound(false);
    }
}

// Returns newly allocated rows that the caller has to delete. Rows hidden by the mode or the
// filter are included too, because writeBackHotkeyList writes only what is in the list and would
// otherwise drop their bindings.
THotkeysQMLOptionsPage::TRows THotkeysQMLOptionsPage::buildHotkeyList() const
{
    TRows rows;
    // A set without a table for this chat mode is treated as an empty one, so the registered
    // actions still get their rows, just without keys.
    const THotkeyTable table = [this] {
        const THotkeyTables tables = m_Options.bindings(m_Options.currentHotkeySetName);
        const auto found = tables.find(chatMode());
        return found == tables.end() ? THotkeyTable() : found->second;
    }();

    // Every registered action, with the first two keys bound to it.
    for (const auto& [name, pAction] : orvan::input::hotkeyActionRegistry()) {
        THotkeyActionSetting setting;
        setting.action = name;
        auto* pRow = new TOrvanHotkeyActionSettingQmlWrapper(setting);
        for (const auto& [key, bindingSetting] : table) {
            // The whole setting is compared, not only the action name, so a binding that carries
            // further data besides the name does not count for this row.
            if (bindingSetting != setting)
                continue;
            if (pRow->firstKey().isEmpty())
                pRow->setFirstKey(key);
            else if (pRow->secondKey().isEmpty())
                pRow->setSecondKey(key);
        }
        pRow->setVisible(isActionButtonTrigger(pAction) ? m_HotkeyMode == ActionButtons
                                                        : m_HotkeyMode == DefaultHotkeys);
        // The filter can only hide a row that the mode shows. It also looks at the key texts, so
        // it has to come after both keys are set.
        if (pRow->isVisible())
            pRow->setVisible(rowMatchesFilter(*pRow));
        rows.push_back(pRow);
    }

    // One row per custom setting: its first key, and the last of the others.
    for (const auto& [key, setting] : table) {
        // An empty action name marks a custom binding; the named ones were handled in the loop
        // above.
        if (!setting.action.isEmpty())
            continue;
        // The setting is captured through an initializer because a C++17 lambda cannot capture a
        // structured binding directly.
        const auto existing = std::find_if(rows.begin(), rows.end(), [&setting = setting](const auto* pRow) {
            return pRow->actionSetting() == setting;
        });
        // Each further key overwrites the second one: a text bound to F5, F6 and F7 in table order
        // ends up with F5 and F7.
        if (existing != rows.end()) {
            (*existing)->setSecondKey(key);
            continue;
        }
        auto* pRow = new TOrvanHotkeyActionSettingQmlWrapper(setting);
        pRow->setFirstKey(key);
        if (setting.objectTypeId != 0)
            pRow->setAppearanceInstance(objectInstanceOf(setting));
        rows.push_back(pRow);
    }
    // The visibility of custom rows waits for a loop of its own. A later table entry may still
    // give a row its second key, and the filter has to see both.
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : rows) {
        if (pRow->actionSetting().action.isEmpty())
            pRow->setVisible(m_HotkeyMode == CustomHotkeys && rowMatchesFilter(*pRow));
    }

    std::sort(rows.begin(), rows.end(), hotkeyRowLess);
    return rows;
}

// Builds the table anew from all rows, hidden ones included, and replaces the one of the current
// set and chat mode. It must run while m_Rows still belongs to that set and mode; otherwise the
// rows would be written into another table.
void THotkeysQMLOptionsPage::writeBackHotkeyList(bool keepRowsWithoutKeys)
{
    THotkeyTable table;
    // A key is bound once: a later row takes it.
    const auto bind = [&table](const QKeySequence& key, const THotkeyActionSetting& setting) {
        // Removing first also moves the key to the end. If an earlier row and a later row both
        // hold F1, only the later row's setting remains for F1.
        table.remove(key);
        table.append(key, setting);
    };
    for (const TOrvanHotkeyActionSettingQmlWrapper* pRow : m_Rows) {
        const THotkeyActionSetting& setting = pRow->actionSetting();
        // A row that was created but never filled has nothing to bind and leaves no trace in the
        // table.
        if (setting.isEmpty())
            continue;
        bool bound = false;
        for (const QKeySequence& key : {pRow->firstKey(), pRow->secondKey()}) {
            if (key.isEmpty())
                continue;
            bind(key, setting);
            bound = true;
        }
        // Only a custom row needs a binding to be shown at all; a key-less
        // binding of a named action would take the place of the player's
        // new row.
        if (!bound && keepRowsWithoutKeys && setting.action.isEmpty())
            bind(QKeySequence(), setting);
    }
    m_Options.setChatModeTable(m_Options.currentHotkeySetName, chatMode(), table);
}

std::shared_ptr<appearances::TObjectAppearanceInstance>
THotkeysQMLOptionsPage::objectInstanceOf(const THotkeyActionSetting& setting) const
{
    // The options are a user file: an unknown type shows no object.
    if (!m_pFactory || !m_pFactory->hasAppearanceType(appearances::EAppearanceKind::Object, setting.objectTypeId))
        return nullptr;
    return m_pFactory->createObjectFromIdentifier(objectTypeOfSetting(setting), appearances::TAnimationInfo());
}

// Gives an empty formula when there is no text or no spell storage. Callers take a spell number of
// 0 as "not a spell" and treat the content as plain text.
game::TSpellFormula THotkeysQMLOptionsPage::spellOfText(const QString& text) const
{
    if (text.isEmpty() || !m_pSpellInfoStorage)
        return {};
    return m_pSpellInfoStorage->parseSpellFormula(text);
}

// The new list is complete before the swap, so an exception while building leaves the shown rows
// untouched. Callers that changed rows must have written them back, since the new rows come from
// m_Options alone.
void THotkeysQMLOptionsPage::rebuildHotkeyList()
{
    TRows old = buildHotkeyList();
    old.swap(m_Rows);
    // The recorded row is one of the old rows about to be deleted. With the pointer cleared, a key
    // that arrives later from the record dialog is ignored.
    m_pRecordedRow = nullptr;
    // The signal has to come between the swap and the deletion: views move to the new rows while
    // the old ones still exist.
    emit hotkeyListModelChanged();
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : old)
        delete pRow;
}

bool THotkeysQMLOptionsPage::rowMatchesFilter(const TOrvanHotkeyActionSettingQmlWrapper& row) const
{
    if (m_NameFilter.isEmpty())
        return true;
    // Custom rows are searched by their chat text, so "heal" finds "Heal me". A custom row with an
    // object and no text can be found only by its keys.
    const QString& text = row.actionSetting().action.isEmpty() ? row.actionSetting().chatText : row.descriptionText();
    return text.contains(m_NameFilter, Qt::CaseInsensitive) ||
           row.firstHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive) ||
           row.secondHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive);
}

// Turns a position in hotkeyModel() into a row by counting visible rows only. With m_Rows being
// hidden, shown, shown, position 1 gives the third row. A negative or too large position gives
// null.
TOrvanHotkeyActionSettingQmlWrapper* THotkeysQMLOptionsPage::visibleRow(int position) const
{
    if (position < 0)
        return nullptr;
    int visible = 0;
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : m_Rows) {
        if (!pRow->isVisible())
            continue;
        if (visible++ == position)
            return pRow;
    }
    return nullptr;
}

// KeySequenceIndex 0 stands for the first key of the row and 1 for the second; other values are
// ignored. The answer arrives later in onNewKeySequenceSelectedForCurrentHotkeyActionSetting,
// which relies on the row and old key remembered here.
void THotkeysQMLOptionsPage::requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    // Exceptions are caught here and in the other slots because Qt does not support letting them
    // pass through its signal delivery.
    try {
        if (KeySequenceIndex != 0 && KeySequenceIndex != 1)
            return;
        TOrvanHotkeyActionSettingQmlWrapper* pRow = visibleRow(HotkeyActionSettingIndex);
        if (!pRow)
            return;
        m_pRecordedRow = pRow;
        m_RecordedKey = KeySequenceIndex == 0 ? pRow->firstKey() : pRow->secondKey();
        std::set<QKeySequence> occupied = m_Options.occupiedKeySequences(
            m_Options.currentHotkeySetName, chatMode(), m_bRotateWithCtrl, m_bRotateWithShift, m_bRotateWithAlt);
        // The key being replaced belongs to this row, so it must not be reported as taken when the
        // player presses it again.
        occupied.erase(m_RecordedKey);
        m_pRecordDialog->showDialog(true, isMovementAction(pRow->actionSetting().action), m_RecordedKey,
                                    pRow->descriptionText(), occupied);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: cannot record a key for row" << HotkeyActionSettingIndex << "-" << exception.what();
    }
}

void THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence)
{
    try {
        // Null when the list was rebuilt after the dialog opened; the key then has no row to go to
        // and is dropped.
        TOrvanHotkeyActionSettingQmlWrapper* pRecorded = m_pRecordedRow;
        if (!pRecorded)
            return;
        // The slot is found again by its old key. This must happen before the loop below, which
        // may empty keys of the recorded row too. If both slots were empty, the first one matches
        // and takes the key.
        const bool firstKey = pRecorded->firstKey() == m_RecordedKey;
        if (!firstKey && pRecorded->secondKey() != m_RecordedKey)
            return;
        // A key belongs to one row: whichever row had it loses it.
        if (!NewKeySequence.isEmpty()) {
            // Runs before the new key is stored, or it would take the key straight away from the
            // recorded row. Both slots are checked in every row, so the key can also move from one
            // slot to the other within a row.
            for (TOrvanHotkeyActionSettingQmlWrapper* pRow : m_Rows) {
                if (pRow->firstKey() == NewKeySequence)
                    pRow->setFirstKey(QKeySequence());
                if (pRow->secondKey() == NewKeySequence)
                    pRow->setSecondKey(QKeySequence());
            }
        }
        if (firstKey)
            pRecorded->setFirstKey(NewKeySequence);
        else
            pRecorded->setSecondKey(NewKeySequence);
        // The rows stay in their order until the next rebuild.
        writeBackHotkeyList(true);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: cannot store the recorded key" << NewKeySequence << "-" << exception.what();
    }
}

void THotkeysQMLOptionsPage::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    // The object dialog waits here for the result of a target selection.
    try {
        m_pObjectDialog->handleGameAction(std::move(pGameAction));
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase) << "Hotkeys page: a game action failed -" << exception.what();
    }
}

// Only one name dialog exists, so the operation is remembered here and read back in
// onPresetTextEntered. Each request overwrites the operation before it.
void THotkeysQMLOptionsPage::askForPresetName(EPendingPresetOperation operation, const char* caption,
                                              const char* description, const QString& text)
{
    try {
        m_PendingPresetOperation = operation;
        m_pPresetNameDialog->setCaption(qtTrId(caption));
        m_pPresetNameDialog->setDescription(qtTrId(description));
        m_pPresetNameDialog->setMaxInputLength(29);
        m_pPresetNameDialog->showWithText(text);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase) << "Hotkeys page: the set name dialog failed -" << exception.what();
    }
}

void THotkeysQMLOptionsPage::requestAddPreset()
{
    // The texts are translation ids and must match the catalogue letter for letter, odd spelling
    // included; qtTrId returns the id itself when it finds no translation.
    askForPresetName(EPendingPresetOperation::Add, "add_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestRenameCurrentPreset()
{
    askForPresetName(EPendingPresetOperation::Rename, "rename_hokey_preset_caption", "rename_hokey_preset_text",
                     m_Options.currentHotkeySetName);
}

void THotkeysQMLOptionsPage::requestCloneCurrentPreset()
{
    askForPresetName(EPendingPresetOperation::Clone, "copy_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestRemoveCurrentPreset()
{
    m_bRemovePending = true;
    m_pRemoveConfirmation->showMessage(qtTrId("delete_hokey_caption"),
                                       qtTrId("delete_hokey_text").arg(m_Options.currentHotkeySetName),
                                       orvan::gamewindow::TMessageDialogButton::okCancelButtons());
}

void THotkeysQMLOptionsPage::onPresetTextEntered(QString EnteredText)
{
    const EPendingPresetOperation operation = m_PendingPresetOperation;
    // Reset before anything else, so that a second signal from the same dialog finds None and
    // changes nothing. An empty name ends the operation as well.
    m_PendingPresetOperation = EPendingPresetOperation::None;
    if (EnteredText.isEmpty())
        return;
    // A copy is needed, because the cases below change the current set name while the old one is
    // still in use.
    const QString current = m_Options.currentHotkeySetName;
    switch (operation) {
    case EPendingPresetOperation::Add:
        m_Options.setBindings(EnteredText, defaultHotkeyBindings(QStringLiteral("GlobalShortcuts")));
        m_Options.setCurrentHotkeySet(EnteredText);
        break;
    case EPendingPresetOperation::Clone:
        m_Options.setBindings(EnteredText, m_Options.bindings(current));
        // A clone takes the action bar mappings along with the bindings; a newly added set gets
        // only default bindings.
        m_Options.setActionBarMappings(EnteredText, m_Options.actionBarMappings(current));
        m_Options.setCurrentHotkeySet(EnteredText);
        break;
    case EPendingPresetOperation::Rename:
        // Renaming leaves the bindings as they are, so this case announces the new names and
        // returns without a rebuild. Entering the same name again moves nothing.
        if (EnteredText != current) {
            m_Options.renameHotkeySet(current, EnteredText);
            m_Options.currentHotkeySetName = EnteredText;
        }
        emit hotkeySetsChanged();
        return;
    case EPendingPresetOperation::None:
        return;
    }
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::onMessageDialogConfirmed()
{
    // Only a confirmation that follows requestRemoveCurrentPreset may delete a set, and the flag
    // is used up by it, so one request removes one set at most.
    if (!m_bRemovePending)
        return;
    m_bRemovePending = false;
    m_Options.hotkeySets.erase(m_Options.currentHotkeySetName);
    // The first remaining set becomes the current one before the signals go out, so that the view
    // and the rebuilt rows already refer to it.
    if (!m_Options.hotkeySets.empty())
        m_Options.setCurrentHotkeySetIndex(0);
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

// Menu commands and dialogs work with indexes into m_Rows, while QML knows visible positions. If
// the first two rows are hidden, visible position 0 becomes index 2. No such row gives -1, which
// then stands for a new row.
int THotkeysQMLOptionsPage::wholeListIndex(int visiblePosition) const
{
    const TOrvanHotkeyActionSettingQmlWrapper* pRow = visibleRow(visiblePosition);
    if (!pRow)
        return -1;
    return static_cast<int>(std::find(m_Rows.begin(), m_Rows.end(), pRow) - m_Rows.begin());
}

void THotkeysQMLOptionsPage::requestEditActionForHotkey(int HotkeyActionSettingIndex)
{
    try {
        const std::shared_ptr<orvan::gamewindow::TContextMenuController> pMenu = orvan::gamewindow::globalContextMenu();
        if (!pMenu)
            return;
        const int rowIndex = wholeListIndex(HotkeyActionSettingIndex);
        const TOrvanHotkeyActionSettingQmlWrapper* pRow =
            rowIndex < 0 ? nullptr : m_Rows[static_cast<std::size_t>(rowIndex)];
        // A spell is stored as ordinary chat text, so it is recognised by parsing that text. Spell
        // and text exclude each other here, and each row is offered "edit" for just the kind it
        // holds.
        const bool spellRow = pRow && spellOfText(pRow->actionSetting().chatText).spell != 0;
        const bool textRow = pRow && !pRow->actionSetting().chatText.isEmpty() && !spellRow;
        const bool objectRow = pRow && pRow->actionSetting().objectTypeId != 0;
        const auto entryText = [](bool edit, const char* kind) {
            return qtTrId(edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(kind));
        };
        // The menu is shared through globalContextMenu(), so entries left by an earlier user have
        // to go first.
        pMenu->clearEntries();
        QPointer<THotkeysQMLOptionsPage> pPage(this);
        const auto addEntry = [&](const QString& text, void (THotkeysQMLOptionsPage::*command)(int)) {
            orvan::gamewindow::TContextMenuEntryItem* pEntry = pMenu->addEntry(text, QString());
            // The row index is copied into the command, since the menu outlives this call. The
            // list may change in the meantime, which is why each command checks the index against
            // m_Rows again.
            connect(pEntry, &orvan::gamewindow::TContextMenuEntryItem::triggered, this, [pPage, command, rowIndex] {
                if (pPage)
                    (pPage.data()->*command)(rowIndex);
            });
        };
        addEntry(entryText(spellRow, "actionbar_contextmenu_spell"), &THotkeysQMLOptionsPage::assignSpellToRow);
        addEntry(entryText(objectRow, "actionbar_contextmenu_object"), &THotkeysQMLOptionsPage::assignObjectToRow);
        addEntry(entryText(textRow, "actionbar_contextmenu_text"), &THotkeysQMLOptionsPage::assignTextToRow);
        // Clearing is offered only where there is content to clear, so a new row or a row of a
        // named action does not get the entry.
        if (spellRow || textRow || objectRow) {
            pMenu->addSeparator();
            addEntry(qtTrId("actionbar_contextmenu_clear_action"), &THotkeysQMLOptionsPage::clearRow);
        }
        pMenu->showMenu();
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: the action menu of row" << HotkeyActionSettingIndex << "failed -" << exception.what();
    }
}

void THotkeysQMLOptionsPage::requestAddNewCustomHotkey()
{
    // No row has position -1, so the menu offers only "assign" entries and the chosen dialog
    // creates the row.
    requestEditActionForHotkey(-1);
}

// A menu built for a new row (-1 or past the rows) opens the dialogs empty;
// what they return for that index becomes a new row.
void THotkeysQMLOptionsPage::assignSpellToRow(int rowIndex)
{
    try {
        // The row index travels through the dialog in the place of a button id and comes back with
        // the result, where rowForAssignment reads it as a row index again.
        const auto index = static_cast<orvan::gamewindow::TActionButtonID>(rowIndex);
        const bool existing = rowIndex >= 0 && rowIndex < static_cast<int>(m_Rows.size());
        const game::TSpellFormula formula =
            existing ? spellOfText(m_Rows[static_cast<std::size_t>(rowIndex)]->actionSetting().chatText)
                     : game::TSpellFormula{};
        // Content that does not parse as a spell, such as plain text, opens the dialog as for a
        // new assignment; the row keeps its text until the player accepts.
        if (formula.spell != 0)
            m_pSpellDialog->openForEdit(index, formula.spell, formula.parameter);
        else
            m_pSpellDialog->openForNewAssignment(index);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: the spell dialog for row" << rowIndex << "failed -" << exception.what();
    }
}

void THotkeysQMLOptionsPage::assignObjectToRow(int rowIndex)
{
    try {
        const auto index = static_cast<orvan::gamewindow::TActionButtonID>(rowIndex);
        const bool existing = rowIndex >= 0 && rowIndex < static_cast<int>(m_Rows.size());
        const THotkeyActionSetting setting =
            existing ? m_Rows[static_cast<std::size_t>(rowIndex)]->actionSetting() : THotkeyActionSetting();
        // The dialog starts from the row's object, use type and smart mode; a row with no object
        // starts empty but keeps its index, so the result still lands in it.
        if (setting.objectTypeId != 0)
            m_pObjectDialog->openForEdit(index, objectTypeOfSetting(setting), setting.useType,
                                         setting.useEquipSmartMode, false);
        else
            m_pObjectDialog->openForNewAssignment(index);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: the object dialog for row" << rowIndex << "failed -" << exception.what();
    }
}

void THotkeysQMLOptionsPage::assignTextToRow(int rowIndex)
{
    try {
        const auto index = static_cast<orvan::gamewindow::TActionButtonID>(rowIndex);
        const bool existing = rowIndex >= 0 && rowIndex < static_cast<int>(m_Rows.size());
        const THotkeyActionSetting setting =
            existing ? m_Rows[static_cast<std::size_t>(rowIndex)]->actionSetting() : THotkeyActionSetting();
        if (!setting.chatText.isEmpty())
            m_pTextDialog->openForEdit(index, setting.chatText, setting.sendAutomatically);
        else
            m_pTextDialog->openForNewAssignment(index);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: the text dialog for row" << rowIndex << "failed -" << exception.what();
    }
}

// The row is taken out of m_Rows before the write-back, so its bindings are missing from the new
// table. The rebuild then deletes only listed rows, which leaves the removed one to be deleted
// here.
void THotkeysQMLOptionsPage::clearRow(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_Rows.size()))
        return;
    const auto position = m_Rows.begin() + rowIndex;
    TOrvanHotkeyActionSettingQmlWrapper* pRemoved = *position;
    m_Rows.erase(position);
    if (m_pRecordedRow == pRemoved)
        m_pRecordedRow = nullptr;
    writeBackHotkeyList(true);
    rebuildHotkeyList();
    // QML may still hold it until the model change reaches the view.
    pRemoved->deleteLater();
}

// An index at or past the end adds an empty row and sets created. The caller has to fill that row
// before finishAssignment, because empty settings are not written back and the row would vanish
// with the rebuild.
TOrvanHotkeyActionSettingQmlWrapper* THotkeysQMLOptionsPage::rowForAssignment(orvan::gamewindow::TActionButtonID index,
                                                                              bool& created)
{
    created = index >= m_Rows.size();
    if (!created)
        return m_Rows[index];
    auto* pRow = new TOrvanHotkeyActionSettingQmlWrapper(THotkeyActionSetting());
    m_Rows.push_back(pRow);
    return pRow;
}

// An existing row updates the view through its own changed signal and keeps its place until the
// next rebuild. A new row needs the rebuild to be sorted and given its visibility. After that the
// pointer from rowForAssignment is no longer valid.
void THotkeysQMLOptionsPage::finishAssignment(bool created)
{
    writeBackHotkeyList(true);
    if (created)
        rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction(
    orvan::gamewindow::TActionButtonID HotkeyActionSettingIndex,
    orvan::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
    orvan::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode)
{
    try {
        const THotkeyActionSetting setting =
            orvan::gamewindow::objectHotkeySetting(ObjectAppearanceInstanceTypeID, UseObjectType, UseEquipSmartMode);
        bool created = false;
        TOrvanHotkeyActionSettingQmlWrapper* pRow = rowForAssignment(HotkeyActionSettingIndex, created);
        // Only the setting and the picture are replaced. The keys are kept apart from the setting
        // in the row, so they now trigger the new object.
        pRow->setActionSetting(setting);
        pRow->setAppearanceInstance(objectInstanceOf(setting));
        finishAssignment(created);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: cannot assign an object to row" << HotkeyActionSettingIndex << "-" << exception.what();
    }
}

void THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction(orvan::gamewindow::TActionButtonID HotkeyActionSettingIndex,
                                                          QString Text, bool SendAutomatically)
{
    try {
        // Starting from an empty setting drops whatever the row did before, such as using an
        // object, while its keys stay.
        THotkeyActionSetting setting;
        // Longer input is cut to the limit instead of being refused.
        setting.chatText = Text.left(THotkeyActionSetting::maxChatTextLength);
        setting.sendAutomatically = SendAutomatically;
        bool created = false;
        rowForAssignment(HotkeyActionSettingIndex, created)->setActionSetting(setting);
        finishAssignment(created);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: cannot assign a text to row" << HotkeyActionSettingIndex << "-" << exception.what();
    }
}

void THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction(orvan::gamewindow::TActionButtonID HotkeyActionSettingIndex,
                                                           quint16 Spell, QString Parameters)
{
    try {
        const QString formula = m_pSpellInfoStorage ? m_pSpellInfoStorage->spellFormula(Spell, Parameters) : QString();
        // Without a formula there is no text to bind, so the row keeps its old content.
        if (formula.isEmpty()) {
            qCWarning(lcDialogControllerBase)
                << "Hotkeys page: no spell" << Spell << "for row" << HotkeyActionSettingIndex;
            return;
        }
        // A spell is kept as its formula text and sent automatically. spellOfText recognises it
        // again later, so the menu can offer to edit it as a spell.
        onTextAssignedToHotkeyAction(HotkeyActionSettingIndex, formula, true);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase) << "Hotkeys page: cannot assign spell" << Spell << "to row"
                                          << HotkeyActionSettingIndex << "-" << exception.what();
    }
}

} // namespace orvan::config
