// One action bar of the game window: a row (bottom) or column (sides) of
// action buttons, shown in its place's "actionBarContainer" item. Its
// manager creates it while the bar is shown and drops it when it is hidden.
#pragma once

#include "config/hotkeyoptions.h"
#include "hotkeys/actionbarnumbering.h"
#include "instances/objectappearanceinstancetypeid.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "shared/timeunits/timeunits.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>

#include <memory>
#include <set>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TAppearanceType;
class TObjectAppearanceInstance;
} // namespace orvan::appearances
namespace orvan::container {
class TInventoryContainer;
class TObjectAppearanceInstanceInfoStorage;
} // namespace orvan::container

namespace orvan::chat {
class TChatModeManager;
}
namespace orvan::config {
class TActionBarOptions;
class TActionBarsQMLOptionsPage;
class TClientOptions;
} // namespace orvan::config
namespace orvan::game {
class IGameSession;
class TCooldownStorage;
class TPlayerData;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::config {
struct THotkeyActionSetting;
}

namespace orvan::gamewindow {

class TActionButtonController;
class TAssignObjectActionDialogController;
class TAssignPassiveAbilityActionDialogController;
class TAssignSpellActionDialogController;
class TAssignTextActionDialogController;
class TRecordKeyboardShortcutDialogController;
using TActionButtonID = quint32;

class TActionBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actionBarId READ actionBarIdForQml CONSTANT)
    Q_PROPERTY(bool vertical READ isVertical CONSTANT)
    Q_PROPERTY(QList<QObject*> actionButtonModel READ actionButtonModel CONSTANT)
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    Q_PROPERTY(int firstVisibleButtonId READ firstVisibleButtonId WRITE setFirstVisibleButtonId NOTIFY
                   firstVisibleButtonIdChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)
    Q_PROPERTY(QObject* buttonsDisplayOptions READ buttonsDisplayOptions NOTIFY buttonsDisplayOptionsChanged)

public:
    // Loads the bar's item into `pParentItem`; throws when the QML does not
    // load. Without an engine the bar has no item. The storages must outlive
    // the bar.
    TActionBarController(TActionBarID actionBarId, bool vertical, config::EClientOption lockOption,
                         std::shared_ptr<config::TClientOptions> pClientOptions,
                         std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                         std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                         game::TSpellInfoStorage* pSpellInfoStorage,
                         game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint32 buttonCount,
                         QQmlEngine* pEngine, QQuickItem* pParentItem, QQuickItem* pGameWindowItem);
    ~TActionBarController() override;

    TActionBarID actionBarId() const { return m_ActionBarId; }
    int actionBarIdForQml() const { return m_ActionBarId; }
    QList<QObject*> actionButtonModel() const { return m_ButtonModel; }
    QQuickItem* gameWindowQuickItem() const { return m_pGameWindowItem; }
    int firstVisibleButtonId() const { return m_FirstVisibleButtonId; }
    // What the buttons show (hotkey, amount, cooldown, tooltip), as the
    // action-bar options say; the page's defaults without client options.
    QObject* buttonsDisplayOptions() const;
    void setFirstVisibleButtonId(int buttonId);
    // Null for an id that names no button of the bar.
    TActionButtonController* button(TActionButtonID buttonId) const;
    bool isVertical() const { return m_bVertical; }
    bool isLocked() const;
    QQuickItem* quickItem() const { return m_pQuickItem; }

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    const std::shared_ptr<game::IGameSession>& gameSession() const { return m_pGameSession; }
    void updateWithTimestamp(::shared::TMilliseconds timestamp);
    void setFirstVisibleButtonIdCanBeSaved(bool canBeSaved) { m_bFirstVisibleButtonIdCanBeSaved = canBeSaved; }
    bool firstVisibleButtonIdCanBeSaved() const { return m_bFirstVisibleButtonIdCanBeSaved; }

    // The bar's own dialogs; the bar opens them from a button's menu.
    TAssignSpellActionDialogController& spellDialog() const { return *m_pSpellDialog; }
    TAssignObjectActionDialogController& objectDialog() const { return *m_pObjectDialog; }
    TAssignTextActionDialogController& textDialog() const { return *m_pTextDialog; }
    TAssignPassiveAbilityActionDialogController& passiveAbilityDialog() const { return *m_pPassiveAbilityDialog; }
    TRecordKeyboardShortcutDialogController* recordDialog() const { return m_pRecordDialog.get(); }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void firstVisibleButtonIdChanged();
    void lockedChanged();
    void buttonsDisplayOptionsChanged();

public slots:
    void onRequestContextMenu(orvan::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignSpellActionDialog(orvan::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignObjectActionDialog(orvan::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignTextActionDialog(orvan::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignPassiveAbilityActionDialog(orvan::gamewindow::TActionButtonID ButtonId);
    void onAssignHotkey(orvan::gamewindow::TActionButtonID ButtonId);
    void onClearAction(orvan::gamewindow::TActionButtonID ButtonId);
    void onObjectInfosChanged();
    void onEnableConditionsChanged();
    void onInventoryChanged();
    void onGameLoginSuccessful();
    void onRequestGetObjectInfos();
    // The buttons' actions, from the current hotkey set's mappings.
    void onActionBarMappingsChanged();
    void onActionBarCharacterOptionsChanged();
    void onActionBarCharacterOptionsChangedAsync();
    void onHotkeyOptionsChanged();
    void onActionBarsOptionsChanged();
    void onRequestAssignSpell(orvan::gamewindow::TActionButtonID ButtonId, quint16 Spell, QString Parameters);
    void onRequestAssignObject(orvan::gamewindow::TActionButtonID ButtonId,
                               orvan::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
                               orvan::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void onRequestAssignText(orvan::gamewindow::TActionButtonID ButtonId, QString Text, bool SendAutomatically);
    void onRequestAssignPassiveAbility(orvan::gamewindow::TActionButtonID ButtonId, quint8 PassiveAbility);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void closeAllDialogs();
    void onDropped(uint ButtonId);
    void onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
                       uint DestinationButtonId);
    void onSpellIconDropped(uint ButtonId, int SpellEnumId);

private slots:
    void onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence);

private:
    // Makes the button's object instance anew for the identifier and takes
    // it when it shows the same appearance type.
    void refreshObjectInstance(TActionButtonController& button,
                               const appearances::TObjectAppearanceInstanceTypeID& identifier);

    void applySetting(TActionButtonController& button, const config::THotkeyActionSetting& setting);
    // Writes the button's setting as the one given, nothing of the old kept.
    void replaceSetting(TActionButtonID buttonId, const config::THotkeyActionSetting& setting);
    void applyObjectSetting(TActionButtonController& button, const config::THotkeyActionSetting& setting);
    // The owned count of the object plus that of its linked type (the other
    // form of an object that expires while worn).
    quint32 ownedObjectCount(const appearances::TObjectAppearanceInstanceTypeID& identifier,
                             const appearances::TAppearanceType& type) const;
    // Smart equipping: which of the object's two forms the button shows.
    // Returns whether the shown form is worn.
    bool showWornForm(TActionButtonController& button, const container::TInventoryContainer& inventory);
    quint8 currentChatMode() const;
    void handleTutorialMarkerAction(const std::shared_ptr<input::IGameAction>& pGameAction);

    bool m_bFirstVisibleButtonIdCanBeSaved = true;
    TActionBarID m_ActionBarId;
    bool m_bVertical;
    config::EClientOption m_LockOption;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    game::TSpellInfoStorage* m_pSpellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    quint32 m_ButtonCount;
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pGameWindowItem;
    QPointer<QQuickItem> m_pQuickItem;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceFactory;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<config::TActionBarOptions> m_pActionBarOptions;
    bool m_bFirstVisibleButtonPending = false;
    // The objects whose information the server is asked for once the login
    // succeeded.
    QTimer m_ObjectInfoRequestTimer;
    std::set<appearances::TObjectAppearanceInstanceTypeID,
             appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>
        m_ObjectInfoRequests;
    bool m_bGameLoginSucceeded = false;
    std::set<quint16> m_LoggedUnknownObjectTypes;
    std::unique_ptr<TAssignSpellActionDialogController> m_pSpellDialog;
    std::unique_ptr<TAssignObjectActionDialogController> m_pObjectDialog;
    std::unique_ptr<TAssignTextActionDialogController> m_pTextDialog;
    std::unique_ptr<TAssignPassiveAbilityActionDialogController> m_pPassiveAbilityDialog;
    std::unique_ptr<TRecordKeyboardShortcutDialogController> m_pRecordDialog;
    std::unique_ptr<config::TActionBarsQMLOptionsPage> m_pDisplayOptions;
    TActionButtonID m_RecordingButtonId = 0;
    QKeySequence m_RecordingOriginalSequence;
    std::vector<std::shared_ptr<TActionButtonController>> m_Buttons;
    QList<QObject*> m_ButtonModel;
    int m_FirstVisibleButtonId = 0;
};

} // namespace orvan::gamewindow
