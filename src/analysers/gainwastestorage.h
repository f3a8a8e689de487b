// The loot and waste analysers' storage: one entry per object type for what
// the player loots and what he uses up, counted per minute over the last 75
// minutes and priced through the item price storage, giving per side a total
// since the last reset, a value per hour weighted towards the last 15
// minutes, and the 60-minute history behind the graphs. The widgets' display
// choices are the per-character part "gainandwaste".
#pragma once

#include "analysers/huntinganalyser.h"
#include "analysers/minutecounts.h"
#include "config/characterconfigurationbase.h"
#include "instances/objectappearanceinstancetypeid.h"
#include "shared/timeunits/timeunits.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::cyclopedia {

class IObjectNames;
class TItemPriceStorage;

struct TGainWasteItem
{
    static constexpr std::size_t leadingMinutes = 15;
    static constexpr std::size_t minuteCapacity = 75;

    TGainWasteItem() = default;
    // Counts the instance's amount for a cumulative type, else one piece,
    // behind 15 empty minutes.
    TGainWasteItem(std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance, QString itemName);

    std::shared_ptr<appearances::TObjectAppearanceInstance> objectInstance;
    TCountRing<minuteCapacity> minuteCounts;
    std::uint64_t unitValue = 0;
    std::uint32_t totalCount = 0;
    std::uint16_t objectTypeId = 0;
    QString name;
};

struct TGainWasteMetrics
{
    std::uint64_t totalValue = 0;
    double valuePerHour = 0.0;
};

struct TGainWasteItemRow
{
    std::uint16_t objectTypeId = 0;
    QString name;
    std::uint32_t count = 0;
    std::uint64_t unitValue = 0;
    std::shared_ptr<appearances::TObjectAppearanceInstance> objectInstance;
};

enum class EGainWasteSide : int {
    Looted = 0,
    Wasted = 1,
};

class TGainWasteStorage : public config::ICharacterConfigurationBase, public IHuntingAnalyser
{
    Q_OBJECT

public:
    static constexpr int gaugeTargetMaximum = 2147483647;
    static constexpr std::size_t historyPoints = 60;

    TGainWasteStorage(std::shared_ptr<TItemPriceStorage> pItemPrices, std::shared_ptr<IObjectNames> pObjectNames,
                      QObject* parent = nullptr);
    ~TGainWasteStorage() override;

    // "gainandwaste".
    QString configurationKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& object) override;
    // A file that does not read stays as the player left it.
    bool keepsUnreadableFileInPlace() const override { return true; }

    // The per-frame step: returns after two comparisons unless a minute ends
    // or prices changed.
    virtual void update(const ::shared::TMilliseconds& now);
    void advanceToFrame(::shared::TMilliseconds frameTime) override { update(frameTime); }
    void resetHunt() override
    {
        resetLootedItems();
        resetWastedItems();
    }

    void addLootedItem(TGainWasteItem item);
    void addWastedItem(TGainWasteItem item);
    void resetLootedItems();
    void resetWastedItems();

    // Every looted item with pieces, by object type, counted since its entry.
    std::vector<TGainWasteItemRow> lootedItems() const;
    // The items of a side with pieces in the newest 60 minutes, with that sum.
    std::vector<TGainWasteItemRow> recentItems(EGainWasteSide side) const;
    // 60 values per hour, oldest first; adapts the graph's maximum.
    std::vector<double> computeValueHistory(EGainWasteSide side, double& graphMaximum) const;
    TGainWasteMetrics lootedMetrics() const { return m_LootedMetrics; }
    TGainWasteMetrics wastedMetrics() const { return m_WastedMetrics; }

    bool gainGaugeVisible() const { return m_GainGaugeVisible; }
    void setGainGaugeVisible(bool visible);
    bool wasteGaugeVisible() const { return m_WasteGaugeVisible; }
    void setWasteGaugeVisible(bool visible);
    bool gainGraphVisible() const { return m_GainGraphVisible; }
    void setGainGraphVisible(bool visible);
    bool wasteGraphVisible() const { return m_WasteGraphVisible; }
    void setWasteGraphVisible(bool visible);
    double gainGaugeTarget() const { return m_GainGaugeTarget; }
    void setGainGaugeTarget(double target);
    double wasteGaugeTarget() const { return m_WasteGaugeTarget; }
    void setWasteGaugeTarget(double target);

    // The session installs the names once the object-info storage exists.
    void setObjectNames(std::shared_ptr<IObjectNames> pObjectNames);

signals:
    void lootedItemsChanged();
    void lootedItemsMetricsChanged();
    void wastedItemsChanged();
    void wastedItemsMetricsChanged();
    void requestGetObjectInfo(const orvan::appearances::TObjectAppearanceInstanceTypeID& identifier);

public slots:
    void onItemPriceConfigurationChanged();
    void onObjectInfosChanged();

private:
    void updateChanged(const ::shared::TMilliseconds& now);
    using TEntries = std::map<std::uint16_t, TGainWasteItem>;

    TGainWasteMetrics computeMetrics(const TEntries& entries) const;
    void recomputeLooted();
    void recomputeWasted();
    bool takeKnownNames(TEntries& entries);

    std::shared_ptr<TItemPriceStorage> m_pItemPrices;
    std::shared_ptr<IObjectNames> m_pObjectNames;
    std::vector<double> m_Weights;
    TEntries m_LootedEntries;
    TGainWasteMetrics m_LootedMetrics;
    TEntries m_WastedEntries;
    TGainWasteMetrics m_WastedMetrics;
    ::shared::TMilliseconds m_NextHistoryStepTime = 0;
    double m_GainGaugeTarget = 0.0;
    double m_WasteGaugeTarget = 0.0;
    bool m_GainGaugeVisible = true;
    bool m_GainGraphVisible = true;
    bool m_WasteGaugeVisible = true;
    bool m_WasteGraphVisible = true;
    bool m_MetricsDirty = false;
};

} // namespace orvan::cyclopedia
