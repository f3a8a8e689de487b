/*
 * Moves a replay forward in steps: processSessiondump reads the progress clock, applies the stop
 * time and the skip marker, lets the loader process up to the resulting time and writes the time
 * reached back to the clock. Position and speed live in that clock, so pausing, playing and speed
 * changes act on it and show at the next step. skipTo leaves just a marker, which later steps work
 * off. loadSessiondump has to run first, and the replay chain is created once the metadata has
 * arrived. Decoded messages come back as loader signals, which are filtered here or passed on.
 */
#include "sessiondump/sessiondumpplayer.h"

#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumplogging.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include "input/gameaction.h"
#include "input/gameactiontype.h"
#include "input/mapgameactions.h"
#include "shared/clock/clockservice.h"

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"

#include <algorithm>
#include <exception>

namespace orvan::sessiondump {

namespace pp = orvan::protobuf::protocol;

TSessiondumpPlayer::TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock)
    : m_pLoader(std::move(pLoader))
    , m_pProgressClock(std::move(pProgressClock))
{
}

TSessiondumpPlayer::~TSessiondumpPlayer()
{
    // The loader is shared and may outlive the player. Cutting the connections here, while the
    // members still exist, keeps a late signal from reaching a half-destroyed player.
    m_Connections.disconnectAll();
}

void TSessiondumpPlayer::setRealTimeClock(std::shared_ptr<::shared::IClockService> pClock)
{
    m_pInjectedClock = std::move(pClock);
}

// Call it once: each call adds the whole set of connections again, and a signal would then arrive
// twice. The connections come before startLoading so that nothing emitted during the start is
// missed.
void TSessiondumpPlayer::loadSessiondump()
{
    using TLoader = TSessiondumpAsyncLoader;
    TLoader* pLoader = m_pLoader.get();
    m_Connections.add(
        connect(pLoader, &TLoader::sessiondumpMetadataLoaded, this, &TSessiondumpPlayer::onSessiondumpMetadataLoaded));
    m_Connections.add(connect(pLoader, &TLoader::finished, this, &TSessiondumpPlayer::onSessiondumpLoaded));
    m_Connections.add(connect(pLoader, &TLoader::gameserverMessageAvailable, this,
                              &TSessiondumpPlayer::onGameserverMessageAvailable));
    m_Connections.add(
        connect(pLoader, &TLoader::gameclientMessageAvailable, this, &TSessiondumpPlayer::gameclientMessageAvailable));
    m_Connections.add(connect(pLoader, &TLoader::preprocessingMessageAvailable, this,
                              [this](const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo& message,
                                     const std::function<QByteArray()>& rawBytes) {
                                  emit preprocessingMessageAvailable(packet, message, rawBytes);
                              }));
    m_Connections.add(
        connect(pLoader, &TLoader::sessiondumpFinished, this, &TSessiondumpPlayer::onSessiondumpFinished));
    m_Connections.add(
        connect(pLoader, &TLoader::sessiondumpLoadingError, this, &TSessiondumpPlayer::sessiondumpLoadingError));

    // The clock is picked here, so one injected later has no effect on a load already started. The
    // progress clock stays frozen while the metadata is still on its way.
    m_pRealTimeClock = m_pInjectedClock ? m_pInjectedClock : std::make_shared<::shared::TClockService>();
    m_pProgressClock->freeze();
    m_pLoader->startLoading();
    emit sessiondumpProcessingChanged();
}

void TSessiondumpPlayer::onSessiondumpMetadataLoaded()
{
    try {
        const TSessiondumpMetadata metadata = m_pLoader->getMetadata();
        // The clock is held while its start and elapsed time are set and the replay chain is
        // built, so the building time does not count as replay time. If a call throws, resume is
        // not reached and m_MetadataLoaded stays false.
        m_pProgressClock->pause();
        m_pProgressClock->setStart(metadata.timestamp);
        m_pProgressClock->setElapsed(0);
        m_pProgressClock->start();
        m_pLoader->createReplayChain();
        m_pProgressClock->resume();
        m_MetadataLoaded = true;
    } catch (const std::exception& error) {
        qCCritical(lcSessiondump) << "Starting the replay failed:" << error.what();
    }
}

void TSessiondumpPlayer::onSessiondumpLoaded()
{
    emit finishedLoadingSessiondump();
}

void TSessiondumpPlayer::processSessiondump()
{
    // A signal handler that spins the event loop must not step again.
    if (m_InsideProcessSessiondump)
        return;
    m_InsideProcessSessiondump = true;
    try {
        step();
    } catch (const std::exception& error) {
        qCCritical(lcSessiondump) << "Replay step failed:" << error.what();
    }
    // Cleared after the catch as well, so a step that failed with an exception does not block the
    // following ones.
    m_InsideProcessSessiondump = false;
}

std::pair<qint64, std::optional<quint32>> TSessiondumpPlayer::seekPointOf(qint64 time) const
{
    // upper_bound finds the first point later than time, so the entry before it is the wanted one.
    // With points at 0 and 60000, time 59999 gives 0 and time 60000 gives 60000. The empty
    // position tells "no point" from a real point at time 0.
    auto it = m_SeekPoints.upper_bound(time);
    if (it == m_SeekPoints.begin())
        return {0, std::nullopt};
    --it;
    return {it->first, it->second};
}

void TSessiondumpPlayer::step()
{
    const qint64 previousTime = m_CurrentTime;
    const qint64 stepStart = m_pRealTimeClock ? m_pRealTimeClock->getMilliseconds() : 0;
    m_CurrentTime = m_pProgressClock->getProgress();

    // The clock may have run past the stop time since the last step, so it is frozen first and
    // then set back to exactly that time. No later packet is asked for below unless a skip raises
    // the target.
    if (m_StopTime != noTime && m_CurrentTime >= m_StopTime) {
        m_pProgressClock->freeze();
        m_pProgressClock->setProgress(m_StopTime);
        m_CurrentTime = m_StopTime;
        emit sessiondumpProcessingChanged();
    }

    const auto currentSeekPoint = seekPointOf(m_CurrentTime);
    qint64 target = m_CurrentTime;
    if (m_SkipMarker && m_SkipMarker->skipping) {
        const auto markerSeekPoint = seekPointOf(m_SkipMarker->targetTime);
        const bool otherSegment = markerSeekPoint.first != currentSeekPoint.first;
        const bool backwards = m_SkipMarker->targetTime < previousTime;
        // Seeks only where playing on would not do. With points at 0, 60000 and 120000 and the
        // replay at 70000, a skip to 90000 just decodes forward, a skip to 130000 jumps to 120000,
        // and a skip to 65000 goes back to 60000. The storages are reset after a jump because
        // their contents belong to the old position.
        if (markerSeekPoint.second && (otherSegment || backwards)) {
            m_pLoader->seekTo(*markerSeekPoint.second);
            m_pProgressClock->setProgress(markerSeekPoint.first);
            target = m_pProgressClock->getProgress();
            emit requestResetOfStorages();
        }
        if (m_SkipMarker->targetTime > target)
            target = m_SkipMarker->targetTime;
    }

    // Taken after a possible seek, so the difference to the later reading covers the processing of
    // this step and not the jump.
    const qint64 before = m_pLoader->getLastProcessedTime();
    m_Lagging = !m_pLoader->processUntil(target, stepBudgetMilliseconds);
    const qint64 after = m_pLoader->getLastProcessedTime();

    // A skip may need several steps, since each has a limited time budget. It is complete when the
    // next packet lies at or beyond the target, and then nothing before the target is left to
    // play.
    if (m_SkipMarker && m_pLoader->getNextPacketTime() >= m_SkipMarker->targetTime) {
        m_CurrentTime = m_SkipMarker->targetTime;
        // The progress lands on the target even when no packet lay between.
        m_pProgressClock->setProgress(m_CurrentTime);
        onSkipToMarkerReached();
    }

    if (m_Lagging) {
        // A running replay slows to what was played. A frozen one (paused, or
        // held at its stop time) keeps its place and the next steps play up to
        // it: moved back, it would stay behind its packets until played again.
        if (m_pProgressClock->isRunning()) {
            m_CurrentTime = m_pLoader->getNextPacketTime();
            m_pProgressClock->setProgress(m_CurrentTime);
        }
        const qint64 spent = m_pRealTimeClock ? m_pRealTimeClock->getMilliseconds() - stepStart : 0;
        // A step that took no measurable time still made progress.
        m_EffectivePlayspeed = static_cast<double>(after - before) / static_cast<double>(std::max<qint64>(spent, 1));
    }

    if (after != before) {
        // Keeps the progress from falling behind the last packet processed, whose messages have
        // already been handed out.
        m_pProgressClock->setProgress(std::max(m_CurrentTime, after));
        emit sessiondumpPacketsProcessed();
    }
}

void TSessiondumpPlayer::onGameserverMessageAvailable(orvan::protobuf::TGameserverMessagePointer pMessage)
{
    if (!pMessage)
        return;
    const auto type = pMessage->type();
    if (type == pp::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS || type == pp::GAMESERVER_MESSAGE_TYPE_MESSAGE) {
        // The comparison is strict, so at exactly the limit these messages still pass. While a
        // skip is running they are dropped at whatever speed is set.
        if ((m_SkipMarker && m_SkipMarker->skipping) || m_pProgressClock->getSpeed() > fastPlaybackSpeed)
            return;
    }
    // Market chat is dropped at normal speed too. The type is tested first, so the extension is
    // read just from messages of the matching type.
    if (type == pp::GAMESERVER_MESSAGE_TYPE_MESSAGE &&
        pMessage->GetExtension(pp::gameserver_message_message).mode() == pp::CHATMESSAGE_MODE_MARKET)
        return;
    emit gameserverMessageAvailable(pMessage);
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using orvan::input::EGameActionType;
    if (pGameAction->hasType(EGameActionType::PauseSessiondump)) {
        pause();
    } else if (pGameAction->hasType(EGameActionType::ResumeSessiondump)) {
        play();
    } else if (pGameAction->hasType(EGameActionType::SessiondumpSkipTo)) {
        // The speed after the skip is capped at normal: a replay at 8.0 continues at 1.0, one at
        // 0.5 stays at 0.5.
        if (const auto* pSkip = dynamic_cast<const orvan::input::TGameActionSessiondumpSkipTo*>(pGameAction.get()))
            skipTo(pSkip->getSkipTarget(), std::min(getCurrentPlayspeed(), 1.0));
    }
}

void TSessiondumpPlayer::pause()
{
    if (!m_pProgressClock->isRunning())
        return;
    m_pProgressClock->freeze();
    emit sessiondumpProcessingChanged();
}

void TSessiondumpPlayer::play()
{
    // Cleared even if the replay is already running. Otherwise a replay held at its stop time
    // would be frozen again at the next step.
    m_StopTime = noTime;
    if (m_pProgressClock->isRunning())
        return;
    m_pProgressClock->unfreeze();
    emit sessiondumpProcessingChanged();
}

bool TSessiondumpPlayer::isPlaying() const
{
    return m_pProgressClock->isRunning();
}

bool TSessiondumpPlayer::isPaused() const
{
    return !isPlaying();
}

// Uses the clock's pause and resume pair, apart from the freeze and unfreeze of pause() and
// play(), and emits paused instead of sessiondumpProcessingChanged.
void TSessiondumpPlayer::suspend()
{
    m_pProgressClock->pause();
    emit paused();
}

void TSessiondumpPlayer::resumeSuspended()
{
    if (m_pProgressClock->getSpeed() == 0.0)
        m_pProgressClock->resume();
}

void TSessiondumpPlayer::setPlayspeed(double speed)
{
    if (speed == m_pProgressClock->getSpeed())
        return;
    m_pProgressClock->setSpeed(speed);
    emit currentPlayspeedChanged();
}

void TSessiondumpPlayer::speedUp()
{
    play();
    // Doubles the speed set on the clock, not the measured one of a lagging replay. Speeds of 0
    // and 0.25 become 1, 1 becomes 2 and 8 becomes 16.
    setPlayspeed(std::max(1.0, 2.0 * m_pProgressClock->getSpeed()));
}

double TSessiondumpPlayer::getCurrentPlayspeed() const
{
    // While the loader cannot keep up, this is the speed reached in the last step and not the one
    // that was set.
    return m_Lagging ? m_EffectivePlayspeed : m_pProgressClock->getSpeed();
}

void TSessiondumpPlayer::setStopTime(qint64 stopTime)
{
    m_StopTime = stopTime;
}

qint64 TSessiondumpPlayer::getStopTime() const
{
    return m_StopTime;
}

qint64 TSessiondumpPlayer::getProgress() const
{
    return m_pProgressClock->getProgress();
}

qint64 TSessiondumpPlayer::getCurrentTime() const
{
    return m_CurrentTime;
}

// Replaces an earlier marker that is still pending. Position and speed change only when a later
// step handles the new one.
void TSessiondumpPlayer::skipTo(qint64 time, double speed)
{
    TSessiondumpSkipMarker marker;
    marker.targetTime = time;
    marker.pauseWhenReached = false;
    marker.skipping = true;
    marker.speedToRestore = speed;
    m_SkipMarker = marker;
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::onSkipToMarkerReached()
{
    if (!m_SkipMarker)
        return;
    if (m_SkipMarker->pauseWhenReached) {
        m_pProgressClock->freeze();
        emit sessiondumpProcessingChanged();
    }
    // The speed is copied before the marker is destroyed. The marker goes before setPlayspeed
    // emits its signal, so a handler that asks isSkipping gets false.
    const double speed = m_SkipMarker->speedToRestore;
    m_SkipMarker.reset();
    setPlayspeed(speed);
    emit skipToMarkerChanged();
}

// Keeps the position and speed reached so far; the speed stored in the marker is not applied.
void TSessiondumpPlayer::cancelSkip()
{
    m_SkipMarker.reset();
    emit skipToMarkerChanged();
}

bool TSessiondumpPlayer::isSkipping() const
{
    return m_SkipMarker.has_value();
}

qint64 TSessiondumpPlayer::getDuration() const
{
    return m_Duration;
}

void TSessiondumpPlayer::addSeekPoint(qint64 time, quint32 filePosition)
{
    // A second point for the same time replaces the file position of the first.
    m_SeekPoints[time] = filePosition;
}

void TSessiondumpPlayer::setDuration(qint64 duration)
{
    // The duration only grows; a smaller or equal value is ignored and emits nothing.
    if (duration <= m_Duration)
        return;
    m_Duration = duration;
    emit sessiondumpInfoChanged();
}

void TSessiondumpPlayer::setLoadedDuration(qint64 loadedDuration)
{
    if (loadedDuration == m_LoadedDuration)
        return;
    // Raised first, so the total is never below the loaded part and the loaded fraction stays at
    // most 1. With 30000 of 120000 loaded it is 0.25.
    setDuration(loadedDuration);
    if (loadedDuration > m_LoadedDuration) {
        m_LoadedDuration = loadedDuration;
        emit sessiondumpInfoChanged();
    }
}

double TSessiondumpPlayer::getLoadedFraction() const
{
    if (m_Duration == 0)
        return 0.0;
    return static_cast<double>(m_LoadedDuration) / static_cast<double>(m_Duration);
}

TSessiondumpMetadata TSessiondumpPlayer::getMetadata() const
{
    return m_pLoader ? m_pLoader->getMetadata() : TSessiondumpMetadata();
}

void TSessiondumpPlayer::onSessiondumpFinished()
{
    // Listeners of finished find the replay already paused and its speed at 0. A later speedUp
    // starts again from 1.0.
    pause();
    setPlayspeed(0.0);
    emit finished();
}

} // namespace orvan::sessiondump
