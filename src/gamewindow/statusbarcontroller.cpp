/*
 * Feeds a status bar with numbers pulled from the current game session and sends its store request
 * out as a game action. No number is cached: each hit point and mana getter goes through one
 * helper that asks the session for its player data again. Setting a session moves the change
 * connection to the new player data and then signals, so bound properties read afresh. The
 * percentages, states and skill entries are constants for now.
 */
#include "gamewindow/statusbarcontroller.h"

#include "config/clientoptions.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindow/gamewindowlogging.h"
#include "input/dialoggameactions.h"
#include "input/storeopenparameters.h"

#include <limits>

namespace orvan::gamewindow {

namespace {

int clampToInt(quint32 value)
{
    // The comparison is made unsigned, before the cast: 3000000000 becomes 2147483647 instead of a
    // negative number, while 150 stays 150.
    return value > static_cast<quint32>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(value);
}

} // namespace

TStatusBarController::TStatusBarController(std::shared_ptr<orvan::config::TClientOptions> clientOptions,
                                           QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(clientOptions))
{
}

TStatusBarController::~TStatusBarController() = default;

void TStatusBarController::setGameSession(std::shared_ptr<orvan::game::IGameSession> gameSession)
{
    // Must come before the new connection is added, since it clears the whole manager; it also
    // stops the previous player data from signalling changes here.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(gameSession);
    if (m_pGameSession) {
        // The connection is bound to the player data object the session returns at this moment, so
        // the session should already have it when it is set.
        if (const auto playerData = m_pGameSession->getPlayerData()) {
            m_Connections.add(connect(playerData.get(), &orvan::game::TPlayerData::playerDataChanged, this,
                                      &TStatusBarController::hitpiontManaValuesChanged));
        }
    }
    // Sent for a null session too, so that bound values fall back to 0. The new session is already
    // stored, because directly connected receivers call the getters during the emit.
    emit hitpiontManaValuesChanged();
    emit skillsChanged();
}

namespace {

// A missing session and a session without player data both read as 0. The local shared pointer
// keeps the data alive while the getter runs.
template <class Getter>
int readPlayerData(const std::shared_ptr<orvan::game::IGameSession>& session, Getter getter)
{
    if (!session) {
        return 0;
    }
    const auto playerData = session->getPlayerData();
    return playerData ? clampToInt(getter(*playerData)) : 0;
}

} // namespace

int TStatusBarController::maxHitpoints() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMaxHitpoints(); });
}

int TStatusBarController::currentHitpoints() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getHitpoints(); });
}

int TStatusBarController::maxMana() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMaxMana(); });
}

int TStatusBarController::currentMana() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMana(); });
}

int TStatusBarController::manaShield() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getManaShield(); });
}

int TStatusBarController::maxManaShield() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMaxManaShield(); });
}

// The bar's own percentage rules come with the status bar; until then the
// bars read empty.
float TStatusBarController::hitpointsPercent() const
{
    return 0.0F;
}

float TStatusBarController::manaPercent() const
{
    return 0.0F;
}

float TStatusBarController::manaShieldPercent() const
{
    return 0.0F;
}

QList<QObject*> TStatusBarController::playerStates() const
{
    return {};
}

QObject* TStatusBarController::xpSkill() const
{
    return nullptr;
}

QObject* TStatusBarController::remainingSkill() const
{
    return nullptr;
}

void TStatusBarController::requestContextMenu()
{
    // The status bar's context menu comes with the status bar itself.
    qCDebug(lcStatusBarController) << "No context menu for the status bar yet";
}

void TStatusBarController::onClickedOpenStoreXPBoost()
{
    // The store's category deep link (kind 1) to its experience-boost
    // category (1), from a client dialog (source 0); the rest unset.
    constexpr qint32 genericClientDialogSource = 0;
    constexpr qint32 experienceBoostCategory = 1;
    const orvan::store::TStoreOpenParameters parameters(genericClientDialogSource, experienceBoostCategory);
    // Only the request leaves here; opening the store is up to whoever is connected to the signal.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenStore>(parameters));
}

} // namespace orvan::gamewindow
