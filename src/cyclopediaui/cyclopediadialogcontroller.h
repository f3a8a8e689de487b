// The cyclopedia dialog: one page with tabs, a navigation backlog for the
// back button, the gold and charm-point balances of its footer, opened by the
// open-cyclopedia game action on a tab and closed by the close action. It
// hosts the item, monsters, charms, map, character information, houses,
// bosstiary and boss-slots tabs.
#pragma once

#include "gamewindowbase/cyclopediadialogtab.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <deque>
#include <memory>

namespace orvan::input {
// Declared only, since pointers to these types are all this header needs. A source file that calls
// their members or builds one has to include the full header itself.
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input
namespace orvan::appearances {
class TAppearancesManager;
}
namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class TPremiumTimeStorage;
}
namespace orvan::minimap {
class TMinimapMarkerStorage;
}
namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace orvan::gamewindow {

// The tab controllers stay incomplete here. The inline accessors below can therefore return their
// pointers, but nothing in this header may call a member on them or convert them to a base class.
class TCyclopediaMapDialogController;
class TItemInfoDialogController;
class TMonsterDialogController;
class TMonsterBonusEffectsDialogController;
class TBosstiaryDialogController;
class TBossSlotsDialogController;
class TCharacterInfoDialogController;
class THousesInfoDialogController;

// The tab properties are CONSTANT, so QML may read each pointer once and never ask again: the tab
// objects have to exist before the page is loaded and must not be replaced while it lives. The
// balance properties share one notify signal, so a single goldBalanceChanged() refreshes the three
// strings and the number together.
class TCyclopediaDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* itemInfoDialogController READ itemInfoDialogControllerObject CONSTANT)
    Q_PROPERTY(QObject* monstersDialogController READ monstersDialogControllerObject CONSTANT)
    Q_PROPERTY(QObject* characterInfoDialogController READ characterInfoDialogControllerObject CONSTANT)
    Q_PROPERTY(QObject* bonusEffectsDialogController READ bonusEffectsDialogControllerObject CONSTANT)
    Q_PROPERTY(QObject* mapDialogController READ mapDialogControllerObject CONSTANT)
    Q_PROPERTY(QObject* housesDialogController READ housesDialogControllerObject CONSTANT)
    Q_PROPERTY(QObject* bosstiaryDialogController READ bosstiaryDialogControllerObject CONSTANT)
    Q_PROPERTY(QObject* bossSlotsDialogController READ bossSlotsDialogControllerObject CONSTANT)
    Q_PROPERTY(DialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString monsterBonusPointsString READ monsterBonusPointsString NOTIFY monsterBonusPointsChanged)
    Q_PROPERTY(bool backPossible READ backPossible NOTIFY navigationBacklogChanged)

public:
    static constexpr char qmlUrl[] = "qrc:/qml/CyclopediaDialog.qml";
    static constexpr std::size_t backlogLimit = 100;

    // These values are not the tab selectors carried by the open-cyclopedia action. The map tab,
    // for instance, asks for the houses with selector 5 while Houses is 6 here, and for a creature
    // with selector 1 while Monsters is 2. A selector therefore has to be translated, not cast.
    enum DialogTab {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
        Bosstiary = 7,
        BossSlots = 8
    };
    // Registers the names with the meta-object system, which lets the dialogTab property and the
    // slots taking a DialogTab be used from QML.
    Q_ENUM(DialogTab)

    TCyclopediaDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                                std::shared_ptr<config::TClientOptions> pOptions,
                                std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                                QObject* pParent = nullptr);
    // Must be defined where the tab classes are complete, because destroying the unique_ptr
    // members deletes objects whose types are only declared here.
    ~TCyclopediaDialogController() override;

    void close() override { closeDialog(); }
    void createQmlObject() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime);
    // The map tab's client-wide storages.
    void setMinimapStorages(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkers,
                            std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData);

    // The accessors lend out pointers that stay owned by the unique_ptr members. A caller must not
    // delete them or keep them beyond the life of this controller.
    TCyclopediaMapDialogController* mapDialogController() const { return m_pMapTab.get(); }
    TItemInfoDialogController* itemInfoDialogController() const { return m_pItemInfoTab.get(); }
    THousesInfoDialogController* housesDialogController() const { return m_pHousesTab.get(); }
    TMonsterDialogController* monstersDialogController() const { return m_pMonstersTab.get(); }
    TMonsterBonusEffectsDialogController* bonusEffectsDialogController() const { return m_pBonusEffectsTab.get(); }
    TCharacterInfoDialogController* characterInfoDialogController() const { return m_pCharacterInfoTab.get(); }
    ICyclopediaDialogTab* tabController(DialogTab tab) const;
    DialogTab dialogTab() const { return m_CurrentTab; }
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    qulonglong totalGoldBalance() const;
    QString totalGoldBalanceString() const;
    QString monsterBonusPointsString() const;
    // Derived from the backlog instead of stored, so it cannot disagree with it. QML learns of a
    // change only through navigationBacklogChanged(), which has to follow a change of the backlog
    // between empty and filled.
    bool backPossible() const { return !m_Backlog.empty(); }
    const std::deque<TCyclopediaDialogContext>& backlog() const { return m_Backlog; }
    void pushContext(const TCyclopediaDialogContext& context);

    // Renderings of a number, longest first, joined by U+009C.
    static QString lengthVariantString(quint64 value);
    // The same for a signed value, with a leading plus for a positive one
    // when asked.
    static QString lengthVariantString(qint32 value, bool withPlusSign);

signals:
    void dialogTabChanged();
    void goldBalanceChanged();
    void monsterBonusPointsChanged();
    void navigationBacklogChanged();

public slots:
    // The parameter type is spelled out in full because moc handles type names as text. A
    // shortened name may not be matched by string-based connections or by the meta-type lookup.
    virtual void showDialog(orvan::gamewindow::TCyclopediaDialogController::DialogTab Tab);
    virtual void
    captureNavigationBacklogContextIfNeedAndShowDialog(orvan::gamewindow::TCyclopediaDialogController::DialogTab Tab);
    void closeDialog();
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void requestClose();
    void requestTabSwitch(orvan::gamewindow::TCyclopediaDialogController::DialogTab Tab);
    void requestOpenManageQuickLootDialog();
    void requestBack();

private slots:
    void onSwitchToItemInfoDialogRequested(std::uint16_t AppearanceTypeID);

private:
    // The property getters return QObject* and are defined out of line, since the conversion from
    // a tab class to its base needs the complete class. They can stay private because the code
    // generated by moc runs as a member of this class.
    QObject* itemInfoDialogControllerObject() const;
    QObject* monstersDialogControllerObject() const;
    QObject* bonusEffectsDialogControllerObject() const;
    QObject* characterInfoDialogControllerObject() const;
    QObject* mapDialogControllerObject() const;
    QObject* bosstiaryDialogControllerObject() const;
    QObject* bossSlotsDialogControllerObject() const;
    QObject* housesDialogControllerObject() const;
    // The bosstiary's and boss slots' action selectors; the bosstiary's race
    // searches for that boss.
    bool showBossTab(qint32 selector, qint32 raceId);
    void switchToTab(DialogTab tab);
    void clearBacklog();
    // Static because the context alone decides: it is a variant, and the alternative it holds
    // tells which tab it was captured from.
    static DialogTab tabOfContext(const TCyclopediaDialogContext& context);

    ::shared::TQtConnectionManager m_Connections;
    // In the order of construction; destroyed in the reverse.
    std::unique_ptr<TItemInfoDialogController> m_pItemInfoTab;
    std::unique_ptr<TMonsterDialogController> m_pMonstersTab;
    std::unique_ptr<TCharacterInfoDialogController> m_pCharacterInfoTab;
    std::unique_ptr<TMonsterBonusEffectsDialogController> m_pBonusEffectsTab;
    std::unique_ptr<TCyclopediaMapDialogController> m_pMapTab;
    std::unique_ptr<THousesInfoDialogController> m_pHousesTab;
    std::unique_ptr<TBosstiaryDialogController> m_pBosstiaryTab;
    std::unique_ptr<TBossSlotsDialogController> m_pBossSlotsTab;
    // Starts at a value that belongs to no tab, so the first real tab always differs from the
    // current one.
    DialogTab m_CurrentTab = NoTabInitialState;
    // Shared ownership: the session stays alive at least as long as it is held here.
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    // A deque, so that entries can be taken off cheaply at either end.
    std::deque<TCyclopediaDialogContext> m_Backlog;
};

} // namespace orvan::gamewindow
