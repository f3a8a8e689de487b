/*
 * Defines the record's constructor and destructor; the starting values come from the member
 * initialisers.
 */
#include "game/sessiondumpgamesessionmetainfo.h"

namespace orvan::game {

TSessiondumpGameSessionMetaInfo::TSessiondumpGameSessionMetaInfo() = default;

TSessiondumpGameSessionMetaInfo::~TSessiondumpGameSessionMetaInfo() = default;

} // namespace orvan::game
