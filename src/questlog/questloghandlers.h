// The quest log's link to the game server: the protocol handler turns the
// quest log, quest line and tracked-mission messages into storage records and
// builds the dialog's two requests; the game-action handler turns a change
// of the tracked missions into the tracking request, leaving the storage to
// the server's answer.
#pragma once

#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::input {
class IGameAction;
class TGameActionChangeTrackedQuestflags;
} // namespace orvan::input

namespace orvan::questlog {

class TQuestLogStorage;

class TQuestLogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TQuestLogProtocolMessageHandler(std::shared_ptr<TQuestLogStorage> pStorage,
                                    std::shared_ptr<::shared::IClockService> pClock, QObject* parent = nullptr);
    ~TQuestLogProtocolMessageHandler() override;

    // The dialog's requests: the whole log, and the missions of one line.
    void requestQuestLog();
    void requestQuestLine(quint32 questLineId);

signals:
    void sendGetQuestLog(const orvan::protobuf::protocol::GameclientMessageGetQuestLog& request);
    void sendGetQuestLine(const orvan::protobuf::protocol::GameclientMessageGetQuestLine& request);
    void sendTrackQuestflags(const orvan::protobuf::protocol::GameclientMessageTrackQuestflags& request);

public slots:
    virtual void handleQuestLogMessage(const orvan::protobuf::protocol::GameserverMessageQuestLog& message);
    virtual void handleQuestLineMessage(const orvan::protobuf::protocol::GameserverMessageQuestLine& message);
    virtual void
    handleTrackedQuestflagsMessage(const orvan::protobuf::protocol::GameserverMessageTrackQuestflags& message);

private:
    std::shared_ptr<TQuestLogStorage> m_pStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

class TQuestLogGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pStorage, QObject* parent = nullptr);
    ~TQuestLogGameActionHandler() override;

signals:
    void sendTrackQuestflags(const orvan::protobuf::protocol::GameclientMessageTrackQuestflags& request);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);
    void
    handleChangeTrackedQuestflagsGameAction(std::shared_ptr<orvan::input::TGameActionChangeTrackedQuestflags> pAction);

private:
    std::shared_ptr<TQuestLogStorage> m_pStorage;
};

} // namespace orvan::questlog
