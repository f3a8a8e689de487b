/*
 * Drives the options mode switcher through its game action and checks the option values, the
 * sidebar's control buttons and the player's file on disk. Entering the tutorial stores the
 * player's options and puts tutorial values in their place; leaving it brings the stored ones
 * back, except for the control scheme, which ends on the default. The fixture shares one options
 * object between switcher and test and keeps its files in a temporary directory. A session is
 * optional: without one the options still switch, but the control buttons stay as they are.
 */
#include "optionsui/clientoptionsmodeswitcher.h"

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/clientoptions.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"
#include "input/dialoggameactions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvan::config;

namespace {

// The tutorial's options come from a test document rather than the
// client's resources.
class TTutorialFiles : public orvan::shared::TOrvanFileSystemHelper
{
public:
    explicit TTutorialFiles(const QString& base)
        : TOrvanFileSystemHelper(QDir(base), std::make_shared<::shared::TFileSystemHelper>())
    {
    }
    // Three of these values must not survive the switch: the test expects height 362 instead of
    // 500, resizing mode 0 instead of 2 and control scheme 2 instead of 0. Only the status panel's
    // value arrives as written, which shows that the document is read at all.
    QJsonDocument readTutorialClientOptionsDocument() override
    {
        return QJsonDocument::fromJson(R"({"clientOptionsVersion": 7, "options": {
            "gameWindowUpperPaneHeight": 500, "gameWindowResizingMode": 2, "statusPanelEnabled": true,
            "controlSchemeIndex": 0}})");
    }
};

class ClientOptionsModeSwitcher : public ::testing::Test
{
protected:
    // The player's values are set after the load, so that loading can't replace them. Each differs
    // from what the tutorial ends up with (400 and 362, 1 and 0, scheme 1 and 2, false and true),
    // so a value that failed to switch would show.
    void SetUp() override
    {
        m_pFiles = std::make_shared<TTutorialFiles>(m_Base.path());
        m_pOptions = std::make_shared<TClientOptions>(m_pFiles);
        m_pOptions->loadFromJsonFile();
        m_pOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 400);
        m_pOptions->setIntOption(EClientOption::gameWindowResizingMode, 1);
        m_pOptions->setIntOption(EClientOption::controlSchemeIndex, 1);
        m_pOptions->setBoolOption(EClientOption::statusPanelEnabled, false);

        // The session is only prepared here. Each test decides when, or whether, the switcher gets
        // to know it.
        m_pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
        m_pSession->characterConfigurationManager = orvan::testsupport::makeCharacterConfigurationManager(m_pFiles);
    }

    // Takes the same way in as a real request. The action carries the mode as a plain integer, so
    // a number outside the enum can be sent too.
    void switchTo(TClientOptionsModeSwitcher& switcher, EClientOptionsMode mode)
    {
        switcher.handleGameAction(
            std::make_shared<orvan::input::TGameActionSwitchClientOptions>(static_cast<qint32>(mode)));
    }
    bool controlButtonsVisible() const
    {
        return m_pSession->characterConfigurationManager->sidebarOptions()
            ->getSidebarPanelsOptions()
            .controlButtonsVisible;
    }
    // A missing or unreadable file gives an empty array, so callers must check for that before
    // comparing contents.
    QByteArray playerFile() const
    {
        QFile file(m_Base.path() + QStringLiteral("/conf/clientoptions.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared first so that it is destroyed last: the directory is removed only after this
    // fixture's own pointers to the options and files are released.
    QTemporaryDir m_Base;
    std::shared_ptr<TTutorialFiles> m_pFiles;
    std::shared_ptr<TClientOptions> m_pOptions;
    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pSession;
};

} // namespace

TEST_F(ClientOptionsModeSwitcher, TheTutorialPlaysWithItsOptionsAndThePlayersComeBack)
{
    TClientOptionsModeSwitcher switcher(m_pOptions);
    switcher.connectToGameSession(m_pSession);
    QSignalSpy configure(&switcher, &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    // Every option is announced after each switch, so each reader reads anew.
    QSignalSpy announced(m_pOptions.get(), &TClientOptions::optionChanged);

    switchTo(switcher, EClientOptionsMode::Tutorial);
    // A lower bound, because an option may be announced more than once during a switch.
    EXPECT_GE(announced.count(), static_cast<int>(clientOptionCount));
    EXPECT_EQ(m_pOptions->getOptionsMode(), EClientOptionsMode::Tutorial);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 362);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowLowerPaneHeight), 216);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowResizingMode), 0);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::statusPanelEnabled));
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::controlSchemeIndex), 2) << "the default scheme";
    EXPECT_FALSE(controlButtonsVisible());
    // Hiding the buttons changes the character's configuration, which has to be marked so that it
    // gets saved.
    EXPECT_TRUE(m_pSession->characterConfigurationManager->hasUnsavedChanges());
    EXPECT_EQ(configure.count(), 1);
    // Snapshot of the file as the first switch left it. It must have content, or the later
    // comparison could pass with two empty results.
    const QByteArray saved = playerFile();
    ASSERT_FALSE(saved.isEmpty());

    // A second request changes nothing and never writes tutorial values.
    m_pOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, 999);
    // The options now hold 999 while the tutorial is on. Had this request saved them again, the
    // file would differ from the snapshot.
    switchTo(switcher, EClientOptionsMode::Tutorial);
    EXPECT_EQ(configure.count(), 1);
    EXPECT_EQ(playerFile(), saved);

    // Drops the announcements of the earlier steps, so the next count belongs to the way back
    // alone.
    announced.clear();
    switchTo(switcher, EClientOptionsMode::Normal);
    EXPECT_GE(announced.count(), static_cast<int>(clientOptionCount));
    EXPECT_EQ(m_pOptions->getOptionsMode(), EClientOptionsMode::Normal);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::controlSchemeIndex), 2)
        << "the default scheme, not the saved one";
    // 400 can only be the player's stored value: the tutorial used 362, and 999 was set while it
    // was running.
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight), 400);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::gameWindowResizingMode), 1);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::statusPanelEnabled));
    EXPECT_TRUE(controlButtonsVisible());
    // One signal for each switch that took effect; the repeated tutorial request added none.
    EXPECT_EQ(configure.count(), 2);
}

TEST_F(ClientOptionsModeSwitcher, WithoutSessionOnlyTheOptionsSwitch)
{
    TClientOptionsModeSwitcher switcher(m_pOptions);
    QSignalSpy configure(&switcher, &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    switchTo(switcher, EClientOptionsMode::Tutorial);
    EXPECT_EQ(configure.count(), 1);
    // The switcher doesn't know the session yet, so the session's sidebar keeps its buttons
    // although the signal was sent.
    EXPECT_TRUE(controlButtonsVisible());

    // Leaving shows the buttons, which already show: nothing is marked.
    switcher.connectToGameSession(m_pSession);
    // Attached after the session is connected, so it sees only what the switch back does.
    QSignalSpy panels(m_pSession->characterConfigurationManager->sidebarOptions().get(),
                      &TSidebarOptions::sidebarPanelsOptionsChanged);
    switchTo(switcher, EClientOptionsMode::Normal);
    EXPECT_EQ(panels.count(), 0);
    // This also covers the connecting itself, which the spy above came too late to see.
    EXPECT_FALSE(m_pSession->characterConfigurationManager->hasUnsavedChanges());
    EXPECT_EQ(configure.count(), 2);

    // Unknown modes and empty actions are ignored.
    switchTo(switcher, static_cast<EClientOptionsMode>(7));
    // An empty pointer must be turned away before the action's type or mode is looked at.
    switcher.handleGameAction(nullptr);
    EXPECT_EQ(m_pOptions->getOptionsMode(), EClientOptionsMode::Normal);
    // Still the two switches from before: neither the mode 7 nor the empty action sent a signal.
    EXPECT_EQ(configure.count(), 2);
}
