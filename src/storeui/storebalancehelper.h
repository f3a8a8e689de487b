// The balances every dialog shows outside the store: the store coins as one
// immutable object for QML (TQmlStoreBalance), the gold of bank, inventory
// and guild bank, and the prey, hunting-task and exaltation currencies.
// The client makes one helper and publishes it to QML as the context
// property "storeAndResourceBalanceHelper"; the balance components under
// qmlcomponents/ read it.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orvan::game {
class IGameSession;
}

namespace orvan::store {

class TQmlStoreBalance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(qlonglong totalBalance READ totalBalance CONSTANT)
    Q_PROPERTY(QString totalBalanceString READ totalBalanceString CONSTANT)
    Q_PROPERTY(qlonglong confirmedBalance READ confirmedBalance CONSTANT)
    Q_PROPERTY(QString confirmedBalanceString READ confirmedBalanceString CONSTANT)
    Q_PROPERTY(qlonglong reservedOrvanCoins READ reservedOrvanCoins CONSTANT)
    Q_PROPERTY(QString reservedOrvanCoinsString READ reservedOrvanCoinsString CONSTANT)
    Q_PROPERTY(bool isUpdating READ isUpdating CONSTANT)

public:
    TQmlStoreBalance(qint64 total, qint64 confirmed, qint64 reserved, bool isValid, bool isUpdating);
    ~TQmlStoreBalance() override;

    bool isValid() const { return m_IsValid; }
    qlonglong totalBalance() const { return m_Total; }
    QString totalBalanceString() const;
    qlonglong confirmedBalance() const { return m_Confirmed; }
    QString confirmedBalanceString() const;
    qlonglong reservedOrvanCoins() const { return m_Reserved; }
    QString reservedOrvanCoinsString() const;
    bool isUpdating() const { return m_IsUpdating; }

private:
    const qint64 m_Total;
    const qint64 m_Confirmed;
    const qint64 m_Reserved;
    const bool m_IsValid;
    const bool m_IsUpdating;
};

} // namespace orvan::store

namespace orvan::gamewindow {

class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* storeBalance READ storeBalance NOTIFY storeBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong bankGoldBalance READ bankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong inventoryGoldBalance READ inventoryGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong guildBankGoldBalance READ guildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(bool hasGuildBankGoldBalance READ hasGuildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardsChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensChanged)
    Q_PROPERTY(int exaltedDustBalance READ exaltedDustBalance NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedDustMaximum READ exaltedDustMaximum NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedSliversCount READ exaltedSliversCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedCoreCount READ exaltedCoreCount NOTIFY exaltedCurrencyBalanceChanged)

public:
    // What the exaltation forge reports: dust, its limit, slivers and cores.
    struct TExaltedCurrencies
    {
        std::uint16_t m_Dust = 0;
        std::uint16_t m_DustMaximum = 100;
        std::uint16_t m_Slivers = 0;
        std::uint16_t m_Cores = 0;
    };

    // Starts with no coin balance (updating, not valid), no gold, and the
    // forge's dust maximum of 100.
    explicit TStoreAndResourceBalanceHelperController(QObject* pParent = nullptr);
    ~TStoreAndResourceBalanceHelperController() override;

    // Drops the previous session's connections, takes the new session's
    // storages and re-reads every value; without a session nothing changes.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);

    QObject* storeBalance() const;
    qulonglong totalGoldBalance() const;
    qulonglong bankGoldBalance() const { return m_BankGold; }
    qulonglong inventoryGoldBalance() const { return m_InventoryGold; }
    qulonglong guildBankGoldBalance() const { return m_GuildBankGold; }
    QString totalGoldBalanceString() const;
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    bool hasGuildBankGoldBalance() const { return m_HasGuildBankGoldBalance; }
    int preyWildcards() const { return m_PreyWildcards; }
    int preyHuntingTaskTokens() const { return m_PreyHuntingTaskTokens; }
    int exaltedDustBalance() const { return m_Exalted.m_Dust; }
    int exaltedDustMaximum() const { return m_Exalted.m_DustMaximum; }
    int exaltedSliversCount() const { return m_Exalted.m_Slivers; }
    int exaltedCoreCount() const { return m_Exalted.m_Cores; }

    // Bank and inventory gold cover the price; the guild bank never counts
    // and a negative price counts as 0.
    Q_INVOKABLE bool canAffordWithTotalGoldBalance(int Price) const;

    // The prey, hunting-task and exaltation storages join the session with
    // their areas; until then these read as without a session. Each reader
    // answers nothing (std::nullopt) without a value to read; the areas
    // install theirs here and call the matching update slot on changes.
    using TAmountReader = std::function<std::optional<int>(const orvan::game::IGameSession&)>;
    using TExaltedReader = std::function<std::optional<TExaltedCurrencies>(const orvan::game::IGameSession&)>;
    void setPreyWildcardsReader(TAmountReader reader) { m_ReadPreyWildcards = std::move(reader); }
    void setHuntingTaskTokensReader(TAmountReader reader) { m_ReadHuntingTaskTokens = std::move(reader); }
    void setExaltedCurrenciesReader(TExaltedReader reader) { m_ReadExaltedCurrencies = std::move(reader); }

signals:
    void goldBalanceChanged();
    void storeBalanceChanged();
    void preyWildcardsChanged();
    void preyHuntingTaskTokensChanged();
    void exaltedCurrencyBalanceChanged();

public slots:
    void onStoreBalanceChanged();
    void onGoldBalanceChanged();
    void onPreyWildcardsChanged();
    void onPreyHuntingTaskTokensChanged();
    void onExaltedCurrencyBalanceChanged();

private:
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    std::unique_ptr<store::TQmlStoreBalance> m_pStoreBalance;
    qint64 m_LastTotal = 0;
    qint64 m_LastConfirmed = 0;
    qint64 m_LastReserved = 0;
    bool m_LastValid = false;
    std::uint64_t m_BankGold = 0;
    std::uint64_t m_InventoryGold = 0;
    std::uint64_t m_GuildBankGold = 0;
    bool m_HasGuildBankGoldBalance = false;
    int m_PreyWildcards = 0;
    int m_PreyHuntingTaskTokens = 0;
    TExaltedCurrencies m_Exalted;
    TAmountReader m_ReadPreyWildcards;
    TAmountReader m_ReadHuntingTaskTokens;
    TExaltedReader m_ReadExaltedCurrencies;
};

} // namespace orvan::gamewindow
