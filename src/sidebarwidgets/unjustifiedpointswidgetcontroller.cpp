/*
 * Presents one player's unjustified points and skull state to QML as read-only properties. The
 * getters keep no copies: they read the storage and the player creature at each call, and fall
 * back to zero or an empty string when either one they need is absent. Every source of change is
 * routed to the one signal displayDataChanged, which makes QML read all properties again.
 * setGameSession rebuilds the connections for each session, and the maximized state travels
 * separately through the sidebar options.
 */
#include "sidebarwidgets/unjustifiedpointswidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "qmlservices/imageproviders.h"

#include <QQuickItem>
#include <QUrl>

namespace orvan::gamewindow {

namespace {

const QString playerKillerStrip = QStringLiteral("creaturestateflags-playerkiller");
// These marks serve twice: they are compared with the creature's playerKillerFlag and also passed
// as the image index within the strip.
constexpr std::uint8_t playerKillerMark = 4;
constexpr std::uint8_t excessivePlayerKillerMark = 5;

} // namespace

TUnjustifiedPointsWidgetController::TUnjustifiedPointsWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TUnjustifiedPointsWidgetController::~TUnjustifiedPointsWidgetController() = default;

void TUnjustifiedPointsWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Everything tied to the old session goes first, so that an early return below leaves neither
    // its connections nor its storage behind.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        // With the session gone the getters yield zeros and empty sources; the signal makes the
        // display drop the old values.
        emit displayDataChanged();
        return;
    }
    m_pStorage = m_pGameSession->getUnjustifiedPointsStorage();
    if (m_pStorage)
        m_SessionConnections.add(connect(m_pStorage.get(),
                                         &creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged, this,
                                         &TUnjustifiedPointsWidgetController::displayDataChanged));
    // The player creature may not exist yet when the session is set. In that case its arrival is
    // awaited, and the mark is connected then.
    if (playerCreature())
        connectPlayerKillerModeChangedToDisplayDataChanged();
    else
        m_SessionConnections.add(connect(m_pGameSession.get(),
                                         &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                         &TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage));
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_pSidebarOptions = pManager->sidebarOptions();
    if (m_pSidebarOptions) {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::unjustifiedPointsWidgetOptionsChanged, this,
                                         &TUnjustifiedPointsWidgetController::onWidgetOptionsChanged));
        // Applies the state already stored, since the connection above reports later changes only.
        onWidgetOptionsChanged();
    }
    // Emitted last, when storage, session and options are all in place, so the getters read a
    // consistent state.
    emit displayDataChanged();
}

std::shared_ptr<creatures::TCreature> TUnjustifiedPointsWidgetController::playerCreature() const
{
    // The session hands out a weak reference. Locking it keeps the creature alive while the caller
    // uses the result; the result is null without a session or once the creature is gone.
    return m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
}

bool TUnjustifiedPointsWidgetController::hasValues() const
{
    // Both are required: points from the storage are shown only while there is a player creature
    // to go with them.
    return m_pStorage && playerCreature();
}

void TUnjustifiedPointsWidgetController::connectPlayerKillerModeChangedToDisplayDataChanged()
{
    // The connection is bound to this particular creature object and is dropped with the other
    // session connections. Without a creature nothing is connected.
    if (const auto pPlayer = playerCreature())
        m_SessionConnections.add(connect(pPlayer.get(), &creatures::TCreature::playerKillerMarkChanged, this,
                                         &TUnjustifiedPointsWidgetController::displayDataChanged));
}

void TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage()
{
    connectPlayerKillerModeChangedToDisplayDataChanged();
    // The getters returned fallbacks until now because hasValues needs the creature, so the
    // display has to be refreshed even if no mark changed.
    emit displayDataChanged();
}

float TUnjustifiedPointsWidgetController::progressDay() const
{
    // Scales the stored number down by a hundred: 50 becomes 0.5. The week and month getters do
    // the same.
    return hasValues() ? m_pStorage->progressDay() * 0.01f : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullDay() const
{
    return hasValues() ? m_pStorage->fullKillsToNextSkullDay() : 0;
}

float TUnjustifiedPointsWidgetController::progressWeek() const
{
    return hasValues() ? m_pStorage->progressWeek() * 0.01f : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullWeek() const
{
    return hasValues() ? m_pStorage->fullKillsToNextSkullWeek() : 0;
}

float TUnjustifiedPointsWidgetController::progressMonth() const
{
    return hasValues() ? m_pStorage->progressMonth() * 0.01f : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullMonth() const
{
    return hasValues() ? m_pStorage->fullKillsToNextSkullMonth() : 0;
}

uint TUnjustifiedPointsWidgetController::skullDuration() const
{
    return hasValues() ? m_pStorage->skullDuration() : 0;
}

uint TUnjustifiedPointsWidgetController::openPvpSituationCount() const
{
    return hasValues() ? m_pStorage->openPvpSituations() : 0;
}

QString TUnjustifiedPointsWidgetController::currentSkullSource() const
{
    const auto pPlayer = playerCreature();
    if (!pPlayer)
        return {};
    const std::uint8_t mark = pPlayer->playerKillerFlag();
    // Any other mark, such as 3, gives an empty source and therefore no current skull.
    if (mark != playerKillerMark && mark != excessivePlayerKillerMark)
        return {};
    return orvan::shared::imagestripImageUrl(playerKillerStrip, mark);
}

QString TUnjustifiedPointsWidgetController::nextSkullSource() const
{
    const auto pPlayer = playerCreature();
    if (!pPlayer)
        return {};
    const std::uint8_t mark = pPlayer->playerKillerFlag();
    const bool skulled = mark == playerKillerMark || mark == excessivePlayerKillerMark;
    // The next step up from the present mark: no skull leads to 4, 4 leads to 5, and 5 stays at 5
    // because nothing higher is offered.
    return orvan::shared::imagestripImageUrl(playerKillerStrip, skulled ? excessivePlayerKillerMark : playerKillerMark);
}

void TUnjustifiedPointsWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TWidgetOptions options;
    // Only the maximized state is read back by onWidgetOptionsChanged, so the height is written as
    // a constant 0.
    options.contentHeight = 0;
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setUnjustifiedPointsWidgetOptions(options);
}

void TUnjustifiedPointsWidgetController::onWidgetOptionsChanged()
{
    // The slot does nothing without options, which is the case between sessions.
    if (m_pSidebarOptions)
        setMaximized(m_pSidebarOptions->getUnjustifiedPointsWidgetOptions().contentMaximized);
}

} // namespace orvan::gamewindow
