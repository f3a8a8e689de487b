// What every game session is assembled from: the common parts record of the
// game state (the services the session takes, the world, the creatures, the
// player and the character's settings, their handlers and the game-action
// router). Each area above declares its own bundle of storages and handlers
// in its <area>sessionparts.h, beside the functions that fill it phase by
// phase and connect it; the session keeps the common parts and one bundle
// per area, so this record names no area above this one.
#pragma once

#include "game/gamesession.h"
#include "game/sessionrows.h"

#include <functional>
#include <memory>

namespace orvan::shared {
class TOrvanClipboardHelper;
class TOrvanFileSystemHelper;
class TOrvanUrlTools;
} // namespace orvan::shared

namespace orvan::config {
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace orvan::config

namespace orvan::cyclopedia {
class TItemPriceStorage;
} // namespace orvan::cyclopedia

namespace orvan::input {
class TKeyboardShortcutHandler;
class TGatherAllProtocolMessageHandler;
class TGatherAllGameActionHandler;
} // namespace orvan::input

namespace orvan::creatures {
class TCreatureProtocolMessageHandler;
}

namespace orvan::worldmap {
class TWorldmapProtocolMessageHandler;
}

namespace orvan::effects {
class TEffectProtocolMessageHandler;
}

namespace orvan::creatures {
class TUnjustifiedPointsStorage;
class TUnjustifiedPointsProtocolMessageHandler;
} // namespace orvan::creatures

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::input {
class TGenericChatGameActionProvider;
} // namespace orvan::input

namespace orvan::creatures {
class TBattleListGameActionHandler;
} // namespace orvan::creatures

namespace orvan::config {
class ICharacterConfigurationBase;
}

namespace orvan::creatures {
class TVipStorage;
class TVipProtocolMessageHandler;
} // namespace orvan::creatures

namespace orvan::game {

struct TCharacterConfigurationParts;

class TPassiveAbilityInfoStorage;

// The common per-session components and the services they are made from.
// The members are declared in the order in which the session releases them
// last to first, after the areas' bundles.
struct TSessionParts
{
    TSessionParts();
    ~TSessionParts();
    TSessionParts(const TSessionParts&) = delete;
    TSessionParts& operator=(const TSessionParts&) = delete;

    std::shared_ptr<TGameSessionMetaInfo> m_pMetaInfo;

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> m_pUrlTools;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<protocol::TProtocolMessageQueue> m_pProtocolMessageQueue;
    std::shared_ptr<::shared::IClockService> m_pClock;

    std::shared_ptr<worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<renderer::TWorldMapCamera> m_pWorldMapCamera;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;

    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage = nullptr;

    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;

    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    // The per-character settings parts, made one by one in the storage phase
    // and handed to their manager.
    std::shared_ptr<TCharacterConfigurationParts> m_pCharacterParts;
    // Makes the skill wheel's storage, which is also its character part; the
    // skill wheel's session function installs it, since that area sits above
    // this one. Without it the part keeps its file unchanged.
    std::function<std::shared_ptr<config::ICharacterConfigurationBase>(TSessionParts&)> m_MakeSkillWheelStorage;
    // Makes the quest log's storage in the constructor rows; it is also the
    // character part "questtracking", which the manager's row takes. Without
    // it a stand-in keeps that part's file unchanged.
    std::function<std::shared_ptr<config::ICharacterConfigurationBase>(TSessionParts&)> m_MakeQuestLogStorage;
    std::shared_ptr<config::ICharacterConfigurationBase> m_pQuestTrackingPart;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;

    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;

    std::shared_ptr<effects::TEffectProtocolMessageHandler> m_pEffectProtocolMessageHandler;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> m_pWorldmapProtocolMessageHandler;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<TBlessingsProtocolMessageHandler> m_pBlessingsProtocolMessageHandler;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<creatures::TVipProtocolMessageHandler> m_pVipProtocolMessageHandler;

    std::shared_ptr<input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;

    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<creatures::TBattleListGameActionHandler> m_pBattleListGameActionHandler;
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler> m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
    std::shared_ptr<input::TGatherAllGameActionHandler> m_pGatherAllGameActionHandler;
};

// One row that makes a component or a connection from the parts and says
// whether it did: a row whose component is optional makes nothing without it.
struct TSessionRow
{
    const char* m_Label;
    bool (*m_Make)(TSessionParts& parts);
};

// A row of an area: over the common parts and the area's own bundle (and,
// where it reads a lower area's components, that area's bundle too).
template <class... TParts>
struct TPartsRow
{
    const char* m_Label;
    bool (*m_Make)(TParts&... parts);
};

} // namespace orvan::game
