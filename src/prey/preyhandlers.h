// The prey area's link to the game server: the protocol handler turns the
// prey and hunting-task messages into the two storages' state and builds the
// prey and hunting-task requests; the game-action handler turns the prey
// pages' actions into those requests.
#pragma once

#include "prey/preydata.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orvan::appearances {
// Held only through shared_ptr in this header, which needs no complete type, so the full
// definition is included by the source file alone.
class TAppearanceInstanceFactory;
}

namespace orvan::input {
class IGameAction;
class TGameActionPreySystem;
class TGameActionSelectPreyMonsterFromList;
class TGameActionSelectPreyMonsterFromBestiary;
class TGameActionChangeAutoPreyExtendType;
} // namespace orvan::input

namespace orvan::prey {

// Both storages are declared here for the same reason; code that calls their methods has to
// include the storage header.
class TPreyStorage;
class TPreyHuntingTaskStorage;

// Keeps no prey state of its own: the slots write to the shared storages, and the request methods
// only emit. A request therefore changes nothing on the client until the server answers with new
// data.
class TPreyProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The storages must exist; a null factory is accepted and gives monsters without an
    // appearance. QObject ownership through the parent is separate from the shared pointers, so an
    // object held by shared_ptr should keep the default null parent.
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
                                std::shared_ptr<TPreyHuntingTaskStorage> pHuntingTaskStorage,
                                std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                QObject* parent = nullptr);
    ~TPreyProtocolMessageHandler() override;

    // The request methods are virtual, so a subclass can replace them, and the game-action handler
    // then reaches the replacement through its pointer.
    virtual void requestBonusReroll(TPreyId slot);
    virtual void requestListReroll(TPreyId slot);
    // The index is a position in the slot's monster list, whose order is the order of the server's
    // message.
    virtual void requestSelectMonsterFromList(TPreyId slot, std::uint8_t index);
    virtual void requestFreezeAndShowBestiaryMonsters(TPreyId slot);
    // Uses the race id, as the bestiary selection is stored as race ids.
    virtual void requestSelectBestiaryMonster(TPreyId slot, TMonsterRaceID race);
    // Throws std::invalid_argument "Invalid enum value" for a type outside
    // 0 to 2, and sends nothing then.
    virtual void requestChangeAutoPreyExtendType(TPreyId slot, const EPreyAutomaticExtendType& type);
    // The hunting-task requests go out through their own signal, so a receiver of sendPreyAction
    // does not see them.
    virtual void requestHuntingTaskListReroll(TPreyHuntingTaskID slot);
    virtual void requestHuntingTaskRaceSelection(TPreyHuntingTaskID slot);
    // The flag chooses between the two hunt sizes; true asks for the big amount.
    virtual void requestHuntingTaskStart(TPreyHuntingTaskID slot, TMonsterRaceID race, bool bigAmount);
    virtual void requestHuntingTaskCancel(TPreyHuntingTaskID slot);
    virtual void requestHuntingTaskRewardReroll(TPreyHuntingTaskID slot);
    virtual void requestHuntingTaskClaimReward(TPreyHuntingTaskID slot);
    // The name with every word capitalised and a new instance of the outfit
    // looking south.
    virtual TPreyMonsterInformation createMonsterInformation(const orvan::protobuf::protocol::NameAndOutfit& monster);

signals:
    // The reference is to a message that lives only until the emitting method returns, so a
    // directly connected receiver has to copy what it wants to keep.
    void sendPreyAction(const orvan::protobuf::protocol::GameclientMessagePreyAction& request);
    void sendPreyHuntingTaskAction(const orvan::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& request);
    // Emitted for prey messages and prey errors alike, with the text alone; the receiver cannot
    // tell the two apart.
    void requestShowMessageDialog(const QString& message);

    // Each slot drops a message with a value outside its tables, logged;
    // what it wrote before stays.
public slots:
    // Changes the remaining time only, whereas the data message replaces the state of the whole
    // slot.
    void handlePreyTimeLeftMessage(const orvan::protobuf::protocol::GameserverMessagePreyTimeLeft& message);
    void handlePreyDataMessage(const orvan::protobuf::protocol::GameserverMessagePreyData& message);
    // Feeds both storages, as prey and hunting-task prices arrive together.
    void handlePreyPricesMessage(const orvan::protobuf::protocol::GameserverMessagePreyPrices& message);
    void handleResourceBalanceMessage(const orvan::protobuf::protocol::GameserverMessageResourceBalance& message);
    void handleShowMessageDialogMessage(const orvan::protobuf::protocol::GameserverMessageShowMessageDialog& message);
    void
    handlePreyHuntingTaskDataMessage(const orvan::protobuf::protocol::GameserverMessagePreyHuntingTaskData& message);
    // Supplies the difficulties and rewards that the task data looks up, so it has to be handled
    // before that data for the rewards to be filled in.
    void handlePreyHuntingTaskBaseDataMessage(
        const orvan::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& message);

private:
    // The apply methods may throw; they rely on the slot that calls them to catch and log.
    void applyPreyData(const orvan::protobuf::protocol::GameserverMessagePreyData& message);
    void applyHuntingTaskData(const orvan::protobuf::protocol::GameserverMessagePreyHuntingTaskData& message);
    void applyHuntingTaskBaseData(const orvan::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& message);
    // Const, and reads the task storage without writing to it.
    std::vector<TPreyHuntingTaskRaceInfo>
    createHuntingTaskRaceInfos(const orvan::protobuf::protocol::GameserverMessagePreyHuntingTaskData& message) const;
    // To be called after a slot's state is stored, as it reads the races back from both storages.
    void exchangeRaces();
    // The shown record when the monster is the one it shows, else a new one.
    TPreyMonsterInformation monsterInformationFor(const orvan::protobuf::protocol::NameAndOutfit& monster,
                                                  const TPreyMonsterInformation* pShown);
    // Overwrites slot and action in the request, so callers set just the extra fields.
    void sendPrey(TPreyId slot, orvan::protobuf::protocol::EPreyAction action,
                  orvan::protobuf::protocol::GameclientMessagePreyAction request = {});
    void sendHuntingTask(TPreyHuntingTaskID slot, orvan::protobuf::protocol::EPreyHuntingTaskAction action,
                         orvan::protobuf::protocol::GameclientMessagePreyHuntingTaskAction request = {});

    // Shared with the other users of the storages, so the handler sees their current state and
    // keeps them alive.
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    // May be null, and is tested before use.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
};

// Turns user actions into request calls and holds no state except the protocol handler. It reads
// no storage, so whether a request makes sense for the slot's state is not decided here.
class TPreyGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolHandler,
                                    QObject* parent = nullptr);
    ~TPreyGameActionHandler() override;

public slots:
    // Actions 200 to 205; every other number is another handler's.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The typed slots may be called directly; each ignores a null action.
    void handleRequestListRerollGameAction(std::shared_ptr<orvan::input::TGameActionPreySystem> pGameAction);
    void handleSelectMonsterFromListGameAction(
        std::shared_ptr<orvan::input::TGameActionSelectPreyMonsterFromList> pGameAction);
    void handleRequestBonusRerollGameAction(std::shared_ptr<orvan::input::TGameActionPreySystem> pGameAction);
    void handleRequestFreezeAndShowBestiaryMonstersGameAction(
        std::shared_ptr<orvan::input::TGameActionPreySystem> pGameAction);
    void handleSelectPreyMonsterFromBestiaryGameAction(
        std::shared_ptr<orvan::input::TGameActionSelectPreyMonsterFromBestiary> pGameAction);
    // Refuses an option outside 0 to 2 with a warning, so the exception of the request method is
    // not reached from here.
    void handleRequestChangeAutoPreyExtendTypeGameAction(
        std::shared_ptr<orvan::input::TGameActionChangeAutoPreyExtendType> pGameAction);

private:
    // Dereferenced without a test, so it has to be set at construction.
    std::shared_ptr<TPreyProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace orvan::prey
