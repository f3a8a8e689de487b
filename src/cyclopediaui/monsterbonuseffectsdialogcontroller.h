// The charms tab of the cyclopedia: every charm with its cost and state, the
// races a charm can still go to (filtered by name), the outfit of the race
// under consideration, and the confirmations of unlocking, assigning and
// removing, which go to the server; the storages' replies rebuild the lists.
#pragma once

#include "cyclopedia/monsterrace.h"
#include "cyclopediaui/bestiaryqmldata.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::appearances {
class TAppearanceInstance;
}
namespace orvan::game {
class TPremiumTimeStorage;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TMessageDialogController;

// One charm as QML sees it, frozen at the time of a rebuild. Nearly all its properties are
// CONSTANT, so a change in the charm is shown by replacing the object, not by altering it.
class TQmlMonsterBonusEffect : public TQmlRaceLookObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString resourceCostString READ resourceCostString CONSTANT)
    Q_PROPERTY(bool notEnoughResource READ notEnoughResource NOTIFY qmlNotEnoughResourceChanged)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(bool assigned READ assigned CONSTANT)
    Q_PROPERTY(int assignedMonsterRaceID READ assignedMonsterRaceID CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)

public:
    // The caller compares prices with balances and passes in the results, so the row needs no
    // access to the session. The appearance may be null.
    TQmlMonsterBonusEffect(const cyclopedia::TMonsterBonusEffect& charm, bool notEnoughForUnlocking,
                           bool notEnoughForRemoving, std::shared_ptr<appearances::TAppearanceInstance> pAppearance,
                           QObject* pParent = nullptr);
    ~TQmlMonsterBonusEffect() override;

    // Gives native code the full record; the sorting of the list reads the price from it.
    const cyclopedia::TMonsterBonusEffect& charm() const { return m_Charm; }
    int id() const { return m_Charm.id; }
    QString name() const { return m_Charm.name; }
    QString description() const { return m_Charm.description; }
    QString imageSource() const;
    QString resourceCostString() const;
    // An unlocked charm is judged by its removal price in gold, a locked one by its unlocking
    // price in points. A player with plenty of points but no gold can thus see the warning on
    // unlocked charms only.
    bool notEnoughResource() const { return unlocked() ? m_NotEnoughForRemoving : m_NotEnoughForUnlocking; }
    bool unlocked() const { return m_Charm.unlocked != 0; }
    // Race id 0 stands for no race, so assignedMonsterRaceID is meaningful only when this is true.
    bool assigned() const { return m_Charm.assignedRace != 0; }
    int assignedMonsterRaceID() const { return m_Charm.assignedRace; }
    bool hasAppearanceInstance() const { return m_pAppearance != nullptr; }

signals:
    void qmlNotEnoughResourceChanged();

private:
    // A copy, so the row stays valid when the storage replaces its own records.
    cyclopedia::TMonsterBonusEffect m_Charm;
    bool m_NotEnoughForUnlocking;
    bool m_NotEnoughForRemoving;
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearance;
};

// One entry in the list of races open to a charm: an id with the name already looked up, so that
// sorting and display need no further search. Like the charm rows it never changes and is replaced
// on a rebuild.
class TQmlMonsterInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    TQmlMonsterInfo(cyclopedia::TMonsterRaceID id, QString name, QObject* pParent = nullptr)
        : QObject(pParent)
        , m_Id(id)
        , m_Name(std::move(name))
    {
    }
    int id() const { return m_Id; }
    QString name() const { return m_Name; }

private:
    cyclopedia::TMonsterRaceID m_Id;
    QString m_Name;
};

// The selection is held as a charm id because rows move: unlocking a charm can carry it to the top
// of the list. The getters and setters for QML translate between the two.
class TMonsterBonusEffectsDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> monsterBonusEffects READ monsterBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QList<QObject*> monsterInfos READ monsterInfos NOTIFY qmlMonsterInfosChanged)
    Q_PROPERTY(int temporarySelectedMonsterRaceID READ temporarySelectedMonsterRaceID WRITE
                   setTemporarySelectedMonsterRaceID NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool hasTemporarySelectedMonsterAppearanceInstance READ hasTemporarySelectedMonsterAppearanceInstance
                   NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(int temporarySelectedMonsterIndex READ temporarySelectedMonsterIndex WRITE
                   setTemporarySelectedMonsterIndex NOTIFY qmlTemporarySelectedMonsterIndexChanged)
    Q_PROPERTY(bool canAssignMoreBonusEffects READ canAssignMoreBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QString unassignedMonstersNameFilter READ unassignedMonstersNameFilter WRITE
                   setUnassignedMonstersNameFilter NOTIFY qmlUnassignedMonstersNameFilterChanged)
    Q_PROPERTY(QString storeButtonTooltip READ storeButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(bool showStoreButtonTooltip READ showStoreButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(int selectedBonusEffectId READ selectedBonusEffectId WRITE setSelectedBonusEffectId NOTIFY
                   qmlSelectedBonusEffectIdChanged)
    Q_PROPERTY(uint temporarySelectedMonsterOutfitId READ temporarySelectedMonsterOutfitId NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterHeadColor READ temporarySelectedMonsterHeadColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterTorsoColor READ temporarySelectedMonsterTorsoColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterLegsColor READ temporarySelectedMonsterLegsColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterDetailColor READ temporarySelectedMonsterDetailColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterFirstAddOn READ temporarySelectedMonsterFirstAddOn NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterSecondAddOn READ temporarySelectedMonsterSecondAddOn NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)

public:
    // Marks an empty selection. It is the highest value of the 8-bit id, so a charm with id 255
    // could not be told from no selection.
    static constexpr std::uint8_t noBonusEffect = 255;
    // The remembered action: the protocol's unlock, assign and remove.
    enum class EPendingAction {
        Unlock = 0,
        Assign = 1,
        Remove = 2
    };

    // Engine and parent item are needed only to create the confirmation dialog; the controller
    // does not keep them.
    TMonsterBonusEffectsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TMonsterBonusEffectsDialogController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    // Independent of setGameSession: it has its own connection, so the two can be called in either
    // order and repeatedly. Null detaches the storage.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime);
    TCyclopediaDialogContext captureContext() const override;

    // The list is a copy but the objects in it are not. They belong to this controller and last
    // until the next rebuild, so native callers should not store the pointers.
    QList<QObject*> monsterBonusEffects() const { return m_BonusEffects; }
    QList<QObject*> monsterInfos() const { return m_MonsterInfos; }
    // 0 none, 1 premium without the improved charms, 2 no limit.
    int storeState() const;
    // The charm's id, or noBonusEffect; selectedBonusEffectId, despite its name, gives the row
    // instead.
    std::uint8_t selectedBonusEffect() const { return m_SelectedBonusEffect; }
    // The dialog is created in the constructor and never replaced, so the reference holds for the
    // controller's life.
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }

    uint temporarySelectedMonsterOutfitId() const;
    QColor temporarySelectedMonsterHeadColor() const;
    QColor temporarySelectedMonsterTorsoColor() const;
    QColor temporarySelectedMonsterLegsColor() const;
    QColor temporarySelectedMonsterDetailColor() const;
    bool temporarySelectedMonsterFirstAddOn() const;
    bool temporarySelectedMonsterSecondAddOn() const;

signals:
    // The way out for opening the store: this class creates the action and leaves running it to
    // the receiver.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // Stands for a new list and also for a change in canAssignMoreBonusEffects, so it can arrive
    // with the same row objects as before.
    void qmlMonsterBonusEffectsChanged();
    void qmlUnassignedMonstersNameFilterChanged();
    void qmlMonsterInfosChanged();
    // Shared by the race id, the appearance flag, the colours and the add-ons, which all change
    // together.
    void qmlTemporarySelectedMonsterOutfitChanged();
    void qmlTemporarySelectedMonsterIndexChanged();
    // Covers both the tooltip's text and its visibility. Both derive from storeState, so a change
    // in premium time or in the allowance has to raise it.
    void qmlStoreButtonTooltipChanged();
    void qmlSelectedBonusEffectIdChanged();

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    // This method and the next two take charm ids, whereas setSelectedBonusEffectId takes a row.
    // Mixing them up would address a different charm.
    void unlockBonusEffect(int BonusEffectId);
    void clearBonusEffect(int BonusEffectId);
    void assignBonusEffectToMonster(int BonusEffectId, int RaceId);
    QString findMonsterNameByRaceID(int RaceId) const;
    void onStoreButtonClicked();
    int temporarySelectedMonsterRaceID() const { return m_TemporaryRace; }
    void setTemporarySelectedMonsterRaceID(int RaceId);
    bool hasTemporarySelectedMonsterAppearanceInstance() const { return m_pTemporaryAppearance != nullptr; }
    int temporarySelectedMonsterIndex() const { return m_TemporaryIndex; }
    void setTemporarySelectedMonsterIndex(int Index);
    bool canAssignMoreBonusEffects() const;
    QString unassignedMonstersNameFilter() const { return m_NameFilter; }
    void setUnassignedMonstersNameFilter(const QString& Filter);
    QString storeButtonTooltip() const;
    // Hidden only when there is no limit, the same state in which storeButtonTooltip has no text.
    bool showStoreButtonTooltip() const { return storeState() != 2; }
    int selectedBonusEffectId() const;
    // Translates a row of the current list into a charm id before storing it. Once the list is
    // rebuilt, the same row may mean another charm.
    void setSelectedBonusEffectId(int Position);

private slots:
    void onMonsterBonusEffectsChanged();
    void onFullyUnlockedMonsterRaceInformationChanged();
    void onConfirmDialogAccepted();
    void onPlayerDataChanged();
    void onPlayerBonusPointsChanged();
    void onRemainingNumberOfAssignableBonusEffectsChanged();

private:
    // Looks the race up in the current session's storage; used both for the charm rows and for the
    // race under consideration.
    std::shared_ptr<appearances::TAppearanceInstance> findMonsterInfo(cyclopedia::TMonsterRaceID race) const;
    // The selection path that notifies QML, shared by the row setter and restoreContext.
    void selectCharm(std::uint8_t id);

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTime;
    // Kept apart from m_Connections because a change of session clears that manager, while the
    // premium storage stays attached.
    QMetaObject::Connection m_PremiumConnection;
    // Owning raw pointers: whatever is taken out of this list or the next has to be released, as
    // the rebuilds and the destructor do.
    QList<QObject*> m_BonusEffects;
    QList<QObject*> m_MonsterInfos;
    ::shared::TQtConnectionManager m_Connections;
    // Zero while no race is under consideration. The setter compares against it, so choosing the
    // same race twice does nothing.
    cyclopedia::TMonsterRaceID m_TemporaryRace = 0;
    // Cached so that the outfit getters need no search. It is looked up again whenever the list of
    // open races is rebuilt.
    std::shared_ptr<appearances::TAppearanceInstance> m_pTemporaryAppearance;
    qint32 m_TemporaryIndex = 0;
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    // Meaningful only once a request method has run; the default merely gives it a defined value.
    // Each new request overwrites the last, so only one can be waiting.
    EPendingAction m_PendingAction = EPendingAction::Unlock;
    // Written and read for Assign only; the other two actions leave an older value in place.
    cyclopedia::TMonsterRaceID m_RaceToReceive = 0;
    std::uint8_t m_SelectedBonusEffect = noBonusEffect;
    QString m_NameFilter;
    // The balances used for the rows' affordability flags. They describe the last rebuild, not the
    // present, and a difference from the live value is what calls for a new one.
    std::int32_t m_CopiedBonusPoints = 0;
    quint64 m_CopiedGold = 0;
};

} // namespace orvan::gamewindow
