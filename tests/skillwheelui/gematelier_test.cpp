// The gem atelier page: selecting a gem through the filters and pages,
// socketing, the affinity price, the destroy question, and the requests it
// refuses to send.
#include "dialogtestfixture.h"
#include "skillwheelsession.h"

#include "gamewindowbase/messagedialogcontroller.h"
#include "qmlservices/texthelperqmlservice.h"
#include "skillwheelui/gematelierpagecontroller.h"
#include "skillwheelui/gemmodels.h"
#include "support/generatedappearances.h"
#include "uihelpers/paginationproxymodel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using TButton = TMessageDialogButton;

// Runs the atelier page without the dialog around it. open() does what the dialog otherwise
// arranges, and m_Session records the requests the page sends, so a test can compare them with
// what it asked for.
class GemAtelierPage : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pPage = std::make_unique<TGemAtelierPageController>(m_pEngine.get(), root());
        m_pPage->setGameSession(m_Session.pSession);
    }
    void TearDown() override
    {
        // The page goes before the base, whose engine and root item it was built on.
        m_pPage.reset();
        TDialogTest::TearDown();
    }
    // Server wheel, current wheel and gems are all in the storage before the tab is shown, so the
    // page starts from a complete state. The server wheel and the current one are equal, meaning
    // nothing has been edited yet.
    void open(std::vector<sw::gems::TInventoryGem> gems = standinGems(), sw::TSkillWheel wheel = grownWheel(0, 300))
    {
        m_Session.pStorage->setServerSkillWheel(skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT, QStringLiteral("Aldo Vance"),
                                                true, 1000, 0, {}, wheel);
        m_Session.pStorage->setCurrentSkillWheel(wheel);
        m_Session.pStorage->setGemInventory(std::move(gems));
        m_pPage->showDialogTab();
    }
    // Without a selection the index is invalid, its data is empty and the result is 0, so a test
    // must not use 0 as a gem's id.
    int selectedGem() const
    {
        return m_pPage->selectedGemIndex().data(skillwheel::TInventoryGemListModel::GemIdRole).toInt();
    }
    // The gem atelier requests sent: (action, gem or quality).
    std::vector<std::pair<int, int>> requests() const
    {
        std::vector<std::pair<int, int>> result;
        for (const pp::GameclientMessageGemAtelier& request : m_Session.gemRequests) {
            // The second number depends on the request: a gem id if one is set, otherwise the
            // quality. Locking gem 2 and revealing quality 2 both end in 2 and differ in the
            // action alone.
            result.emplace_back(request.action(),
                                request.has_gem_id() ? int(request.gem_id()) : int(request.quality()));
        }
        return result;
    }

    TSkillWheelSession m_Session;
    std::unique_ptr<TGemAtelierPageController> m_pPage;
};

TEST_F(GemAtelierPage, SelectingAGemClearsTheFiltersThatHideItAndSetsItsOwn)
{
    open();
    auto* pFilter = m_pPage->filter();
    // Either of these two filters would hide gem 3. An index can only be selected in the filtered
    // list, so the page has to lift them first.
    pFilter->setFilterModName(QStringLiteral("no such text"));
    pFilter->setShowLockedOnly(true);
    m_pPage->selectGem(3);
    EXPECT_EQ(pFilter->filterModName(), QString());
    EXPECT_FALSE(pFilter->showLockedOnly());
    // The filters are then set to the gem's own domain and quality, both 2 for gem 3, which leaves
    // it among gems of its kind.
    EXPECT_EQ(pFilter->filterDomainAffinity(), 2);
    EXPECT_EQ(pFilter->filterGemQuality(), 2);
    EXPECT_EQ(selectedGem(), 3);
    EXPECT_EQ(m_pPage->changeAffinityCost(), 500000);

    // Switching away resets page and filters with one signal.
    QSignalSpy filterChanged(pFilter, &skillwheel::TInventoryGemSortFilterProxyModel::filterChanged);
    m_pPage->hideDialogTab();
    // Several filters go back to -1, which means no restriction, but the list is told once and not
    // for each of them.
    EXPECT_EQ(filterChanged.count(), 1);
    EXPECT_EQ(pFilter->filterDomainAffinity(), -1);
    EXPECT_EQ(m_pPage->pages()->getCurrentPage(), 1);
}

// Pages hold 15 gems and count from 1, rows count from 0. The ids run from 10 to 29, so gem 25 is
// at position 15 and comes first on page 2, while gem 24 at position 14 is the last row of page 1.
TEST_F(GemAtelierPage, TheSixteenthGemIsFirstOnPageTwo)
{
    std::vector<sw::gems::TInventoryGem> gems;
    for (int id = 10; id < 30; ++id)
        gems.push_back(makeGem(id, 0, 5));
    open(gems);
    m_pPage->selectGem(25);
    EXPECT_EQ(m_pPage->pages()->getCurrentPage(), 2);
    EXPECT_EQ(m_pPage->selectedGemIndex().row(), 0);
    EXPECT_EQ(selectedGem(), 25);
    m_pPage->selectGem(24);
    EXPECT_EQ(m_pPage->pages()->getCurrentPage(), 1);
    EXPECT_EQ(m_pPage->selectedGemIndex().row(), 14);
    EXPECT_EQ(selectedGem(), 24);
    // Unknown ids change nothing.
    m_pPage->selectGem(99);
    // Neither 99 nor -1 is in the inventory, so page and selection stay on gem 24.
    m_pPage->selectGem(-1);
    EXPECT_EQ(selectedGem(), 24);

    // Leaving the tab turns back to the first page and clears the filters
    // in one step.
    m_pPage->selectGem(25);
    // The page must really be on 2 here, or returning to page 1 would show nothing.
    ASSERT_EQ(m_pPage->pages()->getCurrentPage(), 2);
    QSignalSpy filters(m_pPage->filter(), &skillwheel::TInventoryGemSortFilterProxyModel::filterChanged);
    m_pPage->hideDialogTab();
    EXPECT_EQ(m_pPage->pages()->getCurrentPage(), 1);
    EXPECT_EQ(m_pPage->filter()->filterDomainAffinity(), -1);
    EXPECT_EQ(m_pPage->filter()->filterGemQuality(), -1);
    EXPECT_EQ(filters.count(), 1);
}

// The unrevealed gems are the object types of the wheel's vocation: the
// generated assets hold each quality for each vocation, named in lower case.
TEST_F(GemAtelierPage, TheUnrevealedGemsAreTheWheelVocationsTypes)
{
    const auto& generated = orvan::test::TGeneratedAppearances::instance();
    ASSERT_TRUE(generated.error().isEmpty()) << generated.error().toStdString();
    m_Session.pSession->appearancesManager = generated.manager();
    // The session is handed over again because the appearances were added after SetUp had already
    // given it to the page.
    m_pPage->setGameSession(m_Session.pSession);
    open(standinGems(), grownWheel(1, 300));
    // The role's name holds quality and then vocation: gem_2_1 is the greater gem of wheel
    // vocation 1, the vocation opened above.
    const auto named = [&](const char* pRole) {
        return qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
            generated.roleType(QString::fromLatin1(pRole)).name());
    };
    EXPECT_EQ(m_pPage->unrevealedLesserGemAppearanceType(), 40043);
    EXPECT_EQ(m_pPage->unrevealedRegularGemAppearanceType(), 40044);
    EXPECT_EQ(m_pPage->unrevealedGreaterGemAppearanceType(), 40045);
    EXPECT_EQ(m_pPage->unrevealedLesserGemName(), named("gem_0_1"));
    EXPECT_EQ(m_pPage->unrevealedGreaterGemName(), named("gem_2_1"));
    // A fixed text beside the computed ones: those use the capitalising helper for the
    // expectation, so they could not show a fault in it.
    EXPECT_EQ(m_pPage->unrevealedGreaterGemName(), QStringLiteral("Greater Gem"));
}

TEST_F(GemAtelierPage, SocketingReplacesTheDomainsGemAndUnsocketsASocketedOne)
{
    // Gems 1 and 5 share domain 0 and compete for one vessel; gem 2 belongs to domain 1.
    open({makeGem(1, 0, 5), makeGem(5, 0, 9), makeGem(2, 1, 5, 6)});
    QSignalSpy vessels(m_pPage.get(), &TGemAtelierPageController::vesselChanged);
    m_pPage->socketOrUnsocketGem(1);
    EXPECT_EQ(sw::getSocketedGemId(m_Session.pStorage->getCurrentSkillWheel()->gems, 0), 1);
    EXPECT_EQ(vessels.count(), 1);
    EXPECT_EQ(m_pPage->socket(0)->gemId(), 1);
    m_pPage->socketOrUnsocketGem(5);
    // Gem 5 takes the place of gem 1 directly, without unsocketing it first.
    EXPECT_EQ(sw::getSocketedGemId(m_Session.pStorage->getCurrentSkillWheel()->gems, 0), 5);
    m_pPage->socketOrUnsocketGem(5);
    EXPECT_FALSE(m_Session.pStorage->getCurrentSkillWheel()->gems[0]);
    EXPECT_EQ(m_pPage->socket(0)->gemId(), -1);
    m_pPage->socketOrUnsocketGem(77);
    // Three changes: gem 1 in, gem 5 in its place, gem 5 out. The unknown gem 77 adds none.
    EXPECT_EQ(vessels.count(), 3);
}

TEST_F(GemAtelierPage, MovingPricesFollowTheQuality)
{
    // The quality follows from the mods: one makes a lesser gem, two a regular and three a greater
    // one. Gem 1 has its first and its supreme mod but no second, and still costs 125000 like a
    // lesser gem.
    open({makeGem(1, 0, 5, std::nullopt, 3), makeGem(2, 1, 5, 6), makeGem(3, 2, 5, 6, 7)});
    for (const auto& [id, cost] : {std::pair{1, 125000}, std::pair{2, 250000}, std::pair{3, 500000}}) {
        m_pPage->selectGem(id);
        EXPECT_EQ(m_pPage->changeAffinityCost(), cost) << id;
    }
    EXPECT_EQ(m_pPage->filter()->filterGemQuality(), 2);
    m_pPage->selectGem(1);
    EXPECT_EQ(m_pPage->filter()->filterGemQuality(), 0) << "a supreme mod alone counts as lesser";
}

// A question belongs to the gem it was opened for. After No for gem 1, the Yes given to the next
// question destroys gem 4.
TEST_F(GemAtelierPage, DestroyingAsksAndOnlyTheAnsweredQuestionCounts)
{
    open();
    m_pPage->destroyGem(1);
    ASSERT_TRUE(m_pPage->messageDialog()->isShown());
    m_pPage->messageDialog()->onDialogButtonClicked(QVariant(int(TButton::NO)), false);
    m_pPage->destroyGem(4);
    m_pPage->messageDialog()->onDialogButtonClicked(QVariant(int(TButton::YES)), false);
    EXPECT_EQ(requests(), (std::vector<std::pair<int, int>>{{pp::GEM_ATELIER_PLAYER_ACTION_DESTROY, 4}}));
    // The question has been answered already, so a second Yes finds nothing to confirm and the
    // count stays at 1.
    m_pPage->messageDialog()->onDialogButtonClicked(QVariant(int(TButton::YES)), false);
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(GemAtelierPage, RequestsForGemsNotInTheInventoryAreNotSent)
{
    open();
    m_pPage->toggleGemLock(2);
    m_pPage->changeAffinityOfGem(3);
    m_pPage->revealGem(2);
    m_pPage->toggleGemLock(77);
    // Cut down to eight bits, 257 would become 1, a gem that is in the inventory. The id must be
    // compared in full.
    m_pPage->changeAffinityOfGem(257);
    m_pPage->destroyGem(-1);
    // revealGem() takes a quality, not a gem id. Qualities run from 0 to 2, so 2 above is sent and
    // 3 is refused.
    m_pPage->revealGem(3);
    EXPECT_FALSE(m_pPage->messageDialog()->isShown());
    EXPECT_EQ(requests(), (std::vector<std::pair<int, int>>{{pp::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK, 2},
                                                            {pp::GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY, 3},
                                                            {pp::GEM_ATELIER_PLAYER_ACTION_REVEAL, 2}}));
}

TEST_F(GemAtelierPage, WithoutAStorageOrWheelThePageReadsEmpty)
{
    // This page never gets a session, so every getter has to cope without a storage.
    TGemAtelierPageController alone(m_pEngine.get(), root());
    QSignalSpy unrevealed(&alone, &TGemAtelierPageController::unrevealedGemsChanged);
    alone.showDialogTab();
    EXPECT_EQ(unrevealed.count(), 1);
    EXPECT_EQ(alone.gemsInInventory(), 0);
    EXPECT_FALSE(alone.canBeChanged());
    EXPECT_EQ(alone.unrevealedLesserGemName(), qtTrId("dummy_unknown"));
    EXPECT_EQ(alone.topLeftSocket(), nullptr);

    // The sockets stay when the wheel being edited goes.
    open();
    // The pointer is kept to check that the very same object remains, since QML may still be bound
    // to it.
    QObject* pSocket = m_pPage->topLeftSocket();
    ASSERT_TRUE(pSocket);
    // Only the wheel being edited goes. The name falls back to unknown because the vocation came
    // from that wheel, while the four gems and the right to change them do not depend on it.
    m_Session.pStorage->clearCurrentSkillWheel();
    EXPECT_EQ(m_pPage->topLeftSocket(), pSocket);
    EXPECT_EQ(m_pPage->unrevealedGreaterGemName(), qtTrId("dummy_unknown"));
    EXPECT_EQ(m_pPage->gemsInInventory(), 4);
    EXPECT_TRUE(m_pPage->canBeChanged());
}

} // namespace
} // namespace orvan::gamewindow::test
