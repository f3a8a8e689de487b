// The cyclopedia's character tab on the real page: the requests of each
// page and of the paging, the replies building the page, the server's
// errors, the outfit preview, the titles' menu, the equipment, the back
// button; and the whole tab against the stand-in's own character.
#include "graphicsdialogtest.h"

#include "characterinfoui/achievementinfocontroller.h"
#include "characterinfoui/characterinfodialogcontroller.h"
#include "characterinfoui/characterinfomodels.h"
#include "characterinfoui/characterinfoqmldata.h"
#include "characterinfoui/inspectobjectqmldata.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/mapgameactions.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "qmlservices/imageproviders.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelstorage.h"
#include "spells/cooldownstorage.h"
#include "spells/spellinfostorage.h"
#include "standinlivesession.h"
#include "support/fakegamesession.h"
#include "support/logcapture.h"
#include "support/settableclockservice.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <tuple>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using EPage = cyclopedia::ECharacterInfoDataType;
using ECategory = TCharacterInfoDialogController::EDialogCategory;

// (character, page, entries per page, page number); 0 entries for the
// base-information request.
using TRequest = std::tuple<std::uint32_t, int, std::uint32_t, std::uint32_t>;

// Takes the place of the network side: both request methods only append a tuple to the list, and
// the base implementation is not called, so no reply ever follows a request. The tests play the
// server themselves by writing into the character storage.
class TRecordingCyclopediaHandler : public cyclopedia::TCyclopediaProtocolMessageHandler
{
public:
    TRecordingCyclopediaHandler()
        : TCyclopediaProtocolMessageHandler(std::make_shared<cyclopedia::TCyclopediaMapStorage>())
    {
    }
    void openCyclopediaCharacterInfoPage(std::uint32_t characterId, EPage pageType, std::uint32_t entriesPerPage,
                                         std::uint32_t page) override
    {
        // The page type is kept as a plain number, so expected lists can be written as literals:
        // {0, 3, 23, 2} is character 0, page type 3 (deaths), 23 entries per page, page number 2.
        requests.emplace_back(characterId, int(pageType), entriesPerPage, page);
    }
    void openCyclopediaCharacterInfo(std::uint32_t characterId, EPage pageType) override
    {
        // The two zeros tell this request apart from a paged one, which in these tests carries 23
        // entries and a page number of at least 1.
        requests.emplace_back(characterId, int(pageType), 0, 0);
    }
    std::vector<TRequest> requests;
};

// A fake session with just the storages and handlers the tab needs. The getters return the very
// objects held in the public fields, so what a test writes into characterInfo is what the page
// reads, and what the page asks for lands in handler.
class TCharacterSession : public testsupport::TFakeGameSession
{
public:
    TCharacterSession()
    {
        // Has to exist before the player handler is made, since that handler's constructor
        // receives it. The outfit preview test later reads the prepared dialog data back from this
        // same storage.
        outfitDialogStorage = std::make_shared<orvan::game::TOutfitDialogStorage>();
        // The spell storage and the clock are members of this class, so they are already
        // initialised when the constructor body runs. The cooldown storage is given the address of
        // the spell storage, which therefore has to stay a member rather than become a local.
        playerProtocolMessageHandler = std::make_shared<orvan::game::TPlayerProtocolMessageHandler>(
            std::make_shared<orvan::game::TPlayerData>(), std::make_shared<creatures::TCreatureStorage>(),
            std::make_shared<orvan::game::TCooldownStorage>(&m_SpellInfoStorage, m_pClock), outfitDialogStorage,
            m_pClock, false);
        // The combat page's blessings button asks the server through it.
        blessingsProtocolMessageHandler = std::make_shared<orvan::game::TBlessingsProtocolMessageHandler>();
    }
    orvan::game::TSpellInfoStorage m_SpellInfoStorage;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>();
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> characterInfo =
        std::make_shared<cyclopedia::TCharacterInfoStorage>();
    std::shared_ptr<TRecordingCyclopediaHandler> handler = std::make_shared<TRecordingCyclopediaHandler>();
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> friendsHandler =
        std::make_shared<friends::TFriendsProtocolMessageHandler>(nullptr);

    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override
    {
        return characterInfo;
    }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return friendsHandler;
    }
};

// Builds count deaths whose texts are numbered from first: deaths(5, 23) gives "Death 23" to
// "Death 27". The times start at the same second whatever first is, so only the texts tell the
// entries of two pages apart.
std::vector<cyclopedia::TCharacterInfoDeathData> deaths(int count, int first = 0)
{
    std::vector<cyclopedia::TCharacterInfoDeathData> list;
    for (int i = 0; i < count; ++i)
        list.push_back({1767225600u + std::uint32_t(i), QStringLiteral("Death %1").arg(first + i)});
    return list;
}

// A minimal reply with one flag set and the rest at the protobuf defaults. Each call makes a new
// message, because the storage takes it as a unique_ptr and the caller has nothing left to use
// again.
std::unique_ptr<pp::CharacterInfoGeneralStatistics> generalStatistics()
{
    auto pStatistics = std::make_unique<pp::CharacterInfoGeneralStatistics>();
    pStatistics->set_general_flag_10(true);
    return pStatistics;
}

// Runs the real cyclopedia dialog on the test's QML engine with a recording session behind it. A
// test acts as the player through clicks or controller calls and as the server through storage(),
// then checks requests(), the controller's lists and the items on screen.
class CharacterInfoPage : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        // Comes before the dialog exists, because QML resolves image provider sources through the
        // engine, and a provider registered after a page has loaded would be too late for that
        // page's images.
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pDialog = std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), nullptr, nullptr, nullptr);
        // The lambda has no context object, so the connection lives as long as its sender.
        // TearDown destroys the dialog before the fixture goes, hence the captured this stays
        // valid for every call.
        QObject::connect(m_pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The dialog is destroyed while the engine and the root item still exist. Objects it
        // handed to deleteLater would otherwise wait for an event loop that no longer runs, so
        // their deletion is forced before the base class takes the engine down.
        m_pDialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TGraphicsDialogTest::TearDown();
    }

    TCharacterInfoDialogController& controller() const { return *m_pDialog->characterInfoDialogController(); }
    cyclopedia::TCharacterInfoStorage& storage() const { return *m_pSession->characterInfo; }
    std::vector<TRequest>& requests() const { return m_pSession->handler->requests; }
    // Leaves the tab open on the equipment page, still loading, with an empty request list. Tests
    // can then compare the list exactly without counting the two requests that opening makes.
    void openTab()
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(2));
        requests().clear();
    }
    QQuickItem* pageItem() const { return findItem(root(), QStringLiteral("characterInfoPage")); }
    QString shownText(const QString& objectName) const
    {
        QQuickItem* pItem = findItem(root(), objectName);
        // A missing item yields a marker text instead of a null access, so the failing comparison
        // prints which object name was not found.
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
    }

    // Declared before the dialog, so on destruction it would outlive it. The storage and handler
    // the controller works with are owned here.
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>();
    std::unique_ptr<TCyclopediaDialogController> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(CharacterInfoPage, OpeningAsksForTheCharacterAndTheEquipmentPage)
{
    // Puts a record of an earlier character into the storage first; without it the later check
    // that the base record is gone would pass even if opening cleared nothing.
    storage().setBaseInformation({QStringLiteral("Old"), {}, {}, 1, 128, 0, 0, 0, 0, false, false, true});
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(2));
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::CharacterInfo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageItem() != nullptr; }));
    // The previous character's pages are gone; the character and the page
    // shown first (the equipment after a session change) are asked for.
    EXPECT_FALSE(storage().hasInfo(EPage::Character));
    // The order counts as well: first the base information (type 0, no paging), then the equipment
    // page as type 9 with 23 entries from page 1.
    EXPECT_EQ(requests(), (std::vector<TRequest>{{0, 0, 0, 0}, {0, 9, 23, 1}}));
    EXPECT_EQ(controller().dialogCategory(), ECategory::InspectCharacter);
    EXPECT_TRUE(controller().dataIsLoading());

    // The name contains markup on purpose. The tags have to appear literally, and the text format
    // is checked too, because an item that guesses its format would render the name bold while its
    // text property still compared equal.
    storage().setBaseInformation({QStringLiteral("Aldo <b>Vance</b>"), QStringLiteral("Lake Diver"),
                                  QStringLiteral("Knight"), 31, 129, 5, 6, 7, 8, true, false, true});
    EXPECT_EQ(shownText("characterName"), "Aldo <b>Vance</b>");
    EXPECT_EQ(shownText("characterLevelVocation"), qtTrId("charinfo_level_vocation").arg(31).arg("Knight"));
    EXPECT_EQ(findItem(root(), "characterName")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterInfoPage, EachCategoryAsksForItsPageOnce)
{
    openTab();
    // The reported category differs from the chosen one for the two menu headings: StatsMainMenu
    // ends up on GeneralStats and BattleMainMenu on Deaths. For the other rows both are the same.
    struct TCase
    {
        ECategory category;
        int page;
        ECategory reported;
    };
    // The order of the rows matters. Each row leaves the page of the row before, and
    // InspectCharacter comes last because it is the page shown after opening, so as the first row
    // it would ask for nothing. No reply is stored in this test, which is why GeneralStats and
    // Deaths are asked for again on their second visit.
    for (const TCase& c :
         {TCase{ECategory::StatsMainMenu, 1, ECategory::GeneralStats},
          TCase{ECategory::CombatStats, 2, ECategory::CombatStats},
          TCase{ECategory::GeneralStats, 1, ECategory::GeneralStats},
          TCase{ECategory::BattleMainMenu, 3, ECategory::Deaths}, TCase{ECategory::Kills, 4, ECategory::Kills},
          TCase{ECategory::Deaths, 3, ECategory::Deaths}, TCase{ECategory::Achievements, 5, ECategory::Achievements},
          TCase{ECategory::Items, 6, ECategory::Items},
          TCase{ECategory::OutfitsMountsSummonSkins, 7, ECategory::OutfitsMountsSummonSkins},
          TCase{ECategory::StorePurchases, 8, ECategory::StorePurchases},
          TCase{ECategory::Titles, 11, ECategory::Titles},
          TCase{ECategory::InspectCharacter, 9, ECategory::InspectCharacter}}) {
        requests().clear();
        // Made anew for each row, so the expected count is one per switch and not a running total.
        QSignalSpy categoryChanged(&controller(), &TCharacterInfoDialogController::dialogCategoryChanged);
        controller().setDialogCategory(c.category);
        // Comparing the whole list, not just its last entry, also catches a page that is asked for
        // twice.
        EXPECT_EQ(requests(), (std::vector<TRequest>{{0, c.page, 23, 1}})) << c.category;
        EXPECT_EQ(controller().dialogCategory(), c.reported);
        EXPECT_EQ(categoryChanged.count(), 1);
        // The current page again: nothing.
        controller().setDialogCategory(c.category);
        // Holds for the headings too: choosing StatsMainMenu a second time while GeneralStats is
        // showing counts as the same page.
        EXPECT_EQ(requests().size(), 1u);
    }
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterInfoPage, DeathsPageThroughTheServerAndComeBackToPageOne)
{
    openTab();
    controller().setDialogCategory(ECategory::Deaths);
    requests().clear();
    // The arguments after the list are the page number and the number of pages, shown as "1/3".
    // The 23 entries match the page size used in the requests.
    storage().setDeaths(deaths(23), 1, 3);
    EXPECT_EQ(controller().characterDeaths().size(), 23);
    EXPECT_EQ(shownText("pageNumber"), "1/3");
    QQuickItem* pList = findItem(root(), "battleList");
    ASSERT_TRUE(pList);
    // The controller's list changes at once, while the view may take up the new model only when
    // events are processed, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pList->property("count").toInt() == 23; }));

    // On page 1 there is nothing before it, so the call must neither ask for page 0 nor repeat
    // page 1.
    controller().previousPaginatedPage();
    EXPECT_TRUE(requests().empty());
    clickItem(findItem(root(), "nextPage"));
    EXPECT_EQ(requests(), (std::vector<TRequest>{{0, 3, 23, 2}}));
    // The shown list stays until the reply.
    EXPECT_EQ(controller().characterDeaths().size(), 23);
    storage().setDeaths(deaths(5, 23), 2, 3);
    EXPECT_EQ(controller().characterDeaths().size(), 5);
    EXPECT_EQ(shownText("pageNumber"), "2/3");

    // Back on the deaths after page 2: asked again from page 1.
    controller().setDialogCategory(ECategory::Kills);
    // Switching to the kills made a request of its own. It is dropped here, so that the list holds
    // only what returning to the deaths asks for.
    requests().clear();
    controller().setDialogCategory(ECategory::Deaths);
    EXPECT_EQ(requests(), (std::vector<TRequest>{{0, 3, 23, 1}}));
    // Stores page 1 again, which is the state the next part needs: a visit that ends on page 1 can
    // be shown again from the storage, one that ended on page 2 cannot.
    storage().setDeaths(deaths(23), 1, 3);

    // After page 1 only: rebuilt from what is stored, nothing asked.
    controller().setDialogCategory(ECategory::Kills);
    requests().clear();
    controller().setDialogCategory(ECategory::Deaths);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(controller().characterDeaths().size(), 23);
    EXPECT_FALSE(controller().dataIsLoading());
}

TEST_F(CharacterInfoPage, KillsShowTheirStatusEvenOneTheServerNeverSends)
{
    openTab();
    controller().setDialogCategory(ECategory::Kills);
    // The reply never stores status 7; made directly here.
    storage().setKills({{1767225600, QStringLiteral("Rat <i>king</i>"), 7}, {1767225700, QStringLiteral("Troll"), 1}},
                       1, 1);
    ASSERT_EQ(controller().characterKills().size(), 2);
    const auto* pUnknown = qobject_cast<TKillQmlData*>(controller().characterKills().first());
    // The text falls back to the general "unknown" entry, while the code below keeps the raw 7.
    // qtTrId returns the id itself when no translation is loaded, so the comparison holds with or
    // without a language file.
    EXPECT_EQ(pUnknown->unjustified(), qtTrId("dummy_unknown"));
    EXPECT_EQ(pUnknown->unjustifiedCode(), 7);
    QQuickItem* pList = findItem(root(), "battleList");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->property("count").toInt() == 2; }));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterInfoPage, StatisticsRepliesRebuildOrEmptyTheSharedBlock)
{
    openTab();
    controller().setDialogCategory(ECategory::GeneralStats);
    storage().setGeneralStatistics(generalStatistics());
    // Level, experience, gain, the boost button, hit points ... offline
    // training; then the eight skills.
    ASSERT_EQ(controller().characterStatsFirstBlock().size(), 12);
    EXPECT_EQ(controller().characterStatsSecondBlock().size(), 8);
    // Index 3 is the boost button's place after level, experience and gain. Its row has the same
    // type as the others and is told apart by its separator type.
    const auto* pBoost = qobject_cast<game::TSkillsWidgetEntryData*>(controller().characterStatsFirstBlock().at(3));
    EXPECT_EQ(pBoost->separatorType(), game::TSkillsWidgetEntryData::XP_BOOST_BUTTON);
    EXPECT_TRUE(pBoost->showButton());

    // The account arrives as the general page: the whole page again.
    QPointer<QObject> pFirstRow = controller().characterStatsFirstBlock().first();
    pp::CharacterInfoAccountInfos account;
    account.set_can_show_account_info(true);
    account.set_loyalty_title(std::string("Keeper"));
    auto* pBadge = account.add_badges();
    pBadge->set_badge_id(3);
    pBadge->set_badge_name(std::string("<b>Veteran</b>"));
    storage().setAccountInfos(account);
    ASSERT_TRUE(controller().accountInfos());
    EXPECT_EQ(controller().characterStatsFirstBlock().size(), 12);
    // Has to be checked before the deferred deletions run: afterwards the pointer is null and the
    // comparison would pass whatever the new list holds.
    EXPECT_NE(controller().characterStatsFirstBlock().first(), pFirstRow.data());
    // The old rows are freed through deferred deletion, so they live on until such events are
    // delivered. Sending them here makes the check below independent of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirstRow.isNull());
    EXPECT_EQ(shownText("loyaltyTitle"), "Keeper");
    // The badge's tooltip names it as the server wrote it, never as markup.
    QQuickItem* pBadgeItem = nullptr;
    // The badge's item carries the server's badge id in its object name and may be created only
    // after events are processed, so the lookup is repeated until it succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pBadgeItem = findItem(root(), "badge_3")) != nullptr; }));
    auto* pTooltip = pBadgeItem->findChild<QObject*>(QStringLiteral("badgeTooltip"));
    ASSERT_NE(pTooltip, nullptr);
    auto* pTooltipText = pTooltip->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(pTooltipText, nullptr);
    EXPECT_EQ(pTooltipText->property("text").toString(), QStringLiteral("<b>Veteran</b>"));
    EXPECT_EQ(pTooltipText->property("textFormat").toInt(), Qt::PlainText);

    // Combat statistics while the general page shows: the combat page is
    // not built, and the general page keeps its skills in the block both
    // pages share.
    auto pCombat = std::make_unique<pp::CharacterInfoCombatStatistics>();
    // Three of seven blessings is the middle case, neither none nor all of them; it is the one
    // that gives the gold button expected below.
    pCombat->set_current_blessings(3);
    pCombat->set_max_blessings(7);
    storage().setCombatStatistics(std::move(pCombat));
    EXPECT_EQ(controller().characterStatsFirstBlock().size(), 12);
    EXPECT_EQ(controller().characterStatsSecondBlock().size(), 8);
    EXPECT_EQ(controller().combatStats(), nullptr);
    EXPECT_TRUE(controller().accountInfos());
    // The view is checked besides the controller's list, because the block is shared: a combat
    // reply that replaced its contents would show up here as a different count.
    EXPECT_EQ(findItem(root(), "statsSecondBlock")->property("count").toInt(), 8);

    // The statistics stored while another page was showing are used now: the combat page is there
    // right after the switch, without a further reply.
    controller().setDialogCategory(ECategory::CombatStats);
    ASSERT_TRUE(controller().combatStats());
    // Some blessings: the button takes the gold state's hue dark enough for
    // its light label.
    QQuickItem* pBlessings = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pBlessings = findItem(root(), "blessingsButton")) != nullptr; }));
    EXPECT_EQ(controller().combatStats()->property("blessingButtonColor").toString(), QStringLiteral("gold"));
    // The bound is on the lightness of the colour actually drawn, while the check above only
    // covers the name of the state. A lighter gold would pass the first and fail this one.
    EXPECT_LT(pBlessings->property("color").value<QColor>().lightnessF(), 0.35);
    // Its click asks the server for the blessings dialog, once.
    int blessingsAsked = 0;
    QObject::connect(m_pSession->blessingsProtocolMessageHandler.get(),
                     &orvan::game::TBlessingsProtocolMessageHandler::sendBlessingsDialog,
                     [&](const pp::GameclientMessageBlessingsDialog&) { ++blessingsAsked; });
    clickItem(pBlessings);
    // Waits for the first request only; the exact count after it then catches a click that was
    // delivered twice by that time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return blessingsAsked > 0; }));
    EXPECT_EQ(blessingsAsked, 1);
    // Caption, four rows, a gap, four rows.
    EXPECT_EQ(controller().characterStatsSecondBlock().size(), 10);
    // And the other way round.
    storage().setGeneralStatistics(generalStatistics());
    // The general reply is stored but must not rebuild the block. Ten entries are the combat
    // page's 1 + 4 + 1 + 4; eight would mean that the skills had replaced them.
    EXPECT_EQ(controller().characterStatsSecondBlock().size(), 10);
    EXPECT_TRUE(controller().combatStats());
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterInfoPage, ErrorsShowTheDialogAndSignalAtTheirTime)
{
    openTab();
    using EError = cyclopedia::ECharacterInfoErrorType;
    QSignalSpy loading(&controller(), &TCharacterInfoDialogController::errorLoadingCharacter);
    QSignalSpy noView(&controller(), &TCharacterInfoDialogController::noPermissionsToViewCharacter);
    QSignalSpy noInspect(&controller(), &TCharacterInfoDialogController::noPermissionsToInspectCharacter);

    // Emitting the storage's signal directly reports the error without storing anything, so the
    // page's data stays as it was and only the error path runs.
    emit storage().errorReceived(EPage::GeneralStats, EError::NoData);
    EXPECT_TRUE(controller().errorDialog().isShown());
    EXPECT_EQ(loading.count(), 1);
    // The dialog is closed after each case. Left open, it would make the next check of isShown
    // pass without a new error having opened it.
    controller().errorDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_FALSE(controller().errorDialog().isShown());

    emit storage().errorReceived(EPage::Character, EError::NoPermissionsForCharacterSummary);
    EXPECT_EQ(noView.count(), 1);
    controller().errorDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);

    // Not allowed to inspect: only once the player confirms.
    emit storage().errorReceived(EPage::InspectCharacter, EError::NoPermissionsForInspect);
    EXPECT_TRUE(controller().errorDialog().isShown());
    // For the other two errors the signal came together with the dialog. Here it is held back
    // until OK, so the count is still zero while the dialog is open.
    EXPECT_EQ(noInspect.count(), 0);
    controller().errorDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_EQ(noInspect.count(), 1);

    emit storage().errorReceived(EPage::InspectCharacter, EError::NoError);
    EXPECT_FALSE(controller().errorDialog().isShown());
    // NoError adds nothing: the sum is still the one loading error and the one missing view
    // permission from above.
    EXPECT_EQ(loading.count() + noView.count(), 2);
    // The page stays loading: nothing was stored.
    EXPECT_TRUE(controller().dataIsLoading());
}

TEST_F(CharacterInfoPage, ItemsOutfitsAndTitlesBuildTheirFilteredLists)
{
    openTab();
    controller().setDialogCategory(ECategory::Items);
    cyclopedia::TItemInformation coin;
    coin.objectType = 3031;
    coin.name = QStringLiteral("gold coin");
    coin.inventoryCount = 1234;
    // Starts as a copy of the coin and then changes only what matters to the filter: the coin lies
    // in the inventory (1234), the rune only in the stash (3).
    cyclopedia::TItemInformation rune = coin;
    rune.objectType = 3147;
    rune.name = QStringLiteral("blank rune");
    rune.inventoryCount = 0;
    rune.stashCount = 3;
    storage().setItems({coin, rune});
    auto* pItems = qobject_cast<TItemSummaryModelSortFilterProxy*>(controller().itemSummary());
    ASSERT_TRUE(pItems);
    // Only the inventory is counted at first, so the rune with none there is filtered out.
    // Switching the stash on brings it in and makes two rows.
    EXPECT_EQ(pItems->rowCount(), 1);
    clickItem(findItem(root(), "itemPlace_showStash"));
    EXPECT_EQ(pItems->rowCount(), 2);
    // The rune was stored second but comes first, since the rows are sorted by name and "blank
    // rune" precedes "gold coin".
    EXPECT_EQ(pItems->data(pItems->index(0, 0), TItemSummaryModel::Name).toString(), "blank rune");

    controller().setDialogCategory(ECategory::OutfitsMountsSummonSkins);
    pp::CharacterInfoOutfitsMountsSummonSkins appearances;
    auto* pOutfit = appearances.add_outfits();
    pOutfit->set_look_type(130);
    pOutfit->set_name(std::string("Mage"));
    pOutfit->set_source(pp::STORE);
    auto* pMount = appearances.add_mounts();
    pMount->set_look_type(368);
    pMount->set_name(std::string("Horse"));
    pMount->set_source(pp::QUEST);
    storage().setOutfitsMountsSummonSkins(appearances);
    auto* pAppearances =
        qobject_cast<TOutfitMountSummonSkinsListDataModelSortFilterProxy*>(controller().outfitMountModel());
    ASSERT_TRUE(pAppearances);
    // One outfit and one mount are stored, yet one row shows, because the type filter starts on
    // the outfits. The click then replaces the outfit by the mount and does not add to it.
    EXPECT_EQ(pAppearances->rowCount(), 1);
    clickItem(findItem(root(), "appearanceType1"));
    EXPECT_EQ(pAppearances->typeFilter(), TOutfitMountSummonSkinsListDataModelSortFilterProxy::Mounts);
    // The invalid index used below must give an invalid QVariant for each role. A QVariant holding
    // 0 or false counts as valid, so a default value returned in place of nothing would be caught.
    EXPECT_EQ(pAppearances->data(pAppearances->index(0, 0), TOutfitsMountsSummonSkinsModel::Name).toString(), "Horse");
    // Past the rows there is no appearance, not even look 0 or a standard one.
    for (int role = TOutfitsMountsSummonSkinsModel::OutfitId; role <= TOutfitsMountsSummonSkinsModel::IsSummonSkin;
         ++role)
        EXPECT_FALSE(pAppearances->data(QModelIndex(), role).isValid()) << role;

    controller().setDialogCategory(ECategory::Titles);
    pp::CharacterInfoTitles titles;
    // The current title is sent as an id only. Its name comes from the entry with the same id in
    // the list, so the two have to match for the label to read "Explorer".
    titles.set_current_title_id(2);
    auto* pTitle = titles.add_titles();
    pTitle->set_title_id(2);
    pTitle->set_name(std::string("Explorer"));
    pTitle->set_is_unlocked(true);
    storage().setCharacterTitles(titles);
    ASSERT_TRUE(controller().titlesInfo());
    EXPECT_EQ(shownText("currentTitle"), qtTrId("charinfo_titles_current").arg("Explorer"));
    // Past the rows there is no title, not even title 0 or a locked one.
    auto& titleRows = qobject_cast<TCharacterTitlesInfoQmlData*>(controller().titlesInfo())->proxy().titlesModel();
    // With exactly one row, index(1) is the first position past the end, which is what the role
    // checks below depend on.
    ASSERT_EQ(titleRows.rowCount(), 1);
    for (int role = TTitlesModel::TitleId; role <= TTitlesModel::CanBeChosen; ++role)
        EXPECT_FALSE(titleRows.data(titleRows.index(1), role).isValid()) << role;
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterInfoPage, TitleMenuOffersTakingOffTheWornTitleOrWearingAnother)
{
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), nullptr);
    // The page finds its context menu through this global, so the test puts in a controller whose
    // entries it can read, and takes it out again at the end.
    setGlobalContextMenu(pMenu);
    std::vector<pp::GameclientMessageFriendSystemAction> sent;
    QObject::connect(m_pSession->friendsHandler.get(), &friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
                     [&](const pp::GameclientMessageFriendSystemAction& message) { sent.push_back(message); });
    openTab();
    controller().setDialogCategory(ECategory::Titles);
    pp::CharacterInfoTitles titles;
    titles.set_current_title_id(2);
    titles.add_titles()->set_title_id(2);
    titles.add_titles()->set_title_id(5);
    storage().setCharacterTitles(titles);

    struct TCase
    {
        uint titleId;
        const char* entryId;
        std::uint32_t sentTitle;
    };
    // Title 2 is the worn one, so its menu offers to take it off and sends 0. The second row
    // passes 0x105 for title 5: only the low byte is used, 0x105 & 0xFF = 5, for finding the title
    // as well as for the message.
    for (const TCase& c : {TCase{2, "charinfo_character_title_context_rest_title", 0},
                           TCase{0x105, "charinfo_character_title_context_set_title", 5}}) {
        sent.clear();
        controller().showContextMenuForCharacterTitleID(c.titleId);
        ASSERT_EQ(pMenu->entries().size(), 1);
        auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pMenu->entries().first());
        EXPECT_EQ(pEntry->text(), qtTrId(c.entryId));
        // Emitting the entry's signal has the effect of choosing it, without the menu having to be
        // laid out and clicked.
        emit pEntry->triggered();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].action(), pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
        EXPECT_EQ(sent[0].title_id(), c.sentTitle);
    }
    // The dialog goes first, while the menu it used is still registered. The reset in TearDown
    // then meets an empty pointer, which is harmless.
    m_pDialog.reset();
    setGlobalContextMenu(nullptr);
}

TEST_F(CharacterInfoPage, OutfitPreviewPreselectsByTheFirstFlagSet)
{
    openTab();
    controller().setDialogCategory(ECategory::OutfitsMountsSummonSkins);
    pp::CharacterInfoOutfitsMountsSummonSkins appearances;
    // The two outfits differ in their addons, so the preview's addon value shows which one was
    // picked: 1 belongs to 128 and 3 to 130.
    for (const auto& [id, addons] : {std::pair{128, 1}, std::pair{130, 3}}) {
        auto* pOutfit = appearances.add_outfits();
        pOutfit->set_look_type(id);
        pOutfit->set_name(std::string("Outfit"));
        pOutfit->set_addons(addons);
        pOutfit->set_source(pp::STANDARD);
    }
    for (const int id : {368, 370}) {
        auto* pMount = appearances.add_mounts();
        pMount->set_look_type(id);
        pMount->set_name(std::string("Mount"));
        pMount->set_source(pp::QUEST);
    }
    appearances.mutable_outfit_colors()->set_head(10);
    storage().setOutfitsMountsSummonSkins(appearances);
    QSignalSpy shown(m_pSession->playerProtocolMessageHandler.get(),
                     &orvan::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog);

    // With none of the three flags set the id has no kind, and no preview is opened even though
    // 130 is a known outfit.
    controller().openOutfitDialog(130, false, false, false);
    EXPECT_EQ(shown.count(), 0);

    // The outfit and mount flags are both set, and the outfit wins: 130 is taken as the look and
    // the mount stays 0, unmounted. The list sizes checked below show that everything the
    // character owns is still offered.
    controller().openOutfitDialog(130, true, true, false);
    ASSERT_EQ(shown.count(), 1);
    auto pData = m_pSession->outfitDialogStorage->outfitDialogData();
    ASSERT_TRUE(pData);
    EXPECT_EQ(pData->m_DialogMode, orvan::game::TSelectOutfitDialogData::EDialogMode::CharacterInfoShowSelection);
    EXPECT_EQ(pData->m_CurrentLookType, 130);
    EXPECT_EQ(pData->m_CurrentAddons, 3);
    EXPECT_FALSE(pData->m_Mounted);
    EXPECT_EQ(pData->m_CurrentMountLookType, 0);
    EXPECT_EQ(pData->m_CurrentHead, 10);
    EXPECT_EQ(pData->m_Outfits.size(), 2u);
    EXPECT_EQ(pData->m_Mounts.size(), 2u);

    // Now 370 is looked up as a mount. No outfit was named, so the rider wears the first one
    // listed, 128 with its addons 1, and not the 130 from the preview before.
    controller().openOutfitDialog(370, false, true, false);
    pData = m_pSession->outfitDialogStorage->outfitDialogData();
    EXPECT_EQ(pData->m_CurrentMountLookType, 370);
    EXPECT_EQ(pData->m_CurrentLookType, 128);
    EXPECT_EQ(pData->m_CurrentAddons, 1);
}

TEST_F(CharacterInfoPage, EquipmentFillsTheSlotsAndLeavesThePlayerEmptyWithoutAnOutfit)
{
    openTab();
    game::TInspectObjectData helmet;
    helmet.m_Name = QStringLiteral("helmet");
    helmet.m_InventoryPosition = 1;
    game::TInspectObjectData boots;
    boots.m_Name = QStringLiteral("boots");
    boots.m_InventoryPosition = 8;
    storage().setInspectedItems({helmet, boots});
    // The list has a fixed length: ten inventory slots and the player entry at the end. Positions
    // count from 1 and indexes from 0, so position 1 lands at index 0 and position 8 at index 7;
    // slots without an item stay as empty entries.
    ASSERT_EQ(controller().inspectPlayerList().size(), 11);
    // Reads the list anew on each call, so it never returns an entry of a list that has been
    // replaced since.
    const auto entry = [&](int index) {
        return qobject_cast<TInspectObjectQMLData*>(controller().inspectPlayerList().at(index));
    };
    EXPECT_EQ(entry(0)->objectName(), "helmet");
    EXPECT_EQ(entry(7)->objectName(), "boots");
    EXPECT_TRUE(entry(1)->objectName().isEmpty());
    // The last entry stands for the player and not for a slot, marked by 99. No outfit was among
    // the items, so it exists but has no name and is not flagged as an outfit.
    EXPECT_EQ(entry(10)->inventorySlot(), 99);
    EXPECT_FALSE(entry(10)->isOutfit());
    EXPECT_TRUE(entry(10)->objectName().isEmpty());

    // An empty list makes no objects.
    QSignalSpy modelChanged(&controller(), &TCharacterInfoDialogController::dataModelChanged);
    storage().setInspectedItems({});
    // No items at all is not the same as items for some slots: the list is then empty instead of
    // holding eleven empty entries, and the change is still announced once.
    EXPECT_TRUE(controller().inspectPlayerList().isEmpty());
    EXPECT_EQ(modelChanged.count(), 1);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterInfoPage, AchievementsPageClearsItsCriteriaWhenBuiltAgain)
{
    openTab();
    controller().setDialogCategory(ECategory::Achievements);
    // Fills the achievement storage before the page is told of it. The page is built by the
    // completion signal that follows, not by single additions; the last value, 2, is the grade
    // counted at the end.
    storage().achievementStorage()->addAchievement({900, 1700000000, true, QStringLiteral("Hidden"), {}, 2});
    QSignalSpy achievementsChanged(&controller().achievements(), &TAchievementInfoController::achievementsChanged);
    storage().setAchievementsComplete();
    EXPECT_EQ(achievementsChanged.count(), 1);
    ASSERT_EQ(controller().achievements().achievementList().size(), 1);
    clickItem(findItem(root(), "achievementSort2"));
    EXPECT_EQ(controller().achievements().sortingCriterion(), TAchievementInfoController::Grade);
    // The same reply a second time rebuilds the page, which puts the sorting back from Grade to
    // Name. The count of one shows that the rebuild does not add the achievement up twice.
    storage().setAchievementsComplete();
    EXPECT_EQ(controller().achievements().sortingCriterion(), TAchievementInfoController::Name);
    EXPECT_EQ(controller().achievements().unlockedGrade2Achievements(), 1);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(CharacterInfoPage, BackReturnsToTheRememberedPageAndOtherContextsAreRefused)
{
    openTab();
    controller().setDialogCategory(ECategory::Deaths);
    storage().setDeaths(deaths(3), 2, 4);
    // The context is a variant, and std::get throws if another tab's kind is held. Its two values
    // are the page type and the page number, so {3, 2} is page 2 of the deaths.
    EXPECT_EQ(std::get<TCharacterInfoCyclopediaContext>(controller().captureContext()),
              (TCharacterInfoCyclopediaContext{3, 2}));
    // Leaving the tab this way makes the dialog remember the context, and the step back hands it
    // to restoreContext.
    m_pDialog->requestTabSwitch(TCyclopediaDialogController::Monsters);
    requests().clear();
    m_pDialog->requestBack();
    EXPECT_EQ(m_pDialog->dialogTab(), TCyclopediaDialogController::CharacterInfo);
    EXPECT_EQ(controller().dialogCategory(), ECategory::Deaths);
    // The remembered page number is asked for again.
    ASSERT_FALSE(requests().empty());
    // Only the last request is compared, since returning to the tab may ask for other things
    // first. It has to be page 2: restarting at page 1 would lose the player's place.
    EXPECT_EQ(requests().back(), (TRequest{0, 3, 23, 2}));

    requests().clear();
    // The dialog's variant can hold contexts of other tabs. Such a context is refused by an
    // exception before anything changes, so no request goes out and the deaths stay selected.
    EXPECT_THROW(controller().restoreContext(TBossSlotsCyclopediaContext{}), std::invalid_argument);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(controller().dialogCategory(), ECategory::Deaths);
}

TEST_F(CharacterInfoPage, ButtonsPublishTheirActions)
{
    openTab();
    m_Published.clear();
    // Only the low 16 bits of the id reach the action: 0x13031 becomes 0x3031.
    controller().openItemInformation(0x13031);
    controller().openStoreWithXpBoostCategory();
    // Two calls give three actions: one opens the item, and the store button sends two, opening
    // the store and then closing the cyclopedia, in that order.
    ASSERT_EQ(m_Published.size(), 3u);
    const auto* pOpen = dynamic_cast<input::TGameActionOpenCyclopedia*>(m_Published[0].get());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getTab(), 0);
    EXPECT_EQ(pOpen->getValue(), 0x3031);
    const auto* pStore = dynamic_cast<input::TGameActionOpenStore*>(m_Published[1].get());
    ASSERT_TRUE(pStore);
    store::TStoreOpenParameters expected(0, 1);
    EXPECT_EQ(pStore->getParameters(), expected);
    EXPECT_TRUE(m_Published[2]->hasType(input::EGameActionType::CloseCyclopedia));
}

// The equipment page's skill wheel button asks for the wheel of the player's
// own character through the cyclopedia request.
TEST_F(CharacterInfoPage, TheSkillWheelButtonAsksForThePlayersWheel)
{
    // The request has to carry this creature's id. The page requests in the other tests use 0 for
    // the character, so a handler that passed on the page's own id would fail the check below.
    m_pSession->playerCreature = creatures::TCreature::create(0x10000123u);
    m_pSession->skillWheelProtocolMessageHandler = std::make_shared<skillwheel::TSkillWheelProtocolMessageHandler>(
        std::make_shared<skillwheel::TSkillWheelStorage>(), std::make_shared<creatures::TCreatureStorage>(),
        [] { return std::optional<std::pair<QString, bool>>(); });
    std::vector<pp::GameclientMessageOpenCyclopediaCharacterInfo> sent;
    QObject::connect(m_pSession->skillWheelProtocolMessageHandler.get(),
                     &skillwheel::TSkillWheelProtocolMessageHandler::sendRequestSkillWheelViaCyclopedia,
                     [&sent](const pp::GameclientMessageOpenCyclopediaCharacterInfo& m) { sent.push_back(m); });
    // Opened only after the creature and the wheel handler have been put into the session, so the
    // page starts with both in place.
    openTab();
    QQuickItem* pButton = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pButton = findItem(root(), QStringLiteral("skillWheelButton"))); }));
    // Triggers the button's signal by name, so the test does not depend on where the button lies
    // or whether it is scrolled into view.
    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].character_id(), 0x10000123u);
    EXPECT_EQ(sent[0].info_type(), pp::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL);

    // Without a session nothing is asked.
    m_pDialog->setGameSession(nullptr);
    controller().openSkillWheelDialog();
    EXPECT_EQ(sent.size(), 1u);
}

// The base record tells the page whether the character is the player's own.
TEST_F(CharacterInfoPage, TheBaseRecordSaysWhetherTheCharacterIsTheOwnOne)
{
    openTab();
    for (const bool own : {true, false}) {
        cyclopedia::TCharacterInfoBaseData data;
        data.name = QStringLiteral("Aldo");
        data.ownCharacter = own;
        storage().setBaseInformation(data);
        // Fetched again in each pass, because a new base record may come with a new object and a
        // pointer from the pass before could be stale.
        QObject* pBase = controller().characterBaseInfo();
        ASSERT_NE(pBase, nullptr);
        EXPECT_EQ(pBase->property("isOwnCharacter").toBool(), own);
    }
}

TEST_F(CharacterInfoPage, ClosingTheTabForgetsTheCharacter)
{
    openTab();
    storage().setBaseInformation({QStringLiteral("Aldo"), {}, {}, 1, 128, 0, 0, 0, 0, false, false, true});
    controller().setDialogCategory(ECategory::Deaths);
    storage().setDeaths(deaths(2), 1, 1);
    ASSERT_TRUE(controller().characterBaseInfo());
    // Closing clears the controller and the storage alike. The storage is checked as well, since
    // data left there would be shown as the next character's when the tab is opened again.
    m_pDialog->requestClose();
    EXPECT_EQ(controller().characterBaseInfo(), nullptr);
    EXPECT_TRUE(controller().characterDeaths().isEmpty());
    EXPECT_FALSE(storage().hasInfo(EPage::Deaths));
    // No longer listening.
    storage().setDeaths(deaths(2), 1, 1);
    EXPECT_TRUE(controller().characterDeaths().isEmpty());
}

// --- Against the stand-in ---

// The stand-in's own character, every page in turn on the real page, the
// deaths paged through the stand-in.
TEST_F(CharacterInfoPage, EveryPageOfTheStandinsCharacter)
{
    orvan::test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    // The spy is attached before connecting, so that the signal for entering the world cannot be
    // missed.
    QSignalSpy entered(&live.session(), &game::IGameSession::worldEntered);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0; }));
    // From here on the live session replaces the fixture's fake one, so storage() and requests()
    // no longer describe what the page works with; the data is read from the live session instead.
    m_pDialog->setGameSession(live.sessionPointer());
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(2));
    auto& page = controller();
    // Both conditions are needed: the base record and the equipment page come as separate replies,
    // and either may still be outstanding when the other is there.
    ASSERT_TRUE(live.tickUntil([&] { return page.characterBaseInfo() && !page.dataIsLoading(); }));
    EXPECT_EQ(shownText("characterName"), live.session().getCharacterInfoStorage()->baseInformation().name);
    EXPECT_EQ(page.inspectPlayerList().size(), 11);

    struct TCase
    {
        ECategory category;
        // Tells that the page's own data has arrived. For the general statistics this includes the
        // account, which comes as a separate message after the rows can already be complete.
        std::function<bool()> built;
    };
    const std::vector<TCase> cases = {
        {ECategory::GeneralStats, [&] { return page.characterStatsFirstBlock().size() == 12 && page.accountInfos(); }},
        {ECategory::CombatStats, [&] { return page.combatStats() != nullptr; }},
        {ECategory::Deaths, [&] { return !page.characterDeaths().isEmpty(); }},
        {ECategory::Kills, [&] { return !page.characterKills().isEmpty(); }},
        {ECategory::Achievements, [&] { return !page.achievements().achievementList().isEmpty(); }},
        {ECategory::Items, [&] { return page.itemSummary() != nullptr; }},
        {ECategory::OutfitsMountsSummonSkins, [&] { return page.outfitMountModel() != nullptr; }},
        {ECategory::StorePurchases, [&] { return page.storePurchases() != nullptr; }},
        {ECategory::Titles, [&] { return page.titlesInfo() != nullptr; }},
    };
    for (const TCase& c : cases) {
        page.setDialogCategory(c.category);
        // A page that never arrives is noted with its category and the loop goes on, so one
        // failure does not hide the state of the pages after it.
        EXPECT_TRUE(live.tickUntil([&] { return !page.dataIsLoading() && c.built(); })) << c.category;
    }

    page.setDialogCategory(ECategory::Deaths);
    ASSERT_TRUE(live.tickUntil([&] { return !page.characterDeaths().isEmpty(); }));
    // Thirty deaths: two pages of 23.
    ASSERT_EQ(page.numberOfPages(), 2);
    // Thirty deaths at 23 per page leave 30 - 23 = 7 for page 2. The wait below asks for the page
    // number and the size together, so that the old list still on show is not taken for the new
    // page.
    EXPECT_EQ(page.characterDeaths().size(), 23);
    clickItem(findItem(root(), "nextPage"));
    ASSERT_TRUE(live.tickUntil([&] { return page.currentPage() == 2 && page.characterDeaths().size() == 7; }));
    EXPECT_EQ(shownText("pageNumber"), "2/2");
    m_pDialog->requestClose();
    // The live session is a local and ends with this test, before TearDown runs. The dialog is
    // closed and given the fixture's session back first, so that it does not go on using the live
    // one.
    m_pDialog->setGameSession(m_pSession);
    EXPECT_TRUE(noQmlWarnings());
}

// "cyclopedia-edge" sends combat type 12: the stored combat page shows it
// empty and logs it once.
TEST_F(CharacterInfoPage, StandinsCombatTypeOutsideTheTableShowsEmpty)
{
    orvan::test::TStandinLiveSession live("cyclopedia-edge");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    const auto pInfo = live.session().getCharacterInfoStorage();
    // No page is opened here and nothing is asked for; the test waits until the combat statistics
    // have reached the storage.
    ASSERT_TRUE(live.tickUntil([&] { return pInfo->hasInfo(EPage::CombatStats); }));
    // Capturing starts after the reply has been stored, so the count below covers only what
    // building the page data logs.
    testsupport::TLogCapture log;
    // Built directly from the stored message, without the dialog, which keeps the log count to a
    // single construction.
    const TCombatStatsQmlData combat(pInfo->combatStatistics());
    EXPECT_EQ(log.messages().filter(QStringLiteral("combat type")).size(), 1);
    EXPECT_TRUE(combat.attackTypeName().isEmpty());
    EXPECT_TRUE(combat.attackTypeImageSource().isEmpty());
    EXPECT_TRUE(combat.specialAttackTypeName().isEmpty());
    // The damage reduction with the unknown type keeps its row and loses only its name, so the
    // number of rows still matches what the server sent.
    ASSERT_EQ(combat.damageReductions().size(), 1);
    EXPECT_TRUE(qobject_cast<TDamageReductionQmlData*>(combat.damageReductions().first())->damageTypeName().isEmpty());
}

} // namespace
} // namespace orvan::gamewindow::test
