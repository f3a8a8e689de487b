/*
 * Holds the open NPC trade and answers what can be bought or sold right now. A setter stores first
 * and emits afterwards, so a slot that reads back sees the new state; those for goods, direction,
 * currency and balance stay silent when nothing changed. tradableGoods() and sellableAmount() work
 * out their answers at each call, and the signals carry no data, so a listener has to ask again.
 * Changes to worn objects, sidebar options and free capacity arrive through connections and leave
 * as the same two inventory signals.
 */
#include "trade/npctradestorage.h"

#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "game/playerdata.h"

#include <limits>

namespace orvan::trade {

namespace {

// Compares by hand, because the two currency structs define no operator== that std::variant could
// use. Two empty values are equal; currencies of different kinds differ whatever they hold.
bool isSameCurrency(const std::optional<TNPCTradeCurrency>& a, const std::optional<TNPCTradeCurrency>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    if (a->index() != b->index())
        return false;
    if (const auto* pObject = std::get_if<TObjectTypeCurrency>(&*a))
        return pObject->typeId == std::get<TObjectTypeCurrency>(*b).typeId;
    // With equal indexes and no object type, the quest flag is what remains. A third kind of
    // currency would need its own branch above.
    return std::get<TQuestFlagCurrency>(*a).displayName == std::get<TQuestFlagCurrency>(*b).displayName;
}

// Clamps before the cast: a free capacity of 3,000,000,000 becomes 2,147,483,647 instead of a
// negative number.
std::int32_t capacityOf(const game::TPlayerData& playerData)
{
    const quint32 capacity = playerData.getFreeCapacity();
    return capacity > static_cast<quint32>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(capacity);
}

} // namespace

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<game::TPlayerData> pPlayerData,
                                   std::shared_ptr<container::TInventoryContainer> pInventory,
                                   std::shared_ptr<config::TSidebarOptions> pSidebarOptions)
    : m_pPlayerData(std::move(pPlayerData))
    , m_pInventory(std::move(pInventory))
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_TraderName(qtTrId("dummy_unknown"))
{
    // sellableAmount() subtracts worn objects, so its answer can change while the goods stay the
    // same.
    if (m_pInventory)
        connect(m_pInventory.get(), &container::TInventoryContainer::inventoryChanged, this,
                &TNPCTradeStorage::playerInventoryChanged);
    if (m_pPlayerData) {
        connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                &TNPCTradeStorage::onPlayerDataChanged);
        // Read once here, since the signal reports later changes only. Without player data the
        // capacity stays 0.
        m_FreeCapacity = capacityOf(*m_pPlayerData);
    }
    // Options such as selling worn objects change what can be traded.
    if (m_pSidebarOptions)
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::npcTradeOptionsChanged, this,
                &TNPCTradeStorage::traderInventoryChanged);
    emit traderInventoryChanged();
}

TNPCTradeStorage::~TNPCTradeStorage() = default;

void TNPCTradeStorage::setTraderOffer(const QString& traderName, const std::vector<TNPCTradeItem>& rows)
{
    m_TraderName = traderName;
    m_Rows = rows;
    // Set directly, because setTradeDirection() could emit a signal of its own. Goods, currency
    // and balance are left as they were.
    m_Direction = BUY;
    emit traderInventoryChanged();
}

std::vector<TNPCTradeItem> TNPCTradeStorage::tradableGoods() const
{
    std::vector<TNPCTradeItem> goods;
    // The direction picks the price that counts: a row with salePrice 50 and purchasePrice 0 is
    // listed for BUY and left out for SELL. The offer's order is kept.
    for (const TNPCTradeItem& row : m_Rows)
        if ((m_Direction == SELL ? row.purchasePrice : row.salePrice) != 0)
            goods.push_back(row);
    return goods;
}

std::int32_t TNPCTradeStorage::freeCapacity() const
{
    return m_FreeCapacity;
}

void TNPCTradeStorage::setPlayerGoods(const TNPCTradeGoods& goods)
{
    if (goods == m_Goods)
        return;
    m_Goods = goods;
    emit playerInventoryChanged();
}

std::uint16_t TNPCTradeStorage::sellableAmount(std::uint16_t typeId) const
{
    const auto it = m_Goods.find(typeId);
    if (it == m_Goods.end() || !m_pSidebarOptions)
        return 0;
    if (m_pSidebarOptions->getNpcTradeOptions().allowSellingEquippedItems)
        return it->second;
    // Without an inventory nothing counts as worn. With 5 carried and 2 worn, 3 remain; with 1
    // carried and 2 worn the result is 0, where a bare subtraction cut to 16 bits would give
    // 65,535.
    const std::uint8_t worn = m_pInventory ? m_pInventory->countObjectsOfType(typeId) : 0;
    // The goods count what is worn too; never below nothing.
    return it->second > worn ? static_cast<std::uint16_t>(it->second - worn) : 0;
}

ETradeDirection TNPCTradeStorage::tradeDirection() const
{
    return m_Direction;
}

void TNPCTradeStorage::setTradeDirection(ETradeDirection direction)
{
    if (direction == m_Direction)
        return;
    m_Direction = direction;
    emit traderInventoryChanged();
}

void TNPCTradeStorage::setTradeCurrency(const std::optional<TNPCTradeCurrency>& currency)
{
    if (isSameCurrency(currency, m_Currency))
        return;
    m_Currency = currency;
    emit tradeCurrencyChanged();
}

std::optional<TNPCTradeCurrency> TNPCTradeStorage::tradeCurrency() const
{
    return m_Currency;
}

bool TNPCTradeStorage::hasTradeCurrency() const
{
    return m_Currency.has_value();
}

bool TNPCTradeStorage::tradeCurrencyIsObjectType() const
{
    return m_Currency && std::holds_alternative<TObjectTypeCurrency>(*m_Currency);
}

bool TNPCTradeStorage::tradeCurrencyIsQuestFlag() const
{
    return m_Currency && std::holds_alternative<TQuestFlagCurrency>(*m_Currency);
}

void TNPCTradeStorage::setQuestFlagCurrencyBalance(std::int32_t balance)
{
    if (balance == m_QuestFlagBalance)
        return;
    m_QuestFlagBalance = balance;
    emit questFlagCurrencyBalanceChanged();
}

std::int32_t TNPCTradeStorage::questFlagCurrencyBalance() const
{
    return m_QuestFlagBalance;
}

void TNPCTradeStorage::onPlayerDataChanged()
{
    if (!m_pPlayerData)
        return;
    const std::int32_t capacity = capacityOf(*m_pPlayerData);
    if (capacity == m_FreeCapacity)
        return;
    // Stored in both directions but signalled for BUY only. Nothing is lost while selling: the
    // switch back to BUY emits through setTradeDirection(), and listeners then read the current
    // value.
    m_FreeCapacity = capacity;
    // What the player can buy depends on the capacity.
    if (m_Direction == BUY)
        emit traderInventoryChanged();
}

} // namespace orvan::trade
