// The character auction dialog: three steps (sell conditions, configuration,
// confirmation) over the character-trade handler's exchange. Opened by game
// action 281, which the store publishes; the client makes it once and hands
// it every session.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "trade/charactertradestorage.h"
#include "tradeui/charactertrademodels.h"

#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TCharacterTradeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* characterData READ characterData CONSTANT)
    Q_PROPERTY(QObject* auctionConfiguration READ auctionConfiguration CONSTANT)
    Q_PROPERTY(QObject* conditionsModel READ conditionsModel CONSTANT)
    Q_PROPERTY(QObject* highlightsModel READ highlightsModel CONSTANT)
    Q_PROPERTY(QObject* itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QObject* confirmationsModel READ confirmationsModel CONSTANT)
    Q_PROPERTY(bool hasUnfulfilledConditions READ hasUnfulfilledConditions NOTIFY hasUnfulfilledConditionsChanged)
    Q_PROPERTY(bool hasConfirmationError READ hasConfirmationError NOTIFY hasConfirmationErrorChanged)
    Q_PROPERTY(QObject* characterOverviewHighlightsModel READ characterOverviewHighlightsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewItemsModel READ characterOverviewItemsModel CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CharacterTradeDialog.qml");
    // Store items share the textual ids above the server's 16-bit ones.
    static constexpr std::uint32_t storeItemIdOffset = 65535;

    TCharacterTradeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TCharacterTradeDialogController() override;

    void createQmlObject() override;

    // Closes the dialog and follows the new session's storage.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);

    trade::TCharacterTradeConfiguration currentConfiguration() const;

    TQMLCharacterData* characterDataObject() const { return m_pCharacterData.get(); }
    TCharacterAuctionConfiguration* configuration() const { return m_pConfiguration.get(); }
    TCharacterTradeNotificationsAbstractListModel& conditions() const { return *m_pConditions; }
    TCharacterTradeNotificationsAbstractListModel& confirmations() const { return *m_pConfirmations; }
    TTextualHighlightsSortProxyModel& highlightPicker() const { return *m_pTextualPicker; }
    TItemHighlightsSortProxyModel& itemPicker() const { return *m_pItemPicker; }
    TItemHighlightsSortProxyModel& itemOverview() const { return *m_pItemOverview; }

public slots:
    QObject* characterData() const;
    QObject* auctionConfiguration() const;
    QObject* conditionsModel() const;
    QObject* highlightsModel() const;
    QObject* itemsModel() const;
    QObject* confirmationsModel() const;
    bool hasUnfulfilledConditions() const { return m_HasUnfulfilledConditions; }
    bool hasConfirmationError() const { return m_HasConfirmationError; }
    QObject* characterOverviewHighlightsModel() const;
    QObject* characterOverviewItemsModel() const;

    // Game action 281 opens the dialog; every other action is ignored.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // Every call shows a fresh page and restarts the exchange.
    void showDialog();
    void closeDialog();
    void requestClose();
    // Closes, then tells once more.
    void closeButtonClicked();
    void addHighlight(int HighlightID);
    void removeHighlight(int HighlightID);
    void addItem(int ItemID, int UpgradeTier);
    void removeItem(int ItemID, int UpgradeTier);
    void requestConditions();
    void requestCheckConfiguration();
    void requestConfirmConfiguration();

private slots:
    void onInfoUpdated(orvan::trade::ECharacterTradeDataType DataType);

signals:
    // Declared for the routing; this dialog publishes nothing.
    void hasUnfulfilledConditionsChanged();
    void hasConfirmationErrorChanged();

private:
    void updateBaseData();
    void updateItems();
    void updateTextualHighlights();
    void updateConfirmations();
    QString objectName(std::uint16_t typeId, QString* pDescription) const;
    void refreshHighlightProxies();
    void refreshItemProxies();

    std::unique_ptr<TQMLCharacterData> m_pCharacterData;
    std::unique_ptr<TCharacterAuctionConfiguration> m_pConfiguration;
    std::unique_ptr<TCharacterTradeNotificationsAbstractListModel> m_pConditions;
    std::unique_ptr<TTextualHighlightsSortProxyModel> m_pTextualPicker;
    std::unique_ptr<TItemHighlightsSortProxyModel> m_pItemPicker;
    std::unique_ptr<TTextualHighlightsSortProxyModel> m_pTextualOverview;
    std::unique_ptr<TItemHighlightsSortProxyModel> m_pItemOverview;
    std::unique_ptr<TCharacterTradeNotificationsAbstractListModel> m_pConfirmations;
    bool m_HasUnfulfilledConditions = false;
    bool m_HasConfirmationError = false;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<trade::TCharacterTradeStorage> m_pStorage;
};

} // namespace orvan::gamewindow
