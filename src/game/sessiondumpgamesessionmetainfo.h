// What a replay session is opened with: the dump to download, its hints
// document, size, duration, the kind of replay and the character whose
// settings the replay uses.
#pragma once

#include "game/gamesession.h"

#include <QUrl>

#include <cstdint>

namespace orvan::game {

class TSessiondumpGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    // The replay kind of the tutorial.
    static constexpr std::int32_t tutorialReplayKind = 1;

    TSessiondumpGameSessionMetaInfo();
    ~TSessiondumpGameSessionMetaInfo() override;

    QUrl sessiondumpUrl;
    QUrl hintsUrl;
    std::uint32_t sessiondumpSize = 0;
    ::shared::TMilliseconds duration = 0;
    std::int32_t replayKind = 0;
    std::uint32_t characterId = 0;
    // Set by the client once it has filled the record.
    bool filled = false;
};

} // namespace orvan::game
