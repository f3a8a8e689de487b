// The market dialog: opens when the server reports the market entered,
// fills the page's object-type list, categories and filters, asks for the
// offers, details and statistics of the chosen object type, turns the
// storage's results into offer rows and texts, forwards the player's offer
// actions to the market handler and closes on the player's or the server's
// request. Made once by the client; each session arrives through
// onSessionChanged.
#pragma once

#include "container/marketcategories.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "market/markettypes.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace orvan::config {
// Only pointers and references to this type appear here, so a forward declaration is enough. Code
// that reads an option must include the full definition.
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
class TPlayerData;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {
class TAppearanceTypeListModelSortFilterProxy;
class TMessageDialogController;
// filterRecord returns this struct by value. Declaring that method works with the incomplete type,
// but defining or calling it needs the complete one.
struct TAppearanceTypeFilter;
} // namespace orvan::gamewindow

namespace orvan::market {

class TMarketStorage;

// One row of an offer table. Constant once built; the controller owns it.
class TDisplayMarketOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int terminationTimestamp READ terminationTimestamp CONSTANT)
    Q_PROPERTY(int terminationTimestampUniqueIdentifier READ terminationTimestampUniqueIdentifier CONSTANT)
    Q_PROPERTY(QString bidder READ bidder CONSTANT)
    Q_PROPERTY(QString itemName READ itemName CONSTANT)
    Q_PROPERTY(QString itemNameWithTier READ itemNameWithTier CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(QString totalPriceText READ totalPriceText CONSTANT)
    Q_PROPERTY(QString piecePriceText READ piecePriceText CONSTANT)
    Q_PROPERTY(QString endsAtTime READ endsAtTime CONSTANT)
    Q_PROPERTY(QString auctionStatus READ auctionStatus CONSTANT)
    Q_PROPERTY(int maximumAcceptAmount READ maximumAcceptAmount CONSTANT)
    Q_PROPERTY(bool isDubious READ isDubious CONSTANT)

public:
    // Plain data for one row, gathered before the row object exists. The numbers and the flag
    // default to zero and false, so a builder sets just what it knows.
    struct TValues
    {
        TMarketOfferID m_OfferID;
        QString m_CharacterName;
        QString m_ObjectName;
        std::uint32_t m_Amount = 0;
        // Unsigned, while the page works with signed amounts. shownPrice bridges the two: a stored
        // 9223372036854775808 is shown as 9223372036854775807 instead of wrapping to a negative
        // price.
        std::uint64_t m_PiecePrice = 0;
        QString m_EndTimeText;
        QString m_StatusText;
        std::uint32_t m_MaximumAcceptAmount = 0;
        bool m_Dubious = false;
        std::uint8_t m_Tier = 0;
    };

    // Takes the values by value so a caller can move them in. There is no parent parameter, so
    // Qt's parent and child cleanup is not set up through this constructor.
    explicit TDisplayMarketOffer(TValues values);
    ~TDisplayMarketOffer() override;

    // Together with the unique identifier this forms the key of an offer. The page hands the same
    // two ints back to onMarketOfferCancel and onMarketOfferAccept, so both sides must convert
    // them alike.
    int terminationTimestamp() const { return static_cast<int>(m_Values.m_OfferID.m_TerminationTimestamp); }
    int terminationTimestampUniqueIdentifier() const { return static_cast<int>(m_Values.m_OfferID.m_UniqueIdentifier); }
    QString bidder() const { return m_Values.m_CharacterName; }
    QString itemName() const { return m_Values.m_ObjectName; }
    QString itemNameWithTier() const;
    QString amountText() const;
    QString totalPriceText() const;
    QString piecePriceText() const;
    QString endsAtTime() const { return m_Values.m_EndTimeText; }
    QString auctionStatus() const { return m_Values.m_StatusText; }
    int maximumAcceptAmount() const;
    bool isDubious() const { return m_Values.m_Dubious; }
    // Returns a reference into the row, so it must not be kept after the row is deleted.
    const TValues& values() const { return m_Values; }

    // Invokable with an amount of the page's choosing, unlike the properties, which are fixed to
    // the row's own values.
    Q_INVOKABLE QString formatTotalValue(int Amount) const;

private:
    // Has no setter, which is what allows the properties to be CONSTANT: QML does not watch them
    // for changes. A changed offer therefore needs a new row object, not an edited one.
    TValues m_Values;
};

// The piece price of an offer as a signed 64-bit amount: a price above its
// range is shown as the largest, never negative.
qint64 shownPrice(std::uint64_t piecePrice);
// Amount × piece price in signed 64 bits, saturating at either end.
qint64 saturatedTotal(qint64 amount, qint64 piecePrice);
// A row's dubious mark judged against the sell statistics.
bool isDubiousOffer(const TMarketOffer& offer, const TMarketStatistics& sellStatistics);
// The status text of an offer state on its side.
QString offerStatusText(const TMarketOffer& offer);

// Values that QML binds to are properties with notify signals, so a change to the member behind
// one reaches the page only once its signal is emitted. Public slots take the page's requests, and
// the protected ones take results and notifications.
class TMarketController : public gamewindow::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showStoreDeeplink READ showStoreDeeplink NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(QList<QObject*> categories READ categories NOTIFY categoriesModelChanged)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
                   enableTierSelectionChanged)
    Q_PROPERTY(
        int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)

public:
    // A qrc path is looked up in the resources built into the program, so the page must be
    // registered there under exactly this path.
    static constexpr char qmlUrl[] = "qrc:/qml/market.qml";
    // Potions and runes have a store shortcut.
    static constexpr int potionsCategory = 10;
    static constexpr int runesCategory = 12;
    static constexpr int maximumActiveOffers = 100;

    TMarketController(QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pOptions);
    // Defined out of line because two unique_ptr members point to types that are only declared
    // here. Destroying them needs the complete types.
    ~TMarketController() override;

    void onSessionChanged(std::shared_ptr<orvan::game::IGameSession> pGameSession);

    void close() override;
    void createQmlObject() override;
    void destroyQmlObject() override;

    QString selectedCategoryName() const;
    bool showStoreDeeplink() const;
    bool showLockerOnly() const;
    // Copies the list but not the objects in it. After the list changes, categoriesModelChanged
    // must be emitted or the page keeps showing the earlier one.
    QList<QObject*> categories() const { return m_Categories; }
    // The property is CONSTANT, so the page is not told of a replacement. The model object has to
    // stay the same, and filter changes have to happen inside it.
    QVariant appearanceTypeListModel() const;
    bool enableTierAndClassificationSelection() const { return m_FiltersEnabled; }
    bool enableTierSelection() const { return m_TierEnabled; }
    void setEnableTierSelection(bool enabled);
    int indexOfSelectedTier() const { return m_SelectedTier; }
    void setIndexOfSelectedTier(int index);
    int indexOfSelectedClassification() const { return m_SelectedClassification; }
    void setIndexOfSelectedClassification(int index);
    QStringList availableTiers() const;
    QStringList availableClassifications() const;

    std::uint16_t selectedTypeId() const { return m_SelectedTypeId; }
    int selectedCategory() const { return m_SelectedCategory; }
    // Expects an ETable value, 0 to 5; rows(OwnSellOffers) gives m_Rows[5]. The reference follows
    // later changes to the table, but a row pointer copied from it lasts only until that row is
    // deleted.
    const std::vector<TDisplayMarketOffer*>& rows(int table) const { return m_Rows[static_cast<std::size_t>(table)]; }

    // The six tables in the order of their page properties.
    enum ETable {
        // The values index m_Rows, so they must start at 0 and stay without gaps. A new table also
        // needs a larger array there.
        BuyOffers,
        SellOffers,
        HistoricBuyOffers,
        HistoricSellOffers,
        OwnBuyOffers,
        OwnSellOffers
    };

    // For tests: the server's market message.
    [[nodiscard]] gamewindow::TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }

signals:
    // Notifies two properties, selectedCategoryName and showStoreDeeplink, so one emission makes
    // the page read both again.
    void selectedCategoryChanged();
    void categoriesModelChanged();
    void disconnectFromControllerRequest();
    // Carries a request rather than state: no property keeps the index, so a page that is not
    // connected at that moment misses it.
    void itemListSelectionRequest(int Index);
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();

public slots:
    // Every slot that QML reaches catches at its border.
    void onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // The page sends its whole set of switches along with the name, not just the one that changed.
    void onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
                                bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // Both numbers arrive as int but are kept in narrower members, 16 bits for the type and an
    // optional 8 bits for the tier.
    void onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier);
    void onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier);
    void onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount);
    // The side of the offer comes as text, and the price as 64 bits because an int would end at
    // 2147483647.
    void onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice);
    void onMarketOfferCreate(QString OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer);
    void onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketHistoryOpened();
    void onMarketOwnOffersOpened();
    void onMarketRefreshOffers();
    void onCloseButtonPressed();
    void onGetCoinsButtonClicked();
    void onStoreDeeplinkClicked();
    // A slot with a return value, so a QML expression can call it and show the text directly.
    QString getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice);
    QString getMarketFeeMultistring(int Amount, qlonglong PiecePrice);
    QString getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice);
    void showDialog();
    void closeDialog();
    void showMarketMessage(QString Message);

protected slots:
    // The parameter types are written with their full namespace because Qt's string-based
    // connections and queued calls match type names as text.
    void onMarketItemDetailsChanged(orvan::market::TMarketItemDetails ItemDetails);
    void onMarketOffersChanged(orvan::market::TMarketOfferList Offers);
    void onMarketHistoryChanged(orvan::market::TMarketOfferList Offers);
    void onMarketOwnOffersChanged(orvan::market::TMarketOfferList Offers);
    void onActiveOfferCountChanged(orvan::market::TActiveOfferCount Count);
    void onMessageDialogOkay();
    void onMarketOptionsChagend();
    void onShowLockerOnlyChanged();

private:
    void fillObjectTypeList();
    void clearItemViews();
    void refreshSelection();
    gamewindow::TAppearanceTypeFilter filterRecord(bool level, bool vocation, bool oneHand, bool twoHand) const;
    void updateProxyDirectly(int category, const gamewindow::TAppearanceTypeFilter& filter, bool showLockerOnly);
    void applyFilterChoice(const QString& nameFilter, bool level, bool vocation, bool oneHand, bool twoHand,
                           bool showLockerOnly);
    void emitFilterTriple();
    // Taking the two tables as arguments lets the same code fill any buy and sell pair, such as
    // HistoricBuyOffers with HistoricSellOffers.
    void rebuildTables(ETable buyTable, ETable sellTable, const TMarketOfferList& offers);
    // Being const, it cannot put the rows into m_Rows itself. The caller receives raw pointers and
    // must store them, or nothing will free them.
    std::vector<TDisplayMarketOffer*> buildDisplayOffers(const std::vector<TMarketOffer>& offers) const;
    // The vectors hold raw pointers, so clearing one would drop the pointers and leave the row
    // objects alive.
    void deleteRows(ETable table);
    // The property is found by its name at run time. A name that differs from the page's is not
    // caught by the compiler.
    void setPageProperty(const char* pName, const QVariant& value);
    // Hands out a shared pointer; keeping it in a local variable holds the storage alive while it
    // is used.
    std::shared_ptr<TMarketStorage> marketStorage() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_Categories;
    std::unique_ptr<gamewindow::TAppearanceTypeListModelSortFilterProxy> m_pProxy;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pMessageDialog;
    // Shares ownership, so the session cannot be destroyed while this pointer still refers to it.
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<orvan::game::TPlayerData> m_pPlayerData;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::uint16_t m_SelectedTypeId = 0;
    // Empty means no tier value at all, which differs from a chosen tier 0. A plain number could
    // not tell the two apart.
    std::optional<std::uint8_t> m_SelectedTierValue;
    // Starts at -1, which is neither of the two store shortcut categories, 10 and 12.
    int m_SelectedCategory = -1;
    // Indexed by ETable, with one vector for each of its six values. The pointers are owning,
    // although their type does not show it.
    std::vector<TDisplayMarketOffer*> m_Rows[6];
    int m_SelectedClassification = -1;
    // A position in the tier list, with -1 for no position. It is separate from
    // m_SelectedTierValue, so the two must be kept in step.
    int m_SelectedTier = -1;
    bool m_FiltersEnabled = false;
    bool m_TierEnabled = false;
};

} // namespace orvan::market
