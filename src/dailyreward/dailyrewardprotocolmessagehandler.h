// The reward wall's link to the game server: the protocol handler turns the
// daily-reward messages into storage records and game actions and builds the
// three requests; the game-action handler turns the wall's intentions into
// those requests.
#pragma once

#include "dailyreward/dailyrewardrecords.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace orvan::game {
class TPlayerData;
}

namespace orvan::input {
class IGameAction;
class TGameActionCollectPickItemsDailyReward;
} // namespace orvan::input

namespace orvan::dailyreward {

class TDailyRewardStorage;

// Server messages enter through the slots and leave as storage writes or signals; requests enter
// through the virtual methods and leave through the send signals. It does not hold the message
// queue, so without connections on those signals a request has no effect.
class TDailyRewardProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardProtocolMessageHandler(std::shared_ptr<TDailyRewardStorage> pStorage,
                                       std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                       std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> pInfoStorage);
    ~TDailyRewardProtocolMessageHandler() override;

    virtual void requestOpenRewardWall();
    virtual void requestDailyRewardHistory();
    // Ends in collectDailyReward with an empty list, so an override of that method sees both kinds
    // of collection.
    virtual void collectFixedItemsReward(bool useInstantRewardAccess);
    // The items are sent as given: neither their number nor their counts are compared with the
    // reward's pickCount here.
    virtual void collectDailyReward(bool useInstantRewardAccess, const TDailyRewardItemWithCountList& items);

signals:
    void restingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    // The three send signals pass on a finished message by reference. A receiver that needs it
    // after the emit has to keep a copy.
    void sendOpenRewardWall(const orvan::protobuf::protocol::GameclientMessageOpenRewardWall& message);
    void sendDailyRewardHistory(const orvan::protobuf::protocol::GameclientMessageDailyRewardHistory& message);
    void sendCollectDailyReward(const orvan::protobuf::protocol::GameclientMessageCollectDailyReward& message);
    // The type is spelled with its full namespace because Qt compares signal and slot signatures
    // as text in string-based connections.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // Each slot catches its failures through runLoggingExceptions, so a message that cannot be
    // applied is handled there and the caller gets no result.
    virtual void
    handleRestingAreaStateMessage(const orvan::protobuf::protocol::GameserverMessageRestingAreaState& message);
    virtual void handleOpenRewardWallMessage(const orvan::protobuf::protocol::GameserverMessageOpenRewardWall& message);
    virtual void
    handleCloseRewardWallMessage(const orvan::protobuf::protocol::GameserverMessageCloseRewardWall& message);
    virtual void
    handleResourceBalanceMessage(const orvan::protobuf::protocol::GameserverMessageResourceBalance& message);
    virtual void
    handleDailyRewardBasicMessage(const orvan::protobuf::protocol::GameserverMessageDailyRewardBasic& message);
    virtual void
    handleDailyRewardHistoryMessage(const orvan::protobuf::protocol::GameserverMessageDailyRewardHistory& message);
    virtual void handleDailyRewardCollectionStateMessage(
        const orvan::protobuf::protocol::GameserverMessageDailyRewardCollectionState& message);
    virtual void
    handleShowMessageDialogMessage(const orvan::protobuf::protocol::GameserverMessageShowMessageDialog& message);

private:
    // The apply methods do the work of the slots of the same name. They throw on refused values,
    // so they are to be called only from inside a slot's runLoggingExceptions body.
    void applyOpenRewardWall(const orvan::protobuf::protocol::GameserverMessageOpenRewardWall& message);
    void applyDailyRewardBasic(const orvan::protobuf::protocol::GameserverMessageDailyRewardBasic& message);
    void applyDailyRewardHistory(const orvan::protobuf::protocol::GameserverMessageDailyRewardHistory& message);
    // Called twice per slot of the wall, with premium false and then true, while the storage has a
    // reward under construction.
    void convertReward(const orvan::protobuf::protocol::DailyReward& reward, bool premium);
    void publish(std::int32_t type);

    // Shared with TDailyRewardGameActionHandler, which reads the shrine state that an
    // OpenRewardWall message wrote.
    std::shared_ptr<TDailyRewardStorage> m_pStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    // May be null; names and weights of reward objects are then not recorded.
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pInfoStorage;
};

// Turns the player's intentions into calls on the protocol handler. It answers to four action
// numbers and ignores the rest, so it can be connected to a stream of mixed game actions.
class TDailyRewardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardGameActionHandler(std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolHandler,
                                  std::shared_ptr<TDailyRewardStorage> pStorage,
                                  std::shared_ptr<game::TPlayerData> pPlayerData);
    ~TDailyRewardGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // Accepts null and does nothing then. The slots below are its targets, but being public they
    // can also be called directly, in which case they run without its exception logging.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleRequestOpenRewardWallGameAction();
    void handleRequestDailyRewardHistoryGameAction();
    void handleCollectFixedItemsDailyRewardGameAction();
    // Null stands for an action of the wrong class and sends nothing.
    void handleCollectPickItemsDailyRewardGameAction(
        std::shared_ptr<orvan::input::TGameActionCollectPickItemsDailyReward> pGameAction);

private:
    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TDailyRewardStorage> m_pStorage;
    // May be null; an open request is then published instead of sent.
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
};

} // namespace orvan::dailyreward
