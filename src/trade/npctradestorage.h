// The open trade with a non-player character: the trader's offer rows, the
// direction the player trades in, the goods the player carries, the optional
// currency other than gold, the balance of a counter currency and the free
// capacity that limits what the player can buy.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::config {
class TSidebarOptions;
}

namespace orvan::container {
class TInventoryContainer;
}

namespace orvan::game {
class TPlayerData;
}

namespace orvan::trade {

// One row of the trader's offer.
struct TNPCTradeItem
{
    std::shared_ptr<appearances::TObjectAppearanceInstance> appearance;
    QString name;
    // What the trader pays per unit; 0 when the trader does not buy it.
    std::uint32_t purchasePrice = 0;
    // What the player pays per unit; 0 when the trader does not sell it.
    std::uint32_t salePrice = 0;
    // Hundredths of the weight unit, per unit.
    std::uint32_t weight = 0;
};

struct TObjectTypeCurrency
{
    std::uint16_t typeId = 0;
};

struct TQuestFlagCurrency
{
    QString displayName;
};

using TNPCTradeCurrency = std::variant<TObjectTypeCurrency, TQuestFlagCurrency>;

enum ETradeDirection : std::int32_t {
    BUY = 0,
    SELL = 1,
};

using TNPCTradeGoods = std::map<std::uint16_t, std::uint16_t>;

class TNPCTradeStorage : public QObject
{
    Q_OBJECT

public:
    // Any of the three may be empty; what needs it then answers 0.
    TNPCTradeStorage(std::shared_ptr<game::TPlayerData> pPlayerData,
                     std::shared_ptr<container::TInventoryContainer> pInventory,
                     std::shared_ptr<config::TSidebarOptions> pSidebarOptions);
    ~TNPCTradeStorage() override;

    // A new offer always starts in direction BUY; one change signal.
    virtual void setTraderOffer(const QString& traderName, const std::vector<TNPCTradeItem>& rows);
    virtual std::vector<TNPCTradeItem> tradableGoods() const;
    virtual std::int32_t freeCapacity() const;
    virtual void setPlayerGoods(const TNPCTradeGoods& goods);
    virtual std::uint16_t sellableAmount(std::uint16_t typeId) const;
    virtual ETradeDirection tradeDirection() const;
    virtual void setTradeDirection(ETradeDirection direction);
    virtual void setTradeCurrency(const std::optional<TNPCTradeCurrency>& currency);
    virtual std::optional<TNPCTradeCurrency> tradeCurrency() const;
    virtual bool hasTradeCurrency() const;
    virtual bool tradeCurrencyIsObjectType() const;
    virtual bool tradeCurrencyIsQuestFlag() const;
    virtual void setQuestFlagCurrencyBalance(std::int32_t balance);
    virtual std::int32_t questFlagCurrencyBalance() const;

    const QString& traderName() const { return m_TraderName; }
    const TNPCTradeGoods& playerGoods() const { return m_Goods; }

public slots:
    virtual void onPlayerDataChanged();

signals:
    void playerInventoryChanged();
    void traderInventoryChanged();
    void tradeCurrencyChanged();
    void questFlagCurrencyBalanceChanged();

private:
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<container::TInventoryContainer> m_pInventory;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    ETradeDirection m_Direction = BUY;
    QString m_TraderName;
    std::vector<TNPCTradeItem> m_Rows;
    TNPCTradeGoods m_Goods;
    std::int32_t m_FreeCapacity = 0;
    std::optional<TNPCTradeCurrency> m_Currency;
    std::int32_t m_QuestFlagBalance = 0;
};

} // namespace orvan::trade
