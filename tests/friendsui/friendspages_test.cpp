// The friends pages over a session of real friends storages and handler:
// filters and order, the unfriend confirmation, the invitation menus, the
// account search's views and its character view, the badge filters and the configuration's
// group-0 rule; and each page's QML loading clean.
#include "graphicsdialogtest.h"

#include "characterinfoui/characterinfodialogcontroller.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "friendsui/friendspages.h"
#include "friendsui/friendsui.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/socialgameactions.h"
#include "qmlservices/imageproviders.h"
#include "support/nullgamesession.h"
#include "tooltipprobe.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using friends::EFriendGroup;

using EPage = cyclopedia::ECharacterInfoDataType;

// The character view's requests: (character, page), in order.
class TRecordingCyclopediaHandler : public cyclopedia::TCyclopediaProtocolMessageHandler
{
public:
    // The base handler's constructor needs a map storage. It gets a new one that no test reads,
    // since the character view is judged by the recorded requests alone.
    TRecordingCyclopediaHandler()
        : TCyclopediaProtocolMessageHandler(std::make_shared<cyclopedia::TCyclopediaMapStorage>())
    {
    }
    // Records the call and does not pass it on to the base, so no cyclopedia request leaves the
    // test. The two trailing numbers are dropped, so a test cannot tell requests apart by them.
    void openCyclopediaCharacterInfoPage(std::uint32_t characterId, EPage pageType, std::uint32_t,
                                         std::uint32_t) override
    {
        requests.emplace_back(characterId, pageType);
    }
    // Appends to the same list as the paged variant, so a test sees one ordered sequence whichever
    // of the two entry points the page takes.
    void openCyclopediaCharacterInfo(std::uint32_t characterId, EPage pageType) override
    {
        requests.emplace_back(characterId, pageType);
    }
    // Nothing in the recorder clears this list. A test that compares the whole vector therefore
    // has to count from the session's start, while one that uses back() looks at the latest
    // request alone.
    std::vector<std::pair<std::uint32_t, EPage>> requests;
};

// A null session with real friends storages, a real friends handler and a real character
// information storage; only the cyclopedia handler is a recorder. The getters hand out the same
// shared objects on each call, so what a test writes into pStorage is what the pages under test
// read.
class TFriendsSession : public testsupport::TNullGameSession
{
public:
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override
    {
        return pCharacterInfo;
    }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return pCyclopedia;
    }

    std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const override { return pStorage; }
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return pHandler;
    }

    // Has to stay declared before pHandler: default member initializers run in declaration order,
    // and the handler's initializer takes this pointer. Swapped, the handler would be built on a
    // storage pointer that is not yet constructed.
    std::shared_ptr<friends::TFriendsStorage> pStorage = std::make_shared<friends::TFriendsStorage>(
        std::make_shared<friends::TFriendsFriendListStorage>(),
        std::make_shared<friends::TFriendsAccountSearchStorage>(), std::make_shared<friends::TFriendsInviteStorage>());
    // Built on the session's own storage, so a server message a test feeds to
    // handleFriendSystemDataMessage ends up where the pages look. Its sendFriendSystemAction
    // signal is the way out, which the fixture records.
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> pHandler =
        std::make_shared<friends::TFriendsProtocolMessageHandler>(pStorage);
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> pCharacterInfo =
        std::make_shared<cyclopedia::TCharacterInfoStorage>();
    std::shared_ptr<TRecordingCyclopediaHandler> pCyclopedia = std::make_shared<TRecordingCyclopediaHandler>();
};

// Sets the three fields the list tests depend on and leaves the rest at their defaults. By the
// filters tested below, group 1 is a contact, 2 a friend and 3 a close friend; an entry with group
// 0 shows under none of those three.
friends::TFriendList::TFriendEntry friendEntry(std::uint32_t account, const char* name, int group)
{
    friends::TFriendList::TFriendEntry entry;
    entry.character.accountId = account;
    entry.character.name = QString::fromUtf8(name);
    entry.friendGroup = group;
    return entry;
}

// Reads one role of the rows, top to bottom, as strings, so that order and content are checked in
// one comparison. Booleans come out as "true" or "false" and numbers as decimal text, which is how
// the expected lists are written.
QStringList column(QAbstractItemModel* pModel, const char* role)
{
    QStringList values;
    // QHash::key gives 0 for a name the model does not have, and 0 is Qt's display role. A
    // misspelt role thus does not fail here; it shows as unexpected values in the caller's
    // comparison.
    const int id = pModel->roleNames().key(role);
    for (int row = 0; row < pModel->rowCount(); ++row)
        values.append(pModel->index(row, 0).data(id).toString());
    return values;
}

// The roles that read a value past the rows: none, not even a 0 or false.
QStringList rolesPastTheRows(QAbstractItemModel* pModel)
{
    // Asks the model with an invalid index, which stands for a place outside the rows.
    // QVariant::isValid tells "no value" from a default such as 0, an empty string or false, and
    // the names of offending roles are returned so that a failure says which ones they are.
    QStringList valued;
    const QHash<int, QByteArray> names = pModel->roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        if (pModel->data(QModelIndex(), it.key()).isValid())
            valued.append(QString::fromLatin1(it.value()));
    return valued;
}

// Waits until the page is laid out: the first swapped frame may have been
// under way before it changed, so the second counts.
void waitForTwoFrames(QQuickWindow* pWindow)
{
    QSignalSpy frames(pWindow, &QQuickWindow::frameSwapped);
    // The update request sits inside the polled condition because a scene in which nothing changes
    // need not swap frames by itself. The assertion can be used since the helper returns void; on
    // failure it leaves this helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pWindow->update();
        return frames.count() > 1;
    }));
}

// The character table's name text of that character.
QQuickItem* nameItem(QQuickItem* pRoot, const QString& name)
{
    // Walks the item tree depth first and returns the first match. It follows childItems, the
    // visual parentage, because the rows a view creates need not be QObject children of the page.
    // A null result means the row does not exist yet, so callers poll with it.
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (pChild->objectName() == QLatin1String("characterName") && pChild->property("text").toString() == name)
            return pChild;
        if (QQuickItem* pFound = nameItem(pChild, name))
            return pFound;
    }
    return nullptr;
}

// Each test gets a new fixture object and with it a new session, so storages, recorded requests
// and loaded pages do not carry over from one test to the next.
class FriendsPages : public TGraphicsDialogTest
{
protected:
    // The base set-up runs first because the lines after it use the engine, the root item and the
    // event filter manager that the base class holds.
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        shared::registerImageProviders(*m_pEngine);
        // The pages open their menus through this global controller, not through one passed to
        // them. Without it the menu tests would have no entries to trigger.
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
        // Copies each request as the handler sends it, so a test can look at it after the signal
        // has returned. Requests are recorded in sending order, which the tests on double requests
        // and on decline before blacklist rely on.
        QObject::connect(m_pSession->pHandler.get(), &friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
                         [this](const pp::GameclientMessageFriendSystemAction& r) { m_Sent.push_back(r); });
    }
    // Undoes the set-up in reverse. The menu controller is global and holds the engine's address,
    // so it is dropped before the base tears down; left in place, the next test would start with
    // this test's menu.
    void TearDown() override
    {
        setGlobalContextMenu(nullptr);
        // Deletes the loaded QML pages ahead of the base's own teardown. The controllers they show
        // are locals of the test body and are already gone at this point, so a page has to bear
        // losing its controller.
        m_Pages.clear();
        TGraphicsDialogTest::TearDown();
    }

    // Lists the action numbers of the requests recorded since the start or since the last
    // m_Sent.clear(). The tests compare with the whole list, so one request too many fails as
    // surely as a missing one.
    std::vector<int> sentActions() const
    {
        std::vector<int> actions;
        for (const auto& r : m_Sent)
            actions.push_back(r.action());
        return actions;
    }

    // The menu's entries that are not separators, by their texts.
    std::vector<TContextMenuEntryItem*> menuEntries() const
    {
        // Separators carry no text and are skipped, so the indexes the tests use count the visible
        // entries. The pointers stay the menu's property; the tests fetch them anew after opening
        // another menu.
        std::vector<TContextMenuEntryItem*> entries;
        for (QObject* pObject : globalContextMenu()->entries()) {
            auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pObject);
            if (pEntry && !pEntry->property("text").toString().isEmpty())
                entries.push_back(pEntry);
        }
        return entries;
    }

    QQuickItem* loadPage(const char* url, QObject* pController)
    {
        // Creates the page from its resource address. If it does not load, the component's error
        // text goes into the failure message and null is returned, so callers check the result
        // before they search the page.
        QQmlComponent component(m_pEngine.get(), QUrl(QString::fromUtf8(url)));
        auto* pItem = qobject_cast<QQuickItem*>(component.create());
        EXPECT_TRUE(pItem) << component.errorString().toStdString();
        if (!pItem)
            return nullptr;
        // Sets the visual parent only; the QObject parent stays unset, so the window does not
        // delete the page and ownership can go to m_Pages below.
        pItem->setParentItem(root());
        pItem->setSize(QSizeF(750, 420));
        // The controller arrives after creation, so the page's bindings are first evaluated
        // without it. A page that cannot cope with that shows up in the noQmlWarnings checks.
        pItem->setProperty("controller", QVariant::fromValue(pController));
        m_Pages.emplace_back(pItem);
        return pItem;
    }

    std::shared_ptr<TFriendsSession> m_pSession = std::make_shared<TFriendsSession>();
    std::vector<pp::GameclientMessageFriendSystemAction> m_Sent;
    std::vector<std::unique_ptr<QQuickItem>> m_Pages;
};

TEST_F(FriendsPages, FriendListFiltersSortsAndEndsAFriendshipAfterConfirmation)
{
    TFriendsFriendListPageController page(m_pEngine.get(), root());
    page.setGameSession(m_pSession);
    // The names are picked for the order: two differ only in case, and one lower-case name belongs
    // in the middle. The storage is filled before the page is first shown, so the first showing
    // has to read what is already there.
    m_pSession->pStorage->friendListStorage()->setFriendList(
        {{friendEntry(1, "bryn", 2), friendEntry(2, "Aldor", 1), friendEntry(3, "aldor", 3), friendEntry(4, "Cid", 0),
          friendEntry(5, "Dana", 2)}});
    // Shown twice without hiding in between. Each showing sends its own request, hence the two
    // zeros, but the second must not connect the page a second time; the request counts further
    // down would reveal that.
    page.showDialogTab();
    page.showDialogTab();
    EXPECT_EQ(sentActions(), (std::vector<int>{0, 0}));
    auto* pList = qobject_cast<QAbstractItemModel*>(page.friendList());
    // The order ignores case: a plain character comparison would put "aldor" and "bryn" after
    // "Dana". Cid, in group 0, is listed here and missing from the three filtered lists below.
    EXPECT_EQ(column(pList, "maincharName"), (QStringList{"Aldor", "aldor", "bryn", "Cid", "Dana"}));
    EXPECT_EQ(rolesPastTheRows(pList), QStringList());

    struct TCase
    {
        TFriendsFriendListPageController::EShowFilter filter;
        QStringList names;
    };
    for (const TCase& c : {TCase{TFriendsFriendListPageController::ShowFriends, {"bryn", "Dana"}},
                           TCase{TFriendsFriendListPageController::ShowContacts, {"Aldor"}},
                           TCase{TFriendsFriendListPageController::ShowCloseFriends, {"aldor"}}}) {
        // The model pointer is taken once, before the loop, so the filter has to change the rows
        // of the same model. A page that replaced its model would leave the view on the old one.
        page.setShowFilter(c.filter);
        EXPECT_EQ(column(pList, "maincharName"), c.names) << c.filter;
    }
    // Back to the full list, because the check after the unfriending expects names of different
    // groups side by side.
    page.setShowFilter(TFriendsFriendListPageController::ShowAll);

    // A change shows at once and the connection is one: one refresh.
    page.showContextMenuForAccountID(1);
    // Account 1 is in group 2, which is the second entry. By what they send, the first entry
    // stands for group 1, the second for group 2 and the last one for ending the friendship.
    auto entries = menuEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[1]->property("checked").toBool()) << "the friend's group is marked";
    emit entries[1]->triggered();
    // Two requests came from the two showings, so one click makes three. Connections doubled by
    // the second showing would make four.
    ASSERT_EQ(m_Sent.size(), 3u);
    EXPECT_EQ(m_Sent.back().action(), pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
    EXPECT_EQ(m_Sent.back().group(), pp::FRIENDSYSTEM_GROUP_FRIEND) << "the marked group is sent again";
    emit menuEntries()[0]->triggered();
    // A group change is written to the storage at once, without a server reply: account 1 goes
    // from group 2 to 1. Blacklist and badge changes, tested further down, wait for the server's
    // list instead.
    EXPECT_EQ(m_pSession->pStorage->friendListStorage()->friendList().entries[0].friendGroup, 1);

    // Declining sends nothing; the next unfriend replaces the awaited account.
    page.showContextMenuForAccountID(2);
    emit menuEntries().back()->triggered();
    // Choosing the last entry only asks the question. The account's id is kept here until the
    // answer, and 0 means that no question is open.
    EXPECT_EQ(page.awaitingConfirmation(), 2u);
    page.showContextMenuForAccountID(5);
    emit menuEntries().back()->triggered();
    EXPECT_EQ(page.awaitingConfirmation(), 5u);
    // Two questions have been opened by now, for accounts 2 and 5. One acceptance has to add
    // exactly one request, for 5; the replaced question for 2 must not be answered along with it.
    const std::size_t before = m_Sent.size();
    emit page.confirmationDialog()->acceptClicked(false);
    ASSERT_EQ(m_Sent.size(), before + 1);
    EXPECT_EQ(m_Sent.back().action(), pp::FRIENDSYSTEM_ACTION_REMOVEFRIEND);
    EXPECT_EQ(m_Sent.back().target_id(), 5u);
    EXPECT_EQ(page.awaitingConfirmation(), 0u);
    // Dana leaves the list without a server reply. The four others keep their order, which shows
    // that account 2, asked about first, is untouched.
    EXPECT_EQ(column(pList, "maincharName"), (QStringList{"Aldor", "aldor", "bryn", "Cid"}));

    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&page, &TFriendsFriendListPageController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    page.showAccountDetails(3);
    // An account that is not in the list still publishes a search action, with an empty name. A
    // caller therefore cannot take a published action as proof that the account was found.
    page.showAccountDetails(99);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionFriendsDialogSearchAccount>(published[0])->getAccountName(),
              QStringLiteral("aldor"));
    EXPECT_TRUE(std::static_pointer_cast<input::TGameActionFriendsDialogSearchAccount>(published[1])
                    ->getAccountName()
                    .isEmpty());
}

// The social dialog hides the shown page as it closes, and it closes at
// every session change: the unfriend question and its account go then.
TEST_F(FriendsPages, FriendListHiddenDropsItsUnfriendQuestion)
{
    TFriendsFriendListPageController page(m_pEngine.get(), root());
    page.setGameSession(m_pSession);
    m_pSession->pStorage->friendListStorage()->setFriendList({{friendEntry(5, "Dana", 2)}});
    page.showDialogTab();
    page.showContextMenuForAccountID(5);
    emit menuEntries().back()->triggered();
    ASSERT_EQ(page.awaitingConfirmation(), 5u);
    // Asserted beforehand, since the checks after hiding would also pass on a page that had never
    // asked.
    ASSERT_TRUE(page.confirmationDialog()->isShown());
    const std::size_t before = m_Sent.size();

    page.hideDialogTab();
    EXPECT_FALSE(page.confirmationDialog()->isShown());
    // The question's item is gone, not merely invisible, so no button is left that could be
    // clicked.
    EXPECT_EQ(page.confirmationDialog()->dialogItem(), nullptr);
    EXPECT_EQ(page.awaitingConfirmation(), 0u);
    // Emits the acceptance although the dialog is closed, as a click still under way might. With
    // the awaited account back at 0, the page has nobody to remove and no request may follow.
    emit page.confirmationDialog()->acceptClicked(false);
    EXPECT_EQ(m_Sent.size(), before) << "no friendship ends from a hidden page";
}

TEST_F(FriendsPages, FriendListPageFiltersByAClickOnItsRadioButton)
{
    TFriendsFriendListPageController page(m_pEngine.get(), root());
    page.setGameSession(m_pSession);
    m_pSession->pStorage->friendListStorage()->setFriendList({{friendEntry(1, "bryn", 2), friendEntry(2, "Aldor", 1)}});
    page.showDialogTab();
    QQuickItem* pItem = loadPage("qrc:/qml/FriendsFriendListPage.qml", &page);
    ASSERT_TRUE(pItem);
    // The number in the button's name follows the filter's value: a click on number 3 has to end
    // in ShowContacts.
    auto* pContacts = findItem(pItem, QStringLiteral("showFilter3"));
    ASSERT_TRUE(pContacts);
    // The click goes to a position in the window, so the layout has to be settled first; before
    // that the button may still be somewhere else.
    waitForTwoFrames(m_pWindow.get());
    // Each circle reads with its label, light on the dialog's dark face.
    for (int filter = 0; filter < 4; ++filter) {
        auto* pRadio = findItem(pItem, QStringLiteral("showFilter%1").arg(filter));
        ASSERT_TRUE(pRadio);
        auto* pLabel = pRadio->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(pLabel);
        EXPECT_FALSE(pLabel->property("text").toString().isEmpty()) << filter;
        EXPECT_GT(pLabel->property("color").value<QColor>().lightnessF(), 0.5) << filter;
    }
    clickItem(pContacts);
    // The click reaches the controller through the page's event handling, so the new filter is
    // awaited and not expected on the next line.
    EXPECT_TRUE(
        QTest::qWaitFor([&page] { return page.showFilter() == TFriendsFriendListPageController::ShowContacts; }));
    EXPECT_EQ(column(qobject_cast<QAbstractItemModel*>(page.friendList()), "maincharName"), QStringList{"Aldor"});
    EXPECT_TRUE(noQmlWarnings());
}

// Each row's cells stand under their headers, and a header's text is
// aligned as its column's values: the level, right-aligned, ends where
// "Level" ends, instead of beside the vocation.
TEST_F(FriendsPages, FriendListRowsLineUpWithTheirHeaders)
{
    TFriendsFriendListPageController page(m_pEngine.get(), root());
    page.setGameSession(m_pSession);
    // Every field behind a column gets a value, because the position of an empty text proves
    // nothing; the loop further down asserts that no compared text is empty.
    auto bryn = friendEntry(1, "Bryn", 2);
    bryn.character.title = "The Brave";
    bryn.character.level = 123;
    bryn.character.vocation = "Knight";
    bryn.character.world = "Solmar";
    m_pSession->pStorage->friendListStorage()->setFriendList({{bryn}});
    page.showDialogTab();
    QQuickItem* pItem = loadPage("qrc:/qml/FriendsFriendListPage.qml", &page);
    ASSERT_TRUE(pItem);
    // The social dialog's page width.
    pItem->setWidth(729);
    waitForTwoFrames(m_pWindow.get());
    QQuickItem* pTable = findItem(pItem, QStringLiteral("friendTable"));
    ASSERT_TRUE(pTable);
    // Header and cell have different parents, so their own x values cannot be compared. Scene
    // coordinates put both on one scale.
    const auto sceneLeft = [](QQuickItem* pCell) { return pCell->mapToScene(QPointF(0, 0)).x(); };
    // Where a text's characters start and end.
    const auto textLeft = [&](QQuickItem* pText) {
        // Works out where the characters begin, not the item. For a right-aligned text 60 wide
        // with paddings of 4 and a content of 20, the room is 52 and the free part 32, so it
        // starts at 36. A content wider than the room is cut to the room, which gives a start of
        // 4.
        const qreal padding = pText->property("leftPadding").toReal();
        const qreal room = pText->width() - padding - pText->property("rightPadding").toReal();
        const qreal used = std::min(room, pText->property("contentWidth").toReal());
        const bool right = pText->property("horizontalAlignment").toInt() == Qt::AlignRight;
        return sceneLeft(pText) + padding + (right ? room - used : 0.0);
    };
    // Adds the visible text width to the start. In the example above this is 36 + 20 = 56, the
    // item's width less its right padding.
    const auto textRight = [&](QQuickItem* pText) {
        return textLeft(pText) + std::min(pText->property("contentWidth").toReal(),
                                          pText->width() - pText->property("leftPadding").toReal() -
                                              pText->property("rightPadding").toReal());
    };
    // The header widths are summed to check that the five columns fill the page exactly: a gap or
    // an overflow would miss 729 even if each cell matched its own header.
    qreal total = 0;
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        QQuickItem* pHeader = findItem(pItem, QStringLiteral("headerCell%1").arg(column));
        QQuickItem* pCell = findItem(pTable, QStringLiteral("cell%1").arg(column));
        ASSERT_TRUE(pHeader && pCell);
        EXPECT_DOUBLE_EQ(sceneLeft(pCell), sceneLeft(pHeader));
        EXPECT_DOUBLE_EQ(pCell->width(), pHeader->width());
        total += pHeader->width();
    }
    EXPECT_DOUBLE_EQ(total, 729.0);
    // In columns 1 to 3 the cell is itself the text item, while column 4 keeps its text in an item
    // of another name. Column 0 holds several items and is checked separately below.
    const struct
    {
        int column;
        const char* value;
        bool alignedRight;
    } values[] = {{1, "cell1", true}, {2, "cell2", false}, {3, "cell3", false}, {4, "groupText", false}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.value);
        QQuickItem* pHeaderText = findItem(pItem, QStringLiteral("headerText%1").arg(v.column));
        QQuickItem* pValue = findItem(pTable, QLatin1String(v.value));
        ASSERT_TRUE(pHeaderText && pValue);
        ASSERT_FALSE(pValue->property("text").toString().isEmpty());
        if (v.alignedRight)
            EXPECT_NEAR(textRight(pValue), textRight(pHeaderText), 0.5);
        else
            EXPECT_NEAR(textLeft(pValue), textLeft(pHeaderText), 0.5);
    }
    // The name's column keeps the outfit, the name and its button inside.
    QQuickItem* pNameCell = findItem(pTable, QStringLiteral("cell0"));
    for (QQuickItem* pChild : pNameCell->childItems())
        EXPECT_LE(pChild->x() + pChild->width(), pNameCell->width()) << pChild->objectName().toStdString();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(FriendsPages, FriendListWithoutSessionShowsNoMenuAndSendsNothing)
{
    TFriendsFriendListPageController page(m_pEngine.get(), root());
    page.showDialogTab();
    page.showContextMenuForAccountID(1);
    // The fixture installs a new menu controller for each test, so an empty list means the page
    // added nothing. The page would otherwise offer a menu for an account it cannot look up.
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty());
    EXPECT_TRUE(m_Sent.empty());
}

// A hidden page stops following the storage until it is shown again; the
// account search goes back to its empty search and leaves a character page.
TEST_F(FriendsPages, HiddenPagesStopFollowingAndTheSearchStartsAfresh)
{
    TFriendsInvitesPageController invites;
    invites.setGameSession(m_pSession);
    invites.showDialogTab();
    auto& inviteStorage = *m_pSession->pStorage->inviteStorage();
    // The first list holds the sent invitations and the second the received ones. The sent list
    // stays empty, so the row count below comes from the received invitation alone.
    inviteStorage.setInviteLists({}, {{true, 13, "Incoming Ina", "", "Ina", 1799971200}});
    auto* pReceived = qobject_cast<QAbstractItemModel*>(invites.receivedInvites());
    ASSERT_EQ(pReceived->rowCount(), 1);
    invites.hideDialogTab();
    inviteStorage.setInviteLists(
        {}, {{true, 13, "Incoming Ina", "", "Ina", 1799971200}, {true, 15, "Incoming Ivo", "", "Ivo", 1799971300}});
    EXPECT_EQ(pReceived->rowCount(), 1) << "hidden";
    invites.showDialogTab();
    // The change was made while the page was hidden, so no notification brings it now. Showing the
    // page has to read the storage again, or the second invitation would stay out until the next
    // change.
    EXPECT_EQ(pReceived->rowCount(), 2);

    TFriendsConfigurationPageController configuration;
    configuration.setGameSession(m_pSession);
    configuration.showDialogTab();
    auto* pSettings = qobject_cast<QAbstractItemModel*>(configuration.friendSettings());
    const QStringList before = column(pSettings, "settingType");
    configuration.hideDialogTab();
    m_pSession->pStorage->setVisibilitySettings({{0, false, true, false}, {2, false, false, true}});
    EXPECT_EQ(column(pSettings, "settingType"), before) << "hidden";
    configuration.showDialogTab();
    // The rows run from the highest group down to 0, whatever the stored order: 0 and 2 are
    // stored, 2 and 0 are shown.
    EXPECT_EQ(column(pSettings, "settingType"), (QStringList{"2", "0"}));

    TFriendsAccountSearchPageController search(m_pEngine.get(), root());
    // Each flag's initial value: the empty tab, nothing else.
    const std::pair<const char*, bool> initial[] = {{"showEmptyTab", true},
                                                    {"showNoResultsFound", false},
                                                    {"showLoadingComponent", false},
                                                    {"disableButtonsAfterClick", false},
                                                    {"showCharacterInfo", false}};
    // The flags are read by property name, as the QML page does, so a renamed property fails here
    // too. They are checked before a session is set, so they are the constructor's values.
    for (const auto& [flag, value] : initial)
        EXPECT_EQ(search.property(flag).toBool(), value) << flag;
    search.setGameSession(m_pSession);
    search.showDialogTab();
    search.onClickedSearchForCharacter(QStringLiteral("Ina"));
    ASSERT_TRUE(search.showLoadingComponent());
    search.setShowCharacterInfo(true);
    // Created after the character view was opened, so the opening's own signal is not counted. The
    // one signal expected below comes from hiding the page.
    QSignalSpy backButton(&search, &TFriendsAccountSearchPageController::showBackButton);
    search.hideDialogTab();
    EXPECT_TRUE(search.showEmptyTab());
    EXPECT_FALSE(search.showLoadingComponent());
    EXPECT_FALSE(search.showNoResultsFound());
    EXPECT_FALSE(search.showCharacterInfo());
    ASSERT_EQ(backButton.count(), 1);
    EXPECT_FALSE(backButton.at(0).at(0).toBool());
}

TEST_F(FriendsPages, InvitationMenusSendTheirRequestsAndShowingReturnsToReceived)
{
    TFriendsInvitesPageController page;
    page.setGameSession(m_pSession);
    int typeChanges = 0;
    QObject::connect(&page, &TFriendsInvitesPageController::shownListTypeChanged, [&typeChanges] { ++typeChanges; });
    // A list other than the default is chosen while the page is still hidden. Showing must then
    // switch back to the received invitations, which makes two changes: to the blacklist and back.
    page.setShownListType(TFriendsInvitesPageController::Blacklist);
    page.showDialogTab();
    EXPECT_EQ(page.shownListType(), TFriendsInvitesPageController::ReceivedInvites);
    EXPECT_EQ(typeChanges, 2);
    EXPECT_EQ(sentActions(), (std::vector<int>{1, 2}));

    m_pSession->pStorage->inviteStorage()->setInviteLists({{true, 14, "Outgoing Oto", "", "Me", 1799971300}},
                                                          {{true, 13, "Incoming Ina", "", "Ina", 1799971200}});
    m_pSession->pStorage->inviteStorage()->setBlacklist({{true, 11, "Skull Marked", 1799000000}});
    page.setShownListType(TFriendsInvitesPageController::SentInvites);
    // The page shows the sent invitations at this point, yet the other two models report one row
    // each, because the counts have to be right for lists that are not in view.
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(page.receivedInvites())->property("count").toInt(), 1)
        << "counts follow while another list is shown";
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(page.blacklist())->property("count").toInt(), 1);
    for (QObject* pList : {page.receivedInvites(), page.sentInvites(), page.blacklist()})
        EXPECT_EQ(rolesPastTheRows(qobject_cast<QAbstractItemModel*>(pList)), QStringList());

    m_Sent.clear();
    page.showContextMenuForReceivedInvite(13);
    auto entries = menuEntries();
    ASSERT_EQ(entries.size(), 5u);
    // The last entry blacklists the sender. It takes two requests for the same account 13, and
    // their order matters: the invitation is declined with 5 before the account is blacklisted
    // with 7.
    emit entries[4]->triggered();
    EXPECT_EQ(sentActions(), (std::vector<int>{5, 7})) << "blacklisting declines first";
    EXPECT_EQ(m_Sent[0].target_id(), 13u);
    EXPECT_EQ(m_Sent[1].target_id(), 13u);
    // The earlier click changed no stored list, so the same menu can be used once more. Entry 1
    // accepts the invitation and puts the account straight into the friend group.
    emit entries[1]->triggered();
    EXPECT_EQ(m_Sent.back().action(), pp::FRIENDSYSTEM_ACTION_ACCEPTINVITE);
    EXPECT_EQ(m_Sent.back().group(), pp::FRIENDSYSTEM_GROUP_FRIEND);
    page.showContextMenuForSentInvite(14);
    emit menuEntries()[0]->triggered();
    EXPECT_EQ(m_Sent.back().action(), pp::FRIENDSYSTEM_ACTION_CANCELINVITE);
    page.showContextMenuForBlacklistedAccount(11);
    emit menuEntries()[0]->triggered();
    EXPECT_EQ(m_Sent.back().action(), pp::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST);
    EXPECT_TRUE(m_pSession->pStorage->inviteStorage()->blacklist().size() == 1u) << "the server's list decides";

    // Loaded at the end, with an entry in each of the three lists, so that the delegates are
    // really created and their bindings count in the check for warnings.
    ASSERT_TRUE(loadPage("qrc:/qml/FriendsInvitesPage.qml", &page));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(FriendsPages, AccountSearchShowsNoResultsAndKeepsItsButtonsDisabledAfterAClick)
{
    TFriendsAccountSearchPageController page;
    // No session is set yet, so the search has no handler to send with. It must not switch to the
    // loading view either, since no answer would ever end it.
    page.onClickedSearchForCharacter(QStringLiteral("Nobody"));
    EXPECT_FALSE(page.showLoadingComponent()) << "without a session nothing happens";
    EXPECT_TRUE(m_Sent.empty());

    page.setGameSession(m_pSession);
    page.showDialogTab();
    page.onClickedSearchForCharacter(QStringLiteral("Nobody"));
    EXPECT_TRUE(page.showLoadingComponent());
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].search_text(), "Nobody");
    // The error goes through the real handler, not into the storage, so the test covers the whole
    // way from the server's message to the page's flags.
    pp::GameserverMessageFriendSystemData error;
    error.set_data_type(pp::FRIENDSYSTEM_DATATYPE_ERROR);
    error.mutable_error()->set_error_code(pp::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);
    m_pSession->pHandler->handleFriendSystemDataMessage(error);
    EXPECT_TRUE(page.showNoResultsFound());
    // The "no results" notice does not replace the empty tab; both flags are true together, and
    // only the loading view ends.
    EXPECT_TRUE(page.showEmptyTab());
    EXPECT_FALSE(page.showLoadingComponent());

    friends::TAccountSearchResult result;
    result.accountId = 42;
    // A character with nothing but the main mark is enough: hasMainCharacter is drawn from the
    // characters in the result, not from a field of its own.
    result.characters.push_back({});
    result.characters.back().isMainCharacter = true;
    m_pSession->pStorage->accountSearchStorage()->setSearchResult(result);
    EXPECT_FALSE(page.showEmptyTab());
    EXPECT_TRUE(page.hasMainCharacter());
    // Either button sends its request for the found account and disables
    // both until the next result.
    for (const auto& [click, action] : {std::make_pair(&TFriendsAccountSearchPageController::onClickedSetOnBlacklist,
                                                       pp::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST),
                                        std::make_pair(&TFriendsAccountSearchPageController::onClickedInviteAsFriend,
                                                       pp::FRIENDSYSTEM_ACTION_SENDINVITE)}) {
        // The same result is set again before each click. The buttons have to become usable with
        // every result that arrives, even one equal to the last, or the second round would start
        // disabled.
        m_pSession->pStorage->accountSearchStorage()->setSearchResult(result);
        EXPECT_FALSE(page.disableButtonsAfterClick()) << action;
        (page.*click)();
        EXPECT_TRUE(page.disableButtonsAfterClick()) << action;
        EXPECT_EQ(m_Sent.back().action(), action);
        EXPECT_EQ(m_Sent.back().target_id(), 42u) << action;
    }

    // Loaded after the last click, with the flag already set, so the page has to take up the
    // disabled state from the controller as it starts, not from a change signal.
    QQuickItem* pItem = loadPage("qrc:/qml/FriendsAccountSearchPage.qml", &page);
    ASSERT_TRUE(pItem);
    QQuickItem* pInvite = findItem(pItem, QStringLiteral("inviteButton"));
    ASSERT_NE(pInvite, nullptr);
    EXPECT_FALSE(pInvite->isEnabled());

    // The character table names its columns, and the main character's mark
    // and the invitation button explain themselves.
    QStringList headers;
    for (int column = 0; column < 4; ++column) {
        QQuickItem* pHeader = findItem(pItem, QStringLiteral("characterHeaderText%1").arg(column));
        ASSERT_NE(pHeader, nullptr) << column;
        headers.append(pHeader->property("text").toString());
    }
    EXPECT_EQ(headers, (QStringList{qtTrId("friends_account_search_tableview_column_characters"), qtTrId("level"),
                                    qtTrId("vocation"), qtTrId("friends_account_search_tableview_column_world")}));
    QQuickItem* pMarkTip = nullptr;
    // The mark belongs to a table row, which is created some time after the page, so its tooltip
    // is polled for, unlike the headers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pMarkTip = findItem(pItem, QStringLiteral("mainCharacterToolTip"))); }));
    EXPECT_EQ(pMarkTip->property("text").toString(), qtTrId("friends_account_search_tooltip_maincharacter"));
    // Disabled, the invitation button still says what it does when hovered,
    // and a click on it sends nothing.
    ASSERT_FALSE(pInvite->isEnabled());
    ASSERT_TRUE(hoverUntilToolTipShows(pInvite));
    // The text is read from a separate holder item, not from the button. The explanation must not
    // depend on the button, which is disabled for this check.
    const QQuickItem* pHolder = findItem(pItem, QStringLiteral("inviteButtonHolder"));
    ASSERT_NE(pHolder, nullptr);
    EXPECT_EQ(pHolder->property("tooltip").toString(), qtTrId("friends_account_search_button_friendinvite_tooltip"));
    const size_t sent = m_Sent.size();
    clickItem(pInvite);
    EXPECT_EQ(m_Sent.size(), sent);
    // Takes the pointer off the button, so that the hover ends before the warnings are checked.
    QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
    EXPECT_TRUE(noQmlWarnings());
}

// An account that is a friend already, invited or blacklisted cannot be
// invited again: the page reads both marks of the result.
TEST_F(FriendsPages, AccountSearchOffersNoInvitationToAFriendOrABlacklistedAccount)
{
    TFriendsAccountSearchPageController page;
    page.setGameSession(m_pSession);
    page.showDialogTab();
    QQuickItem* pItem = loadPage("qrc:/qml/FriendsAccountSearchPage.qml", &page);
    ASSERT_TRUE(pItem);
    QQuickItem* pInvite = findItem(pItem, QStringLiteral("inviteButton"));
    ASSERT_NE(pInvite, nullptr);
    struct TCase
    {
        bool friendOrInvited;
        bool blacklisted;
    };
    // Covers all four combinations on one page. Either mark alone has to disable the button, and
    // the first case proves that it is enabled without them; otherwise a button that is disabled
    // for good would pass.
    for (const TCase& c : {TCase{false, false}, TCase{true, false}, TCase{false, true}, TCase{true, true}}) {
        friends::TAccountSearchResult result;
        result.accountId = 42;
        result.characters.push_back({});
        result.characters.back().isMainCharacter = true;
        result.isFriendOrInvited = c.friendOrInvited;
        result.isOnBlacklist = c.blacklisted;
        m_pSession->pStorage->accountSearchStorage()->setSearchResult(result);
        EXPECT_EQ(page.isFriendOrInvited(), c.friendOrInvited) << c.friendOrInvited << c.blacklisted;
        EXPECT_EQ(page.isOnBlacklist(), c.blacklisted) << c.friendOrInvited << c.blacklisted;
        // Polled, because the button follows the controller through a binding. The operand in
        // parentheses is true if either mark is set, so for (true, false) the button has to be
        // disabled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pInvite->isEnabled() == !(c.friendOrInvited || c.blacklisted); }))
            << c.friendOrInvited << c.blacklisted;
    }
}

TEST_F(FriendsPages, AccountSearchShowsAClickedCharactersInformationUntilItGoesBack)
{
    TFriendsAccountSearchPageController page(m_pEngine.get(), root());
    // Both spies exist before the first click, so their counts cover the opening of the character
    // view from its start.
    QSignalSpy backButton(&page, &TFriendsAccountSearchPageController::showBackButton);
    QSignalSpy shown(&page, &TFriendsAccountSearchPageController::showCharacterInfoChanged);
    page.setGameSession(m_pSession);
    page.showDialogTab();
    friends::TAccountSearchResult result;
    result.accountId = 42;
    // Two characters, so that the click on the second one tells the clicked row's id, 9, from the
    // first row's, 7.
    for (std::uint32_t id : {7u, 9u}) {
        result.characters.push_back({});
        result.characters.back().characterId = id;
        result.characters.back().name = QStringLiteral("Char %1").arg(id);
    }
    m_pSession->pStorage->accountSearchStorage()->setSearchResult(result);
    QQuickItem* pItem = loadPage("qrc:/qml/FriendsAccountSearchPage.qml", &page);
    ASSERT_TRUE(pItem);
    // A reference to the recorder's own list, so later requests show up in it without fetching it
    // again.
    auto& requests = m_pSession->pCyclopedia->requests;

    // A click on the second character's name asks for its summary and
    // equipment and shows the character page in place of the search.
    QQuickItem* pName = nullptr;
    // The table creates its rows after the result arrives, so the name is polled for. The item is
    // kept, since its visibility later tells which of the two views is in front.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pName = nameItem(pItem, QStringLiteral("Char 9"))) != nullptr; }));
    clickItem(pName);
    EXPECT_TRUE(page.showCharacterInfo());
    EXPECT_EQ(requests,
              (std::vector<std::pair<std::uint32_t, EPage>>{{9, EPage::Character}, {9, EPage::InspectCharacter}}));
    EXPECT_EQ(page.characterView().dialogCategory(), TCharacterInfoDialogController::InspectCharacter);
    ASSERT_EQ(backButton.count(), 1);
    EXPECT_TRUE(backButton.last().at(0).toBool());
    EXPECT_EQ(shown.count(), 1);
    QQuickItem* pLoader = findItem(pItem, QStringLiteral("characterInfoLoader"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pItem, QStringLiteral("characterInfoPage")) != nullptr; }));
    QQuickItem* pCharacterPage = findItem(pItem, QStringLiteral("characterInfoPage"));
    // The loaded page has to use the very view object that the controller holds; the addresses are
    // compared. With another one, errors and category changes would not reach what the user sees.
    EXPECT_EQ(pCharacterPage->property("controller").value<QObject*>(), &page.characterView());
    EXPECT_FALSE(pName->isVisible()) << "the search view is hidden behind it";

    // Another character while shown only changes whom the next request names.
    page.openCyclopediaCharacterInfo(7);
    // Still the two requests of the first opening: switching from 9 to 7 asks for nothing by
    // itself. The refresh below then asks once, for character 7 and the current category.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(page.characterView().characterId(), 7u);
    EXPECT_EQ(backButton.count(), 1);
    page.refreshCurrentCharacterInfo();
    EXPECT_EQ(requests.back(), std::make_pair(7u, EPage::InspectCharacter));

    // No permission to inspect falls back to the summary once the message is
    // closed; the view stays.
    emit m_pSession->pCharacterInfo->errorReceived(EPage::InspectCharacter,
                                                   cyclopedia::ECharacterInfoErrorType::NoPermissionsForInspect);
    // The fallback hangs on closing the message, so the acceptance is emitted here. The summary is
    // requested for 7, the character set last, not for the clicked 9.
    emit page.characterView().errorDialog().acceptClicked(false);
    EXPECT_EQ(requests.back(), std::make_pair(7u, EPage::GeneralStats));
    EXPECT_TRUE(page.showCharacterInfo());

    // Each way out returns to the search once: the back button, an error
    // loading the character, no permission to see it.
    using TLeave = std::function<void()>;
    // The two errors concern the character page itself, unlike the inspection error above. That is
    // what decides: without the summary there is nothing left to show, so the view is left instead
    // of falling back.
    const std::vector<std::pair<const char*, TLeave>> ways{
        {"back button", [&] { page.onBackButtonPressed(); }},
        {"no data",
         [&] {
             emit m_pSession->pCharacterInfo->errorReceived(EPage::Character,
                                                            cyclopedia::ECharacterInfoErrorType::NoData);
         }},
        {"no permission", [&] {
             emit m_pSession->pCharacterInfo->errorReceived(
                 EPage::Character, cyclopedia::ECharacterInfoErrorType::NoPermissionsForCharacterSummary);
         }}};
    for (const auto& [name, leave] : ways) {
        if (!page.showCharacterInfo())
            page.setShowCharacterInfo(true); // as the page's binding may write it
        ASSERT_TRUE(page.showCharacterInfo()) << name;
        // Cleared after the view is open again, because opening emits both signals as well. What
        // is counted from here on belongs to leaving.
        backButton.clear();
        shown.clear();
        leave();
        EXPECT_FALSE(page.showCharacterInfo()) << name;
        ASSERT_EQ(backButton.count(), 1) << name;
        EXPECT_FALSE(backButton.last().at(0).toBool()) << name;
        EXPECT_EQ(shown.count(), 1) << name;
        // The loader has to be inactive, not just hidden, so that the character page is unloaded
        // and built anew for the next character.
        EXPECT_FALSE(pLoader->property("active").toBool()) << name;
        page.onBackButtonPressed();
        EXPECT_EQ(backButton.count(), 1) << name << ": leaving twice tells nothing more";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return pName->isVisible(); }));
    EXPECT_TRUE(noQmlWarnings());
}

// The colours of the style's text roles, as the pages read them.
QColor styleColor(QQmlEngine& engine, const char* role)
{
    QQmlComponent component(&engine);
    // Compiles a small object that copies one style colour, so that the tests compare with the
    // style's current value instead of a fixed one. The import is an absolute resource path
    // because the source is given no address of its own to resolve a relative one against.
    component.setData(QByteArray("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\nQtObject { property color c: "
                                 "OrvanStyle.") +
                          role + " }",
                      QUrl());
    std::unique_ptr<QObject> pObject(component.create());
    // If the object cannot be created, the colour returned is invalid. The caller asserts isValid,
    // so such a failure does not turn into a comparison of two equal empty colours.
    return pObject ? pObject->property("c").value<QColor>() : QColor();
}

TEST_F(FriendsPages, AccountSearchShowsOnlineAndOfflineInTheVipStyles)
{
    TFriendsAccountSearchPageController page;
    page.setGameSession(m_pSession);
    page.showDialogTab();
    QQuickItem* pItem = loadPage("qrc:/qml/FriendsAccountSearchPage.qml", &page);
    ASSERT_TRUE(pItem);
    const QColor online = styleColor(*m_pEngine, "vipOnlineColor");
    const QColor offline = styleColor(*m_pEngine, "vipOfflineColor");
    const QColor dialogText = styleColor(*m_pEngine, "textColor");
    ASSERT_TRUE(online.isValid() && offline.isValid() && dialogText.isValid());
    // With equal colours the status check below could not tell online from offline, so the test
    // stops here.
    ASSERT_NE(online, offline);

    for (const bool accountOnline : {true, false}) {
        SCOPED_TRACE(accountOnline ? "online" : "offline");
        pp::GameserverMessageFriendSystemData reply;
        reply.set_data_type(pp::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
        pp::FriendAccountSearchResults& found = *reply.mutable_account_search_results();
        found.set_show_account_info(true);
        found.set_is_online(accountOnline);
        found.set_account_id(42);
        // Named anew for each reply, so that no row of the last one is taken.
        const QString playingName = QStringLiteral("Playing %1").arg(accountOnline);
        const QString restingName = QStringLiteral("Resting %1").arg(accountOnline);
        // The first character shares the account's state and the second stays offline in both
        // rounds. The online round thus shows an offline character on an online account, so a row
        // that takes its colour from the account's flag is caught.
        for (const auto& [id, name, playing] :
             {std::make_tuple(7u, playingName, accountOnline), std::make_tuple(9u, restingName, false)}) {
            pp::FriendCharacterData& character = *found.add_characters();
            character.set_character_id(id);
            character.set_character_name(name.toStdString());
            character.set_is_online(playing);
        }
        m_pSession->pHandler->handleFriendSystemDataMessage(reply);

        QQuickItem* pStatus = findItem(pItem, QStringLiteral("onlineStatus"));
        ASSERT_NE(pStatus, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pStatus->isVisible(); }));
        EXPECT_EQ(pStatus->property("color").value<QColor>(), accountOnline ? online : offline);
        QQuickItem* pPlaying = nullptr;
        QQuickItem* pResting = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Both names are looked up anew on each poll, since the rows are replaced when a reply
            // arrives and an item found earlier may be gone.
            pPlaying = nameItem(pItem, playingName);
            pResting = nameItem(pItem, restingName);
            return pPlaying && pResting;
        }));
        // An offline character is written in the ordinary text colour, not in the offline colour,
        // which is kept for the account's status line.
        EXPECT_EQ(pPlaying->property("color").value<QColor>(), accountOnline ? online : dialogText);
        EXPECT_EQ(pResting->property("color").value<QColor>(), dialogText);
        // The found account's characters in the server's order; past them
        // there is no character, not even id 0 or an offline one.
        auto* pCharacters = qobject_cast<QAbstractItemModel*>(
            page.accountCharacterList()->property("accountCharactersModel").value<QObject*>());
        ASSERT_NE(pCharacters, nullptr);
        EXPECT_EQ(column(pCharacters, "characterName"), (QStringList{playingName, restingName}));
        EXPECT_EQ(column(pCharacters, "characterID"), (QStringList{"7", "9"}));
        EXPECT_EQ(rolesPastTheRows(pCharacters), QStringList());
    }
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(FriendsPages, BadgeFiltersAndTheConfigurationsGroupZeroRule)
{
    TFriendsBadgesPageController badges;
    badges.setGameSession(m_pSession);
    // Set while the page is hidden, so that the reset to ShowAll on showing can be observed. Set
    // after showing, it would stay.
    badges.setBadgeFilter(TFriendsBadgesPageController::ShowHidden);
    badges.showDialogTab();
    EXPECT_EQ(badges.badgeFilter(), TFriendsBadgesPageController::ShowAll);
    // As the filter cases show, the first flag tells whether the badge is unlocked and the second
    // whether it is public. Three badges are enough to give each of the five filters a different
    // list.
    m_pSession->pStorage->setAccountBadges(
        {{1, "Loyal", "", true, true}, {2, "Explorer", "", false, true}, {3, "Hidden", "", true, false}});
    auto* pBadges = qobject_cast<QAbstractItemModel*>(badges.badges());
    EXPECT_EQ(rolesPastTheRows(pBadges), QStringList());
    struct TCase
    {
        TFriendsBadgesPageController::EBadgeFilter filter;
        QStringList names;
    };
    for (const TCase& c : {TCase{TFriendsBadgesPageController::ShowAll, {"Loyal", "Explorer", "Hidden"}},
                           TCase{TFriendsBadgesPageController::ShowLocked, {"Explorer"}},
                           TCase{TFriendsBadgesPageController::ShowUnlocked, {"Loyal", "Hidden"}},
                           TCase{TFriendsBadgesPageController::ShowPublic, {"Loyal", "Explorer"}},
                           TCase{TFriendsBadgesPageController::ShowHidden, {"Hidden"}}}) {
        badges.setBadgeFilter(c.filter);
        EXPECT_EQ(column(pBadges, "badgeName"), c.names) << c.filter;
    }
    // The last filter of the loop is still set, so the single row is badge 3. Its picture number
    // is one below its id: 3 gives 2.
    EXPECT_EQ(column(pBadges, "badgeIcon"), (QStringList{"image://friendbadge-icons/2"}));
    badges.updateBadgeVisibility(3, true);
    EXPECT_EQ(m_Sent.back().action(), pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
    // Index 2 is badge 3, which was hidden when stored. The request to show it is sent, but the
    // stored flag stays until a new list arrives, so the page does not show a state the server has
    // not confirmed.
    EXPECT_FALSE(m_pSession->pStorage->accountBadges()[2].isVisible) << "the server's list decides";
    ASSERT_TRUE(loadPage("qrc:/qml/FriendsBadgesPage.qml", &badges));

    TFriendsConfigurationPageController configuration;
    configuration.setGameSession(m_pSession);
    configuration.showDialogTab();
    auto* pSettings = qobject_cast<QAbstractItemModel*>(configuration.friendSettings());
    // Nothing has been stored yet, and the page already offers all four groups with their boxes
    // enabled.
    EXPECT_EQ(column(pSettings, "settingType"), (QStringList{"3", "2", "1", "0"}));
    EXPECT_EQ(column(pSettings, "enableShowAccountInfo"), (QStringList{"true", "true", "true", "true"}));
    EXPECT_EQ(rolesPastTheRows(pSettings), QStringList());
    m_pSession->pStorage->setVisibilitySettings({{0, false, true, false}, {2, false, false, true}});
    EXPECT_EQ(column(pSettings, "settingType"), (QStringList{"2", "0"}));
    EXPECT_EQ(column(pSettings, "showAccountInfo"), (QStringList{"true", "true"}));
    // Group 0 has account information switched on. Group 2 has it off in its own entry but reads
    // as on above, and its box is disabled because everybody already has the right. Group 0's own
    // box stays enabled, as it is the place to take the right back.
    EXPECT_EQ(column(pSettings, "enableShowAccountInfo"), (QStringList{"false", "true"}));
    EXPECT_EQ(column(pSettings, "enableAllowInspect"), (QStringList{"true", "true"}));
    // Sends the whole setting of one group: the arguments are the group, then character
    // information, account information and inspection.
    configuration.setFriendGroupSetting(2, false, true, true);
    EXPECT_EQ(m_Sent.back().setting().friend_group(), pp::FRIENDSYSTEM_GROUP_FRIEND);
    EXPECT_TRUE(m_Sent.back().setting().show_account_info());

    // Each column reads its own flag: everybody's entry and the groups'
    // own entries set a different flag apiece, so a column reading its
    // neighbour's flag shows.
    struct TColumns
    {
        std::vector<friends::TVisibilitySetting> stored;
        QStringList showCharacterInfo, showAccountInfo, allowInspect;
        QStringList enableShowCharacterInfo, enableShowAccountInfo, enableAllowInspect;
    };
    // The expected lists follow the shown rows, not the stored order. In the first case 0, 2, 1
    // are stored and 2, 1, 0 shown: group 0 grants character information, so that column reads
    // true throughout and is enabled in the last row alone. In the second case inspection plays
    // that part, with rows 3, 2, 0.
    for (const TColumns& c : {TColumns{{{0, true, false, false}, {2, false, false, true}, {1, false, true, false}},
                                       {"true", "true", "true"},
                                       {"false", "true", "false"},
                                       {"true", "false", "false"},
                                       {"false", "false", "true"},
                                       {"true", "true", "true"},
                                       {"true", "true", "true"}},
                              TColumns{{{3, false, true, false}, {0, false, false, true}, {2, true, false, false}},
                                       {"false", "true", "false"},
                                       {"true", "false", "false"},
                                       {"true", "true", "true"},
                                       {"true", "true", "true"},
                                       {"true", "true", "true"},
                                       {"false", "false", "true"}}}) {
        // The configuration page is still shown and follows the storage, so the columns can be
        // read right after the change.
        m_pSession->pStorage->setVisibilitySettings(c.stored);
        EXPECT_EQ(column(pSettings, "showCharacterInfo"), c.showCharacterInfo);
        EXPECT_EQ(column(pSettings, "showAccountInfo"), c.showAccountInfo);
        EXPECT_EQ(column(pSettings, "allowInspect"), c.allowInspect);
        EXPECT_EQ(column(pSettings, "enableShowCharacterInfo"), c.enableShowCharacterInfo);
        EXPECT_EQ(column(pSettings, "enableShowAccountInfo"), c.enableShowAccountInfo);
        EXPECT_EQ(column(pSettings, "enableAllowInspect"), c.enableAllowInspect);
    }

    // The storage still holds the second case, with groups 3, 2 and 0, so there is a panel for
    // group 2. Panels are named by group and not by row, which keeps the name valid when there are
    // two rows further down.
    QQuickItem* pPage = loadPage("qrc:/qml/FriendsConfigurationPage.qml", &configuration);
    ASSERT_TRUE(pPage);
    QQuickItem* pPanel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pPanel = findItem(pPage, QStringLiteral("settingPanel2"))); }));
    for (const auto& [box, tip] : {std::make_pair("showCharacterInfoToolTip", "friends_show_character_info_tooltip"),
                                   std::make_pair("showAccountInfoToolTip", "friends_show_account_info_tooltip"),
                                   std::make_pair("allowInspectToolTip", "friends_allow_inspect_tooltip")}) {
        QQuickItem* pTip = findItem(pPanel, QString::fromLatin1(box));
        ASSERT_NE(pTip, nullptr) << box;
        EXPECT_EQ(pTip->property("text").toString(), qtTrId(tip));
    }

    // A box the group may not change still explains itself on hover.
    m_pSession->pStorage->setVisibilitySettings({{0, false, true, false}, {2, false, false, true}});
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Changed settings may replace the panels, so the panel is looked up again on each poll
        // and the pointer from before is not reused.
        pPanel = findItem(pPage, QStringLiteral("settingPanel2"));
        QQuickItem* pBox = pPanel ? findItem(pPanel, QStringLiteral("showAccountInfo")) : nullptr;
        return pBox && !pBox->isEnabled();
    }));
    QQuickItem* pDisabledTip = findItem(pPanel, QStringLiteral("showAccountInfoToolTip"));
    ASSERT_NE(pDisabledTip, nullptr);
    auto* pShown = pDisabledTip->findChild<QQuickItem*>(QStringLiteral("toolTip"));
    ASSERT_NE(pShown, nullptr);
    QQuickWindow* pWindow = pDisabledTip->window();
    ASSERT_NE(pWindow, nullptr);
    // Parks the pointer in the corner first, so that the move to the box really enters it,
    // wherever an earlier step left the pointer.
    QTest::mouseMove(pWindow, QPoint(1, 1));
    const QPoint centre =
        pDisabledTip->mapToScene(QPointF(pDisabledTip->width() / 2, pDisabledTip->height() / 2)).toPoint();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The move is repeated on each poll until the tooltip shows, so the test does not depend
        // on a single event arriving when the page is ready for it.
        QTest::mouseMove(pWindow, centre);
        return pShown->isVisible();
    }));
    EXPECT_TRUE(noQmlWarnings());
}

// The friends area hands the social dialog its five tabs in the dialog's tab
// order; the dialog finds the account search by position.
TEST(FriendsPagesFactory, MakesTheFiveTabsInTheDialogsOrder)
{
    // A default context is enough: the pages are made and identified here, but not shown or given
    // a session.
    TGameWindowControllerContext context;
    const std::array<ISessionDialogTabPage*, 5> pages = createFriendsPages(context);
    std::vector<std::string> classes;
    for (ISessionDialogTabPage* pPage : pages) {
        ASSERT_NE(pPage, nullptr);
        // The class name comes from the object's own meta-object, so it is the real controller
        // type although the array holds interface pointers. It includes the namespace, so moving
        // or renaming a controller has to be followed in the expected list.
        classes.emplace_back(pPage->metaObject()->className());
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"orvan::gamewindow::TFriendsFriendListPageController",
                                                 "orvan::gamewindow::TFriendsInvitesPageController",
                                                 "orvan::gamewindow::TFriendsAccountSearchPageController",
                                                 "orvan::gamewindow::TFriendsBadgesPageController",
                                                 "orvan::gamewindow::TFriendsConfigurationPageController"}));
    // The factory returns plain pointers without a parent taking them here, so the test deletes
    // the pages itself.
    for (ISessionDialogTabPage* pPage : pages)
        delete pPage;
}

} // namespace
} // namespace orvan::gamewindow::test
