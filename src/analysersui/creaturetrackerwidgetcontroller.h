// The creature trackers: the bestiary tracker lists the races whose
// bestiary progress the player tracks, the bosstiary tracker the tracked
// bosses with their cooldowns. A click opens the entry, a right click stops
// the tracking, and a menu sets the sort key and order.
#pragma once

#include "cyclopedia/creaturetrackerstorage.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QSortFilterProxyModel>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvan::gamewindow {

class TCreatureTrackerEntries;

// The tracked creatures with their completion and cooldown state.
class TCreatureTrackerModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        RaceIdRole = Qt::UserRole + 1,
        NameRole,
        CurrentKillsRole,
        KillsForDetails1Role,
        KillsForDetails2Role,
        KillsForDetails3Role,
        CompletionPercentRole,
        RemainingKillsRole,
        IsFullyUnlockedRole,
        CreatureHasCooldownRole,
        CooldownIsExpiredRole,
        CooldownEndRole,
        CooldownEndTextRole,
    };
    // Race id to the end of its cooldown, seconds since the epoch.
    using TBossCooldowns = std::map<std::uint16_t, std::uint32_t>;

    explicit TCreatureTrackerModel(QObject* pParent = nullptr);
    ~TCreatureTrackerModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(const std::vector<cyclopedia::TCreatureTrackerEntry>& entries);
    void applyBossCooldowns(const TBossCooldowns& cooldowns);
    // At most one pass per second of the given time.
    void updateCooldownTime(qint64 nowMs);
    qint64 currentGameTime() const { return m_CurrentTime; }

private:
    void emitCooldownRoles(int row);

    std::unique_ptr<TCreatureTrackerEntries> m_pEntries;
    qint64 m_CurrentTime = 0;
};

class TCreatureTrackerSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TCreatureTrackerSortProxyModel(QObject* pParent = nullptr);
    ~TCreatureTrackerSortProxyModel() override;

    TCreatureTrackerModel& trackerModel() { return m_Model; }
    int sortKey() const { return m_SortKey; }
    int sortOrder() const { return m_SortOrder; }
    // Re-sort only when the value changed; true then.
    bool setSortKey(int key);
    bool setSortOrder(int order);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TCreatureTrackerModel m_Model;
    int m_SortKey = 0;
    int m_SortOrder = 0;
};

class TCreatureTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* trackedCreatures READ trackedCreatures CONSTANT)
    Q_PROPERTY(EWidgetMode widgetMode READ widgetMode CONSTANT)

public:
    enum EWidgetMode {
        Bestiary = 0,
        Bosstiary = 1
    };
    Q_ENUM(EWidgetMode)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CreatureTrackerWidget.qml");

    TCreatureTrackerWidgetController(EWidgetMode mode, QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TCreatureTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QObject* trackedCreatures() const { return m_pProxy.get(); }
    EWidgetMode widgetMode() const { return m_Mode; }
    TCreatureTrackerSortProxyModel& trackedCreaturesModel() const { return *m_pProxy; }

    // The boss tracker's cooldowns, as its storage lists them (a later entry
    // of a race wins); the bosstiary tracker reads them from the session's
    // boss tracker on each of its changes.
    void setBossCooldowns(const TCreatureTrackerModel::TBossCooldowns& cooldowns);

    Q_INVOKABLE void requestOpenBestiary();
    Q_INVOKABLE void requestContextMenu(uint RaceID, QString RaceName);
    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestOpenBestiaryEntry(uint RaceID);

public slots:
    void saveWidgetOptions() override;
    void onTrackedCreaturesChanged();
    void onBossCooldownsChanged();

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void refreshCooldownTime();
    void chooseSort(bool key, int value);

    EWidgetMode m_Mode;
    std::unique_ptr<TCreatureTrackerSortProxyModel> m_pProxy;
    TCreatureTrackerModel::TBossCooldowns m_BossCooldowns;
};

} // namespace orvan::gamewindow
