// The exiva options dialog on its page: on an optional-PvP world its
// switches, lists and the whitelist applied; its notice on another world;
// and the controller's rules behind the page.
#include "dialogtestfixture.h"
#include "framewaits.h"

#include "exivaoptions/exivaoptionsgameactions.h"
#include "exivaoptions/exivaoptionshandlers.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "support/fakegamesession.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

// Runs the real dialog controller against a fake session that shares the fixture's storage, so
// writing to m_pStorage acts as the server's report. Each test passes the session to the dialog
// itself, which lets it change the world type or leave the session out first.
class ExivaOptionsDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the controller is built on its engine and root.
        TDialogTest::SetUp();
        m_pSession = std::make_shared<testsupport::TFakeGameSession>();
        m_pSession->exivaOptionsStorage = m_pStorage;
        // Type 1 lets the options dialog open; with 0 the notice appears instead.
        m_pSession->worldType = 1;
        m_pDialog = std::make_unique<TExivaOptionsDialogController>(m_pEngine.get(), root());
        QObject::connect(m_pDialog.get(), &TExivaOptionsDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
    }
    void TearDown() override
    {
        // The controller goes before the base class tears down what it was built on.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    // Gives null both when nothing was published and when the last action is of another type, so
    // tests assert on it before reading from it.
    std::shared_ptr<input::TGameActionUpdateExivaOptions> lastUpdate() const
    {
        return m_Published.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<input::TGameActionUpdateExivaOptions>(m_Published.back());
    }
    // Writes straight to the storage, without the protocol handler. Names are added to those
    // already stored; a second call does not replace the list.
    void serverSends(bool everyone, std::array<bool, 5> groups, exivaoptions::TExivaWhitelist characters)
    {
        m_pStorage->setEveryoneAllowed(everyone);
        m_pStorage->setAllowedGroups(groups[0], groups[1], groups[2], groups[3], groups[4]);
        m_pStorage->addToCharacterWhitelist(characters);
    }

    std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_pStorage =
        std::make_shared<exivaoptions::TExivaOptionsStorage>();
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession;
    std::unique_ptr<TExivaOptionsDialogController> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(ExivaOptionsDialog, WithoutASessionTheInitialSwitchesAndEmptyLists)
{
    // With no session there is no storage to read, so the dialog falls back to guild and party
    // allowed. The whitelist text is then truly empty, unlike the single line break that an empty
    // stored list gives.
    m_pDialog->setGameSession(nullptr);
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowExivaOptions));
    EXPECT_TRUE(m_pDialog->isShown());
    EXPECT_FALSE(m_pDialog->allowEveryone());
    EXPECT_TRUE(m_pDialog->allowGuild());
    EXPECT_TRUE(m_pDialog->allowParty());
    EXPECT_TRUE(m_pDialog->characterWhitelist().isEmpty());
    // Nothing is applied without a storage.
    m_pDialog->applyButtonClicked("Anna", "");
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(ExivaOptionsDialog, AnotherWorldTypeGetsTheNotice)
{
    m_pSession->worldType = 0;
    m_pDialog->setGameSession(m_pSession);
    m_pDialog->showDialog();
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pDialog->noticeDialog().isShown());
    // Lets the notice get on screen before the key is sent to the window.
    waitForTwoFrames(m_pWindow.get());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->noticeDialog().isShown(); }));
}

TEST_F(ExivaOptionsDialog, WhitelistTextsAndTheWantedSets)
{
    m_pDialog->setGameSession(m_pSession);
    // An empty whitelist still gives one line break.
    EXPECT_EQ(m_pDialog->characterWhitelist(), "\n");
    serverSends(false, {true, false, true, true, false}, {"bob", "Anna"});
    // Names are sorted with capitals first, and each ends with a line break.
    EXPECT_EQ(m_pDialog->characterWhitelist(), "Anna\nbob\n");

    // Unticking changes only the working copy until the server reports.
    QSignalSpy groups(m_pDialog.get(), &TExivaOptionsDialogController::allowedGroupsChanged);
    m_pDialog->setAllowGuild(false);
    // Setting the same value again must not signal, so the count stays at 1.
    m_pDialog->setAllowGuild(false);
    EXPECT_EQ(groups.count(), 1);
    EXPECT_TRUE(m_pStorage->isGuildAllowed());
    // The text splits into Anna, an empty line, Anna again and a line of two spaces. Empty lines
    // are dropped and the repeated name merges, but the spaces count as a name, which leaves two
    // entries.
    m_pDialog->applyButtonClicked("Anna\n\nAnna\n  \n", "");
    ASSERT_TRUE(lastUpdate());
    EXPECT_EQ(lastUpdate()->characterWhitelist(), (exivaoptions::TExivaWhitelist{"  ", "Anna"}));
    EXPECT_FALSE(lastUpdate()->flags().allowGuild);
    // Applying does not reset the working copy; the unticked guild stays until a report comes.
    EXPECT_FALSE(m_pDialog->allowGuild());
    // Guild was stored as true all along, but other groups change here, and that report reloads
    // the whole working copy, so the local untick is lost.
    m_pStorage->setAllowedGroups(true, true, false, false, false);
    EXPECT_TRUE(m_pDialog->allowGuild());
    EXPECT_FALSE(m_pDialog->allowVIPs());
}

// Each group switch changes its own flag of the applied options and no other.
TEST_F(ExivaOptionsDialog, EachGroupSwitchSendsItsOwnFlag)
{
    m_pDialog->setGameSession(m_pSession);
    serverSends(false, {true, true, true, true, true}, {});
    using TSetter = void (TExivaOptionsDialogController::*)(bool);
    using TFlag = bool exivaoptions::TExivaOptionFlags::*;
    using F = exivaoptions::TExivaOptionFlags;
    // Pairs each setter with the flag it must change; a setter wired to the wrong flag fails in
    // the inner loop.
    const std::array<std::pair<TSetter, TFlag>, 5> switches{{
        {&TExivaOptionsDialogController::setAllowGuild, &F::allowGuild},
        {&TExivaOptionsDialogController::setAllowParty, &F::allowParty},
        {&TExivaOptionsDialogController::setAllowVIPs, &F::allowVIPs},
        {&TExivaOptionsDialogController::setAllowCharacterWhitelist, &F::allowCharacterWhitelist},
        {&TExivaOptionsDialogController::setAllowGuildWhitelist, &F::allowGuildWhitelist},
    }};
    // Each pass turns one switch off, applies, and turns it back on at the end. The storage
    // reports nothing in between, so without that last step the switches of earlier passes would
    // still be off.
    for (std::size_t changed = 0; changed < switches.size(); ++changed) {
        QSignalSpy groups(m_pDialog.get(), &TExivaOptionsDialogController::allowedGroupsChanged);
        (m_pDialog.get()->*switches[changed].first)(false);
        EXPECT_EQ(groups.count(), 1) << changed;
        m_pDialog->applyButtonClicked("", "");
        ASSERT_TRUE(lastUpdate()) << changed;
        const F flags = lastUpdate()->flags();
        // With changed at 2, for example, allowVIPs must be false and the other four true.
        for (std::size_t other = 0; other < switches.size(); ++other)
            EXPECT_EQ(flags.*switches[other].second, other != changed) << changed << " " << other;
        (m_pDialog.get()->*switches[changed].first)(true);
    }
}

TEST_F(ExivaOptionsDialog, OnThePageAWhitelistNameIsApplied)
{
    m_pDialog->setGameSession(m_pSession);
    serverSends(false, {true, true, false, true, false}, {"Anna"});
    m_pDialog->showDialog();
    ASSERT_TRUE(m_pDialog->isShown());
    waitForTwoFrames(m_pWindow.get());
    QQuickItem* pList = item("characterWhitelist");
    ASSERT_TRUE(pList);
    // The text belongs to an inner object that the list exposes as its area property, so it is
    // read and written there.
    QObject* pArea = QQmlProperty::read(pList, "area").value<QObject*>();
    ASSERT_TRUE(pArea);
    EXPECT_EQ(QQmlProperty::read(pArea, "text").toString(), "Anna\n");
    // Stands for the player typing a second name; the apply button must pick the text up from the
    // page.
    QQmlProperty::write(pArea, "text", QStringLiteral("Anna\nBryn\n"));
    clickItem(item("applyButton"));
    ASSERT_TRUE(lastUpdate());
    EXPECT_EQ(lastUpdate()->characterWhitelist(), (exivaoptions::TExivaWhitelist{"Anna", "Bryn"}));
    // Applying leaves the dialog open; it is closed by its own button below.
    EXPECT_TRUE(m_pDialog->isShown());

    // The server's answer replaces the text.
    m_pStorage->addToCharacterWhitelist({"Bryn"});
    EXPECT_EQ(QQmlProperty::read(pArea, "text").toString(), "Anna\nBryn\n");

    // Everyone: the radio button writes the working copy.
    clickItem(item("allowEveryone"));
    EXPECT_TRUE(m_pDialog->allowEveryone());
    clickItem(item("closeButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pDialog->isShown(); }));
    // Checked last, so that it covers warnings from opening, editing and closing the page.
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
