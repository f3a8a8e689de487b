// The loot-container dialog on its page over a test session: the category
// rows, the container selection flow, the fallback switch, the loot list.
#include "dialogtestfixture.h"
#include "gamesession/testsession.h"
#include "graphicsdialogtest.h"

#include "common/idtranslator.h"

#include "config/lootblackwhitelist.h"
#include "container/appearancelistmodels.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "game/characterconfigurationmanager.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactiontype.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "quickloot/managedcontainers.h"
#include "support/generatedappearances.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using appearances::EObjectCategory;
using input::EGameActionType;
using input::IGameAction;

// Looks an object up by its role name in the generated appearances, so the tests need no fixed
// numeric ids. The role is a pair whose second half is the type id.
std::uint16_t objectIdOf(const char* role)
{
    return orvan::test::TGeneratedAppearances::instance().role(QString::fromLatin1(role)).second;
}

// Runs the dialog controller against a real test session and records each action it publishes.
// Tests drive it from three sides: through the controller and its rows as the page would, through
// the session's storages as the server would, and through handleGameAction() as the rest of the
// client would. They then look at m_Published and the dialog's state.
class ManageLootContainer : public TGraphicsDialogTest
{
protected:
    // The session is initialized before the dialog gets it. The recorder is connected before
    // setGameSession(), so an action published while the session is attached would be recorded too
    // and upset the counts the tests start from.
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(orvan::test::makeMetaInfo());
        m_pDialog = std::make_unique<TManageLootContainerDialogController>(m_pEngine.get(), root(), nullptr);
        QObject::connect(m_pDialog.get(), &TManageLootContainerDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
    }
    // The dialog goes first: it was built on raw pointers to the fixture's engine and root item,
    // which therefore have to outlive it, and it works on the session.
    void TearDown() override
    {
        m_pDialog.reset();
        m_pSession.reset();
        TDialogTest::TearDown();
    }
    // The cast gives null for an entry of another type, and the callers use the result unchecked.
    // The index has to stay within the 25 rows, 0 to 24.
    TLootContainerQMLInfo* row(int index) const
    {
        return qobject_cast<TLootContainerQMLInfo*>(m_pDialog->lootContainers().at(index));
    }
    // Fetched through the session on each call, so it is usable only between SetUp() and
    // TearDown().
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootList() const
    {
        return m_pSession->getCharacterConfigurationManager()->quickLootBlackWhitelistStorage();
    }
    // Plays the player's pick in the world: one context says where the object lies, the other
    // which type it is. The dialog judges both, so a bag can be refused for its place and an item
    // in a good place for its kind.
    void selectTarget(std::shared_ptr<input::IGameActionContext> pLocation, std::uint16_t typeId)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionTargetSelected>(
            std::move(pLocation), std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId)));
    }

    orvan::test::TSessionServices m_Services;
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
    std::unique_ptr<TManageLootContainerDialogController> m_pDialog;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(ManageLootContainer, RowsFollowTheServersReportOnlyOnChanges)
{
    ASSERT_EQ(m_pDialog->lootContainers().size(), 25);
    EXPECT_EQ(row(0)->category(), static_cast<EObjectCategory>(31));
    EXPECT_FALSE(row(0)->isLockedByPremium());
    EXPECT_EQ(row(1)->category(), EObjectCategory::Gold);
    EXPECT_TRUE(row(1)->isLockedByPremium());
    EXPECT_EQ(row(24)->category(), EObjectCategory::Quiver);

    // The spies watch two ids of the Gold row and one of the Armors row next to it, so that a
    // report for Gold which also touched its neighbour would show.
    QSignalSpy lootId(row(1), &TLootContainerQMLInfo::lootContainerAppearanceTypeIDChanged);
    QSignalSpy obtainId(row(1), &TLootContainerQMLInfo::obtainContainerAppearanceTypeIDChanged);
    QSignalSpy otherRow(row(2), &TLootContainerQMLInfo::lootContainerAppearanceTypeIDChanged);
    const auto pStorage = m_pSession->getManagedContainerStorage();
    ASSERT_NE(pStorage, nullptr);
    // The pair holds the loot container first and the obtain container second. The loot id does
    // change here, so its signal fires, yet the row still counts as having no loot container.
    pStorage->setManagedContainers({{EObjectCategory::Gold, {23721, objectIdOf("table:bag")}}});
    EXPECT_EQ(lootId.count(), 1);
    EXPECT_FALSE(row(1)->isLootContainerSet()) << "23721 stands for none";
    EXPECT_TRUE(row(1)->isObtainContainerSet());
    EXPECT_EQ(otherRow.count(), 0);
    // Gold is repeated unchanged and Armors is reported with two zeros, which is what row 2 holds
    // already. A second report must therefore raise no signal: the counts stay at 1, 1 and 0.
    pStorage->setManagedContainers(
        {{EObjectCategory::Gold, {23721, objectIdOf("table:bag")}}, {EObjectCategory::Armors, {0, 0}}});
    EXPECT_EQ(lootId.count(), 1);
    EXPECT_EQ(obtainId.count(), 1);
    EXPECT_EQ(otherRow.count(), 0);

    // Each row's clear and open buttons ask for their action on the row's
    // own category.
    const struct
    {
        // A pointer to the row's method lets one loop run the four buttons through the same
        // checks.
        void (TLootContainerQMLInfo::*click)();
        EGameActionType type;
    } buttons[] = {
        {&TLootContainerQMLInfo::onClearLootContainerClicked, EGameActionType::ClearLootContainer},
        {&TLootContainerQMLInfo::onOpenLootContainerClicked, EGameActionType::OpenLootContainer},
        {&TLootContainerQMLInfo::onClearObtainContainerClicked, EGameActionType::ClearObtainContainer},
        {&TLootContainerQMLInfo::onOpenObtainContainerClicked, EGameActionType::OpenObtainContainer},
    };
    // In both rows the index differs from the category: row 1 is category 30 and row 24 is
    // category 25. An action that carried the row's index instead of its category would fail here.
    for (const int index : {1, 24}) {
        for (const auto& button : buttons) {
            SCOPED_TRACE(testing::Message() << "row " << index << ", action " << input::toNumber(button.type));
            // Emptied before each click, so that a size of 1 means this click published exactly
            // one action.
            m_Published.clear();
            (row(index)->*button.click)();
            ASSERT_EQ(m_Published.size(), 1U);
            EXPECT_EQ(m_Published[0]->type(), input::toNumber(button.type));
            const auto* pManaged = dynamic_cast<const input::TGameActionManagedContainer*>(m_Published[0].get());
            ASSERT_NE(pManaged, nullptr);
            EXPECT_EQ(pManaged->getObjectCategory(), static_cast<int>(row(index)->category()));
        }
    }
}

// Every row in its place: its category and the name of that category.
TEST_F(ManageLootContainer, EveryRowHoldsItsCategoryAndItsName)
{
    // The position in this table is the row's index, and the order is not numeric: 31 and 30 lead,
    // and 24 stands between 4 and 5. A category added to the dialog needs its entry at the same
    // place here.
    const std::pair<int, const char*> rows[] = {
        {31, "market_category_default"},
        {30, "market_category_gold"},
        {1, "market_category_armors"},
        {2, "market_category_amulets"},
        {3, "market_category_boots"},
        {4, "market_category_containers"},
        {24, "market_category_creature_products"},
        {5, "market_category_decoration"},
        {6, "market_category_food"},
        {7, "market_category_helmets"},
        {8, "market_category_legs"},
        {9, "market_category_others"},
        {10, "market_category_potions"},
        {11, "market_category_rings"},
        {12, "market_category_runes"},
        {13, "market_category_shields"},
        {14, "market_category_tools"},
        {15, "market_category_valuables"},
        {16, "market_category_ammo"},
        {17, "market_category_axes"},
        {18, "market_category_clubs"},
        {19, "market_category_distanceweapons"},
        {20, "market_category_swords"},
        {21, "market_category_wands"},
        {25, "market_category_quiver"},
    };
    QHash<QString, int> ids;
    for (const auto& [category, id] : rows)
        ids.insert(QString::fromLatin1(id), 0);
    // The rows were built in SetUp(), before this translator existed, so a name fixed at
    // construction would not show its text. It has to live until the loop below has read the
    // names.
    const orvan::testsupport::TIdTranslator translator(ids);
    // Stops the test on a wrong row count, since the loop would otherwise ask for rows that do not
    // exist.
    ASSERT_EQ(m_pDialog->lootContainers().size(), int(std::size(rows)));
    for (int index = 0; index < int(std::size(rows)); ++index) {
        EXPECT_EQ(static_cast<int>(row(index)->category()), rows[index].first) << index;
        // The expected text is the id with "()" behind it, for example "market_category_gold()" in
        // row 1.
        EXPECT_EQ(row(index)->categoryName(), QString::fromLatin1(rows[index].second) + QStringLiteral("()")) << index;
    }
}

// Every category's name shows whole: the long ones ("Weapons: Ammunition")
// wrap onto a second line of their row instead of losing their end.
TEST_F(ManageLootContainer, EveryCategoryNameShowsWhole)
{
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::OpenManageLootContainer));
    ASSERT_TRUE(m_pDialog->isShown());
    QQuickItem* pList = findItem(root(), QStringLiteral("containerList"));
    ASSERT_NE(pList, nullptr);
    // A set, because the two looks at the list may overlap: a row seen at the top and again at the
    // end counts once.
    std::set<QString> checked;
    const auto checkShownRows = [&] {
        // Lets pending events run first, so that the list can create and lay out its rows before
        // they are measured.
        QCoreApplication::processEvents();
        std::vector<QQuickItem*> names;
        // Walks the item tree below the list to any depth. It is a std::function because the
        // lambda has to call itself, which it does through the captured reference.
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("categoryName"))
                names.push_back(pItem);
            for (QQuickItem* pChild : pItem->childItems())
                collect(pChild);
        };
        collect(pList);
        for (QQuickItem* pName : names) {
            const QString text = pName->property("text").toString();
            SCOPED_TRACE(text.toStdString());
            // "truncated" is the Text item's own report that part of its text is cut off. The
            // height check below covers the other failure, a name that wraps but grows taller than
            // the item two levels up that holds it.
            EXPECT_FALSE(pName->property("truncated").toBool());
            EXPECT_LE(pName->height(), pName->parentItem()->parentItem()->height());
            checked.insert(text);
        }
    };
    checkShownRows();
    // A list view creates items just for the rows in and near its visible part, so the end has to
    // be scrolled into view before its rows can be found.
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "positionViewAtEnd"));
    checkShownRows();
    // Proves that the two looks together reached each row; without it a row that was not created
    // would pass unnoticed.
    EXPECT_EQ(checked.size(), 25u);
    EXPECT_EQ(checked.count(qtTrId("market_category_ammo")), 1u);
}

TEST_F(ManageLootContainer, SelectionFlowAsksForATargetAndSendsAContainerOrWarns)
{
    // Opened from the stash, the list shows its end; opened otherwise, not.
    QSignalSpy scrolled(m_pDialog.get(), &TManageLootContainerDialogController::scrollDown);
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::OpenManageLootContainer));
    ASSERT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(scrolled.count(), 0);
    // The dialog is already open when this second request comes, and it still has to ask the list
    // to scroll.
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::OpenManageQuickLootDialog));
    EXPECT_EQ(scrolled.count(), 1);
    ASSERT_NE(findItem(root(), QStringLiteral("containerList")), nullptr);

    // Row 2 is Armors. The click just starts the picking; the dialog has to remember the row and
    // the kind of container until the target arrives.
    row(2)->onSelectLootContainerClicked();
    EXPECT_FALSE(m_pDialog->isShown()) << "hidden while the player picks";
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::StartTargetSelection));

    // A bag in a container slot: the selection goes out with both contexts.
    selectTarget(std::make_shared<input::TLocationInventoryGameActionContext>(3), objectIdOf("table:bag"));
    // The request goes out as soon as the target is known, while the dialog stays away until
    // TargetSelectionFinished. Published so far: one start and one selection.
    ASSERT_EQ(m_Published.size(), 2U);
    const auto pSelect = std::dynamic_pointer_cast<input::TGameActionSelectLootContainer>(m_Published.back());
    ASSERT_NE(pSelect, nullptr);
    // The category comes from the row clicked earlier, as the target itself says nothing about it.
    EXPECT_EQ(pSelect->getObjectCategory(), static_cast<qint32>(EObjectCategory::Armors));
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::TargetSelectionFinished));
    EXPECT_TRUE(m_pDialog->isShown()) << "back after the selection";
    EXPECT_FALSE(m_pDialog->isSelectionPending());

    // A bag among the depot search's depot pieces serves as well.
    row(4)->onSelectObtainContainerClicked();
    selectTarget(std::make_shared<input::TLocationDepotSearchDepotItemGameActionContext>(0), objectIdOf("table:bag"));
    // Another start and another selection bring the count from 2 to 4. The button for the obtain
    // container must lead to the obtain request, not the loot one.
    ASSERT_EQ(m_Published.size(), 4U);
    EXPECT_NE(std::dynamic_pointer_cast<input::TGameActionSelectObtainContainer>(m_Published.back()), nullptr);
    m_pDialog->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::TargetSelectionFinished));

    // An object that is no container, a container on the map and a corpse:
    // the warning, then the dialog again once it is closed.
    for (const auto& [pLocation, typeId] :
         std::vector<std::pair<std::shared_ptr<input::IGameActionContext>, std::uint16_t>>{
             {std::make_shared<input::TLocationInventoryGameActionContext>(3), objectIdOf("table:arrows")},
             {std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate(1, 1, 7)),
              objectIdOf("table:bag")},
             {std::make_shared<input::TLocationInventoryGameActionContext>(3), objectIdOf("table:corpse")}}) {
        // Each round needs a fresh click, because the finish of the previous one ended the pending
        // selection.
        row(3)->onSelectObtainContainerClicked();
        selectTarget(pLocation, typeId);
        // The warning is up at the moment of the bad pick, before the selection is reported as
        // finished.
        EXPECT_TRUE(m_pDialog->invalidContainerMessage().isShown());
        m_pDialog->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::TargetSelectionFinished));
        // Closed after the finish, as in play: the picking ends while the player is still reading
        // the warning, and the dialog has to return without staying pending.
        m_pDialog->invalidContainerMessage().close();
        EXPECT_TRUE(m_pDialog->isShown());
        EXPECT_FALSE(m_pDialog->isSelectionPending());
    }
    // The count was 4 before the loop, and each of the three rounds adds its StartTargetSelection
    // alone.
    EXPECT_EQ(m_Published.size(), 7U) << "three more target selections, no selection request";

    // Target actions while nothing is pending are not the dialog's.
    selectTarget(std::make_shared<input::TLocationInventoryGameActionContext>(3), objectIdOf("table:bag"));
    EXPECT_EQ(m_Published.size(), 7U);
}

TEST_F(ManageLootContainer, FallbackFollowsTheServerAndTheLootListItsMode)
{
    const auto pStorage = m_pSession->getManagedContainerStorage();
    // Written to the storage as the server's answer would be, not through the dialog, which has to
    // pick the value up from there.
    pStorage->setUseMainBackpackAsFallback(true);
    m_pDialog->setUseMainBackpackAsFallback(true);
    EXPECT_TRUE(m_Published.empty()) << "unchanged: nothing to ask";
    // Asks for a change without making it: the action carries false while the storage, and so the
    // property, still says true.
    m_pDialog->setUseMainBackpackAsFallback(false);
    ASSERT_EQ(m_Published.size(), 1U);
    const auto pFallback = std::dynamic_pointer_cast<input::TGameActionSetLootContainerFallback>(m_Published.back());
    ASSERT_NE(pFallback, nullptr);
    EXPECT_FALSE(pFallback->getFallback());
    EXPECT_TRUE(m_pDialog->useMainBackpackAsFallback()) << "the property waits for the server";

    // The entries go straight into the storage behind the dialog's back. The signal for a change
    // by the user is then raised by hand before the rows are counted.
    lootList()->add(objectIdOf("table:bag"));
    lootList()->add(objectIdOf("table:arrows"));
    lootList()->add(65000);
    emit lootList()->configurationChangedFromUserInput();
    EXPECT_EQ(m_pDialog->itemList().rowCount(), 2) << "the unknown id is left out";
    m_pDialog->setFilterString(QStringLiteral("no object has this name"));
    EXPECT_EQ(m_pDialog->itemList().rowCount(), 0);
    // The filter is taken off again, as it would hide rows from the counts that follow.
    m_pDialog->setFilterString(QString());

    QSignalSpy modeChanged(m_pDialog.get(), &TManageLootContainerDialogController::lootBlackWhitelistChanged);
    // Each mode has its own list. The entries above went into the list of mode 0, so mode 1 shows
    // none, and they are back once the mode returns to 0 further down.
    m_pDialog->requestLootBlackWhitelistSwitch(1);
    EXPECT_EQ(m_pDialog->blackWhiteListType(), 1);
    EXPECT_EQ(modeChanged.count(), 1);
    EXPECT_EQ(m_pDialog->itemList().rowCount(), 0) << "the whitelist is empty";
    m_pDialog->requestLootBlackWhitelistSwitch(1);
    EXPECT_EQ(modeChanged.count(), 1) << "the mode in force: nothing sent";
    m_pDialog->requestLootBlackWhitelistSwitch(7);
    EXPECT_EQ(m_pDialog->blackWhiteListType(), 1) << "no such mode";
    m_pDialog->requestLootBlackWhitelistSwitch(0);
    m_pDialog->removeItemFromList(objectIdOf("table:bag"));
    // Of the two rows shown in mode 0 the bag is gone and the arrows remain, which also shows that
    // switching to mode 1 and back lost nothing.
    EXPECT_EQ(m_pDialog->itemList().rowCount(), 1);

    // Clearing asks first; accepting empties the active list.
    m_pDialog->requestClearItemBlackWhitelist();
    ASSERT_TRUE(m_pDialog->clearConfirmation().isShown());
    emit m_pDialog->clearConfirmation().acceptClicked(false);
    // The list itself is examined besides the rows: the rows leave out ids without an appearance,
    // so an empty view alone would not prove an empty list.
    EXPECT_TRUE(lootList()->activeList().empty());
    EXPECT_EQ(m_pDialog->itemList().rowCount(), 0);

    // Adding opens the cyclopedia's first page without an object.
    m_pDialog->requestAddItemBlackWhitelist();
    const auto pAdd = std::dynamic_pointer_cast<input::TGameActionOpenCyclopedia>(m_Published.back());
    ASSERT_NE(pAdd, nullptr);
    EXPECT_EQ(pAdd->getTab(), 0);
    EXPECT_EQ(pAdd->getValue(), 0);

    m_pDialog->showItemDetails(objectIdOf("table:bag"));
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::OpenCyclopedia));
    m_pDialog->getPremiumClicked();
    EXPECT_EQ(m_Published.back()->type(), input::toNumber(EGameActionType::OpenStore));
}

} // namespace
} // namespace orvan::gamewindow::test
