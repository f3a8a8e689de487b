#include "gamesession/nextframeupdater.h"

#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "chatsession/textstorage.h"
#include "effects/effectstorage.h"
#include "effects/soundstorage.h"
#include "spells/cooldownstorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapstorage.h"

namespace orvan::renderer {

TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                     std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                     std::shared_ptr<chat::TTextStorage> pTextStorage,
                                     std::shared_ptr<game::TCooldownStorage> pCooldownStorage,
                                     std::shared_ptr<worldmap::TAmbientLightStorage> pAmbientLightStorage,
                                     std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
                                     std::shared_ptr<cyclopedia::TGainWasteStorage> pGainWasteStorage,
                                     std::shared_ptr<cyclopedia::TImpactStorage> pImpactStorage,
                                     std::shared_ptr<cyclopedia::TDamageInputStorage> pDamageInputStorage,
                                     std::shared_ptr<cyclopedia::TProgressStorage> pProgressStorage,
                                     std::shared_ptr<cyclopedia::THuntingSessionStorage> pHuntingSessionStorage,
                                     std::shared_ptr<sound::TSoundStorage> pSoundStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pSoundStorage(std::move(pSoundStorage))
{
}

TNextFrameUpdater::~TNextFrameUpdater() = default;

void TNextFrameUpdater::updateToNextFrame(::shared::TMilliseconds frameTime)
{
    if (m_pWorldMapStorage)
        m_pWorldMapStorage->updateAppearanceInstances(frameTime);
    if (m_pEffectStorage)
        m_pEffectStorage->update(frameTime);
    if (m_pTextStorage)
        m_pTextStorage->update(frameTime);
    if (m_pCooldownStorage)
        m_pCooldownStorage->updateCooldowns(frameTime);
    if (m_pAmbientLightStorage)
        m_pAmbientLightStorage->advance(frameTime);
    if (m_pItemTrackingStorage)
        m_pItemTrackingStorage->update(frameTime);
    if (m_pGainWasteStorage)
        m_pGainWasteStorage->update(frameTime);
    if (m_pImpactStorage)
        m_pImpactStorage->update(frameTime);
    if (m_pDamageInputStorage)
        m_pDamageInputStorage->update(frameTime);
    if (m_pProgressStorage)
        m_pProgressStorage->update(frameTime);
    if (m_pHuntingSessionStorage)
        m_pHuntingSessionStorage->update(frameTime);
    if (m_pSoundStorage)
        m_pSoundStorage->updateWithTimestamp(frameTime);
}

} // namespace orvan::renderer
