// The dialogs' pages, each with typical content, read at a contrast of at
// least 4.5:1 on a picture of the window.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "readability.h"

#include "authentication/accountcreationservice.h"
#include "authenticationui/createaccountdialogcontroller.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "dialogs/crashreportdialogcontroller.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "friendsui/editvipdialogcontroller.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/waitdialogcontroller.h"
#include "highscoresui/highscoresdialogcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "news/events.h"
#include "news/newsstorage.h"
#include "news/newsuploaders.h"
#include "newsui/calendardialogcontroller.h"
#include "newsui/newsdialogcontroller.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preysession.h"
#include "qmlservices/imageproviders.h"
#include "questlog/questlogstorage.h"
#include "questlogui/questlogcontroller.h"
#include "shared/clock/clockservice.h"
#include "shared/crashhandler/crashreportdata.h"
#include "socialtestsession.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"
#include "teamfinderui/socialdialogcontroller.h"

#include <QResource>
#include <QTest>

#include <functional>
#include <memory>

namespace orvan::gamewindow::test {
namespace {

// One limit serves all pages. It is handed to unreadableTexts, and a page passes when that returns
// an empty list.
constexpr double minimumTextContrast = 4.5;

// One row of the page table. The callback returns an owning pointer to the common controller base,
// so a single loop can open, measure, close and destroy dialogs of quite different types.
struct TDialogCase
{
    // Goes into the failure trace, which is how a failing page is told from the others in this
    // single test.
    const char* name;
    // Creates the controller over the engine and the root and shows it.
    std::function<std::unique_ptr<TDialogControllerBase>(QQmlEngine*, QQuickItem*)> show;
};

// The pages show the painted pictures, as in the client.
class TDialogReadability : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; this method then adds what the session-backed pages
        // need.
        TGraphicsDialogTest::SetUp();
        m_pSession->worldType = 1;
        // The quest log, Exiva options and outfit cases write into these three storages through
        // the session, so the storages must exist before a case runs.
        m_pSession->questLogStorage = std::make_shared<questlog::TQuestLogStorage>();
        m_pSession->exivaOptionsStorage = std::make_shared<exivaoptions::TExivaOptionsStorage>();
        m_pSession->outfitDialogStorage = std::make_shared<game::TOutfitDialogStorage>();
    }

    // The quest log, Exiva options and outfit cases share this session. Their callbacks hold
    // copies of the pointer, and each case fills a different storage, so they do not disturb one
    // another.
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
};

// A session with an item at the imbuing station and a wall whose next reward
// is a pick of three.
struct TFeatureSession
{
    // The clock, session and premium storage are already initialised when this body runs, so it
    // just fills the session with data for the imbuing, reward wall and pick items pages.
    TFeatureSession()
    {
        pSession->playerData = std::make_shared<game::TPlayerData>();
        pSession->playerData->setFreeCapacity(150000);
        pSession->imbuingStorage = std::make_shared<imbuing::TImbuingStorage>();
        pSession->imbuingProtocolMessageHandler = std::make_shared<imbuing::TImbuingProtocolMessageHandler>(
            pSession->imbuingStorage, std::make_shared<imbuing::TImbuementDurationsStorage>(), nullptr, pClock);
        // One complete imbuement with name, category, description, source and cost, so the page
        // has real text to measure. Its source is object 140 with amount 5, and the setImbuingData
        // call below passes the same object with amount 10.
        imbuing::TImbuementInfo strike(2);
        strike.name = QStringLiteral("Intricate Strike");
        strike.category = QStringLiteral("Strike");
        strike.description = QStringLiteral("Intricate Strike for twenty hours.");
        strike.astralSources = {{140, 5, QStringLiteral("vial")}};
        strike.goldCost = 10000;
        strike.successRate = 0.6;
        pSession->imbuingStorage->setImbuingData(183, std::nullopt, {imbuing::TImbuementSlotInfo()}, {strike},
                                                 {{140, 10, {}}});
        pSession->dailyRewardStorage = std::make_shared<dailyreward::TDailyRewardStorage>();
        pSession->objectAppearanceInstanceInfoStorage =
            std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
        // Name, weight and the pick reward all use this one key. With a different key for the
        // reward, the name and weight set here would not belong to the item on offer.
        const auto rune = dailyreward::TObjectInfoKey::plain(189);
        pSession->objectAppearanceInstanceInfoStorage->setName(rune, QStringLiteral("light rune"));
        pSession->objectAppearanceInstanceInfoStorage->setWeight(rune, 120);
        auto& rewards = *pSession->dailyRewardStorage;
        // Rewards are added between beginAddReward and finishAddReward, so keep both set calls
        // inside that pair.
        rewards.beginAddReward();
        rewards.setPickItemsReward(false, 3, {rune});
        rewards.setFixedItemsReward(true, 2, 30, {}, {});
        rewards.finishAddReward();
        rewards.setDailyRewardStreakState(dailyreward::EDailyRewardStreakState::Running);
        // The clock below stands at 1800000000, so the streak ends 7200 seconds later, which is
        // two hours. It is therefore still running, in line with the state set just before.
        rewards.setRewardStreakExpiryTime(1800007200);
    }
    // A clock set to a chosen second keeps the time left on the reward pages independent of the
    // day the test runs. It must stay declared above pPremium, whose initialiser uses it, because
    // members are initialised in the order of declaration.
    std::shared_ptr<testsupport::TSettableClockService> pClock =
        testsupport::TSettableClockService::atSeconds(1800000000);
    std::shared_ptr<testsupport::TFakeGameSession> pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::shared_ptr<game::TPremiumTimeStorage> pPremium = std::make_shared<game::TPremiumTimeStorage>(pClock);
};

TEST_F(TDialogReadability, EveryDialogPageReadsOnAPictureOfTheWindow)
{
    // Declared before the table because three callbacks capture it by reference. It outlives both
    // the table and the dialogs opened in the loop.
    TFeatureSession features;
    // Building the table opens no dialog. A callback runs when the loop reaches its row, so the
    // pages are created one after another on the same engine and root item. To cover a new dialog,
    // add a row whose callback returns it already shown.
    const TDialogCase cases[] = {
        {"prey",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             const auto pPrey = std::make_shared<prey::test::TPreySession>();
             // The session has gone through its world entry before the controller receives it, so
             // the page opens on data that is already there.
             pPrey->deliverWorldEntry();
             auto pDialog = std::make_unique<TPreyDialogController>(nullptr, pEngine, pRoot);
             pDialog->onGameSessionChanged(pPrey);
             pDialog->showDialog(TPreyDialogController::PreyCreatures);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        // A selection, a running task and an exhausted slot, whose buttons
        // the player cannot use yet still reads.
        {"prey hunting tasks",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             // Makes a session of its own and does not reuse the one from the prey case, so
             // nothing done on the creatures page carries over to the tasks page.
             const auto pPrey = std::make_shared<prey::test::TPreySession>();
             pPrey->deliverWorldEntry();
             auto pDialog = std::make_unique<TPreyDialogController>(nullptr, pEngine, pRoot);
             pDialog->onGameSessionChanged(pPrey);
             pDialog->showDialog(TPreyDialogController::HuntingTasks);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"imbuing",
         [&features](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TImbuingDialogController>(pEngine, pRoot, nullptr, nullptr);
             // The session already holds the item and its imbuement, so the page has content as
             // soon as it is shown.
             pDialog->onGameSessionChanged(features.pSession);
             pDialog->showDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"reward wall",
         [&features](QQmlEngine* pEngine, QQuickItem* pRoot) {
             // The wall gets the same clock that the streak's expiry was chosen against. A real
             // clock here would make the time left, and so the text on the page, depend on the
             // date.
             auto pDialog = std::make_unique<TRewardWallDialogController>(features.pClock, pEngine, pRoot);
             pDialog->onGameSessionChanged(features.pSession);
             pDialog->setPremiumTimeStorage(features.pPremium);
             pDialog->showDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"pick items",
         [&features](QQmlEngine* pEngine, QQuickItem* pRoot) {
             // Works on the same stored rewards as the wall, where the pick reward allows three
             // items and offers the light rune.
             auto pDialog = std::make_unique<TDailyRewardPickItemsDialogController>(pEngine, pRoot);
             pDialog->setGameSession(features.pSession);
             pDialog->setPremiumTimeStorage(features.pPremium);
             pDialog->showDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"message",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TMessageDialogController>(pEngine, pRoot);
             // Title, body and both buttons are filled, so the contrast check covers each kind of
             // text in this dialog.
             pDialog->showMessage(QStringLiteral("Connection Lost"),
                                  QStringLiteral("The connection to the game world was lost."),
                                  TMessageDialogButton::okCancelButtons());
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"wait",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TWaitDialogController>(pEngine, pRoot);
             pDialog->startWait(QStringLiteral("Please wait"), QStringLiteral("Trying again."),
                                QStringLiteral("Next try in %1"), 5);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"enter text",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TGenericEnterTextDialogController>(
                 QStringLiteral("Caption"), QStringLiteral("Say something"), 20, pEngine, pRoot);
             pDialog->showWithText(QStringLiteral("Hello"));
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"crash report",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TCrashReportDialogController>(pEngine, pRoot);
             auto pReport = std::make_shared<::shared::TCrashReportData>();
             // A single name and value pair gives the report some content to show. The next case
             // covers the opposite, an empty report.
             pReport->metadata = {{QStringLiteral("Server"), QStringLiteral("Emberfall")}};
             pDialog->showDialog(pReport);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"crash report without a receiver",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TCrashReportDialogController>(pEngine, pRoot);
             // The false argument selects the variant without a receiver, which has its own case
             // because its page is measured separately.
             pDialog->showDialog(std::make_shared<::shared::TCrashReportData>(), false);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"news",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pStorage = std::make_shared<orvan::news::TNewsStorage>(std::make_shared<::shared::TClockService>());
             auto pPage = std::make_shared<orvan::news::TNewsData>();
             // The count agrees with the two entries added below. Keep both in step when changing
             // the number of entries.
             pPage->categoryCounts[orvan::news::ENewsCategory::GameContents] = 2;
             // Makes two entries with ids 1 and 2; the second argument is then 0 and 1.
             for (quint32 id : {1u, 2u})
                 pPage->entries.push_back(std::make_shared<orvan::news::TNewsEntry>(
                     id, id - 1, orvan::news::ENewsCategory::GameContents, orvan::news::ENewsType::Regular,
                     QStringLiteral("New hunting grounds"), QStringLiteral("<p>The caves are open.</p>"),
                     QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC), 0));
             // The entries are merged into the storage before the dialog exists. The page must
             // live on them, because its own queries bring nothing.
             pStorage->mergeServerNewsData(pPage);
             // Without senders the queries fail at once: nothing leaves.
             auto pDialog = std::make_unique<TNewsDialogController>(
                 pEngine, pRoot, pStorage,
                 std::make_shared<orvan::news::TNewsRequestUploader>(nullptr, QUrl(), pStorage, nullptr, nullptr),
                 std::make_shared<orvan::news::TNewsViewsUploader>(nullptr, QUrl()));
             pDialog->showDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"calendar",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pEvents = std::make_shared<orvan::news::TEventsStorage>();
             // The page uses the real clock, so the event is dated from the current day and runs
             // to two days later. A fixed date would drop out of the displayed time sooner or
             // later, and the event's text would go unmeasured.
             const QDate today = QDate::currentDate();
             pEvents->onEventsUpdated({orvan::news::TEventInformation{
                 today, today.addDays(2), QStringLiteral("Double Loot Week"), QStringLiteral("Everything drops twice."),
                 QColor(QStringLiteral("#ffe080")), QColor(QStringLiteral("#806000")), 1, false}});
             auto pDialog = std::make_unique<TCalendarDialogController>(std::make_shared<::shared::TClockService>(),
                                                                        pEvents, pEngine, pRoot);
             pDialog->showDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"create account",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             // No challenge component: the page alone.
             auto pDialog = std::make_unique<TCreateAccountDialogController>(
                 pEngine, pRoot, std::make_shared<orvan::authentication::TAccountCreationService>(QUrl()), QUrl(),
                 QUrl(), QUrl());
             // The QML object is created explicitly and then shown, so the order of these two
             // calls matters.
             pDialog->createQmlObject();
             pDialog->show();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"quest log",
         [pSession = m_pSession](QQmlEngine* pEngine, QQuickItem* pRoot) {
             // The callback has its own copy of the session pointer. A member cannot be captured
             // by its name alone, which is why the capture gives it a new one.
             auto pDialog = std::make_unique<TQuestLogController>(pEngine, pRoot);
             pDialog->setGameSession(pSession);
             pDialog->showDialog();
             questlog::TQuestLine line;
             line.questLineId = 1;
             line.name = QStringLiteral("The Lost Lantern");
             line.isCompleted = true;
             // The quest line arrives after the dialog is open, so the page has to take it up as
             // an update. The wait in the loop below gives the event loop a chance to run before
             // the picture is taken.
             pSession->questLogStorage->setQuestLines({line});
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"exiva options",
         [pSession = m_pSession](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TExivaOptionsDialogController>(pEngine, pRoot);
             // The whitelist gets its name before the controller sees the session, so the page has
             // an entry when it opens.
             pSession->exivaOptionsStorage->addToCharacterWhitelist({QStringLiteral("Anna")});
             pDialog->setGameSession(pSession);
             pDialog->showDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"edit VIP",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             // Its icon buttons show the VIP icons' strip of the painted pictures.
             static const bool pictures = QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE));
             // The registration result is a function-local static, so the resource file is
             // registered once per process, even if this callback runs again. Without the file the
             // buttons would have no painted icons.
             EXPECT_TRUE(pictures);
             // The engine is asked first, so providers that are already present are not registered
             // a second time.
             if (!pEngine->imageProvider(QStringLiteral("vip-icons")))
                 shared::registerImageProviders(*pEngine);
             auto pDialog = std::make_unique<TEditVipDialogController>(pEngine, pRoot);
             creatures::TVipData data;
             data.id = 7;
             data.name = QStringLiteral("Party Lumen");
             data.description = QStringLiteral("Met at the lake");
             data.notify = true;
             // The entry belongs to group 1 and not to 255, while both groups are offered below.
             // The page therefore shows a group with the entry in it and one without.
             data.groupIds = {1};
             pDialog->showEditDialog(data, {{1, {1, QStringLiteral("Friends"), true}},
                                            {255, {255, QStringLiteral("Hunting Mates"), true}}});
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"customise character",
         [pSession = m_pSession](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
                 orvan::test::TGeneratedAppearances::instance().manager());
             auto pDialog = std::make_unique<TSelectOutfitDialogController>(pFactory, nullptr, pEngine, pRoot);
             auto pData = std::make_shared<game::TSelectOutfitDialogData>();
             // The current look is 129, the same as the one outfit listed below, so the selection
             // refers to an outfit that is really on offer.
             pData->m_CurrentLookType = 129;
             game::TAvailableOutfitEntry outfit;
             outfit.m_LookType = 129;
             outfit.m_Name = QStringLiteral("Wanderer");
             pData->m_Outfits = {outfit};
             // The data goes into the storage before the dialog is asked to show, because
             // onShowSelectOutfitDialog takes no data itself.
             pSession->outfitDialogStorage->setOutfitDialogData(pData);
             pDialog->setGameSession(pSession);
             pDialog->onShowSelectOutfitDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"social dialog",
         [pSession = std::make_shared<TSocialTestSession>()](QQmlEngine* pEngine, QQuickItem* pRoot) {
             // This session is created while the table is built, not when the row runs, and the
             // callback keeps it alive until the end of the test. The highscores row makes another
             // one, so the two pages share no state.
             auto pDialog = std::make_unique<TSocialDialogController>(pEngine, pRoot);
             pDialog->setGameSession(pSession);
             teamfinder::TTeamData data;
             data.teamId = 5000;
             data.leaderName = QStringLiteral("Team 0");
             data.parameters.minLevel = 20;
             data.parameters.startTime = 1;
             // The team is stored before the page opens on JoinTeam, so the list has a row to
             // measure.
             pSession->teamFinderStorage->setTeams({data});
             pDialog->showDialog(TSocialDialogController::JoinTeam);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"highscores",
         [pSession = std::make_shared<TSocialTestSession>()](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<THighscoresDialogController>(pEngine, pRoot, nullptr);
             pDialog->setGameSession(pSession);
             pDialog->showDialog();
             // The page of scores is passed to the handler after the dialog is shown, in the order
             // in which a server's answer would arrive.
             orvan::protobuf::protocol::GameserverMessageHighscores page;
             page.set_error(orvan::protobuf::protocol::HIGHSCORES_NO_ERROR);
             page.add_worlds("Standin");
             page.set_selected_vocation_filter(orvan::protobuf::protocol::VOCATION_FILTER_ANY);
             page.set_score_type(orvan::protobuf::protocol::HIGHSCORES_POINTS);
             // Page 1 of 2 with a single entry is enough to give the page both a score row and a
             // page count with somewhere to go.
             page.set_page(1);
             page.set_total_pages(2);
             auto* pEntry = page.add_entries();
             pEntry->set_rank(1);
             pEntry->set_character_name("Player 01");
             pEntry->set_vocation(orvan::protobuf::protocol::VOCATION_DRUID);
             pEntry->set_score(1000000);
             pSession->highscoresHandler->handleHighscoresMessage(page);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
    };
    // Each pass opens one dialog, measures it and closes it. The pointer is local to the pass, so
    // the controller is destroyed before the next one is made and two pages do not overlap in a
    // picture.
    for (const TDialogCase& dialogCase : cases) {
        SCOPED_TRACE(dialogCase.name);
        std::unique_ptr<TDialogControllerBase> pDialog = dialogCase.show(m_pEngine.get(), root());
        // Processes events until the dialog's item exists, is visible and has a width. The null
        // check stands first because the other two conditions use the item. A page that does not
        // get there in time ends the whole test, including the rows after it.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return pDialog->dialogItem() != nullptr && pDialog->dialogItem()->isVisible() &&
                   pDialog->dialogItem()->width() > 0;
        }));
        // The picture renders the scene as it stands now.
        const QImage picture = m_pWindow->grabWindow();
        // A failed grab gives a null image, which has no pixels to measure, so the test stops
        // here.
        ASSERT_FALSE(picture.isNull());
        // The item says which texts to look at and the picture says how they came out. Both must
        // describe the same moment, so nothing may process events between the grab and this call.
        const QStringList unreadable =
            orvan::endtoend::unreadableTexts(pDialog->dialogItem(), picture, minimumTextContrast);
        // An expectation and not an assertion, so one page with poor contrast does not hide the
        // results of the pages after it. The message lists the texts that failed, one per line.
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
        pDialog->close();
    }
}

} // namespace
} // namespace orvan::gamewindow::test
