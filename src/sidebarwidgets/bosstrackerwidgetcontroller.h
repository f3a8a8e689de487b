// The boss tracker widget: the tracked bosses with their looks and the time
// left on their cooldowns, filtered by name and sorted by remaining cooldown
// or by name; a boss opens the bosstiary searching for it. Its sort mode and
// size live in the character's sidebar options.
#pragma once

#include "bosstiaryui/namefiltersortproxymodel.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <map>
#include <memory>

namespace orvan::config {
class TSidebarOptions;
}

namespace orvan::gamewindow {

class TOutfitQmlModel;

enum class EBossTrackerSortMode {
    RemainingCooldown = 0,
    Name = 1,
};

// Rows are identified by the decimal text of their race ids, so "100" comes
// before "20".
struct TBossTrackingIdentifierLess
{
    bool operator()(const bossbestiary::TBossTrackingEntry& a, const bossbestiary::TBossTrackingEntry& b) const;
};
struct TBossTrackingIdentifierEqual
{
    bool operator()(const bossbestiary::TBossTrackingEntry& a, const bossbestiary::TBossTrackingEntry& b) const
    {
        return a.raceId == b.raceId;
    }
};

class TBossTrackerModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<bossbestiary::TBossTrackingEntry,
                                                             TBossTrackingIdentifierLess, TBossTrackingIdentifierEqual>
{
    Q_OBJECT

public:
    enum ERole {
        NameRole = Qt::UserRole + 1,
        BossRaceIdRole,
        OutfitRole,
        HasCooldownRole,
        CooldownEndStringRole,
        CooldownEndRole,
    };

    explicit TBossTrackerModel(QObject* pParent = nullptr);
    ~TBossTrackerModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const bossbestiary::TBossTrackingEntry& entry, int role) const override;
    // Rows keep their outfit objects; a changed row's object takes the new
    // look, a removed row's object goes once the views let go of it.
    void setItems(const TItems& items) override;

    // Milliseconds on the session clock; only a later second refreshes the
    // rows whose cooldown had not ended.
    void setCurrentTime(qint64 milliseconds);
    qint64 currentTime() const { return m_CurrentTime; }
    TOutfitQmlModel* outfitOf(cyclopedia::TMonsterRaceID raceId) const;

private:
    qint64 m_CurrentTime = 0;
    std::map<cyclopedia::TMonsterRaceID, TOutfitQmlModel*> m_Outfits;
};

class TBossTrackerSortProxyModel : public TNameFilterSortProxyModel
{
    Q_OBJECT

public:
    explicit TBossTrackerSortProxyModel(QObject* pParent = nullptr);

    TBossTrackerModel& trackerModel() { return m_Model; }
    EBossTrackerSortMode sortMode() const { return m_SortMode; }
    // True when the mode changed (and the rows were sorted anew).
    bool setSortMode(EBossTrackerSortMode mode);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TBossTrackerModel m_Model;
    EBossTrackerSortMode m_SortMode = EBossTrackerSortMode::RemainingCooldown;
};

class TBossTrackerWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(bool hasUnlockedAnyBosses READ hasUnlockedAnyBosses NOTIFY bossCountChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/BossTrackingWidget.qml");

    TBossTrackerWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TBossTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    QObject* bosses() const { return m_pProxy.get(); }
    TBossTrackerSortProxyModel& proxy() const { return *m_pProxy; }
    bool hasUnlockedAnyBosses() const;
    // The sort entry of the configuration menu: a new mode sorts anew; the
    // options are saved either way.
    void chooseSortMode(EBossTrackerSortMode mode);

    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestFilterByBossName(QString Filter);
    Q_INVOKABLE void requestOpenBosstiary(int BossRaceID);

signals:
    void bossCountChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onBossTrackingEntriesChanged();

private:
    std::unique_ptr<TBossTrackerSortProxyModel> m_pProxy;
};

} // namespace orvan::gamewindow
