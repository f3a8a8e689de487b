// The loot tracker's storage: the object types the player watches, with the
// pieces dropped since tracking began and the drops of the last minute with
// the creature that dropped them. A kill that drops a watched type is told in
// the chat and as a status text, and asks for a screenshot; with premium
// status types whose loot value reaches a threshold are watched on their
// own. The watched list and the threshold are the per-character part
// "itemtracking"; the recent drops are not stored.
#pragma once

#include "analysers/huntinganalyser.h"
#include "config/characterconfigurationbase.h"
#include "shared/timeunits/timeunits.h"

#include <QColor>
#include <QElapsedTimer>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::cyclopedia {

class TItemPriceStorage;

struct TTrackedItem
{
    TTrackedItem() = default;
    TTrackedItem(std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance, std::uint32_t startSeconds);

    std::shared_ptr<appearances::TObjectAppearanceInstance> appearanceInstance;
    std::uint16_t objectTypeId = 0;
    std::uint32_t trackingStart = 0;
    std::uint32_t dropCount = 0;
    bool automatic = false;
};

struct TDroppedLoot
{
    TDroppedLoot() = default;
    // One dropped stack of one kill: the stack's count for a cumulative
    // instance, else 1; it expires a minute after the kill.
    TDroppedLoot(const QString& monsterName, std::shared_ptr<appearances::TAppearanceInstance> pCreatureInstance,
                 const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObjectInstance, const QUuid& kill,
                 ::shared::TMilliseconds killTime, std::uint32_t killTimeSeconds);
    // The same with the object's type and pieces already read (the kill
    // message's handler reads them from the message and the type).
    TDroppedLoot(const QString& monsterName, std::shared_ptr<appearances::TAppearanceInstance> pCreatureInstance,
                 std::uint16_t objectType, std::uint32_t pieces, const QUuid& kill, ::shared::TMilliseconds killTime,
                 std::uint32_t killTimeSeconds);

    QUuid killId;
    std::uint16_t objectTypeId = 0;
    std::uint32_t count = 1;
    QString creatureName;
    std::shared_ptr<appearances::TAppearanceInstance> creatureOutfitInstance;
    ::shared::TMilliseconds expiry = 0;
    std::uint32_t dropTime = 0;
};

class TItemTrackingStorage : public config::ICharacterConfigurationBase, public IHuntingAnalyser
{
    Q_OBJECT

public:
    using TPremiumQuery = std::function<bool()>;
    // Tells a kill's drops: the chat line (colour markup) and the status text
    // (HTML), in the given colour. The chat session installs it.
    using TDropNotifier = std::function<void(const QString& chatText, const QString& statusHtml, const QColor& color)>;
    using TWallClock = std::function<qint64()>;

    static constexpr int premiumLimit = 50;
    static constexpr int freeLimit = 5;
    static constexpr ::shared::TMilliseconds recentDropLifetime = 60000;
    static constexpr int screenshotEvent = 52;
    // Milliseconds after the last change at which the notifications go out.
    static constexpr int updateInterval = 100;

    TItemTrackingStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory,
                         std::shared_ptr<config::TClientOptions> pClientOptions,
                         std::shared_ptr<TItemPriceStorage> pItemPrices, QObject* parent = nullptr);
    ~TItemTrackingStorage() override;

    // "itemtracking".
    QString configurationKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    // A file that does not read stays as the player left it.
    bool keepsUnreadableFileInPlace() const override { return true; }

    virtual void update(const ::shared::TMilliseconds& now);
    void advanceToFrame(::shared::TMilliseconds frameTime) override { update(frameTime); }
    void resetHunt() override { clearRecentDrops(); }

    bool startTracking(std::uint16_t objectTypeId, bool automatic, bool announce);
    bool stopTracking(std::uint16_t objectTypeId);
    bool isTracked(std::uint16_t objectTypeId) const;
    // The position among the first `limit()` entries, or -1.
    int findTrackedItem(std::uint16_t objectTypeId) const;
    std::vector<TDroppedLoot> dropsOfItem(std::uint16_t objectTypeId) const;
    void handleKillDrops(const std::vector<TDroppedLoot>& drops);
    // The name the cyclopedia's kill reply calls.
    void addDroppedLoot(const std::vector<TDroppedLoot>& drops) { handleKillDrops(drops); }
    // The widget's and the global reset's clearing.
    void clearTrackedItems();
    void clearRecentDrops();

    int limit() const;
    int trackedCount() const { return static_cast<int>(m_TrackedItems.size()); }
    bool hasPremium() const;
    const std::deque<TTrackedItem>& trackedItems() const { return m_TrackedItems; }
    const std::vector<TDroppedLoot>& recentDrops() const { return m_RecentDrops; }
    std::uint32_t autoTrackAboveValue() const { return m_AutoTrackAboveValue; }
    void setAutoTrackAboveValue(std::uint32_t value);
    // The entry's name: the appearance's own, the coins' texts, or "unknown".
    QString itemName(const TTrackedItem& item) const;

    void setPremiumQuery(TPremiumQuery premium) { m_Premium = std::move(premium); }
    void setDropNotifier(TDropNotifier notifier) { m_Notifier = std::move(notifier); }
    // Seconds since the epoch of the tracking start; the system clock unless
    // a test sets another.
    void setWallClock(TWallClock clock) { m_WallClock = std::move(clock); }

signals:
    void itemDropTracked(const orvan::cyclopedia::TTrackedItem& TrackedItem,
                         const orvan::cyclopedia::TDroppedLoot& Loot);
    void recentLootDropAddedOrRemoved();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void onMarketPricesAvailable();
    void onUpdateSignalTimerExpired();
    void onItemTrackingStorageOptionsChanged();

private slots:
    void onUpdateTimerTimeout();

private:
    void removeExpiredDrops(const ::shared::TMilliseconds& now);
    // (Re)starts the coalescing: the notifications go out `updateInterval`
    // ms after the last call.
    void restartUpdateTimer();
    std::shared_ptr<appearances::TObjectAppearanceInstance> makeInstance(std::uint16_t objectTypeId) const;
    // The chat line and status text of one kill's watched drops, named in
    // drop order.
    void notifyDrops(QStringList names, const QString& creature) const;

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pInstanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TItemPriceStorage> m_pItemPrices;
    TPremiumQuery m_Premium;
    TDropNotifier m_Notifier;
    TWallClock m_WallClock;
    std::uint32_t m_AutoTrackAboveValue = 0;
    std::deque<TTrackedItem> m_TrackedItems;
    std::vector<TDroppedLoot> m_RecentDrops;
    std::vector<TDroppedLoot> m_PendingDrops;
    QTimer m_UpdateTimer;
    QElapsedTimer m_SinceRestart;
    bool m_ConfigurationChanged = false;
    bool m_RecentDropsChanged = false;
    bool m_ScreenshotWanted = false;
    int m_ColorizeStyle = 0;
};

} // namespace orvan::cyclopedia

Q_DECLARE_METATYPE(orvan::cyclopedia::TTrackedItem)
Q_DECLARE_METATYPE(orvan::cyclopedia::TDroppedLoot)
