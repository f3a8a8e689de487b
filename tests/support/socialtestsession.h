// The fake session with the friends', the team finder's and the highscores'
// storages and handlers, for the social and highscores dialogs' tests.
#pragma once

#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "support/fakegamesession.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

namespace orvan::gamewindow::test {

// Extends the fake session so that its getters hand out real storages and protocol handlers, each
// handler built over the storage held beside it. The default member initialisers build them
// together with the session, and the overrides return those same shared objects on each call, so
// the code under test and the test itself meet in one state. The fields are public, so a test can
// fill a storage or feed a handler without going through a getter.
class TSocialTestSession : public testsupport::TFakeGameSession
{
public:
    std::shared_ptr<teamfinder::TTeamFinderStorage> teamFinderStorage =
        std::make_shared<teamfinder::TTeamFinderStorage>();
    // Members are initialised in order of declaration, so a storage has to stand above its
    // handler; below it, the handler would be given a pointer that is not yet constructed.
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> teamFinderHandler =
        std::make_shared<teamfinder::TTeamFinderProtocolMessageHandler>(teamFinderStorage);
    // No getter here returns this storage; a test reaches it through the field.
    std::shared_ptr<friends::TFriendsStorage> friendsStorage = std::make_shared<friends::TFriendsStorage>(
        std::make_shared<friends::TFriendsFriendListStorage>(),
        std::make_shared<friends::TFriendsAccountSearchStorage>(), std::make_shared<friends::TFriendsInviteStorage>());
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> friendsHandler =
        std::make_shared<friends::TFriendsProtocolMessageHandler>(friendsStorage);
    std::shared_ptr<highscores::THighscoresStorage> highscoresStorage =
        std::make_shared<highscores::THighscoresStorage>();
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> highscoresHandler =
        std::make_shared<highscores::THighscoresProtocolMessageHandler>(highscoresStorage);

    std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override { return teamFinderStorage; }
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const override
    {
        return teamFinderHandler;
    }
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return friendsHandler;
    }
    std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const override { return highscoresStorage; }
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler() const override
    {
        return highscoresHandler;
    }
};

} // namespace orvan::gamewindow::test
