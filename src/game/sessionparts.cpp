#include "game/sessionparts.h"

namespace orvan::game {

TSessionParts::TSessionParts(const TGameSessionServices& services)
    : m_pFileSystemHelper(services.pFileSystemHelper)
    , m_pUrlTools(services.pUrlTools)
    , m_pAppearancesManager(services.pAppearancesManager)
    , m_pAppearanceInstanceFactory(services.pAppearanceInstanceFactory)
    , m_pClientOptions(services.pClientOptions)
    , m_pClock(services.pClock)
    , m_pKeyboardShortcutHandler(services.pKeyboardShortcutHandler)
    , m_pSpellInfoStorage(services.pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(services.pPassiveAbilityInfoStorage)
    , m_pItemPriceStorage(services.pItemPriceStorage)
    , m_pSoundController(services.pSoundController)
    , m_pClipboardHelper(services.pClipboardHelper)
{
}

TSessionParts::~TSessionParts() = default;

const char* sessionRowListName(ESessionRowList list)
{
    switch (list) {
    case ESessionRowList::Constructor:
        return "constructor";
    case ESessionRowList::Storages:
        return "createStorages";
    case ESessionRowList::ProtocolMessageHandlers:
        return "createProtocolMessageHandlers";
    case ESessionRowList::RenderProviders:
        return "createRenderProviders";
    case ESessionRowList::SoundProviders:
        return "createSoundProviders";
    case ESessionRowList::GameActionHandlers:
        return "createGameActionHandlers";
    case ESessionRowList::SignalConnections:
        return "connectSignals";
    case ESessionRowList::GameActionRouting:
        return "connectGameActionRouting";
    case ESessionRowList::Frame:
        return "onPrepareNextFrameToRender";
    }
    return "unknown";
}

} // namespace orvan::game
