// The client object with its test seams open: a fake microsecond clock,
// sleeps that move that clock instead of the thread, the frame times its
// per-frame update is given, and the hand-over callable directly.
#pragma once

#include "client/gameclient.h"
#include "clientfixture.h"
#include "clientsession.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "gamewindow/dialogcontrollerbase.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvan::test {

class TProbeGameClient : public client::TGameClient
{
public:
    using TGameClient::framePacingPreciseTimer;
    using TGameClient::framePacingTimer;
    using TGameClient::onFramePacingFallbackTimeout;
    using TGameClient::onSessionTickTimer;
    using TGameClient::scheduleShowGameWindow;
    using TGameClient::sessionTickTimer;
    using TGameClient::setCurrentGameSession;
    using TGameClient::TGameClient;

    std::shared_ptr<orvan::testsupport::TSettableClockService> clock =
        orvan::testsupport::TSettableClockService::atMicroseconds(1'000'000'000);
    std::vector<qint64> sleeps;
    std::vector<::shared::TMilliseconds> updates;

    void onUpdateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds) override
    {
        TGameClient::onUpdateWithTimestamp(TimestampMilliseconds);
        updates.push_back(TimestampMilliseconds);
    }

protected:
    std::shared_ptr<::shared::IClockService> createClockService() const override { return clock; }
    void sleepMicroseconds(qint64 microseconds) override
    {
        sleeps.push_back(microseconds);
        clock->advanceMicroseconds(microseconds);
    }
    void showGameWindow() override {}
    // The hand-over's deferred report, without the session switching behind it.
    void onGameSessionDisconnected() override { ++disconnectionReports; }

public:
    int disconnectionReports = 0;
};

// An initialised client on throw-away folders, without assets.
class ProbeGameClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_UserFolder.isValid());
        ASSERT_TRUE(m_BaseFolder.isValid());
        auto pFileSystemHelper = orvan::test::clientFilesIn(m_UserFolder.path());
        m_pOptions = std::make_shared<config::TClientOptions>(pFileSystemHelper);
        auto pConfig = std::make_shared<config::TOrvanConfig>(*pFileSystemHelper);
        m_pClient =
            std::make_unique<TProbeGameClient>(&m_Engine, nullptr, pFileSystemHelper, m_pOptions, pConfig, nullptr);
        m_pClient->setDefaultBaseDirectory(QDir(m_BaseFolder.path()));
        m_pClient->initialize();
    }

    void TearDown() override { orvan::test::releaseClient(m_pClient); }

    QTemporaryDir m_UserFolder;
    QTemporaryDir m_BaseFolder;
    QQmlEngine m_Engine;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::unique_ptr<TProbeGameClient> m_pClient;
};

} // namespace orvan::test
