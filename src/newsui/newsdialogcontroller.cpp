/*
 * Drives the news dialog: it picks a category tab and a page, asks the uploader for entries the
 * storage lacks, and hands the sorted page to QML. Replies are merged into the shared storage
 * first and then reach this controller, which may announce unread news, open a waiting news type,
 * fetch gaps and rebuild the list. Until the user navigates, and while no particular entry is to
 * be opened, the tab follows the newest unread or newest entry. Attaching a game session closes
 * the dialog, drops the old connections and starts a delayed refresh.
 */
#include "newsui/newsdialogcontroller.h"

#include "game/gamesession.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "news/newsgameactions.h"
#include "news/newsprotocolmessagehandler.h"
#include "news/newsstorage.h"
#include "news/newsuploaders.h"
#include "shared/logging/slotborder.h"

#include <utility>

#include <QColor>
#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcNewsDialog, "orvan.gamewindow.news")

namespace orvan::news {

namespace {

// Name and description are translation ids, which QT_TRID_NOOP only marks for extraction; the text
// is looked up in TQmlNewsCategory. A row's position is the tab index used throughout the
// controller.
struct TCategoryRow
{
    ENewsCategory category;
    const char* name;
    const char* description;
    const char* image;
};

// In the dialog's tab order.
const TCategoryRow categoryRows[] = {
    {ENewsCategory::GameContents, QT_TRID_NOOP("news_category_gamecontents"),
     QT_TRID_NOOP("news_category_gamecontents_tooltip"), "/images/news/icon-news-game-content.png"},
    {ENewsCategory::ClientFeatures, QT_TRID_NOOP("news_category_clientfeatures"),
     QT_TRID_NOOP("news_category_clientfeatures_tooltip"), "/images/news/icon-news-client-features.png"},
    {ENewsCategory::UsefulInfo, QT_TRID_NOOP("news_category_usefulinfo"),
     QT_TRID_NOOP("news_category_usefulinfo_tooltip"), "/images/news/icon-news-useful-info.png"},
    {ENewsCategory::MajorUpdates, QT_TRID_NOOP("news_category_majorupdates"),
     QT_TRID_NOOP("news_category_majorupdates_tooltip"), "/images/news/icon-news-major-updates.png"},
    {ENewsCategory::Support, QT_TRID_NOOP("news_category_support"), QT_TRID_NOOP("news_category_support_tooltip"),
     "/images/news/icon-news-support.png"},
};

} // namespace

// Translates once, at construction, so the texts stay in the language active at that moment. A
// category without a row in the table throws.
TQmlNewsCategory::TQmlNewsCategory(ENewsCategory category)
    : m_Category(category)
{
    for (const auto& row : categoryRows) {
        if (row.category == category) {
            m_Name = qtTrId(row.name);
            m_Description = qtTrId(row.description);
            m_ImageUrl = QLatin1String(row.image);
            return;
        }
    }
    throw std::invalid_argument("Unexpected enum value - this code is missing a case clause!");
}

} // namespace orvan::news

namespace orvan::gamewindow {

using orvan::news::ENewsCategory;
using orvan::news::ENewsType;

// pStorage is copied rather than moved: two arguments use it and their order of evaluation is
// unspecified, so a move could leave one of them empty.
TNewsDialogController::TNewsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, const QUrl& serviceUrl,
                                             std::shared_ptr<orvan::news::TNewsStorage> pStorage,
                                             std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                             std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : TNewsDialogController(
          pEngine, pParentItem, pStorage,
          orvan::news::makeNewsRequestUploader(serviceUrl, pStorage, std::move(pFiles), std::move(pClock)),
          orvan::news::makeNewsViewsUploader(serviceUrl), pParent)
{
}

TNewsDialogController::TNewsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                             std::shared_ptr<orvan::news::TNewsStorage> pStorage,
                                             std::shared_ptr<orvan::news::TNewsRequestUploader> pRequestUploader,
                                             std::shared_ptr<orvan::news::TNewsViewsUploader> pViewsUploader,
                                             QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pStorage(std::move(pStorage))
    , m_pRequestUploader(std::move(pRequestUploader))
    , m_pViewsUploader(std::move(pViewsUploader))
{
    construct();
}

void TNewsDialogController::construct()
{
    QList<QObject*> categories;
    for (const auto& row : orvan::news::categoryRows)
        categories.append(new orvan::news::TQmlNewsCategory(row.category));
    setCategoryList(categories);
    // Fires once per start; connectToGameSession() starts it, so a refresh follows one second
    // after a session is attached.
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(1000);
    connect(&m_RefreshTimer, &QTimer::timeout, this,
            [this] { ::shared::runLoggingExceptions(lcNewsDialog, "the news refresh", [this] { refreshNews(); }); });
    connect(m_pStorage.get(), &orvan::news::TNewsStorage::contentsChanged, this,
            &TNewsDialogController::onNewsStorageContentsChanged);
    connect(m_pRequestUploader.get(), &orvan::news::TNewsRequestUploader::newsQueryFailed, this,
            &TNewsDialogController::onNewsQueryFailed);
    // Connected before the dialog's own slot. Qt calls slots in connection order, so with direct
    // connections onReceivedNewsEntries() finds the entries already merged. Swapping the two would
    // make it work on the old storage.
    connect(m_pRequestUploader.get(), &orvan::news::TNewsRequestUploader::receivedNewsEntries, m_pStorage.get(),
            &orvan::news::TNewsStorage::mergeServerNewsData);
    connect(m_pRequestUploader.get(), &orvan::news::TNewsRequestUploader::receivedNewsEntries, this,
            &TNewsDialogController::onReceivedNewsEntries);
    selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    updateEntryList();
}

TNewsDialogController::~TNewsDialogController()
{
    m_Connections.disconnectAll();
    qDeleteAll(m_CategoryList);
}

void TNewsDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// The clamp keeps the table access valid: an index of 7 would give the fifth row and -1 the first.
ENewsCategory TNewsDialogController::selectedCategory() const
{
    const int index = std::clamp(m_SelectedIndex, 0, static_cast<int>(std::size(orvan::news::categoryRows)) - 1);
    return orvan::news::categoryRows[index].category;
}

int TNewsDialogController::categoryIndex(ENewsCategory category) const
{
    for (int i = 0; i < static_cast<int>(std::size(orvan::news::categoryRows)); ++i) {
        if (orvan::news::categoryRows[i].category == category)
            return i;
    }
    return -1;
}

void TNewsDialogController::setCategoryList(const QList<QObject*>& list)
{
    if (list == m_CategoryList)
        return;
    // The dialog owns its category objects: those the new list drops go.
    const QList<QObject*> old = std::exchange(m_CategoryList, list);
    // Sent while the old objects still exist, so receivers can move to the new list before the
    // dropped ones are deleted.
    emit categoryListChanged();
    for (QObject* pCategory : old) {
        if (!m_CategoryList.contains(pCategory))
            delete pCategory;
    }
}

// The pointers are borrowed; m_PageEntries holds the shared pointers that keep the objects alive.
void TNewsDialogController::setEntryList(const QList<QObject*>& list)
{
    m_EntryList = list;
    emit entryListChanged();
}

void TNewsDialogController::setQueriedEntriesBegin(uint begin)
{
    if (begin == m_QueriedEntriesBegin)
        return;
    m_QueriedEntriesBegin = begin;
    emit entryListChanged();
}

// A negative count would wrap to a huge number in the cast, hence the floor of 0.
uint TNewsDialogController::maxEntryCount() const
{
    return static_cast<uint>(std::max(0, m_pStorage->categoryCount(selectedCategory())));
}

// The exclusive end of the page, cut at the number of entries: were a page 5 entries long, start
// 10 with 12 entries would end at 12, not 15.
uint TNewsDialogController::queriedEntriesEnd() const
{
    return std::min(maxEntryCount(), m_QueriedEntriesBegin + entriesPerPage);
}

void TNewsDialogController::refreshNews()
{
    m_pRequestUploader->requestNews({0, 0, m_pStorage->isReturner(), m_pStorage->showRewardNews()});
}

void TNewsDialogController::connectToNewsHandler(std::shared_ptr<orvan::news::TNewsProtocolMessageHandler> pHandler)
{
    m_pHandler = std::move(pHandler);
    if (!m_pHandler)
        return;
    m_pHandler->setNewsStorage(m_pStorage);
    m_Connections.add(connect(this, &TNewsDialogController::markGameNewsAsRead, m_pHandler.get(),
                              &orvan::news::TNewsProtocolMessageHandler::markGameNewsAsRead));
}

// Detaches from the old session before taking the new one. A null session leaves the dialog
// closed, without a handler and without starting the timer.
void TNewsDialogController::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    close();
    m_Connections.disconnectAll();
    m_pHandler.reset();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    connectToNewsHandler(m_pSession->getNewsProtocolMessageHandler());
    m_RefreshTimer.start();
}

void TNewsDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcNewsDialog, "a news game action", [&] {
        if (!pGameAction)
            return;
        if (pGameAction->hasType(orvan::input::EGameActionType::OpenNewsDialog)) {
            const auto* pAction = dynamic_cast<const orvan::input::TGameActionOpenNewsDialog*>(pGameAction.get());
            const qint32 type = pAction ? pAction->getValue() : 0;
            // Checked as a number before the cast; this relies on Returner being the highest news
            // type.
            if (type < 0 || type > static_cast<qint32>(ENewsType::Returner)) {
                qCWarning(lcNewsDialog) << "News dialog asked for the unknown news type" << type;
                return;
            }
            openNewsOfType(static_cast<ENewsType>(type));
        } else if (pGameAction->hasType(orvan::input::EGameActionType::OpenNewsDialogWithCategory)) {
            const auto* pAction =
                dynamic_cast<const orvan::news::TGameActionOpenNewsDialogWithCategory*>(pGameAction.get());
            // Comes before the tab choice, because showDialog() may pick a tab itself and resets
            // m_bUserHasNavigated. The dialog opens even if the category turns out to be unknown.
            showDialog();
            const int value = pAction ? pAction->getValue() : -1;
            const int index = value >= 0 && value <= static_cast<int>(ENewsCategory::Support)
                                  ? categoryIndex(static_cast<ENewsCategory>(value))
                                  : -1;
            if (index >= 0)
                selectCategoryIndex(index);
            else
                qCWarning(lcNewsDialog) << "News dialog asked for the unknown category" << value;
        } else if (pGameAction->hasType(orvan::input::EGameActionType::RefreshCompendiumNews)) {
            refreshNews();
        }
    });
}

void TNewsDialogController::handleOpenNewsDialogGameAction(
    std::shared_ptr<orvan::input::TGameActionOpenNewsDialog> pGameAction)
{
    handleGameAction(std::move(pGameAction));
}

// Regular news open at once. Another type opens only when the storage has an entry of it;
// otherwise it stays pending and onReceivedNewsEntries() tries again after a later reply.
void TNewsDialogController::openNewsOfType(ENewsType type)
{
    m_PendingAutoOpenNewsType = type;
    if (type == ENewsType::Regular || tryOpenPendingNewsType())
        showDialog();
}

// True means an entry was found, even when its category has no tab and nothing is preselected.
bool TNewsDialogController::tryOpenPendingNewsType()
{
    const auto pEntry = m_pStorage->findEntryOfType(m_PendingAutoOpenNewsType);
    if (!pEntry)
        return false;
    // Cleared before the dialog opens: showDialog() refreshes, and a cached answer can re-enter
    // onReceivedNewsEntries(), which would otherwise open the type again.
    m_PendingAutoOpenNewsType = ENewsType::Regular;
    const int index = categoryIndex(pEntry->category());
    if (index < 0)
        return true;
    m_SelectedIndex = index;
    m_AutoOpenEntryId = pEntry->id();
    if (!pEntry->isRead())
        pEntry->setIsRead(true);
    emit markGameNewsAsRead(pEntry->id(), false);
    return true;
}

void TNewsDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcNewsDialog, "opening the news", [&] {
        m_bUserHasNavigated = false;
        // A cached answer can update the storage within this call, so the tab and page below are
        // chosen from the newer state.
        refreshNews();
        // An entry chosen by tryOpenPendingNewsType() keeps its tab; 0 means that none is waiting.
        if (m_AutoOpenEntryId == 0 && m_pStorage->hasEntries()) {
            const int index = categoryIndex(m_pStorage->categoryOfNewestUnreadOrNewestEntry());
            if (index >= 0 && index != m_SelectedIndex) {
                m_SelectedIndex = index;
                emit selectedCategoryChanged();
            }
        }
        requestQueriedEntries();
        // The list is ready before the page is created. A dialog that is already open gets the new
        // list and is not created twice.
        updateEntryList();
        if (dialogItem())
            return;
        createQmlObject();
        show();
        if (auto pCursor = TMouseCursorController::instance())
            pCursor->setPointingHand(false);
    });
}

// Resets page, tab and automatic entry for the next opening. The QML item is destroyed first, so
// it sees none of these changes.
void TNewsDialogController::close()
{
    destroyQmlObject();
    emit dialogClosed();
    setQueriedEntriesBegin(0);
    m_SelectedIndex = 0;
    m_AutoOpenEntryId = 0;
}

void TNewsDialogController::closeDialog()
{
    close();
}

void TNewsDialogController::requestClose()
{
    ::shared::runLoggingExceptions(lcNewsDialog, "closing the news", [&] {
        // Only this way of closing marks the entries read; closeDialog() and a session change do
        // not.
        m_pStorage->markAllEntriesRead();
        close();
    });
}

void TNewsDialogController::selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged()
{
    if (!m_pStorage->hasEntries())
        return;
    const int index = categoryIndex(m_pStorage->categoryOfNewestUnreadOrNewestEntry());
    if (index >= 0 && index != m_SelectedIndex) {
        m_SelectedIndex = index;
        emit selectedCategoryChanged();
    }
}

void TNewsDialogController::onNewsStorageContentsChanged()
{
    ::shared::runLoggingExceptions(lcNewsDialog, "changed news", [&] {
        // The tab must not jump while the user browses or a chosen entry is to be shown.
        if (m_AutoOpenEntryId == 0 && !m_bUserHasNavigated)
            selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
        updateEntryList();
    });
}

void TNewsDialogController::onReceivedNewsEntries(std::shared_ptr<orvan::news::TNewsData> pNewsData)
{
    ::shared::runLoggingExceptions(lcNewsDialog, "received news", [&] {
        if (!pNewsData)
            return;
        // The uploader sets the read flags before it emits, so this test sees current ones. The
        // message is sent only while the dialog is closed.
        if (m_pHandler && !dialogItem()) {
            const bool anyUnread = std::any_of(pNewsData->entries.begin(), pNewsData->entries.end(),
                                               [](const auto& pEntry) { return !pEntry->isRead(); });
            if (anyUnread)
                emit m_pHandler->showGameNewsMessage(ENewsType::Regular, true);
        }
        if (m_PendingAutoOpenNewsType != ENewsType::Regular && tryOpenPendingNewsType())
            showDialog();
        // Fills gaps that the merge left in the current page. If a reply still lacks entries, the
        // same range is asked for again after it, and the uploader's limit of three sends per
        // query ends the loop.
        requestQueriedEntries();
        if (m_AutoOpenEntryId == 0 && !m_bUserHasNavigated)
            selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
        updateEntryList();
    });
}

void TNewsDialogController::onNewsQueryFailed(QString ErrorMessage)
{
    // The error text goes to the log only; the status line shows a translated message.
    qCWarning(lcNewsDialog) << "News query failed:" << ErrorMessage;
    emit publishGameAction(
        std::make_shared<orvan::input::TGameActionSetStatusLine>(qtTrId("news_error_text"), QColor(240, 240, 240)));
}

void TNewsDialogController::selectCategoryIndex(int index)
{
    if (!m_pStorage || index == m_SelectedIndex || index < 0 ||
        index >= static_cast<int>(std::size(orvan::news::categoryRows)))
        return;
    // Set before the page start, whose change signal can make receivers read bounds that depend on
    // the selected category.
    m_SelectedIndex = index;
    m_bUserHasNavigated = true;
    setQueriedEntriesBegin(0);
    emit selectedCategoryChanged();
    requestQueriedEntries();
    updateEntryList();
}

void TNewsDialogController::selectMainCategory(int CategoryIndex)
{
    ::shared::runLoggingExceptions(lcNewsDialog, "a news tab", [&] { selectCategoryIndex(CategoryIndex); });
}

void TNewsDialogController::requestTabSwitch(EDialogTab NewTab)
{
    ::shared::runLoggingExceptions(lcNewsDialog, "a news tab", [&] {
        ENewsCategory category = ENewsCategory::GameContents;
        switch (NewTab) {
        case ClientFeatures:
            category = ENewsCategory::ClientFeatures;
            break;
        case UsefulInfo:
            category = ENewsCategory::UsefulInfo;
            break;
        case MajorUpdates:
            category = ENewsCategory::MajorUpdates;
            break;
        case Support:
            category = ENewsCategory::Support;
            break;
        default:
            break;
        }
        selectCategoryIndex(categoryIndex(category));
    });
}

void TNewsDialogController::showNewsWithLowerIndex()
{
    ::shared::runLoggingExceptions(lcNewsDialog, "the previous news page", [&] {
        m_bUserHasNavigated = true;
        // On the first page the start stays, as subtracting would wrap the unsigned value.
        if (m_QueriedEntriesBegin >= entriesPerPage)
            setQueriedEntriesBegin(m_QueriedEntriesBegin - entriesPerPage);
        requestQueriedEntries();
        updateEntryList();
    });
}

void TNewsDialogController::showNewsWithHigherIndex()
{
    ::shared::runLoggingExceptions(lcNewsDialog, "the next news page", [&] {
        m_bUserHasNavigated = true;
        // On the last page the end equals the entry count, so the start stays where it is.
        if (queriedEntriesEnd() < maxEntryCount())
            setQueriedEntriesBegin(m_QueriedEntriesBegin + entriesPerPage);
        requestQueriedEntries();
        updateEntryList();
    });
}

void TNewsDialogController::requestQueriedEntries()
{
    // The inner minimum keeps the unsigned difference from wrapping when the entry count lies
    // below the page start: start 10 with 4 entries gives 4 - 4 = 0.
    const uint count = queriedEntriesEnd() - std::min(queriedEntriesEnd(), m_QueriedEntriesBegin);
    if (static_cast<uint>(m_pStorage->entriesInIndexRange(selectedCategory(), m_QueriedEntriesBegin, count).size()) <
        count)
        m_pRequestUploader->requestNews(
            {m_QueriedEntriesBegin, count, m_pStorage->isReturner(), m_pStorage->showRewardNews()});
}

void TNewsDialogController::updateEntryList()
{
    const uint count = queriedEntriesEnd() - std::min(queriedEntriesEnd(), m_QueriedEntriesBegin);
    m_PageEntries = m_pStorage->entriesInIndexRange(selectedCategory(), m_QueriedEntriesBegin, count);
    // Orders within the page only: newest first, equal dates by lower id. Of ids 7 and 5 with the
    // same date, 5 comes first.
    std::sort(m_PageEntries.begin(), m_PageEntries.end(), [](const auto& a, const auto& b) {
        if (a->displayFrom() != b->displayFrom())
            return a->displayFrom() > b->displayFrom();
        return a->id() < b->id();
    });
    QList<QObject*> entries;
    for (const auto& pEntry : m_PageEntries)
        entries.append(pEntry.get());
    setEntryList(entries);
}

void TNewsDialogController::openedNewsEntry(uint ID)
{
    ::shared::runLoggingExceptions(lcNewsDialog, "an opened news entry", [&] {
        const auto pEntry = m_pStorage->entryById(ID);
        if (!pEntry) {
            qCWarning(lcNewsDialog) << "Opened an unknown news entry" << ID;
            return;
        }
        if (!pEntry->isRead())
            pEntry->setIsRead(true);
        m_bUserHasNavigated = true;
        // An automatically opened entry was already reported by tryOpenPendingNewsType(), so the
        // signal is not repeated; the view is still sent to the web service.
        if (ID != m_AutoOpenEntryId)
            emit markGameNewsAsRead(ID, true);
        m_pViewsUploader->sendNewsViewed(ID);
    });
}

void TNewsDialogController::linkClicked(QString Url)
{
    // Links of news bodies open only through the website handler.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenUrl>(Url));
}

void TNewsDialogController::linkHoverChanged(bool IsOverLink)
{
    // Without a cursor controller the hover is ignored.
    if (auto pCursor = TMouseCursorController::instance())
        pCursor->setPointingHand(IsOverLink);
}

} // namespace orvan::gamewindow
