// The cyclopedia's boss-slots tab: the two slots the player opens with boss
// points and fills with a boss of the bosstiary for a loot bonus, and the
// day's boosted boss in a third slot. Changes go to the server; the slots
// change when its next boss-slots message arrives.
#pragma once

#include "bosstiaryui/namefiltersortproxymodel.h"
#include "cyclopedia/bosstiarytypes.h"
#include "gamewindowbase/cyclopediadialogtab.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QString>

#include <memory>

namespace orvan::gamewindow {

// One boss slot as the page shows it; filled afresh with every record. The
// page keeps the object, so a refill tells it that everything changed.
class TBossSlotQMLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(int numberOfKills READ numberOfKills NOTIFY changed)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY changed)
    Q_PROPERTY(int killBonus READ killBonus NOTIFY changed)
    Q_PROPERTY(QString priceForReset READ priceForReset NOTIFY changed)
    Q_PROPERTY(int resetPriceNumber READ resetPriceNumber NOTIFY changed)
    Q_PROPERTY(QString bossRaritySource READ bossRaritySource NOTIFY changed)
    Q_PROPERTY(QString bossRarityTooltip READ bossRarityTooltip NOTIFY changed)
    Q_PROPERTY(int killsForProwess READ killsForProwess NOTIFY changed)
    Q_PROPERTY(int killsForExpertise READ killsForExpertise NOTIFY changed)
    Q_PROPERTY(int killsForMastery READ killsForMastery NOTIFY changed)
    Q_PROPERTY(int unlockBosspoints READ unlockBosspoints NOTIFY changed)
    Q_PROPERTY(bool isInBoostedSlot READ isInBoostedSlot NOTIFY changed)

public:
    using QObject::QObject;

    // The slot and both grade tables come in together, and there is no other setter: a change of
    // the tables alone needs a new fill just as a change of the slot does.
    void fill(const bossbestiary::TBossSlot& slot, const bossbestiary::TBossGradeTable& unlockKills,
              const bossbestiary::TBossGradeTable& bossPoints);

    int raceID() const { return m_Slot.raceId; }
    QString name() const { return m_Slot.name; }
    bool unlocked() const { return m_Slot.unlocked; }
    // Details can be missing, and the slot then reads as 0 here and in the other number getters
    // below. A page must look at unlocked or raceID to tell that from a boss with no kills yet.
    int numberOfKills() const { return m_Slot.details ? static_cast<int>(m_Slot.details->kills) : 0; }
    int currentLootBonus() const { return m_Slot.details ? static_cast<int>(m_Slot.details->currentLootBonus) : 0; }
    int killBonus() const { return m_Slot.details ? static_cast<int>(m_Slot.details->killBonus) : 0; }
    QString priceForReset() const;
    int resetPriceNumber() const { return m_Slot.details ? static_cast<int>(m_Slot.details->resetPrice) : 0; }
    QString bossRaritySource() const;
    QString bossRarityTooltip() const;
    // The three thresholds are the columns of one row, fetched anew at each read, so they can't
    // get out of step with the slot or the table.
    int killsForProwess() const { return static_cast<int>(unlockKillsRow().prowess); }
    int killsForExpertise() const { return static_cast<int>(unlockKillsRow().expertise); }
    int killsForMastery() const { return static_cast<int>(unlockKillsRow().mastery); }
    int unlockBosspoints() const { return static_cast<int>(m_Slot.unlockBossPoints); }
    // The check for details comes first, as the flag lives inside them; a slot without details is
    // reported as not boosted.
    bool isInBoostedSlot() const { return m_Slot.details && m_Slot.details->isInBoostedSlot; }

signals:
    // Every property above names this one signal, so a single emission makes QML read them again
    // together. A property added later needs it as its NOTIFY too, or its bindings keep the old
    // value.
    void changed();

private:
    bossbestiary::TBossGradeValues unlockKillsRow() const;

    bossbestiary::TBossSlot m_Slot;
    // The braces give the tables defined values from the start, since the page can read the
    // getters before the first fill.
    bossbestiary::TBossGradeTable m_UnlockKills{};
    bossbestiary::TBossGradeTable m_BossPoints{};
};

// Rows of bosses to choose from for one slot. QML bindings on count are renewed by rowCountChanged
// alone, so that signal has to follow each change in the number of rows.
class TAssignableBossModel : public ::shared::TSimpleVectorAbstractListModel<bossbestiary::TAssignableBoss>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        // Counting starts above Qt::UserRole (256) to keep clear of Qt's own roles: the race id is
        // 257, the name 258, and so on. New roles belong at the end if the present numbers are to
        // stay.
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
    };

    explicit TAssignableBossModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const bossbestiary::TAssignableBoss& boss, int role) const override;
    // The boss points are shared by the whole model instead of being stored in the rows, so a new
    // table concerns the tooltips of rows already shown.
    void setBossPoints(const bossbestiary::TBossGradeTable& table);

signals:
    void rowCountChanged();

private:
    bossbestiary::TBossGradeTable m_BossPoints{};
};

// Puts a name filter in front of a model that it holds itself. The page reads the filtered rows
// from here, while the controller fills the model behind it.
class TAssignableBossSortProxyModel : public TNameFilterSortProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int raceIDRoleEnumValue READ raceIDRoleEnumValue CONSTANT)

public:
    explicit TAssignableBossSortProxyModel(QObject* pParent = nullptr);

    // The reference is good only as long as this proxy lives. Row numbers of this model are not
    // those of the proxy once a filter hides rows.
    TAssignableBossModel& bossModel() { return m_Model; }
    QString nameFilter() const { return nameFilterText(); }
    void setNameFilter(const QString& text);
    // Hands QML the number 257, with which a script can ask the proxy for a row's race id by role;
    // an enum value never changes, hence CONSTANT.
    int raceIDRoleEnumValue() const { return TAssignableBossModel::BossRaceIdRole; }
    // Goes through the setter, so clearing the text takes the same path as typing it.
    Q_INVOKABLE void resetFilter() { setNameFilter(QString()); }

signals:
    void filterChanged();

private:
    TAssignableBossModel m_Model;
};

// Joins the session's data to three slot objects and two boss lists that stay the same objects
// while their contents change. Clicks become requests and don't alter the slots directly.
class TBossSlotsDialogController : public ICyclopediaDialogTab
{
    Q_OBJECT
    Q_PROPERTY(int maximumBosspoints READ maximumBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentBosspoints READ currentBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY dataChanged)
    Q_PROPERTY(int nextLootBonus READ nextLootBonus NOTIFY dataChanged)
    Q_PROPERTY(qlonglong playerGold READ playerGold NOTIFY goldBalanceChanged)
    Q_PROPERTY(QObject* firstSlot READ firstSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* secondSlot READ secondSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* boostedSlot READ boostedSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* firstSlotBossList READ firstSlotBossList CONSTANT)
    Q_PROPERTY(QObject* secondSlotBossList READ secondSlotBossList CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/BossSlotsDialog.qml");

    explicit TBossSlotsDialogController(QObject* pParent = nullptr);
    ~TBossSlotsDialogController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) override;
    // The context carries no page state; its type alone says which tab to return to.
    TCyclopediaDialogContext captureContext() const override { return TBossSlotsCyclopediaContext(); }

    int maximumBosspoints() const;
    int currentBosspoints() const;
    int currentLootBonus() const;
    int nextLootBonus() const;
    // Gold is 64 bits wide, as a balance can pass the 2147483647 of an int. It has its own signal,
    // so a change of gold doesn't make the page read the slots again.
    qlonglong playerGold() const;
    // The address is that of a member and stays the same for the controller's life. New contents
    // reach the page through the slot's own changed signal, not through a new pointer.
    QObject* firstSlot() { return &m_FirstSlot; }
    QObject* secondSlot() { return &m_SecondSlot; }
    QObject* boostedSlot() { return &m_BoostedSlot; }
    QObject* firstSlotBossList() const { return m_pFirstList.get(); }
    QObject* secondSlotBossList() const { return m_pSecondList.get(); }
    // Dereferences without a check, so both lists have to exist from construction on and must not
    // be reset.
    TAssignableBossSortProxyModel& firstList() const { return *m_pFirstList; }
    TAssignableBossSortProxyModel& secondList() const { return *m_pSecondList; }
    const TBossSlotQMLInformation& slot(int which) const;

signals:
    void dataChanged();
    void goldBalanceChanged();

public slots:
    void showDialogTab() override;
    // Hiding the tab leaves slots, lists and filter texts as they are.
    void onDialogTabHidden() override {}
    // Nothing to restore; another tab's context is refused.
    void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onClearClicked(int SlotNumber);
    void onSelectClicked(int SlotNumber, int SelectedRaceID);

private slots:
    void onBossSlotsMessageData();
    void onBossPointsGrantedChanged();

private:
    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    // Each slot has a list of its own, so a name typed for one slot doesn't narrow the choice for
    // the other.
    std::unique_ptr<TAssignableBossSortProxyModel> m_pFirstList;
    std::unique_ptr<TAssignableBossSortProxyModel> m_pSecondList;
    // The slot objects are plain members and end with the controller. They go first, then the
    // lists, the connections and the session, in the reverse of this order.
    TBossSlotQMLInformation m_FirstSlot;
    TBossSlotQMLInformation m_SecondSlot;
    TBossSlotQMLInformation m_BoostedSlot;
};

} // namespace orvan::gamewindow
