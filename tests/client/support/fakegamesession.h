// A game session that only records what the client asks of it: no network,
// no storages; its router and clock are real so that linking and the
// predictor's clock can be seen.
#pragma once

#include "game/gamesession.h"
#include "shared/clock/clockservice.h"
#include "support/nullgamesession.h"
#include "support/settableclockservice.h"

#include <QObject>

#include <memory>
#include <vector>

namespace orvan::test {

class TFakeGameSession : public orvan::testsupport::TNullGameSession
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
    std::shared_ptr<orvan::testsupport::TSettableClockService> clock;
    std::shared_ptr<game::TGameActionRouter> router;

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
    void shutdown() override { ++shutdownCount; }
    void tick() override { ++tickCount; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override { return router; }
    ::shared::TMilliseconds getCurrentTime() const override { return clock->getMilliseconds(); }

public slots:
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override
    {
        preparedFrames.push_back(NextFramePredictedTimestamp);
    }
};

} // namespace orvan::test
