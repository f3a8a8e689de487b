/*
 * Keeps one static table of buttons, turns clicks on them into game actions and remembers which of
 * their widgets are open. A click ends in buttonClicked, which finds the kind in the table and
 * emits publishGameAction with a toggle or a store request; it does not touch m_Visible. That set
 * changes through onWidgetVisible and onWidgetHidden, which report what really happened to a
 * widget. The session and the premium storage are set separately, and each setter drops its own
 * old connections first. Stored options cover only the maximized state.
 */
#include "sidebarwidgets/analyticsselectorwidgetcontroller.h"

#include "analysersui/analysersui.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <vector>

namespace orvan::gamewindow {

namespace {

// One row of the button table; the table is shared by all instances and is not changed after it is
// built.
struct TSelectorButton
{
    config::EWidgetType type;
    // A translation id, not shown text. Only the pointer is stored, so the string must live as
    // long as the table.
    const char* text;
    bool premiumOnly;
};

// The analysers' widgets in their order, then the boss tracker.
const std::vector<TSelectorButton>& selectorButtons()
{
    // Built on the first call and kept for the rest of the run. The order of the rows is the order
    // that buttons() hands to QML.
    static const std::vector<TSelectorButton> buttons = [] {
        std::vector<TSelectorButton> list;
        for (const TAnalyserWidgetKind& kind : analyserWidgetKinds())
            list.push_back({kind.type, kind.selectorText, kind.premiumOnly});
        // QT_TRID_NOOP only marks the id for the translation tools and yields it unchanged; no
        // translation happens here.
        list.push_back({config::EWidgetType::BossCooldowns, QT_TRID_NOOP("cyclopedia_open_boss_tracker"), false});
        return list;
    }();
    return buttons;
}

// Keeps kinds without a button out of m_Visible.
bool hasButton(config::EWidgetType type)
{
    const auto& buttons = selectorButtons();
    return std::any_of(buttons.begin(), buttons.end(),
                       [type](const TSelectorButton& button) { return button.type == type; });
}

} // namespace

TAnalyticsSelectorWidgetController::TAnalyticsSelectorWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    // QML reaches this object through the item's widgetController property. The item can be null,
    // and then there is nothing to bind.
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
    // Disconnected before the options are replaced, so the previous session's options can no
    // longer move this widget.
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
        // The signal reports later changes only, so the stored state is applied once by hand.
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
    // Sent for a null storage too, because isPremium() then drops to false and QML has to read it
    // again.
    emit premiumTimeChanged();
}

bool TAnalyticsSelectorWidgetController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Repeated calls are harmless: inserting a present kind or erasing an absent one leaves the set as
// it was.
void TAnalyticsSelectorWidgetController::setWidgetVisibility(int widgetType, bool visible)
{
    const auto type = static_cast<config::EWidgetType>(widgetType);
    if (hasButton(type)) {
        if (visible)
            m_Visible.insert(type);
        else
            m_Visible.erase(type);
    }
    // Emitted even if the kind has no button or nothing changed.
    emit widgetVisibilityChanged();
}

QVariantList TAnalyticsSelectorWidgetController::buttons() const
{
    QVariantList list;
    for (const TSelectorButton& button : selectorButtons()) {
        list.append(QVariantMap{{QStringLiteral("text"), QString::fromLatin1(button.text)},
                                {QStringLiteral("kind"), static_cast<int>(button.type)},
                                {QStringLiteral("premiumOnly"), button.premiumOnly}});
    }
    return list;
}

void TAnalyticsSelectorWidgetController::buttonClicked(int widgetType)
{
    const auto type = static_cast<config::EWidgetType>(widgetType);
    for (const TSelectorButton& button : selectorButtons()) {
        if (button.type != type)
            continue;
        // Premium is checked at the moment of the click, so a change in status needs no rebuild of
        // the table.
        if (button.premiumOnly && !isPremium())
            emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
        else
            toggle(type);
        // The first matching row ends the search; the warning below is reached only for a kind
        // that no row has.
        return;
    }
    qCWarning(lcSidebars) << "The analytics selector has no button for widget kind" << widgetType;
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
    // Only a request. The checked state follows when setWidgetVisibility is told of the result.
    emit publishGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<qint32>(type), 255));
}

void TAnalyticsSelectorWidgetController::lootTrackerButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::LootTracker));
}

void TAnalyticsSelectorWidgetController::lootAnalyserButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::LootAnalyser));
}

void TAnalyticsSelectorWidgetController::wasteAnalyserButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::WasteAnalyser));
}

void TAnalyticsSelectorWidgetController::impactAnalyserButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::ImpactAnalyser));
}

void TAnalyticsSelectorWidgetController::damageInputAnalyserButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::DamageInputAnalyser));
}

void TAnalyticsSelectorWidgetController::huntingSessionAnalyserButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::HuntingSessionAnalyser));
}

void TAnalyticsSelectorWidgetController::progressAnalyserButtonClicked()
{
    // The progress button belongs to the kind XpAnalyser, so search for that name when following
    // it through the options.
    buttonClicked(static_cast<int>(config::EWidgetType::XpAnalyser));
}

void TAnalyticsSelectorWidgetController::partyHuntAnalyserButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::PartyHuntAnalyser));
}

void TAnalyticsSelectorWidgetController::bossTrackerButtonClicked()
{
    buttonClicked(static_cast<int>(config::EWidgetType::BossCooldowns));
}

void TAnalyticsSelectorWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TWidgetOptions options;
    // A fixed 0, since onWidgetOptionsChanged restores contentMaximized and ignores the height.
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
