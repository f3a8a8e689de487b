// The exaltation forge of one game session: the prices and rules the server
// sends once, the groups of objects it currently offers for fusion and
// transfer, the player's forge currencies and the history page last asked
// for. Only the forge's protocol handler writes it; the forge dialog, the
// button bar, the balance helper and the market and depot-search filters
// read it.
#pragma once

#include "exaltation/exaltationtypes.h"
#include "game/upgradetiersource.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace orvan::exaltation {

class TExaltationStorage : public QObject, public game::IUpgradeTierSource
{
    Q_OBJECT

public:
    struct THistoryEntry
    {
        // Seconds of Unix time, as the server sends them.
        std::uint32_t time = 0;
        QString actionText;
        QString detailsText;
        bool highlighted = false;

        bool operator==(const THistoryEntry& other) const
        {
            return time == other.time && actionText == other.actionText && detailsText == other.detailsText &&
                   highlighted == other.highlighted;
        }
        bool operator!=(const THistoryEntry& other) const { return !(*this == other); }
    };

    explicit TExaltationStorage(QObject* parent = nullptr);
    ~TExaltationStorage() override;

    // Writes the scalars and adds the price lists to the tables (a later
    // entry of the same keys wins; entries no longer sent keep their
    // values). Always emits baseDataChanged.
    virtual void setBaseData(const TExaltationBaseData& data);
    virtual std::uint8_t dustPerSliver() const;
    virtual std::uint8_t sliversPerConversion() const;
    virtual std::uint8_t sliversPerCore() const;
    virtual std::uint16_t dustLimitIncreaseBase() const;
    virtual void setCurrentDustLimit(std::uint16_t limit);
    virtual std::uint16_t currentDustLimit() const;
    virtual std::uint16_t maximumDustLimit() const;
    virtual std::uint8_t fusionDustCost() const;
    virtual std::uint8_t convergenceFusionDustCost() const;
    virtual std::uint8_t transferDustCost() const;
    virtual std::uint8_t convergenceTransferDustCost() const;
    virtual std::uint8_t fusionSuccessChance() const;
    virtual std::uint8_t fusionSuccessChanceBonus() const;
    // The chance of losing the tier without protection: always 100.
    virtual std::uint8_t baseTierLoss() const;
    virtual std::uint8_t improvedTierLoss() const;

    // The price look-ups answer 0 for keys the base data did not list (each
    // such key logged once), so that a page can show it has no price.
    virtual std::uint64_t fusionGoldCost(std::uint8_t classification, std::uint8_t tier) const;
    virtual std::uint64_t convergenceFusionGoldCost(std::uint8_t tier) const;
    // The fusion price of the tier below (8-bit arithmetic: tier 0 asks 255).
    virtual std::uint64_t transferGoldCost(std::uint8_t classification, std::uint8_t tier) const;
    virtual std::uint64_t convergenceTransferGoldCost(std::uint8_t tier) const;
    virtual std::uint16_t transferCoreCost(std::uint8_t tier) const;

    std::vector<std::uint8_t> classifications() const override;
    std::vector<std::uint8_t> tiersOfClassification(std::uint8_t classification) const override;
    std::vector<std::uint8_t> allTiers() const override;

    virtual void setFusionGroups(const TExaltationFusionGroups& groups);
    virtual void setConvergenceFusionGroups(const TExaltationFusionGroups& groups);
    virtual const TExaltationFusionGroups& fusionGroups() const;
    virtual const TExaltationFusionGroups& convergenceFusionGroups() const;
    virtual void setTransferGroups(const TExaltationTransferGroups& groups);
    virtual void setConvergenceTransferGroups(const TExaltationTransferGroups& groups);
    virtual const TExaltationTransferGroups& transferGroups() const;
    virtual const TExaltationTransferGroups& convergenceTransferGroups() const;

    virtual void setHistory(std::uint16_t page, std::uint16_t pageCount, const std::vector<THistoryEntry>& entries);
    virtual std::uint16_t historyPage() const;
    virtual std::uint16_t historyPageCount() const;
    virtual const std::vector<THistoryEntry>& historyEntries() const;

    // When the forge dialog closes: the normal groups and the history are
    // emptied; convergence groups, base data and currencies stay.
    virtual void resetDialogData();

    virtual void setExaltedDust(std::uint16_t amount);
    virtual std::uint16_t exaltedDust() const;
    virtual void setExaltedSlivers(std::uint16_t amount);
    virtual std::uint16_t exaltedSlivers() const;
    virtual void setExaltedCores(std::uint16_t amount);
    virtual std::uint16_t exaltedCores() const;

signals:
    void baseDataChanged();
    void currentDustLimitChanged();
    // Also for the convergence fusion groups.
    void fusionGroupsChanged();
    // Also for the convergence transfer groups.
    void transferGroupsChanged();
    void exaltedCurrencyBalanceChanged();
    void historyChanged();

private:
    void logMissingKey(const char* table, int first, int second) const;
    void setCurrency(std::uint16_t& member, std::uint16_t amount);

    TExaltationBaseData m_BaseData;
    std::uint16_t m_CurrentDustLimit = 100;
    std::map<std::uint8_t, std::map<std::uint8_t, std::uint64_t>> m_FusionGoldCosts;
    std::map<std::uint8_t, std::uint64_t> m_ConvergenceFusionGoldCosts;
    std::map<std::uint8_t, std::uint64_t> m_ConvergenceTransferGoldCosts;
    std::map<std::uint8_t, std::uint16_t> m_TransferCoreCosts;
    TExaltationFusionGroups m_FusionGroups;
    TExaltationFusionGroups m_ConvergenceFusionGroups;
    TExaltationTransferGroups m_TransferGroups;
    TExaltationTransferGroups m_ConvergenceTransferGroups;
    std::uint16_t m_HistoryPage = 0;
    std::uint16_t m_HistoryPageCount = 1;
    std::vector<THistoryEntry> m_HistoryEntries;
    std::uint16_t m_ExaltedDust = 0;
    std::uint16_t m_ExaltedSlivers = 0;
    std::uint16_t m_ExaltedCores = 0;
    // The missing keys already logged, by table.
    mutable std::set<std::tuple<const char*, int, int>> m_LoggedMissingKeys;
};

} // namespace orvan::exaltation
