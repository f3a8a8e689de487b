/*
 * Tests the news dialog's controller together with its page, the news storage and the two
 * uploaders. News reaches the storage either directly through mergeServerNewsData() or as a played
 * reply to a recorded request; the dialog then makes its entries from the storage. In the other
 * direction, opening an entry marks it as read, reports the view and tells the protocol handler,
 * and links and status lines leave as published game actions. Requests and view reports go to
 * separate recording senders, so a test can count one without the other. Lookups by item name need
 * the dialog to be shown.
 */
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "news/newsgameactions.h"
#include "news/newsprotocolmessagehandler.h"
#include "news/newsstorage.h"
#include "news/newsuploaders.h"
#include "newsui/newsdialogcontroller.h"

#include "graphicsdialogtest.h"
#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <tuple>
#include <vector>

using namespace orvan::news;
using orvan::gamewindow::TNewsDialogController;
using orvan::gamewindow::test::clickItem;
using orvan::gamewindow::test::findItem;
using orvan::newstest::TRecordingSender;
using orvan::newstest::TTestFiles;

namespace {

// Builds a page of game content news. Entry i gets id i + 1 and index i, and is dated i hours
// before the first, so id 1 is the newest and a list sorted newest first runs in ascending id.
std::shared_ptr<TNewsData> gameContents(int count, bool withPicture = false)
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = 7;
    // The category's total is a value of its own beside the entries. A test may raise it above the
    // number of entries to stand for pages not yet fetched.
    pData->categoryCounts[ENewsCategory::GameContents] = count;
    for (int i = 0; i < count; ++i) {
        QString body = QStringLiteral("<p>Body %1</p>").arg(i + 1);
        // Only the first entry gets the picture and the link, so one body can be checked for both:
        // the picture has to go, the link has to stay.
        if (withPicture && i == 0)
            body += QStringLiteral(
                R"(<p><img src="http://127.0.0.1:9/news.png"/> <a href="https://www.orvan.example/news/1">Read more</a></p>)");
        pData->entries.push_back(std::make_shared<TNewsEntry>(
            i + 1, i, ENewsCategory::GameContents, ENewsType::Regular, QStringLiteral("Headline %1").arg(i + 1), body,
            QDateTime::fromSecsSinceEpoch(1767225600 - 3600 * i, Qt::UTC), 0));
    }
    return pData;
}

} // namespace

class NewsDialogTest : public orvan::gamewindow::test::TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        ASSERT_TRUE(m_Base.isValid());
        m_pFiles = std::make_shared<TTestFiles>(m_Base.path());
        m_pStorage = std::make_shared<TNewsStorage>(m_pClock);
        // The uploader and the dialog are given the same storage, so what the one fetches is what
        // the other shows.
        m_pRequests = std::make_shared<TNewsRequestUploader>(m_pSender, QUrl(QStringLiteral("http://127.0.0.1:1/c")),
                                                             m_pStorage, m_pFiles, m_pClock);
        m_pViews = std::make_shared<TNewsViewsUploader>(m_pViewSender, QUrl(QStringLiteral("http://127.0.0.1:1/c")));
        m_pDialog = std::make_unique<TNewsDialogController>(m_pEngine.get(), root(), m_pStorage, m_pRequests, m_pViews);
        // Keeps the actions the dialog publishes, in order. No application is there to act on
        // them, so a test reads them here.
        QObject::connect(m_pDialog.get(), &TNewsDialogController::publishGameAction,
                         [this](std::shared_ptr<orvan::input::IGameAction> p) { m_Published.push_back(p); });
    }
    void TearDown() override
    {
        // The dialog was given the engine as a raw pointer and has to be gone before the base
        // class tears down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // Searches below the current dialog item afresh on each call, so it finds the items of the
    // dialog now open, not those of one closed before.
    QQuickItem* item(const char* name) const { return findItem(m_pDialog->dialogItem(), QLatin1String(name)); }
    QString pageText() const { return item("pageText")->property("text").toString(); }
    // Clicks once the page has been drawn twice, so that it is where it shows.
    void clickWhenDrawn(QQuickItem* pItem)
    {
        // A fatal failure in a helper leaves only the helper. The test goes on after it, so the
        // checks that follow a failed click can fail as well.
        ASSERT_NE(pItem, nullptr);
        QSignalSpy swapped(m_pWindow.get(), &QQuickWindow::frameSwapped);
        m_pWindow->update();
        // While fewer than two frames have been swapped, the comma expression asks for another
        // update and yields false. A window with nothing to change draws no further frame by
        // itself, so without that request the wait could run out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return swapped.count() >= 2 || (m_pWindow->update(), false); }, 5000));
        clickItem(pItem);
    }

    QTemporaryDir m_Base;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::at(orvan::newstest::utc(2026, 2, 3, 12));
    std::shared_ptr<TRecordingSender> m_pSender = std::make_shared<TRecordingSender>();
    // View reports have their own sender; refresh queries sent by the dialog do not disturb their
    // count.
    std::shared_ptr<TRecordingSender> m_pViewSender = std::make_shared<TRecordingSender>();
    std::shared_ptr<TTestFiles> m_pFiles;
    std::shared_ptr<TNewsStorage> m_pStorage;
    std::shared_ptr<TNewsRequestUploader> m_pRequests;
    std::shared_ptr<TNewsViewsUploader> m_pViews;
    std::unique_ptr<TNewsDialogController> m_pDialog;
    std::vector<std::shared_ptr<orvan::input::IGameAction>> m_Published;
};

TEST_F(NewsDialogTest, TwentyFiveEntriesPageBy10AndTheLastPageReads3Of3)
{
    // 25 entries at ten to a page make pages of 10, 10 and 5.
    m_pStorage->mergeServerNewsData(gameContents(25));
    m_pDialog->showDialog();
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);
    EXPECT_EQ(m_pDialog->entryList().size(), 10);
    EXPECT_EQ(pageText(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(item("previousPageButton")->isEnabled());
    clickWhenDrawn(item("nextPageButton"));
    EXPECT_EQ(m_pDialog->queriedEntriesBegin(), 10u);
    clickWhenDrawn(item("nextPageButton"));
    EXPECT_EQ(m_pDialog->queriedEntriesBegin(), 20u);
    // The end is cut to the category's total: 20 + 10 would be 30, but there are 25.
    EXPECT_EQ(m_pDialog->queriedEntriesEnd(), 25u);
    EXPECT_EQ(m_pDialog->entryList().size(), 5);
    EXPECT_EQ(pageText(), QStringLiteral("3 / 3"));
    EXPECT_FALSE(item("nextPageButton")->isEnabled());
    // Newest first on the page.
    EXPECT_EQ(qobject_cast<TNewsEntry*>(m_pDialog->entryList().front())->id(), 21u);
    // Goes back one page at a time, from 20 to 10 and then to 0.
    clickWhenDrawn(item("previousPageButton"));
    EXPECT_EQ(m_pDialog->queriedEntriesBegin(), 10u);
    clickWhenDrawn(item("previousPageButton"));
    EXPECT_EQ(m_pDialog->queriedEntriesBegin(), 0u) << "from 10 back to the first page";
}

// The writable lists and the page's first index notify only on a change; a
// category list put in place lets go of the objects the old one held.
TEST_F(NewsDialogTest, TheWritablePropertiesNotifyOnlyOnAChangeAndDropTheOldCategories)
{
    // The dialog is never shown in this test: its lists and page indices follow the storage even
    // while it is closed.
    m_pStorage->mergeServerNewsData(gameContents(25));
    QSignalSpy categories(m_pDialog.get(), &TNewsDialogController::categoryListChanged);
    QSignalSpy entries(m_pDialog.get(), &TNewsDialogController::entryListChanged);

    const QList<QObject*> oldCategories = m_pDialog->categoryList();
    ASSERT_FALSE(oldCategories.isEmpty());
    // QPointers, because the test has to ask whether the objects still exist after the lists have
    // changed.
    QPointer<QObject> pKept = oldCategories.front();
    QPointer<QObject> pDropped = oldCategories.back();
    // Has to come before the next call. That one deletes objects, after which oldCategories holds
    // pointers that must not be used any more.
    m_pDialog->setCategoryList(oldCategories);
    EXPECT_EQ(categories.count(), 0) << "the same list is no change";
    auto* pNew = new QObject;
    m_pDialog->setCategoryList({pKept.data(), pNew});
    EXPECT_EQ(categories.count(), 1);
    EXPECT_EQ(m_pDialog->categoryList(), (QList<QObject*>{pKept.data(), pNew}));
    EXPECT_FALSE(pKept.isNull()) << "an object the new list keeps stays";
    // No event loop has run since the list was set, so the object was deleted at once and not put
    // off with deleteLater().
    EXPECT_TRUE(pDropped.isNull()) << "an object the new list drops is deleted";

    m_pDialog->setQueriedEntriesBegin(0);
    EXPECT_EQ(entries.count(), 0) << "the same first index is no change";
    m_pDialog->setQueriedEntriesBegin(10);
    EXPECT_EQ(entries.count(), 1);
    // Here the page is full: 10 + 10 is 20, still below the total of 25.
    EXPECT_EQ(m_pDialog->queriedEntriesEnd(), 20u);

    entries.clear();
    m_pDialog->showNewsWithHigherIndex();
    EXPECT_EQ(m_pDialog->queriedEntriesBegin(), 20u);
    // At least one, not exactly one: how often a page change notifies is left open, only that it
    // does.
    ASSERT_GE(entries.count(), 1) << "paging notifies the page";
    EXPECT_EQ(m_pDialog->entryList().size(), 5);
    entries.clear();
    // The list held five entries before, so emptying it is a change and notifies once.
    m_pDialog->setEntryList({});
    EXPECT_EQ(entries.count(), 1);
    EXPECT_TRUE(m_pDialog->entryList().isEmpty());
}

// Each category tab shows its picture and its description on hover, in the
// dialog's tab order.
TEST_F(NewsDialogTest, EveryTabShowsItsPictureAndDescription)
{
    // No news has been merged, so the tabs do not depend on there being entries.
    m_pDialog->showDialog();
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // The position in this table is the tab's index, as the items are named tab0 to tab4. A
    // changed tab order has to be followed here.
    const struct
    {
        const char* icon;
        const char* tooltip;
    } tabs[] = {
        {"/images/news/icon-news-game-content.png", "news_category_gamecontents_tooltip"},
        {"/images/news/icon-news-client-features.png", "news_category_clientfeatures_tooltip"},
        {"/images/news/icon-news-useful-info.png", "news_category_usefulinfo_tooltip"},
        {"/images/news/icon-news-major-updates.png", "news_category_majorupdates_tooltip"},
        {"/images/news/icon-news-support.png", "news_category_support_tooltip"},
    };
    // QQuickImage::Ready
    constexpr int ready = 1;
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        // The temporary string lives until the end of the full expression, so the pointer from
        // c_str() holds for the lookup.
        QQuickItem* pTab = item(("tab" + std::to_string(index)).c_str());
        ASSERT_NE(pTab, nullptr);
        QQuickItem* pIcon = findItem(pTab, QStringLiteral("tabIcon"));
        ASSERT_NE(pIcon, nullptr);
        // Compares the end of the address, which leaves open where the images are loaded from.
        EXPECT_TRUE(pIcon->property("source").toUrl().toString().endsWith(QLatin1String(tabs[index].icon)));
        // Waits, as an image may still be loading when the dialog appears. A wrong path never
        // reaches this status, so a missing file fails here.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pIcon->property("status").toInt() == ready; }));
        EXPECT_TRUE(pIcon->isVisible());
        QQuickItem* pTooltip = findItem(pTab, QStringLiteral("tabTooltip"));
        ASSERT_NE(pTooltip, nullptr);
        // Looks the text up by the same id as expected of the page, so a new wording or language
        // does not break the test.
        EXPECT_EQ(pTooltip->property("text").toString(), qtTrId(tabs[index].tooltip));
    }
}

TEST_F(NewsDialogTest, EntriesOfOneDateListTheLowerIdFirst)
{
    auto pData = std::make_shared<TNewsData>();
    pData->categoryCounts[ENewsCategory::GameContents] = 3;
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    // Id 5 is 100 seconds newer and leads; 7 and 3 share a date, so the lower id goes first,
    // giving 5, 3, 7. The indices are set to give another order, 7, 3, 5, so a list sorted by
    // index would fail.
    for (const auto& [id, index, seconds] :
         {std::make_tuple(7u, 0u, 0), std::make_tuple(3u, 1u, 0), std::make_tuple(5u, 2u, 100)})
        pData->entries.push_back(std::make_shared<TNewsEntry>(id, index, ENewsCategory::GameContents,
                                                              ENewsType::Regular, QStringLiteral("Headline"), QString(),
                                                              date.addSecs(seconds), 0));
    m_pStorage->mergeServerNewsData(pData);
    m_pDialog->showDialog();
    std::vector<quint32> ids;
    for (QObject* pEntry : m_pDialog->entryList())
        ids.push_back(qobject_cast<TNewsEntry*>(pEntry)->id());
    EXPECT_EQ(ids, (std::vector<quint32>{5, 3, 7}));
}

TEST_F(NewsDialogTest, AMissingPageIsAskedForOnceAndFillsWhenTheReplyIsMerged)
{
    auto pFirst = gameContents(10);
    // The storage now knows of 25 entries but holds ten, so the second page exists and is missing.
    pFirst->categoryCounts[ENewsCategory::GameContents] = 25;
    m_pStorage->mergeServerNewsData(pFirst);
    m_pDialog->showDialog();
    // Opening the dialog may have sent a query of its own; after this the count covers paging
    // alone.
    m_pSender->bodies.clear();
    m_pDialog->showNewsWithHigherIndex();
    ASSERT_EQ(m_pSender->bodies.size(), 1u);
    // The page is asked for by its first index and its size: entries 10 to 19.
    EXPECT_EQ(m_pSender->bodies.front().value(QStringLiteral("offset")).toInt(), 10);
    EXPECT_EQ(m_pSender->bodies.front().value(QStringLiteral("count")).toInt(), 10);
    QJsonArray page;
    // Indices 10 to 19, just the range asked for. The entries carry no type, title or text and
    // still have to be taken.
    for (int i = 10; i < 20; ++i)
        page.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                {QStringLiteral("index"), i},
                                {QStringLiteral("category"), QStringLiteral("GAME CONTENTS")},
                                {QStringLiteral("publishdate"), 1767225600 - 3600 * i}});
    m_pSender->answer(
        QJsonObject{{QStringLiteral("maxeditdate"), 7},
                    {QStringLiteral("gamenews"), page},
                    {QStringLiteral("categorycounts"), QJsonObject{{QStringLiteral("GAME CONTENTS"), 25}}}});
    // The test does not page or reopen after the reply; the merge alone has to fill the page.
    EXPECT_EQ(m_pDialog->entryList().size(), 10);
    EXPECT_EQ(m_pSender->bodies.size(), 1u) << "no second request";
}

TEST_F(NewsDialogTest, ABodyLoadsNoForeignPictureAndItsLinkGoesToTheWebsiteHandler)
{
    m_pStorage->mergeServerNewsData(gameContents(3, true));
    m_pDialog->showDialog();
    // Entry items are named after the entry's id, not after their place on the page.
    QQuickItem* pEntry = item("entry1");
    ASSERT_NE(pEntry, nullptr);
    QQuickItem* pBody = findItem(pEntry, QStringLiteral("body"));
    ASSERT_NE(pBody, nullptr);
    const QString shown = pBody->property("text").toString();
    EXPECT_FALSE(shown.contains(QStringLiteral("127.0.0.1:9"))) << shown.toStdString();
    // Only the picture is taken out; the link in the same paragraph has to survive, or the player
    // could not follow it.
    EXPECT_TRUE(shown.contains(QStringLiteral("https://www.orvan.example/news/1")));
    // The page's link activation reaches the controller, which publishes it.
    QMetaObject::invokeMethod(pBody, "linkActivated",
                              Q_ARG(QString, QStringLiteral("https://www.orvan.example/news/1")));
    ASSERT_EQ(m_Published.size(), 1u);
    // Checked first, because the static cast below is valid only for an action of this type.
    ASSERT_TRUE(m_Published.front()->hasType(orvan::input::EGameActionType::OpenUrl));
    EXPECT_EQ(std::static_pointer_cast<orvan::input::TGameActionOpenUrl>(m_Published.front())->getValue(),
              QStringLiteral("https://www.orvan.example/news/1"));
    // Opening the entry reports it.
    auto pHandler = std::make_shared<TNewsProtocolMessageHandler>();
    // The handler is connected only now, so the marks collected below come from opening the entry.
    m_pDialog->connectToNewsHandler(pHandler);
    std::vector<std::pair<quint32, bool>> marked;
    QObject::connect(pHandler.get(), &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
                     [&marked](const auto& m) { marked.emplace_back(m.news_type(), m.notification_only()); });
    clickWhenDrawn(findItem(pEntry, QStringLiteral("headline")));
    ASSERT_EQ(marked.size(), 1u);
    // The first value is the entry's id, although the message's field is called news_type. The
    // flag is true for an entry opened by hand; the opening by type in
    // APendingTypeOpensWhenItsEntryArrivesAndAPickedTabSticks sends false.
    EXPECT_EQ(marked.front(), std::make_pair(1u, true));
    ASSERT_EQ(m_pViewSender->bodies.size(), 1u);
    EXPECT_EQ(m_pViewSender->bodies.front().value(QStringLiteral("viewedid")).toInt(), 1);
    EXPECT_TRUE(m_pStorage->entryById(1)->isRead());
}

// The entries are made anew whenever a news page arrives, as the answer to
// the refresh query that opening the dialog sends may arrive after the
// player opened a body: an opened body stays open, a closed one closed.
TEST_F(NewsDialogTest, AnOpenedBodyStaysOpenWhenANewsPageArrives)
{
    m_pStorage->mergeServerNewsData(gameContents(3));
    m_pDialog->showDialog();
    // Looks the entry up by name each time and keeps no pointer, since the items are replaced when
    // a page arrives. A missing entry or body counts as not shown.
    const auto bodyShown = [this](const char* entry) {
        QQuickItem* pEntry = item(entry);
        QQuickItem* pBody = pEntry != nullptr ? findItem(pEntry, QStringLiteral("body")) : nullptr;
        return pBody != nullptr && pBody->isVisible();
    };
    clickWhenDrawn(findItem(item("entry2"), QStringLiteral("headline")));
    ASSERT_TRUE(bodyShown("entry2"));
    // The click reported one view. This is the number that must not grow when the page arrives.
    ASSERT_EQ(m_pViewSender->bodies.size(), 1u);
    // Emits the uploader's signal directly, as if a reply had come in, so no request is needed.
    emit m_pRequests->receivedNewsEntries(gameContents(3));
    // Runs the pending deleteLater() calls at once. Otherwise an old item waiting for its end
    // could still be found under the same name and be taken for the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bodyShown("entry2"));
    EXPECT_FALSE(bodyShown("entry1"));
    EXPECT_EQ(m_pViewSender->bodies.size(), 1u) << "a page that arrives opens nothing anew";
    // Closed by hand, it stays closed too.
    clickWhenDrawn(findItem(item("entry2"), QStringLiteral("headline")));
    ASSERT_FALSE(bodyShown("entry2"));
    emit m_pRequests->receivedNewsEntries(gameContents(3));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(bodyShown("entry2"));
}

TEST_F(NewsDialogTest, ClosingWithTheButtonMarksAllReadButASessionChangeDoesNot)
{
    m_pStorage->mergeServerNewsData(gameContents(4));
    m_pDialog->showDialog();
    // Changing the session, here to none, closes the dialog. The player did not close it, so
    // nothing may be marked as read.
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_FALSE(m_pStorage->entryById(4)->isRead());
    m_pDialog->showDialog();
    clickWhenDrawn(item("closeButton"));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // Entry 4 was never opened; the close button marks it along with the others.
    EXPECT_TRUE(m_pStorage->entryById(4)->isRead());
    // Newest goes by id here: entry 4 has the highest id but the earliest date of the four.
    EXPECT_EQ(m_pStorage->newestReadId(), 4u);
}

// A compendium refresh asks again with the account's returner flags, each
// in its own field.
TEST_F(NewsDialogTest, ARefreshAsksAgainWithTheReturnerFlags)
{
    // One flag is set and the other not, so two swapped fields would show.
    m_pStorage->setAccountFlags(true, false);
    m_pDialog->handleGameAction(std::make_shared<orvan::input::TGameActionRefreshCompendiumNews>());
    ASSERT_FALSE(m_pSender->bodies.empty());
    // back() is the latest request, whatever was sent before it; the check above makes sure there
    // is one.
    EXPECT_TRUE(m_pSender->bodies.back().value(QStringLiteral("isreturner")).toBool());
    EXPECT_FALSE(m_pSender->bodies.back().value(QStringLiteral("showrewardnews")).toBool());
}

TEST_F(NewsDialogTest, UnreadNewsLightTheButtonOnlyWhileTheDialogIsClosed)
{
    auto pHandler = std::make_shared<TNewsProtocolMessageHandler>();
    m_pDialog->connectToNewsHandler(pHandler);
    QSignalSpy shown(pHandler.get(), &TNewsProtocolMessageHandler::showGameNewsMessage);
    // A request has to be open before the sender can answer it. The dialog is still closed at this
    // point.
    m_pRequests->requestNews({0, 10, false, false});
    QJsonArray entries{QJsonObject{{QStringLiteral("id"), 1},
                                   {QStringLiteral("category"), QStringLiteral("SUPPORT")},
                                   {QStringLiteral("publishdate"), 1767225600}}};
    m_pSender->answer(QJsonObject{{QStringLiteral("gamenews"), entries}});
    ASSERT_EQ(shown.count(), 1);
    // The second argument of the first emission, true while there is unread news.
    EXPECT_TRUE(shown.at(0).at(1).toBool());
    m_pDialog->showDialog();
    m_pRequests->requestNews({0, 10, false, false});
    m_pSender->answer(QJsonObject{{QStringLiteral("gamenews"), entries}});
    // The same unread entry arrives again, but with the dialog open no further signal is sent.
    EXPECT_EQ(shown.count(), 1);
}

// The typed slot opens as the general one does; a news type outside the four
// known ones opens nothing.
TEST_F(NewsDialogTest, TheTypedOpenSlotOpensRegularNewsAndAnUnknownTypeNothing)
{
    // The values just outside the known range of 0 to 3, one on each side.
    for (const qint32 type : {-1, 4}) {
        m_pDialog->handleOpenNewsDialogGameAction(std::make_shared<orvan::input::TGameActionOpenNewsDialog>(type));
        EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << type;
    }
    // Regular news needs no matching entry: the storage is empty and the dialog opens all the
    // same.
    m_pDialog->handleOpenNewsDialogGameAction(std::make_shared<orvan::input::TGameActionOpenNewsDialog>(0));
    EXPECT_NE(m_pDialog->dialogItem(), nullptr);
    m_pDialog->requestClose();
}

TEST_F(NewsDialogTest, APendingTypeOpensWhenItsEntryArrivesAndAPickedTabSticks)
{
    auto pHandler = std::make_shared<TNewsProtocolMessageHandler>();
    m_pDialog->connectToNewsHandler(pHandler);
    std::vector<std::pair<quint32, bool>> marked;
    QObject::connect(pHandler.get(), &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
                     [&marked](const auto& m) { marked.emplace_back(m.news_type(), m.notification_only()); });
    // Type 1 asks for a tutorial entry. None is stored yet, so the request is remembered and the
    // dialog stays closed until one arrives.
    m_pDialog->handleGameAction(std::make_shared<orvan::input::TGameActionOpenNewsDialog>(1));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "no tutorial entry yet";
    m_pRequests->requestNews({0, 10, false, false});
    // Entry 5 is the tutorial that the waiting request is for. Entry 6 only gives the support tab
    // something to show later on.
    QJsonArray entries{QJsonObject{{QStringLiteral("id"), 5},
                                   {QStringLiteral("category"), QStringLiteral("MAJOR UPDATES")},
                                   {QStringLiteral("type"), QStringLiteral("TUTORIAL")},
                                   {QStringLiteral("publishdate"), 1767225600}},
                       QJsonObject{{QStringLiteral("id"), 6},
                                   {QStringLiteral("category"), QStringLiteral("SUPPORT")},
                                   {QStringLiteral("index"), 0},
                                   {QStringLiteral("publishdate"), 1767225000}}};
    const QJsonObject reply{{QStringLiteral("gamenews"), entries},
                            {QStringLiteral("categorycounts"),
                             QJsonObject{{QStringLiteral("MAJOR UPDATES"), 1}, {QStringLiteral("SUPPORT"), 1}}}};
    m_pSender->answer(reply);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // The dialog opens on the category of the entry that was waited for, not on its first tab.
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::MajorUpdates);
    EXPECT_EQ(m_pDialog->autoOpenNewsEntryID(), 5u);
    ASSERT_FALSE(marked.empty());
    // The 5 is the entry's id, not the type 1 that was asked for. The entry is marked during the
    // reply itself, before the page has opened it.
    EXPECT_EQ(marked.front(), std::make_pair(5u, false));
    EXPECT_TRUE(m_pStorage->entryById(5)->isRead());
    // The page's auto-open reports the view but no second mark.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pViewSender->bodies.empty(); }, 2000));
    EXPECT_EQ(marked.size(), 1u);
    // Entries made anew by a page that arrives: the auto-opened one stays
    // open and is not opened, nor its view reported, again.
    const std::size_t views = m_pViewSender->bodies.size();
    // The same reply a second time, which replaces the entries without bringing anything new.
    m_pRequests->requestNews({0, 10, false, false});
    m_pSender->answer(reply);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Looked up only after the old items are deleted, so this is the body of the entry made anew.
    QQuickItem* pBody = findItem(item("entry5"), QStringLiteral("body"));
    ASSERT_NE(pBody, nullptr);
    EXPECT_TRUE(pBody->isVisible());
    EXPECT_EQ(m_pViewSender->bodies.size(), views);

    m_pDialog->requestTabSwitch(TNewsDialogController::Support);
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::Support);
    // New news of another category arrives while the player is on a tab of their own choice.
    m_pStorage->mergeServerNewsData(gameContents(2));
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::Support) << "no switch back after the player chose";
    m_pDialog->requestClose();
    // Closing resets the choice, so the next opening starts on the first tab again.
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);
}

TEST_F(NewsDialogTest, ValuesOutsideTheTablesSelectNothing)
{
    m_pStorage->mergeServerNewsData(gameContents(2));
    // 9 is no category. The dialog still opens, but keeps its first tab.
    m_pDialog->handleGameAction(std::make_shared<TGameActionOpenNewsDialogWithCategory>(9));
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);
    // Sent while the dialog is open: the action then switches the tab.
    m_pDialog->handleGameAction(std::make_shared<TGameActionOpenNewsDialogWithCategory>(ENewsCategory::Support));
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::Support);
    // Each tab shows its own category.
    for (const auto tab :
         {TNewsDialogController::ClientFeatures, TNewsDialogController::UsefulInfo, TNewsDialogController::MajorUpdates,
          TNewsDialogController::GameContents, TNewsDialogController::Support}) {
        m_pDialog->requestTabSwitch(tab);
        EXPECT_EQ(m_pDialog->dialogTab(), tab);
    }
    // No entry has the id 999, so no view may be reported; the check on the view sender below
    // covers this.
    m_pDialog->openedNewsEntry(999);
    m_pDialog->selectMainCategory(17);
    // The loop above ended on the support tab, so the first tab seen afterwards is a real change
    // and not one that was there before.
    m_pDialog->requestTabSwitch(static_cast<TNewsDialogController::EDialogTab>(42));
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents) << "unknown tabs choose the first";
    EXPECT_TRUE(m_pViewSender->bodies.empty());
    // Unlike the calls above, which pass over unknown values, building a category object from one
    // throws.
    EXPECT_THROW(TQmlNewsCategory(static_cast<ENewsCategory>(7)), std::invalid_argument);
    // A failed query shows the status line.
    m_pDialog->onNewsQueryFailed(QStringLiteral("refused"));
    ASSERT_FALSE(m_Published.empty());
    // The cast gives null for an action of another type, which the next line turns into a failure
    // and not a crash.
    const auto pLine = std::dynamic_pointer_cast<orvan::input::TGameActionSetStatusLine>(m_Published.back());
    ASSERT_TRUE(pLine);
    // The line shows a fixed translated text; the reason handed in, "refused", does not appear in
    // it.
    EXPECT_EQ(pLine->getText(), qtTrId("news_error_text"));
    EXPECT_EQ(pLine->getColor(), QColor(240, 240, 240));
}
