// The dialogs' pages, each with typical content, read at a contrast of at
// least 4.5:1 on a picture of the window.
#include "dialogtestfixture.h"
#include "readability.h"

#include "authentication/accountcreationservice.h"
#include "authenticationui/createaccountdialogcontroller.h"
#include "creatures/appearanceinstancefactory.h"
#include "dialogs/crashreportdialogcontroller.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "questlog/questlogstorage.h"
#include "questlogui/questlogcontroller.h"
#include "support/fakegamesession.h"
#include "support/generatedappearances.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/waitdialogcontroller.h"
#include "news/events.h"
#include "news/newsstorage.h"
#include "news/newsuploaders.h"
#include "newsui/calendardialogcontroller.h"
#include "newsui/newsdialogcontroller.h"
#include "shared/clock/clockservice.h"
#include "shared/crashhandler/crashreportdata.h"

#include <QTest>

#include <functional>
#include <memory>

namespace orvan::gamewindow::test {
namespace {

// The number before the colon in the 4.5:1 ratio. It is handed to unreadableTexts for each dialog,
// so a change here moves the limit for all cases at once.
constexpr double minimumTextContrast = 4.5;

// One row of the table: a label and a factory. The factory returns the controller as an owning
// pointer to the base class, so the test loop can wait for, picture and close the dialogs alike
// without knowing their types.
struct TDialogCase
{
    // Used for the trace text alone, so that a failure tells which dialog it came from.
    const char* name;
    // Creates the controller over the engine and the root and shows it.
    std::function<std::unique_ptr<TDialogControllerBase>(QQmlEngine*, QQuickItem*)> show;
};

class TDialogReadability : public TDialogTest
{
protected:
    // The base prepares the engine and the window first. The storages are then put into the fake
    // session fresh for each test, because the quest log, exiva and outfit cases write their
    // content into them.
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pSession->worldType = 1;
        m_pSession->questLogStorage = std::make_shared<questlog::TQuestLogStorage>();
        m_pSession->exivaOptionsStorage = std::make_shared<exivaoptions::TExivaOptionsStorage>();
        m_pSession->outfitDialogStorage = std::make_shared<game::TOutfitDialogStorage>();
    }

    // Shared, because the factories that need a session capture a copy of this pointer and hand it
    // on to their controllers.
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
};

// Takes the dialogs one after the other: show, wait until it has a size, grab the window, look for
// texts below the limit, close. A dialog left open would be in the next one's picture.
TEST_F(TDialogReadability, EveryDialogPageReadsOnAPictureOfTheWindow)
{
    const TDialogCase cases[] = {
        {"message",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TMessageDialogController>(pEngine, pRoot);
             pDialog->showMessage(QStringLiteral("Connection Lost"),
                                  QStringLiteral("The connection to the game world was lost."),
                                  TMessageDialogButton::okCancelButtons());
             // The concrete pointer is turned into a base pointer here, so that each factory
             // returns the same type and the row's std::function can hold it.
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
             // The caption, the prompt and the limit of 20 went in through the constructor; the
             // text in the field comes only with this call.
             pDialog->showWithText(QStringLiteral("Hello"));
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"crash report",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TCrashReportDialogController>(pEngine, pRoot);
             auto pReport = std::make_shared<::shared::TCrashReportData>();
             // Filled in before showDialog receives the report, so the pair is there when the
             // dialog first reads it.
             pReport->metadata = {{QStringLiteral("Server"), QStringLiteral("Emberfall")}};
             pDialog->showDialog(pReport);
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"news",
         [](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pStorage = std::make_shared<orvan::news::TNewsStorage>(std::make_shared<::shared::TClockService>());
             auto pPage = std::make_shared<orvan::news::TNewsData>();
             // Agrees with the two entries added below, ids 1 and 2. Keep the count and the loop
             // in step when adding entries.
             pPage->categoryCounts[orvan::news::ENewsCategory::GameContents] = 2;
             // The second argument is id - 1, so the entries carry 0 and 1 there. The fixed time
             // in UTC keeps the entries the same on whatever day and in whatever time zone the
             // test runs.
             for (quint32 id : {1u, 2u})
                 pPage->entries.push_back(std::make_shared<orvan::news::TNewsEntry>(
                     id, id - 1, orvan::news::ENewsCategory::GameContents, orvan::news::ENewsType::Regular,
                     QStringLiteral("New hunting grounds"), QStringLiteral("<p>The caves are open.</p>"),
                     QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC), 0));
             // Merged before the dialog is made. The dialog and the request uploader below get
             // this same storage, so the entries are in place from the start.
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
             // Taken from the real date, as the dialog is given a real clock service too: the
             // event starts on the day the test runs and ends two days later, so it does not move
             // out of view as time passes.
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
             // The item is created and shown in two separate calls here, creation first; the other
             // dialogs do both behind one call.
             pDialog->createQmlObject();
             pDialog->show();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"quest log",
         [pSession = m_pSession](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TQuestLogController>(pEngine, pRoot);
             pDialog->setGameSession(pSession);
             pDialog->showDialog();
             questlog::TQuestLine line;
             line.questLineId = 1;
             line.name = QStringLiteral("The Lost Lantern");
             line.isCompleted = true;
             // Set only after the dialog is shown, so the line has to reach the open page through
             // the storage and not through the first filling.
             pSession->questLogStorage->setQuestLines({line});
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"exiva options",
         [pSession = m_pSession](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pDialog = std::make_unique<TExivaOptionsDialogController>(pEngine, pRoot);
             // The other way round from the quest log: the name is in the storage before the
             // dialog learns of the session, so the first filling has to find it.
             pSession->exivaOptionsStorage->addToCharacterWhitelist({QStringLiteral("Anna")});
             pDialog->setGameSession(pSession);
             pDialog->showDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
        {"customise character",
         [pSession = m_pSession](QQmlEngine* pEngine, QQuickItem* pRoot) {
             auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
                 orvan::test::TGeneratedAppearances::instance().manager());
             auto pDialog = std::make_unique<TSelectOutfitDialogController>(pFactory, nullptr, pEngine, pRoot);
             auto pData = std::make_shared<game::TSelectOutfitDialogData>();
             // The same look type as the single outfit on offer below, so the outfit being worn is
             // one that the dialog can find in its list.
             pData->m_CurrentLookType = 129;
             game::TAvailableOutfitEntry outfit;
             outfit.m_LookType = 129;
             outfit.m_Name = QStringLiteral("Wanderer");
             pData->m_Outfits = {outfit};
             // The data must be in the storage before onShowSelectOutfitDialog runs, since that
             // call takes no data of its own.
             pSession->outfitDialogStorage->setOutfitDialogData(pData);
             pDialog->setGameSession(pSession);
             pDialog->onShowSelectOutfitDialog();
             return std::unique_ptr<TDialogControllerBase>(std::move(pDialog));
         }},
    };
    for (const TDialogCase& dialogCase : cases) {
        SCOPED_TRACE(dialogCase.name);
        // Owned by this round of the loop: the controller is destroyed at the end of the round,
        // before the next factory runs.
        std::unique_ptr<TDialogControllerBase> pDialog = dialogCase.show(m_pEngine.get(), root());
        // The item may come into being and get its size only as the event loop runs. With a width
        // of 0 there would be no text to measure, and with no item the lines below would read
        // through a null pointer, so a timeout ends the test here.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return pDialog->dialogItem() != nullptr && pDialog->dialogItem()->isVisible() &&
                   pDialog->dialogItem()->width() > 0;
        }));
        // The picture renders the scene as it stands now.
        const QImage picture = m_pWindow->grabWindow();
        // An empty picture has no pixels to compare the texts with, so the test stops instead of
        // judging it.
        ASSERT_FALSE(picture.isNull());
        // Gives one line per text that falls below the limit; an empty list means that the page
        // reads well enough.
        const QStringList unreadable =
            orvan::endtoend::unreadableTexts(pDialog->dialogItem(), picture, minimumTextContrast);
        // Expected, not asserted: the loop goes on to the other dialogs, and the joined list names
        // all the failing texts of this one in a single message.
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
        pDialog->close();
    }
}

} // namespace
} // namespace orvan::gamewindow::test
