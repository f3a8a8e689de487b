// A game session that does nothing: every operation is empty and every
// getter returns an empty value. Fakes derive from it and override only
// what their tests watch; the tests emit its signals themselves.
#pragma once

#include "game/gamesession.h"

#include <memory>

namespace orvan::testsupport {

class TNullGameSession : public orvan::game::IGameSession
{
public:
    std::int32_t getWorldType() const override { return -1; }
    void initialize(const std::shared_ptr<orvan::game::TGameSessionMetaInfo>&) override {}
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>&,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>&,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>&) override
    {
    }
    void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>&) override {}
    void setPremiumTimeStorage(const std::shared_ptr<orvan::game::TPremiumTimeStorage>&) override {}
    void onStarted() override {}
    void shutdown() override {}
    bool isLoginRampUpFinished() const override { return false; }
    bool canChangePvPFrameSetting() const override { return false; }
    orvan::game::TNetworkQuality getNetworkQuality() const override { return {}; }
    std::int32_t getConnectionsUsed() const override { return 0; }
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return {}; }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return {}; }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override { return {}; }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override { return {}; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return {}; }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override { return {}; }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return {}; }
    std::shared_ptr<orvan::game::TPlayerData> getPlayerData() const override { return {}; }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return {};
    }
    void tick() override {}
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return {}; }
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const override { return {}; }
    std::shared_ptr<orvan::game::TCooldownStorage> getCooldownStorage() const override { return {}; }
    std::shared_ptr<orvan::game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return {}; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return {}; }
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override { return {}; }
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const override { return {}; }
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const override
    {
        return {};
    }
    std::shared_ptr<orvan::game::TOutfitDialogStorage> getOutfitDialogStorage() const override { return {}; }
    std::shared_ptr<orvan::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return {};
    }
    orvan::game::TSpellInfoStorage* getSpellInfoStorage() const override { return nullptr; }
    std::int32_t getFrameCount() const override { return 0; }
    std::shared_ptr<orvan::game::TGameActionRouter> getGameActionRouter() const override { return {}; }
    void onFrameHook() override {}
    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override { return {}; }
    ::shared::TMilliseconds getCurrentTime() const override { return 0; }
    std::shared_ptr<orvan::game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<reporting::EBugReportsAllowedState> getReportingStorage() const override { return {}; }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override
    {
        return {};
    }
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override { return {}; }
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return {};
    }
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override { return {}; }
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override { return {}; }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds&) override {}

protected:
    void createStorages() override {}
    void createProtocolMessageHandlers() override {}
    void createRenderProviders() override {}
    void createSoundProviders() override {}
    void createGameActionHandlers() override {}
    void connectSignals() override {}
    void connectGameActionRouting() override {}
};

} // namespace orvan::testsupport
