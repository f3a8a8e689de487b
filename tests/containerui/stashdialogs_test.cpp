// The supply stash dialog on its page (filters, order, unknown types, closing)
// and the confirmation asked before objects go into the stash.
#include "graphicsdialogtest.h"

#include "analysers/itempricestorage.h"
#include "appearances/appearancesmanager.h"
#include "chatui/whiteblacklistqmlentry.h"
#include "config/clientoptions.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/marketcategories.h"
#include "container/marketcategoryname.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorages.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "game/characterconfigurationmanager.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/gameactioncontext.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "qmlservices/imageproviders.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"
#include "trade/traderstorage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace orvan::gamewindow::test {
namespace {

using input::IGameAction;

// Hands out the manager of the generated set. The dialog, the fake session and the expected values
// in these tests all take their types from it, so ids and names compared in a test come from one
// source.
const std::shared_ptr<appearances::TAppearancesManager>& appearancesManager()
{
    return orvan::test::TGeneratedAppearances::instance().manager();
}

// Stowable types of the small set, the first of each of three categories.
std::vector<appearances::TAppearanceType> typesOfThreeCategories()
{
    std::vector<appearances::TAppearanceType> picked;
    std::set<appearances::EObjectCategory> seen;
    for (const auto& type : appearancesManager()->getMarketAppearanceTypes()) {
        // The market and name checks stand before the insert, so a type they turn down does not
        // use up its category. With an unnamed type of one category followed by a named one of the
        // same category, the named one is still picked; the other order of checks would lose that
        // category.
        if (!type.marketProperties() || type.name().isEmpty() ||
            !seen.insert(type.marketProperties()->m_Category).second)
            continue;
        picked.push_back(type);
        // Three is the most that comes back. A set with fewer categories gives a shorter vector,
        // so check the size before indexing the result.
        if (picked.size() == 3)
            break;
    }
    return picked;
}

// Runs the stash dialog against a fake session with a real stash storage. Counts go in through
// fill, the dialog turns them into its content, and shownTypes reads that content back; actions
// the dialog publishes are collected in m_Published. The dialog has no mouse mapper here, so a
// test of mapped clicks has to build a dialog of its own.
class StashDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because the dialog is built with the engine and the root item of
        // the base fixture.
        TDialogTest::SetUp();
        m_pDialog = std::make_unique<TStashDialogController>(nullptr, appearancesManager(), m_pTraders, m_pOptions,
                                                             m_pEngine.get(), root());
        // Connected before the session is set, so an action published while the dialog takes up
        // the session would be recorded too. The lambda has no context object; the connection ends
        // when the dialog is destroyed.
        QObject::connect(m_pDialog.get(), &TStashDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The dialog holds a plain pointer to the engine and sits under the root item, so it has
        // to go before the base takes those down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    // Replaces the stash's whole content, it does not add to it: filling types 0 and 1 and then
    // types 1 and 2 leaves type 0 out. The second part of the key is 0 for each entry, and a type
    // id given twice keeps its last count.
    void fill(const std::vector<std::pair<std::uint16_t, std::uint32_t>>& counts)
    {
        container::TObjectCountMap map;
        for (const auto& [typeId, count] : counts)
            map[{typeId, 0}] = count;
        m_pSession->stashStorage->setObjectCounts(map);
    }
    // Gives the type ids in the order the dialog shows them, after its filters, so comparing with
    // a vector checks the order as well as the choice. The entries must be TQMLItemSlotData
    // objects, as the cast is used without a check.
    std::vector<int> shownTypes() const
    {
        std::vector<int> ids;
        for (const auto* pObject : m_pDialog->stashContent())
            ids.push_back(qobject_cast<const container::TQMLItemSlotData*>(pObject)->typeID());
        return ids;
    }

    std::shared_ptr<game::TTraderStorage> m_pTraders = std::make_shared<game::TTraderStorage>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    // Built by a lambda called on the spot, so the session is complete before SetUp hands it to
    // the dialog. The protocol handler gets the same stash storage as the session; with two
    // storages, a test's counts and the handler's would drift apart.
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = [] {
        auto pSession = std::make_shared<testsupport::TFakeGameSession>();
        pSession->stashStorage = std::make_shared<container::TStashStorage>();
        pSession->containerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
            std::make_shared<container::TContainerStorage>(), pSession->stashStorage,
            std::make_shared<container::TObjectCountStorage>(),
            std::make_shared<container::TDepotSearchDetailListStorage>(),
            std::make_shared<container::TObjectAppearanceInstanceInfoStorage>(), nullptr, nullptr);
        pSession->appearancesManager = appearancesManager();
        return pSession;
    }();
    std::unique_ptr<TStashDialogController> m_pDialog;
    // Declared after the dialog and so destroyed before it. TearDown has already destroyed the
    // dialog by then, which keeps its publishing lambda from reaching a dead vector.
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(StashDialog, ShowsTheCountsByNameAndLeavesOutUnknownTypes)
{
    const auto types = typesOfThreeCategories();
    ASSERT_EQ(types.size(), 3U);
    fill({{types[0].id(), 7}, {types[1].id(), 1500}, {types[2].id(), 3}, {65000, 9}});
    m_pDialog->showDialog();
    ASSERT_TRUE(m_pDialog->isShown());
    ASSERT_NE(findItem(root(), QStringLiteral("stashGrid")), nullptr);

    // The expected order is worked out from the names, not from the order of filling. Lower case
    // matters: compared as they stand, "Bag" would come before "axe", because capitals have the
    // smaller codes. The id in second place settles equal names.
    std::vector<std::pair<QString, int>> expected;
    for (const auto& type : types)
        expected.emplace_back(type.name().toLower(), type.id());
    std::sort(expected.begin(), expected.end());
    std::vector<int> expectedIds;
    for (const auto& entry : expected)
        expectedIds.push_back(entry.second);
    EXPECT_EQ(shownTypes(), expectedIds) << "65000 is no known type and is left out";

    // The category choices: "all" first, then the three by name.
    const QStringList categories = m_pDialog->categoryFilterModel();
    // Three known categories and the "all" choice make four rows; the unknown type 65000 must not
    // add a fifth.
    ASSERT_EQ(categories.size(), 4);
    EXPECT_TRUE(categories.front().endsWith(qtTrId("market_category_all")));
    // Starts at 2 because row 0, the "all" choice, is not part of the sorting. With four rows it
    // compares 1 with 2 and 2 with 3.
    for (int index = 2; index < categories.size(); ++index)
        EXPECT_LE(QString::compare(categories.at(index - 1), categories.at(index), Qt::CaseInsensitive), 0);
}

// Every cell shows the pointing hand, and a click on it still reaches the
// cell under the pointer.
TEST_F(StashDialog, CellsShowThePointingHandAndStillTakeClicks)
{
    const auto types = typesOfThreeCategories();
    ASSERT_EQ(types.size(), 3U);
    fill({{types[0].id(), 7}, {types[1].id(), 2}, {types[2].id(), 3}});
    m_pDialog->showDialog();
    QQuickItem* pGrid = findItem(root(), QStringLiteral("stashGrid"));
    ASSERT_NE(pGrid, nullptr);
    std::vector<QQuickItem*> cursors;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The search is repeated until the grid has made its cells, so the list starts empty on
        // each try. Otherwise a pass that found one cell and a next one that found two would add
        // up to three with a cell counted twice.
        cursors.clear();
        // A std::function rather than auto, so that the lambda can call itself by name while it
        // walks down the visual children.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("stashCellCursor"))
                cursors.push_back(pItem);
            for (QQuickItem* pChild : pItem->childItems())
                collect(pChild);
        };
        collect(pGrid);
        return cursors.size() == 3;
    }));
    for (QQuickItem* pCursor : cursors)
        EXPECT_EQ(pCursor->cursor().shape(), Qt::PointingHandCursor);
    // The signal belongs to the cursor item's parent and is named as a string, since QQuickItem
    // itself has no clicked signal to point to. One count shows that the item lying there for its
    // cursor lets the click through.
    QSignalSpy clicked(cursors.front()->parentItem(), SIGNAL(clicked(int, int)));
    clickItem(cursors.front());
    EXPECT_EQ(clicked.count(), 1);
}

// A type the player's prices value shows its loot-value frame: under the
// object in style 1, over it in style 2; an unvalued type shows none.
TEST_F(StashDialog, PricedEntriesShowTheLootValueFrameOfTheStyle)
{
    const auto types = typesOfThreeCategories();
    ASSERT_EQ(types.size(), 3U);
    const std::uint16_t priced = static_cast<std::uint16_t>(types[0].id());
    const std::uint16_t unpriced = static_cast<std::uint16_t>(types[1].id());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto pPrices = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr);
    pPrices->setMarketPrices({{priced, 50000}});
    ASSERT_GT(pPrices->getValueTier(priced), 0);
    // Frames are numbered from 0 and tiers from 1: tier 3 uses frame 2. Tier 0 means no value and
    // would give "-1" here, hence the check above.
    const QString frame = QString::number(pPrices->getValueTier(priced) - 1);
    // The session's prices count; the character's settings hold a table of
    // their own here, which values nothing.
    m_pSession->itemPriceStorage = pPrices;
    testsupport::TCharacterConfigurationParts parts;
    parts.itemPrices = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr);
    m_pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(folder.path(), parts);
    // SetUp handed the session over before it had prices or a configuration manager, so it is
    // handed over again now that both are in place.
    m_pDialog->setGameSession(m_pSession);
    orvan::shared::registerImageProviders(*m_pEngine);
    m_pOptions->setIntOption(config::EClientOption::colorizeLootStyle, 1);
    fill({{priced, 2}, {unpriced, 3}});
    m_pDialog->showDialog();

    // Returns the image under the object and the one over it. ADD_FAILURE is used because an
    // ASSERT returns without a value and cannot stand in a lambda that gives one back. The failure
    // matters: the empty pair that follows equals what an unpriced type is expected to show.
    const auto images = [this](std::uint16_t typeId) {
        for (const auto* pObject : m_pDialog->stashContent()) {
            const auto* pSlot = qobject_cast<const container::TQMLItemSlotData*>(pObject);
            if (pSlot->typeID() == typeId)
                return std::pair{pSlot->lootvalueImageSourceUnderItem(), pSlot->lootvalueImageSourceOverItem()};
        }
        ADD_FAILURE() << "type " << typeId << " is not shown";
        return std::pair{QString(), QString()};
    };
    EXPECT_EQ(images(priced), (std::pair{QStringLiteral("image://containerslot-glowingborders/") + frame, QString()}));
    EXPECT_EQ(images(unpriced), (std::pair{QString(), QString()}));

    // The style takes effect with the next change the player makes.
    m_pOptions->setIntOption(config::EClientOption::colorizeLootStyle, 2);
    // Changing the option above sends nothing through the configuration manager, so the test emits
    // the signal itself to have the dialog build its content again with style 2.
    emit m_pSession->characterConfigurationManager->configurationChangedFromUserInput();
    EXPECT_EQ(images(priced), (std::pair{QString(), QStringLiteral("image://containerslot-coloredges/") + frame}));
    m_pDialog->closeDialog();
}

// The search field beside the two boxes shows its whole hint, and the row
// stays within the dialog.
TEST_F(StashDialog, TheSearchFieldShowsItsWholeHint)
{
    m_pDialog->showDialog();
    ASSERT_TRUE(m_pDialog->isShown());
    QQuickItem* pField = findItem(root(), QStringLiteral("searchField"));
    ASSERT_NE(pField, nullptr);
    const QString hint = pField->property("placeholderText").toString();
    ASSERT_EQ(hint, qtTrId("type_to_search_placeholder"));
    // Measured with the field's own font, as a default font would give another width. The text has
    // the field's width less both paddings: a field 200 wide with paddings of 6 and 24 leaves 170
    // for the hint.
    const QFontMetricsF metrics(pField->property("font").value<QFont>());
    const qreal room =
        pField->width() - pField->property("leftPadding").toReal() - pField->property("rightPadding").toReal();
    EXPECT_LE(metrics.horizontalAdvance(hint), room) << "room " << room;
    QQuickItem* pClear = findItem(root(), QStringLiteral("clearSearchButton"));
    ASSERT_NE(pClear, nullptr);
    QQuickItem* pDialog = m_pDialog->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The button's position is relative to its parent, so its rectangle is mapped into the dialog
    // before its right edge is compared with the dialog's width less the margin.
    const QRectF clear = pClear->mapRectToItem(pDialog, QRectF(0, 0, pClear->width(), pClear->height()));
    EXPECT_LE(clear.right(), pDialog->width() - pDialog->property("margin").toReal());
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StashDialog, CategoryChoiceSurvivesOnlyWhileItsCategoryIsThere)
{
    const auto types = typesOfThreeCategories();
    ASSERT_EQ(types.size(), 3U);
    fill({{types[0].id(), 1}, {types[1].id(), 1}});
    m_pDialog->showDialog();
    const QString wanted = market::marketCategoryName(static_cast<int>(types[1].marketProperties()->m_Category));
    // The row is looked up by its full text, the word for "show" and the category's name. A
    // missing text gives -1 and the "all" choice is row 0, so a row above 0 rules out both.
    const int row = m_pDialog->categoryFilterModel().indexOf(QStringLiteral("%1 %2").arg(qtTrId("show"), wanted));
    ASSERT_GT(row, 0);
    m_pDialog->setCategoryFilterIndex(row);
    EXPECT_EQ(shownTypes(), std::vector<int>{types[1].id()});

    // Made after the choice above, so it counts just the changes that the two later fills cause.
    QSignalSpy indexChanged(m_pDialog.get(), &TStashDialogController::categoryFilterIndexChanged);
    // The chosen category stays while one neighbour leaves and another comes. As the rows are
    // sorted by name, the choice can land on another row, which is why the index is announced and
    // why the next check compares the row's text and not its number.
    fill({{types[1].id(), 2}, {types[2].id(), 1}});
    EXPECT_EQ(indexChanged.count(), 1) << "announced although the choice stays";
    EXPECT_EQ(m_pDialog->categoryFilterModel().at(m_pDialog->categoryFilterIndex()),
              QStringLiteral("%1 %2").arg(qtTrId("show"), wanted));

    fill({{types[0].id(), 1}});
    EXPECT_EQ(indexChanged.count(), 2);
    EXPECT_EQ(m_pDialog->categoryFilterIndex(), 0) << "the category is gone: back to all";
    EXPECT_EQ(shownTypes(), std::vector<int>{types[0].id()});
}

TEST_F(StashDialog, NameAndTraderFilters)
{
    const auto types = typesOfThreeCategories();
    ASSERT_EQ(types.size(), 3U);
    fill({{types[0].id(), 1}, {types[1].id(), 1}, {types[2].id(), 1}});
    m_pDialog->showDialog();
    // A middle part of the name in another case still matches.
    const QString name = types[1].name();
    // Cuts off the first and the last letter: "sword" becomes "WOR". The lower limit of 1 keeps a
    // name of two letters from giving an empty filter, which would let everything through and
    // prove nothing.
    m_pDialog->setNameFilter(name.mid(1, std::max(1, name.size() - 2)).toUpper());
    const auto shown = shownTypes();
    // Other names may hold the same letters, so the test asks whether the type is among those
    // shown and not whether it is alone.
    EXPECT_NE(std::find(shown.begin(), shown.end(), types[1].id()), shown.end());
    m_pDialog->setNameFilter(QStringLiteral("no object has this name"));
    EXPECT_TRUE(shownTypes().empty());
    m_pDialog->setNameFilter(QString());
    EXPECT_EQ(shownTypes().size(), 3U);

    // The first choice is "any trader"; a trader the storage does not know
    // buys nothing.
    EXPECT_EQ(m_pDialog->traderFilterModel().front(), qtTrId("stash_no_trader_filter"));
    // The model may hold nothing but the first choice with this set of types; then there is no
    // trader to pick and the step is skipped.
    if (m_pDialog->traderFilterModel().size() > 1) {
        m_pDialog->setTraderFilterIndex(1);
        EXPECT_TRUE(shownTypes().empty());
    }
    // Out of range: treated as "all traders", which no trader is called.
    m_pDialog->setTraderFilterIndex(99);
    EXPECT_TRUE(shownTypes().empty());
}

TEST_F(StashDialog, ClosingClearsTheCountsAndANewSessionResetsTheFilters)
{
    const auto types = typesOfThreeCategories();
    fill({{types[0].id(), 4}});
    m_pSession->stashStorage->setFreeSlots(12);
    m_pDialog->showDialog();
    EXPECT_EQ(m_pDialog->freeSlots(), 12U);
    m_pDialog->setNameFilter(QStringLiteral("x"));

    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    m_pDialog->closeButtonClicked();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pSession->stashStorage->getObjectCounts().empty()) << "a reopened dialog shows what the server sends";
    EXPECT_TRUE(m_pDialog->stashContent().isEmpty());

    // Taking the session away resets what belonged to it: the filter "x" goes back to empty and
    // the 12 free slots to 0.
    m_pDialog->setGameSession(nullptr);
    EXPECT_TRUE(m_pDialog->nameFilter().isEmpty());
    EXPECT_EQ(m_pDialog->freeSlots(), 0U);
    EXPECT_FALSE(m_pDialog->hasUnlimitedSize());
    m_pDialog->slotClicked(types[0].id(), 1, 0); // no provider, no session: nothing
    EXPECT_TRUE(m_Published.empty());
}

// The stash's objects answer the bindings of the stash's own area.
class TStashActionSession : public testsupport::TFakeGameSession
{
public:
    // Answers the one question this test needs. The base gets null for all its parts, so a test
    // that asks this provider for other actions has to give it real ones first.
    class TProvider : public container::TContainerGameActionProvider
    {
    public:
        TProvider()
            : TContainerGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
        {
        }
        // Ignores both arguments and offers the same action for whatever object is clicked.
        // Whether a click publishes something then depends on the mouse mapping alone.
        std::vector<input::TGameActionPtr> getStashObjectGameActions(std::uint16_t, std::int32_t) const override
        {
            return {std::make_shared<input::gameactions::TGameActionSimple>(
                input::EGameActionType::StashOpenRetrieveDialog)};
        }
    };
    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return pProvider;
    }
    std::shared_ptr<TProvider> pProvider = std::make_shared<TProvider>();
};

TEST_F(StashDialog, AClickOnAnObjectIsMappedForTheStashsOwnArea)
{
    using input::EMouseInputArea;
    const auto retrieve = static_cast<qint32>(input::EGameActionType::StashOpenRetrieveDialog);
    // The same button and action are bound first in the stash's area and then in the general slot
    // area. The click has to publish once in the first round and nothing in the second; a dialog
    // that asked for the wrong area would swap the two results.
    for (const EMouseInputArea area : {EMouseInputArea::STASH, EMouseInputArea::OBJECT_SLOT}) {
        SCOPED_TRACE(static_cast<int>(area));
        auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        pMapper->addControlScheme(input::EControlScheme::CLASSIC, {{area, Qt::LeftButton, Qt::NoModifier, {retrieve}}});
        pMapper->selectControlScheme(input::EControlScheme::CLASSIC);
        // A dialog of its own, because the fixture's has no mapper to ask.
        TStashDialogController dialog(pMapper, appearancesManager(), m_pTraders, m_pOptions, m_pEngine.get(), root());
        std::vector<std::shared_ptr<IGameAction>> published;
        QObject::connect(&dialog, &TStashDialogController::publishGameAction,
                         [&](std::shared_ptr<IGameAction> pAction) { published.push_back(pAction); });
        auto pSession = std::make_shared<TStashActionSession>();
        // Everything but the action provider is shared with the fixture's session, so the provider
        // and the mapper are what this test adds.
        pSession->stashStorage = m_pSession->stashStorage;
        pSession->containerProtocolMessageHandler = m_pSession->containerProtocolMessageHandler;
        pSession->appearancesManager = m_pSession->appearancesManager;
        dialog.setGameSession(pSession);
        dialog.slotClicked(100, Qt::LeftButton, Qt::NoModifier);
        ASSERT_EQ(published.size(), area == EMouseInputArea::STASH ? 1u : 0u);
        if (!published.empty())
            EXPECT_EQ(published[0]->type(), retrieve);
        // Locals are destroyed in reverse order, so the session's pointer and the published list
        // would go before the dialog. Letting go of the session here happens while they all still
        // exist.
        dialog.setGameSession(nullptr);
    }
}

TEST_F(StashDialog, ServerRequestsShowCloseAndMessage)
{
    m_pDialog->requestOpenManageQuickLootDialog();
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front()->type(), input::toNumber(input::EGameActionType::OpenManageQuickLootDialog));

    m_pDialog->showDialog();
    ASSERT_TRUE(m_pDialog->isShown());
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenManageQuickLootDialog));
    EXPECT_TRUE(m_pDialog->isShown()) << "only the market browse closes it";
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::MarketBrowse));
    EXPECT_FALSE(m_pDialog->isShown());

    // The server's text is shown unchanged, as plain text.
    m_pDialog->onRequestShowStashMessageDialog(QStringLiteral("<b>full</b>"));
    EXPECT_TRUE(m_pDialog->messageDialog().isShown());
    // The market browse has already closed the stash itself; closing again still has to take the
    // message down with it.
    m_pDialog->closeDialog();
    EXPECT_FALSE(m_pDialog->messageDialog().isShown());
}

// The loot containers' dialog opened by the stash's button is a step out of
// the stash: Escape or its close button go back to the stash as it was, and
// choosing a container leaves the game window free of dialogs.
TEST_F(StashDialog, ManageContainersReturnsToTheStashOnEscapeAndClose)
{
    TManageLootContainerDialogController manage(m_pEngine.get(), root(), nullptr);
    m_pDialog->setManageContainersDialog(&manage);
    // As the client's router: what one publishes reaches the other.
    QObject::connect(m_pDialog.get(), &TStashDialogController::publishGameAction, &manage,
                     &TManageLootContainerDialogController::handleGameAction);
    // Records types only, which is enough to see that a target selection was started.
    std::vector<qint32> managePublished;
    QObject::connect(
        &manage, &TManageLootContainerDialogController::publishGameAction,
        [&managePublished](std::shared_ptr<IGameAction> pAction) { managePublished.push_back(pAction->type()); });
    const auto types = typesOfThreeCategories();
    ASSERT_EQ(types.size(), 3U);
    fill({{types[0].id(), 7}, {types[1].id(), 2}});
    m_pDialog->showDialog();
    ASSERT_TRUE(m_pDialog->isShown());
    // Gives the stash a state that could get lost on the way. Three letters may match more than
    // one type, so the list shown now is kept for comparison; it must not be empty, or a stash
    // that came back without content would look the same.
    m_pDialog->setNameFilter(types[0].name().left(3));
    const std::vector<int> shown = shownTypes();
    ASSERT_FALSE(shown.empty());
    // True when the window's focus item is the dialog or lies inside it. A closed dialog may have
    // no item, so that is checked before it is used.
    const auto hasFocus = [this](TDialogControllerBase& dialog) {
        QQuickItem* pFocus = m_pWindow->activeFocusItem();
        return dialog.dialogItem() != nullptr && pFocus != nullptr &&
               (pFocus == dialog.dialogItem() || dialog.dialogItem()->isAncestorOf(pFocus));
    };

    struct TCase
    {
        const char* how;
        std::function<void()> leave;
    };
    const TCase cases[] = {
        {"Escape", [this] { QTest::keyClick(m_pWindow.get(), Qt::Key_Escape); }},
        {"the close button", [&manage] { manage.closeButtonClicked(); }},
    };
    // Both ways out run on the same pair of dialogs, so the second round also shows that the stash
    // can open the loot containers again after coming back.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.how);
        clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("manageContainersButton")));
        ASSERT_TRUE(manage.isShown());
        EXPECT_FALSE(m_pDialog->isShown());
        EXPECT_EQ(m_pDialogStack->dialogs().back(), &manage);
        // Key events go to the item with the focus, so Escape is sent after the loot containers
        // have it; sent earlier, it could end up elsewhere.
        ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(manage); })) << "the loot containers have no keyboard focus";

        c.leave();
        EXPECT_FALSE(manage.isShown());
        ASSERT_TRUE(m_pDialog->isShown()) << "leaving the loot containers closed the stash";
        ASSERT_NE(m_pDialog->dialogItem(), nullptr);
        EXPECT_TRUE(m_pDialog->dialogItem()->isVisible());
        EXPECT_EQ(shownTypes(), shown) << "the stash comes back with its content and filter";
        // Closing the stash clears its counts, so counts still there show that it was just hidden
        // meanwhile.
        EXPECT_FALSE(m_pSession->stashStorage->getObjectCounts().empty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return hasFocus(*m_pDialog); })) << "the stash has no keyboard focus";
    }

    // Choosing a container hides the loot containers without bringing the
    // stash back: a target is picked on the game window, with no dialog up.
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("manageContainersButton")));
    ASSERT_TRUE(manage.isShown());
    manage.onRequestSelectLootContainer(appearances::EObjectCategory::Gold);
    EXPECT_TRUE(m_pDialogStack->dialogs().empty());
    EXPECT_EQ(managePublished.back(), input::toNumber(input::EGameActionType::StartTargetSelection));
    // The end of the picking brings back the loot containers alone. The stash still waits behind
    // them, as the Escape below shows by bringing it back.
    manage.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::TargetSelectionFinished));
    ASSERT_TRUE(manage.isShown());
    EXPECT_FALSE(m_pDialog->isShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(manage); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(manage.isShown());
    ASSERT_TRUE(m_pDialog->isShown());

    // Escape in the stash then closes the stash, and the loot containers
    // opened later on their own bring back no stash.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(*m_pDialog); }));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pDialogStack->dialogs().empty());
    manage.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenManageLootContainer));
    ASSERT_TRUE(manage.isShown());
    manage.closeButtonClicked();
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pDialogStack->dialogs().empty());
    EXPECT_TRUE(noQmlWarnings());
}

// The server may close the stash while the loot containers are up; closing
// them then brings nothing back.
TEST_F(StashDialog, AStashClosedUnderTheLootContainersStaysClosed)
{
    TManageLootContainerDialogController manage(m_pEngine.get(), root(), nullptr);
    m_pDialog->setManageContainersDialog(&manage);
    QObject::connect(m_pDialog.get(), &TStashDialogController::publishGameAction, &manage,
                     &TManageLootContainerDialogController::handleGameAction);
    m_pDialog->showDialog();
    m_pDialog->requestOpenManageQuickLootDialog();
    ASSERT_TRUE(manage.isShown());
    // Hidden but waiting is a state of its own: isShown is false, as for a closed stash, and this
    // flag tells the two apart.
    EXPECT_TRUE(m_pDialog->waitsForManageContainersDialog());
    // The server's close arrives by the protocol handler's signal, which the dialog listens to
    // through its session. It has to end the waiting too, although the stash is not on screen;
    // otherwise closing the loot containers would bring it back.
    emit m_pSession->containerProtocolMessageHandler->requestCloseStashDialog();
    EXPECT_FALSE(m_pDialog->waitsForManageContainersDialog());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    manage.closeButtonClicked();
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pDialogStack->dialogs().empty());
}

// The dialog under test holds an action back until the player answers. Yes marks that action as
// confirmed and publishes it; no drops it. The options are the fixture's own, so a test can read
// what the tick box stored.
class ConfirmMoveToStash : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pDialog = std::make_unique<TConfirmMoveObjectToStashDialogController>(m_pOptions, m_pEngine.get(), root());
        QObject::connect(m_pDialog.get(), &TConfirmMoveObjectToStashDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::unique_ptr<TConfirmMoveObjectToStashDialogController> m_pDialog;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(ConfirmMoveToStash, YesWithTheBoxTickedStoresTheChoiceAndConfirmsTheAction)
{
    // The test keeps its own pointer to the action. The dialog publishes this very object and not
    // a copy, so the confirmation flag can be read from it afterwards.
    auto pStow = std::make_shared<input::TGameActionStashStowContainerContent>(
        nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031));
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pStow));
    ASSERT_TRUE(m_pDialog->isShown());
    QQuickItem* pBox = findItem(root(), QStringLiteral("doNotShowAgain"));
    ASSERT_NE(pBox, nullptr);
    EXPECT_FALSE(pBox->property("checked").toBool()) << "the option asks by default";
    clickItem(pBox);
    clickItem(findItem(root(), QStringLiteral("yesButton")));
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front(), pStow);
    EXPECT_EQ(pStow->getStashConfirmationFlag(), 1);
    // The box and the option have opposite senses: ticking "do not show again" sets the asking
    // option to false.
    EXPECT_FALSE(m_pOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent));
    EXPECT_FALSE(m_pDialog->isShown());
}

// A move onto the stash is confirmed as well; an unticked box keeps asking.
TEST_F(ConfirmMoveToStash, YesConfirmsAHeldMoveAndKeepsAsking)
{
    // Another class of action than the stowing one above, held and confirmed by the same dialog.
    auto pMove = std::make_shared<input::TGameActionMoveObject>(
        nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), 1);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pMove));
    ASSERT_TRUE(m_pDialog->isShown());
    clickItem(findItem(root(), QStringLiteral("yesButton")));
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front(), pMove);
    EXPECT_EQ(pMove->getStashConfirmationFlag(), 1);
    EXPECT_TRUE(m_pOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent));
    EXPECT_FALSE(m_pDialog->isShown());
}

TEST_F(ConfirmMoveToStash, NoAndYesWithoutAHeldActionPublishNothing)
{
    auto pMove = std::make_shared<input::TGameActionMoveObject>(
        nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), 1);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pMove));
    // No leaves the flag at 0 and lets go of the held action, so a later yes cannot publish it.
    m_pDialog->onNoClicked();
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(pMove->getStashConfirmationFlag(), 0);
    EXPECT_EQ(m_pDialog->heldAction(), nullptr);

    // Shown directly, the dialog has no action to hold. The true passed to yes stands for a ticked
    // box, and the asking option must stay on all the same.
    m_pDialog->showDialog();
    m_pDialog->onYesClicked(true);
    EXPECT_TRUE(m_Published.empty()) << "yes without a held action acts as no";
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_pOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent));
}

TEST(WhiteBlacklistQmlEntry, SettersSignalOnlyChanges)
{
    TWhiteBlacklistQmlEntry entry(QStringLiteral("Ann"), false, false);
    QSignalSpy name(&entry, &TWhiteBlacklistQmlEntry::nameChanged);
    QSignalSpy permanently(&entry, &TWhiteBlacklistQmlEntry::permanentlyChanged);
    QSignalSpy edit(&entry, &TWhiteBlacklistQmlEntry::edditmodeEnabledChanged);
    entry.setName(QStringLiteral("Ann"));
    entry.setPermanently(false);
    entry.setEditmodeEnabled(false);
    // Setting the values the entry already has must not signal; the sum is 0 just when all three
    // counts are, as a count cannot be negative.
    EXPECT_EQ(name.count() + permanently.count() + edit.count(), 0);
    // Each value signals on its own, so a binding on one never re-reads the other.
    entry.setName(QStringLiteral("Bo"));
    // The spies keep counting through the test, so the three numbers grow from 1, 0, 0 over 1, 1,
    // 0 to 1, 1, 1. Comparing them together shows both that the right signal came and that the
    // other two stayed silent.
    EXPECT_EQ((std::vector<int>{name.count(), permanently.count(), edit.count()}), (std::vector<int>{1, 0, 0}));
    entry.setPermanently(true);
    EXPECT_EQ((std::vector<int>{name.count(), permanently.count(), edit.count()}), (std::vector<int>{1, 1, 0}));
    entry.setEditmodeEnabled(true);
    EXPECT_EQ((std::vector<int>{name.count(), permanently.count(), edit.count()}), (std::vector<int>{1, 1, 1}));
}

} // namespace
} // namespace orvan::gamewindow::test
