// What the tutorial's replay session needs beyond a replay: the player's
// character, which of the hints document's outfits it wears, and where the
// tutorial progress is reported.
#pragma once

#include "game/sessiondumpgamesessionmetainfo.h"

#include <QString>
#include <QUrl>

namespace orvan::game {

class TTutorialSessiondumpGameSessionMetaInfo : public TSessiondumpGameSessionMetaInfo
{
public:
    TTutorialSessiondumpGameSessionMetaInfo() = default;
    ~TTutorialSessiondumpGameSessionMetaInfo() override = default;

    QString characterName;
    bool male = false;
    QUrl progressServiceUrl;
    // The session key; it goes with every progress report and never to the log.
    QString clientSessionId;
};

} // namespace orvan::game
