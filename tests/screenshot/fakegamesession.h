// A game session that offers only its own creature: what the screenshot
// manager asks of a session.
#pragma once

#include "creatures/creature.h"
#include "game/gamesession.h"

#include <memory>

namespace orvan::screenshot::test {

class TFakeGameSession : public game::IGameSession
{
public:
    // Without a name the session has no own creature.
    explicit TFakeGameSession(const QString& playerName = QString());

    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return m_pPlayer; }

    std::int32_t getWorldType() const override { return -1; }
    void initialize(const std::shared_ptr<game::TGameSessionMetaInfo>&) override {}
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>&,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>&,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>&) override
    {
    }
    void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>&) override {}
    void setPremiumTimeStorage(const std::shared_ptr<game::TPremiumTimeStorage>&) override {}
    void onStarted() override {}
    void shutdown() override {}
    bool isLoginRampUpFinished() const override { return true; }
    bool canChangePvPFrameSetting() const override { return true; }
    game::TNetworkQuality getNetworkQuality() const override { return {}; }
    std::int32_t getConnectionsUsed() const override { return 0; }
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return {}; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return {}; }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override { return {}; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return {}; }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override
    {
        return {};
    }
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override { return {}; }
    void tick() override {}
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return {}; }
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const override { return {}; }
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override { return {}; }
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override { return {}; }
    std::shared_ptr<game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return {};
    }
    std::shared_ptr<game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return {}; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return {}; }
    std::shared_ptr<game::TOutfitDialogStorage> getOutfitDialogStorage() const override { return {}; }
    game::TSpellInfoStorage* getSpellInfoStorage() const override { return nullptr; }
    std::int32_t getFrameCount() const override { return 0; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override { return {}; }
    void onFrameHook() override {}
    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override { return {}; }
    ::shared::TMilliseconds getCurrentTime() const override { return 0; }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds&) override {}

protected:
    void createStorages() override {}
    void createProtocolMessageHandlers() override {}
    void createRenderProviders() override {}
    void createSoundProviders() override {}
    void createGameActionHandlers() override {}
    void connectSignals() override {}
    void connectGameActionRouting() override {}

private:
    std::shared_ptr<creatures::TCreature> m_pPlayer;
};

} // namespace orvan::screenshot::test
