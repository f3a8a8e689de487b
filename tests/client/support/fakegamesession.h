// A game session that only records what the client asks of it: no network,
// no storages; its router and clock are real so that linking and the
// predictor's clock can be seen.
#pragma once

#include "game/gamesession.h"
#include "shared/clock/clockservice.h"

#include <QObject>

#include <memory>
#include <vector>

namespace orvan::test {

// Microseconds that move only when a test moves them.
class TFakeMicrosecondClock : public ::shared::IClockService
{
public:
    explicit TFakeMicrosecondClock(qint64 microseconds = 0)
        : m_Microseconds(microseconds)
    {
    }
    qint64 getNanoseconds() const override { return m_Microseconds * 1000; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Microseconds / 1000); }
    void setMicroseconds(qint64 microseconds) { m_Microseconds = microseconds; }
    void advanceMicroseconds(qint64 microseconds) { m_Microseconds += microseconds; }

private:
    qint64 m_Microseconds;
};

class TFakeGameSession : public game::IGameSession
{
    Q_OBJECT

public:
    explicit TFakeGameSession(qint64 clockMicroseconds = 0);
    ~TFakeGameSession() override;

    // How many connections each of the client-facing signals has.
    int connectionCount(const char* signalSignature) const { return receivers(signalSignature); }
    int clientFacingConnectionCount() const;

    int shutdownCount = 0;
    int tickCount = 0;
    std::vector<::shared::TMilliseconds> preparedFrames;
    std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage;
    int premiumTimeStorageCalls = 0;
    bool holdsMinimapServices = false;
    int minimapServicesCalls = 0;
    int whiteBlacklistCalls = 0;
    std::shared_ptr<TFakeMicrosecondClock> clock;
    std::shared_ptr<game::TGameActionRouter> router;

    std::int32_t getWorldType() const override { return -1; }
    void initialize(const std::shared_ptr<game::TGameSessionMetaInfo>&) override {}
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData) override
    {
        ++minimapServicesCalls;
        holdsMinimapServices = pTileStorage || pMarkerStorage || pStaticData;
    }
    void setWhiteBlacklist(const std::shared_ptr<chat::TWhiteBlacklist>&) override { ++whiteBlacklistCalls; }
    void setPremiumTimeStorage(const std::shared_ptr<game::TPremiumTimeStorage>& pStorage) override
    {
        ++premiumTimeStorageCalls;
        premiumTimeStorage = pStorage;
    }
    void onStarted() override {}
    void shutdown() override { ++shutdownCount; }
    bool isLoginRampUpFinished() const override { return false; }
    bool canChangePvPFrameSetting() const override { return false; }
    game::TNetworkQuality getNetworkQuality() const override { return {}; }
    std::int32_t getConnectionsUsed() const override { return 0; }
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return nullptr; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return nullptr; }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override { return nullptr; }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return {}; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return nullptr; }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return nullptr;
    }
    void tick() override { ++tickCount; }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return nullptr; }
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const override { return nullptr; }
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override { return nullptr; }
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return nullptr; }
    std::shared_ptr<game::TOutfitDialogStorage> getOutfitDialogStorage() const override { return nullptr; }
    game::TSpellInfoStorage* getSpellInfoStorage() const override { return nullptr; }
    std::int32_t getFrameCount() const override { return 0; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override { return router; }
    void onFrameHook() override {}
    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override { return nullptr; }
    ::shared::TMilliseconds getCurrentTime() const override { return clock->getMilliseconds(); }

public slots:
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override
    {
        preparedFrames.push_back(NextFramePredictedTimestamp);
    }

protected:
    void createStorages() override {}
    void createProtocolMessageHandlers() override {}
    void createRenderProviders() override {}
    void createSoundProviders() override {}
    void createGameActionHandlers() override {}
    void connectSignals() override {}
    void connectGameActionRouting() override {}
};

} // namespace orvan::test
