// The skill wheel's link to the game server: the protocol handler turns the
// server's wheel, gem and resource messages into storage records and builds
// the wheel and gem-atelier requests; the game-action handler decides when
// the own wheel may be asked for.
#pragma once

#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_skillwheel.pb.h"
#include "skillwheel/skillwheel.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orvan::creatures {
// Declarations are enough here, because the classes below only hold these types in smart pointers
// or name them in parameters.
class TCreature;
class TCreatureStorage;
} // namespace orvan::creatures

namespace orvan::game {
class IPremiumStatusProvider;
class TPlayerData;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
class TGameActionCreature;
class TGameActionSaveSkillWheel;
} // namespace orvan::input

namespace orvan::skillwheel {

class TSkillWheelStorage;

// Works in both directions: slots take server messages, and the request methods build client
// messages and hand them out as send signals. It keeps no wheel of its own; what it reads goes
// into the shared storage.
class TSkillWheelProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The name and own-character flag of the character the character
    // information shows now; none when it shows nobody. Handed down by the
    // session, since that storage sits above this area.
    using TCurrentCharacterLookup = std::function<std::optional<std::pair<QString, bool>>()>;

    TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pStorage,
                                      std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                      TCurrentCharacterLookup currentCharacter, QObject* parent = nullptr);
    ~TSkillWheelProtocolMessageHandler() override;

    // Emits a signal and returns at once, with no result to the caller. A wheel arrives separately
    // through handleSkillWheelMessage.
    virtual void requestSkillWheel(std::uint32_t creatureId);
    // Sends the wheel as given and doesn't call isValidSkillWheel, so checking it is up to the
    // caller.
    virtual void applySkillWheel(const ::skillwheel::TSkillWheel& wheel);
    virtual void requestSkillWheelViaCyclopedia(std::uint32_t creatureId);
    virtual void destroyGem(std::uint8_t gemId);
    // Quality 0 lesser, 1 regular, 2 greater; any other throws.
    virtual void revealGem(int quality);
    virtual void switchGemAffinity(std::uint8_t gemId);
    virtual void toggleGemLock(std::uint8_t gemId);

signals:
    // Carries the outcome of server messages: show the wheel, report it as not available, or
    // select a revealed gem.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);
    void sendRequestSkillWheel(const orvan::protobuf::protocol::GameclientMessageRequestSkillWheel& request);
    void sendRequestSkillWheelViaCyclopedia(
        const orvan::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& request);
    void sendApplySkillWheel(const orvan::protobuf::protocol::GameclientMessageApplySkillWheel& request);
    void sendGemAtelierAction(const orvan::protobuf::protocol::GameclientMessageGemAtelier& request);

public slots:
    // The message slots wrap their work in runLoggingExceptions, so the code inside may throw on
    // bad values.
    virtual void handleSkillWheelMessage(const orvan::protobuf::protocol::GameserverMessageSkillWheel& message);
    virtual void
    handleResourceBalanceMessage(const orvan::protobuf::protocol::GameserverMessageResourceBalance& message);
    virtual void handleGemAtelierGemRevealedMessage(
        const orvan::protobuf::protocol::GameserverMessageGemAtelierGemRevealed& message);

private:
    // The throwing part of handleSkillWheelMessage. It must finish all reading before it writes to
    // the storage.
    void applySkillWheelMessage(const orvan::protobuf::protocol::GameserverMessageSkillWheel& message);
    // The action is a value of the protocol's EGemAtelierPlayerAction, passed as int and cast back
    // when the message is built.
    void sendGemAction(int action, std::optional<std::uint8_t> gemId, std::optional<int> quality);

    std::shared_ptr<TSkillWheelStorage> m_pStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    TCurrentCharacterLookup m_CurrentCharacter;
};

// Holds no wheel data. It turns three kinds of game action into calls on the protocol handler and
// remembers which creature is the player's own.
class TSkillWheelGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The protocol handler must not be null. Player data may be null, which disables requests for
    // the own wheel, and the player may already have expired.
    TSkillWheelGameActionHandler(std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolHandler,
                                 std::shared_ptr<game::TPlayerData> pPlayerData,
                                 std::weak_ptr<creatures::TCreature> pPlayer, QObject* parent = nullptr);
    ~TSkillWheelGameActionHandler() override;

    // Set separately from construction, so the pointer is null until this is called and has to be
    // tested before use.
    void setPremiumStatusProvider(std::shared_ptr<game::IPremiumStatusProvider> pProvider);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);

public slots:
    // Entry point for game actions; null and other action types are ignored. The three slots below
    // it can also be called directly, but then run without the logging wrapper.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);
    void handleCreatureGameAction(std::shared_ptr<orvan::input::TGameActionCreature> pAction);
    void handleSaveSkillWheelGameAction(std::shared_ptr<orvan::input::TGameActionSaveSkillWheel> pAction);
    void handleRequestOnwSkillWheelGameAction();
    // Has to be called whenever the player's creature changes, since the id is stored and not
    // looked up again.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pCreature);

private:
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    // 0 means that no own creature is known.
    std::uint32_t m_OwnCreatureId = 0;
    std::shared_ptr<game::IPremiumStatusProvider> m_pPremiumStatusProvider;
};

} // namespace orvan::skillwheel
