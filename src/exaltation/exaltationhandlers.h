// The forge's link to the game server: the protocol handler turns the forge's
// server messages into the storage's state and into the game actions that
// open, close and answer the forge dialog, and builds the forge's two
// requests; the game-action handler turns the forge pages' actions into those
// requests.
#pragma once

#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_skillwheel.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace orvan::input {
// Declared by name alone, which is enough for the std::shared_ptr parameters below. Code that
// looks inside an action has to include its definition.
class IGameAction;
class TGameActionExaltationForgeFusion;
class TGameActionExaltationForgeConvergenceFusion;
class TGameActionExaltationForgeTransfer;
} // namespace orvan::input

namespace orvan::exaltation {

class TExaltationStorage;

class TExaltationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The history pages the forge asks for hold this many entries.
    static constexpr std::uint32_t historyEntriesPerPage = 9;

    // The session creates the handler through std::make_shared with no parent, so the shared
    // pointers are its owners. Passing a QObject parent as well would give it a second owner that
    // also deletes it.
    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pStorage, QObject* parent = nullptr);
    ~TExaltationProtocolMessageHandler() override;

    virtual void createSlivers();
    virtual void createCore();
    virtual void increaseDustLimit();
    // The two flags sit side by side and are both bool, so swapped arguments still compile; keep
    // chance first and tier loss second at call sites.
    virtual void fuse(std::uint16_t typeId, std::uint8_t tier, std::uint16_t resourceTypeId,
                      bool successChanceIncreased, bool tierLossImproved);
    // Takes neither of the two improvement flags that fuse has, so a caller cannot ask for them
    // here.
    virtual void convergenceFuse(std::uint16_t typeId, std::uint8_t tier, std::uint16_t resourceTypeId);
    // Here convergence is a flag and not a method of its own as with fusion. A tier is passed for
    // the source object alone; the target is named just by its type.
    virtual void transfer(std::uint16_t sourceTypeId, std::uint8_t sourceTier, std::uint16_t targetTypeId,
                          bool convergence);
    virtual void openHistory(std::uint16_t page);

signals:
    // The requests leave as signals, so nothing is sent until connectExaltationRequests has tied
    // them to the message queue; an emission before that reaches no receiver.
    void sendExaltationAction(const orvan::protobuf::protocol::GameclientMessageExaltationAction& request);
    void sendOpenExaltationHistory(const orvan::protobuf::protocol::GameclientMessageOpenExaltationHistory& request);
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);

public slots:
    virtual void
    handleResourceBalanceMessage(const orvan::protobuf::protocol::GameserverMessageResourceBalance& message);
    virtual void
    handleExaltationBaseDataMessage(const orvan::protobuf::protocol::GameserverMessageExaltationBaseData& message);
    virtual void handleCloseExaltationDialogMessage(
        const orvan::protobuf::protocol::GameserverMessageCloseExaltationDialog& message);
    virtual void handleExaltationDialogRefreshMessage(
        const orvan::protobuf::protocol::GameserverMessageExaltationDialogRefresh& message);
    virtual void
    handleExaltationHistoryMessage(const orvan::protobuf::protocol::GameserverMessageExaltationHistory& message);
    virtual void
    handleExaltationResultMessage(const orvan::protobuf::protocol::GameserverMessageExaltationResult& message);
    virtual void
    handleShowMessageDialogMessage(const orvan::protobuf::protocol::GameserverMessageShowMessageDialog& message);

private:
    // Private and not virtual, unlike the message slots: a subclass can replace a slot but not
    // this step.
    void applyResult(const orvan::protobuf::protocol::GameserverMessageExaltationResult& message);

    // The session hands the same storage to the game-action handler, so both work on one state.
    // Shared ownership keeps it alive as long as either of them holds it.
    std::shared_ptr<TExaltationStorage> m_pStorage;
};

class TExaltationGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // Needs both objects to exist already, so the session makes this handler after the storage and
    // the protocol handler.
    TExaltationGameActionHandler(std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolHandler,
                                 std::shared_ptr<TExaltationStorage> pStorage, QObject* parent = nullptr);
    ~TExaltationGameActionHandler() override;

public slots:
    // The entry from the game-action router. It takes the base type, so any kind of game action
    // fits, while the slots below want a concrete forge action or no action at all.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleExaltationForgeDialogClosedGameAction();
    void
    handleExaltationForgeFusionGameAction(std::shared_ptr<orvan::input::TGameActionExaltationForgeFusion> pGameAction);
    void handleExaltationForgeConvergenceFusionGameAction(
        std::shared_ptr<orvan::input::TGameActionExaltationForgeConvergenceFusion> pGameAction);
    void handleExaltationForgeTransferGameAction(
        std::shared_ptr<orvan::input::TGameActionExaltationForgeTransfer> pGameAction);
    // Neither history slot is given a page number; the current page and the page count are kept in
    // the storage.
    void handleExaltationForgeHistoryNextPageGameAction();
    void handleExaltationForgeHistoryPreviousPageGameAction();

private:
    // A shared pointer, so the protocol handler cannot be destroyed while this handler still
    // refers to it.
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace orvan::exaltation
