/*
 * Passes one frame time on to a set of storages and to the character's hunting analysers, one
 * after another. The pointers are taken once, at construction, and are not replaced later, so a
 * storage that was null then stays skipped for the life of the updater. It keeps no time of its
 * own, so the caller decides how far a call reaches.
 */
#include "gamesession/nextframeupdater.h"

#include "chatsession/textstorage.h"
#include "effects/effectstorage.h"
#include "effects/soundstorage.h"
#include "game/characterconfigurationmanager.h"
#include "spells/cooldownstorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapstorage.h"

namespace orvan::renderer {

TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                     std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                     std::shared_ptr<chat::TTextStorage> pTextStorage,
                                     std::shared_ptr<game::TCooldownStorage> pCooldownStorage,
                                     std::shared_ptr<worldmap::TAmbientLightStorage> pAmbientLightStorage,
                                     std::shared_ptr<config::TCharacterConfigurationManager> pCharacterParts,
                                     std::shared_ptr<sound::TSoundStorage> pSoundStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pCharacterParts(std::move(pCharacterParts))
    , m_pSoundStorage(std::move(pSoundStorage))
{
}

TNextFrameUpdater::~TNextFrameUpdater() = default;

// The time is a clock reading and not the length of a step: the replay session passes its clock's
// milliseconds, or that value plus 60000 for a reset.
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
    // The list is asked for at each call, so it follows the manager's current analysers. Its
    // entries are used without a null check.
    if (m_pCharacterParts) {
        for (const auto& pAnalyser : m_pCharacterParts->huntingAnalysers())
            pAnalyser->advanceToFrame(frameTime);
    }
    if (m_pSoundStorage)
        m_pSoundStorage->updateWithTimestamp(frameTime);
}

} // namespace orvan::renderer
