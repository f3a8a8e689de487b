// The NPC trade sidebar widget: the trader's goods for the chosen direction
// with what the player can afford, carry or sell, the selected row and
// amount, prices and balances, the widget's options menu and the warning
// before large trades; buy and sell requests go through the NPC trade
// handler. The sidebar widgets manager makes it on the handler's request.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "trade/npctradestorage.h"
#include "tradeui/charactertrademodels.h"

#include <QSortFilterProxyModel>
#include <QTimer>

#include <memory>
#include <set>

namespace orvan::config {
// Only shared_ptr members and parameters in this header name this type, so a forward declaration
// is enough. Calling into it needs its own header in the source file.
class TSidebarOptions;
}

namespace orvan::game {
class TPlayerData;
}

namespace orvan::appearances {
class TAppearancesManager;
}

namespace orvan::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace orvan::gamewindow {

// Stays incomplete here. The unique_ptr that owns one needs the full type wherever the controller
// is constructed or destroyed.
class TMessageDialogController;

// One visible row.
struct TTradableGood
{
    QString name;
    std::uint32_t tradePrice = 0;
    std::uint32_t weight = 0;
    // 16 bits wide, so at most 65535, which leaves room for the controller's largestAmount of
    // 10000.
    std::uint16_t maximumTradeAmount = 0;
    // Together with liquidType this is the pair that findRow and the selection use. Two rows with
    // the same appearance and different liquids are therefore different goods.
    std::uint16_t appearanceID = 0;
    std::uint8_t liquidType = 0;
    std::uint8_t hookDirection = 0;
    bool operator==(const TTradableGood& other) const;
};

// Turns rows of plain values into roles that a QML delegate can read. It knows nothing of
// direction, search text or order; the proxy below adds those.
class TTraderInventoryModel : public TRowsModel<TTradableGood>
{
public:
    enum ERole {
        // Starts just above Qt::UserRole so that it can't collide with Qt's built-in roles. With
        // Qt::UserRole at 256 this is 257 and the rest count up to WeightRole at 265, so inserting
        // a role shifts the numbers after it.
        AppearanceIDRole = Qt::UserRole + 1,
        LiquidTypeRole,
        HookDirectionRole,
        // TTradableGood has no field for this role, nor for PriceAndWeightRole, so neither can
        // simply be read from a member of the row.
        CanBeTradedRole,
        MaximumTradeAmountRole,
        NameRole,
        PriceAndWeightRole,
        TradePriceRole,
        WeightRole,
    };
    // Delegates find the roles by these byte strings, so a renamed entry breaks the page at run
    // time and not at compile time.
    QHash<int, QByteArray> roleNames() const override;

protected:
    // Receives the row itself and not an index, so the answer doesn't depend on where the row
    // stands in the list.
    QVariant itemData(const TTradableGood& item, int role) const override;
};

// Stands between the raw rows and the page. It owns the source model by value and shares the
// options and the storage, which the filter and the order can consult.
class TTraderInventorySortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int appearanceIDEnumValue READ appearanceIDEnumValue CONSTANT)
    Q_PROPERTY(int liquidTypeEnumValue READ liquidTypeEnumValue CONSTANT)

public:
    TTraderInventorySortFilterProxyModel();
    // Gives the page the role number, 257, for calls that take a role as an int. The value is
    // fixed at compile time, which is why the property can be CONSTANT.
    int appearanceIDEnumValue() const { return TTraderInventoryModel::AppearanceIDRole; }
    int liquidTypeEnumValue() const { return TTraderInventoryModel::LiquidTypeRole; }

    // Rows are replaced through this reference. It points into the proxy and must not outlive it.
    TTraderInventoryModel& source() { return m_Source; }
    void setSources(std::shared_ptr<config::TSidebarOptions> pOptions,
                    std::shared_ptr<trade::TNPCTradeStorage> pStorage);
    // True when it changed.
    bool setDirection(int direction);
    // Trimmed and compared without case; true when it changed.
    bool setNameFilter(const QString& filter);

public slots:
    void onNPCTradeOptionsChanged();

signals:
    void filterOrSortingChanged();

protected:
    // Qt calls this with a row of the source model, not of the proxy, and keeps the answer. A new
    // direction or name filter therefore shows only after the filter has been invalidated.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Both indexes belong to the source model. Like the filter, the order is not recomputed by
    // itself when an option it depends on changes.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTraderInventoryModel m_Source;
    std::shared_ptr<config::TSidebarOptions> m_pOptions;
    std::shared_ptr<trade::TNPCTradeStorage> m_pStorage;
    int m_Direction = 0;
    QString m_NameFilter;
};

// The selection is the type, the liquid type and the preselected amount, and the price shown
// follows from it. QML keeps a property's last value until its NOTIFY signal arrives, so a change
// to any input of the price has to end in buyOrSellPriceChanged as well. The three balance strings
// share one signal and are read again together.
class TNPCTradeController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT
    Q_PROPERTY(QString bankBalance READ bankBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString inventoryBalance READ inventoryBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString totalBalance READ totalBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QObject* traderInventoryModel READ traderInventoryModel CONSTANT)
    Q_PROPERTY(bool npcIsBuying READ npcIsBuying NOTIFY tradedirectionChanged)
    Q_PROPERTY(int selectedTypeId READ selectedTypeId NOTIFY selectedTypeIdChanged)
    Q_PROPERTY(uint selectedLiquidType READ selectedLiquidType NOTIFY selectedLiquidTypeChanged)
    Q_PROPERTY(int amountPreselected READ amountPreselected NOTIFY amountPreselectedChanged)
    Q_PROPERTY(QString buyOrSellPrice READ buyOrSellPrice NOTIFY buyOrSellPriceChanged)
    Q_PROPERTY(int currencyTypeId READ currencyTypeId NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyChanged)
    Q_PROPERTY(bool currencyIsGold READ currencyIsGold NOTIFY currencyChanged)
    Q_PROPERTY(bool showNameFilter READ showNameFilter NOTIFY showNameFitlerChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/npctrade.qml");
    // Must stay within the 16 bits of TTradableGood's and maximumTradeAmount's results; a cap
    // above 65535 would need wider types there.
    static constexpr int largestAmount = 10000;
    static constexpr int warningAbove = 100;

    // The event filter manager gives the game's keys to the search and
    // amount fields while they have the focus; null in tests without one.
    TNPCTradeController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine,
                        std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager = nullptr);
    // Declared here and defined in the source file because the unique_ptr to the forward-declared
    // dialog can only be destroyed where that type is complete.
    ~TNPCTradeController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    QString bankBalance() const;
    QString inventoryBalance() const;
    QString totalBalance() const;
    // The property is CONSTANT, so the page reads this pointer once. Refill the source model for
    // new goods and keep the proxy object itself for the controller's lifetime.
    QObject* traderInventoryModel() const;
    // Dereferences without a check, so m_pProxy must be set. Although the method is const, the
    // proxy it returns can be changed.
    TTraderInventorySortFilterProxyModel& proxy() const { return *m_pProxy; }
    bool npcIsBuying() const;
    int selectedTypeId() const { return m_SelectedTypeId; }
    uint selectedLiquidType() const { return m_SelectedLiquidType; }
    int amountPreselected() const { return m_AmountPreselected; }
    QString buyOrSellPrice() const;
    // The price of the preselected amount; 0 without a matching row.
    std::uint64_t buyOrSellPriceValue() const;
    int currencyTypeId() const;
    QString currencyName() const;
    bool currencyIsGold() const;
    bool showNameFilter() const;
    std::uint64_t availableBalance() const;
    // The controller keeps ownership, so callers must not delete the dialog or hold on to it. The
    // pointer can be null.
    TMessageDialogController* largeTradeDialog() const { return m_pWarningDialog.get(); }
    // Rebuilds the list now instead of from the timer.
    void updateListNow();

    Q_INVOKABLE void switchToBuyItems();
    Q_INVOKABLE void switchToSellItems();
    // QML passes an int and a uint, while the members hold 16 and 8 bits. Only 0 to 65535 and 0 to
    // 255 survive the narrowing unchanged.
    Q_INVOKABLE void traderObjectSelected(int TypeId, uint LiquidType);
    Q_INVOKABLE void contextMenuForObject(int TypeId, uint LiquidType);
    Q_INVOKABLE void lookSelectedGoods();
    Q_INVOKABLE void buyOrSellSelectedGoods(int Amount);
    Q_INVOKABLE void setAmountPreselected(int Count);
    Q_INVOKABLE void requestFilterByName(QString NameFilter);

public slots:
    void saveWidgetOptions() override;
    // Carries no goods and no amount, and executeTrade takes none either. What is traded after the
    // confirmation has to be in the controller's members by then.
    void onLargeTradeConfirmed(bool DoNotShowDialogAgain);
    void onWidgetOptionsChanged() override;
    void onTraderInventoryChanged();
    void onAvailableCurrencyBalanceMightHaveChagned();
    void onRequestClose() override;

signals:
    void tradedirectionChanged();
    void selectedTypeIdChanged();
    void selectedLiquidTypeChanged();
    void amountPreselectedChanged();
    void buyOrSellPriceChanged();
    void currencyBalanceChanged();
    void currencyChanged();
    // The NOTIFY clause of showNameFilter refers to this exact spelling, and so does any handler
    // in QML; change them together.
    void showNameFitlerChanged();
    void requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
    void requestPositionViewAtBeginning();

private:
    // Returns a copy, so the result stays valid when the storage replaces its goods. It is empty
    // when no row matches both values.
    std::optional<trade::TNPCTradeItem> findRow(std::uint16_t typeId, std::uint8_t liquidType) const;
    std::uint16_t maximumTradeAmount(const trade::TNPCTradeItem& row) const;
    void adjustPreselectedAmount(bool selectionChanged);
    void updateList();
    void executeTrade();
    // The caller passes the edit as a function on a mutable options object, so it needs no
    // reference of its own to the options.
    void writeOptions(const std::function<void(config::TNpcTradeOptions&)>& change);
    bool paidInGold() const;

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    std::shared_ptr<config::TSidebarOptions> m_pOptions;
    std::shared_ptr<trade::TNPCTradeStorage> m_pStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pInfoStorage;
    std::uint16_t m_SelectedTypeId = 0;
    std::uint8_t m_SelectedLiquidType = 0;
    int m_AmountPreselected = 0;
    std::uint64_t m_LastBalance = 0;
    std::unique_ptr<TTraderInventorySortFilterProxyModel> m_pProxy;
    std::unique_ptr<TMessageDialogController> m_pWarningDialog;
    // Until this fires or updateListNow is called, the list can still show the rows from before a
    // change.
    QTimer m_UpdateTimer;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace orvan::gamewindow
