// The creature tracker's side of the game protocol: asks the server to track
// a bestiary or bosstiary race or to stop, and writes the server's tracked
// lists into the tracker storage.
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>

#include <memory>

namespace orvan::protobuf::protocol {
class GameclientMessageTrackBestiaryRace;
class GameserverMessageBestiaryTracker;
} // namespace orvan::protobuf::protocol

namespace orvan::cyclopedia {

class TCreatureTrackerStorage;

class TBestiaryTrackerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBestiaryTrackerProtocolMessageHandler(std::shared_ptr<TCreatureTrackerStorage> pStorage,
                                                    QObject* pParent = nullptr);
    ~TBestiaryTrackerProtocolMessageHandler() override;

    // True asks to track the race, false to stop.
    void trackBestiaryRace(TMonsterRaceID race, bool track);

signals:
    void sendTrackBestiaryRace(
        const orvan::protobuf::protocol::GameclientMessageTrackBestiaryRace& TrackBestiaryRaceMessage);

public slots:
    // Replaces the list of the message's kind; the other list stays.
    void handleBestiaryTrackerMessage(
        const orvan::protobuf::protocol::GameserverMessageBestiaryTracker& BestiaryTrackerMessage);

private:
    std::shared_ptr<TCreatureTrackerStorage> m_pStorage;
};

} // namespace orvan::cyclopedia
