/*
 * Defines the parts record's constructor and destructor and names the row lists for logs. The
 * names are string literals, so callers can keep the pointers without owning them.
 */
#include "game/sessionparts.h"

namespace orvan::game {

TSessionParts::TSessionParts() = default;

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
    // Reached just for a value outside the enumerators; a new list needs its own case or it is
    // logged under this name.
    return "unknown";
}

} // namespace orvan::game
