// Plays a session dump: starts the loader, keeps the replay progress on the
// progress clock and, at every pacing step, has the loader decode the packets
// that are due, passing their server messages on to the replay session. It
// pauses and plays, changes speed, stops at a set time and skips to a time
// through seek points and a storage reset; graphical effects and chat
// messages are left out of fast or skipped playback.
#pragma once

#include "protocol/messagequeue/messagepointers.h"
#include "sessiondump/sessiondumpinfo.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace shared {
class IClockService;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::sessiondump {

class TSessiondumpAsyncLoader;
class TSessiondumpProgressClockService;

struct TSessiondumpSkipMarker
{
    qint64 targetTime = 0;
    bool pauseWhenReached = false;
    bool skipping = true;
    double speedToRestore = 1.0;
};

class TSessiondumpPlayer : public QObject
{
    Q_OBJECT

public:
    // Real time a pacing step may spend decoding.
    static constexpr qint64 stepBudgetMilliseconds = 200;
    // Above this speed effects and chat messages are not replayed.
    static constexpr double fastPlaybackSpeed = 16.0;

    TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock);
    ~TSessiondumpPlayer() override;

    virtual void processSessiondump();
    virtual void setStopTime(qint64 stopTime);
    virtual qint64 getStopTime() const;
    virtual qint64 getProgress() const;
    virtual qint64 getCurrentTime() const;
    virtual void loadSessiondump();
    virtual void pause();
    virtual void play();
    virtual bool isPlaying() const;
    virtual void suspend();
    virtual void resumeSuspended();
    virtual bool isPaused() const;
    virtual void speedUp();
    virtual void setPlayspeed(double speed);
    virtual double getCurrentPlayspeed() const;
    virtual void skipTo(qint64 time, double speed);
    virtual void cancelSkip();
    virtual qint64 getDuration() const;
    virtual void addSeekPoint(qint64 time, quint32 filePosition);
    virtual void setDuration(qint64 duration);
    virtual void setLoadedDuration(qint64 loadedDuration);
    virtual double getLoadedFraction() const;
    virtual bool isSkipping() const;
    virtual TSessiondumpMetadata getMetadata() const;

    bool isMetadataLoaded() const { return m_MetadataLoaded; }
    bool isLagging() const { return m_Lagging; }
    qint64 getLoadedDuration() const { return m_LoadedDuration; }
    // The real-time clock of the pacing budget; a test hands in a fake one
    // before loadSessiondump.
    void setRealTimeClock(std::shared_ptr<::shared::IClockService> pClock);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void preprocessingMessageAvailable(orvan::sessiondump::TSessiondumpPacketInfo PacketInfo,
                                       orvan::sessiondump::TSessiondumpMessageInfo MessageInfo,
                                       std::function<QByteArray()> RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(orvan::protobuf::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(orvan::protobuf::TGameclientMessagePointer pGameclientMessage);
    void paused();
    void finished();
    void sessiondumpInfoChanged();
    void sessiondumpPacketsProcessed();
    void skipToMarkerChanged();
    void requestResetOfStorages();
    void sessiondumpProcessingChanged();
    void sessiondumpLoadingError(QString ErrorMessage);
    void finishedLoadingSessiondump();
    void currentPlayspeedChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onSessiondumpMetadataLoaded();
    void onSessiondumpLoaded();
    void onGameserverMessageAvailable(orvan::protobuf::TGameserverMessagePointer pGameserverMessage);

protected slots:
    void onSkipToMarkerReached();
    void onSessiondumpFinished();

private:
    void step();
    // The seek point at or before time: (time stamp, file position); time 0
    // and no position without one.
    std::pair<qint64, std::optional<quint32>> seekPointOf(qint64 time) const;

    std::shared_ptr<TSessiondumpAsyncLoader> m_pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> m_pProgressClock;
    std::shared_ptr<::shared::IClockService> m_pRealTimeClock;
    std::shared_ptr<::shared::IClockService> m_pInjectedClock;
    qint64 m_StopTime = noTime;
    std::map<qint64, quint32> m_SeekPoints;
    qint64 m_Duration = 0;
    qint64 m_LoadedDuration = 0;
    qint64 m_CurrentTime = 0;
    bool m_Lagging = false;
    double m_EffectivePlayspeed = 0.0;
    std::optional<TSessiondumpSkipMarker> m_SkipMarker;
    ::shared::TQtConnectionManager m_Connections;
    bool m_InsideProcessSessiondump = false;
    bool m_MetadataLoaded = false;
};

} // namespace orvan::sessiondump
