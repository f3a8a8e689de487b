#include "sidebarwidgets/featurewidgetcontrollers.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/dialoggameactions.h"

#include <QQuickItem>
#include <QUrl>

namespace orvan::gamewindow {

namespace {

// The size is the one part of these widgets' options the sidebar owns; the
// feature settings beside it stay as they were read.
template <typename TRecord>
void saveFeatureWidgetSize(const TSidebarWidgetControllerBase& widget, config::TSidebarOptions* pOptions,
                           const TRecord& (config::TSidebarOptions::*get)() const,
                           void (config::TSidebarOptions::*set)(const TRecord&))
{
    if (!pOptions)
        return;
    TRecord options = (pOptions->*get)();
    options.contentHeight = widget.maximizedContentHeight();
    options.contentMaximized = widget.isMaximized();
    (pOptions->*set)(options);
}

template <typename TRecord>
void applyFeatureWidgetSize(TSidebarWidgetControllerBase& widget, config::TSidebarOptions* pOptions,
                            const TRecord& (config::TSidebarOptions::*get)() const)
{
    if (!pOptions)
        return;
    const TRecord& options = (pOptions->*get)();
    widget.setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

// Keeps the session and the character's sidebar options and follows the
// widget's own options section.
template <typename TController>
void takeFeatureWidgetSession(TController& widget, std::shared_ptr<orvan::game::IGameSession> pGameSession,
                              std::shared_ptr<game::IGameSession>& session,
                              std::shared_ptr<config::TSidebarOptions>& sidebarOptions,
                              ::shared::TQtConnectionManager& connections, void (config::TSidebarOptions::*changed)(),
                              void (TController::*apply)())
{
    connections.disconnectAll();
    sidebarOptions.reset();
    session = std::move(pGameSession);
    if (!session)
        return;
    if (const auto pManager = session->getCharacterConfigurationManager())
        sidebarOptions = pManager->sidebarOptions();
    if (!sidebarOptions)
        return;
    connections.add(QObject::connect(sidebarOptions.get(), changed, &widget, apply));
    (widget.*apply)();
}

void placeWidgetController(TSidebarWidgetControllerBase* pController)
{
    if (QQuickItem* pItem = pController->widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(pController));
}

// Requests of the feature areas that this client does not offer yet.
void featureNotAvailable(const char* request)
{
    qCInfo(lcSidebars) << "Sidebar widget request" << request << "is not available in this client yet";
}

} // namespace

TCreatureTrackerModel::TCreatureTrackerModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TCreatureTrackerModel::~TCreatureTrackerModel() = default;

int TCreatureTrackerModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant TCreatureTrackerModel::data(const QModelIndex& index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return {};
}

TCreatureTrackerSortProxyModel::TCreatureTrackerSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_Model);
}

TCreatureTrackerSortProxyModel::~TCreatureTrackerSortProxyModel()
{
    setSourceModel(nullptr);
}

TCreatureTrackerWidgetController::TCreatureTrackerWidgetController(EWidgetMode mode, QQuickItem* pGameWindowItem,
                                                                   QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_Mode(mode)
    , m_pProxy(std::make_unique<TCreatureTrackerSortProxyModel>())
{
    m_pProxy->sort(0, Qt::AscendingOrder);
    placeWidgetController(this);
}

TCreatureTrackerWidgetController::~TCreatureTrackerWidgetController() = default;

void TCreatureTrackerWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    takeFeatureWidgetSession(*this, std::move(pGameSession), m_pGameSession, m_pSidebarOptions, m_SessionConnections,
                             m_Mode == Bestiary ? &config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged
                                                : &config::TSidebarOptions::bosstiaryTrackerWidgetOptionsChanged,
                             &TCreatureTrackerWidgetController::onWidgetOptionsChanged);
}

void TCreatureTrackerWidgetController::saveWidgetOptions()
{
    if (m_Mode == Bestiary)
        saveFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getBestiaryTrackerWidgetOptions,
                              &config::TSidebarOptions::setBestiaryTrackerWidgetOptions);
    else
        saveFeatureWidgetSize(*this, m_pSidebarOptions.get(),
                              &config::TSidebarOptions::getBosstiaryTrackerWidgetOptions,
                              &config::TSidebarOptions::setBosstiaryTrackerWidgetOptions);
}

void TCreatureTrackerWidgetController::onWidgetOptionsChanged()
{
    applyFeatureWidgetSize(*this, m_pSidebarOptions.get(),
                           m_Mode == Bestiary ? &config::TSidebarOptions::getBestiaryTrackerWidgetOptions
                                              : &config::TSidebarOptions::getBosstiaryTrackerWidgetOptions);
}

void TCreatureTrackerWidgetController::onTrackedCreaturesChanged()
{
}

void TCreatureTrackerWidgetController::onBossCooldownsChanged()
{
}

void TCreatureTrackerWidgetController::requestOpenBestiary()
{
    featureNotAvailable(m_Mode == Bestiary ? "open the bestiary" : "open the bosstiary");
}

void TCreatureTrackerWidgetController::requestContextMenu(uint RaceID, QString RaceName)
{
    Q_UNUSED(RaceID)
    Q_UNUSED(RaceName)
    featureNotAvailable("creature tracker entry menu");
}

void TCreatureTrackerWidgetController::requestWidgetConfigurationMenu()
{
    featureNotAvailable("creature tracker sort menu");
}

void TCreatureTrackerWidgetController::requestOpenBestiaryEntry(uint RaceID)
{
    Q_UNUSED(RaceID)
    featureNotAvailable("open a bestiary entry");
}

THuntingSessionWidgetController::THuntingSessionWidgetController(
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper, QQuickItem* pGameWindowItem,
    QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    placeWidgetController(this);
}

THuntingSessionWidgetController::~THuntingSessionWidgetController() = default;

void THuntingSessionWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    takeFeatureWidgetSession(*this, std::move(pGameSession), m_pGameSession, m_pSidebarOptions, m_SessionConnections,
                             &config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged,
                             &THuntingSessionWidgetController::onWidgetOptionsChanged);
}

QString THuntingSessionWidgetController::sessionLengthString() const
{
    return QStringLiteral("00:00h");
}

void THuntingSessionWidgetController::requestConfigurationContextMenu()
{
    featureNotAvailable("hunting session analyser menu");
}

void THuntingSessionWidgetController::saveWidgetOptions()
{
    saveFeatureWidgetSize(*this, m_pSidebarOptions.get(),
                          &config::TSidebarOptions::getHuntingSessionAnalyserWidgetOptions,
                          &config::TSidebarOptions::setHuntingSessionAnalyserWidgetOptions);
}

void THuntingSessionWidgetController::onWidgetOptionsChanged()
{
    applyFeatureWidgetSize(*this, m_pSidebarOptions.get(),
                           &config::TSidebarOptions::getHuntingSessionAnalyserWidgetOptions);
}

TPreyWidgetController::TPreyWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    placeWidgetController(this);
}

TPreyWidgetController::~TPreyWidgetController() = default;

void TPreyWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    takeFeatureWidgetSession(*this, std::move(pGameSession), m_pGameSession, m_pSidebarOptions, m_SessionConnections,
                             &config::TSidebarOptions::preyWidgetOptionsChanged,
                             &TPreyWidgetController::onWidgetOptionsChanged);
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(0));
}

void TPreyWidgetController::requestOpenPreyHuntingTasksDialog()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(1));
}

void TPreyWidgetController::saveWidgetOptions()
{
    saveFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getPreyWidgetOptions,
                          &config::TSidebarOptions::setPreyWidgetOptions);
}

void TPreyWidgetController::onWidgetOptionsChanged()
{
    applyFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getPreyWidgetOptions);
}

TQuestTrackerWidgetController::TQuestTrackerWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    placeWidgetController(this);
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController() = default;

void TQuestTrackerWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    takeFeatureWidgetSession(*this, std::move(pGameSession), m_pGameSession, m_pSidebarOptions, m_SessionConnections,
                             &config::TSidebarOptions::questTrackerWidgetOptionsChanged,
                             &TQuestTrackerWidgetController::onWidgetOptionsChanged);
}

void TQuestTrackerWidgetController::triggerUpdate()
{
    // The list follows the quest log's tracked flags once they exist.
    m_bTrackedFlagsChanged = false;
}

void TQuestTrackerWidgetController::onTrackedQuestFlagsChanged()
{
    m_bTrackedFlagsChanged = true;
}

void TQuestTrackerWidgetController::onShowContextMenuForQuestflag(int QuestflagIDRaw)
{
    Q_UNUSED(QuestflagIDRaw)
    featureNotAvailable("quest tracker entry menu");
}

void TQuestTrackerWidgetController::requestOpenQuestLogDialog()
{
    featureNotAvailable("open the quest log");
}

void TQuestTrackerWidgetController::requestConfigurationContextMenu()
{
    featureNotAvailable("quest tracker menu");
}

void TQuestTrackerWidgetController::saveWidgetOptions()
{
    saveFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getQuestTrackerWidgetOptions,
                          &config::TSidebarOptions::setQuestTrackerWidgetOptions);
}

void TQuestTrackerWidgetController::onWidgetOptionsChanged()
{
    applyFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getQuestTrackerWidgetOptions);
}

} // namespace orvan::gamewindow
