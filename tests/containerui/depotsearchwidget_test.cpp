// The depot search widget on its page over a test session: the search list
// and its filters, search and retrieve requests, the detail list, closing,
// and the number texts of its totals.
#include "dialogtestfixture.h"
#include "gamesession/testsession.h"
#include "graphicsdialogtest.h"

#include "analysers/itempricestorage.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/appearancelistmodels.h"
#include "container/containerstorage.h"
#include "container/objectcountstorage.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorages.h"
#include "containerui/depotsearchwidgetcontroller.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/containergameactions.h"
#include "input/gameactiontype.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "qmlservices/imageproviders.h"
#include "support/generatedappearances.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using input::EGameActionType;
using input::IGameAction;

// Looks a role name up in the shared generated appearance set and returns the second part of the
// entry found, the type id. The tests name roles, so no id is written into them.
std::uint16_t idOf(const char* role)
{
    return orvan::test::TGeneratedAppearances::instance().role(QString::fromLatin1(role)).second;
}

// Larger units drop digits by whole division and do not round: 1,234,567 gives "1,234 k" and "1
// kk". A unit appears once its count reaches one, with and without a space, so 999 stays alone and
// 1000 is the first count with a "k" form.
TEST(NumberSearchAliases, Variants)
{
    // A control character that occurs in none of the texts. Comparing the joined string checks the
    // order of the aliases as well as their wording.
    const QChar separator(0x9C);
    // The last count lies above 2,147,483,647, the largest signed 32-bit value, so a detour
    // through a signed int would show up as a wrong text.
    const std::vector<std::pair<std::uint32_t, QStringList>> cases{
        {0, {"0"}},
        {999, {"999"}},
        {1000, {"1,000", "1 k", "1k"}},
        {1234567, {"1,234,567", "1,234 k", "1,234k", "1 kk", "1kk"}},
        {4000000000U, {"4,000,000,000", "4,000,000 k", "4,000,000k", "4,000 kk", "4,000kk", "4 kkk", "4kkk"}}};
    for (const auto& [count, variants] : cases)
        EXPECT_EQ(::shared::createNumberSearchAliases(count), variants.join(separator)) << count;
}

// Puts a controller with its page over an initialized test session. Tests drive it through its
// methods or the page's items, feed it through the session's storages, and read the requests it
// makes from m_Published.
class DepotSearch : public TGraphicsDialogTest
{
protected:
    // The base comes first because root() and the engine are used here. The recorder is connected
    // before the session is attached, so a request sent while attaching would be caught too; tests
    // that expect m_Published to be empty rely on there being none.
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(orvan::test::makeMetaInfo());
        // The first argument is the mouse mapper and the third the client options. Both are null
        // here, so a test that needs bindings or an option builds a controller of its own.
        m_pWidget = std::make_unique<TDepotSearchWidgetController>(nullptr, nullptr, nullptr, root(), m_pEngine.get());
        QObject::connect(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pWidget->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The widget goes before the session it shows and before the base takes down what root()
        // and the engine came from. Left to the destructors it would also outlive m_Published,
        // which its connected lambda writes to.
        m_pWidget.reset();
        m_pSession.reset();
        TDialogTest::TearDown();
    }
    int searchRows() const { return m_pWidget->searchList().rowCount(); }
    // Asks the session on each call, so it needs m_pSession to be set; it does not depend on the
    // session the widget holds.
    std::shared_ptr<container::TDepotSearchDetailListStorage> detailList() const
    {
        return m_pSession->getDepotSearchDetailListStorage();
    }
    // Fills the session's detail list and leaves it to the widget to react. The one object stands
    // twice in the depot and once in the inbox, so depot slots 0 and 1 and inbox slot 0 are taken.
    // The depot total is passed on as given and need not match the two pieces. The stash maps a
    // type id and tier to a count.
    void showDetailOf(std::uint16_t typeId, std::uint32_t depotTotal, const container::TObjectCountMap& stash = {})
    {
        const auto pObject = m_Services.m_pFactory->createObject(typeId, {0, 0, 0}, appearances::TAnimationInfo{0});
        detailList()->setDetailList(typeId, {}, {pObject, pObject}, depotTotal, {pObject}, 1, stash);
    }

    // Declared before the session and the widget, so it is destroyed after both.
    orvan::test::TSessionServices m_Services;
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
    std::unique_ptr<TDepotSearchWidgetController> m_pWidget;
    // Requests in the order they were published. Nothing empties it between the steps of a test,
    // so a test either counts on from earlier requests or clears it first.
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

// Covers the untouched state first, then the category choice and the name choice, each of which
// replaces the rows the one before it left.
TEST_F(DepotSearch, ASessionShowsAnEmptySearchListUntilACategoryOrNameIsChosen)
{
    ASSERT_NE(m_pWidget->widgetQuickItem(), nullptr);
    EXPECT_FALSE(m_pWidget->showDetailList());
    EXPECT_EQ(searchRows(), 0);
    EXPECT_EQ(m_pWidget->availableNPCs().front(), QStringLiteral("All Traders"));
    const QList<QObject*> categories = m_pWidget->categories();
    ASSERT_EQ(categories.size(), 27) << "all, then the 26 of the sorted list";
    EXPECT_EQ(categories.front()->property("categoryIdentifier").toInt(), 255);

    // The small set lists three types in the cyclopedia under their own ids:
    // the assorted light and the hunts' gold coin and light rune.
    m_pWidget->requestCategorySelect(255, false, false, false, false, false);
    EXPECT_EQ(searchRows(), 3);
    const QString name = m_Services.m_pAppearancesManager
                             ->getAppearanceType(appearances::EAppearanceKind::Object, idOf("assorted_light"))
                             .name();
    ASSERT_FALSE(name.isEmpty());
    // Without its first letter and in capitals the name matches only if the search looks inside
    // names and ignores case. The five flags after the text are false in every filter call of
    // these tests, so the row counts depend on the other arguments.
    m_pWidget->requestNameSelect(name.mid(1).toUpper(), false, false, false, false, false);
    EXPECT_EQ(searchRows(), 1);
    // An unmatched name must empty the list and not leave the single row of the search before.
    m_pWidget->requestNameSelect(QStringLiteral("no object has this name"), false, false, false, false, false);
    EXPECT_EQ(searchRows(), 0);
    EXPECT_EQ(m_pWidget->indexOfSelectedClassification(), 0) << "a name search starts the classification at all";
}

// The page's classification and tier boxes show the controller's rows and
// choose through it: "no classification" closes the tier box, "all" opens
// it at its first row.
TEST_F(DepotSearch, TheClassificationAndTierBoxesChooseThroughTheController)
{
    // The boxes are found by object name on the page itself, so this test also covers the bindings
    // between the page and the controller.
    QQuickItem* pClasses = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("classificationBox"));
    QQuickItem* pTiers = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("tierBox"));
    ASSERT_TRUE(pClasses && pTiers);
    EXPECT_FALSE(pClasses->isEnabled()) << "nothing chosen yet";
    const QString name = m_Services.m_pAppearancesManager
                             ->getAppearanceType(appearances::EAppearanceKind::Object, idOf("assorted_light"))
                             .name();
    // Typed into the page's field, which the boxes pass on with their choice.
    QQuickItem* pField = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("searchField"));
    ASSERT_NE(pField, nullptr);
    // Setting the text runs the page's own handler, and the boxes are expected to be enabled
    // directly afterwards, with no wait for the event loop.
    pField->setProperty("text", name);
    ASSERT_TRUE(pClasses->isEnabled());
    EXPECT_EQ(pClasses->property("model").toStringList(), m_pWidget->availableClassifications());
    // Row 1 is chosen below, so there must be at least two rows.
    EXPECT_GE(m_pWidget->availableClassifications().size(), 2);
    EXPECT_EQ(pClasses->property("currentIndex").toInt(), 0);
    EXPECT_TRUE(pTiers->isEnabled());
    EXPECT_EQ(pTiers->property("model").toStringList(), m_pWidget->availableTiers());

    // Raises the signal a user's choice raises. Setting currentIndex from code would not emit it,
    // and the controller would hear nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(pClasses, "activated", Q_ARG(int, 1)));
    EXPECT_EQ(m_pWidget->indexOfSelectedClassification(), 1);
    EXPECT_FALSE(pTiers->isEnabled()) << "no classification, no tier";
    EXPECT_EQ(m_pWidget->availableTiers(), QStringList{QString()}) << "one empty row while closed";
    EXPECT_EQ(m_pWidget->indexOfSelectedTier(), -1);
    // The assorted light has no classification, so it passes this filter. One row, where the
    // category of all objects gives three, shows that the box handed over the typed name.
    EXPECT_EQ(searchRows(), 1) << "the typed name still filters";

    ASSERT_TRUE(QMetaObject::invokeMethod(pClasses, "activated", Q_ARG(int, 0)));
    EXPECT_TRUE(pTiers->isEnabled());
    EXPECT_EQ(pTiers->property("currentIndex").toInt(), 0);
    // The session knows no tiers: no row, and a choice reaches the
    // controller all the same.
    EXPECT_TRUE(m_pWidget->availableTiers().isEmpty());
    EXPECT_EQ(pTiers->property("model").toStringList(), m_pWidget->availableTiers());
    // Moves the choice away from row 0 first. The box had just opened at that row, so without this
    // step the check for 0 below would pass even if the box's signal were lost.
    m_pWidget->onTierFilterWasSelected(-1, name, false, false, false, false, false);
    ASSERT_TRUE(QMetaObject::invokeMethod(pTiers, "activated", Q_ARG(int, 0)));
    EXPECT_EQ(m_pWidget->indexOfSelectedTier(), 0);
    // Comes last so that warnings from each of the steps above are counted.
    EXPECT_TRUE(noQmlWarnings());
}

// A trader alone gives the list nothing to start from. With neither a category nor a text, the
// controller asks the page to select a category.
TEST_F(DepotSearch, TraderChoiceWithoutCategorySelectsAllObjects)
{
    QSignalSpy selection(m_pWidget.get(), &TDepotSearchWidgetController::categoryListSelectionRequest);
    m_pWidget->onNpcFilterWasSelected(0, QString(), false, false, false, false, false);
    ASSERT_EQ(selection.count(), 1);
    // The signal carries a row of the category list, not an identifier: row 0 is the entry whose
    // categoryIdentifier is 255.
    EXPECT_EQ(selection.front().front().toInt(), 0);
    EXPECT_EQ(searchRows(), 3);
    // With a typed name the page keeps its choice.
    m_pWidget->requestNameSelect(QStringLiteral("a"), false, false, false, false, false);
    // The same trader row with a text: the count staying at 1 shows that no second selection was
    // asked for.
    m_pWidget->onNpcFilterWasSelected(0, QStringLiteral("a"), false, false, false, false, false);
    EXPECT_EQ(selection.count(), 1);
}

// Calls the controller directly, without the page's boxes, and so fixes which of the passed text
// and the last category does the filtering.
TEST_F(DepotSearch, ClassificationChoiceSetsTheTierBoxAndFiltersByNameOrCategory)
{
    const QString name = m_Services.m_pAppearancesManager
                             ->getAppearanceType(appearances::EAppearanceKind::Object, idOf("assorted_light"))
                             .name();
    m_pWidget->requestNameSelect(name, false, false, false, false, false);
    // The choices below mean something only while the two boxes are open, which the name search
    // has just brought about.
    ASSERT_TRUE(m_pWidget->enableTierAndClassificationSelection());
    ASSERT_EQ(searchRows(), 1);
    // Row 1 is "no classification": no tier to choose.
    m_pWidget->onClassificationFilterWasSelected(1, name, false, false, false, false, false);
    EXPECT_EQ(m_pWidget->indexOfSelectedClassification(), 1);
    EXPECT_FALSE(m_pWidget->enableTierSelection());
    EXPECT_EQ(m_pWidget->indexOfSelectedTier(), -1);
    EXPECT_EQ(searchRows(), 1);
    // Row 0 is "all": the tier box opens at its first row; a typed text filters by name.
    m_pWidget->onClassificationFilterWasSelected(0, QStringLiteral("no object has this name"), false, false, false,
                                                 false, false);
    EXPECT_TRUE(m_pWidget->enableTierSelection());
    EXPECT_EQ(m_pWidget->indexOfSelectedTier(), 0);
    // The name searched before matched one row. No row here means the text passed with the choice
    // is the one that filters.
    EXPECT_EQ(searchRows(), 0);
    // Without a text the last category filters again.
    m_pWidget->requestCategorySelect(255, false, false, false, false, false);
    // The empty text falls back to the category chosen just before, hence the three rows again and
    // not the none of the last name.
    m_pWidget->onTierFilterWasSelected(0, QString(), false, false, false, false, false);
    EXPECT_EQ(m_pWidget->indexOfSelectedTier(), 0);
    EXPECT_EQ(searchRows(), 3);
}

// Choosing and searching can be one step or two: requestItemChosen does both, while
// requestItemSelect waits for requestSearch.
TEST_F(DepotSearch, SearchSendsTheChosenTypeAndKeepsTheTierOnlyForClassifiedTypes)
{
    m_pWidget->requestSearch();
    EXPECT_TRUE(m_Published.empty()) << "nothing chosen";

    // Passes tier 3 for a type without classification. The request must drop it and carry 0.
    m_pWidget->requestItemChosen(idOf("table:backpack"), 3);
    ASSERT_EQ(m_Published.size(), 1U);
    auto pSearch = std::dynamic_pointer_cast<input::TGameActionRequestSearchTypeInDepot>(m_Published.back());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->getObjectTypeId(), idOf("table:backpack"));
    EXPECT_EQ(pSearch->getValue(), 0) << "no tier for a type without classification";

    // Selecting publishes nothing by itself; the second request in the list comes from
    // requestSearch.
    m_pWidget->requestItemSelect(idOf("upgradeable"), 2);
    m_pWidget->requestSearch();
    ASSERT_EQ(m_Published.size(), 2U);
    pSearch = std::dynamic_pointer_cast<input::TGameActionRequestSearchTypeInDepot>(m_Published.back());
    ASSERT_NE(pSearch, nullptr);
    // The tier is in the low bits with 0x100 set beside it: 256 + 2 = 258. The backpack above gave
    // a plain 0.
    EXPECT_EQ(pSearch->getValue(), 0x100 | 2);

    // Takes no arguments: the refresh asks again with no new choice made.
    m_pWidget->requestRefresh();
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::RequestDepotSearch));
}

// The first detail list is of a container, the second of a type that can be retrieved, so the
// permission is seen to follow the type shown.
TEST_F(DepotSearch, DetailListOfAContainerShowsPiecesButRetrievesNothing)
{
    QSignalSpy changed(m_pWidget.get(), &TDepotSearchWidgetController::detailListDataChanged);
    // Two stash entries with 40 and 7 pieces. The total checked below is 2, not 47.
    showDetailOf(idOf("table:backpack"), 1234567, {{{idOf("table:bag"), 0}, 40}, {{idOf("table:arrows"), 0}, 7}});
    // One write to the storage gives one signal, though name, totals and lists change together.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_pWidget->showDetailList());
    EXPECT_FALSE(m_pWidget->detailListObjectName().isEmpty());
    EXPECT_FALSE(m_pWidget->isAppearanceAllowedToRetrieve()) << "containers are not retrieved";
    EXPECT_EQ(m_pWidget->totalCountStash(), 2U) << "entries, not pieces";
    EXPECT_EQ(m_pWidget->totalCountDepot(), 1234567U);
    // Fixes only the start of the text, the number with its separators, and leaves open what
    // follows it.
    EXPECT_TRUE(m_pWidget->totalCountDepotString().startsWith(QStringLiteral("1,234,567")));
    // Two pieces are padded to 32 rows, so rowCount says nothing about how many pieces there are.
    // The stash list is not padded and has one row for each entry.
    EXPECT_EQ(m_pWidget->depotList().rowCount(), 32) << "the grid's minimum rows";
    EXPECT_EQ(m_pWidget->stashList().rowCount(), 2);

    showDetailOf(idOf("table:arrows"), 5);
    EXPECT_TRUE(m_pWidget->isAppearanceAllowedToRetrieve());

    // Retrieving: from the inbox as source 2, from the depot as 1, nothing
    // for a place outside the three.
    m_pWidget->requestRetrieveFromDepotInbox(2);
    m_pWidget->requestRetrieveFromDepotInbox(0);
    m_pWidget->requestRetrieveFromDepotInbox(3);
    ASSERT_EQ(m_Published.size(), 2U);
    // Places and sources are numbered differently. The widget's places are 0 for the depot, 1 for
    // the stash and 2 for the inbox, while the request carries 1 for the depot and 2 for the
    // inbox.
    const auto pInbox = std::dynamic_pointer_cast<input::TGameActionDepotSearchRetrieve>(m_Published[0]);
    const auto pDepot = std::dynamic_pointer_cast<input::TGameActionDepotSearchRetrieve>(m_Published[1]);
    ASSERT_TRUE(pInbox && pDepot);
    EXPECT_EQ(pInbox->getThirdValue(), 2);
    EXPECT_EQ(pDepot->getThirdValue(), 1);
    // The type comes from the detail list shown last; the backpack shown before it is gone.
    EXPECT_EQ(pDepot->getFirstValue(), idOf("table:arrows"));
}

// The menu of a depot piece offers what a container slot offers, except
// opening it: a depot piece opens nowhere.
TEST_F(DepotSearch, ADepotPiecesMenuLeavesOutTheOpenEntry)
{
    // Alt and the left button open an object slot's menu in the legacy scheme.
    const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(input::EControlScheme::LEGACY, input::builtinmousebindings::legacyTable);
    pMapper->selectControlScheme(input::EControlScheme::LEGACY);
    // A second controller on the same session, because the mapper is given at construction. It is
    // not connected to m_Published, so what it publishes is not recorded.
    TDepotSearchWidgetController widget(pMapper, nullptr, nullptr, root(), m_pEngine.get());
    widget.setGameSession(m_pSession);
    showDetailOf(idOf("table:backpack"), 2);
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // The click fills whichever menu is set globally, so this has to come before slotClicked.
    setGlobalContextMenu(pMenu);
    widget.slotClicked(0, 0, Qt::LeftButton, Qt::AltModifier);
    QStringList texts;
    for (QObject* pEntry : pMenu->entries())
        texts << pEntry->property("text").toString();
    // The global menu would last beyond this test, so it is taken back once the texts are copied.
    setGlobalContextMenu(nullptr);
    // Also proves that the menu was filled at all; an empty menu would pass the check for the
    // missing entry below.
    EXPECT_TRUE(texts.contains(qtTrId("context_look"))) << texts.join(", ").toStdString();
    EXPECT_FALSE(texts.contains(qtTrId("context_open"))) << texts.join(", ").toStdString();
}

// A drag from a depot or inbox piece moves that piece; a target chosen on
// one names it; the stash has no piece to drag.
TEST_F(DepotSearch, APieceIsDraggedAndChosenAsATargetFromItsOwnSlot)
{
    // Declared before the controller that holds its address, so it is destroyed after it.
    QQuickItem icon;
    TDragAndDropController dragAndDrop(root(), &icon, nullptr);
    // The widget was given no drag controller; it reaches this one through the engine's root
    // context, under this name. The property must therefore be set before the first drag starts.
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 &dragAndDrop);
    showDetailOf(idOf("table:arrows"), 2);
    struct TRow
    {
        int location;
        int slot;
        input::EGameActionContextType context;
    };
    // Depot slot 1 is the second of two pieces, so an index stuck at 0 would be noticed. Inbox
    // slot 0 is the one piece there.
    for (const TRow& row : {TRow{0, 1, input::EGameActionContextType::DepotSearchDepotItem},
                            TRow{2, 0, input::EGameActionContextType::DepotSearchInboxItem}}) {
        SCOPED_TRACE(row.location);
        m_pWidget->slotStartDrag(row.location, row.slot, nullptr);
        // Takes the drag's move request out of the controller, whose source location is compared
        // with the slot below.
        const auto pMove = dragAndDrop.takeDragData();
        ASSERT_NE(pMove, nullptr);
        const auto* pFrom =
            dynamic_cast<const input::TLocationDepotSearchGameActionContext*>(pMove->getSourceLocation().get());
        ASSERT_NE(pFrom, nullptr);
        EXPECT_EQ(pFrom->contextType(), static_cast<qint32>(row.context));
        EXPECT_EQ(pFrom->index(), row.slot);
        // Ends this drag before the next round starts another.
        dragAndDrop.onDragAndDropEventFilterFinished();

        // Each round must see its own request alone, or the count of 1 would fail in the second
        // round.
        m_Published.clear();
        m_pWidget->slotTargetSelected(row.location, row.slot);
        ASSERT_EQ(m_Published.size(), 1U);
        const auto pTarget = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(m_Published[0]);
        ASSERT_NE(pTarget, nullptr);
        const auto* pAt =
            dynamic_cast<const input::TLocationDepotSearchGameActionContext*>(pTarget->getLocation().get());
        ASSERT_NE(pAt, nullptr);
        EXPECT_EQ(pAt->contextType(), static_cast<qint32>(row.context));
        EXPECT_EQ(pAt->index(), row.slot);
    }
    m_Published.clear();
    // Slot 5 is one of the padded rows: it exists in the grid of 32 but lies behind the two
    // pieces, so there is nothing to drag or to name as a target.
    m_pWidget->slotStartDrag(0, 5, nullptr);
    EXPECT_EQ(dragAndDrop.takeDragData(), nullptr) << "an empty slot";
    m_pWidget->slotTargetSelected(0, 5);
    EXPECT_TRUE(m_Published.empty());
    m_pWidget->setGameSession(nullptr);
    // Slot 1 held a piece until the session was taken away, so the missing drag comes from the
    // missing session and not from an empty slot.
    m_pWidget->slotStartDrag(0, 1, nullptr);
    EXPECT_EQ(dragAndDrop.takeDragData(), nullptr) << "no session";
    // The property points to a local object of this test and must not stay behind when that object
    // goes.
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 nullptr);
}

// Over the pieces the pointer is in the no-drop container region, entered
// once however many slots it crosses and left when it leaves them.
TEST_F(DepotSearch, ThePiecesAreOneNoDropRegionForThePointer)
{
    auto pCursor =
        std::make_shared<TMouseCursorController>(m_pEngine.get(), std::make_shared<config::TClientOptions>());
    // The widget's enter and exit calls reach the cursor through this global instance, so it is
    // set before the first of them and taken back at the end.
    TMouseCursorController::setInstance(pCursor);
    using ERegion = TMouseCursorController::EMouseCursorRegion;
    // Reads the stack anew on each call. Counting the entries, and not just looking for one, is
    // what reveals a region entered twice.
    const auto count = [&] {
        const auto& stack = pCursor->regionStack();
        return std::count(stack.begin(), stack.end(), ERegion::CONTAINER_NO_DROP);
    };
    showDetailOf(idOf("table:arrows"), 2);
    m_pWidget->slotEntered(0, 0);
    EXPECT_EQ(count(), 1);
    m_pWidget->slotExited(0, 0);
    EXPECT_EQ(count(), 0);
    m_pWidget->emptySlotAreaEntered();
    m_pWidget->slotEntered(0, 1);
    // Three enter calls in a row, over empty area, slot and empty area again, leave one entry on
    // the stack.
    m_pWidget->emptySlotAreaEntered();
    EXPECT_EQ(count(), 1) << "entered once";
    // One exit undoes the three enters: the widget remembers whether it is inside and does not
    // count how often it was entered.
    m_pWidget->emptySlotAreaExited();
    EXPECT_EQ(count(), 0);
    // An exit with no enter before it must change nothing.
    m_pWidget->emptySlotAreaExited();
    EXPECT_EQ(count(), 0);
    TMouseCursorController::setInstance(nullptr);
}

// A click on a searched type acts on the type with its tier when the type
// has tiers: here the market browse bound to a plain left click.
TEST_F(DepotSearch, AClickOnASearchedTypeBrowsesTheMarketWithTheTierOfTieredTypes)
{
    const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    // The scheme holds this one binding, so a click with another button or in another area finds
    // no action.
    pMapper->addControlScheme(input::EControlScheme::CLASSIC, {{input::EMouseInputArea::DEPOT_SEARCH_RESULT,
                                                                Qt::LeftButton,
                                                                Qt::NoModifier,
                                                                {input::toNumber(EGameActionType::MarketBrowse)}}});
    TDepotSearchWidgetController widget(pMapper, nullptr, nullptr, root(), m_pEngine.get());
    // This controller is not the fixture's, so its requests have to be connected to m_Published
    // here.
    QObject::connect(&widget, &TSidebarWidgetControllerBase::publishGameAction,
                     [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
    widget.setGameSession(m_pSession);
    m_pSession->getContainerStorage()->setMarketAvailable(true);
    m_Published.clear();
    struct TRow
    {
        const char* role;
        int tier;
        quint8 hasTier;
    };
    // Both rows pass a tier above 0. The tiered type keeps its 2 with hasTier 1; the backpack's 3
    // is dropped, giving hasTier 0 and tier 0.
    for (const TRow& row : {TRow{"tiered_class_1", 2, 1}, TRow{"table:backpack", 3, 0}}) {
        SCOPED_TRACE(row.role);
        m_Published.clear();
        widget.onSearchedItemClicked(idOf(row.role), row.tier, Qt::LeftButton, Qt::NoModifier);
        ASSERT_EQ(m_Published.size(), 1U);
        const auto pBrowse = std::dynamic_pointer_cast<input::TGameActionMarketBrowse>(m_Published[0]);
        ASSERT_NE(pBrowse, nullptr);
        EXPECT_EQ(pBrowse->getObjectType().objectTypeId, idOf(row.role));
        EXPECT_EQ(pBrowse->getObjectType().hasTier, row.hasTier);
        EXPECT_EQ(pBrowse->getObjectType().tier, row.hasTier ? row.tier : 0);
    }
    m_Published.clear();
    widget.onSearchedItemClicked(idOf("table:backpack"), 0, Qt::RightButton, Qt::NoModifier);
    // The left button is bound, so here it is the id -1 alone that stops the request.
    widget.onSearchedItemClicked(-1, 0, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(m_Published.empty()) << "no binding, no type";
}

// The inbox grid shows the detail list's inbox pieces; the locker-only
// box follows the stored options.
TEST_F(DepotSearch, TheInboxGridAndTheLockerOnlyBoxFollowTheirSources)
{
    showDetailOf(idOf("table:arrows"), 2);
    // The model is fetched by property name, as the page's QML does. The cast gives null if the
    // property is missing or holds another kind of object.
    auto* pInbox = qobject_cast<TAppearanceInstanceListModel*>(
        m_pWidget->property("inboxAppearanceTypeListModel").value<QObject*>());
    ASSERT_NE(pInbox, nullptr);
    EXPECT_EQ(pInbox->getItems().size(), 1U) << "the inbox's one piece, not the depot's two";
    EXPECT_EQ(pInbox->rowCount(), 32) << "the grid's minimum rows";

    const auto pOptions = m_pSession->getCharacterConfigurationManager()->sidebarOptions();
    QSignalSpy lockerOnly(m_pWidget.get(), &TDepotSearchWidgetController::showLockerOnlyChanged);
    // The options are copied, changed in one field and written back whole, so the other fields
    // keep their stored values.
    auto options = pOptions->getDepotSearchWidgetOptions();
    // Turns the present value round instead of setting a fixed one, so there is a change to report
    // whatever the default is.
    options.showLockerOnly = !m_pWidget->showLockerOnly();
    pOptions->setDepotSearchWidgetOptions(options);
    // The change may arrive through the event loop, so the test waits for the signal before it
    // compares values. It waits for a count of exactly one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lockerOnly.count() == 1; }));
    EXPECT_EQ(m_pWidget->showLockerOnly(), options.showLockerOnly);
    EXPECT_EQ(m_pWidget->widgetQuickItem()->property("lockerOnly").toBool(), options.showLockerOnly);
}

// A stash entry's menu, from the stash list and from the searched type,
// offers retrieving (the list only), the cyclopedia and the market, a
// separator between the groups.
TEST_F(DepotSearch, AStashEntrysMenuOffersRetrieveThenTheCyclopediaThenTheMarket)
{
    const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(input::EControlScheme::LEGACY, input::builtinmousebindings::legacyTable);
    pMapper->selectControlScheme(input::EControlScheme::LEGACY);
    TDepotSearchWidgetController widget(pMapper, nullptr, nullptr, root(), m_pEngine.get());
    widget.setGameSession(m_pSession);
    std::uint16_t stowed = 0;
    // Takes the first market type that is listed in the cyclopedia under its own id, so that both
    // the cyclopedia and the market entry can appear. The optional id is tested before it is read,
    // and a result of 0 means none was found.
    for (const auto& type : orvan::test::TGeneratedAppearances::instance().manager()->getMarketAppearanceTypes())
        if (type.marketProperties() && type.cyclopediaType() && *type.cyclopediaType() == type.id()) {
            stowed = static_cast<std::uint16_t>(type.id());
            break;
        }
    ASSERT_NE(stowed, 0);
    showDetailOf(stowed, 0, {{{stowed, 0}, 12}});
    m_pSession->getContainerStorage()->setMarketAvailable(true);
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    // Writes separators as "-", so that a single list comparison covers the entries, their order
    // and their grouping.
    const auto menuTexts = [&pMenu] {
        QStringList texts;
        for (QObject* pEntry : pMenu->entries())
            texts << (pEntry->property("isSeparator").toBool() ? QStringLiteral("-")
                                                               : pEntry->property("text").toString());
        return texts;
    };
    // This session keeps no loot list: no loot entries, and no separator
    // after the market's.
    const QStringList expected{qtTrId("context_stash_open_retrieve_dialog"), QStringLiteral("-"),
                               qtTrId("context_open_in_cyclopedia"), QStringLiteral("-"),
                               qtTrId("context_trade_via_market")};
    // Place 1 is the stash and slot 0 its single entry.
    widget.slotClicked(1, 0, Qt::RightButton, Qt::NoModifier);
    // The next click fills the same menu controller again, so the texts are copied out before it.
    const QStringList fromTheList = menuTexts();
    widget.onSearchedItemClicked(stowed, -1, Qt::RightButton, Qt::NoModifier);
    const QStringList fromTheSearch = menuTexts();
    setGlobalContextMenu(nullptr);
    EXPECT_EQ(fromTheList, expected) << fromTheList.join(", ").toStdString();
    // The menu of the searched type lacks the retrieve entry and the separator after it. mid(2)
    // drops these two, leaving cyclopedia, separator and market.
    EXPECT_EQ(fromTheSearch, expected.mid(2)) << fromTheSearch.join(", ").toStdString();
}

// A stash entry the player's prices value shows its loot-value frame, as
// the depot's and the inbox's slots do.
TEST_F(DepotSearch, StashEntriesShowTheLootValueFrameOfTheirPrice)
{
    const auto pOptions = std::make_shared<config::TClientOptions>();
    // Set before the controller is built with these options, so the page starts with the colouring
    // in place.
    pOptions->setIntOption(config::EClientOption::colorizeLootStyle, 1);
    orvan::shared::registerImageProviders(*m_pEngine);
    // Replaces the fixture's controller. The new one is built before the old one is destroyed, and
    // the recording connection goes with the old one, so m_Published gets nothing in this test.
    m_pWidget = std::make_unique<TDepotSearchWidgetController>(nullptr, nullptr, pOptions, root(), m_pEngine.get());
    const auto pPrices = m_pSession->getCharacterConfigurationManager()->itemPriceStorage();
    ASSERT_NE(pPrices, nullptr);
    // A market type with a name: the ones a stash holds.
    std::uint16_t priced = 0;
    for (const auto& type : orvan::test::TGeneratedAppearances::instance().manager()->getMarketAppearanceTypes())
        if (type.marketProperties() && type.cyclopediaType() && *type.cyclopediaType() == type.id()) {
            priced = static_cast<std::uint16_t>(type.id());
            break;
        }
    ASSERT_NE(priced, 0);
    pPrices->setMarketPrices({{priced, 50000}});
    // The frame address below uses the tier less one, so tier 0, no frame, would give -1 there.
    ASSERT_GT(pPrices->getValueTier(priced), 0);
    // Attached only now, when the price is already stored, so the stash entry is built with its
    // value tier known.
    m_pWidget->setGameSession(m_pSession);
    showDetailOf(priced, 0, {{{priced, 0}, 12}});
    ASSERT_EQ(m_pWidget->stashList().rowCount(), 1);
    // Frames are numbered from 0 and value tiers from 1: tier 1 shows frame 0.
    const QString frame =
        QStringLiteral("image://containerslot-glowingborders/%1").arg(pPrices->getValueTier(priced) - 1);
    QQuickItem* pSlot = nullptr;
    // The list creates its slot items in its own time, so the search is repeated until the item
    // appears or the wait runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pSlot = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("stashEntrySlot"));
        return pSlot != nullptr;
    }));
    EXPECT_EQ(pSlot->property("lootvalueImageSourceUnderItem").toString(), frame);
    // The frame belongs under the item, and nothing is drawn over it. An empty text from the page
    // compares equal to QString().
    EXPECT_EQ(pSlot->property("lootvalueImageSourceOverItem").toString(), QString());
}

// The caller passes just a type; the amount is looked up in the stash entry, 77 here.
TEST_F(DepotSearch, StashRetrieveCarriesTheCountOfTheEntry)
{
    showDetailOf(idOf("table:arrows"), 0, {{{idOf("table:arrows"), 0}, 77}});
    m_pWidget->requestRetrieveFromStash(idOf("table:bag"));
    EXPECT_TRUE(m_Published.empty()) << "the stash holds no such entry";
    m_pWidget->requestRetrieveFromStash(idOf("table:arrows"));
    ASSERT_EQ(m_Published.size(), 1U);
    const auto pDialog = std::dynamic_pointer_cast<input::TGameActionStashOpenRetrieveDialog>(m_Published.front());
    ASSERT_NE(pDialog, nullptr);
    // What is published opens a dialog. The retrieve request travels inside it, with the entry's
    // full count as its amount.
    EXPECT_EQ(pDialog->getCarriedAction()->getAmount(), 77U);
    EXPECT_EQ(pDialog->getCarriedAction()->getSource(), 1);
}

// Closing keeps the size the player left the widget at.
TEST_F(DepotSearch, ClosingSavesTheWidgetsHeight)
{
    const auto pConfiguration = m_pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pConfiguration && pConfiguration->sidebarOptions());
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    // Both properties are set as a player's resizing would leave them: maximized, then the height.
    pItem->setProperty("maximized", true);
    pItem->setProperty("widgetHeight", 260);
    // The saved value is the page's content height, not the 260 of the whole widget, so it is read
    // from the page and not worked out here.
    const int expected = pItem->property("maximizedContentHeight").toInt();
    ASSERT_GT(expected, 0);
    // If the stored height were already the expected one, the check after closing would prove
    // nothing.
    ASSERT_NE(pConfiguration->sidebarOptions()->getDepotSearchWidgetOptions().contentHeight, expected);
    m_pWidget->onRequestClose();
    EXPECT_EQ(pConfiguration->sidebarOptions()->getDepotSearchWidgetOptions().contentHeight, expected);
    EXPECT_TRUE(pConfiguration->sidebarOptions()->getDepotSearchWidgetOptions().contentMaximized);
}

TEST_F(DepotSearch, ClosingAsksToCloseAndClearsTheSearchCounts)
{
    // Puts a count in place first, so that the empty storage after closing shows that it was
    // cleared.
    m_pSession->getObjectCountStorage()->setObjectCounts({{{idOf("table:arrows"), 0}, 12}});
    QSignalSpy closed(m_pWidget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    m_pWidget->onRequestClose();
    EXPECT_EQ(closed.count(), 1);
    // Closing sends a single request. Later steps count on from it, as the list is not cleared in
    // this test.
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front()->type(), input::toNumber(EGameActionType::DepotSearchClosed));
    EXPECT_TRUE(m_pSession->getObjectCountStorage()->getObjectCounts().empty());

    // The level-up button searches again and leaves the detail list.
    showDetailOf(idOf("table:arrows"), 1);
    // The controller still works after the close request: the signal only asks its owner to close
    // it, and this test leaves it in place.
    m_pWidget->onLevelUpClicked();
    EXPECT_FALSE(m_pWidget->showDetailList());
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::RequestDepotSearch));

    // Without a session every list is empty and the search list shows.
    m_pWidget->setGameSession(nullptr);
    EXPECT_FALSE(m_pWidget->showDetailList());
    EXPECT_EQ(m_pWidget->totalCountDepot(), 0U);
    m_pWidget->requestRetrieveFromDepotInbox(0);
    // Still the two requests from closing and from the level-up button; retrieving without a
    // session adds none.
    EXPECT_EQ(m_Published.size(), 2U);
}

} // namespace
} // namespace orvan::gamewindow::test
