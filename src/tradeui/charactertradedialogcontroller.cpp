#include "tradeui/charactertradedialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "chat/htmlformattinghelper.h"
#include "game/gamesession.h"
#include "input/gameaction.h"
#include "qmlservices/imageproviders.h"
#include "shared/logging/slotborder.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "tradeui/storeinputdialogs.h"

#include <QLocale>
#include <QLoggingCategory>

#include <set>

Q_LOGGING_CATEGORY(lcCharacterTradeDialog, "orvan.gamewindow.charactertrade")

namespace orvan::gamewindow {

namespace {

constexpr int yes = 0;
constexpr int no = 1;
constexpr int warning = 2;
constexpr int storeItemsCategory = 4;

QString categoryIcon(int category)
{
    return orvan::shared::characterTradeCategoryIconImageUrl(category);
}

// The server's texts are shown as rich text: escaped first, so only the
// colour codings become markup.
QString richText(const QString& text)
{
    QString result = text.toHtmlEscaped();
    chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(result);
    return result;
}

QString englishNumber(qulonglong value)
{
    return QLocale(QLocale::English).toString(value);
}

} // namespace

TCharacterTradeDialogController::TCharacterTradeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pCharacterData(std::make_unique<TQMLCharacterData>())
    , m_pConfiguration(std::make_unique<TCharacterAuctionConfiguration>())
    , m_pConditions(std::make_unique<TCharacterTradeNotificationsAbstractListModel>())
    , m_pTextualPicker(std::make_unique<TTextualHighlightsSortProxyModel>(TTextualHighlightsSortProxyModel::Picker,
                                                                          m_pConfiguration->highlights()))
    , m_pItemPicker(std::make_unique<TItemHighlightsSortProxyModel>(TItemHighlightsSortProxyModel::Picker,
                                                                    m_pConfiguration->items()))
    , m_pTextualOverview(std::make_unique<TTextualHighlightsSortProxyModel>(TTextualHighlightsSortProxyModel::Overview,
                                                                            m_pConfiguration->highlights()))
    , m_pItemOverview(std::make_unique<TItemHighlightsSortProxyModel>(TItemHighlightsSortProxyModel::Overview,
                                                                      m_pConfiguration->items()))
    , m_pConfirmations(std::make_unique<TCharacterTradeNotificationsAbstractListModel>())
{
    qRegisterMetaType<orvan::trade::ECharacterTradeDataType>("orvan::trade::ECharacterTradeDataType");
    // It offers the character of one session for sale.
    setSessionBound(true);
}

TCharacterTradeDialogController::~TCharacterTradeDialogController() = default;

void TCharacterTradeDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

QObject* TCharacterTradeDialogController::characterData() const
{
    return m_pCharacterData.get();
}

QObject* TCharacterTradeDialogController::auctionConfiguration() const
{
    return m_pConfiguration.get();
}

QObject* TCharacterTradeDialogController::conditionsModel() const
{
    return m_pConditions.get();
}

QObject* TCharacterTradeDialogController::highlightsModel() const
{
    return m_pTextualPicker.get();
}

QObject* TCharacterTradeDialogController::itemsModel() const
{
    return m_pItemPicker.get();
}

QObject* TCharacterTradeDialogController::confirmationsModel() const
{
    return m_pConfirmations.get();
}

QObject* TCharacterTradeDialogController::characterOverviewHighlightsModel() const
{
    return m_pTextualOverview.get();
}

QObject* TCharacterTradeDialogController::characterOverviewItemsModel() const
{
    return m_pItemOverview.get();
}

void TCharacterTradeDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
    m_StorageConnections.disconnectAll();
    m_pStorage = m_pSession ? m_pSession->getCharacterTradeStorage() : nullptr;
    if (m_pStorage)
        m_StorageConnections.add(connect(m_pStorage.get(), &trade::TCharacterTradeStorage::infoUpdated, this,
                                         &TCharacterTradeDialogController::onInfoUpdated));
}

void TCharacterTradeDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcCharacterTradeDialog, "a game action", [&] {
        if (pGameAction && pGameAction->hasType(input::EGameActionType::OpenTradeCharacterDialog))
            showDialog();
    });
}

void TCharacterTradeDialogController::showDialog()
{
    close();
    createQmlObject();
    show();
    if (m_pSession) {
        if (const auto pHandler = m_pSession->getCharacterTradeProtocolMessageHandler()) {
            pHandler->requestSellConditions();
            pHandler->requestHighlights();
        }
    }
    m_HasUnfulfilledConditions = true;
    m_HasConfirmationError = true;
    m_pConfiguration->reset();
    refreshHighlightProxies();
    refreshItemProxies();
    emit hasUnfulfilledConditionsChanged();
    emit hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::closeDialog()
{
    close();
}

void TCharacterTradeDialogController::requestClose()
{
    close();
}

void TCharacterTradeDialogController::closeButtonClicked()
{
    close();
    emit dialogClosed();
}

void TCharacterTradeDialogController::addHighlight(int HighlightID)
{
    m_pConfiguration->highlights()->insert(static_cast<std::uint32_t>(HighlightID));
    emit m_pConfiguration->selectedHighlightsChanged();
    refreshHighlightProxies();
}

void TCharacterTradeDialogController::removeHighlight(int HighlightID)
{
    m_pConfiguration->highlights()->erase(static_cast<std::uint32_t>(HighlightID));
    emit m_pConfiguration->selectedHighlightsChanged();
    refreshHighlightProxies();
}

void TCharacterTradeDialogController::addItem(int ItemID, int UpgradeTier)
{
    m_pConfiguration->items()->insert({static_cast<std::uint16_t>(ItemID), static_cast<std::uint8_t>(UpgradeTier)});
    emit m_pConfiguration->selectedItemsChanged();
    refreshItemProxies();
}

void TCharacterTradeDialogController::removeItem(int ItemID, int UpgradeTier)
{
    m_pConfiguration->items()->erase({static_cast<std::uint16_t>(ItemID), static_cast<std::uint8_t>(UpgradeTier)});
    emit m_pConfiguration->selectedItemsChanged();
    refreshItemProxies();
}

void TCharacterTradeDialogController::requestConditions()
{
    answer("asking for the sale's conditions", [&] {
        if (!m_pSession)
            return;
        if (const auto pHandler = m_pSession->getCharacterTradeProtocolMessageHandler())
            pHandler->requestSellConditions();
        m_HasUnfulfilledConditions = true;
        emit hasUnfulfilledConditionsChanged();
    });
}

void TCharacterTradeDialogController::requestCheckConfiguration()
{
    answer("checking the auction's configuration", [&] {
        if (!m_pSession)
            return;
        if (const auto pHandler = m_pSession->getCharacterTradeProtocolMessageHandler())
            pHandler->checkConfiguration(currentConfiguration());
        m_HasConfirmationError = true;
        emit hasConfirmationErrorChanged();
    });
}

void TCharacterTradeDialogController::requestConfirmConfiguration()
{
    answer("confirming the auction", [&] {
        if (!m_pSession)
            return;
        if (const auto pHandler = m_pSession->getCharacterTradeProtocolMessageHandler())
            pHandler->confirmConfiguration(currentConfiguration());
    });
}

trade::TCharacterTradeConfiguration TCharacterTradeDialogController::currentConfiguration() const
{
    trade::TCharacterTradeConfiguration configuration;
    configuration.minimumBid = m_pConfiguration->minimumBid();
    configuration.auctionEnd = m_pConfiguration->auctionEndTimestamp();
    for (const trade::THighlightedObject& item : *m_pConfiguration->items())
        configuration.highlightedItems.push_back(item);
    for (const std::uint32_t id : *m_pConfiguration->highlights()) {
        if (id <= 0xFFFF)
            configuration.textualHighlightIds.push_back(static_cast<std::uint16_t>(id));
        else
            configuration.highlightedStoreItems.push_back({static_cast<std::uint16_t>(id + 1), 0});
    }
    return configuration;
}

void TCharacterTradeDialogController::onInfoUpdated(trade::ECharacterTradeDataType DataType)
{
    ::shared::runLoggingExceptions(lcCharacterTradeDialog, "the character auction's news", [&] {
        if (!m_pSession || !m_pStorage)
            return;
        switch (DataType) {
        case trade::CharacterBaseData:
            updateBaseData();
            break;
        case trade::HighlightItems:
            updateItems();
            break;
        case trade::StoreItems:
        case trade::TextualHighlights:
            updateTextualHighlights();
            break;
        case trade::Summary:
            updateConfirmations();
            break;
        }
    });
}

void TCharacterTradeDialogController::updateBaseData()
{
    const trade::TCharacterTradeBaseInfo& base = m_pStorage->characterBaseData();
    m_pCharacterData->update(base);
    std::vector<TCharacterTradeNotification> rows;
    bool unfulfilled = false;
    for (const trade::TCharacterTradeSellCondition& condition : base.sellConditions) {
        rows.push_back({richText(condition.text), condition.fulfilled ? yes : no});
        unfulfilled |= !condition.fulfilled;
    }
    m_pConditions->setItems(rows);
    m_HasUnfulfilledConditions = unfulfilled;
    emit hasUnfulfilledConditionsChanged();
    m_pConfiguration->applyBounds(base.minimumAuctionEnd, base.maximumAuctionEnd, base.lowestMinimumBid);
}

// A type the appearances do not know shows "dummy_unknown", logged once per
// type; the row stays and can still be chosen and sent by its id.
QString TCharacterTradeDialogController::objectName(std::uint16_t typeId, QString* pDescription) const
{
    static std::set<std::uint16_t> loggedTypes;
    const auto pManager = m_pSession ? m_pSession->getAppearancesManager() : nullptr;
    if (pManager && pManager->hasAppearanceType(appearances::EAppearanceKind::Object, typeId)) {
        const auto& type = pManager->getAppearanceType(appearances::EAppearanceKind::Object, typeId);
        if (pDescription)
            *pDescription = type.description();
        return type.name();
    }
    if (loggedTypes.insert(typeId).second)
        qCWarning(lcCharacterTradeDialog) << "The character auction names an unknown object type" << typeId;
    return {};
}

void TCharacterTradeDialogController::updateItems()
{
    std::vector<THighlightItem> rows;
    for (const trade::TCharacterTradeItem& item : m_pStorage->highlightItems()) {
        THighlightItem row{item.typeId, item.upgradeTier, {}, {}, item.amount};
        row.name = objectName(item.typeId, &row.description);
        if (row.name.isEmpty())
            row.name = qtTrId("dummy_unknown");
        rows.push_back(std::move(row));
    }
    m_pItemPicker->setItems(rows);
    m_pItemOverview->setItems(rows);
    m_pConfiguration->items()->clear();
    emit m_pConfiguration->selectedItemsChanged();
    refreshItemProxies();
}

void TCharacterTradeDialogController::updateTextualHighlights()
{
    std::vector<TTextualHighlight> rows;
    for (const trade::TCharacterTradeHighlightCategory& category : m_pStorage->textualHighlights())
        for (const trade::TCharacterTradeTextualHighlight& entry : category.entries)
            rows.push_back({categoryIcon(category.category), category.categoryName, entry.id, entry.text});
    for (const trade::TCharacterTradeItem& item : m_pStorage->storeItems()) {
        QString name = objectName(item.typeId, nullptr);
        if (name.isEmpty())
            name = qtTrId("dummy_unknown");
        rows.push_back({categoryIcon(storeItemsCategory), qtTrId("charactertrade_store_items_category"),
                        item.typeId + storeItemIdOffset,
                        qtTrId("charactertrade_store_items_template").arg(englishNumber(item.amount), name)});
    }
    m_pTextualPicker->setItems(rows);
    m_pTextualOverview->setItems(rows);
    m_pConfiguration->highlights()->clear();
    emit m_pConfiguration->selectedHighlightsChanged();
    refreshHighlightProxies();
}

void TCharacterTradeDialogController::updateConfirmations()
{
    if (m_pStorage->auctionFee() == 0) {
        m_pConfirmations->setItems({});
        return;
    }
    std::vector<TCharacterTradeNotification> rows;
    m_HasConfirmationError = false;
    for (const QString& text : m_pStorage->summaryTexts()) {
        rows.push_back({richText(text), no});
        m_HasConfirmationError = true;
    }
    const QString name = m_pCharacterData->characterName().toHtmlEscaped();
    QString bid =
        qtTrId("charactertrade_confirmation_minimum_bid").arg(name, QString::number(m_pConfiguration->minimumBid()));
    QString end =
        qtTrId("charactertrade_confirmation_auction_end")
            .arg(formatLocalDateTimeWithSeconds(static_cast<std::uint32_t>(m_pConfiguration->auctionEndTimestamp())));
    QString fee = qtTrId("charactertrade_confirmation_auction_fee").arg(m_pStorage->auctionFee());
    for (QString* pText : {&bid, &end, &fee}) {
        chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(*pText);
        rows.push_back({*pText, yes});
    }
    for (const char* pId : {"charactertrade_confirmation_insecure_coins", "charactertrade_confirmation_no_refund",
                            "charactertrade_confirmation_privacy_warning"}) {
        QString text = qtTrId(pId);
        chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(text);
        rows.push_back({text, warning});
    }
    m_pConfirmations->setItems(rows);
    emit hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::refreshHighlightProxies()
{
    m_pTextualPicker->refresh();
    m_pTextualOverview->refresh();
}

void TCharacterTradeDialogController::refreshItemProxies()
{
    m_pItemPicker->refresh();
    m_pItemOverview->refresh();
}

} // namespace orvan::gamewindow
