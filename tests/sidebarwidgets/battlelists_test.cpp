// The battle lists on real sidebars: the storage's identifiers, limits,
// premium rule, primary and party bookkeeping and session change, and one
// list's options, menu and rename.
#include "dialogtestfixture.h"
#include "lenshelpprobe.h"
#include "sidebarscenetest.h"
#include "support/characterconfiguration.h"

#include "analysersui/creaturetrackerwidgetcontroller.h"
#include "chat/chatcolors.h"
#include "chat/chatmessagemode.h"
#include "common/warningcapture.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/premiumtimestorage.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "shared/clock/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sidebarwidgets/analyticsselectorwidgetcontroller.h"
#include "sidebarwidgets/battlelistcontroller.h"
#include "sidebarwidgets/battlelistcontrollerstorage.h"
#include "sidebarwidgets/battlelistdatamodel.h"
#include "sidebarwidgets/featurewidgetcontrollers.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "sidebarwidgets/skillswidgetcontroller.h"
#include "sidebarwidgets/unjustifiedpointswidgetcontroller.h"
#include "support/fakegamesession.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using config::EBattleListSortOrder;
using config::EBattleListWidgetFilterKey;
using config::TBattleListID;

// Each recorded signal carries the action as its first argument. The shared pointers are copied
// out, so the actions stay usable after the spy was cleared. The type has to be registered with
// Qt's meta-type system for this, as SetUpTestSuite does.
std::vector<std::shared_ptr<input::IGameAction>> actionsOf(const QSignalSpy& spy)
{
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    for (const auto& arguments : spy)
        actions.push_back(arguments.front().value<std::shared_ptr<input::IGameAction>>());
    return actions;
}

// Runs a TBattleListControllerStorage on the sidebars of a loaded scene, with a fake session and
// with premium time on. Tests act on it through handleGameAction, the way the client's actions
// arrive, and read the result from the open lists, the signals and the session's sidebar options.
class BattleLists : public TSidebarSceneTest
{
protected:
    static void SetUpTestSuite()
    {
        TSidebarSceneTest::SetUpTestSuite();
        // QSignalSpy stores arguments as QVariant and can record a shared pointer to an action
        // only when its type is registered.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    }

    void SetUp() override
    {
        // The two steps are called one by one, and TearDown undoes them in the opposite order with
        // dropSidebarScene and TDialogTest::TearDown.
        TDialogTest::SetUp();
        loadSidebarScene();
        m_pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>());
        // Secondary lists and the party list need premium, so it is on from the start; tests of
        // the refusal switch it off themselves.
        m_pPremium->setPremiumTime(true, 0);
        // The null argument is the mouse mapper. Tests that click on entries build a storage of
        // their own with a mapper.
        m_pStorage = std::make_unique<TBattleListControllerStorage>(m_pSidebars, nullptr, item("dialogPlaceholder"),
                                                                    m_pEngine.get());
        m_pSession = makeSession();
        m_pStorage->setGameSession(m_pSession);
        m_pStorage->setPremiumTimeStorage(m_pPremium);
    }
    void TearDown() override
    {
        // The storage goes first, while the sidebars its widgets stand in and the engine still
        // exist. The session follows after the scene, and the base class is last.
        m_pStorage.reset();
        dropSidebarScene();
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    std::shared_ptr<orvan::testsupport::TFakeGameSession> makeSession()
    {
        // Every session gets a new file helper, but all of them point at the one temporary
        // directory of this test. A character file written through one session can therefore be
        // read through the next.
        m_pFiles = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
        auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
        pSession->characterConfigurationManager = orvan::testsupport::makeCharacterConfigurationManager(m_pFiles);
        pSession->creatureStorage = std::make_shared<creatures::TCreatureStorage>();
        pSession->unjustifiedPointsStorage = std::make_shared<creatures::TUnjustifiedPointsStorage>();
        return pSession;
    }

    // This follows m_pSession: once a test has put a new session there, it gives the new
    // character's options. A test that wants the old ones must have kept the old session.
    config::TSidebarOptions& options() const { return *m_pSession->characterConfigurationManager->sidebarOptions(); }

    // The first argument of the action is the sidebar, the second the list's id. 255 leaves the
    // choice open: as a sidebar none in particular, as an id the lowest free one.
    void openSecondary(quint8 id) const
    {
        m_pStorage->handleGameAction(
            std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(255, id));
    }
    // Widget type 1 is the primary battle list and 2 the party list. The same action opens a list
    // that is closed and closes one that is open.
    void togglePrimary() const { m_pStorage->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(1)); }
    std::vector<TBattleListID> openIds() const
    {
        std::vector<TBattleListID> ids;
        for (const auto& entry : m_pStorage->battleLists())
            ids.push_back(entry.first);
        return ids;
    }
    // Closes a list as its close button does and waits for the queued removal.
    void closeList(TBattleListID id)
    {
        // The list has to be open, since at() throws for an id that is not there.
        auto pList = m_pStorage->battleLists().at(id);
        pList->onRequestClose();
        // Letting go of the local reference leaves the storage to decide when the controller ends,
        // instead of keeping it alive through the wait.
        pList.reset();
        // An ASSERT in a helper leaves just the helper, so the calling test goes on and fails at
        // its next check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStorage->battleLists().count(id) == 0; }));
    }

    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium;
    std::unique_ptr<TBattleListControllerStorage> m_pStorage;
    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pSession;
    QTemporaryDir m_Base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles;
};

TEST_F(BattleLists, identifiersFillTheLowestGapAndTheTwentyFirstIsRefused)
{
    // No primary list is open, so these secondary lists take the ids from 0 up: 0, 1, 2, 3.
    for (int i = 0; i < 4; ++i)
        openSecondary(255);
    closeList(2);
    ASSERT_EQ(openIds(), (std::vector<TBattleListID>{0, 1, 3}));
    // 2 is the lowest free id, although the highest one in use is 3 and 4 would be free too.
    openSecondary(255);
    EXPECT_EQ(openIds(), (std::vector<TBattleListID>{0, 1, 2, 3}));
    closeList(2);
    openSecondary(1); // taken: the lowest free one instead
    EXPECT_EQ(openIds(), (std::vector<TBattleListID>{0, 1, 2, 3}));
    // A free id that was asked for is taken as it is, even when it leaves 4, 5 and 6 open below
    // it.
    openSecondary(7);
    EXPECT_EQ(m_pStorage->battleLists().count(7), 1u);

    // Five lists are open here, 0 to 3 and 7, so fifteen rounds reach the limit of 20. Every round
    // has to open a list for the loop to end.
    while (m_pStorage->battleLists().size() < 20)
        openSecondary(255);
    // The spy starts at the full count, so the two actions below are the two refusals: one for a
    // secondary list, one for the party list, which counts towards the same limit.
    QSignalSpy published(m_pStorage.get(), &TBattleListControllerStorage::publishGameAction);
    openSecondary(255);
    m_pStorage->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(2));
    EXPECT_EQ(m_pStorage->battleLists().size(), 20u);
    const auto actions = actionsOf(published);
    ASSERT_EQ(actions.size(), 2u);
    const auto pFirst = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(actions[0]);
    const auto pSecond = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(actions[1]);
    ASSERT_TRUE(pFirst && pSecond);
    // The refusals come in the order of the requests, and each kind of list has its own text.
    EXPECT_EQ(pFirst->getText(), qtTrId("battlelist_can_not_open_more"));
    EXPECT_EQ(pSecond->getText(), qtTrId("battlelist_party_can_not_open_more"));
    EXPECT_EQ(pFirst->getColor(), QColor(240, 240, 240));
}

TEST_F(BattleLists, aSecondaryListNeedsPremiumThePrimaryDoesNot)
{
    m_pPremium->setPremiumTime(false, 0);
    QSignalSpy published(m_pStorage.get(), &TBattleListControllerStorage::publishGameAction);
    // This spy runs from before the first refusal to the end of the test. The count of 1 further
    // down therefore also shows that the refused lists never reported themselves visible.
    QSignalSpy visible(m_pStorage.get(), &TBattleListControllerStorage::widgetVisible);
    openSecondary(255);
    EXPECT_TRUE(m_pStorage->battleLists().empty());
    ASSERT_EQ(published.count(), 1);
    const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(actionsOf(published).front());
    ASSERT_TRUE(pStatus);
    EXPECT_EQ(pStatus->getText(), qtTrId("battlelist_need_premium"));
    // The premium note has a colour of its own, unlike the (240, 240, 240) of the line about the
    // limit.
    EXPECT_EQ(pStatus->getColor(), QColor(24, 114, 195));
    // The refused list's options went with it.
    EXPECT_EQ(options().getBattleListsOptions().count(0), 0u);
    // The party list is no primary one: it needs premium too.
    m_pStorage->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(2));
    EXPECT_FALSE(m_pStorage->partyBattleList());
    EXPECT_TRUE(m_pStorage->battleLists().empty());
    ASSERT_EQ(published.count(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(actionsOf(published).back())->getText(),
              qtTrId("battlelist_need_premium"));

    togglePrimary();
    // The refused secondary list left id 0 free, and the primary list takes it.
    ASSERT_EQ(openIds(), (std::vector<TBattleListID>{0}));
    EXPECT_TRUE(m_pStorage->primaryBattleList()->isPrimary());
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(visible.front().front().toInt(), 1);
    // A list without a place in a sidebar would carry noSidebarID.
    EXPECT_NE(m_pStorage->primaryBattleList()->parentSidebarId(), noSidebarID);
}

TEST_F(BattleLists, togglingThePrimaryListParksAndRestoresItsOptions)
{
    togglePrimary();
    auto pPrimary = m_pStorage->primaryBattleList();
    ASSERT_TRUE(pPrimary);
    // A name and a filter are changed from their defaults, so that restored options can be told
    // from those of a new list.
    pPrimary->onNewNameEntered(QStringLiteral("Hunt"));
    pPrimary->toggleFilter(static_cast<int>(EBattleListWidgetFilterKey::HideNPCs));
    // The test's own reference has to go before the toggle; held on, it would keep the closed
    // controller alive.
    pPrimary.reset();

    QSignalSpy hidden(m_pStorage.get(), &TBattleListControllerStorage::widgetHidden);
    togglePrimary();
    // The removal is queued, so the list is still among the open ones right after the toggle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStorage->battleLists().empty(); }));
    EXPECT_EQ(hidden.count(), 1);
    const auto& parked = options().getBattleListsOptions();
    // The options of a closed primary list lie under primaryBattleListID and not under the id the
    // list had while open.
    ASSERT_EQ(parked.count(config::primaryBattleListID), 1u);
    EXPECT_EQ(parked.at(config::primaryBattleListID).name, "Hunt");

    togglePrimary();
    pPrimary = m_pStorage->primaryBattleList();
    ASSERT_TRUE(pPrimary);
    EXPECT_EQ(pPrimary->name(), "Hunt");
    EXPECT_TRUE(pPrimary->isFilterActive(static_cast<int>(EBattleListWidgetFilterKey::HideNPCs)));
    // Opening takes the parked entry out again, so the same options are not held under two ids.
    EXPECT_EQ(options().getBattleListsOptions().count(config::primaryBattleListID), 0u);
}

TEST_F(BattleLists, makingAnotherListPrimaryMovesTheFlag)
{
    // The primary list gets 0 and the three secondary ones 1, 2 and 3. The last is made primary,
    // so the flag has to skip the lists between.
    togglePrimary();
    openSecondary(255);
    openSecondary(255);
    openSecondary(255);
    const auto pOld = m_pStorage->battleLists().at(0);
    const auto pNew = m_pStorage->battleLists().at(3);
    ASSERT_TRUE(pOld->isPrimary());
    QSignalSpy oldChanged(pOld.get(), &TBattleListController::optionsChanged);
    // Two spies would give two counts but not which signal came first. Both handlers append to one
    // vector, which keeps the sequence.
    std::vector<std::pair<char, int>> order;
    QObject::connect(m_pStorage.get(), &TBattleListControllerStorage::widgetHidden,
                     [&](int type) { order.emplace_back('h', type); });
    QObject::connect(m_pStorage.get(), &TBattleListControllerStorage::widgetVisible,
                     [&](int type) { order.emplace_back('v', type); });

    QSignalSpy published(pNew.get(), &TBattleListController::publishGameAction);
    // The controller changes nothing itself: it publishes an action, and the flag moves once the
    // storage is given that action, here by hand.
    pNew->requestMakePrimary();
    ASSERT_EQ(published.count(), 1);
    m_pStorage->handleGameAction(actionsOf(published).front());

    // The old primary list is reported hidden before the new one is reported visible, both as
    // widget type 1. A listener that keeps one flag for each type ends with the right value only
    // in this order.
    EXPECT_EQ(order, (std::vector<std::pair<char, int>>{{'h', 1}, {'v', 1}}));
    EXPECT_FALSE(pOld->isPrimary());
    EXPECT_TRUE(pNew->isPrimary());
    EXPECT_EQ(m_pStorage->primaryBattleList(), pNew);
    // The old list tells its page that it lost the flag. How many signals that takes is left open.
    EXPECT_GE(oldChanged.count(), 1);
}

TEST_F(BattleLists, aSessionChangeSavesAndClosesEveryList)
{
    togglePrimary();
    openSecondary(255);
    m_pStorage->battleLists().at(1)->toggleFilter(static_cast<int>(EBattleListWidgetFilterKey::HideMonsters));
    // The old session is held on to, because its options are read after m_pSession has moved to
    // the new one.
    const auto pOldSession = m_pSession;
    QSignalSpy hidden(m_pStorage.get(), &TBattleListControllerStorage::widgetHidden);
    m_pSession = makeSession();
    m_pStorage->setGameSession(m_pSession);
    EXPECT_TRUE(m_pStorage->battleLists().empty());
    EXPECT_FALSE(m_pStorage->primaryBattleList());
    // Two lists were closed, but one hidden signal came: the secondary list has none to report in
    // this change.
    EXPECT_EQ(hidden.count(), 1);
    const auto& saved = pOldSession->characterConfigurationManager->sidebarOptions()->getBattleListsOptions();
    // Both lists were written to the old character's options under the ids they had while open,
    // with the filter changed just before.
    ASSERT_EQ(saved.count(1), 1u);
    EXPECT_TRUE(saved.at(1).filters.contains(EBattleListWidgetFilterKey::HideMonsters));
    EXPECT_TRUE(saved.at(0).isPrimary);
    // Nothing was stored into the new character's options.
    EXPECT_EQ(options().getBattleListsOptions().count(1), 0u);
}

TEST_F(BattleLists, aListsOptionsSortMenuRenameAndFilters)
{
    togglePrimary();
    const auto pList = m_pStorage->primaryBattleList();
    // A fresh list stored its defaults at once.
    const auto stored = [&] { return options().getBattleListsOptions().at(0); };
    EXPECT_EQ(stored().sortOrder, (QList<EBattleListSortOrder>{EBattleListSortOrder::ByAgeAscending}));
    EXPECT_TRUE(stored().filters.isEmpty());
    EXPECT_FALSE(stored().showFilters);

    // Sorting by name descending stores (7, 0) and checks that entry.
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), nullptr);
    // The list fills the global menu, so the test puts its own there to read the entries. It has
    // to be taken out again at the end, before pMenu goes out of scope.
    setGlobalContextMenu(pMenu);
    pList->onShowConfigurationMenu();
    // An entry is found by its translated text, and null means the menu does not offer it. The
    // menu is filled anew each time it is shown, so entries are looked up again and not kept.
    const auto entry = [&](const char* textId) -> TContextMenuEntryItem* {
        for (QObject* pObject : pMenu->entries()) {
            auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pObject);
            if (pEntry && pEntry->text() == qtTrId(textId))
                return pEntry;
        }
        return nullptr;
    };
    ASSERT_TRUE(entry("battlelist_open_secondary"));
    // The premium note stands beside the entry only for a player without premium.
    EXPECT_EQ(entry("battlelist_open_secondary")->shortcutString(), QString());
    m_pPremium->setPremiumTime(false, 0);
    // Premium is read when the menu is built, so the menu has to be shown again after each change
    // to see its effect.
    pList->onShowConfigurationMenu();
    EXPECT_EQ(entry("battlelist_open_secondary")->shortcutString(), qtTrId("context_premium_feature"));
    m_pPremium->setPremiumTime(true, 0);
    pList->onShowConfigurationMenu();
    EXPECT_EQ(entry("battlelist_open_secondary")->shortcutString(), QString());
    // The list is already the primary one, so the menu has no entry to make it that.
    EXPECT_FALSE(entry("battlelist_make_primary"));
    ASSERT_TRUE(entry("battlelist_configure_menuentry_sortby_name_descending"));
    // Sending the entry's signal stands for the player choosing it.
    emit entry("battlelist_configure_menuentry_sortby_name_descending")->triggered();
    // The chosen key goes to the front and the former one stays behind it, where it decides
    // between creatures of the same name.
    EXPECT_EQ(stored().sortOrder, (QList<EBattleListSortOrder>{EBattleListSortOrder::ByNameDescending,
                                                               EBattleListSortOrder::ByAgeAscending}));
    pList->onShowConfigurationMenu();
    // The check mark belongs to the first key. The age key is still in the list as the second one
    // but is shown unchecked.
    EXPECT_TRUE(entry("battlelist_configure_menuentry_sortby_name_descending")->checked());
    EXPECT_FALSE(entry("battlelist_configure_menuentry_sortby_age_ascending")->checked());

    // Toggling a filter twice restores the list; each toggle saves.
    const int key = static_cast<int>(EBattleListWidgetFilterKey::HidePlayers);
    pList->toggleFilter(key);
    EXPECT_TRUE(stored().filters.contains(EBattleListWidgetFilterKey::HidePlayers));
    // The filter has to reach the proxy as well as the stored options; with the options alone the
    // rows would not change until the list is opened again.
    EXPECT_TRUE(pList->proxy()->options().filters.contains(EBattleListWidgetFilterKey::HidePlayers));
    pList->toggleFilter(key);
    EXPECT_TRUE(stored().filters.isEmpty());

    // "a&b" is stored escaped once and shown as stored; the dialog gets it plain.
    pList->onNewNameEntered(QStringLiteral("a&b"));
    // The ampersand becomes "&amp;" a single time. Escaping again at a later step would give
    // "a&amp;amp;b" here.
    EXPECT_EQ(stored().name, "a&amp;b");
    EXPECT_EQ(pList->name(), "a&amp;b");
    EXPECT_EQ(unescapeBattleListName(pList->name()), "a&b");
    pList->requestEditName();
    EXPECT_EQ(pList->renameDialog()->enteredText(), "a&b");
    // The dialog is finished before the next name is entered straight through the controller.
    pList->renameDialog()->finish();
    pList->onNewNameEntered(QString());
    EXPECT_TRUE(pList->name().isEmpty());
    // An emptied name is kept empty, and the widget falls back to its ordinary caption.
    EXPECT_EQ(pList->widgetQuickItem()->property("caption").toString(), qtTrId("battlelist_caption"));
    setGlobalContextMenu(nullptr);
}

// The filter buttons show a picture each, one of their own, loaded from the
// client's graphics: without one they are blank squares nobody can tell apart.
TEST_F(BattleLists, everyFilterButtonShowsItsOwnPicture)
{
    togglePrimary();
    const auto pList = m_pStorage->primaryBattleList();
    ASSERT_TRUE(pList);
    QQuickItem* pWidget = pList->widgetQuickItem();
    QQuickItem* pShowFilters = findItem(pWidget, QStringLiteral("filterButtonsButton"));
    ASSERT_NE(pShowFilters, nullptr);
    // The filter buttons are hidden at first and can be found visible only after this click.
    ASSERT_TRUE(QMetaObject::invokeMethod(pShowFilters, "clicked"));
    ASSERT_TRUE(pList->filterButtonsVisible());

    std::set<QString> sources;
    // The keys run from 0 to 10 without a gap, and each button carries its key in its object name.
    for (int key = 0; key < 11; ++key) {
        SCOPED_TRACE(key);
        QQuickItem* pButton = findItem(pWidget, QStringLiteral("filterButton%1").arg(key));
        ASSERT_NE(pButton, nullptr);
        EXPECT_TRUE(pButton->isVisible());
        QQuickItem* pImage = findItem(pButton, QStringLiteral("filterImage"));
        ASSERT_NE(pImage, nullptr);
        const QString source = pImage->property("source").toUrl().toString();
        // insert reports false in second when the address was already in the set, so two buttons
        // with the same picture fail here.
        EXPECT_TRUE(sources.insert(source).second) << source.toStdString();
        // 1 is Image.Ready; a missing file is 3, Error.
        EXPECT_TRUE(QTest::qWaitFor([pImage] { return pImage->property("status").toInt() == 1; }))
            << source.toStdString();
        // A loaded picture has a size of its own, and it has to fit the button in both directions.
        EXPECT_GT(pImage->implicitWidth(), 0);
        EXPECT_LE(pImage->implicitWidth(), pButton->width());
        EXPECT_LE(pImage->implicitHeight(), pButton->height());
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The filter buttons open above the rows: the list keeps room for one
// whole row, growing the widget where it must.
TEST_F(BattleLists, theFilterButtonsLeaveRoomForAWholeRow)
{
    togglePrimary();
    const auto pList = m_pStorage->primaryBattleList();
    ASSERT_TRUE(pList);
    QQuickItem* pWidget = pList->widgetQuickItem();
    QQuickItem* pRows = findItem(pWidget, QStringLiteral("battleListRows"));
    QQuickItem* pFirstFilter = findItem(pWidget, QStringLiteral("filterButton0"));
    ASSERT_NE(pRows, nullptr);
    ASSERT_NE(pFirstFilter, nullptr);
    // The column of the filter buttons' rows.
    QQuickItem* pFilters = pFirstFilter->parentItem()->parentItem();
    ASSERT_NE(pFilters, nullptr);
    const qreal rowHeight = pWidget->property("entryHeight").toReal();
    ASSERT_GT(rowHeight, 0);
    ASSERT_GE(pRows->height(), rowHeight) << "a fresh list shows a row";
    // The height is taken before the buttons open; the widget has to be higher than this
    // afterwards.
    const qreal widgetHeight = pWidget->height();

    ASSERT_TRUE(QMetaObject::invokeMethod(findItem(pWidget, QStringLiteral("filterButtonsButton")), "clicked"));
    ASSERT_TRUE(pList->filterButtonsVisible());
    // The layout needs some turns of the event loop. Without this wait the next check could
    // measure the rows before the filters took their space, and pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFilters->isVisible() && pFilters->height() > 0; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRows->height() >= rowHeight; }))
        << "rows " << pRows->height() << " under filters " << pFilters->height();
    EXPECT_GT(pWidget->height(), widgetHeight);
    // Both stay inside the widget's content.
    QQuickItem* pContent = findItem(pWidget, QStringLiteral("widgetContent"));
    ASSERT_NE(pContent, nullptr);
    // The rows' rectangle is mapped into the content's coordinates. Growing past the content's
    // lower edge would give the rows their height but hide part of it.
    EXPECT_LE(pRows->mapRectToItem(pContent, QRectF(0, 0, pRows->width(), pRows->height())).bottom(),
              pContent->height());
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(BattleLists, partyMenuAndTheStoreWithoutPremium)
{
    // The party list opens here without a primary list, as premium is on.
    m_pStorage->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(2));
    const auto pParty = m_pStorage->partyBattleList();
    ASSERT_TRUE(pParty);
    EXPECT_TRUE(pParty->isPartyView());
    EXPECT_EQ(pParty->widgetQuickItem()->property("caption").toString(), qtTrId("battlelist_party_caption"));
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), nullptr);
    setGlobalContextMenu(pMenu);
    pParty->onShowConfigurationMenu();
    QStringList texts;
    for (QObject* pObject : pMenu->entries())
        texts.append(qobject_cast<TContextMenuEntryItem*>(pObject)->text());
    // The party list can neither become primary nor open further lists from its menu, so both
    // entries have to be absent.
    EXPECT_FALSE(texts.contains(qtTrId("battlelist_open_secondary")));
    EXPECT_FALSE(texts.contains(qtTrId("battlelist_make_primary")));
    setGlobalContextMenu(nullptr);

    QSignalSpy published(pParty.get(), &TBattleListController::publishGameAction);
    // The same request is made once with and once without premium. The list itself picks the
    // action: 74 with premium, 219, which leads to the store, without.
    pParty->requestOpenSecondaryBattleList();
    m_pPremium->setPremiumTime(false, 0);
    pParty->requestOpenSecondaryBattleList();
    const auto actions = actionsOf(published);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->type(), 74);
    EXPECT_EQ(actions[1]->type(), 219);
}

// A battle-list entry offers looking at and attacking its creature.
class TLookOrAttackProvider : public creatures::TBattleListGameActionProvider
{
public:
    TLookOrAttackProvider()
        : creatures::TBattleListGameActionProvider(nullptr)
    {
    }
    // The creature id is ignored and both actions are always offered. Which of them a click
    // publishes is thus decided by the mouse mapper alone.
    std::vector<input::TGameActionPtr> getBattleListGameActions(std::uint32_t) const override
    {
        return {std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::Look),
                std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::Attack)};
    }
};

class TSessionWithBattleListActions : public orvan::testsupport::TFakeGameSession
{
public:
    // The lists ask the session for the provider, and a test can exchange pProvider before it
    // hands the session over.
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override
    {
        return pProvider;
    }
    std::shared_ptr<creatures::TBattleListGameActionProvider> pProvider = std::make_shared<TLookOrAttackProvider>();
};

TEST_F(BattleLists, aClickOnAnEntryIsMappedForTheListsOwnArea)
{
    // The classic scheme attacks on a left click in a battle list and looks
    // in the party list: which the list gets shows the area it asked for.
    auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
    pMapper->selectControlScheme(input::EControlScheme::CLASSIC);
    auto pSession = std::make_shared<TSessionWithBattleListActions>();
    // The three parts are shared with the session from SetUp, so options() still reads the options
    // these lists write to.
    pSession->characterConfigurationManager = m_pSession->characterConfigurationManager;
    pSession->creatureStorage = m_pSession->creatureStorage;
    pSession->unjustifiedPointsStorage = m_pSession->unjustifiedPointsStorage;
    // The new storage is complete before the assignment deletes the one from SetUp, so for a
    // moment both exist on the same sidebars. Session and premium have to be set again, since they
    // belonged to the old one.
    m_pStorage = std::make_unique<TBattleListControllerStorage>(m_pSidebars, pMapper, item("dialogPlaceholder"),
                                                                m_pEngine.get());
    m_pStorage->setGameSession(pSession);
    m_pStorage->setPremiumTimeStorage(m_pPremium);
    togglePrimary();
    m_pStorage->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(2));
    const auto pPrimary = m_pStorage->primaryBattleList();
    const auto pParty = m_pStorage->partyBattleList();
    ASSERT_TRUE(pPrimary && pParty);

    struct TCase
    {
        std::shared_ptr<TBattleListController> pList;
        input::EGameActionType published;
    };
    // Same click, same actions on offer, two results: the primary list asks for the battle-list
    // area and gets Attack, the party list for its own area and gets Look.
    for (const TCase& c :
         {TCase{pPrimary, input::EGameActionType::Attack}, TCase{pParty, input::EGameActionType::Look}}) {
        SCOPED_TRACE(c.pList->isPartyView() ? "party list" : "battle list");
        QSignalSpy published(c.pList.get(), &TBattleListController::publishGameAction);
        c.pList->onCreatureClicked(7, Qt::LeftButton, Qt::NoModifier);
        const auto actions = actionsOf(published);
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0]->type(), input::toNumber(c.published));
    }
    // The storage lives on until TearDown, while this session is a local of the test, so the lists
    // are taken off it here.
    m_pStorage->setGameSession(nullptr);
}

// Every creature offers a hover action of its own besides looking, and the
// context menu.
class THoverProvider : public creatures::TBattleListGameActionProvider
{
public:
    THoverProvider()
        : creatures::TBattleListGameActionProvider(nullptr)
    {
    }
    std::vector<input::TGameActionPtr> getBattleListGameActions(std::uint32_t creatureId) const override
    {
        // Id 0 means that no creature is under the pointer. Without actions nothing is published
        // for it.
        if (creatureId == 0)
            return {};
        // The action of type 37 carries the creature's id; the test picks it out by that number to
        // see which entry is hovered.
        return {std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::Look),
                std::make_shared<input::TGameActionCreature>(37, creatureId),
                std::make_shared<input::TGameActionContextMenu>()};
    }
};

// The entry under the pointer is hovered, except while an entry's context
// menu is open: then that entry stays hovered until the menu closes.
TEST_F(BattleLists, theHoverFollowsThePointerButStaysOnAnEntryWhoseMenuIsOpen)
{
    auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    // The scheme has this one binding, for the right button without modifier in a battle list, so
    // no other click is mapped in this test.
    pMapper->addControlScheme(input::EControlScheme::CLASSIC,
                              {{input::EMouseInputArea::BATTLE_LIST, Qt::RightButton, Qt::NoModifier, {2}}});
    auto pSession = std::make_shared<TSessionWithBattleListActions>();
    // The provider is replaced before the session is set, so the lists never see the default one.
    pSession->pProvider = std::make_shared<THoverProvider>();
    pSession->characterConfigurationManager = m_pSession->characterConfigurationManager;
    pSession->creatureStorage = m_pSession->creatureStorage;
    pSession->unjustifiedPointsStorage = m_pSession->unjustifiedPointsStorage;
    m_pStorage = std::make_unique<TBattleListControllerStorage>(m_pSidebars, pMapper, item("dialogPlaceholder"),
                                                                m_pEngine.get());
    m_pStorage->setGameSession(pSession);
    togglePrimary();
    const auto pList = m_pStorage->primaryBattleList();
    ASSERT_TRUE(pList);
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), nullptr);
    setGlobalContextMenu(pMenu);
    QSignalSpy published(pList.get(), &TBattleListController::publishGameAction);
    // Returns the creatures hovered since the last call: it keeps the actions of type 37 and
    // empties the spy at the end, so that each check below judges one step only.
    const auto hovered = [&] {
        std::vector<quint32> ids;
        for (const auto& pAction : actionsOf(published)) {
            if (pAction->type() == 37)
                ids.push_back(dynamic_cast<const input::TGameActionCreature&>(*pAction).getCreatureId());
        }
        // The ids are already copied, so clearing here loses nothing that was asked for.
        published.clear();
        return ids;
    };
    // The page reports the pointer through its signal.
    const auto point = [&](int creatureId) {
        ASSERT_TRUE(QMetaObject::invokeMethod(pList->widgetQuickItem(), "currentlyHoveredCreatureChanged",
                                              Q_ARG(int, creatureId)));
    };

    point(7);
    EXPECT_EQ(hovered(), std::vector<quint32>{7});
    // The pointer is still on 7 when the menu opens for 9, and the hover has to jump to 9 at once.
    pList->onCreatureClicked(9, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(hovered(), std::vector<quint32>{9}) << "the menu's entry";
    ASSERT_FALSE(pMenu->entries().isEmpty());
    // The pointer's report for 7 arrives while the menu is open. It is remembered, but what is
    // published is 9 again.
    point(7);
    EXPECT_EQ(hovered(), std::vector<quint32>{9}) << "still the menu's entry";
    // With the menu closed the remembered 7 is published, without the pointer having moved again.
    emit pMenu->contextMenuClosed();
    EXPECT_EQ(hovered(), std::vector<quint32>{7}) << "back to the pointer";
    // A second close signal must find no listener left from the first menu, otherwise 7 would be
    // published again.
    emit pMenu->contextMenuClosed();
    EXPECT_TRUE(hovered().empty()) << "heard once";
    // The pointer leaves the rows: the provider has no actions for 0, so no hover action follows.
    point(0);
    EXPECT_TRUE(hovered().empty());
    setGlobalContextMenu(nullptr);
    m_pStorage->setGameSession(nullptr);
}

TEST(SidebarLayoutCounts, storedListsCappedAndNarrowWindows)
{
    // The sidebars in these layouts are empty, because the calculation uses their number and not
    // what stands in them.
    const auto layout = [](int lists, int left) {
        config::TSidebarWidgetsManagerOptions options;
        for (int i = 0; i < lists; ++i)
            options.sidebars.append(QList<config::TSidebarWidgetEntry>{});
        options.leftSidebarCount = left;
        return options;
    };
    const struct
    {
        int lists;
        int left;
        qreal width;
        // The pair is right count, then left count.
        std::pair<int, int> counts;
        qreal sideActionBars = 0;
    } cases[] = {
        {0, 0, 1000, {1, 0}}, // nothing stored: one right sidebar
        {3, 1, 700, {1, 0}},  // 240 + 3 x 176 = 768 pixels needed
        {3, 1, 768, {2, 1}},
        {3, 3, 2000, {3, 0}}, // left count not below the lists: all right
        {3, 5, 2000, {3, 0}},
        {1000, 0, 0, {100, 0}},     // no width yet: capped at the right side's ids
        {1000, 900, 0, {100, 155}}, // and at the left side's
        {1000, 900, 800, {1, 0}},
        {3, -4, 2000, {3, 0}},
        // Six side action bars take 212 pixels beside the map.
        {4, 2, 1155, {1, 0}, 212},
        {4, 2, 1156, {2, 2}, 212},
        {4, 2, 0, {2, 2}, 212}, // no width yet
    };
    // A sidebar takes 176 pixels and the map keeps 240. For four sidebars beside 212 pixels of
    // action bars that is 240 + 4 x 176 + 212 = 1156, so 1156 opens two on each side and 1155
    // falls back to one right sidebar, not to three. A width of 0 skips this check and leaves the
    // caps, 100 on the right and 155 on the left. The right count is what the left one leaves
    // over, as in 1000 - 900 = 100.
    for (const auto& c : cases)
        EXPECT_EQ(TSidebarWidgetsManager::sidebarCountsForLayout(layout(c.lists, c.left), c.width, c.sideActionBars),
                  c.counts)
            << c.lists << " lists, " << c.left << " left, width " << c.width << ", side action bars "
            << c.sideActionBars;
}

// The manager hands its published actions back to itself, as the client's
// router does.
class SidebarWidgets : public BattleLists
{
protected:
    void SetUp() override
    {
        // The base SetUp builds premium, session and a battle-list storage; the first two are used
        // again here.
        BattleLists::SetUp();
        // Widgets such as the skull display load their pictures through these providers, so they
        // are registered before any widget is made.
        orvan::shared::registerImageProviders(*m_pEngine);
        // The manager has a battle-list storage of its own on the same sidebars, so the inherited
        // one goes. From here on m_pStorage is null, and the helpers that use it, such as
        // togglePrimary, openSecondary, openIds and closeList, cannot be called in this fixture;
        // tests go through lists() and m_pWidgets.
        m_pStorage.reset();
        m_pWidgets = std::make_unique<TSidebarWidgetsManager>(m_pSidebars, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                              item("dialogPlaceholder"), m_pEngine.get());
        // Without this loop a button on a widget would publish its toggle and nothing would open
        // or close.
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, m_pWidgets.get(),
                         &TSidebarWidgetsManager::handleGameAction);
        // Premium is set before the session, so it is known when the session brings widgets to
        // open.
        m_pWidgets->setPremiumTimeStorage(m_pPremium);
        m_pWidgets->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The manager and its widgets have to go before the base class drops the sidebars and the
        // session.
        m_pWidgets.reset();
        BattleLists::TearDown();
    }
    // The reference is good as long as m_pWidgets holds this manager.
    TBattleListControllerStorage& lists() const { return m_pWidgets->battleListStorage(); }
    // Gives null while no widget of the kind is open, which the tests use to check that one was
    // closed.
    TSidebarWidgetControllerBase* widgetOf(config::EWidgetType type) const { return m_pWidgets->widget(type); }
    // Each inner list is one sidebar with the ids of its battle lists from top to bottom. The
    // right sidebars come first, and the last `left` lists are the left ones. So layoutOf({{254,
    // 1}, {2}, {3}}, 1) is two right sidebars and one left. 254 is the stored id for the primary
    // list.
    static config::TSidebarWidgetsManagerOptions layoutOf(const QList<QList<int>>& sidebars, int left)
    {
        config::TSidebarWidgetsManagerOptions layout;
        for (const auto& ids : sidebars) {
            QList<config::TSidebarWidgetEntry> entries;
            for (const int id : ids)
                entries.append({config::EWidgetType::BattleList, id});
            layout.sidebars.append(entries);
        }
        layout.leftSidebarCount = left;
        return layout;
    }
    // Shows for each open list the sidebar it stands in. Right sidebars count from 0, left ones
    // from 100.
    std::map<TBattleListID, TSidebarID> placement() const
    {
        std::map<TBattleListID, TSidebarID> result;
        for (const auto& [id, pList] : lists().battleLists())
            result[id] = pList->parentSidebarId();
        return result;
    }
    void resizeWidth(int width) { ASSERT_TRUE(resizeWindow(width, 600)); }

    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets;
};

TEST_F(SidebarWidgets, restoreOpensTheStoredListsInTheirSidebars)
{
    // Three sidebars need 240 + 3 x 176 = 768 pixels, so 1200 has room for them all.
    resizeWidth(1200);
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(0);
    // Setting the layout on the options is what starts the restore; the manager listens to them.
    options().setSidebarWidgetsManagerOptions(layoutOf({{254, 1}, {2}, {3}}, 1));
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 2);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 1);
    // The stored 254 opens as the primary list with id 0. List 3 is in the last of three sidebars,
    // and with a left count of 1 that is the first left one, 100.
    EXPECT_EQ(placement(), (std::map<TBattleListID, TSidebarID>{{0, 0}, {1, 0}, {2, 1}, {3, 100}}));
    EXPECT_TRUE(lists().battleLists().at(0)->isPrimary());
    EXPECT_FALSE(m_pWidgets->isRestoring());

    // The sidebars report the new placement a moment later and the layout
    // is stored as it now is, with the primary list under its own id; a
    // restore of that layout changes nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return options().getSidebarWidgetsManagerOptions() == layoutOf({{0, 1}, {2}, {3}}, 1);
    }));
    // A restore that closed and reopened the lists would end in the same placement, so the hidden
    // signals are watched too.
    QSignalSpy hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    m_pWidgets->restoreSidebarConfigurationFromOptions();
    EXPECT_TRUE(hidden.isEmpty());
    EXPECT_EQ(lists().battleLists().size(), 4u);
}

TEST_F(SidebarWidgets, narrowWindowsEmptyLayoutsAndLeftCountsOfAllLists)
{
    // 700 pixels are fewer than the 768 three sidebars need, so one right sidebar opens and with
    // it only the first stored list.
    resizeWidth(700);
    options().setSidebarWidgetsManagerOptions(layoutOf({{254}, {1}, {2}}, 1));
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 1);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 0);
    EXPECT_EQ(placement(), (std::map<TBattleListID, TSidebarID>{{0, 0}}));

    resizeWidth(1200);
    // A left count of 2 for two sidebars would leave none on the right. It is then ignored and
    // both open on the right.
    options().setSidebarWidgetsManagerOptions(layoutOf({{254}, {1}}, 2));
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 2);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 0);
    EXPECT_EQ(placement(), (std::map<TBattleListID, TSidebarID>{{0, 0}, {1, 1}}));

    // An empty layout closes the lists that were open but leaves one right sidebar standing.
    options().setSidebarWidgetsManagerOptions(layoutOf({}, 0));
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 1);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 0);
    EXPECT_TRUE(lists().battleLists().empty());
}

TEST_F(SidebarWidgets, aDamagedLayoutOfAThousandListsInAWindowWithoutWidth)
{
    // The width is unknown here, so it cannot limit the sidebars, and what holds are the highest
    // counts for each side.
    m_pWindow->resize(0, 0);
    item("dialogPlaceholder")->setWidth(0);
    QList<QList<int>> sidebars;
    // The ids repeat: i % 20 gives 0 to 19 fifty times over. A list that is already open may not
    // be opened again, so at most 20 can result.
    for (int i = 0; i < 1000; ++i)
        sidebars.append(QList<int>{i % 20});
    options().setSidebarWidgetsManagerOptions(layoutOf(sidebars, 900));
    EXPECT_LE(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), TSidebarWidgetsManager::maximumRightSidebars);
    EXPECT_LE(m_pSidebars->sidebarCount(TSidebarManager::LEFT), TSidebarWidgetsManager::maximumLeftSidebars);
    // Every sidebar has to have an id its side provides, even at the highest counts.
    for (const auto& [id, pSidebar] : m_pSidebars->sidebars())
        EXPECT_TRUE(m_pSidebars->isValidSidebarId(id)) << id;
    EXPECT_LE(lists().battleLists().size(), 20u);
}

TEST_F(SidebarWidgets, theStoredLayoutLeavesOutWidgetsWithoutAPlace)
{
    resizeWidth(1200);
    options().setSidebarWidgetsManagerOptions(layoutOf({{254, 1, 2}}, 0));
    ASSERT_EQ(lists().battleLists().size(), 3u);
    // The widget pane numbers its widgets from 1; 0 and -1 are not in place.
    lists().battleLists().at(1)->widgetQuickItem()->setProperty("identifier", 0);
    // List 1 is still open, yet the layout leaves it out, as its widget has no place in the pane.
    // The lists beside it stay in.
    const auto layout = m_pWidgets->currentLayout();
    ASSERT_EQ(layout.sidebars.size(), 1);
    QList<qint32> ids;
    for (const auto& entry : layout.sidebars.front())
        ids.append(entry.instance);
    EXPECT_FALSE(ids.contains(1));
    EXPECT_TRUE(ids.contains(0));
}

TEST_F(SidebarWidgets, aSessionChangeSavesTheListsStoresNoLayoutAndLeavesOneSidebar)
{
    resizeWidth(1200);
    options().setSidebarWidgetsManagerOptions(layoutOf({{254}, {1}}, 1));
    ASSERT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 1);
    lists().battleLists().at(1)->toggleFilter(static_cast<int>(EBattleListWidgetFilterKey::HideNPCs));
    const auto pOld = m_pSession;
    // This copy is taken before the change; read afterwards, old and new value would be the same
    // object's.
    const auto storedBefore = pOld->characterConfigurationManager->sidebarOptions()->getSidebarWidgetsManagerOptions();

    // m_pSession moves on first, while pOld keeps the old options alive for the checks.
    m_pSession = makeSession();
    m_pWidgets->setGameSession(m_pSession);
    EXPECT_TRUE(lists().battleLists().empty());
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 1);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 0);
    const auto& oldOptions = *pOld->characterConfigurationManager->sidebarOptions();
    // Closing the lists and sidebars is part of the change and must not be stored as the old
    // character's layout; otherwise the next login would open an empty sidebar.
    EXPECT_FALSE(config::TSidebarOptions::layoutDiffers(oldOptions.getSidebarWidgetsManagerOptions(), storedBefore));
    EXPECT_TRUE(oldOptions.getBattleListsOptions().at(1).filters.contains(EBattleListWidgetFilterKey::HideNPCs));
}

TEST_F(SidebarWidgets, nothingIsStoredForTheNextCharacterBeforeItsFilesAreRead)
{
    resizeWidth(1200);
    // The layout is stored only for a character whose configuration was loaded, so the first one
    // is loaded to show the difference to the second.
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(0);
    options().setSidebarWidgetsManagerOptions(layoutOf({{254}, {1}}, 1));
    ASSERT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 1);

    // The session change takes the sidebars back to one; they report it a
    // moment later, while the next character's files are still unread.
    QSignalSpy reported(m_pSidebars.get(), &TSidebarManager::widgetConfigurationChanged);
    // The new session's configuration stays unloaded until further down, which is the time span
    // this test is about.
    m_pSession = makeSession();
    m_pWidgets->setGameSession(m_pSession);
    // Waiting for the report makes sure that the moment at which a layout could be stored has come
    // before the options are checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }));
    EXPECT_FALSE(config::TSidebarOptions::layoutDiffers(options().getSidebarWidgetsManagerOptions(),
                                                        config::TSidebarOptions::defaultSidebarLayout()));

    // A character without a file starts with the primary list, and from
    // then on the layout is stored.
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(7);
    ASSERT_EQ(lists().battleLists().size(), 1u);
    EXPECT_TRUE(lists().battleLists().begin()->second->isPrimary());
    // With the files read, the sidebars' later report is stored: one right sidebar with the
    // primary list under id 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return options().getSidebarWidgetsManagerOptions() == layoutOf({{0}}, 0); }));
}

TEST_F(SidebarWidgets, unjustifiedPointsToggleShowsTheServersValuesAndSkulls)
{
    resizeWidth(1200);
    QSignalSpy visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    const auto toggle = [&] { m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(4)); };
    toggle();
    // A kind's controller comes back as the base class, so the cast checks the kind and gives
    // access to its own values.
    auto* pWidget = dynamic_cast<TUnjustifiedPointsWidgetController*>(widgetOf(config::EWidgetType::UnjustifiedPoints));
    ASSERT_TRUE(pWidget);
    EXPECT_EQ(visible.count(), 1);
    EXPECT_NE(pWidget->parentSidebarId(), noSidebarID);
    // No player creature yet: nothing to show.
    EXPECT_EQ(pWidget->currentSkullSource(), QString());
    EXPECT_EQ(pWidget->nextSkullSource(), QString());
    EXPECT_FLOAT_EQ(pWidget->progressDay(), 0.0f);

    m_pSession->playerCreature = m_pSession->creatureStorage->createCreature(1);
    QSignalSpy display(pWidget, &TUnjustifiedPointsWidgetController::displayDataChanged);
    // The creature is already in the storage; the session's signal tells the widget that it is the
    // player's.
    emit m_pSession->playerCreatureAddedToCreatureStorage(m_pSession->playerCreature);
    EXPECT_EQ(display.count(), 1);
    m_pSession->unjustifiedPointsStorage->setUnjustifiedPoints(50, 2, 0, 5, 100, 9, 3);
    // One signal for the player's creature and one for the new points make two.
    EXPECT_EQ(display.count(), 2);
    // The points arrive as whole percents and are shown as fractions: 50 becomes 0.5 for the day
    // and 0 stays 0 for the week. The values 9 and 3 occur once among the arguments, so a mix-up
    // would be seen.
    EXPECT_FLOAT_EQ(pWidget->progressDay(), 0.5f);
    EXPECT_FLOAT_EQ(pWidget->progressWeek(), 0.0f);
    EXPECT_EQ(pWidget->fullKillsToNextSkullMonth(), 9u);
    EXPECT_EQ(pWidget->skullDuration(), 3u);

    // Marks 0 and 3 show no current skull and announce picture 3 as the next. Mark 4 shows picture
    // 3 with 4 to follow, and mark 5 shows picture 4 and stays there. A picture's number is thus
    // one below the mark it stands for.
    const struct
    {
        std::uint8_t mark;
        const char* current;
        const char* next;
    } skulls[] = {
        {0, "", "image://creaturestateflags-playerkiller/3"},
        {3, "", "image://creaturestateflags-playerkiller/3"},
        {4, "image://creaturestateflags-playerkiller/3", "image://creaturestateflags-playerkiller/4"},
        {5, "image://creaturestateflags-playerkiller/4", "image://creaturestateflags-playerkiller/4"},
    };
    for (const auto& skull : skulls) {
        m_pSession->playerCreature->setPlayerKillerFlag(skull.mark);
        EXPECT_EQ(pWidget->currentSkullSource(), QString::fromLatin1(skull.current)) << int(skull.mark);
        EXPECT_EQ(pWidget->nextSkullSource(), QString::fromLatin1(skull.next)) << int(skull.mark);
    }

    // The height is never stored; toggling again closes with the options saved.
    pWidget->minimize();
    // Closing ends the controller, so pWidget may not be used after this toggle; the checks below
    // ask the manager and the options instead.
    toggle();
    EXPECT_FALSE(widgetOf(config::EWidgetType::UnjustifiedPoints));
    EXPECT_EQ(options().getUnjustifiedPointsWidgetOptions().contentHeight, 0);
    EXPECT_FALSE(options().getUnjustifiedPointsWidgetOptions().contentMaximized);
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(hidden.front().front().toInt(), 4);

    // Opened after the ramp-up it is maximised whatever its options say.
    m_pSession->loginRampUpFinished = true;
    // The stored options still say minimised from the close above, so a maximised widget shows
    // that the finished ramp-up goes before them.
    toggle();
    ASSERT_TRUE(widgetOf(config::EWidgetType::UnjustifiedPoints));
    EXPECT_TRUE(widgetOf(config::EWidgetType::UnjustifiedPoints)->isMaximized());
}

TEST_F(SidebarWidgets, kindsWithoutControllerOpenNothingAndTheLayoutKeepsTheOthers)
{
    resizeWidth(1200);
    QSignalSpy visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    for (const int kind : {8})
        m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(kind));
    EXPECT_TRUE(visible.isEmpty());

    // The layout names three widgets: a battle list, the unjustified points and a container. The
    // manager opens the first two, and the current layout below lists exactly those.
    config::TSidebarWidgetsManagerOptions layout = layoutOf({{254}}, 0);
    layout.sidebars[0].append({config::EWidgetType::UnjustifiedPoints, 0});
    layout.sidebars[0].append({config::EWidgetType::Container, 0});
    options().setSidebarWidgetsManagerOptions(layout);
    ASSERT_TRUE(widgetOf(config::EWidgetType::UnjustifiedPoints));
    EXPECT_EQ(widgetOf(config::EWidgetType::UnjustifiedPoints)->parentSidebarId(), 0);
    const auto current = m_pWidgets->currentLayout();
    ASSERT_EQ(current.sidebars.size(), 1);
    ASSERT_EQ(current.sidebars[0].size(), 2);
    EXPECT_EQ(current.sidebars[0][1].widgetType, config::EWidgetType::UnjustifiedPoints);
}

TEST_F(SidebarWidgets, theImbuementTrackerAsksForDurationsWhileItIsShown)
{
    resizeWidth(1200);
    auto pHandler = std::make_shared<imbuing::TImbuingProtocolMessageHandler>(
        std::make_shared<imbuing::TImbuingStorage>(), std::make_shared<imbuing::TImbuementDurationsStorage>(), nullptr,
        nullptr);
    m_pSession->imbuingProtocolMessageHandler = pHandler;
    m_pSession->imbuementDurationsStorage = std::make_shared<imbuing::TImbuementDurationsStorage>();
    std::vector<bool> tracking;
    // Each request to start or stop the tracking leaves one bool, so the vector shows order and
    // number.
    QObject::connect(pHandler.get(), &imbuing::TImbuingProtocolMessageHandler::sendTrackImbuementsMessage,
                     [&](const auto& request) { tracking.push_back(request.enabled()); });
    // The session change closes every kind, the tracker too: the new session
    // hears the stop although no tracker was open.
    m_pWidgets->setGameSession(m_pSession);
    EXPECT_EQ(tracking, std::vector<bool>{false});
    tracking.clear();
    m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(23));
    ASSERT_TRUE(widgetOf(config::EWidgetType::ImbuementTracker));
    // The toggle that opens the tracker asks for durations, and the one that closes it stops them,
    // with one request each.
    EXPECT_EQ(tracking, std::vector<bool>{true});
    m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(23));
    EXPECT_FALSE(widgetOf(config::EWidgetType::ImbuementTracker));
    EXPECT_EQ(tracking, (std::vector<bool>{true, false}));
}

TEST_F(SidebarWidgets, theAnalyticsSelectorFollowsTheKindsAndThePremium)
{
    resizeWidth(1200);
    m_pPremium->setPremiumTime(false, 0);
    QSignalSpy published(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    // Without premium the hunting session analyser says so and opens nothing.
    m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(20));
    // The status line is the one action published. The manager gets it back through the fixture's
    // loop without anything following from it.
    ASSERT_EQ(published.count(), 1);
    const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(actionsOf(published).front());
    ASSERT_TRUE(pStatus);
    EXPECT_EQ(pStatus->getText(), qtTrId("battlelist_need_premium"));
    EXPECT_EQ(pStatus->getColor(), QColor(24, 114, 195));
    EXPECT_FALSE(widgetOf(config::EWidgetType::HuntingSessionAnalyser));

    m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(21));
    auto* pSelector =
        dynamic_cast<TAnalyticsSelectorWidgetController*>(widgetOf(config::EWidgetType::AnalyticsSelector));
    ASSERT_TRUE(pSelector);
    EXPECT_FALSE(pSelector->isPremium());
    // Without premium the hunting session button shows the premium picture.
    QQuickItem* pPremiumOnly = findItem(pSelector->widgetQuickItem(), QStringLiteral("premiumOnlyImage"));
    ASSERT_NE(pPremiumOnly, nullptr);
    EXPECT_TRUE(pPremiumOnly->isVisible());
    EXPECT_EQ(pPremiumOnly->property("source").toUrl(),
              QUrl(QStringLiteral("qrc:/images/cyclopedia-hunting-session-premium.png")));
    // The flags are read by property name, the way the page binds to them.
    for (const char* pFlag :
         {"lootTrackerVisible", "lootAnalyserVisible", "huntingSessionAnalyserVisible", "bossTrackerVisible"})
        EXPECT_FALSE(pSelector->property(pFlag).toBool()) << pFlag;

    QSignalSpy changed(pSelector, &TAnalyticsSelectorWidgetController::widgetVisibilityChanged);
    // The signal is sent by hand and no analyser is open: the selector goes by the manager's
    // signals, not by the widgets themselves.
    emit m_pWidgets->widgetVisible(static_cast<int>(config::EWidgetType::LootAnalyser));
    EXPECT_TRUE(pSelector->lootAnalyserVisible());
    emit m_pWidgets->widgetVisible(static_cast<int>(config::EWidgetType::Skills));
    // Skills has no button on the selector, yet its signal is passed on as well, so the count is 2
    // and not 1.
    EXPECT_EQ(changed.count(), 2);
    emit m_pWidgets->widgetHidden(static_cast<int>(config::EWidgetType::LootAnalyser));
    EXPECT_FALSE(pSelector->lootAnalyserVisible());

    // The page's buttons: each shows its own kind's flag and toggles its own kind.
    QQuickItem* pLootAnalyserButton = findItem(pSelector->widgetQuickItem(), QStringLiteral("selectorButton16"));
    QQuickItem* pTrackerButton = findItem(pSelector->widgetQuickItem(), QStringLiteral("selectorButton14"));
    ASSERT_TRUE(pLootAnalyserButton && pTrackerButton);
    // The click runs the whole round: the page calls the selector, which publishes a toggle, the
    // manager opens the kind and its visible signal sets the flag that checks the button.
    clickItem(pTrackerButton);
    EXPECT_TRUE(widgetOf(config::EWidgetType::LootTracker));
    EXPECT_TRUE(pTrackerButton->property("checked").toBool());
    EXPECT_FALSE(pLootAnalyserButton->property("checked").toBool());
    clickItem(pTrackerButton);
    EXPECT_FALSE(widgetOf(config::EWidgetType::LootTracker));
    EXPECT_FALSE(pTrackerButton->property("checked").toBool());

    // The hunting session button: the store without premium, a toggle with it.
    QSignalSpy buttons(pSelector, &TAnalyticsSelectorWidgetController::publishGameAction);
    QSignalSpy premium(pSelector, &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    // Three clicks are recorded in one spy with premium switched on between the first and the
    // second. The first gives action 219, the second a toggle of kind 20, the third one of kind
    // 13.
    pSelector->huntingSessionAnalyserButtonClicked();
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(premium.count(), 1);
    EXPECT_TRUE(pSelector->isPremium());
    EXPECT_FALSE(pPremiumOnly->isVisible());
    pSelector->huntingSessionAnalyserButtonClicked();
    pSelector->bossTrackerButtonClicked();
    const auto actions = actionsOf(buttons);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0]->type(), 219);
    const auto pToggle = std::dynamic_pointer_cast<input::TGameActionToggleWidget>(actions[1]);
    ASSERT_TRUE(pToggle);
    EXPECT_EQ(pToggle->getWidgetType(), 20);
    // 255 means that the player asked for no particular sidebar.
    EXPECT_EQ(pToggle->getValue(), 255);
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionToggleWidget>(actions[2])->getWidgetType(), 13);

    // Every button toggles its own kind.
    using S = TAnalyticsSelectorWidgetController;
    // Each pair is a button's method and the widget kind it must toggle. Premium is on by now, so
    // the hunting session button belongs in the table too.
    const std::pair<void (S::*)(), int> kinds[] = {
        {&S::lootTrackerButtonClicked, 14},         {&S::lootAnalyserButtonClicked, 16},
        {&S::wasteAnalyserButtonClicked, 17},       {&S::impactAnalyserButtonClicked, 18},
        {&S::damageInputAnalyserButtonClicked, 19}, {&S::huntingSessionAnalyserButtonClicked, 20},
        {&S::progressAnalyserButtonClicked, 15},    {&S::partyHuntAnalyserButtonClicked, 22},
        {&S::bossTrackerButtonClicked, 13},
    };
    for (const auto& [clicked, kind] : kinds) {
        // Clearing the spy first leaves one action for this button, which then has to carry this
        // button's kind.
        buttons.clear();
        (pSelector->*clicked)();
        const auto published = actionsOf(buttons);
        ASSERT_EQ(published.size(), 1u) << kind;
        const auto pKind = std::dynamic_pointer_cast<input::TGameActionToggleWidget>(published.front());
        ASSERT_TRUE(pKind) << kind;
        EXPECT_EQ(pKind->getWidgetType(), kind);
    }

    pSelector->saveWidgetOptions();
    EXPECT_EQ(options().getAnalyticsSelectorWidgetOptions().contentHeight, 0);
}

TEST_F(SidebarWidgets, theFeatureWidgetsOpenKeepTheirSizeAndTheAnalyserNeedsPremium)
{
    using W = config::EWidgetType;
    resizeWidth(1200);
    QSignalSpy visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    const auto toggle = [&](W kind) {
        m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(kind)));
    };
    const W kinds[] = {
        W::Skills, W::Prey, W::QuestTracker, W::BestiaryTracker, W::BosstiaryTracker, W::HuntingSessionAnalyser};
    for (const W kind : kinds) {
        toggle(kind);
        TSidebarWidgetControllerBase* pWidget = widgetOf(kind);
        ASSERT_TRUE(pWidget) << static_cast<int>(kind);
        // The page finds its controller through this property; all its bindings rest on it.
        EXPECT_EQ(pWidget->widgetQuickItem()->property("widgetController").value<QObject*>(), pWidget);
        EXPECT_NE(pWidget->parentSidebarId(), noSidebarID);
    }
    EXPECT_EQ(visible.count(), static_cast<int>(std::size(kinds)));
    EXPECT_TRUE(dynamic_cast<TSkillsWidgetController*>(widgetOf(W::Skills)));
    // One controller class serves both trackers, so the cast alone does not tell them apart and
    // the mode is checked too.
    EXPECT_EQ(dynamic_cast<TCreatureTrackerWidgetController*>(widgetOf(W::BosstiaryTracker))->widgetMode(),
              TCreatureTrackerWidgetController::Bosstiary);
    EXPECT_EQ(dynamic_cast<TCreatureTrackerWidgetController*>(widgetOf(W::BestiaryTracker))->widgetMode(),
              TCreatureTrackerWidgetController::Bestiary);

    // The prey widget opens the prey dialog on either page.
    auto* pPrey = dynamic_cast<TPreyWidgetController*>(widgetOf(W::Prey));
    QSignalSpy preyActions(pPrey, &TPreyWidgetController::publishGameAction);
    pPrey->requestOpenPreyDialog();
    pPrey->requestOpenPreyHuntingTasksDialog();
    ASSERT_EQ(preyActions.count(), 2);
    // The two requests differ in the page they carry: 0 for the prey page, 1 for the hunting
    // tasks.
    for (int page = 0; page < 2; ++page) {
        const auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenPreyDialog>(actionsOf(preyActions)[page]);
        ASSERT_TRUE(pOpen);
        EXPECT_EQ(pOpen->getValue(), page);
    }

    // Closing saves the size into the kind's own section; the next open
    // during the login keeps it.
    widgetOf(W::QuestTracker)->minimize();
    widgetOf(W::BosstiaryTracker)->minimize();
    // The second toggle of each kind closes it, and closing is what writes the minimised state
    // into the options.
    toggle(W::QuestTracker);
    toggle(W::BosstiaryTracker);
    EXPECT_FALSE(widgetOf(W::QuestTracker));
    EXPECT_FALSE(options().getQuestTrackerWidgetOptions().contentMaximized);
    EXPECT_FALSE(options().getBosstiaryTrackerWidgetOptions().contentMaximized);
    // The bestiary tracker was not minimised. If it shared a section with the bosstiary tracker,
    // this would be false now.
    EXPECT_TRUE(options().getBestiaryTrackerWidgetOptions().contentMaximized);
    toggle(W::QuestTracker);
    ASSERT_TRUE(widgetOf(W::QuestTracker));
    EXPECT_FALSE(widgetOf(W::QuestTracker)->isMaximized());

    // Losing premium closes the hunting session analyser without saving it.
    widgetOf(W::HuntingSessionAnalyser)->minimize();
    QSignalSpy hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    m_pPremium->setPremiumTime(false, 0);
    EXPECT_FALSE(widgetOf(W::HuntingSessionAnalyser));
    EXPECT_TRUE(options().getHuntingSessionAnalyserWidgetOptions().contentMaximized);
    // The spy began after the earlier closes, so this one signal is for the analyser, type 20.
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(hidden.front().front().toInt(), 20);

    // A session change closes every kind, the trackers too.
    m_pSession = makeSession();
    m_pWidgets->setGameSession(m_pSession);
    // The two trackers, the prey widget and the others must not stay open for the next character;
    // kinds already closed pass as well.
    for (const W kind : kinds)
        EXPECT_FALSE(widgetOf(kind)) << static_cast<int>(kind);
}

// With lens help on, the mouse over any widget shows that widget's help, in
// its texts, over the whole widget (its header too).
TEST_F(SidebarWidgets, everyWidgetShowsItsLensHelpOverItself)
{
    using W = config::EWidgetType;
    resizeWidth(1200);
    struct TCase
    {
        int kind;
        const char* caption;
        const char* text;
    };
    // Kind 2 is the party list, which has no widget of its own kind at the manager. Both creature
    // trackers use the bestiary texts.
    const TCase cases[] = {
        {static_cast<int>(W::Skills), "skills_caption", "skills_lensehelp"},
        {static_cast<int>(W::BattleList), "battlelist_caption", "battlelist_lenshelp"},
        {2, "battlelist_party_caption", "battlelist_party_lenshelp"},
        {static_cast<int>(W::Vip), "vip_caption", "vip_widget_lenshelp"},
        {static_cast<int>(W::UnjustifiedPoints), "unjustified_lenshelp_caption", "unjustified_lenshelp"},
        {static_cast<int>(W::QuestTracker), "quest_tracker_widget_lenshelp_caption", "quest_tracker_widget_lenshelp"},
        {static_cast<int>(W::BestiaryTracker), "bestiary_tracker_widget_lenshelp_caption",
         "bestiary_tracker_widget_lenshelp"},
        {static_cast<int>(W::BosstiaryTracker), "bestiary_tracker_widget_lenshelp_caption",
         "bestiary_tracker_widget_lenshelp"},
        {static_cast<int>(W::LootTracker), "loottracker_lenshelp_caption", "loottracker_lenshelp"},
        {static_cast<int>(W::XpAnalyser), "progress_lenshelp_caption", "progress_lenshelp"},
        {static_cast<int>(W::LootAnalyser), "loot_lenshelp_caption", "loot_lenshelp"},
        {static_cast<int>(W::WasteAnalyser), "waste_lenshelp_caption", "waste_lenshelp"},
        {static_cast<int>(W::ImpactAnalyser), "impact_caption", "impact_lenshelp"},
        {static_cast<int>(W::DamageInputAnalyser), "damageinput_caption", "damageinput_lenshelp"},
        {static_cast<int>(W::HuntingSessionAnalyser), "huntinganalyser_lenshelp_caption", "huntinganalyser_lenshelp"},
        {static_cast<int>(W::AnalyticsSelector), "cyclopedia_analytics_lenshelp_caption",
         "cyclopedia_analytics_lenshelp"},
        {static_cast<int>(W::PartyHuntAnalyser), "partyhunt_lenshelp_caption", "partyhunt_lenshelp"},
        {static_cast<int>(W::ImbuementTracker), "imbuementtrackerwidget_lenshelp_caption",
         "imbuementtrackerwidget_lenshelp"},
    };
    const auto toggle = [this](int kind) {
        m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(kind));
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        // Each widget is opened, checked and closed again before the next, so the sidebar has room
        // and one widget's help cannot be taken for another's.
        toggle(testCase.kind);
        QQuickItem* pItem = nullptr;
        // The battle lists are kept by the list storage and not as widgets of a kind, so the
        // primary and the party list are fetched there. Null means that the toggle opened nothing.
        if (testCase.kind == static_cast<int>(W::BattleList))
            pItem = lists().battleLists().empty() ? nullptr : lists().battleLists().begin()->second->widgetQuickItem();
        else if (testCase.kind == 2)
            pItem = lists().partyBattleList() ? lists().partyBattleList()->widgetQuickItem() : nullptr;
        else if (TSidebarWidgetControllerBase* pWidget = widgetOf(static_cast<W>(testCase.kind)))
            pItem = pWidget->widgetQuickItem();
        ASSERT_NE(pItem, nullptr);
        expectLenshelpOver(pItem, testCase.caption, testCase.text);
        // Off again, the help neither shows nor takes the widget's clicks.
        QQuickItem* pLoader = findItem(pItem, QStringLiteral("widgetLenshelp"));
        ASSERT_TRUE(pLoader && !pLoader->childItems().isEmpty());
        // The help lies over the whole widget. If it stayed enabled, it would take the clicks
        // meant for the widget below.
        EXPECT_FALSE(pLoader->childItems().front()->isEnabled());
        toggle(testCase.kind);
    }
    EXPECT_TRUE(noQmlWarnings(QStringLiteral("Lenshelp")));
}

TEST_F(SidebarWidgets, closingTheSidebarOfTheSkillsWidgetSavesItOnceAndReportsItHiddenTwice)
{
    using W = config::EWidgetType;
    resizeWidth(1200);
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RIGHT, 2);
    // The second argument of the toggle is the sidebar, here the second right one, which is closed
    // further down.
    m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(W::Skills), 1));
    ASSERT_TRUE(widgetOf(W::Skills));
    EXPECT_EQ(widgetOf(W::Skills)->parentSidebarId(), 1);
    // The minimised state is what the save has to carry, and it differs from a maximised default.
    widgetOf(W::Skills)->minimize();
    QSignalSpy saved(&options(), &config::TSidebarOptions::skillsWidgetOptionsChanged);
    QSignalSpy hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);

    // Taking the count back to 1 closes sidebar 1 together with the widget in it.
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RIGHT, 1);
    // The two reports come through the event loop, so the checks wait for the second. The save has
    // to have happened once even so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hidden.count() == 2; }));
    EXPECT_FALSE(widgetOf(W::Skills));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(options().getSkillsWidgetOptions().contentMaximized);
    for (const auto& arguments : hidden)
        EXPECT_EQ(arguments.front().toInt(), static_cast<int>(W::Skills));
}

// The widgets a character's file lists that the sidebar has no room for at
// the next start: the restore places them in order and the sidebar makes
// room by its rules; what that closes the player hears of once, and the
// file keeps it until the player closes it.
TEST_F(SidebarWidgets, aWidgetWithoutRoomAtTheStartIsToldOnceAndStaysInTheFile)
{
    using W = config::EWidgetType;
    // The layout has a single right sidebar with three widgets, the hunting session analyser last.
    // It is built once and used both for the restore and for the checks.
    const auto stored = [] {
        config::TSidebarWidgetsManagerOptions layout;
        layout.sidebars.append(QList<config::TSidebarWidgetEntry>{
            {W::BattleList, 254}, {W::QuestTracker, 0}, {W::HuntingSessionAnalyser, 0}});
        return layout;
    }();
    const auto listsHuntingSession = [](const config::TSidebarWidgetsManagerOptions& layout) {
        return !layout.sidebars.isEmpty() &&
               layout.sidebars.front().contains(config::TSidebarWidgetEntry{W::HuntingSessionAnalyser, 0});
    };
    ASSERT_TRUE(listsHuntingSession(stored));
    // The next start in a low window. The game window applies its stored
    // place with the sidebars' checks off, and the sidebars make their
    // contents fit once the character is in, as the client asks them to.
    ASSERT_TRUE(resizeWindow(1200, 110));
    // The spies and the log capture start before the restore, so what is told or logged on the way
    // in is not lost.
    QSignalSpy actions(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    QSignalSpy reported(m_pSidebars.get(), &TSidebarManager::widgetConfigurationChanged);
    const orvan::testsupport::TWarningCapture infoLines(QtInfoMsg);
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(0);
    for (const auto& [id, pSidebar] : m_pSidebars->sidebars())
        pSidebar->rootItem()->setProperty("triggerCheckBoundsEnabled", false);
    options().setSidebarWidgetsManagerOptions(stored);
    // With the checks off all three widgets open at first, whether they fit or not; closing for
    // room starts with the calls below.
    ASSERT_TRUE(widgetOf(W::HuntingSessionAnalyser));
    for (const auto& [id, pSidebar] : m_pSidebars->sidebars())
        pSidebar->rootItem()->setProperty("triggerCheckBoundsEnabled", true);
    for (const auto& [id, pSidebar] : m_pSidebars->sidebars())
        emit pSidebar->checkBounds();

    // The sidebar holds what fits, the analyser among the stored entries
    // either open or told.
    const auto told = [&] {
        QStringList texts;
        for (const auto& pAction : actionsOf(actions)) {
            if (const auto pText = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(pAction))
                texts << pText->getText();
        }
        return texts;
    };
    // A widget closed for room leaves the sidebar at once and its owner
    // deletes it once the close report comes.
    const auto closing = [&] {
        std::vector<const TSidebarWidgetControllerBase*> open{widgetOf(W::HuntingSessionAnalyser),
                                                              widgetOf(W::QuestTracker)};
        for (const auto& entry : lists().battleLists())
            open.push_back(entry.second.get());
        return std::any_of(open.begin(), open.end(), [](const TSidebarWidgetControllerBase* pWidget) {
            return pWidget != nullptr && !pWidget->widgetQuickItem()->isVisible();
        });
    };
    // Three things have to hold together: the contents fit the sidebar, the restore is over and no
    // closed widget is left behind. Counting earlier could miss a widget that is about to go.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* pSidebar = m_pSidebars->sidebar(0)->rootItem();
        return pSidebar->property("contentsHeight").toInt() <= pSidebar->height() && !m_pWidgets->isRestoring() &&
               !closing();
    }));
    // Between 0 and 3 of the stored widgets can be gone. Which ones is up to the sidebar's rules,
    // so the test counts instead of naming them.
    const int closed = (widgetOf(W::HuntingSessionAnalyser) ? 0 : 1) + (widgetOf(W::QuestTracker) ? 0 : 1) +
                       (lists().battleLists().empty() ? 1 : 0);
    // With nothing closed the rest of the test would check nothing, so this stops it.
    ASSERT_GT(closed, 0) << "the three fit: the test's window is too high";
    ASSERT_TRUE(QTest::qWaitFor([&] { return told().size() == closed; }))
        << told().join(QLatin1Char('|')).toStdString();
    if (!widgetOf(W::HuntingSessionAnalyser))
        EXPECT_TRUE(told().join(QLatin1Char('|')).contains(QStringLiteral("Hunting")))
            << told().join(QLatin1Char('|')).toStdString();
    // Told in the system messages' colour (an invalid one drew black on the
    // chat's dark background), and logged as a sentence.
    for (const auto& pAction : actionsOf(actions)) {
        if (const auto pText = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(pAction))
            EXPECT_EQ(pText->getColor(), chat::chatMessageModeColor(chat::EChatmessageMode::STATUS))
                << pText->getText().toStdString();
    }
    // The sentence names kind, instance and sidebar. There is one sidebar here, hence the fixed
    // "first right sidebar".
    const QRegularExpression sentence(QStringLiteral(
        R"(^The sidebar widget \w+ \(instance \d+\) was closed for lack of room in the first right sidebar; the stored layout keeps it\.$)"));
    int logged = 0;
    for (const QString& line : infoLines.warnings()) {
        if (!line.contains(QStringLiteral("lack of room")))
            continue;
        ++logged;
        EXPECT_TRUE(sentence.match(line).hasMatch()) << line.toStdString();
    }
    // Every closed widget has to be logged, and more lines than that are allowed.
    EXPECT_GE(logged, closed);

    // The layout is stored 100 ms after the last placement or close: the
    // record the character's file is written from still lists every widget.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }));
    const auto kept = options().getSidebarWidgetsManagerOptions();
    ASSERT_EQ(kept.sidebars.size(), 1);
    QList<W> kinds;
    for (const auto& entry : kept.sidebars.front())
        kinds << entry.widgetType;
    // All three kinds are still listed in their old order, although the sidebar no longer holds
    // them all.
    EXPECT_EQ(kinds, (QList<W>{W::BattleList, W::QuestTracker, W::HuntingSessionAnalyser}));
    // The same again tells nothing new; the player's own close of a widget
    // reopened takes it out of the layout.
    const int toldBefore = told().size();
    // Storing again with the same widgets still closed must not repeat the message.
    m_pWidgets->saveCurrentOpenWidgets();
    EXPECT_EQ(told().size(), toldBefore);
    // A widget that was closed for room is first reopened, because a close by the player is what
    // removes it from the layout. The second argument asks for sidebar 0.
    for (const W kind : {W::HuntingSessionAnalyser, W::QuestTracker}) {
        if (!widgetOf(kind))
            m_pWidgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(static_cast<int>(kind), 0));
        ASSERT_TRUE(widgetOf(kind));
        widgetOf(kind)->onCloseClicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !widgetOf(kind); }));
    }
    EXPECT_FALSE(listsHuntingSession(options().getSidebarWidgetsManagerOptions()));
}

// A window too narrow for the stored sidebars opens one right sidebar, but
// the stored layout keeps every sidebar's list through the store that
// follows and the later ones, until the player opens such a sidebar again;
// each sidebar kept closed is told once a login.
TEST_F(SidebarWidgets, aNarrowWindowKeepsTheSidebarsItCannotOpenInTheStoredLayout)
{
    // Four sidebars need 240 + 4 x 176 = 944 pixels.
    resizeWidth(900);
    QSignalSpy actions(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    // Collects the texts of the messages in the order they came, so repeated ones would show too.
    const auto told = [&] {
        QStringList texts;
        for (const auto& pAction : actionsOf(actions)) {
            if (const auto pText = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(pAction))
                texts << pText->getText();
        }
        return texts;
    };
    // The layout is stored with a delay, so every comparison with it waits until the expected one
    // appears.
    const auto storedIs = [&](const config::TSidebarWidgetsManagerOptions& expected) {
        return QTest::qWaitFor([&] { return options().getSidebarWidgetsManagerOptions() == expected; });
    };
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(0);
    QSignalSpy reported(m_pSidebars.get(), &TSidebarManager::widgetConfigurationChanged);
    // The first two lists are the right sidebars and the last two the left ones. 900 pixels are
    // below the 944 needed, so three of the four stay closed.
    options().setSidebarWidgetsManagerOptions(layoutOf({{254}, {1, 5}, {2}, {3}}, 2));
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 1);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 0);
    EXPECT_EQ(placement(), (std::map<TBattleListID, TSidebarID>{{0, 0}}));

    // The store 100 ms after the restore, and a later one of the player's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }));
    EXPECT_TRUE(storedIs(layoutOf({{0}, {1, 5}, {2}, {3}}, 2)))
        << options().getSidebarWidgetsManagerOptions().sidebars.size();
    // List 4 opens in sidebar 0, and the store that follows has to add it without touching the
    // three sidebars kept for later.
    lists().handleGameAction(std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(0, 4));
    EXPECT_TRUE(storedIs(layoutOf({{0, 4}, {1, 5}, {2}, {3}}, 2)));
    // A list the player opens elsewhere is not stored twice.
    lists().handleGameAction(std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(0, 2));
    // List 2 now stands in sidebar 0 and has left the third stored one, which stays in the layout
    // as an empty sidebar so that the count and the sides still fit.
    EXPECT_TRUE(storedIs(layoutOf({{0, 4, 2}, {1, 5}, {}, {3}}, 2)));

    // The arguments are the sidebar's place on its side and the number of widgets in it: the
    // second right one holds lists 1 and 5, the two left ones hold one list each.
    const QStringList expectedTold{qtTrId("sidebar_right_not_opened_for_room").arg(2).arg(2),
                                   qtTrId("sidebar_left_not_opened_for_room").arg(1).arg(1),
                                   qtTrId("sidebar_left_not_opened_for_room").arg(2).arg(1)};
    EXPECT_EQ(told(), expectedTold);
    // Another restore of the same login tells nothing again.
    options().setSidebarWidgetsManagerOptions(layoutOf({{254}, {1, 5}, {2}, {3}}, 2));
    EXPECT_EQ(placement(), (std::map<TBattleListID, TSidebarID>{{0, 0}}));
    EXPECT_EQ(told(), expectedTold);

    // The player opens the second right sidebar: it is the player's again,
    // empty, and the left ones stay stored.
    m_pSidebars->openAdditionalSidebar(QStringLiteral("right"));
    EXPECT_TRUE(storedIs(layoutOf({{0}, {}, {2}, {3}}, 2)));

    // A primary list the player opens is the stored one of a closed sidebar
    // (two sidebars need 592 pixels).
    resizeWidth(550);
    options().setSidebarWidgetsManagerOptions(layoutOf({{1}, {254, 3}}, 0));
    // The first sidebar holds list 1 and the primary list belongs to the closed second one, so the
    // restore opens no primary list here.
    ASSERT_EQ(placement(), (std::map<TBattleListID, TSidebarID>{{1, 0}}));
    lists().handleGameAction(std::make_shared<input::TGameActionToggleWidget>(1));
    ASSERT_TRUE(lists().primaryBattleList());
    // The primary list was stored as 254 in the closed sidebar. Opened by the player it stands in
    // sidebar 0 as id 0, and the closed one keeps list 3 alone.
    EXPECT_TRUE(storedIs(layoutOf({{1, 0}, {3}}, 0)));

    // The next login with room opens every sidebar with its list.
    resizeWidth(1200);
    m_pSession = makeSession();
    m_pWidgets->setGameSession(m_pSession);
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(0);
    // The messages of the earlier login are cleared, so the empty result below speaks for this
    // one.
    actions.clear();
    options().setSidebarWidgetsManagerOptions(layoutOf({{254}, {1, 5}, {2}, {3}}, 2));
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 2);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 2);
    // The sidebars 0 and 1 are on the right and 100 and 101 on the left, each with the lists
    // stored for it.
    EXPECT_EQ(placement(), (std::map<TBattleListID, TSidebarID>{{0, 0}, {1, 1}, {5, 1}, {2, 100}, {3, 101}}));
    EXPECT_TRUE(told().isEmpty());
    EXPECT_TRUE(storedIs(layoutOf({{0}, {1, 5}, {2}, {3}}, 2)));
}

// The log names a sidebar by its side and its place in the order the
// sidebars of that side were opened.
TEST(SidebarNames, nameTheSideAndThePlace)
{
    // Places up to the tenth are written as words and later ones as numbers. Ids count from 0, so
    // the place is one higher: 10 is number 11, and on the left 154 - 100 + 1 is number 55.
    const std::pair<TSidebarID, const char*> cases[] = {
        {0, "the first right sidebar"},      {1, "the second right sidebar"}, {9, "the tenth right sidebar"},
        {10, "the right sidebar number 11"}, {100, "the first left sidebar"}, {101, "the second left sidebar"},
        {154, "the left sidebar number 55"}, {noSidebarID, "no sidebar"},
    };
    for (const auto& [sidebar, name] : cases)
        EXPECT_EQ(TSidebarWidgetsManager::sidebarName(sidebar).toStdString(), name) << int(sidebar);
}

} // namespace
} // namespace orvan::gamewindow::test
