#include "sidebarwidgets/analyticsselectorwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"

#include <QQuickItem>
#include <QUrl>

namespace orvan::gamewindow {

TAnalyticsSelectorWidgetController::TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TAnalyticsSelectorWidgetController::~TAnalyticsSelectorWidgetController()
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage.reset();
}

void TAnalyticsSelectorWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_pSidebarOptions = pManager->sidebarOptions();
    if (m_pSidebarOptions) {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::analyticsSelectorWidgetOptionsChanged, this,
                                         &TAnalyticsSelectorWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TAnalyticsSelectorWidgetController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnections.add(connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                         this, &TAnalyticsSelectorWidgetController::premiumTimeChanged));
    emit premiumTimeChanged();
}

bool TAnalyticsSelectorWidgetController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TAnalyticsSelectorWidgetController::setWidgetVisibility(int widgetType, bool visible)
{
    using W = config::EWidgetType;
    switch (static_cast<W>(widgetType)) {
    case W::BossCooldowns:
        m_bBossTracker = visible;
        break;
    case W::LootTracker:
        m_bLootTracker = visible;
        break;
    case W::XpAnalyser:
        m_bProgressAnalyser = visible;
        break;
    case W::LootAnalyser:
        m_bLootAnalyser = visible;
        break;
    case W::WasteAnalyser:
        m_bWasteAnalyser = visible;
        break;
    case W::ImpactAnalyser:
        m_bImpactAnalyser = visible;
        break;
    case W::DamageInputAnalyser:
        m_bDamageInputAnalyser = visible;
        break;
    case W::HuntingSessionAnalyser:
        m_bHuntingSessionAnalyser = visible;
        break;
    case W::PartyHuntAnalyser:
        m_bPartyHuntAnalyser = visible;
        break;
    default:
        break;
    }
    emit widgetVisibilityChanged();
}

void TAnalyticsSelectorWidgetController::onWidgetVisible(int widgetType)
{
    setWidgetVisibility(widgetType, true);
}

void TAnalyticsSelectorWidgetController::onWidgetHidden(int widgetType)
{
    setWidgetVisibility(widgetType, false);
}

void TAnalyticsSelectorWidgetController::toggle(config::EWidgetType type)
{
    emit publishGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<qint32>(type), 255));
}

void TAnalyticsSelectorWidgetController::lootTrackerButtonClicked()
{
    toggle(config::EWidgetType::LootTracker);
}

void TAnalyticsSelectorWidgetController::lootAnalyserButtonClicked()
{
    toggle(config::EWidgetType::LootAnalyser);
}

void TAnalyticsSelectorWidgetController::wasteAnalyserButtonClicked()
{
    toggle(config::EWidgetType::WasteAnalyser);
}

void TAnalyticsSelectorWidgetController::impactAnalyserButtonClicked()
{
    toggle(config::EWidgetType::ImpactAnalyser);
}

void TAnalyticsSelectorWidgetController::damageInputAnalyserButtonClicked()
{
    toggle(config::EWidgetType::DamageInputAnalyser);
}

void TAnalyticsSelectorWidgetController::huntingSessionAnalyserButtonClicked()
{
    if (isPremium())
        toggle(config::EWidgetType::HuntingSessionAnalyser);
    else
        emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
}

void TAnalyticsSelectorWidgetController::progressAnalyserButtonClicked()
{
    toggle(config::EWidgetType::XpAnalyser);
}

void TAnalyticsSelectorWidgetController::partyHuntAnalyserButtonClicked()
{
    toggle(config::EWidgetType::PartyHuntAnalyser);
}

void TAnalyticsSelectorWidgetController::bossTrackerButtonClicked()
{
    toggle(config::EWidgetType::BossCooldowns);
}

void TAnalyticsSelectorWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TWidgetOptions options;
    options.contentHeight = 0;
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setAnalyticsSelectorWidgetOptions(options);
}

void TAnalyticsSelectorWidgetController::onWidgetOptionsChanged()
{
    if (m_pSidebarOptions)
        setMaximized(m_pSidebarOptions->getAnalyticsSelectorWidgetOptions().contentMaximized);
}

} // namespace orvan::gamewindow
