/*
 * Keeps a working copy of the hotkey options for a QML options page and shows one set and one chat
 * mode of it as a list of rows. loadFromClientOptions fills the copy, edits change m_Options, and
 * storeToClientOptions hands it back. The rows are derived data: when bindings change,
 * rebuildHotkeyList makes new rows and deletes the old ones, so no row pointer may be kept across
 * it. Dialog answers arrive by signal and are matched to their request through members: the
 * recorded row and key, the pending preset operation or the pending removal.
 */
#include "gamewindow/hotkeysoptionspage.h"

#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/gamewindowlogging.h"
#include "gamewindow/genericentertextdialogcontroller.h"
#include "gamewindow/messagedialogcontroller.h"
#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"
#include "hotkeys/hotkeyactionregistry.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvan::config {

namespace {

// Qt has a separate Backtab key for Tab pressed with Shift, so Shift+Backtab is shown as
// Shift+Tab. The text is for display and filtering; bindings are compared by the key sequence
// itself.
QString shownKeyText(const QKeySequence& key)
{
    QString text = key.toString(QKeySequence::NativeText);
    text.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"));
    return text;
}

// A null action gives false, because casting a null pointer yields null. Movement names therefore
// count as not being action buttons.
bool isActionButtonTrigger(const std::shared_ptr<orvan::input::IGameAction>& pAction)
{
    return std::dynamic_pointer_cast<orvan::input::TGameActionActionButtonTriggered>(pAction) != nullptr;
}

// The registry keeps no game action for the movement names.
bool isMovementAction(const QString& actionName)
{
    // A name missing from the registry is not a movement: it has to be present with a null action.
    const auto& registry = orvan::input::hotkeyActionRegistry();
    const auto found = registry.find(actionName);
    return found != registry.end() && !found->second;
}

// For these set names resetHotkeyPage asks for defaults under the same name; for others it uses
// GlobalShortcuts.
const QStringList& vocationSetNames()
{
    static const QStringList names{QStringLiteral("Knight"), QStringLiteral("Paladin"), QStringLiteral("Sorcerer"),
                                   QStringLiteral("Druid")};
    return names;
}

} // namespace

// A row is only a view of the bindings: a setting with up to two of its keys. Setting a key here
// changes no binding; that is done on m_Options.
TOrvanHotkeyActionSettingQmlWrapper::TOrvanHotkeyActionSettingQmlWrapper(THotkeyActionSetting setting, QObject* pParent)
    : QObject(pParent)
    , m_Setting(std::move(setting))
{
}

void TOrvanHotkeyActionSettingQmlWrapper::setFirstKey(const QKeySequence& key)
{
    // changed() is sent only for a real change, so QML does not evaluate its bindings again for
    // the same key.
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

// The first filled field decides, in the order chat text, object, action, passive ability. A
// setting with both a chat text and an object id gets white or grey, not one of the object
// colours.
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
        // Reached only when useType holds none of the listed values. The switch has no default, so
        // a compiler can warn when a new enumerator is left out.
        return {255, 0, 0};
    }
    if (!m_Setting.action.isEmpty())
        return {192, 192, 192};
    // A default-constructed QColor is invalid, which a caller can tell apart from the red of an
    // empty setting below.
    if (m_Setting.passiveAbility != 0)
        return {};
    return {255, 0, 0};
}

THotkeysQMLOptionsPage::THotkeysQMLOptionsPage(QQmlEngine* pEngine, QQuickItem* pDialogParentItem,
                                               std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager,
                                               QObject* pParent)
    : TOptionPageQMLWrapperBase(pParent)
    , m_pRecordDialog(std::make_unique<orvan::gamewindow::TRecordKeyboardShortcutDialogController>(
          std::move(pEventFilterManager), pEngine, pDialogParentItem))
    , m_pPresetNameDialog(
          std::make_unique<orvan::gamewindow::TGenericEnterTextDialogController>(pEngine, pDialogParentItem))
    , m_pRemoveConfirmation(std::make_unique<orvan::gamewindow::TMessageDialogController>(pEngine, pDialogParentItem))
{
    // Answers come back through these signals and not as return values, which is why the request
    // methods first leave their context in members.
    connect(m_pRecordDialog.get(), &orvan::gamewindow::TRecordKeyboardShortcutDialogController::keySequenceSelected,
            this, &THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting);
    connect(m_pPresetNameDialog.get(), &orvan::gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &THotkeysQMLOptionsPage::onPresetTextEntered);
    connect(m_pRemoveConfirmation.get(), &orvan::gamewindow::TMessageDialogController::acceptClicked, this,
            &THotkeysQMLOptionsPage::onMessageDialogConfirmed);
    m_pRemoveConfirmation->setCloseOnClick(true);
}

// The dialogs are members and outlive this body. They are disconnected first, so that a signal
// sent during their destruction does not reach a page that is already half destroyed.
THotkeysQMLOptionsPage::~THotkeysQMLOptionsPage()
{
    disconnect(m_pRecordDialog.get(), nullptr, this, nullptr);
    disconnect(m_pPresetNameDialog.get(), nullptr, this, nullptr);
    disconnect(m_pRemoveConfirmation.get(), nullptr, this, nullptr);
    // m_Rows is emptied before the signal, so a view that reads hotkeyModel again gets an empty
    // list and lets go of the rows before they are deleted.
    TRows old;
    old.swap(m_Rows);
    emit hotkeyListModelChanged();
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : old)
        delete pRow;
}

// Picks which of the set's tables is shown and edited, as a set keeps a separate table for each
// chat mode.
quint8 THotkeysQMLOptionsPage::chatMode() const
{
    return m_bChatModeOn ? hotkeyChatModeOn : hotkeyChatModeOff;
}

// Takes a copy, so edits stay in the page until storeToClientOptions. Loading again discards edits
// that were not stored.
void THotkeysQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    m_Options = options.getHotkeyOptions();
    m_bChatModeOn = options.getChatOptions().chatModeOn;
    m_bRotateWithAlt = options.getBoolOption(rotateWithAlt);
    m_bRotateWithShift = options.getBoolOption(rotateWithShift);
    m_bRotateWithCtrl = options.getBoolOption(rotateWithCtrl);
    m_NameFilter.clear();
    m_pRecordedRow = nullptr;
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    // Custom rows without keys are not kept.
    const QString& setName = m_Options.currentHotkeySetName;
    // The check skips the clean-up when the current name has no set behind it. The empty key
    // sequence is the key of a row that has none.
    if (m_Options.hotkeySets.count(setName) != 0)
        m_Options.removeBinding(setName, chatMode(), QKeySequence());
    options.setHotkeyOptions(m_Options);
    // The clean-up also changed m_Options, so the list is built again to match it.
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::setHotkeyMode(EHotkeyMode mode)
{
    if (mode == m_HotkeyMode)
        return;
    m_HotkeyMode = mode;
    emit hotkeyModeChanged();
    rebuildHotkeyList();
}

// No rebuild is needed, as the flag affects no row.
void THotkeysQMLOptionsPage::setAutoSwitchHotkeyPreset(bool autoSwitch)
{
    if (autoSwitch == m_Options.autoSwitchHotkeyPreset)
        return;
    m_Options.autoSwitchHotkeyPreset = autoSwitch;
    emit autoswitchHotkeyPresetChanged();
}

// Edits made in the other mode stay in m_Options; only the table that chatMode() picks changes.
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
    // The current set has to change before the signal and the rebuild, since both lead to reads of
    // it.
    m_Options.setCurrentHotkeySetIndex(index);
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

// The page still owns the returned rows. Filter and order are the same as in visibleRow, so a
// position in this model leads back to the same row.
QList<QObject*> THotkeysQMLOptionsPage::hotkeyModel() const
{
    QList<QObject*> visible;
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : m_Rows) {
        if (rowMatchesFilter(*pRow))
            visible.append(pRow);
    }
    return visible;
}

void THotkeysQMLOptionsPage::setNameFilter(const QString& filter)
{
    if (filter == m_NameFilter)
        return;
    m_NameFilter = filter;
    rebuildHotkeyList();
}

// These values are read when a key recording starts, to work out the occupied keys. No row shows
// them, so nothing is rebuilt.
void THotkeysQMLOptionsPage::setRotationModifiers(bool alt, bool shift, bool ctrl)
{
    m_bRotateWithAlt = alt;
    m_bRotateWithShift = shift;
    m_bRotateWithCtrl = ctrl;
}

// Replaces just the table of the current chat mode; the other mode's table and the action bar
// mappings stay. A set named Druid gets the Druid defaults, one named Hunting gets those of
// GlobalShortcuts, and a mode without defaults ends up empty.
void THotkeysQMLOptionsPage::resetHotkeyPage()
{
    const QString& current = m_Options.currentHotkeySetName;
    const QString defaultName = vocationSetNames().contains(current) ? current : QStringLiteral("GlobalShortcuts");
    const THotkeyTables defaults = defaultHotkeyBindings(defaultName);
    const auto table = defaults.find(chatMode());
    m_Options.setChatModeTable(current, chatMode(), table == defaults.end() ? THotkeyTable() : table->second);
    rebuildHotkeyList();
}

// Works on a copy that is written back whole. The rows come from the key bindings and not from
// these mappings, so the list stays as it is.
void THotkeysQMLOptionsPage::clearActionBarAssignments(quint8 actionBar)
{
    THotkeyActionBarMappings mappings = m_Options.actionBarMappings(m_Options.currentHotkeySetName);
    mappings.erase(actionBar);
    m_Options.setActionBarMappings(m_Options.currentHotkeySetName, mappings);
}

void THotkeysQMLOptionsPage::closeDialogs()
{
    m_pRecordDialog->requestClose();
    m_pPresetNameDialog->close();
    m_pRemoveConfirmation->close();
}

// Builds the rows from m_Options without touching m_Rows. They are created with new and belong to
// the caller, which has to delete them.
THotkeysQMLOptionsPage::TRows THotkeysQMLOptionsPage::buildHotkeyList() const
{
    TRows rows;
    const THotkeyTable table = [this] {
        const THotkeyTables tables = m_Options.bindings(m_Options.currentHotkeySetName);
        const auto found = tables.find(chatMode());
        return found == tables.end() ? THotkeyTable() : found->second;
    }();

    if (m_HotkeyMode == CustomHotkeys) {
        // One row per distinct setting, with its first and last key.
        for (const auto& [key, setting] : table) {
            // Settings with an action are listed in the registry-based modes below, and a wholly
            // empty setting would only give a blank row.
            if (!setting.action.isEmpty() || setting.isEmpty())
                continue;
            const auto existing = std::find_if(rows.begin(), rows.end(),
                                               [&](const auto* pRow) { return pRow->actionSetting() == setting; });
            // The loop runs key by key, so a setting bound to F1, F2 and F3 in that order is met
            // three times: F1 becomes the first key, F2 the second, and then F3 replaces F2. The
            // row shows F1 and F3.
            if (existing == rows.end()) {
                auto* pRow = new TOrvanHotkeyActionSettingQmlWrapper(setting);
                pRow->setFirstKey(key);
                rows.push_back(pRow);
            } else {
                (*existing)->setSecondKey(key);
            }
        }
        return rows;
    }

    for (const auto& [name, pAction] : orvan::input::hotkeyActionRegistry()) {
        // Splits the registry in two: in ActionButtons mode only button triggers pass, otherwise
        // only the rest, including the movement names with their null actions.
        if (isActionButtonTrigger(pAction) != (m_HotkeyMode == ActionButtons))
            continue;
        // A setting with nothing but the action name is what a bound setting has to equal to count
        // as this row's. The row is listed even when no key matches.
        THotkeyActionSetting setting;
        setting.action = name;
        auto* pRow = new TOrvanHotkeyActionSettingQmlWrapper(setting);
        int bound = 0;
        for (const auto& [key, bindingSetting] : table) {
            if (bindingSetting != setting)
                continue;
            if (bound == 0)
                pRow->setFirstKey(key);
            else
                pRow->setSecondKey(key);
            // Stops at the second match: with F1, F2 and F3 bound in that order the row shows F1
            // and F2, unlike a custom row, which keeps the last key.
            if (++bound == 2)
                break;
        }
        rows.push_back(pRow);
    }
    return rows;
}

void THotkeysQMLOptionsPage::rebuildHotkeyList()
{
    // The variable first holds the new rows. After the swap m_Rows has them, and old has the
    // previous rows, which are to be deleted.
    TRows old = buildHotkeyList();
    old.swap(m_Rows);
    // The recorded row is about to be deleted. A key that arrives afterwards finds null here and
    // is dropped.
    m_pRecordedRow = nullptr;
    // The signal comes before the deletion, so that views can move to the new rows while the old
    // objects still exist.
    emit hotkeyListModelChanged();
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : old)
        delete pRow;
}

bool THotkeysQMLOptionsPage::rowMatchesFilter(const TOrvanHotkeyActionSettingQmlWrapper& row) const
{
    if (m_NameFilter.isEmpty())
        return true;
    // The key texts are searched as they are shown and without regard to case, so the filter "f1"
    // also finds a row bound to F12.
    return row.descriptionText().contains(m_NameFilter, Qt::CaseInsensitive) ||
           row.firstHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive) ||
           row.secondHotkeyText().contains(m_NameFilter, Qt::CaseInsensitive);
}

// Counts only rows that pass the filter. If just rows 1 and 3 of m_Rows pass, position 0 gives row
// 1, position 1 gives row 3 and position 2 gives null.
TOrvanHotkeyActionSettingQmlWrapper* THotkeysQMLOptionsPage::visibleRow(int position) const
{
    if (position < 0)
        return nullptr;
    int visible = 0;
    for (TOrvanHotkeyActionSettingQmlWrapper* pRow : m_Rows) {
        if (!rowMatchesFilter(*pRow))
            continue;
        if (visible++ == position)
            return pRow;
    }
    return nullptr;
}

// KeySequenceIndex 0 means the first key and 1 the second; other values are ignored. The row and
// its present key are remembered, because the dialog's signal carries just the new key.
void THotkeysQMLOptionsPage::requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    // Exceptions are stopped and logged here, since Qt does not support them passing through
    // signal and slot calls.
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
        // The key being replaced is taken out, so the dialog does not get it as occupied. The key
        // in the row's other slot stays in.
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
        if (!m_pRecordedRow)
            return;
        // Checks that the row still has the key the recording began with. For a row with F1 and an
        // empty second slot, recording slot 1 remembers an empty sequence: it differs from F1 but
        // equals the second key, so the write goes ahead.
        const bool firstKey = m_pRecordedRow->firstKey() == m_RecordedKey;
        if (!firstKey && m_pRecordedRow->secondKey() != m_RecordedKey)
            return;
        writeKeyOfRecordedRow(m_RecordedKey, NewKeySequence);
    } catch (const std::exception& exception) {
        qCWarning(lcDialogControllerBase)
            << "Hotkeys page: cannot store the recorded key" << NewKeySequence << "-" << exception.what();
    }
}

// Replaces, adds or clears a key: an empty old key removes nothing, and an empty new key only
// unbinds. The removal has to come first, because with the same key on both sides the reverse
// order would delete the new binding.
void THotkeysQMLOptionsPage::writeKeyOfRecordedRow(const QKeySequence& oldKey, const QKeySequence& newKey)
{
    const QString& setName = m_Options.currentHotkeySetName;
    const THotkeyActionSetting setting = m_pRecordedRow->actionSetting();
    if (!oldKey.isEmpty())
        m_Options.removeBinding(setName, chatMode(), oldKey);
    // Binding a key again takes it from whichever row had it.
    if (!newKey.isEmpty())
        m_Options.setBinding(setName, chatMode(), newKey, setting);
    // This deletes the recorded row and resets m_pRecordedRow, so nothing after it may use that
    // pointer. The slot in which the new key appears follows from the table's order.
    rebuildHotkeyList();
}

void THotkeysQMLOptionsPage::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    // Object assignments complete a target selection here once the
    // assignment dialogs join the page.
    Q_UNUSED(pGameAction)
}

// The operation is noted before the dialog opens, because textEntered does not say which request
// it answers. Caption and description are translation ids, resolved here by qtTrId.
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

// Nothing is removed yet; the flag tells onMessageDialogConfirmed that an acceptance is meant for
// this request.
void THotkeysQMLOptionsPage::requestRemoveCurrentPreset()
{
    m_bRemovePending = true;
    m_pRemoveConfirmation->showMessage(qtTrId("delete_hokey_caption"),
                                       qtTrId("delete_hokey_text").arg(m_Options.currentHotkeySetName),
                                       orvan::gamewindow::TMessageDialogButton::okCancelButtons());
}

void THotkeysQMLOptionsPage::onPresetTextEntered(QString EnteredText)
{
    // Taken and reset at once, so a request is carried out at most once and an empty text drops
    // it.
    const EPendingPresetOperation operation = m_PendingPresetOperation;
    m_PendingPresetOperation = EPendingPresetOperation::None;
    if (EnteredText.isEmpty())
        return;
    // A copy and not a reference, so the old name stays available while the cases below change the
    // current one.
    const QString current = m_Options.currentHotkeySetName;
    switch (operation) {
    case EPendingPresetOperation::Add:
        m_Options.setBindings(EnteredText, defaultHotkeyBindings(QStringLiteral("GlobalShortcuts")));
        m_Options.setCurrentHotkeySet(EnteredText);
        break;
    case EPendingPresetOperation::Clone:
        // The key tables and the action bar mappings are held separately, so a clone has to copy
        // both, and both are read under the old name.
        m_Options.setBindings(EnteredText, m_Options.bindings(current));
        m_Options.setActionBarMappings(EnteredText, m_Options.actionBarMappings(current));
        m_Options.setCurrentHotkeySet(EnteredText);
        break;
    case EPendingPresetOperation::Rename:
        if (EnteredText != current) {
            m_Options.renameHotkeySet(current, EnteredText);
            m_Options.currentHotkeySetName = EnteredText;
        }
        // A rename leaves the bindings as they were, so the rows are kept and only the names are
        // announced.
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
    if (!m_bRemovePending)
        return;
    m_bRemovePending = false;
    m_Options.hotkeySets.erase(m_Options.currentHotkeySetName);
    // Index 0 makes one of the remaining sets current before the signal and the rebuild read it.
    if (!m_Options.hotkeySets.empty())
        m_Options.setCurrentHotkeySetIndex(0);
    emit hotkeySetsChanged();
    rebuildHotkeyList();
}

// Turns a position in the filtered view into an index in m_Rows: if only rows 1 and 3 pass the
// filter, position 1 gives 3. A position without a row gives -1, which the menu treats as a new
// row.
int THotkeysQMLOptionsPage::wholeListIndex(int visiblePosition) const
{
    const TOrvanHotkeyActionSettingQmlWrapper* pRow = visibleRow(visiblePosition);
    if (!pRow)
        return -1;
    return static_cast<int>(std::find(m_Rows.begin(), m_Rows.end(), pRow) - m_Rows.begin());
}

// Also serves a new custom hotkey: -1 leads to no row, so the entries are worded as assigning and
// the clear entry is left out.
void THotkeysQMLOptionsPage::requestEditActionForHotkey(int HotkeyActionSettingIndex)
{
    try {
        const std::shared_ptr<orvan::gamewindow::TContextMenuController> pMenu = orvan::gamewindow::globalContextMenu();
        if (!pMenu)
            return;
        const int rowIndex = wholeListIndex(HotkeyActionSettingIndex);
        const TOrvanHotkeyActionSettingQmlWrapper* pRow =
            rowIndex < 0 ? nullptr : m_Rows[static_cast<std::size_t>(rowIndex)];
        // Without the spell list a chat text counts as a text; the spell
        // entry recognises spells when the assignment dialogs join.
        const bool textRow = pRow && !pRow->actionSetting().chatText.isEmpty();
        const bool objectRow = pRow && pRow->actionSetting().objectTypeId != 0;
        const auto entryText = [](bool edit, const char* kind) {
            return qtTrId(edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign").arg(qtTrId(kind));
        };
        // The menu is shared, so the entries and commands of its previous use have to go first.
        pMenu->clearEntries();
        QPointer<THotkeysQMLOptionsPage> pPage(this);
        // Each command gets the index in the whole list, since clearRow looks it up in m_Rows
        // directly and not in the filtered view.
        const auto addEntry = [&](const QString& text, void (THotkeysQMLOptionsPage::*command)(int)) {
            orvan::gamewindow::TContextMenuEntryItem* pEntry = pMenu->addEntry(text, QString());
            connect(pEntry, &orvan::gamewindow::TContextMenuEntryItem::triggered, this, [pPage, command, rowIndex] {
                if (pPage)
                    (pPage.data()->*command)(rowIndex);
            });
        };
        addEntry(entryText(false, "actionbar_contextmenu_spell"), &THotkeysQMLOptionsPage::assignSpellToRow);
        addEntry(entryText(objectRow, "actionbar_contextmenu_object"), &THotkeysQMLOptionsPage::assignObjectToRow);
        addEntry(entryText(textRow, "actionbar_contextmenu_text"), &THotkeysQMLOptionsPage::assignTextToRow);
        if (textRow || objectRow) {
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
    requestEditActionForHotkey(-1);
}

// The spell, object and text assignment dialogs are shared with the action
// bars and open here once they are built; a new row (-1) opens them empty.
void THotkeysQMLOptionsPage::assignSpellToRow(int rowIndex)
{
    qCInfo(lcDialogControllerBase) << "Hotkeys page: the spell assignment dialog for row" << rowIndex
                                   << "is not available yet";
}

void THotkeysQMLOptionsPage::assignObjectToRow(int rowIndex)
{
    qCInfo(lcDialogControllerBase) << "Hotkeys page: the object assignment dialog for row" << rowIndex
                                   << "is not available yet";
}

void THotkeysQMLOptionsPage::assignTextToRow(int rowIndex)
{
    qCInfo(lcDialogControllerBase) << "Hotkeys page: the text assignment dialog for row" << rowIndex
                                   << "is not available yet";
}

// Removes the setting from every key it has in this chat mode, shown or not: a custom row bound to
// F1, F2 and F3 shows F1 and F3 but loses all three.
void THotkeysQMLOptionsPage::clearRow(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_Rows.size()))
        return;
    const THotkeyActionSetting setting = m_Rows[static_cast<std::size_t>(rowIndex)]->actionSetting();
    const QString& setName = m_Options.currentHotkeySetName;
    THotkeyTables tables = m_Options.bindings(setName);
    THotkeyTable kept;
    // tables is a copy, so if the chat mode has no table, the empty one added by this lookup does
    // not reach m_Options.
    for (const auto& [key, bound] : tables[chatMode()]) {
        if (bound != setting)
            kept.append(key, bound);
    }
    m_Options.setChatModeTable(setName, chatMode(), kept);
    rebuildHotkeyList();
}

} // namespace orvan::config
