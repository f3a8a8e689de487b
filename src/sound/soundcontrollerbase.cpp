/*
 * Holds what the sound controllers have in common, and the controller for positional effects. A
 * numeric effect passes through three steps: createSingleShotRequest resolves it into a concrete
 * sound, pitch and volumes, playSingleShotSound puts that on a free player, and
 * keepSingleShotPlayer stores the returned token. updateWithTimestamp sets the shared frame time,
 * releases finished tokens and deletes retired line players that no longer play, so overrides call
 * it first. The combat controller runs the same steps for a batch, after reducing it to the
 * loudest request per effect.
 */
#include "sound/soundcontrollerbase.h"

#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sound/soundlogging.h"

#include <QDebug>
#include <QQmlEngine>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace orvan::sound {

std::uint8_t effectiveVolume(const TSingleShotSoundRequest& request)
{
    return effectiveVolume(request.modifiers);
}

TSoundControllerBase::TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pMetadata,
                                           std::shared_ptr<TSoundManager> pSoundManager,
                                           std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                                           std::shared_ptr<TSoundConfiguration> pConfiguration)
    : m_pMetadata(std::move(pMetadata))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pPlayerManager(std::move(pPlayerManager))
    , m_pConfiguration(std::move(pConfiguration))
{
    // Passing this as the context ends the connection when the controller is destroyed. The call
    // in the lambda is virtual, so a change of settings reaches the derived class's override.
    if (m_pConfiguration)
        connect(m_pConfiguration.get(), &TSoundConfiguration::soundConfigurationChanged, this,
                [this] { onSoundOptionsChanged(); });
}

TSoundControllerBase::~TSoundControllerBase()
{
    m_SingleShotPlayers.clear();
    m_RetiringPlayers.clear();
}

void TSoundControllerBase::updateWithTimestamp(::shared::TMilliseconds now)
{
    m_Now = now;
    for (auto& pPlayer : m_RetiringPlayers)
        pPlayer->updateWithTimestamp(now);
    // Runs after the players' own update, so one that ended in this frame is deleted in the same
    // call.
    m_RetiringPlayers.erase(
        std::remove_if(m_RetiringPlayers.begin(), m_RetiringPlayers.end(),
                       [](const std::unique_ptr<TActiveSoundPlayer>& pPlayer) { return !pPlayer->isPlaying(); }),
        m_RetiringPlayers.end());
    TSoundPlayerManager::releaseFinishedPlayers(m_SingleShotPlayers);
}

void TSoundControllerBase::setGameWindowState(bool showsStartScreen)
{
    m_ShowsStartScreen = showsStartScreen;
}

void TSoundControllerBase::onSoundOptionsChanged()
{
}

TSingleShotSoundRequest TSoundControllerBase::createSingleShotRequest(const TNumericSound& sound) const
{
    TSingleShotSoundRequest request;
    const auto effect = m_pMetadata ? m_pMetadata->findNumericSoundEffect(sound.numericSoundEffectId) : std::nullopt;
    // The default request has soundId 0, which callers treat as nothing to play.
    if (!effect)
        return request;
    auto& random = *::shared::TRandomNumberGenerator::instance();
    if (const auto* pOne = std::get_if<TSoundEffectID>(&effect->sounds)) {
        request.soundId = *pOne;
    } else if (const auto* pList = std::get_if<std::vector<TSoundEffectID>>(&effect->sounds)) {
        std::size_t index = 0;
        // With three sounds the index is drawn from 0 to 2. A list of one needs no draw, and an
        // empty list yields sound 0 below instead of an access outside it.
        if (pList->size() >= 2)
            index = static_cast<std::size_t>(random.getRandomNumber(0LL, static_cast<long long>(pList->size()) - 1));
        request.soundId = pList->empty() ? 0 : (*pList)[index];
    }
    request.pitch = random.getRandomNumber(effect->pitchMin, effect->pitchMax);
    // A volume spread above 2.55 saturates at 255 rather than wrapping.
    const float randomVolume = random.getRandomNumber(effect->volumeMin, effect->volumeMax) * 100.0F;
    // A draw of 0.8 becomes 80. The clamp is needed because converting a float outside the
    // target's range to an integer is undefined.
    request.modifiers.randomVolume = static_cast<std::uint8_t>(std::clamp(randomVolume, 0.0F, 255.0F));
    if (m_pConfiguration) {
        const TSoundSettings settings =
            m_pConfiguration->getSoundSettings(effect->numericSoundType, sound.chatChannel, sound.sourceKind);
        // A disabled type gives volume 0 while soundId stays set, so callers still pass the
        // request on. Without a configuration the default volume stays.
        request.modifiers.volume = settings.enabled ? settings.volume : 0;
    }
    return request;
}

std::optional<TSoundPlayerToken> TSoundControllerBase::playSingleShotSound(const TSingleShotSoundRequest& request)
{
    auto sound = m_pSoundManager ? m_pSoundManager->getPlayableSound(request.soundId) : std::nullopt;
    const auto pManager = m_pPlayerManager.lock();
    if (!pManager || !sound || !sound->isPlayable()) {
        qDebug() << "Could not find Sound Effect ID" << request.soundId;
        return std::nullopt;
    }
    // Requested after the sound has been checked, so that no player is taken for one that cannot
    // be played.
    auto token = pManager->getFreePlayer();
    if (!token) {
        qDebug() << "Could not get free player for single shot sound effect" << request.soundId;
        return std::nullopt;
    }
    if (logSound().isDebugEnabled()) {
        QString text = QStringLiteral("Play single shot effect %1 (free sound effects %2)")
                           .arg(soundDisplayText(sound->info()), QString::number(pManager->getNumberOfFreePlayers()));
        if (request.pitch != 1.0F)
            text += QStringLiteral(" with pitch of %1").arg(request.pitch);
        if (request.modifiers.distance != 100)
            text += QStringLiteral(" and distance modifier %1").arg(request.modifiers.distance);
        if (request.modifiers.randomVolume != 100)
            text += QStringLiteral(" and random volume modifier of %1").arg(request.modifiers.randomVolume);
        qCDebug(logSound).noquote() << text;
    }
    TSoundPlayer* pPlayer = token->player();
    // Players are reused and may still hold the state of their previous sound. Loading is skipped
    // when the sound is the same, and volume, looping and pitch are compared and corrected one by
    // one before play().
    if (!pPlayer->isSameSound(*sound)) {
        pPlayer->setPlayableSound(std::move(*sound));
        pPlayer->loadPlayableData();
    }
    if (pPlayer->modifiers != request.modifiers) {
        pPlayer->modifiers = request.modifiers;
        pPlayer->applyVolume();
    }
    if (pPlayer->isLooping())
        pPlayer->setLooping(false);
    if (pPlayer->pitch != request.pitch) {
        pPlayer->pitch = request.pitch;
        pPlayer->soundSource().setPitch(request.pitch);
    }
    pPlayer->play();
    return token;
}

void TSoundControllerBase::keepSingleShotPlayer(TSoundPlayerToken token)
{
    m_SingleShotPlayers.push_back(std::move(token));
}

TActiveSoundPlayer* TSoundControllerBase::createActiveSoundPlayer()
{
    // The caller owns the result. CppOwnership keeps the QML engine's garbage collector from
    // deleting the object should it be exposed to QML.
    auto* pPlayer = new TActiveSoundPlayer(m_pPlayerManager);
    QQmlEngine::setObjectOwnership(pPlayer, QQmlEngine::CppOwnership);
    return pPlayer;
}

void TSoundControllerBase::retire(TActiveSoundPlayer* pPlayer)
{
    if (pPlayer)
        m_RetiringPlayers.emplace_back(pPlayer);
}

void TSoundControllerBase::cutOffSingleShotPlayers()
{
    for (auto& token : m_SingleShotPlayers) {
        if (TSoundPlayer* pPlayer = token.player()) {
            // A pending play is cancelled before the stop, as it could otherwise start the sound
            // afterwards. The tokens stay in the list until releaseFinishedPlayers removes them.
            pPlayer->cancelPendingPlay();
            pPlayer->soundSource().stop();
        }
    }
}

void TSoundControllerCombatSound::playEffectSounds(const std::vector<TPositionalSoundEffect>& effects)
{
    const auto& settings = m_pConfiguration->settings();
    std::map<TSoundEffectID, TSingleShotSoundRequest> batch;
    for (const auto& effect : effects) {
        TSingleShotSoundRequest request =
            createSingleShotRequest({effect.numericSoundEffectId, nullptr, effect.sourceKind});
        const int dx = std::abs(m_PlayerPosition.getX() - effect.position.getX());
        const int dy = std::abs(m_PlayerPosition.getY() - effect.position.getY());
        const int dz = std::abs(m_PlayerPosition.getZ() - effect.position.getZ());
        // The horizontal part is the larger of dx and dy, not their sum. With a base of 100, 10
        // per step and a z modifier of 2, offsets of 3, 1 and 1 give 100 - 10 * (3 + 2) = 50.
        const int distance = settings.distanceFadeBase -
                             settings.distanceFadePerStep * (std::max(dx, dy) + settings.distanceModifierForZ * dz);
        request.modifiers.distance = static_cast<std::uint8_t>(std::clamp(distance, 0, 100));
        const auto found = batch.find(effect.numericSoundEffectId);
        // An effect that occurs several times in a batch takes one player: the loudest request
        // wins, and on a tie the earlier one stays. Each request has its own random volume, so the
        // nearest source need not win.
        if (found == batch.end())
            batch.emplace(effect.numericSoundEffectId, request);
        else if (effectiveVolume(request) > effectiveVolume(found->second))
            found->second = request;
    }
    QStringList skipped;
    for (const auto& [id, request] : batch) {
        // Asked again for every effect, because each sound played takes a player. The map is
        // walked in ascending id order, so when players run short the lower ids get them.
        const auto pManager = m_pPlayerManager.lock();
        if ((!pManager || pManager->getNumberOfFreePlayers() == 0) && skipped.size() < 20) {
            skipped << QString::number(id);
            continue;
        }
        if (request.soundId != 0)
            if (auto token = playSingleShotSound(request))
                keepSingleShotPlayer(std::move(*token));
    }
    if (!skipped.isEmpty())
        qDebug().noquote() << QStringLiteral(
                                  "Could not play %1 numeric sound effects because no player was available (%2)")
                                  .arg(skipped.size())
                                  .arg(skipped.join(QStringLiteral(", ")));
}

} // namespace orvan::sound
