// The client's sound set-up. OpenAL Soft reads its driver list once per
// process, so the test command runs this file twice: with the null driver
// (ALSOFT_DRIVERS=null, the services exist) and with a list naming no
// present driver (no service exists); each test runs under its own setting.
#include "client/gameclient.h"

#include "common/warningcapture.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "qmlcomponents/soundhelperservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "sound/soundplayer.h"
#include "support/clientfixture.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class GameClientSoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_UserFolder.isValid());
        auto pFileSystemHelper = orvan::test::clientFilesIn(m_UserFolder.path());
        m_pClient = std::make_unique<orvan::client::TGameClient>(
            &m_Engine, &m_Placeholder, pFileSystemHelper,
            std::make_shared<orvan::config::TClientOptions>(pFileSystemHelper),
            std::make_shared<orvan::config::TOrvanConfig>(*pFileSystemHelper), nullptr);
        m_pClient->setDefaultBaseDirectory(QDir(m_BaseFolder.path()));
        m_pClient->initialize();
    }

    void TearDown() override { orvan::test::releaseClient(m_pClient); }

    static QByteArray drivers() { return qgetenv("ALSOFT_DRIVERS"); }

    // Before the client: it holds what the client's set-up logs.
    orvan::testsupport::TWarningCapture m_Warnings;
    QTemporaryDir m_UserFolder;
    QTemporaryDir m_BaseFolder;
    QQmlEngine m_Engine;
    QQuickItem m_Placeholder;
    std::unique_ptr<orvan::client::TGameClient> m_pClient;
};

TEST_F(GameClientSoundTest, WithTheNullDriverTheServicesExist)
{
    if (drivers() != "null")
        GTEST_SKIP() << "runs with ALSOFT_DRIVERS=null";
    EXPECT_TRUE(orvan::sound::soundEngineInitialized());
    EXPECT_TRUE(m_pClient->getSoundConfiguration());
    EXPECT_TRUE(m_pClient->getSoundMetadataManager());
    EXPECT_TRUE(m_pClient->getSoundManager());
    ASSERT_TRUE(m_pClient->getSoundPlayerManager());
    EXPECT_EQ(m_pClient->getSoundPlayerManager()->size(), 64U);
    ASSERT_TRUE(m_pClient->getSoundController());

    // "SoundHelper" reaches the controller through the internal router:
    // an unknown sound is looked up and plays nothing, leaving the pool free.
    orvan::qmlcomponents::TSoundHelperService::instance()->playSound(
        orvan::qmlcomponents::TSoundHelperService::BUTTON_PRESS);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pClient->getSoundPlayerManager()->getNumberOfFreePlayers(), 64U);
}

TEST_F(GameClientSoundTest, WithoutADriverNoServiceExists)
{
    if (drivers().isEmpty() || drivers() == "null")
        GTEST_SKIP() << "runs with a driver list naming no present driver";
    EXPECT_FALSE(orvan::sound::soundEngineInitialized());
    EXPECT_TRUE(m_pClient->getSoundConfiguration());
    EXPECT_FALSE(m_pClient->getSoundMetadataManager());
    EXPECT_FALSE(m_pClient->getSoundManager());
    EXPECT_FALSE(m_pClient->getSoundPlayerManager());
    EXPECT_FALSE(m_pClient->getSoundController());
    // The one warning, in the client's own words.
    EXPECT_EQ(m_Warnings.warnings().count(QStringLiteral("Sound engine could not not be initialized")), 1);
}

} // namespace
