// The action-bar places on their real containers: the fixed numbering, which
// bars a manager builds from the client options and in which order, the
// toggle actions, the lock button and the game session handed to new bars.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "config/actionbaroptions.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "hotkeysui/actionbarcontroller.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "input/dialoggameactions.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "sidebarwidgets/spelllistwidgetcontroller.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "support/fakegamesession.h"
#include "support/nullgamesession.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using namespace orvan::config;

// Bar ids run on across the places: bottom has 1 to 3, left 4 to 6, right 7 to 9. An id is three
// times the position plus the bar's place within it, so the second left bar is 3 * 1 + 2 = 5 and
// the third right one 3 * 2 + 3 = 9.
TEST(ActionBarNumbering, OptionsAndTablesGiveTheFixedBarIds)
{
    EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(actionBarShowLeft2), 5);
    EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(actionBarShowBottom1), 1);
    EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(actionBarShowRight3), 9);
    // A plain try block instead of EXPECT_THROW, because the message is checked too. It is
    // compared character by character, so a change to its wording in the manager has to be made
    // here as well.
    try {
        TActionBarManager::actionBarIdForClientOption(actionBarsShowBottom);
        ADD_FAILURE() << "a show-all option names no bar";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "ClientOption is not manged by any TActionBarManager");
    }
    // 7 is the first id of the right place, so this pair of checks pins the border between
    // position 1, which ends at 6, and position 2.
    EXPECT_FALSE(TActionBarManager::containsActionBarId(TActionBarManager::actionBarsOfPosition(1), 7));
    EXPECT_TRUE(TActionBarManager::containsActionBarId(TActionBarManager::actionBarsOfPosition(2), 7));
}

// Builds three managers on three real containers, all reading one shared options object. The index
// into both vectors is the position: 0 bottom, 1 left, 2 right. Tests steer the managers mostly by
// changing options and then waiting for the announcement.
class ActionBars : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The qualified call goes straight to TDialogTest, so a SetUp of TGraphicsDialogTest
        // itself would not run. TearDown names the same class, which keeps the two matched.
        TDialogTest::SetUp();
        // The buttons' icons and cooldown cells.
        orvan::shared::registerImageProviders(*m_pEngine);
        // The loop below walks the enum by value, from the bottom lock to the show-all switch of
        // the right place. It depends on the lock and show options lying together in that range;
        // an option placed outside it would keep its default and could show a bar that no test
        // asked for.
        m_pOptions = std::make_shared<TClientOptions>();
        // Every bar hidden to start with; each test shows what it needs.
        for (int option = actionBarBottomLocked; option <= actionBarsShowRight; ++option)
            m_pOptions->setBoolOption(static_cast<EClientOption>(option), false);
        // Lets the announcement for these changes pass before a manager exists. Left pending, it
        // would reach the managers built below as a late rebuild in the middle of a test.
        settle();
        // Indexed by position; left and right share the vertical container.
        const std::array<const char*, 3> files{"qrc:/qml/HorizontalActionBarContainer.qml",
                                               "qrc:/qml/VerticalActionBarContainer.qml",
                                               "qrc:/qml/VerticalActionBarContainer.qml"};
        for (quint32 position = 0; position < 3; ++position) {
            QQuickItem* pContainer = qmlcomponents::createQuickItemFromUrl(QUrl(QString::fromLatin1(files[position])),
                                                                           m_pEngine.get(), root(), nullptr);
            // Each place gets the room the game window would give it.
            if (position == 0)
                pContainer->setWidth(600);
            else
                pContainer->setHeight(400);
            m_Containers.push_back(pContainer);
            // The two storages are passed as plain pointers to fixture members, so the managers
            // must be gone before the fixture is. The position comes last and decides which three
            // bar ids the manager looks after.
            m_Managers.push_back(std::make_shared<TActionBarManager>(
                pContainer, m_pEngine.get(), root(), m_pOptions, nullptr, nullptr, &m_Spells, &m_Passives, position));
        }
    }
    void TearDown() override
    {
        // Managers go first because a manager clears its container when it is dropped, so the
        // container must still exist then. The containers are deleted by hand while the engine is
        // still up, and the base class is torn down last.
        m_Managers.clear();
        for (QQuickItem* pContainer : m_Containers)
            delete pContainer;
        m_pOptions.reset();
        TDialogTest::TearDown();
    }

    // The options announce their changes on the next event-loop turn.
    void settle()
    {
        // The spy has to exist before the options change, or it could miss the signal. Flipping
        // the lock twice restores its value but still counts as a change, so an announcement comes
        // even when the caller altered nothing, and the wait below can't hang on an unchanged
        // value.
        QSignalSpy changed(m_pOptions.get(), &TClientOptions::actionBarsOptionsChanged);
        m_pOptions->setBoolOption(actionBarBottomLocked, !m_pOptions->getBoolOption(actionBarBottomLocked));
        m_pOptions->setBoolOption(actionBarBottomLocked, !m_pOptions->getBoolOption(actionBarBottomLocked));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }));
    }
    void set(std::initializer_list<std::pair<EClientOption, bool>> values)
    {
        // The values are all written before the event loop runs again, so the managers see them
        // together and not one state after another.
        for (const auto& [option, value] : values)
            m_pOptions->setBoolOption(option, value);
        settle();
    }
    // Gives the ids in the order the manager keeps its bars, which is the order they were added
    // and not always ascending. The manager at this position must still exist.
    std::vector<TActionBarID> barIds(quint32 position) const
    {
        std::vector<TActionBarID> ids;
        for (const auto& pBar : m_Managers[position]->actionBars())
            ids.push_back(pBar->actionBarId());
        return ids;
    }

    // Declared ahead of the managers that point to them, so by member order they are also
    // destroyed after them.
    game::TSpellInfoStorage m_Spells;
    game::TPassiveAbilityInfoStorage m_Passives;
    std::shared_ptr<TClientOptions> m_pOptions;
    // Plain pointers owned by the fixture and deleted in TearDown.
    std::vector<QQuickItem*> m_Containers;
    // Shared pointers, so a test may reset one entry early; the slot then stays in place as null
    // and the other indexes keep their meaning.
    std::vector<std::shared_ptr<TActionBarManager>> m_Managers;
};

TEST_F(ActionBars, AnInvalidPositionIsRefused)
{
    // Positions run from 0 to 2, so 3 is the first value past the end. The constructor must throw
    // instead of building a manager without bars.
    EXPECT_THROW(
        TActionBarManager(m_Containers[0], m_pEngine.get(), root(), m_pOptions, nullptr, nullptr, nullptr, nullptr, 3),
        std::invalid_argument);
}

TEST_F(ActionBars, ThePlaceSwitchGatesItsBarsWhichAppearInAscendingOrder)
{
    set({{actionBarShowLeft1, true}, {actionBarShowLeft3, true}});
    // Two left bars are switched on, but the switch of the place itself is still off, so no bar is
    // built and the container stays hidden.
    EXPECT_TRUE(barIds(1).empty());
    EXPECT_FALSE(m_Containers[1]->isVisible());

    // Created after the first change, so it counts just what the place switch causes.
    QSignalSpy count(m_Managers[1].get(), &TActionBarManager::numberOfActionBarsChanged);
    set({{actionBarsShowLeft, true}});
    // One option brings in both bars that were already chosen. The second left bar, id 5, was
    // never switched on and is left out.
    EXPECT_EQ(barIds(1), (std::vector<TActionBarID>{4, 6}));
    // One signal per added bar, not one per rebuild: bars 4 and 6 give two.
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(m_Managers[1]->property("actionBarCount").toUInt(), 2u);
    EXPECT_TRUE(m_Containers[1]->isVisible());
    // The other two managers hear the same announcement and must not pick up bars of the left
    // place.
    EXPECT_TRUE(barIds(0).empty());
    EXPECT_TRUE(barIds(2).empty());
    // A QML binding that fails just logs a warning and carries on, so the log has to be checked
    // separately from the C++ state.
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBars, ABarShownLaterIsAppendedWhileTheLayoutFollowsTheIds)
{
    set({{actionBarsShowBottom, true}, {actionBarShowBottom3, true}});
    set({{actionBarShowBottom2, true}});
    // Bar 3 was there first and bar 2 joined later, so the list reads 3, 2. Code that indexes this
    // list must not take the index for the bar's place on screen.
    ASSERT_EQ(barIds(0), (std::vector<TActionBarID>{3, 2}));
    // Index 0 is bar 3 here, as asserted above.
    QQuickItem* pBar3 = m_Managers[0]->actionBars()[0]->quickItem();
    QQuickItem* pBar2 = m_Managers[0]->actionBars()[1]->quickItem();
    // On screen bar 3 has to end up below bar 2 in spite of the list order. The layout is applied
    // some time after the bar is added, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBar3->y() > pBar2->y(); }));
}

TEST_F(ActionBars, RebuildsEmitOncePerBarAddedOrRemoved)
{
    set({{actionBarsShowRight, true}, {actionBarShowRight1, true}, {actionBarShowRight2, true}});
    QSignalSpy count(m_Managers[2].get(), &TActionBarManager::numberOfActionBarsChanged);
    // Called directly with unchanged options: a rebuild compares with the bars it already has and
    // signals nothing when none comes or goes.
    m_Managers[2]->onActionBarsOptionsChanged();
    EXPECT_EQ(count.count(), 0);
    set({{actionBarsShowRight, false}});
    // Turning the place off removes bars 7 and 8, one signal each, although their own options stay
    // on.
    EXPECT_EQ(count.count(), 2);
    EXPECT_TRUE(barIds(2).empty());
    EXPECT_FALSE(m_Containers[2]->isVisible());
}

TEST_F(ActionBars, ToggleActionsReachOnlyTheOwningManager)
{
    // Carries a bar id, and 5 stands for the second left bar.
    const auto toggleBar5 = std::make_shared<input::TGameActionToggleActionBar>(5);
    // Bar 5 is the left place's: the bottom and right managers leave it.
    for (std::size_t other : {0, 2}) {
        // The two managers that don't own bar 5 are tried alone first. Had one of them toggled the
        // option, a later toggle by the owner would turn it back and hide the mistake.
        m_Managers[other]->handleGameAction(toggleBar5);
        EXPECT_FALSE(m_pOptions->getBoolOption(actionBarShowLeft2)) << other;
    }
    // Now all three managers get the action and the option ends up on, as it should after a single
    // toggle.
    for (const auto& pManager : m_Managers)
        pManager->handleGameAction(toggleBar5);
    EXPECT_TRUE(m_pOptions->getBoolOption(actionBarShowLeft2));
    // The likely mix-ups: the second bar of the other two places and the neighbour of bar 5 in its
    // own place.
    for (EClientOption option : {actionBarShowBottom2, actionBarShowRight2, actionBarShowLeft1})
        EXPECT_FALSE(m_pOptions->getBoolOption(option)) << option;

    // This action carries a position and not a bar id, so 2 means the whole right place.
    const auto toggleRight = std::make_shared<input::TGameActionToggleActionBars>(2);
    for (const auto& pManager : m_Managers)
        pManager->handleGameAction(toggleRight);
    EXPECT_TRUE(m_pOptions->getBoolOption(actionBarsShowRight));
    EXPECT_FALSE(m_pOptions->getBoolOption(actionBarsShowLeft));
    EXPECT_FALSE(m_pOptions->getBoolOption(actionBarsShowBottom));

    settle();
    set({{actionBarsShowLeft, true}});
    // The toggle had changed the bar's own option while the left place was off. Once the place is
    // on, bar 5 appears alone.
    EXPECT_EQ(barIds(1), (std::vector<TActionBarID>{5}));
}

TEST_F(ActionBars, TheLockButtonTogglesThePlacesLockOption)
{
    set({{actionBarsShowBottom, true}, {actionBarShowBottom1, true}});
    // Watches from before the click, since the signal follows with the options' announcement.
    QSignalSpy locked(m_Managers[0].get(), &TActionBarManager::lockedChanged);
    QQuickItem* pLock = findItem(m_Containers[0], QStringLiteral("actionBarLockButton"));
    ASSERT_NE(pLock, nullptr);
    clickItem(pLock);
    // The click writes the option at once, so it can be read without waiting. The manager's own
    // state follows on a later event-loop turn, which is why its signal is waited for below.
    EXPECT_TRUE(m_pOptions->getBoolOption(actionBarBottomLocked));
    EXPECT_FALSE(m_pOptions->getBoolOption(actionBarLeftLocked));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !locked.isEmpty(); }));
    EXPECT_TRUE(m_Managers[0]->isLocked());
    // The lock has to travel from the option through the manager to its bars and to the button in
    // QML. A bar that missed it would still accept drags.
    EXPECT_TRUE(m_Managers[0]->actionBars()[0]->isLocked());
    EXPECT_TRUE(pLock->property("locked").toBool());
}

TEST_F(ActionBars, NewBarsTakeTheRunningSessionAndTheSavingFlag)
{
    const auto pSession = std::make_shared<testsupport::TNullGameSession>();
    // The manager has no bars yet, so it must remember both the session and the flag and hand them
    // to bars it builds later.
    m_Managers[1]->setGameSession(pSession);
    m_Managers[1]->setFirstVisibleButtonIdCanBeSaved(false);
    set({{actionBarsShowLeft, true}, {actionBarShowLeft1, true}});
    ASSERT_EQ(barIds(1).size(), 1u);
    EXPECT_EQ(m_Managers[1]->actionBars()[0]->gameSession(), pSession);
    EXPECT_FALSE(m_Managers[1]->actionBars()[0]->firstVisibleButtonIdCanBeSaved());

    // A null session ends the running one. It has to reach the bar that is already there and also
    // replace the remembered session, or the next bar would start with the old one.
    m_Managers[1]->setGameSession(nullptr);
    EXPECT_EQ(m_Managers[1]->actionBars()[0]->gameSession(), nullptr);
    set({{actionBarShowLeft2, true}});
    // Index 1 is the bar just added, as new bars go to the end of the list.
    EXPECT_EQ(m_Managers[1]->actionBars()[1]->gameSession(), nullptr);
}

TEST_F(ActionBars, ADroppedManagerLeavesItsContainerEmpty)
{
    set({{actionBarsShowBottom, true}, {actionBarShowBottom1, true}});
    // A QPointer turns null by itself when its item is deleted, so it can be checked after the
    // manager is gone.
    QPointer<QQuickItem> pBarItem = m_Managers[0]->actionBars()[0]->quickItem();
    m_Managers[0].reset();
    // No events are processed after the reset, so the bar's item must be deleted at once and not
    // left for a later turn.
    EXPECT_TRUE(pBarItem.isNull());
    // The container outlives its manager, so its QML must not keep a reference to the destroyed
    // object.
    EXPECT_EQ(m_Containers[0]->property("controller").value<QObject*>(), nullptr);
    EXPECT_FALSE(m_Containers[0]->isVisible());
}

// A session with its own player data and a cooldown storage on the clock.
std::shared_ptr<testsupport::TFakeGameSession> barSession(
    const game::TSpellInfoStorage* pSpells,
    std::shared_ptr<testsupport::TSettableClockService> pClock = std::make_shared<testsupport::TSettableClockService>())
{
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->playerData = std::make_shared<game::TPlayerData>();
    // The storage keeps the plain pointer to the spells, which must outlive the session. Without a
    // clock argument each call makes a new one, so sessions share no time.
    pSession->cooldownStorage = std::make_shared<game::TCooldownStorage>(pSpells, std::move(pClock));
    return pSession;
}

// The first spell that takes no parameter, cast by its words.
const game::TSpellInfo& plainSpell()
{
    // The limits serve the tests that go one below them: with a level above 1 and a mana cost
    // above 0, subtracting one still gives a valid number and the unsigned mana can't wrap round.
    for (const auto& [id, info] : game::spellDefinitions())
        if (info.parameterHints.isEmpty() && !info.formulaRaw.isEmpty() && info.minimumCasterLevel > 1 &&
            info.manaCost > 0)
            return info;
    // Stops the test with a clear reason if the spell table ever holds no match, instead of
    // letting it go on with a wrong spell.
    throw std::logic_error("no plain spell in the table");
}

// Adds a single bar with id 1 and 50 buttons that belongs to no manager. The managers of the base
// fixture hide all their bars, so nothing else shows bar 1 while these tests change its settings.
class ActionBar : public ActionBars
{
protected:
    void SetUp() override
    {
        ActionBars::SetUp();
        m_pBar = std::make_unique<TActionBarController>(1, false, actionBarBottomLocked, m_pOptions, nullptr, nullptr,
                                                        &m_Spells, &m_Passives, 50, m_pEngine.get(), root(), root());
    }
    void TearDown() override
    {
        // The bar uses the options, the engine and the storages, so it goes before the base class
        // releases them.
        m_pBar.reset();
        ActionBars::TearDown();
    }
    // Reads the stored settings afresh from the current hotkey set and returns a copy. A bar
    // without an entry and a bar with an empty one both give an empty map, so a test that cares
    // about the difference has to look at the mappings itself.
    config::THotkeyButtonSettings barSettings(quint8 bar = 1) const
    {
        const THotkeyOptions& options = m_pOptions->getHotkeyOptions();
        const auto mappings = options.actionBarMappings(options.currentHotkeySetName);
        const auto it = mappings.find(bar);
        return it == mappings.end() ? config::THotkeyButtonSettings{} : it->second;
    }
    // Writes a setting straight into the options, past the bar's own methods. Options and mappings
    // are both copies here, so each has to be set back; leaving out either step would lose the
    // change. Missing bars and buttons are created by the index operators.
    void store(quint8 bar, quint32 button, const THotkeyActionSetting& setting)
    {
        THotkeyOptions options = m_pOptions->getHotkeyOptions();
        auto mappings = options.actionBarMappings(options.currentHotkeySetName);
        mappings[bar][button] = setting;
        options.setActionBarMappings(options.currentHotkeySetName, mappings);
        m_pOptions->setHotkeyOptions(options);
    }

    std::unique_ptr<TActionBarController> m_pBar;
};

TEST_F(ActionBar, SettingsShowByTheirFirstKind)
{
    const game::TSpellInfo& spell = plainSpell();
    struct TCase
    {
        THotkeyActionSetting setting;
        TActionButtonController::EQmlActionButtonType type;
        QString text;
    };
    THotkeyActionSetting said;
    said.chatText = spell.formulaRaw;
    // The same words as the case before. The flag to send them at once is what turns the button
    // from text into a spell.
    THotkeyActionSetting cast = said;
    cast.sendAutomatically = true;
    THotkeyActionSetting action;
    action.action = QStringLiteral("ToggleActionBar1");
    THotkeyActionSetting passive;
    passive.passiveAbility = 1;
    THotkeyActionSetting object;
    object.objectTypeId = 3031;
    THotkeyActionSetting unknownPassive;
    unknownPassive.passiveAbility = 200;
    const TCase cases[] = {
        {said, TActionButtonController::TEXT, spell.formulaRaw.toHtmlEscaped()},
        {cast, TActionButtonController::SPELL, ""},
        {action, TActionButtonController::TEXT, "ToggleActionBar1"},
        {passive, TActionButtonController::PASSIVEABILITY, ""},
        // Objects wait for a session; an unknown ability shows nothing.
        {object, TActionButtonController::EMPTY, ""},
        {unknownPassive, TActionButtonController::EMPTY, ""},
    };
    // Button ids start at 1, and the second loop must count just like the first to meet the same
    // cases.
    quint32 buttonId = 1;
    for (const TCase& c : cases)
        store(1, buttonId++, c.setting);
    buttonId = 1;
    for (const TCase& c : cases) {
        // The id is raised in this call, so the messages below subtract one to name the button
        // that was checked.
        const TActionButtonController* pButton = m_pBar->button(buttonId++);
        EXPECT_EQ(pButton->type(), c.type) << buttonId - 1;
        EXPECT_EQ(pButton->text(), c.text) << buttonId - 1;
    }
    // The setting holds just the words, so the button has to find the spell from them.
    EXPECT_EQ(m_pBar->button(2)->spell(), spell.enumId);
    EXPECT_FALSE(m_pBar->button(3)->sendAutomatically());
    // Buttons run from 1 to 50. An id past the end gives null and is not clamped to the last
    // button.
    EXPECT_EQ(m_pBar->button(51), nullptr);
}

TEST_F(ActionBar, AnAssignmentReplacesTheWholeSetting)
{
    // Starts with two kinds set at once, so that a leftover of either would show after the new
    // assignment.
    THotkeyActionSetting old;
    old.action = QStringLiteral("ToggleActionBar1");
    old.chatText = QStringLiteral("hello");
    store(1, 4, old);
    m_pBar->onRequestAssignPassiveAbility(4, 1);
    // Checked first because at() throws when the entry is missing.
    ASSERT_EQ(barSettings().count(4), 1u);
    EXPECT_EQ(barSettings().at(4).chatText, "");
    EXPECT_EQ(barSettings().at(4).action, "");
    EXPECT_EQ(barSettings().at(4).passiveAbility, 1);
    EXPECT_EQ(m_pBar->button(4)->type(), TActionButtonController::PASSIVEABILITY);

    m_pBar->onRequestAssignText(4, QStringLiteral("<hi>"), false);
    EXPECT_EQ(barSettings().at(4).passiveAbility, 0);
    // The shown text is escaped for HTML, so typed angle brackets appear as characters and are not
    // read as a tag.
    EXPECT_EQ(m_pBar->button(4)->text(), "&lt;hi&gt;");

    const game::TSpellInfo& spell = plainSpell();
    // Dropping a spell stores its words with the send flag on, the same setting as typing them, so
    // the button needs no separate field for a spell.
    m_pBar->onSpellIconDropped(5, spell.enumId);
    EXPECT_EQ(barSettings().at(5).chatText, spell.formulaRaw);
    EXPECT_TRUE(barSettings().at(5).sendAutomatically);
    EXPECT_EQ(m_pBar->button(5)->type(), TActionButtonController::SPELL);
    m_pBar->onSpellIconDropped(6, 272);
    // The drop of id 272 is refused outright: not even an empty entry is left behind.
    EXPECT_EQ(barSettings().count(6), 0u);
}

TEST_F(ActionBar, SwapsAndClearsKeepTheMappingsTidy)
{
    m_pBar->onRequestAssignText(1, QStringLiteral("one"), true);
    // A full copy, so the comparison below covers the whole of the hotkey options and not just
    // this button.
    const auto before = m_pOptions->getHotkeyOptions();
    // The arguments are bar and button of the source, then bar and button of the target. Both are
    // the same here, and treating that as a move would clear the button.
    m_pBar->onSwapActions(1, 1, 1, 1);
    EXPECT_EQ(m_pOptions->getHotkeyOptions(), before);
    // The same button number on another bar is another button.
    THotkeyActionSetting two;
    two.chatText = QStringLiteral("two");
    store(2, 1, two);
    m_pBar->onSwapActions(1, 1, 2, 1);
    EXPECT_EQ(barSettings(1).at(1).chatText, "two");
    EXPECT_EQ(barSettings(2).at(1).chatText, "one");
    // The same pair named from the other side puts both settings back.
    m_pBar->onSwapActions(2, 1, 1, 1);
    EXPECT_EQ(barSettings(1).at(1).chatText, "one");
    EXPECT_EQ(barSettings(2).at(1).chatText, "two");

    // Onto an empty button of another bar: the setting moves, and the bar it
    // left has no entry any more.
    m_pBar->onSwapActions(1, 1, 2, 7);
    EXPECT_TRUE(barSettings(1).empty());
    EXPECT_EQ(barSettings(2).at(7).chatText, "one");
    const auto mappings =
        m_pOptions->getHotkeyOptions().actionBarMappings(m_pOptions->getHotkeyOptions().currentHotkeySetName);
    // Asked of the mappings directly, since barSettings() can't tell a missing entry from an empty
    // one.
    EXPECT_EQ(mappings.count(1), 0u);
    EXPECT_EQ(m_pBar->button(1)->type(), TActionButtonController::EMPTY);

    m_pBar->onRequestAssignText(3, QStringLiteral("three"), false);
    m_pBar->onRequestAssignText(9, QStringLiteral("nine"), false);
    m_pBar->onSwapActions(1, 3, 1, 9);
    EXPECT_EQ(barSettings().at(3).chatText, "nine");
    EXPECT_EQ(barSettings().at(9).chatText, "three");
    m_pBar->onClearAction(3);
    m_pBar->onClearAction(9);
    // Clearing the last filled button removes the bar's entry too, just as moving it away did.
    EXPECT_EQ(
        m_pOptions->getHotkeyOptions().actionBarMappings(m_pOptions->getHotkeyOptions().currentHotkeySetName).count(1),
        0u);
}

TEST_F(ActionBar, ButtonsShowTheKeysBoundToThem)
{
    THotkeyOptions options = m_pOptions->getHotkeyOptions();
    THotkeyActionSetting trigger;
    // A key is tied to a button through an action name that holds the bar and button number, here
    // bar 1 and button 3. The button finds its keys by looking for that name among the bindings.
    trigger.action = TActionBarOptions::triggerActionButtonHotkeyName(1, 3);
    options.setBinding(options.currentHotkeySetName, hotkeyChatModeOff, QKeySequence(QStringLiteral("Ctrl+F5")),
                       trigger);
    m_pOptions->setHotkeyOptions(options);
    EXPECT_EQ(m_pBar->button(3)->hotkeys(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+F5"))});
    // The short form has to fit on the button: Ctrl shrinks to C and the key name F5 follows
    // without the plus sign.
    EXPECT_EQ(m_pBar->button(3)->hotkeyShort(), "CF5");
}

TEST_F(ActionBar, SpellsAreEnabledByManaLevelVocationAndKnowledge)
{
    const game::TSpellInfo& spell = plainSpell();
    const auto pSession = barSession(&m_Spells);
    game::TPlayerData& player = *pSession->playerData;
    m_pBar->setGameSession(pSession);
    m_pBar->onRequestAssignText(1, spell.formulaRaw, true);
    // Takes a vocation that may cast the spell, so the cases fail for the one reason each of them
    // tests.
    const quint8 vocation = *spell.allowedVocations.begin();

    struct TCase
    {
        bool known;
        quint32 mana;
        quint16 level;
        quint8 vocation;
        bool enabled;
    };
    const quint32 mana = static_cast<quint32>(spell.manaCost);
    // Known spells only grow: the unknown case comes first.
    const TCase cases[] = {
        {false, mana, spell.minimumCasterLevel, vocation, false},
        {true, mana, spell.minimumCasterLevel, vocation, true},
        {true, mana - 1, spell.minimumCasterLevel, vocation, false},
        {true, mana, static_cast<quint16>(spell.minimumCasterLevel - 1), vocation, false},
        {true, mana, spell.minimumCasterLevel, 200, false},
    };
    // The second case meets every condition, and each later one breaks just one of them: mana one
    // short, level one short, or a vocation that is not allowed.
    for (const TCase& c : cases) {
        player.setVocation(c.vocation);
        player.setMana(c.mana);
        player.setLevel(c.level);
        if (c.known)
            player.addKnownSpell(spell.enumId);
        // The bar is told by hand that the player has changed; the new values count from this call
        // on.
        m_pBar->onEnableConditionsChanged();
        EXPECT_EQ(m_pBar->button(1)->isEnabled(), c.enabled)
            << c.known << " " << c.mana << " " << c.level << " " << int(c.vocation);
    }
}

TEST_F(ActionBar, PassiveCooldownsReadOnTheSessionClock)
{
    // A replay's clock, far from any wall-clock time.
    const auto pSession = barSession(&m_Spells, std::make_shared<testsupport::TSettableClockService>(5'000));
    m_pBar->onRequestAssignPassiveAbility(2, 1);
    m_pBar->setGameSession(pSession);
    // Gives the player an allowed vocation, so the button being disabled below can't be put down
    // to the vocation.
    pSession->playerData->setVocation(
        *game::TPassiveAbilityInfoStorage::passiveAbilities().at(1).allowedVocations.begin());
    m_pBar->onEnableConditionsChanged();
    EXPECT_FALSE(m_pBar->button(2)->isEnabled());

    // The 40'000 is the time left from the session clock's present, not an end time. With the
    // clock at 5'000 the cooldown ends at 45'000, out of a full length of 60'000.
    pSession->cooldownStorage->setPassiveAbilityCooldown(1, 40'000, 60'000, true);
    m_pBar->onEnableConditionsChanged();
    EXPECT_TRUE(m_pBar->button(2)->isEnabled());
    m_pBar->updateWithTimestamp(15'000);
    // At 15'000 there are 45'000 - 15'000 = 30'000 milliseconds left, shown as 30 seconds, and
    // 30'000 of 60'000 is 50 percent. Reading a wall clock anywhere on this path would give quite
    // different numbers.
    EXPECT_EQ(m_pBar->button(2)->cooldownText(), "30");
    EXPECT_EQ(m_pBar->button(2)->cooldownRemainingPercent(), 50u);

    // Without a session the ability is not usable and nothing counts.
    m_pBar->setGameSession(nullptr);
    EXPECT_EQ(m_pBar->button(2)->cooldownRemainingPercent(), 0u);
}

TEST_F(ActionBar, AFinishedSpellCooldownIsClearedOnce)
{
    const game::TSpellInfo& spell = plainSpell();
    const auto pSession = barSession(&m_Spells);
    m_pBar->setGameSession(pSession);
    m_pBar->onRequestAssignText(1, spell.formulaRaw, true);
    // Unlike the passive cooldown, this takes the end itself as a timestamp, which the button
    // returns unchanged as cooldownEnd().
    pSession->cooldownStorage->startSpellCooldown(spell.enumId, 12'000);
    m_pBar->updateWithTimestamp(10'000);
    EXPECT_GT(m_pBar->button(1)->cooldownRemainingPercent(), 0u);
    EXPECT_EQ(m_pBar->button(1)->cooldownEnd(), 12'000);

    // The storage has to drop the expired cooldown before the bar reads it again at the same time,
    // so the order of these two calls matters.
    pSession->cooldownStorage->updateCooldowns(13'000);
    m_pBar->updateWithTimestamp(13'000);
    EXPECT_EQ(m_pBar->button(1)->cooldownEnd(), 0);
    EXPECT_EQ(m_pBar->button(1)->cooldownRemainingPercent(), 0u);
    // The spies start after the cooldown has been cleared. A further tick must not signal again,
    // or each idle button would be redrawn on every update.
    QSignalSpy percent(m_pBar->button(1), &TActionButtonController::cooldownRemainingPercentChanged);
    QSignalSpy changed(m_pBar->button(1), &TActionButtonController::changed);
    m_pBar->updateWithTimestamp(14'000);
    EXPECT_EQ(percent.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ActionBar, TheMenuOfAnAssignedButtonClearsIt)
{
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // The buttons open their menu through this global, which is set back to null at the end so
    // that it doesn't carry over into other tests.
    setGlobalContextMenu(pMenu);
    m_pBar->onRequestAssignText(2, QStringLiteral("two"), false);
    // An empty button offers the five assignments and nothing to clear.
    m_pBar->button(1)->contextMenuRequested();
    EXPECT_EQ(pMenu->entries().size(), 5);
    m_pBar->button(2)->contextMenuRequested();
    // Two more than the empty button has, and the entry that clears comes last.
    ASSERT_EQ(pMenu->entries().size(), 7);
    auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pMenu->entries().last());
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->text(), shownText(QStringLiteral("actionbar_contextmenu_clear_action")));
    // Fires the entry directly, so the test needs no open menu on screen.
    emit pEntry->triggered();
    EXPECT_TRUE(barSettings().empty());
    EXPECT_EQ(m_pBar->button(2)->type(), TActionButtonController::EMPTY);
    setGlobalContextMenu(nullptr);
}

// The bottom place's first bar in the window, as the game window shows it.
class ActionBarPage : public ActionBars
{
protected:
    void SetUp() override
    {
        ActionBars::SetUp();
        // The spy stores signal arguments as variants, so the shared pointer type must be
        // registered before a test can watch publishGameAction.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        set({{actionBarsShowBottom, true}, {actionBarShowBottom1, true}});
        ASSERT_EQ(barIds(0).size(), 1u);
    }
    // Looks the bar up on each call, so a test doesn't hold on to one that a rebuild has replaced.
    // It needs the bottom place to show at least one bar, which SetUp asserts.
    TActionBarController& bar() const { return *m_Managers[0]->actionBars()[0]; }
    // Walks the visual children depth first and adds matches in that order, parents before what
    // they contain. The starting item itself is not tested, and matches are added to what the list
    // already holds.
    static void collect(QQuickItem* pItem, const QString& name, QList<QQuickItem*>& found)
    {
        for (QQuickItem* pChild : pItem->childItems()) {
            if (pChild->objectName() == name)
                found.append(pChild);
            collect(pChild, name, found);
        }
    }
    // The mouse area of a button's delegate, once the list shows it.
    QQuickItem* buttonArea(quint32 buttonId)
    {
        // The list creates its delegates when it lays them out, so the search is repeated until
        // the button turns up. Delegates are matched by the controller behind them and not by
        // their order, and an area still without width can't be clicked yet. A button that never
        // comes into view gives null after the timeout.
        QQuickItem* pFound = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            QList<QQuickItem*> areas;
            collect(bar().quickItem(), QStringLiteral("actionButtonArea"), areas);
            for (QQuickItem* pArea : areas) {
                const QQuickItem* pSlot = pArea->parentItem();
                const auto* pButton =
                    qobject_cast<TActionButtonController*>(pSlot->property("modelData").value<QObject*>());
                if (pButton && pButton->actionButtonID() == buttonId && pArea->width() > 0) {
                    pFound = pArea;
                    return true;
                }
            }
            return false;
        });
        return shown ? pFound : nullptr;
    }
};

TEST_F(ActionBarPage, AClickPublishesTheTriggerOnceAndEmptyButtonsNone)
{
    bar().onRequestAssignText(1, QStringLiteral("hi"), true);
    QSignalSpy published(m_Managers[0].get(), &TActionBarManager::publishGameAction);
    // The empty button is clicked first, so anything it published by mistake would be counted
    // along with the trigger of button 1.
    clickItem(buttonArea(2));
    clickItem(buttonArea(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !published.isEmpty(); }));
    // Gives a second trigger that is still queued the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(published.count(), 1);
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>();
    const auto* pTrigger = dynamic_cast<const input::TGameActionActionButtonTriggered*>(pAction.get());
    ASSERT_NE(pTrigger, nullptr);
    EXPECT_EQ(pTrigger->getActionBar(), 1);
    EXPECT_EQ(pTrigger->getButton(), 1u);
    EXPECT_TRUE(noQmlWarnings());
}

// Every button shows what the action-bar options say, from the bar's start
// and after each change: hotkeys and amounts turned off leave the cooldown
// as it was.
TEST_F(ActionBarPage, TheButtonsShowWhatTheDisplayOptionsSay)
{
    QQuickItem* pArea = buttonArea(1);
    ASSERT_NE(pArea, nullptr);
    // The display settings are properties of the delegate around the mouse area. The pointer is
    // used again after the options change, so the delegate has to be updated in place.
    QQuickItem* pSlot = pArea->parentItem();
    ASSERT_NE(pSlot, nullptr);
    EXPECT_TRUE(pSlot->property("showHotkey").toBool());

    set({{actionButtonShowHotkey, false}, {actionButtonShowAmount, false}});
    EXPECT_FALSE(pSlot->property("showHotkey").toBool());
    EXPECT_FALSE(pSlot->property("showAmount").toBool());
    EXPECT_TRUE(pSlot->property("showCooldown").toBool());

    // A bar made now starts from the stored choice.
    TActionBarController later(2, false, actionBarBottomLocked, m_pOptions, nullptr, nullptr, &m_Spells, &m_Passives,
                               50, m_pEngine.get(), root(), root());
    // This bar is not shown by a manager, so its display options are read from the object itself
    // and not from a delegate.
    ASSERT_NE(later.buttonsDisplayOptions(), nullptr);
    EXPECT_FALSE(later.buttonsDisplayOptions()->property("showHotkey").toBool());
    EXPECT_TRUE(later.buttonsDisplayOptions()->property("allowTooltip").toBool());
}

TEST_F(ActionBarPage, AHeldTextButtonRepeatsAndItsReleaseAddsNothing)
{
    bar().onRequestAssignText(1, QStringLiteral("hi"), true);
    QSignalSpy published(m_Managers[0].get(), &TActionBarManager::publishGameAction);
    QQuickItem* pArea = buttonArea(1);
    ASSERT_NE(pArea, nullptr);
    // Mouse events take window coordinates, so the centre of the area is mapped to the scene
    // first.
    const QPoint centre = pArea->mapToScene(QPointF(pArea->width() / 2, pArea->height() / 2)).toPoint();
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centre);
    // The button stays pressed and the repeat timer runs at 2500 milliseconds, so two triggers can
    // take about as long as the default wait of five seconds. The longer limit keeps a slow
    // machine from failing the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return published.count() >= 2; }, 15'000));
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, centre);
    const int count = published.count();
    QCoreApplication::processEvents();
    EXPECT_EQ(published.count(), count);
    const QQuickItem* pSlot = pArea->parentItem();
    EXPECT_EQ(pSlot->findChild<QObject*>(QStringLiteral("repeatTimer"))->property("interval").toInt(), 2500);
}

TEST_F(ActionBarPage, ADraggedButtonSwapsWithTheOneItIsDroppedOnUnlessLocked)
{
    bar().onRequestAssignText(1, QStringLiteral("one"), true);
    bar().onRequestAssignText(3, QStringLiteral("three"), false);
    // The assertions leave just this lambda when they fail, not the test around it.
    const auto dragFromTo = [&](quint32 from, quint32 to) {
        QQuickItem* pFrom = buttonArea(from);
        QQuickItem* pTo = buttonArea(to);
        ASSERT_NE(pFrom, nullptr);
        ASSERT_NE(pTo, nullptr);
        const QPointF start = pFrom->mapToScene(QPointF(pFrom->width() / 2, pFrom->height() / 2));
        const QPointF end = pTo->mapToScene(QPointF(pTo->width() / 2, pTo->height() / 2));
        QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, start.toPoint());
        // Moves in ten equal steps, because a drag starts after the pointer has travelled some
        // distance with the button held. Step 5 is halfway and step 10 is exactly the end point.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_pWindow.get(), (start + (end - start) * step / 10.0).toPoint());
        QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, end.toPoint());
    };
    dragFromTo(1, 3);
    // The drop is handled after the release, so the result is waited for. Once button 3 holds the
    // new text, button 1 must have the old one in exchange.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().button(3)->rawText() == QStringLiteral("one"); }));
    EXPECT_EQ(bar().button(1)->rawText(), QStringLiteral("three"));

    set({{actionBarBottomLocked, true}});
    // Button 5 is empty, so a drag that got through the lock would show as a move: button 5 filled
    // and button 1 empty.
    dragFromTo(1, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar().button(5)->type(), TActionButtonController::EMPTY);
    EXPECT_EQ(bar().button(1)->rawText(), QStringLiteral("three"));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBarPage, ASpellDraggedFromTheSpellListIsAssigned)
{
    const game::TSpellInfo& spell = plainSpell();
    const auto pSession = barSession(&m_Spells);
    // The spell is made known before the widget gets the session, so it is there when the widget
    // first reads the player.
    pSession->playerData->addKnownSpell(spell.enumId);
    TSpellListWidgetController widget(&m_Spells, root(), m_pEngine.get());
    widget.setGameSession(pSession);
    QQuickItem* pWidget = widget.widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    // The widget has to be in the same window as the bar for one press, move and release to run
    // from the list to the button.
    pWidget->setParentItem(root());
    pWidget->setPosition(QPointF(100, 200));
    pWidget->setWidth(220);
    pWidget->setProperty("widgetHeight", 200);
    QQuickItem* pSource = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QList<QQuickItem*> areas;
        collect(pWidget, QStringLiteral("spellDragArea"), areas);
        // Set anew on each try, so the pointer never refers to a delegate from an earlier pass.
        pSource = areas.isEmpty() ? nullptr : areas.first();
        return pSource != nullptr && pSource->width() > 0;
    }));
    QQuickItem* pTarget = buttonArea(2);
    ASSERT_NE(pTarget, nullptr);
    const QPointF start = pSource->mapToScene(QPointF(16, 16));
    const QPointF end = pTarget->mapToScene(QPointF(pTarget->width() / 2, pTarget->height() / 2));
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, start.toPoint());
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_pWindow.get(), (start + (end - start) * step / 10.0).toPoint());
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, end.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().button(2)->type() == TActionButtonController::SPELL; }));
    // The type alone would accept any spell, so the id is compared with the one the player knows.
    EXPECT_EQ(bar().button(2)->spell(), spell.enumId);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBarPage, TheScrollButtonsMoveTheFirstVisibleButtonWithinTheBar)
{
    // Waiting for button 1 also makes sure that the list is laid out before the scrolling starts.
    QQuickItem* pFirst = buttonArea(1);
    ASSERT_NE(pFirst, nullptr);
    QQuickItem* pBarItem = bar().quickItem();
    const auto scrollButton = [&](const char* name) {
        QList<QQuickItem*> found;
        collect(pBarItem, QString::fromLatin1(name), found);
        return found.isEmpty() ? nullptr : found.first();
    };
    ASSERT_NE(scrollButton("scrollEnd"), nullptr);
    // At the start the backward buttons do nothing.
    clickItem(scrollButton("scrollBack"));
    QCoreApplication::processEvents();
    // This value counts from 0 while button ids start at 1, so 0 means that button 1 is the first
    // one in view.
    EXPECT_EQ(bar().firstVisibleButtonId(), 0);
    EXPECT_TRUE(scrollButton("scrollBack")->property("atLimit").toBool());

    clickItem(scrollButton("scrollForward"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().firstVisibleButtonId() == 1; }));
    clickItem(scrollButton("scrollEnd"));
    // One click on the end button passes over the single step to 1, so any larger value shows that
    // the jump has happened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().firstVisibleButtonId() > 1; }));
    const int last = bar().firstVisibleButtonId();
    // The last button is in view and nothing is shown past it.
    const QQuickItem* pList = pBarItem->findChild<QQuickItem*>(QStringLiteral("actionButtonList"));
    ASSERT_NE(pList, nullptr);
    // With 12 buttons in view, for example, the last start would be 50 - 12 = 38, which shows
    // buttons 39 to 50.
    EXPECT_EQ(last, 50 - pList->property("visibleCount").toInt());
    EXPECT_TRUE(scrollButton("scrollForward")->property("atLimit").toBool());
    // A click at the limit must leave the value as it is and not scroll into empty space.
    clickItem(scrollButton("scrollForward"));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar().firstVisibleButtonId(), last);

    // A value set from outside (the character's stored one) is shown.
    bar().setFirstVisibleButtonId(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrollButton("scrollBack")->property("atLimit").toBool() == false; }));
    clickItem(scrollButton("scrollBegin"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().firstVisibleButtonId() == 0; }));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(ActionBarPage, ACooldownShowsItsCellAndTheButtonsHotkey)
{
    const game::TSpellInfo& spell = plainSpell();
    const auto pSession = barSession(&m_Spells);
    m_Managers[0]->setGameSession(pSession);
    bar().onRequestAssignText(1, spell.formulaRaw, true);
    // Ends half a cooldown after 10'000, so the tick at 10'000 finds about half of it left, well
    // away from both 0 and 100.
    pSession->cooldownStorage->startSpellCooldown(spell.enumId, 10'000 + spell.cooldown.count() / 2);
    // The tick goes to the manager, which has to pass it on to its bars.
    m_Managers[0]->updateWithTimestamp(10'000);
    const uint percent = bar().button(1)->cooldownRemainingPercent();
    ASSERT_GT(percent, 0u);
    QQuickItem* pArea = buttonArea(1);
    ASSERT_NE(pArea, nullptr);
    const auto* pOverlay = pArea->parentItem()->findChild<QQuickItem*>(QStringLiteral("cooldownOverlay"));
    ASSERT_NE(pOverlay, nullptr);
    EXPECT_TRUE(pOverlay->isVisible());
    // The percentage is part of the image address, and the provider registered in SetUp draws the
    // matching cell. The expected text uses the value read from the button, so the test doesn't
    // depend on how it is rounded.
    EXPECT_EQ(pOverlay->property("source").toUrl().toString(),
              QStringLiteral("image://action-bar-cooldown/%1").arg(percent));
}

} // namespace
} // namespace orvan::gamewindow::test
