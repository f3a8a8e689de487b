// The chat console's pages in a window: the real "Chat.qml" driven by keys
// and clicks, the open-channel dialog and the white and black list dialog
// with its table.
#include "chatsessionsupport.h"
#include "dialogtestfixture.h"

#include "chat/whiteblacklist.h"
#include "chatsession/chatchannel.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/clientchatentryfactory.h"
#include "chatui/chatchannelcontroller.h"
#include "chatui/chatchanneltabcontroller.h"
#include "chatui/chatcontroller.h"
#include "chatui/openchatchanneldialogcontroller.h"
#include "chatui/whiteblacklistdialogcontroller.h"
#include "chatui/whiteblacklistqmlentry.h"
#include "config/clientoptions.h"
#include "hotkeys/chatmodemanager.h"
#include "input/chatgameactions.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QJSValue>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <map>

namespace orvan::gamewindow::test {
namespace {

using input::EGameActionType;

// Clicks go to the window, not to an item, so the item meant to take the text must already have
// the focus. toLatin1 gives 0 for a character outside Latin-1, so pass Latin-1 text.
void typeText(QWindow* pWindow, const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(pWindow, character.toLatin1());
}

// Runs the real page and controller against a fake session. Keys and clicks go in through the
// window, other commands through handleGameAction, and what the controller sends out is collected
// in m_Published.
class ChatPage : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The window and the console get the same size, so a point mapped from an item of the page
        // to the scene is also a point of the window.
        ASSERT_TRUE(resizeWindow(800, 240));
        // The console is made before the controller because the controller's constructor takes it.
        // The raw pointer is owned by the fixture and deleted in TearDown.
        m_pConsole = orvan::qmlcomponents::createQuickItemFromUrl(QUrl(QStringLiteral("qrc:/qml/Chat.qml")),
                                                                  m_pEngine.get(), root(), nullptr);
        m_pConsole->setSize(QSizeF(800, 240));
        m_pController = std::make_unique<TChatController>(1000, root(), m_pConsole, m_pEngine.get(),
                                                          std::make_shared<config::TClientOptions>(), nullptr, nullptr,
                                                          nullptr, nullptr, std::make_shared<chat::TChatModeManager>());
        // Connected before the session is set, so actions published from then on are caught. The
        // lambda has no context object and uses the fixture itself, which is fine because TearDown
        // destroys the sender first.
        QObject::connect(m_pController.get(), &TChatController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pController->setGameSession(m_pSession);
        m_pWindow->show();
        // Exposure comes asynchronously from the platform. The tests send their input right after
        // SetUp, so the wait belongs here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }
    void TearDown() override
    {
        // The controller was given the raw console pointer, so it goes first, then the console,
        // then the base with the engine and the root item. If SetUp stopped at the resize, both
        // pointers are still null and these steps do nothing.
        m_pController.reset();
        delete m_pConsole;
        TDialogTest::TearDown();
    }
    // May give nullptr when no item has that name, as the checks in the tests allow for; input()
    // dereferences the result without a check.
    QQuickItem* item(const char* name) const { return findItem(m_pConsole, QString::fromLatin1(name)); }
    QString input() const { return item("chatInput")->property("text").toString(); }
    // Enter arrives as a game action handed straight to the controller, not as a key event, so no
    // item needs the focus for it.
    void pressEnter()
    {
        m_pController->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::PressEnterInChat));
    }

    // Built with the fixture object, before SetUp runs. GoogleTest makes a new fixture object for
    // each test, so channels and entries don't carry over from one test to the next.
    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pSession =
        makeChatSession(100, std::make_shared<orvan::testsupport::TSettableClockService>());
    QQuickItem* m_pConsole = nullptr;
    std::unique_ptr<TChatController> m_pController;
    // Collects in order of arrival. A test that counts the result of one step must first clear
    // what earlier steps left, as the clipboard test does.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

// One line is sent and must arrive with its tags as typed characters. Then the history is walked
// back and forward with Shift and the arrow keys, with an unsent draft in the input.
TEST_F(ChatPage, TypedLinesAreSaidAndTheHistoryComesBack)
{
    // typeText sends to the window, so without this the characters would not reach the input.
    item("chatInput")->forceActiveFocus();
    typeText(m_pWindow.get(), QStringLiteral("hello <b>x</b>"));
    pressEnter();
    ASSERT_EQ(m_Published.size(), 1u);
    // The cast to a reference throws std::bad_cast for another action type, so this line checks
    // the type as well as the text.
    EXPECT_EQ(dynamic_cast<input::TGameActionSendChatMessage&>(*m_Published[0]).getText(),
              QStringLiteral("hello <b>x</b>"));
    EXPECT_EQ(input(), QString());

    typeText(m_pWindow.get(), QStringLiteral("draft"));
    // Going back replaces the unsent draft with the newest sent line. The step forward below then
    // ends on an empty input: the draft does not return.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(input(), QStringLiteral("hello <b>x</b>"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(input(), QString()) << "forward past the newest: an empty line";
    EXPECT_EQ(m_pController->inputHistory().entries().size(), 1u) << "the shown entry is not added again";
}

TEST_F(ChatPage, SpeechVolumeButtonCyclesAndTabsShowTheChannels)
{
    QQuickItem* pButton = item("chatSpeechVolumeButton");
    ASSERT_NE(pButton, nullptr);
    // Reads the property anew at each call, so the same lambda serves before and after each click.
    // The expected cycle is 0, 1, -1 and 0 again.
    const auto volume = [this] { return m_pConsole->property("currentSpeechVolume").toInt(); };
    EXPECT_EQ(volume(), 0);
    clickItem(pButton);
    EXPECT_EQ(volume(), 1) << "yell";
    clickItem(pButton);
    EXPECT_EQ(volume(), -1) << "whisper";
    clickItem(pButton);
    EXPECT_EQ(volume(), 0) << "say again";

    const auto* pTabs = item("chatTabs");
    ASSERT_NE(pTabs, nullptr);
    EXPECT_EQ(pTabs->property("count").toInt(), 2) << "local chat and server log";
    // Gives an empty string while the tab or its child items don't exist yet, which lets the wait
    // below poll it. It takes the name from the tab's first child item, so a different first child
    // in the QML would break this lookup.
    const auto tabName = [this](int index) {
        QQuickItem* pTab = item(qPrintable(QStringLiteral("chatTab_%1").arg(index)));
        return pTab != nullptr && !pTab->childItems().isEmpty()
                   ? pTab->childItems().front()->property("text").toString()
                   : QString();
    };
    const auto& storage = *m_pSession->chatChannelStorage;
    // Waiting for the second tab keeps the comparisons from running before the tab items are
    // built.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tabName(1).isEmpty(); }));
    EXPECT_EQ(tabName(0), storage.getLocalChatChannel()->getIdentifier()->getDisplayName());
    EXPECT_EQ(tabName(1), storage.getServerLogChannel()->getIdentifier()->getDisplayName());

    // A channel split off and back.
    m_pController->onSelectTabAsSecondaryChannel(1);
    EXPECT_TRUE(item("chatSecondaryOutput")->isVisible());
    // The split is made by a direct call to the controller but undone by a game action, so both
    // ways in are covered.
    m_pController->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::HideAsSecondaryChat));
    EXPECT_FALSE(item("chatSecondaryOutput")->isVisible());
}

// Drags with the mouse over two chat lines, then asks for the copy by game action and reads the
// text from the action the controller publishes. The system clipboard itself is not looked at.
TEST_F(ChatPage, DraggedSelectionIsCopiedThroughTheClipboardAction)
{
    auto pLocal = m_pSession->chatChannelStorage->getLocalChatChannel();
    // The entries carry a null QDateTime, and the text expected at the end holds just name and
    // message, with no time in it.
    pLocal->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Ann"), QStringLiteral("first line")));
    pLocal->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Ann"), QStringLiteral("second line")));
    auto* pList = item("chatOutputList");
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pList->property("count").toInt() == 2; }, 5000));
    // itemAtIndex is called by name through the meta-object, so the test needs no list view type
    // from Qt's private headers. It gives nullptr for a row that has no item at the moment.
    const auto rowItem = [pList](int row) {
        QQuickItem* pRow = nullptr;
        QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pRow), Q_ARG(int, row));
        return pRow;
    };
    // A count of 2 says that the model has the rows, not that their items exist. The positions
    // below need the items, hence this second wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowItem(0) != nullptr && rowItem(1) != nullptr; }, 5000));
    // From the left of the older line to the right end of the newer one.
    const QPointF top = rowItem(1)->mapToScene(QPointF(1, rowItem(1)->height() / 2));
    // Row 0 is the newest line and row 1 the older one, so the drag runs from row 1 to row 0. The
    // end point lies 2 pixels inside the right edge to stay within the row.
    const QPointF bottom = rowItem(0)->mapToScene(QPointF(rowItem(0)->width() - 2, rowItem(0)->height() / 2));
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, top.toPoint());
    QTest::mouseMove(m_pWindow.get(), bottom.toPoint());
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, bottom.toPoint());
    ASSERT_TRUE(m_pController->primaryView()->hasSelection());
    // Drops anything published before, so the count of 1 below belongs to the copy request alone.
    m_Published.clear();
    m_pController->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::RequestCopySelectedTextToClipboard));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->type(), 141);
    // The newest line is row 0, yet the text must start with row 1: the copy follows the order of
    // time, not the row numbers.
    EXPECT_EQ(dynamic_cast<input::TGameActionCopyTextToClipboard&>(*m_Published[0]).getText(),
              QStringLiteral("Ann: first line\nAnn: second line"))
        << "oldest first, the whole of both lines";
}

// Shows several channel lists in the same dialog object, so leftovers of an earlier showing
// (names, chosen row, typed name) would make the later checks fail. The count in opened grows over
// the whole test and must stay at 2 after the second channel.
TEST_F(TDialogTest, OpenChannelDialogNameWinsAndNamesArePlain)
{
    TOpenChatChannelDialogController dialog(m_pEngine.get(), root());
    std::vector<chat::TChatChannelIdentifierPtr> opened;
    QObject::connect(&dialog, &TOpenChatChannelDialogController::requestOpenChanel,
                     [&](chat::TChatChannelIdentifierPtr pIdentifier) { opened.push_back(pIdentifier); });
    // The first name contains tags, so a row that rendered rich text would show something else
    // than the name it was given.
    const chat::TChatChannelIdentifierList channels{
        chat::TChannelIDChatChannelIdentifier::create(0, QStringLiteral("<b>Guild</b>")),
        chat::TChannelIDChatChannelIdentifier::create(5, QStringLiteral("Trade"))};
    // The rows' names as the list shows them, top to bottom; "" once a row
    // would show its name as anything but plain text.
    const auto shownNames = [&] {
        // Keyed by the y position, the map sorts the rows from top to bottom, whatever order
        // childItems returns. Rows at the same y would collapse into one entry, and the comparison
        // of names would then fail.
        std::map<qreal, QString> rows;
        QQuickItem* pList = findItem(dialog.dialogItem(), QStringLiteral("channelList"));
        QQuickItem* pContent = pList ? pList->property("contentItem").value<QQuickItem*>() : nullptr;
        // The content item may hold children other than rows; those without a channelName are
        // skipped, as are hidden rows. If the list isn't found, the loop runs over an empty list
        // and the result has no names.
        for (QQuickItem* pRow : pContent ? pContent->childItems() : QList<QQuickItem*>()) {
            QQuickItem* pName = findItem(pRow, QStringLiteral("channelName"));
            if (pName != nullptr && pRow->isVisible())
                rows[pRow->y()] = pName->property("textFormat").toInt() == Qt::PlainText
                                      ? pName->property("text").toString()
                                      : QString();
        }
        QStringList names;
        for (const auto& row : rows)
            names << row.second;
        return names;
    };
    dialog.showChannelList(channels);
    ASSERT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.channelNames(), (QStringList{QStringLiteral("<b>Guild</b>"), QStringLiteral("Trade")}));
    // The controller's names are checked at once, while the items on screen may follow later and
    // are polled. On failure the message lists what was shown, separated by bars.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownNames() == dialog.channelNames(); }))
        << shownNames().join(QLatin1Char('|')).toStdString();
    auto* pList = findItem(dialog.dialogItem(), QStringLiteral("channelList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("currentIndex").toInt(), -1) << "no row chosen at first";

    // Both choices are made before opening: row 1, which is Trade, and the private name Eve. Just
    // one channel may be opened, and it must be Eve's.
    pList->setProperty("currentIndex", 1);
    findItem(dialog.dialogItem(), QStringLiteral("privateChannelName"))->setProperty("text", QStringLiteral("Eve"));
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("openButton")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->getKind(), chat::EChatChannelKind::CHANNEL_MESSAGE_TO) << "a name wins over the row";
    EXPECT_EQ(opened[0]->getDisplayName(), QStringLiteral("Eve"));

    // Another list replaces the names: each row opens the channel it names.
    const chat::TChatChannelIdentifierList others{
        chat::TChannelIDChatChannelIdentifier::create(7, QStringLiteral("Help")),
        chat::TChannelIDChatChannelIdentifier::create(9, QStringLiteral("Quests")),
        chat::TChannelIDChatChannelIdentifier::create(11, QStringLiteral("Market"))};
    dialog.showChannelList(others);
    const QStringList otherNames{QStringLiteral("Help"), QStringLiteral("Quests"), QStringLiteral("Market")};
    EXPECT_EQ(dialog.channelNames(), otherNames);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownNames() == otherNames; }))
        << shownNames().join(QLatin1Char('|')).toStdString();
    // Looked up again after the list was replaced, instead of relying on the earlier pointer.
    pList = findItem(dialog.dialogItem(), QStringLiteral("channelList"));
    // Row 1 is now Quests with id 9, where it was Trade with id 5 before. No name is set here, so
    // the check also fails if the earlier Eve is still in the name field and wins again.
    pList->setProperty("currentIndex", 1);
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("openButton")));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1]->isEqual(*others[1])) << opened[1]->getDisplayName().toStdString();

    dialog.showChannelList(channels);
    // Going from three names back to two also shows that no row of the longer list stays visible.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return shownNames() == QStringList{"<b>Guild</b>", "Trade"};
    })) << shownNames().join(QLatin1Char('|')).toStdString();
    // With two channels the valid rows are 0 and 1, so 2 is the first one outside. It was Market
    // in the list before, so a controller still holding that list would open it.
    dialog.onOpenChannelFromList(2);
    EXPECT_EQ(opened.size(), 2u) << "a row outside the list opens nothing";
    EXPECT_TRUE(dialog.isShown()) << "and leaves the dialog as it is";

    // Cancel closes the dialog and says it was aborted, opening nothing.
    QSignalSpy aborted(&dialog, &TDialogControllerBase::abort);
    // A row is chosen first, so Cancel is tested with something that could have been opened.
    findItem(dialog.dialogItem(), QStringLiteral("channelList"))->setProperty("currentIndex", 1);
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("cancelButton")));
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(opened.size(), 2u);

    // With neither a name nor a row, Return and the open button cancel too.
    for (const bool byReturn : {true, false}) {
        SCOPED_TRACE(byReturn ? "Return" : "open button");
        dialog.showChannelList(channels);
        ASSERT_TRUE(dialog.isShown());
        findItem(dialog.dialogItem(), QStringLiteral("privateChannelName"))->setProperty("text", QString());
        // The cancel step left row 1 chosen, so this also proves that showing the list again
        // clears the choice. With a row still chosen, the open button would have a channel to
        // open.
        ASSERT_EQ(findItem(dialog.dialogItem(), QStringLiteral("channelList"))->property("currentIndex").toInt(), -1);
        // The spy keeps counting over both rounds and the Cancel before them, so each round
        // compares with its own starting count.
        const int before = aborted.count();
        if (byReturn) {
            // An item has active focus only while its window is active, and activation is
            // asynchronous. Return sent too early could miss the dialog.
            m_pWindow->requestActivate();
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWindow->isActive(); }));
            QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        } else {
            clickItem(findItem(dialog.dialogItem(), QStringLiteral("openButton")));
        }
        EXPECT_EQ(aborted.count(), before + 1);
        EXPECT_FALSE(dialog.isShown());
        EXPECT_EQ(opened.size(), 2u);
    }
}

// Opens the dialog on a list whose blacklist holds Ann and whose whitelist is empty. Tests change
// rows and switches in the dialog, then read m_pList to see what was really stored.
class WhiteBlacklistPage : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // Filled before the dialog is shown, so Ann is row 0 of the blacklist and the first row a
        // test adds is row 1.
        m_pList->setEntries({{QStringLiteral("Ann"), true}}, {});
        m_pDialog = std::make_unique<TWhiteBlacklistDialogController>(m_pEngine.get(), root(), m_pList);
        m_pDialog->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ShowIgnorelist));
        ASSERT_TRUE(m_pDialog->isShown());
    }
    void TearDown() override
    {
        // The dialog was built with the engine and root item of the base fixture, so it must be
        // gone before the base tears down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }
    // The whitelist rows the dialog hands its page.
    QList<QObject*> whitelistShown() const
    {
        // A QML property of type var can come back wrapped in a QJSValue, on which toList would
        // give an empty list. Unwrapping it first makes both forms read the same.
        QVariant value = m_pDialog->dialogItem()->property("whitelistSource");
        if (value.userType() == qMetaTypeId<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        QList<QObject*> rows;
        for (const QVariant& entry : value.toList())
            rows << entry.value<QObject*>();
        return rows;
    }
    // Adds a blacklist row by its button; its editor once it has the focus.
    QQuickItem* addBlacklistRow()
    {
        // Good for the first added row only: the wait below looks for row 1, the one after Ann.
        clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("blacklistAdd")));
        QQuickItem* pEditor = nullptr;
        const bool focused = QTest::qWaitFor(
            [&] {
                // Row and editor are looked up again at each poll, since the row's item may not
                // exist yet right after the click. The result counts once the editor has active
                // focus, because typeText depends on it.
                pEditor = findItem(m_pDialog->dialogItem(), QStringLiteral("whiteBlacklistRow_1"));
                pEditor = pEditor ? findItem(pEditor, QStringLiteral("whiteBlacklistEditor")) : nullptr;
                return pEditor != nullptr && pEditor->hasActiveFocus();
            },
            5000);
        // Gives nullptr if no editor took the focus within 5 seconds, so callers must check before
        // they type.
        return focused ? pEditor : nullptr;
    }
    // The index must lie within the blacklist rows, as QList::at does no recovery for others. An
    // object of another type gives nullptr.
    TWhiteBlacklistQmlEntry* row(int index) const
    {
        return qobject_cast<TWhiteBlacklistQmlEntry*>(m_pDialog->blacklistRows().at(index));
    }
    // Reads the stored list, not the dialog's rows, so edits appear here only after they are
    // stored.
    QStringList blacklistNames() const
    {
        QStringList names;
        for (const auto& entry : m_pList->getBlacklistEntries())
            names << entry.name;
        return names;
    }

    // Shared with the dialog, so the test sees what OK wrote even after the dialog has closed.
    std::shared_ptr<chat::TWhiteBlacklist> m_pList = std::make_shared<chat::TWhiteBlacklist>();
    std::unique_ptr<TWhiteBlacklistDialogController> m_pDialog;
};

TEST_F(WhiteBlacklistPage, UnnamedAndEmptiedRowsAreNotStored)
{
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("blacklistAdd")));
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("blacklistAdd")));
    // Ann and two new rows. This has to stop the test on failure, because row(1) and row(2) are
    // read next.
    ASSERT_EQ(m_pDialog->blacklistRows().size(), 3);
    EXPECT_FALSE(row(1)->editmodeEnabled()) << "only the newest row edits";
    EXPECT_TRUE(row(2)->editmodeEnabled());
    // Row 1 gets an empty name while row 2 keeps the one it was added with. Neither may reach the
    // list, so Ann alone is left after OK.
    row(1)->setName(QString());
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")));
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_EQ(blacklistNames(), QStringList{QStringLiteral("Ann")});
}

TEST_F(WhiteBlacklistPage, EditorTakesAtMostANameAndCancelChangesNothing)
{
    QQuickItem* pEditor = addBlacklistRow();
    ASSERT_NE(pEditor, nullptr);
    // 35 characters are typed and 29 arrive, so the last 6 are dropped. The name is made of x
    // alone, which means typing also replaced the text the new row started with.
    typeText(m_pWindow.get(), QString(35, QLatin1Char('x')));
    // The Down key ends the editing: the row then has the typed name and is out of edit mode.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Down);
    EXPECT_EQ(row(1)->name(), QString(29, QLatin1Char('x')));
    EXPECT_FALSE(row(1)->editmodeEnabled());

    // Changed in the dialog only. Cancel must drop this switch and the added row alike, which the
    // two checks after it read from the stored list.
    m_pDialog->setIgnoreYelling(true);
    m_pDialog->removeEntryAtIndexFromBlacklist(5);
    EXPECT_EQ(m_pDialog->blacklistRows().size(), 2) << "an index outside the rows removes nothing";
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("cancelButton")));
    EXPECT_FALSE(m_pList->isIgnoreYelling());
    EXPECT_EQ(blacklistNames(), QStringList{QStringLiteral("Ann")});
}

// Ticking "permanently" while a name is being typed keeps the typed name:
// the flag's change does not re-read the name into the editor.
TEST_F(WhiteBlacklistPage, TickingPermanentlyKeepsTheNameBeingTyped)
{
    QQuickItem* pEditor = addBlacklistRow();
    ASSERT_NE(pEditor, nullptr);
    typeText(m_pWindow.get(), QStringLiteral("Zed"));
    // Clicked while the editor is still open, so the flag reaches the row before Down has ended
    // the editing of the name.
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("ignorePermanently")));
    ASSERT_TRUE(row(1)->permanently());
    EXPECT_EQ(pEditor->property("text").toString(), QStringLiteral("Zed"));
    QTest::keyClick(m_pWindow.get(), Qt::Key_Down);
    EXPECT_EQ(row(1)->name(), QStringLiteral("Zed"));
    EXPECT_TRUE(row(1)->permanently());
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")));
    // Ann and Zed. The new row is stored after the existing one, which is why back() is Zed.
    ASSERT_EQ(m_pList->getBlacklistEntries().size(), 2u);
    EXPECT_EQ(m_pList->getBlacklistEntries().back().name, QStringLiteral("Zed"));
    EXPECT_TRUE(m_pList->getBlacklistEntries().back().permanent);
}

// The whitelist edits like the blacklist: a new row in edit mode, removal
// by index; each switch is stored on OK on its own.
TEST_F(WhiteBlacklistPage, WhitelistRowsAndEachSwitchAreStoredOnOk)
{
    // Called on the controller directly, without the buttons. The second call must take edit mode
    // away from the first row, as the checks below show.
    m_pDialog->addNewWhitelistEntry();
    m_pDialog->addNewWhitelistEntry();
    const QList<QObject*> rows = whitelistShown();
    ASSERT_EQ(rows.size(), 2);
    auto* pFirst = qobject_cast<TWhiteBlacklistQmlEntry*>(rows[0]);
    auto* pSecond = qobject_cast<TWhiteBlacklistQmlEntry*>(rows[1]);
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_FALSE(pFirst->editmodeEnabled());
    EXPECT_TRUE(pSecond->editmodeEnabled());
    EXPECT_EQ(pSecond->name(), TWhiteBlacklistDialogController::newEntryName);
    // Both names are set before the removal. The row pointers were fetched earlier and are not
    // used once a row has been removed.
    pFirst->setName(QStringLiteral("Bo"));
    pSecond->setName(QStringLiteral("Cy"));
    m_pDialog->removeEntryAtIndexFromWhitelist(0);
    EXPECT_EQ(whitelistShown().size(), 1);
    // One row is left, so index 3 is outside and must change nothing: Cy is still stored after OK.
    m_pDialog->removeEntryAtIndexFromWhitelist(3);
    m_pDialog->onOkClicked();
    ASSERT_EQ(m_pList->getWhitelistEntries().size(), 1u);
    EXPECT_EQ(m_pList->getWhitelistEntries().front().name, QStringLiteral("Cy"));
    EXPECT_EQ(blacklistNames(), QStringList{QStringLiteral("Ann")});

    using TSetter = void (TWhiteBlacklistDialogController::*)(bool);
    using TGetter = bool (chat::TWhiteBlacklist::*)() const;
    // Pairs each setter of the dialog with the getter of the stored list that must follow it. A
    // new switch needs just one more pair to be covered by the loop.
    const std::vector<std::pair<TSetter, TGetter>> switches{
        {&TWhiteBlacklistDialogController::setBlacklistActive, &chat::TWhiteBlacklist::isBlacklistActive},
        {&TWhiteBlacklistDialogController::setWhitelistActive, &chat::TWhiteBlacklist::isWhitelistActive},
        {&TWhiteBlacklistDialogController::setIgnoreYelling, &chat::TWhiteBlacklist::isIgnoreYelling},
        {&TWhiteBlacklistDialogController::setIgnorePrivateMessages, &chat::TWhiteBlacklist::isIgnorePrivateMessages},
        {&TWhiteBlacklistDialogController::setAllowVips, &chat::TWhiteBlacklist::isAllowVips},
    };
    // Flips one switch per round and leaves the earlier ones flipped. In round 2, for example, the
    // first two switches already have their new values, and only isIgnoreYelling may change.
    for (std::size_t changed = 0; changed < switches.size(); ++changed) {
        std::vector<bool> before;
        for (const auto& entry : switches)
            before.push_back((m_pList.get()->*entry.second)());
        // OK closed the dialog, so each round opens it again and starts from the values stored by
        // the round before.
        m_pDialog->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ShowIgnorelist));
        // Created after the dialog is shown, so signals from opening it don't count. The setter
        // gets the opposite of the stored value, a real change that must signal exactly once.
        QSignalSpy shown(m_pDialog.get(), &TWhiteBlacklistDialogController::displayDataChanged);
        (m_pDialog.get()->*switches[changed].first)(!before[changed]);
        EXPECT_EQ(shown.count(), 1) << changed;
        m_pDialog->onOkClicked();
        // All five getters are read after each OK, so a setter wired to the wrong switch, or an OK
        // that resets another one, shows up with both indexes in the message.
        for (std::size_t other = 0; other < switches.size(); ++other)
            EXPECT_EQ((m_pList.get()->*switches[other].second)(), other == changed ? !before[other] : before[other])
                << changed << " " << other;
    }
}

} // namespace
} // namespace orvan::gamewindow::test
