// Turns the server's effect messages into effect instances in the effect
// storage: field effects (possibly delayed), missiles, and the early end of a
// lasting field effect. Positioned sounds in the same message need the sound
// area's storage; until the session has one they are dropped with a debug
// line.
#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}
namespace orvan::protobuf::protocol {
class GameserverMessageGraphicalEffects;
class GameserverMessageRemoveGraphicalEffect;
} // namespace orvan::protobuf::protocol
namespace orvan::appearances {
class TAppearanceInstanceFactory;
}
namespace orvan::worldmap {
class TWorldMapStorage;
}

namespace orvan::sound {
class TSoundStorage;
}

namespace orvan::effects {

class TEffectStorage;

class TEffectProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                                  std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                  std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                  std::shared_ptr<::shared::IClockService> pClock,
                                  std::shared_ptr<sound::TSoundStorage> pSoundStorage = nullptr);
    ~TEffectProtocolMessageHandler() override;

    // The queue calls both; each catches and logs what goes wrong.
    virtual void handleGraphicalEffectsMessage(orvan::protobuf::protocol::GameserverMessageGraphicalEffects message);
    virtual void
    handleRemoveGraphicalEffectMessage(orvan::protobuf::protocol::GameserverMessageRemoveGraphicalEffect message);

private:
    void addEffects(const orvan::protobuf::protocol::GameserverMessageGraphicalEffects& message);
    void removeEffect(const orvan::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& message);

    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    // Takes the positioned sounds; without it they are dropped.
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
};

} // namespace orvan::effects
