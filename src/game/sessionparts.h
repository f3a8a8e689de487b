// What a game session is assembled from. The client hands every session kind
// one services record; the session keeps its per-session components in one
// parts record, which the areas' session functions (<area>sessionparts.h)
// fill, phase by phase, with their storages and handlers and connect. The
// record names the components of areas above this one only by declaration:
// each area includes what it makes.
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
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class TMonsterRaceStorage;
class TMonsterBonusEffectStorage;
class THousesStorage;
class TCreatureTrackerStorage;
class TPartyHuntStorage;
class TCharacterInfoStorage;
class TBestiaryTrackerProtocolMessageHandler;
} // namespace orvan::cyclopedia

namespace orvan::bossbestiary {
class TBossTrackerStorage;
class TBosstiaryStorage;
class TBossBestiaryProtocolMessageHandler;
} // namespace orvan::bossbestiary

namespace orvan::minimap {
class TMinimapProtocolMessageHandler;
}

namespace orvan::sound {
class TSoundController;
class TSoundProtocolMessageHandler;
} // namespace orvan::sound

namespace orvan::input {
class TKeyboardShortcutHandler;
class TGatherAllProtocolMessageHandler;
class TGatherAllGameActionHandler;
} // namespace orvan::input

namespace orvan::quickloot {
class TQuickLootGameActionHandler;
}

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

namespace orvan::screenshot {
class TScreenshotProtocolMessageHandler;
}

namespace orvan::tutorial {
class TTutorialProtocolMessageHandler;
}

namespace orvan::renderer {
class TNextFrameUpdater;
}

namespace orvan::chat {
class TTextStorage;
class TClientChatEntryFactory;
class TChatChannelStorage;
class TChatProtocolMessageHandler;
class TChatGameActionHandler;
class TChatGameActionProvider;
class TTextOverlayRenderProvider;
} // namespace orvan::chat

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::input {
class TGenericChatGameActionProvider;
class TGenericObjectGameActionProvider;
class TGenericGameActionHandler;
class TUseWithGameActionHandler;
} // namespace orvan::input

namespace orvan::creatures {
class TPartyGameActionProvider;
class TInspectPlayerGameActionProvider;
class TBattleListGameActionProvider;
class TCreaturesGameActionHandler;
class TBattleListGameActionHandler;
} // namespace orvan::creatures

namespace orvan::worldmap {
class TWorldMapGameActionHandler;
}

namespace orvan::trade {
class TPlayerTradeGameActionHandler;
}

namespace orvan::config {
class ICharacterConfigurationBase;
}

namespace orvan::market {
class TMarketStorage;
class TMarketProtocolMessageHandler;
class TMarketGameActionHandler;
} // namespace orvan::market

namespace orvan::store {
class TStoreStorage;
class TStoreProtocolMessageHandler;
class TStoreGameActionHandler;
} // namespace orvan::store

namespace orvan::trade {
class TPlayerTradeStorage;
class TPlayerTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TCharacterTradeProtocolMessageHandler;
} // namespace orvan::trade

namespace orvan::skillwheel {
class TSkillWheelStorage;
class TSkillWheelProtocolMessageHandler;
class TSkillWheelGameActionHandler;
} // namespace orvan::skillwheel

namespace orvan::exaltation {
class TExaltationStorage;
class TExaltationProtocolMessageHandler;
class TExaltationGameActionHandler;
} // namespace orvan::exaltation

namespace orvan::prey {
class TPreyStorage;
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyGameActionHandler;
} // namespace orvan::prey

namespace orvan::news {
class TNewsProtocolMessageHandler;
}
namespace orvan::questlog {
class TQuestLogStorage;
class TQuestLogProtocolMessageHandler;
class TQuestLogGameActionHandler;
} // namespace orvan::questlog

namespace orvan::exivaoptions {
class TExivaOptionsStorage;
class TExivaOptionsProtocolMessageHandler;
class TExivaOptionsGameActionHandler;
} // namespace orvan::exivaoptions

namespace orvan::creatures {
class TVipStorage;
class TVipProtocolMessageHandler;
class TVipGameActionHandler;
class TVipWidgetGameActionProvider;
} // namespace orvan::creatures

namespace orvan::friends {
class TFriendsStorage;
class TFriendsFriendListStorage;
class TFriendsAccountSearchStorage;
class TFriendsInviteStorage;
class TFriendsProtocolMessageHandler;
} // namespace orvan::friends

namespace orvan::imbuing {
class TImbuingStorage;
class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
} // namespace orvan::imbuing

namespace orvan::dailyreward {
class TDailyRewardStorage;
class TDailyRewardProtocolMessageHandler;
class TDailyRewardGameActionHandler;
} // namespace orvan::dailyreward

namespace orvan::highscores {
class THighscoresStorage;
class THighscoresProtocolMessageHandler;
} // namespace orvan::highscores

namespace orvan::teamfinder {
class TTeamFinderStorage;
class TTeamFinderProtocolMessageHandler;
} // namespace orvan::teamfinder

namespace orvan::game {

struct TCharacterConfigurationParts;

class TPassiveAbilityInfoStorage;
class TPlayerGameActionHandler;

// The client's long-lived services a session takes. The shared ones are
// copied; the two plain pointers belong to the client and are never freed by
// a session. The sound controller and the item price storage may be empty.
struct TGameSessionServices
{
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> pClientOptions;
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> pClipboardHelper;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> pUrlTools;
    std::shared_ptr<::shared::IClockService> pClock;
    std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage;
    std::shared_ptr<sound::TSoundController> pSoundController;
    std::shared_ptr<input::TKeyboardShortcutHandler> pKeyboardShortcutHandler;
    TSpellInfoStorage* pSpellInfoStorage = nullptr;
    TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage = nullptr;
};

// The per-session components and the services they are made from. The
// members are declared in the order in which the session releases them last
// to first; later areas add theirs at their place.
struct TSessionParts
{
    explicit TSessionParts(const TGameSessionServices& services);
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
    std::shared_ptr<renderer::TNextFrameUpdater> m_pNextFrameUpdater;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;

    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    TSpellInfoStorage* m_pSpellInfoStorage = nullptr;
    TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage = nullptr;

    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<creatures::TCreaturesGameActionHandler> m_pCreaturesGameActionHandler;
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> m_pWorldMapGameActionHandler;
    std::shared_ptr<input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    std::shared_ptr<trade::TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;

    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<sound::TSoundController> m_pSoundController;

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
    std::shared_ptr<skillwheel::TSkillWheelStorage> m_pSkillWheelStorage;
    // Makes the quest log's storage in the constructor rows; it is also the
    // character part "questtracking", which the manager's row takes. Without
    // it a stand-in keeps that part's file unchanged.
    std::function<std::shared_ptr<config::ICharacterConfigurationBase>(TSessionParts&)> m_MakeQuestLogStorage;
    std::shared_ptr<questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<config::ICharacterConfigurationBase> m_pQuestTrackingPart;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<friends::TFriendsFriendListStorage> m_pFriendsFriendListStorage;
    std::shared_ptr<friends::TFriendsAccountSearchStorage> m_pFriendsAccountSearchStorage;
    std::shared_ptr<friends::TFriendsInviteStorage> m_pFriendsInviteStorage;
    std::shared_ptr<friends::TFriendsStorage> m_pFriendsStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<exaltation::TExaltationStorage> m_pExaltationStorage;

    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;

    std::shared_ptr<effects::TEffectProtocolMessageHandler> m_pEffectProtocolMessageHandler;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> m_pWorldmapProtocolMessageHandler;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<TBlessingsProtocolMessageHandler> m_pBlessingsProtocolMessageHandler;
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> m_pScreenshotProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<cyclopedia::THousesStorage> m_pHousesStorage;
    std::shared_ptr<cyclopedia::TCreatureTrackerStorage> m_pCreatureTrackerStorage;
    std::shared_ptr<cyclopedia::TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> m_pCyclopediaProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> m_pBestiaryTrackerProtocolMessageHandler;
    std::shared_ptr<bossbestiary::TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<bossbestiary::TBosstiaryStorage> m_pBosstiaryStorage;
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> m_pBossBestiaryProtocolMessageHandler;
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
    std::shared_ptr<reporting::EBugReportsAllowedState> m_pBugReportsAllowedState;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<sound::TObjectSoundController> m_pObjectSoundController;
    std::shared_ptr<sound::TGameSessionSoundProvider> m_pSoundProvider;
    std::shared_ptr<sound::TSoundProtocolMessageHandler> m_pSoundProtocolMessageHandler;
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> m_pSkillWheelGameActionHandler;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<exaltation::TExaltationGameActionHandler> m_pExaltationGameActionHandler;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<prey::TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
    std::shared_ptr<prey::TPreyGameActionHandler> m_pPreyGameActionHandler;
    std::shared_ptr<news::TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
    std::shared_ptr<imbuing::TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<imbuing::TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> m_pImbuingProtocolMessageHandler;
    std::shared_ptr<dailyreward::TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<dailyreward::TDailyRewardGameActionHandler> m_pDailyRewardGameActionHandler;
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> m_pQuestLogProtocolMessageHandler;
    std::shared_ptr<questlog::TQuestLogGameActionHandler> m_pQuestLogGameActionHandler;
    std::shared_ptr<exivaoptions::TExivaOptionsProtocolMessageHandler> m_pExivaOptionsProtocolMessageHandler;
    std::shared_ptr<exivaoptions::TExivaOptionsGameActionHandler> m_pExivaOptionsGameActionHandler;
    std::shared_ptr<creatures::TVipProtocolMessageHandler> m_pVipProtocolMessageHandler;
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> m_pFriendsProtocolMessageHandler;
    std::shared_ptr<creatures::TVipGameActionHandler> m_pVipGameActionHandler;
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;
    std::shared_ptr<highscores::THighscoresStorage> m_pHighscoresStorage;
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> m_pHighscoresProtocolMessageHandler;
    std::shared_ptr<teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> m_pTeamFinderProtocolMessageHandler;

    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;

    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<minimap::TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    // Only between its row and the channel storage's, which keeps it.
    std::shared_ptr<chat::TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<chat::TChatGameActionHandler> m_pChatGameActionHandler;
    std::shared_ptr<chat::TChatGameActionProvider> m_pChatGameActionProvider;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<container::TStashStorage> m_pStashStorage;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<container::TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<container::TContainerProtocolMessageHandler> m_pContainerProtocolMessageHandler;
    std::shared_ptr<container::TContainerGameActionHandler> m_pContainerGameActionHandler;
    std::shared_ptr<container::TContainerRenderProvider> m_pContainerRenderProvider;
    std::shared_ptr<container::TContainerGameActionProvider> m_pContainerGameActionProvider;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<creatures::TBattleListGameActionHandler> m_pBattleListGameActionHandler;
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler> m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<quickloot::TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<quickloot::TManagedContainersProtocolMessageHandler> m_pManagedContainersProtocolMessageHandler;
    std::shared_ptr<quickloot::TQuickLootGameActionHandler> m_pQuickLootGameActionHandler;
    std::shared_ptr<input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
    std::shared_ptr<input::TGatherAllGameActionHandler> m_pGatherAllGameActionHandler;
    // Commerce: the market, the player trade and the store.
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    std::shared_ptr<trade::TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<store::TStoreStorage> m_pStoreStorage;
    std::shared_ptr<market::TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    std::shared_ptr<store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<store::TStoreGameActionHandler> m_pStoreGameActionHandler;
    std::shared_ptr<market::TMarketGameActionHandler> m_pMarketGameActionHandler;
    // The NPC trade and the character auction.
    std::shared_ptr<trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<trade::TCharacterTradeStorage> m_pCharacterTradeStorage;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> m_pCharacterTradeProtocolMessageHandler;
};

// One row that makes a component or a connection from the parts and says
// whether it did: a row whose component is optional makes nothing without it.
struct TSessionRow
{
    const char* m_Label;
    bool (*m_Make)(TSessionParts& parts);
};

} // namespace orvan::game
