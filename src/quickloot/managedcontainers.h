// Quick loot and managed containers: for every object category the player
// names a loot and an obtain container on the server; the storage keeps the
// server's report, the protocol handler builds the three requests and sends
// the active loot list whenever it changes, and the game-action handler
// turns the player's actions into those requests. Gather-all sits beside
// them. Requests are fire-and-forget: their effect comes back through the
// container messages and the managed-container report.
#pragma once

#include "appearances/appearancetype.h"
#include "input/gameaction.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>

namespace orvan::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace orvan::config
namespace orvan::protocol {
class TGameActionContextHelper;
}
namespace orvan::protobuf::protocol {
class GameclientMessageQuickLoot;
class GameclientMessageManagedContainer;
class GameclientMessageQuickLootBlackWhitelist;
class GameclientMessageGatherAll;
class GameserverMessageUpdateManagedContainers;
enum ECategory : int;
} // namespace orvan::protobuf::protocol
namespace orvan::input {
class IGameActionContext;
class TGameActionManagedContainer;
class TGameActionQuickLoot;
class TGameActionSelectLootContainer;
class TGameActionSelectObtainContainer;
class TGameActionSetLootContainerFallback;
class TGameActionToggleBlackWhitelistStatus;
} // namespace orvan::input

namespace orvan::quickloot {

class TQuickLootBlackWhitelistStorage;

using EObjectCategory = appearances::EObjectCategory;

// The protocol's category numbers are the client's: 1 to 25 and 28 to 31.
// Any other number throws std::runtime_error "EObjectCategory %1 couldn't be
// converted".
protobuf::protocol::ECategory toProtobufObjectCategory(EObjectCategory category);
EObjectCategory fromProtobufObjectCategory(int category);

// Type ids that stand for no container.
constexpr std::uint16_t noManagedContainer = 0;
constexpr std::uint16_t unsetManagedContainer = 23721;

class TManagedContainerStorage : public QObject
{
    Q_OBJECT

public:
    // Per category: the loot container's type id, then the obtain one's.
    using TManagedContainers = std::map<EObjectCategory, std::pair<std::uint16_t, std::uint16_t>>;

    explicit TManagedContainerStorage(QObject* pParent = nullptr);
    ~TManagedContainerStorage() override;

    // Emits managedContainersUpdated only for a map that differs.
    virtual void setManagedContainers(const TManagedContainers& containers);
    virtual TManagedContainers managedContainers() const { return m_Containers; }
    // Emits useMainBackpackAsFallbackChanged every time.
    virtual void setUseMainBackpackAsFallback(bool useMainBackpack);
    virtual bool useMainBackpackAsFallback() const { return m_bUseMainBackpackAsFallback; }

signals:
    void managedContainersUpdated();
    void useMainBackpackAsFallbackChanged();

private:
    TManagedContainers m_Containers;
    bool m_bUseMainBackpackAsFallback = true;
};

class TManagedContainersProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Connects the loot list's sending to the manager's configuration-loaded
    // signal and to the loot list's user changes.
    TManagedContainersProtocolMessageHandler(std::shared_ptr<TManagedContainerStorage> pStorage,
                                             std::shared_ptr<config::TCharacterConfigurationManager> pConfiguration,
                                             std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TManagedContainersProtocolMessageHandler() override;

    // The option applies only to a corpse on a map field.
    virtual void quickLoot(const input::IGameActionContext& position, const input::IGameActionContext& object,
                           bool allCorpsesOnCoordinate);
    virtual void selectLootContainer(EObjectCategory category, const input::IGameActionContext& location,
                                     const input::IGameActionContext& objectType);
    virtual void clearLootContainer(EObjectCategory category);
    virtual void openLootContainer(EObjectCategory category);
    virtual void selectObtainContainer(EObjectCategory category, const input::IGameActionContext& location,
                                       const input::IGameActionContext& objectType);
    virtual void clearObtainContainer(EObjectCategory category);
    virtual void openObtainContainer(EObjectCategory category);
    virtual void setLootContainerFallback(bool useMainBackpack);
    // Mode 0 blacklist, 1 whitelist; any other throws std::runtime_error
    // "unhandled enum value" and sends nothing.
    virtual void updateLootBlackWhitelist(int listMode, const std::unordered_set<quint16>& typeIds);

signals:
    void sendQuickLoot(const orvan::protobuf::protocol::GameclientMessageQuickLoot& Message);
    void sendManagedContainer(const orvan::protobuf::protocol::GameclientMessageManagedContainer& Message);
    void
    sendQuickLootBlackWhitelist(const orvan::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& Message);

public slots:
    // A category the client does not know abandons the report: the storage
    // keeps its state. Throws; the queue's slot catches.
    void handleUpdateManagedContainersMessage(
        const orvan::protobuf::protocol::GameserverMessageUpdateManagedContainers& Message);

private slots:
    void onQuickLootBlackWhitelistConfigurationChanged();

private:
    void sendManagedContainerAction(int action, EObjectCategory category);
    void sendSelectAction(int action, EObjectCategory category, const input::IGameActionContext& location,
                          const input::IGameActionContext& objectType);

    std::shared_ptr<TManagedContainerStorage> m_pStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pConfiguration;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

class TQuickLootGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TQuickLootGameActionHandler(std::shared_ptr<TManagedContainersProtocolMessageHandler> pProtocolHandler,
                                std::shared_ptr<TQuickLootBlackWhitelistStorage> pLootList,
                                std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TQuickLootGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

    // One slot per kind; handleGameAction passes each action to its kind's
    // slot. Without a protocol handler they do nothing.
    void handleQuickLootAction(std::shared_ptr<orvan::input::TGameActionQuickLoot> pGameAction);
    void handleSelectLootContainerAction(std::shared_ptr<orvan::input::TGameActionSelectLootContainer> pGameAction);
    void handleClearLootContainerAction(std::shared_ptr<orvan::input::TGameActionManagedContainer> pGameAction);
    void handleOpenLootContainerAction(std::shared_ptr<orvan::input::TGameActionManagedContainer> pGameAction);
    void handleSelectObtainContainerAction(std::shared_ptr<orvan::input::TGameActionSelectObtainContainer> pGameAction);
    void handleClearObtainContainerAction(std::shared_ptr<orvan::input::TGameActionManagedContainer> pGameAction);
    void handleOpenObtainContainerAction(std::shared_ptr<orvan::input::TGameActionManagedContainer> pGameAction);
    void handleSetLootContainerFallbackAction(
        std::shared_ptr<orvan::input::TGameActionSetLootContainerFallback> pGameAction);
    void handleAddToBlackWhitelistStatusAction(
        std::shared_ptr<orvan::input::TGameActionToggleBlackWhitelistStatus> pGameAction);
    void handleRemoveFromBlackWhitelistStatusAction(
        std::shared_ptr<orvan::input::TGameActionToggleBlackWhitelistStatus> pGameAction);

private:
    void dispatch(const std::shared_ptr<input::IGameAction>& pGameAction);

    std::shared_ptr<TManagedContainersProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pLootList;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace orvan::quickloot
