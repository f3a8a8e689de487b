// The fixture of the replay and tutorial sessions' suites: the client's
// services, an HTTP server the dump comes from, the replay's meta
// information and the client's polling of a replay.
#pragma once

#include "testsession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamesession/sessiondumpgamesession.h"
#include "sessiondump/sessiondumpplayer.h"

#include "../shared/support/httptestserver.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

namespace orvan::test {

struct TReplaySessionTest : ::testing::Test
{
    // Each replay step decodes for at most 200 ms: a slow machine takes many
    // steps to replay two minutes at once.
    static constexpr int waitLimit = 60000;

    TSessionServices m_Services;
    orvan::testsupport::THttpTestServer m_Server;

    // What every replay's meta information holds: two minutes of the dump
    // at the address, a hundred effects, a second for the light's change.
    static void fillReplayMetaInfo(game::TSessiondumpGameSessionMetaInfo& metaInfo, const QUrl& dumpUrl)
    {
        metaInfo.maximumNumberOfEffects = 100;
        metaInfo.millisecondsForAmbientLightChange = 1000;
        metaInfo.maxChatBacklogLength = 500;
        metaInfo.sessiondumpUrl = dumpUrl;
        metaInfo.duration = 120000;
    }

    // Initialises and starts the session, and waits until the dump's
    // metadata are loaded.
    template <class TSession>
    static std::shared_ptr<TSession> started(std::shared_ptr<TSession> pSession,
                                             const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo)
    {
        pSession->initialize(pMetaInfo);
        pSession->onStarted();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pSession->sessiondumpPlayer()->isMetadataLoaded(); }, waitLimit));
        return pSession;
    }

    // Polls as the client does until the condition holds. A step that runs
    // out of its time budget holds the replay back at what it decoded; the
    // settable clock moves on as real time would, a second a poll.
    bool pollUntil(game::TSessiondumpGameSession& session, const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(
            [&] {
                if (condition())
                    return true;
                m_Services.m_pClock->advance(1000);
                session.tick();
                return false;
            },
            waitLimit);
    }
};

} // namespace orvan::test
