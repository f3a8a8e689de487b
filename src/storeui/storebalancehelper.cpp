/*
 * Keeps the balances that QML shows in step with the game session. Signals of the player data and
 * the store storage, or direct calls for the other currencies, lead to one update slot per
 * balance; the slot reads the present value, compares it with the stored copy and announces a
 * change. The gold and the other currencies are plain members behind notifying properties, while
 * the store coins are an immutable object that is replaced as a whole. setGameSession connects the
 * sources first and then runs each slot once, since signals only report later changes.
 */
#include "storeui/storebalancehelper.h"

#include "game/gamesession.h"
#include "game/playerdata.h"
#include "shared/text/numberformatting.h"
#include "store/storestorage.h"

#include <QLocale>
#include <QQmlEngine>

#include <algorithm>
#include <limits>

namespace orvan::store {

// The values are fixed for the object's lifetime, which is why its properties can be CONSTANT. A
// new balance needs a new object.
TQmlStoreBalance::TQmlStoreBalance(qint64 total, qint64 confirmed, qint64 reserved, bool isValid, bool isUpdating)
    : m_Total(total)
    , m_Confirmed(confirmed)
    , m_Reserved(reserved)
    , m_IsValid(isValid)
    , m_IsUpdating(isUpdating)
{
}

TQmlStoreBalance::~TQmlStoreBalance() = default;

QString TQmlStoreBalance::totalBalanceString() const
{
    return ::shared::formatInt64WithDigitGrouping(m_Total);
}

QString TQmlStoreBalance::confirmedBalanceString() const
{
    return ::shared::formatInt64WithDigitGrouping(m_Confirmed);
}

QString TQmlStoreBalance::reservedOrvanCoinsString() const
{
    return ::shared::formatInt64WithDigitGrouping(m_Reserved);
}

} // namespace orvan::store

namespace orvan::gamewindow {

namespace {

// Clamps before the cast to unsigned: -5 becomes 0, where a bare cast would give an enormous
// amount of gold.
std::uint64_t nonNegative(qint64 amount)
{
    return static_cast<std::uint64_t>(std::max<qint64>(0, amount));
}

// Adds without wrapping around. The test compares second with the room left above first: if first
// is 10 below the maximum and second is 20, then 20 > 10 and the result is the maximum instead of
// 9.
std::uint64_t goldSum(std::uint64_t first, std::uint64_t second)
{
    return second > std::numeric_limits<std::uint64_t>::max() - first ? std::numeric_limits<std::uint64_t>::max()
                                                                      : first + second;
}

} // namespace

// The first object holds the same total, confirmed and valid values as the m_Last members start
// with. The store balance therefore always has an object, and a storage that still reports 0, 0
// and not valid doesn't replace it.
TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
    , m_pStoreBalance(std::make_unique<store::TQmlStoreBalance>(0, 0, 0, false, true))
{
    // The unique_ptr owns the object, so QML's garbage collector must not delete it as well.
    QQmlEngine::setObjectOwnership(m_pStoreBalance.get(), QQmlEngine::CppOwnership);
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

void TStoreAndResourceBalanceHelperController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Has to come before the session changes, so that signals of the old storages no longer reach
    // the slots.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_Connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                  &TStoreAndResourceBalanceHelperController::onGoldBalanceChanged));
    // Both signals lead to the same slot, which decides by comparison whether QML needs a new
    // object.
    if (const auto pStore = m_pGameSession->getStoreStorage()) {
        m_Connections.add(connect(pStore.get(), &store::TStoreStorage::balanceChanged, this,
                                  &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
        m_Connections.add(connect(pStore.get(), &store::TStoreStorage::balanceUpdatingChanged, this,
                                  &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
    }
    // Reads the values that are already there; without these calls QML would keep the previous
    // session's values until the next change signal.
    onGoldBalanceChanged();
    onStoreBalanceChanged();
    onPreyWildcardsChanged();
    onPreyHuntingTaskTokensChanged();
    onExaltedCurrencyBalanceChanged();
}

QObject* TStoreAndResourceBalanceHelperController::storeBalance() const
{
    return m_pStoreBalance.get();
}

// Bank and inventory gold only, limited by goldSum to the largest 64-bit value.
qulonglong TStoreAndResourceBalanceHelperController::totalGoldBalance() const
{
    return goldSum(m_BankGold, m_InventoryGold);
}

QString TStoreAndResourceBalanceHelperController::totalGoldBalanceString() const
{
    return ::shared::formatUInt64WithDigitGrouping(totalGoldBalance());
}

QString TStoreAndResourceBalanceHelperController::bankGoldBalanceString() const
{
    return ::shared::formatUInt64WithDigitGrouping(m_BankGold);
}

QString TStoreAndResourceBalanceHelperController::inventoryGoldBalanceString() const
{
    return ::shared::formatUInt64WithDigitGrouping(m_InventoryGold);
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    // The clamp stands before the cast because -1 as an unsigned 64-bit number would be a price
    // nobody can pay. As 0 it is covered by any balance.
    return totalGoldBalance() >= static_cast<std::uint64_t>(std::max(0, Price));
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    if (!m_pGameSession)
        return;
    const auto pStore = m_pGameSession->getStoreStorage();
    if (!pStore)
        return;
    const store::TStoreBalance& balance = pStore->getBalance();
    // Neither the reserved coins alone nor the updating flag alone renew
    // the object.
    if (balance.total == m_LastTotal && balance.confirmed == m_LastConfirmed && balance.valid == m_LastValid)
        return;
    m_LastTotal = balance.total;
    m_LastConfirmed = balance.confirmed;
    m_LastReserved = balance.reserved;
    m_LastValid = balance.valid;
    // The updating flag is a snapshot taken now; it stays as it is in this object until another
    // change of the compared values makes a new one.
    auto pNew = std::make_unique<store::TQmlStoreBalance>(balance.total, balance.confirmed, balance.reserved,
                                                          balance.valid, pStore->isBalanceUpdating());
    // QML may still hold the old object until it re-reads the property.
    std::unique_ptr<store::TQmlStoreBalance> pOld = std::move(m_pStoreBalance);
    // The new object is in place before the signal, so bindings that read the property again
    // during the emit already get it.
    m_pStoreBalance = std::move(pNew);
    QQmlEngine::setObjectOwnership(m_pStoreBalance.get(), QQmlEngine::CppOwnership);
    emit storeBalanceChanged();
    // release() ends the unique_ptr's ownership, and deleteLater() leaves the deletion to the
    // event loop, after the handlers of the signal above have run. pOld is never null, since the
    // constructor makes the first object and each change puts a new one in its place.
    pOld.release()->deleteLater();
}

void TStoreAndResourceBalanceHelperController::onGoldBalanceChanged()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // Without player data the three amounts fall to 0, and the signal is sent even if they were 0
    // before.
    if (!pPlayerData) {
        m_BankGold = 0;
        m_InventoryGold = 0;
        m_GuildBankGold = 0;
        emit goldBalanceChanged();
        return;
    }
    const std::uint64_t bank = nonNegative(pPlayerData->getBankGold());
    const std::uint64_t inventory = nonNegative(pPlayerData->getInventoryGold());
    const std::uint64_t guildBank = nonNegative(pPlayerData->getGuildBankGold());
    const bool hasGuildBank = pPlayerData->isGuildBankGoldKnown();
    // The flag is compared along with the amounts: a guild bank that becomes known with 0 gold
    // changes no amount but must still be announced.
    if (bank == m_BankGold && inventory == m_InventoryGold && guildBank == m_GuildBankGold &&
        hasGuildBank == m_HasGuildBankGoldBalance)
        return;
    m_BankGold = bank;
    m_InventoryGold = inventory;
    m_GuildBankGold = guildBank;
    m_HasGuildBankGoldBalance = hasGuildBank;
    emit goldBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged()
{
    // An empty std::function throws when called, so the reader is tested together with the
    // session. A missing session, a missing reader and a reader without a value all end as
    // nullopt.
    const std::optional<int> amount =
        m_pGameSession && m_ReadPreyWildcards ? m_ReadPreyWildcards(*m_pGameSession) : std::nullopt;
    // No value reads as 0 and is announced each time. A value that is there is announced only when
    // it differs: 5 after 5 does nothing, 6 after 5 sends the signal.
    if (!amount) {
        m_PreyWildcards = 0;
        emit preyWildcardsChanged();
        return;
    }
    if (*amount == m_PreyWildcards)
        return;
    m_PreyWildcards = *amount;
    emit preyWildcardsChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged()
{
    // Works like onPreyWildcardsChanged, with its own reader, member and signal.
    const std::optional<int> amount =
        m_pGameSession && m_ReadHuntingTaskTokens ? m_ReadHuntingTaskTokens(*m_pGameSession) : std::nullopt;
    if (!amount) {
        m_PreyHuntingTaskTokens = 0;
        emit preyHuntingTaskTokensChanged();
        return;
    }
    if (*amount == m_PreyHuntingTaskTokens)
        return;
    m_PreyHuntingTaskTokens = *amount;
    emit preyHuntingTaskTokensChanged();
}

void TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged()
{
    const std::optional<TExaltedCurrencies> currencies =
        m_pGameSession && m_ReadExaltedCurrencies ? m_ReadExaltedCurrencies(*m_pGameSession) : std::nullopt;
    if (!currencies) {
        // Back to the struct's defaults, so the dust maximum reads 100 and not 0.
        m_Exalted = TExaltedCurrencies();
        emit exaltedCurrencyBalanceChanged();
        return;
    }
    // One signal serves the four values, so a difference in a single one is enough to store the
    // whole set and announce it.
    if (currencies->m_Dust == m_Exalted.m_Dust && currencies->m_DustMaximum == m_Exalted.m_DustMaximum &&
        currencies->m_Slivers == m_Exalted.m_Slivers && currencies->m_Cores == m_Exalted.m_Cores)
        return;
    m_Exalted = *currencies;
    emit exaltedCurrencyBalanceChanged();
}

} // namespace orvan::gamewindow
