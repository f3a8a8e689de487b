// The game session that plays a recorded session dump back instead of
// talking to a game server. It builds the same per-area components as a live
// session, but no connection, login handler or recorder: a loader downloads
// and reads the dump, and a player releases its server messages into the
// session's message queue at the pace of the replay's progress clock, on
// whose time the whole session runs. Requests that handlers emit go nowhere.
#pragma once

#include "gamesession/gamesessionbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QTimer>

#include <memory>
#include <utility>

namespace orvan::sessiondump {
class TSessiondumpPlayer;
class TSessiondumpProgressClockService;
} // namespace orvan::sessiondump

namespace orvan::game {

class TSessiondumpGameSessionMetaInfo;

class TSessiondumpGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    // The base's arguments; the session and every component it makes run on
    // a progress clock over the given clock.
    explicit TSessiondumpGameSession(const TGameSessionServices& services);
    ~TSessiondumpGameSession() override;

    // Throws std::invalid_argument "wrong type of TGameSessionMetaInfo
    // submitted" for another kind of meta information, before any phase.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void onStarted() override;
    // Pauses the replay clock.
    void shutdown() override;
    // The client's 50 ms poll: schedules a replay step.
    void tick() override;
    std::shared_ptr<::shared::IClockService> getClockService() const override;

    std::shared_ptr<sessiondump::TSessiondumpProgressClockService> progressClockService() const;
    std::shared_ptr<sessiondump::TSessiondumpPlayer> sessiondumpPlayer() const;
    // True when a replay step waits on the zero-interval timer.
    bool isReplayStepPending() const { return m_TickTimer.isActive(); }

public slots:
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& nextFramePredictedTimestamp) override;

protected:
    // The tutorial loads no per-character configuration.
    void setCharacterId(std::uint32_t characterId) { m_CharacterId = characterId; }
    virtual void createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo);
    // One replay step; the tutorial session overrides it.
    virtual void replayStep();

protected slots:
    virtual void onRequestResetOfStorages();
    virtual void onSessiondumpFinished();

private:
    TSessiondumpGameSession(std::shared_ptr<sessiondump::TSessiondumpProgressClockService> pProgressClock,
                            const TGameSessionServices& services);
    void startTickTimer();
    void onPreprocessedMessage(quint64 packetTime, quint64 packetPosition);

    std::shared_ptr<sessiondump::TSessiondumpProgressClockService> m_pProgressClock;
    std::shared_ptr<sessiondump::TSessiondumpPlayer> m_pPlayer;
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> m_pSessiondumpMetaInfo;
    ::shared::TQtConnectionManager m_Connections;
    QTimer m_TickTimer;
    std::uint32_t m_CharacterId = 0;
    bool m_SeekPointRegistered = false;
};

} // namespace orvan::game
