// Advances the session's time-dependent components to the predicted time of
// the next frame, in a fixed order. It holds components of areas above the
// game state, so it lives with the session that creates it; components that
// the session does not have yet are empty and skipped.
#pragma once

#include "shared/timeunits/timeunits.h"

#include <memory>

namespace orvan::worldmap {
class TWorldMapStorage;
class TAmbientLightStorage;
} // namespace orvan::worldmap
namespace orvan::effects {
class TEffectStorage;
}
namespace orvan::chat {
class TTextStorage;
}
namespace orvan::game {
class TCooldownStorage;
}
namespace orvan::config {
class TCharacterConfigurationManager;
}
namespace orvan::sound {
class TSoundStorage;
}

namespace orvan::renderer {

class TNextFrameUpdater
{
public:
    TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                      std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                      std::shared_ptr<chat::TTextStorage> pTextStorage,
                      std::shared_ptr<game::TCooldownStorage> pCooldownStorage,
                      std::shared_ptr<worldmap::TAmbientLightStorage> pAmbientLightStorage,
                      // Its hunting analysers, in its order.
                      std::shared_ptr<config::TCharacterConfigurationManager> pCharacterParts,
                      std::shared_ptr<sound::TSoundStorage> pSoundStorage);
    virtual ~TNextFrameUpdater();

    virtual void updateToNextFrame(::shared::TMilliseconds frameTime);

private:
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterParts;
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
};

} // namespace orvan::renderer
