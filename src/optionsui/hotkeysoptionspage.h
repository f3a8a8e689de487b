// The hotkeys page of the options dialog: the hotkey sets of the options in
// three views (the named standard actions, the action-button triggers and the
// player's own texts, spells and objects), edited on a copy that Apply hands
// back whole. Each edit goes into the copy at once, so switching views, sets
// or chat modes shows the edited state.
#pragma once

#include "config/hotkeyoptions.h"
#include "config/optionpagebase.h"
#include "hotkeysui/assignactiondialogcontrollers.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::game {
class IGameSession;
class TSpellInfoStorage;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::gamewindow {
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TRecordKeyboardShortcutDialogController;
} // namespace orvan::gamewindow

namespace orvan::config {

// One row of the page: one action setting with at most two keys.
class TOrvanHotkeyActionSettingQmlWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString firstHotkeyText READ firstHotkeyText NOTIFY changed)
    Q_PROPERTY(QString secondHotkeyText READ secondHotkeyText NOTIFY changed)
    Q_PROPERTY(QString chatText READ chatText WRITE setChatText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isChatText READ isChatText NOTIFY changed)
    Q_PROPERTY(bool isUseObject READ isUseObject NOTIFY changed)
    Q_PROPERTY(bool isUseWithObject READ isUseWithObject NOTIFY changed)
    Q_PROPERTY(bool isStaticAction READ isStaticAction NOTIFY changed)
    Q_PROPERTY(int useObjectType READ useObjectType WRITE setUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled WRITE setSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically WRITE setSendAutomatically NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY changed)
    Q_PROPERTY(uint objectID READ objectID NOTIFY changed)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY changed)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
                   changed)
    Q_PROPERTY(orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection NOTIFY changed)

public:
    TOrvanHotkeyActionSettingQmlWrapper(THotkeyActionSetting setting, QObject* pParent = nullptr);

    const THotkeyActionSetting& actionSetting() const { return m_Setting; }
    // Emits changed() only when the setting differs.
    void setActionSetting(const THotkeyActionSetting& setting);
    // The object an object row shows; always emits changed().
    void setAppearanceInstance(std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance);
    // Whether the page's model shows the row; set by each list build.
    bool isVisible() const { return m_bVisible; }
    void setVisible(bool visible) { m_bVisible = visible; }
    QKeySequence firstKey() const { return m_FirstKey; }
    QKeySequence secondKey() const { return m_SecondKey; }
    void setFirstKey(const QKeySequence& key);
    void setSecondKey(const QKeySequence& key);

    QString firstHotkeyText() const;
    QString secondHotkeyText() const;
    QString chatText() const { return m_Setting.chatText; }
    // A text takes the place of the object.
    void setChatText(const QString& text);
    bool isEmpty() const { return m_Setting.isEmpty(); }
    bool isChatText() const { return !m_Setting.chatText.isEmpty(); }
    bool isUseObject() const { return m_Setting.objectTypeId != 0; }
    bool isUseWithObject() const { return m_Setting.useType != EHotkeyUseObjectType::Use; }
    bool isStaticAction() const { return !m_Setting.action.isEmpty(); }
    int useObjectType() const { return static_cast<int>(m_Setting.useType); }
    // A value outside 1 .. 4 stores 0 (Use).
    void setUseObjectType(int useType);
    bool canHaveSmartMode() const { return m_bCanHaveSmartMode; }
    bool smartModeEnabled() const { return m_Setting.useEquipSmartMode; }
    void setSmartModeEnabled(bool enabled);
    bool sendAutomatically() const { return m_Setting.sendAutomatically; }
    void setSendAutomatically(bool sendAutomatically);
    QString descriptionText() const { return m_Setting.descriptionText(); }
    QColor descriptionColor() const;
    uint objectID() const;
    // The count of a cumulative object, else 1.
    uint objectCount() const;
    orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    orvan::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;

signals:
    void changed();

private:
    void replaceSetting(const THotkeyActionSetting& setting);

    THotkeyActionSetting m_Setting;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pInstance;
    QKeySequence m_FirstKey;
    QKeySequence m_SecondKey;
    // No row offers the smart mode of an equip use.
    const bool m_bCanHaveSmartMode = false;
    bool m_bVisible = true;
};

class THotkeysQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(EHotkeyMode hotkeyMode READ hotkeyMode NOTIFY hotkeyModeChanged)
    Q_PROPERTY(bool autoSwitchHotkeyPreset READ autoSwitchHotkeyPreset WRITE setAutoSwitchHotkeyPreset NOTIFY
                   autoswitchHotkeyPresetChanged)
    Q_PROPERTY(bool chatModeOn READ chatModeOn WRITE setChatModeOn NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QStringList hotkeySetNamesModel READ hotkeySetNamesModel NOTIFY hotkeySetsChanged)
    Q_PROPERTY(int hotkeySetNamesIndex READ hotkeySetNamesIndex WRITE setHotkeySetNamesIndex NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QList<QObject*> hotkeyModel READ hotkeyModel NOTIFY hotkeyListModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY hotkeyListModelChanged)

public:
    enum EHotkeyMode {
        DefaultHotkeys = 0,
        ActionButtons = 1,
        CustomHotkeys = 2,
    };
    Q_ENUM(EHotkeyMode)

    // The spell storage recognises spells in chat texts (none without it);
    // the factory makes the objects of object rows (none without it).
    THotkeysQMLOptionsPage(QQmlEngine* pEngine, QQuickItem* pDialogParentItem,
                           std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager,
                           const orvan::game::TSpellInfoStorage* pSpellInfoStorage = nullptr,
                           std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> pFactory = nullptr,
                           QObject* pParent = nullptr);
    ~THotkeysQMLOptionsPage() override;

    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

    EHotkeyMode hotkeyMode() const { return m_HotkeyMode; }
    void setHotkeyMode(EHotkeyMode mode);
    bool autoSwitchHotkeyPreset() const { return m_Options.autoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool autoSwitch);
    bool chatModeOn() const { return m_bChatModeOn; }
    void setChatModeOn(bool chatModeOn);
    QStringList hotkeySetNamesModel() const { return m_Options.sortedHotkeySetNames(); }
    int hotkeySetNamesIndex() const { return m_Options.currentHotkeySetIndex(); }
    void setHotkeySetNamesIndex(int index);
    QList<QObject*> hotkeyModel() const;
    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& filter);

    const THotkeyOptions& hotkeyOptions() const { return m_Options; }
    // Which modifiers turn the character; their keys count as occupied.
    void setRotationModifiers(bool alt, bool shift, bool ctrl);
    // The current view's bindings from the current set's defaults: a
    // vocation's name takes its own, any other name the global shortcuts.
    void resetHotkeyPage();
    // Drops one action bar's button assignments from the current set.
    void clearActionBarAssignments(quint8 actionBar);
    // The dialogs the page opens close with pOwner (the options dialog) and,
    // as its own, outlive sessions.
    void setDialogsOwner(QObject* pOwner);

    // The spell list of the spell dialog follows the session's character.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);

    // The page's dialogs, for their owner's tests.
    orvan::gamewindow::TGenericEnterTextDialogController& presetNameDialog() { return *m_pPresetNameDialog; }
    orvan::gamewindow::TMessageDialogController& removeConfirmation() { return *m_pRemoveConfirmation; }
    orvan::gamewindow::TAssignSpellActionDialogController& spellDialog() { return *m_pSpellDialog; }
    orvan::gamewindow::TAssignObjectActionDialogController& objectDialog() { return *m_pObjectDialog; }
    orvan::gamewindow::TAssignTextActionDialogController& textDialog() { return *m_pTextDialog; }
    // Every row, visible or not, in list order.
    const std::vector<TOrvanHotkeyActionSettingQmlWrapper*>& rows() const { return m_Rows; }

    // The entries of a row's action menu, by the row's position in the
    // whole list; -1 or a position past the rows stands for a new row, for
    // which clearing does nothing.
    void assignSpellToRow(int rowIndex);
    void assignObjectToRow(int rowIndex);
    void assignTextToRow(int rowIndex);
    void clearRow(int rowIndex);

    Q_INVOKABLE void requestAddPreset();
    Q_INVOKABLE void requestRenameCurrentPreset();
    Q_INVOKABLE void requestCloneCurrentPreset();
    Q_INVOKABLE void requestRemoveCurrentPreset();
    Q_INVOKABLE void requestEditActionForHotkey(int HotkeyActionSettingIndex);
    Q_INVOKABLE void requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex);
    Q_INVOKABLE void requestAddNewCustomHotkey();

signals:
    void hotkeyModeChanged();
    void autoswitchHotkeyPresetChanged();
    void hotkeySetsChanged();
    void hotkeyListModelChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence);
    void onPresetTextEntered(QString EnteredText);
    void onMessageDialogConfirmed();
    // The index is a position in the whole row list; -1 or a position past
    // the rows appends a new row without keys.
    void
    onObjectAssignedToHotkeyAction(orvan::gamewindow::TActionButtonID HotkeyActionSettingIndex,
                                   orvan::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
                                   orvan::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void onTextAssignedToHotkeyAction(orvan::gamewindow::TActionButtonID HotkeyActionSettingIndex, QString Text,
                                      bool SendAutomatically);
    void onSpellAssignedToHotkeyAction(orvan::gamewindow::TActionButtonID HotkeyActionSettingIndex, quint16 Spell,
                                       QString Parameters);

private:
    using TRows = std::vector<TOrvanHotkeyActionSettingQmlWrapper*>;

    quint8 chatMode() const;
    TRows buildHotkeyList() const;
    void rebuildHotkeyList();
    // The shown table from the rows; rows without keys keep a key-less
    // binding only when asked (edits do, store does not).
    void writeBackHotkeyList(bool keepRowsWithoutKeys);
    // The row at a whole-list position, or a new key-less row appended.
    TOrvanHotkeyActionSettingQmlWrapper* rowForAssignment(gamewindow::TActionButtonID index, bool& created);
    void finishAssignment(bool created);
    std::shared_ptr<appearances::TObjectAppearanceInstance> objectInstanceOf(const THotkeyActionSetting& setting) const;
    // The spell a chat text casts, 0 for none.
    game::TSpellFormula spellOfText(const QString& text) const;
    bool rowMatchesFilter(const TOrvanHotkeyActionSettingQmlWrapper& row) const;
    // The whole-list row of a visible position; null outside.
    TOrvanHotkeyActionSettingQmlWrapper* visibleRow(int position) const;

    THotkeyOptions m_Options;
    EHotkeyMode m_HotkeyMode = DefaultHotkeys;
    bool m_bChatModeOn = true;
    bool m_bRotateWithAlt = false;
    bool m_bRotateWithShift = false;
    bool m_bRotateWithCtrl = true;
    QString m_NameFilter;
    TRows m_Rows;
    TOrvanHotkeyActionSettingQmlWrapper* m_pRecordedRow = nullptr;
    QKeySequence m_RecordedKey;
    enum class EPendingPresetOperation {
        None,
        Add,
        Clone,
        Rename,
    };
    void askForPresetName(EPendingPresetOperation operation, const char* caption, const char* description,
                          const QString& text);
    // The whole-list position of a visible position; -1 outside.
    int wholeListIndex(int visiblePosition) const;

    EPendingPresetOperation m_PendingPresetOperation = EPendingPresetOperation::None;
    bool m_bRemovePending = false;
    std::unique_ptr<orvan::gamewindow::TRecordKeyboardShortcutDialogController> m_pRecordDialog;
    std::unique_ptr<orvan::gamewindow::TGenericEnterTextDialogController> m_pPresetNameDialog;
    std::unique_ptr<orvan::gamewindow::TMessageDialogController> m_pRemoveConfirmation;
    const orvan::game::TSpellInfoStorage* m_pSpellInfoStorage;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::unique_ptr<orvan::gamewindow::TAssignSpellActionDialogController> m_pSpellDialog;
    std::unique_ptr<orvan::gamewindow::TAssignObjectActionDialogController> m_pObjectDialog;
    std::unique_ptr<orvan::gamewindow::TAssignTextActionDialogController> m_pTextDialog;
};

} // namespace orvan::config
