// The chat console without a window: the input line's parsing and sending
// by kind against each tab kind, the history and the password guard, the
// tab bar's marks and moves, the output model's rows, sizes and selection,
// the console's session change, its saved texts and its game actions.
#include "chatsessionsupport.h"
#include "dialogtestfixture.h"

#include "chatsession/chatchannel.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatgameactionprovider.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/clientchatentryfactory.h"
#include "chatui/chatchannelcontroller.h"
#include "chatui/chatchanneltabcontroller.h"
#include "chatui/chatcontroller.h"
#include "chatui/chatinputparser.h"
#include "config/clientoptions.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "hotkeys/chatmodemanager.h"
#include "input/chatgameactions.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "shared/clipboard/orvanurltools.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace orvan::gamewindow::test {
namespace {

using chat::TChatChannelIdentifierPtr;
using input::EGameActionType;

// What one published action says, for comparing tables.
QString describe(const input::IGameAction& action)
{
    // The first cast that fits decides the wording. dynamic_cast also matches a base class, so
    // where one action class extends another, the more specific one has to be asked first.
    const qint32 type = action.type();
    if (const auto* p = dynamic_cast<const input::TGameActionSendChatMessageWithSpeechVolume*>(&action))
        return QStringLiteral("195 %1 %2").arg(p->getText()).arg(p->getSpeechVolume());
    if (const auto* p = dynamic_cast<const input::TGameActionSendChatMessageWithChannelID*>(&action))
        return QStringLiteral("197 %1 %2 %3").arg(p->getText()).arg(p->getChannelId()).arg(p->getGamemasterFlag());
    if (const auto* p = dynamic_cast<const input::TGameActionSendChatMessageWithRecipient*>(&action))
        return QStringLiteral("198 %1 to %2 kind %3")
            .arg(p->getText(), p->getRecipient())
            .arg(p->getPrivateMessageKind());
    if (const auto* p = dynamic_cast<const input::TGameActionSendChatMessageToNpc*>(&action))
        return QStringLiteral("199 %1").arg(p->getText());
    if (const auto* p = dynamic_cast<const input::TGameActionSendChatMessage*>(&action))
        return QStringLiteral("196 %1").arg(p->getText());
    // The message is compared with the translated text and replaced by a fixed phrase, so the
    // tables do not depend on its wording.
    if (const auto* p = dynamic_cast<const input::TGameActionSetStatusLine*>(&action))
        return p->getText() == shownText(QStringLiteral("chat_invalid_channel")) ? QStringLiteral("99 invalid channel")
                                                                                 : QStringLiteral("99 ") + p->getText();
    // For example "60 17 Ann": the action's number, the channel's number and the player's name.
    if (const auto* p = dynamic_cast<const input::TGameActionChatChannelModeration*>(&action))
        return QStringLiteral("%1 %2 %3").arg(type).arg(p->getChannelId()).arg(p->getPlayerName());
    // An action without a channel gives its number and an empty name, as in "53 ".
    if (const auto* p = dynamic_cast<const input::TGameActionChatChannel*>(&action)) {
        const QString text =
            QStringLiteral("%1 %2").arg(type).arg(p->getChannel() ? p->getChannel()->getDisplayName() : QString());
        // A server channel by its number too: its name may be a placeholder.
        const auto* pById = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(p->getChannel().get());
        return pById ? text + QStringLiteral(" #%1").arg(pById->getChannelId()) : text;
    }
    // Actions without details are told apart by their number alone, for example "42".
    return QString::number(type);
}

TEST(ChatInputParser, PrefixesTable)
{
    struct TCase
    {
        const char* typed;
        EChatInputKind kind;
        const char* recipient;
        const char* text;
        const char* why;
    };
    // How a command is read: "#Y  hey " is trimmed, the word up to the first blank is "#Y", its
    // second letter in lower case is y, and the trimmed rest "hey" becomes the text. Without a
    // blank there is no command. Between two equal marks stands a recipient; a missing or empty
    // one leaves the line as typed and marks it invalid. The recipient is empty for every other
    // kind.
    const TCase cases[] = {
        {"  hello  ", EChatInputKind::PLAIN, "", "hello", "trimmed plain line"},
        {"", EChatInputKind::PLAIN, "", "", "empty"},
        {"#y hey", EChatInputKind::YELL, "", "hey", "yell"},
        {"#Y  hey ", EChatInputKind::YELL, "", "hey", "command word in lower case, rest trimmed"},
        {"#s a", EChatInputKind::SAY, "", "a", "say"},
        {"#w a", EChatInputKind::WHISPER, "", "a", "whisper"},
        {"#b a", EChatInputKind::GAMEMASTER_BROADCAST, "", "a", "broadcast"},
        {"#c a", EChatInputKind::GAMEMASTER_CHANNEL, "", "a", "channel"},
        {"#i Bob", EChatInputKind::INVITE, "", "Bob", "invite"},
        {"#x Bob", EChatInputKind::EXCLUDE, "", "Bob", "exclude"},
        {"#yell loud", EChatInputKind::YELL, "", "loud", "the second letter decides"},
        {"# hi", EChatInputKind::PLAIN, "", "hi", "one-letter command word is dropped"},
        {"#q hi", EChatInputKind::PLAIN, "", "hi", "unknown letter is dropped"},
        {"#y", EChatInputKind::PLAIN, "", "#y", "no blank: unchanged"},
        {"*Bob* hi", EChatInputKind::PRIVATE_MESSAGE, "Bob", "hi", "private message"},
        {"@Bob@ hi", EChatInputKind::GAMEMASTER_PRIVATE_MESSAGE, "Bob", "hi", "gamemaster private"},
        {"**hi", EChatInputKind::INVALID_PRIVATE_PREFIX, "", "**hi", "nothing between the marks"},
        {"*Bob hi", EChatInputKind::INVALID_PRIVATE_PREFIX, "", "*Bob hi", "no closing mark"},
        {"*Bob*", EChatInputKind::PRIVATE_MESSAGE, "Bob", "", "no text"},
    };
    for (const TCase& c : cases) {
        const TParsedChatInput parsed = parseChatInput(QString::fromUtf8(c.typed));
        EXPECT_EQ(parsed.kind, c.kind) << c.why;
        EXPECT_EQ(parsed.recipient, QString::fromUtf8(c.recipient)) << c.why;
        EXPECT_EQ(parsed.text, QString::fromUtf8(c.text)) << c.why;
    }
}

// A chat controller on a plain item in place of the console's QML. The controller reads the typed
// line and the volume from properties of that item and writes back what should remain. What it
// publishes is turned into text by describe() and collected in m_Published, in order.
class ChatConsole : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pChatMode = std::make_shared<chat::TChatModeManager>();
        // A plain left click on a tab closes its channel, or on the empty
        // secondary tab splits the first channel off.
        m_pMapper->addControlScheme(input::EControlScheme::CLASSIC,
                                    {{input::EMouseInputArea::CHAT_CHANNEL_TAB,
                                      Qt::LeftButton,
                                      Qt::NoModifier,
                                      {static_cast<qint32>(EGameActionType::CloseChatChannel),
                                       static_cast<qint32>(EGameActionType::SelectAsSecondaryChat)}}});
        // Built after the base class has set up, because it takes root() and the engine from
        // there.
        m_pController = std::make_unique<TChatController>(1000, root(), &m_ConsoleItem, m_pEngine.get(), m_pOptions,
                                                          m_pMapper, m_pFiles, m_pClock, m_pUrlTools, m_pChatMode);
        // Connected before the session is set, so actions published by the session change are
        // collected too. Tests that do not want them clear the list first.
        QObject::connect(m_pController.get(), &TChatController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published << describe(*pAction); });
        m_pSessionClock = std::make_shared<orvan::testsupport::TSettableClockService>();
        m_pSession = makeChatSession(1000, m_pSessionClock);
        m_pController->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller goes first, while the root item and the engine it was given still exist.
        m_pController.reset();
        TDialogTest::TearDown();
    }

    void selectTab(const TChatChannelIdentifierPtr& pIdentifier)
    {
        const int row = m_pController->tabs()->indexOfIdentifier(pIdentifier);
        // A failed ASSERT leaves only this helper: the calling test goes on with the tab that was
        // current before.
        ASSERT_GE(row, 0);
        m_pController->tabs()->onMakeChannelWithRowIdCurrent(row);
    }
    // Types a line, presses Enter and returns what the controller left in the input line. The
    // volume is the button's state: -1 whispers, 0 says and 1 yells, which go out as speech
    // volumes 0, 1 and 2.
    QString pressEnter(const QString& typed, int volume = 0)
    {
        m_ConsoleItem.setProperty("currentChatInput", typed);
        m_ConsoleItem.setProperty("currentSpeechVolume", volume);
        m_pController->handleGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::PressEnterInChat));
        return m_ConsoleItem.property("currentChatInput").toString();
    }

    // Holds currentChatInput, currentSpeechVolume and secondaryChatChannelModel as dynamic
    // properties, the points where the controller and the view meet.
    QQuickItem m_ConsoleItem;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatMode;
    // Declared before m_pFiles, whose initializer takes its path. The folder and everything saved
    // in it go away with the fixture.
    QTemporaryDir m_Base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles =
        std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Base.path()),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    // The controller's own clock; saving a channel uses it for the header.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    std::shared_ptr<orvan::shared::TOrvanUrlTools> m_pUrlTools = std::make_shared<orvan::shared::TOrvanUrlTools>();
    std::unique_ptr<TChatController> m_pController;
    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pSession;
    // The session's own clock, which stamps the entries its handler makes.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pSessionClock;
    // Only the fixture's own controller writes here; a second controller built inside a test is
    // not connected.
    QStringList m_Published;
};

TEST_F(ChatConsole, SendsEachKindByTheCurrentTab)
{
    auto& storage = *m_pSession->chatChannelStorage;
    // The third argument says whether the channel is the player's own private one. Trade is not,
    // which the rows about "#i" and "#x" below rely on.
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    const auto pTrade = storage.findOpenChannelById(5)->getIdentifier();
    const auto pNpc = storage.getOrOpenChannel(chat::TNpcChatChannelIdentifier::create(), true)->getIdentifier();
    storage.openPrivateConversation(QStringLiteral("Bob"), true);
    const auto pBob = chat::TMessageToChatChannelIdentifier::create(QStringLiteral("Bob"));
    const auto pLocal = storage.getLocalChatChannel()->getIdentifier();

    struct TCase
    {
        TChatChannelIdentifierPtr tab;
        const char* typed;
        int volume;
        const char* published;
        const char* remaining;
        const char* why;
    };
    // Each row names the tab, the line and the button's volume, then what is published and what
    // stays in the input line. Take "#y loud" on the Trade tab: the command overrides the tab, so
    // it goes to local chat as 195 with volume 2, not to channel 5 as 197. An empty "published"
    // means that nothing at all went out.
    const TCase cases[] = {
        {pLocal, "hello", 1, "195 hello 2", "", "local chat with the button's yell"},
        {pLocal, "hi", -1, "195 hi 0", "", "whisper"},
        {pTrade, "buy", 0, "197 buy 5 0", "", "a channel line"},
        {pNpc, "hi", 0, "199 hi", "", "to the NPC"},
        {pBob, "yo", 0, "198 yo to Bob kind 0", "", "the private tab"},
        {pTrade, "#y loud", 0, "195 loud 2", "", "#y yells in local chat from a channel tab"},
        {pTrade, "#s plain", 1, "195 plain 1", "", "#s says in local chat over the button's yell"},
        {pNpc, "#w quiet", 1, "195 quiet 0", "", "#w whispers in local chat from the NPC tab"},
        {pTrade, "#c gm", 0, "197 gm 5 1", "", "#c inside a channel"},
        {pLocal, "#c gm", 0, "99 invalid channel", "", "#c outside a channel"},
        {pLocal, "#b all", 0, "196 all", "", "broadcast"},
        {pLocal, "*Ann* psst", 0, "198 psst to Ann kind 0", "*Ann* ", "the prefix stays for the next line"},
        {pBob, "*Bob* again", 0, "198 again to Bob kind 0", "", "empty input when that tab is current"},
        {pLocal, "@Ann@ gm", 0, "198 gm to Ann kind 1", "@Ann@ ", "gamemaster private"},
        {pLocal, "*Ann psst", 0, "", "", "no closing mark sends nothing"},
        {pLocal, "**x", 0, "", "", "two asterisks send nothing"},
        {pLocal, "#x Bob", 0, "", "", "no own channel: no exclude"},
        {pLocal, "#i Bob", 0, "", "", "no own channel: no invite"},
    };
    for (const TCase& c : cases) {
        selectTab(c.tab);
        // Cleared after the tab is selected, so the row sees only what Enter itself published.
        // Several actions would show up joined by a bar.
        m_Published.clear();
        const QString remaining = pressEnter(QString::fromUtf8(c.typed), c.volume);
        EXPECT_EQ(m_Published.join(QLatin1Char('|')), QString::fromUtf8(c.published)) << c.why;
        EXPECT_EQ(remaining, QString::fromUtf8(c.remaining)) << c.why;
    }

    // A closed channel's tab says the line in local chat.
    selectTab(pTrade);
    // The channel is closed by the server but keeps its tab, and the tab stays current. The line
    // then uses the button's volume, as in local chat: 1 goes out as 2.
    storage.closeChannelByServer(5);
    m_Published.clear();
    pressEnter(QStringLiteral("still here"), 1);
    EXPECT_EQ(m_Published, QStringList{QStringLiteral("195 still here 2")});
    m_Published.clear();
    pressEnter(QStringLiteral("#c gm"));
    EXPECT_EQ(m_Published, QStringList{QStringLiteral("99 invalid channel")}) << "#c in a closed channel";

    // With the own private channel, invite and exclude name it.
    storage.openServerChannel(17, QStringLiteral("Mine"), true, {}, {}, QDateTime());
    m_Published.clear();
    pressEnter(QStringLiteral("#i Ann"));
    pressEnter(QStringLiteral("#x Ann"));
    EXPECT_EQ(m_Published, (QStringList{QStringLiteral("60 17 Ann"), QStringLiteral("62 17 Ann")}));
}

// A session that offers the chat's own game actions for a tab.
class TChatMenuSession : public orvan::testsupport::TFakeGameSession
{
public:
    // Null until over() fills it, so a session made directly offers no tab actions.
    std::shared_ptr<chat::TChatGameActionProvider> pChatActions;
    std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override { return pChatActions; }

    // Over the chat storages of another session, with the chat's own actions.
    static std::shared_ptr<TChatMenuSession> over(const orvan::testsupport::TFakeGameSession& base,
                                                  const std::shared_ptr<config::TClientOptions>& pOptions)
    {
        // The storages are shared, not copied: a channel opened through either session is seen by
        // both.
        auto pSession = std::make_shared<TChatMenuSession>();
        pSession->chatChannelStorage = base.chatChannelStorage;
        pSession->chatProtocolMessageHandler = base.chatProtocolMessageHandler;
        pSession->pChatActions =
            std::make_shared<chat::TChatGameActionProvider>(pSession->chatChannelStorage, nullptr, pOptions);
        return pSession;
    }
};

// A right click on a tab opens its menu in the fixed order of the tab
// entries, separators between groups; the empty secondary tab's menu holds
// only the channels to pick as secondary, in the provider's order.
TEST_F(ChatConsole, ATabsRightClickOpensItsMenuInTheTabOrder)
{
    // The fixture's table binds only a left click on tabs, so the menu needs a mapper with the
    // built-in classic bindings, and a second controller that uses it.
    const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
    pMapper->selectControlScheme(input::EControlScheme::CLASSIC);
    TChatController controller(1000, root(), &m_ConsoleItem, m_pEngine.get(), m_pOptions, pMapper, m_pFiles, m_pClock,
                               m_pUrlTools, m_pChatMode);
    const auto pSession = TChatMenuSession::over(*m_pSession, m_pOptions);
    controller.setGameSession(pSession);
    auto& storage = *pSession->chatChannelStorage;
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    const auto pTrade = storage.findOpenChannelById(5)->getIdentifier();
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    // Clicks a tab by emitting the tab bar's signal and reads the open menu back as texts, with
    // "-" for a separator. A null identifier stands for the empty secondary tab.
    const auto menuOf = [&](const TChatChannelIdentifierPtr& pTab) {
        emit controller.tabs()->chatChannelTabClicked(pTab, Qt::RightButton, Qt::NoModifier);
        QStringList texts;
        for (QObject* pEntry : pMenu->entries())
            texts << (pEntry->property("isSeparator").toBool() ? QStringLiteral("-")
                                                               : pEntry->property("text").toString());
        return texts;
    };
    const QStringList ofTrade = menuOf(pTrade);
    const QStringList ofTheEmptyTab = menuOf(nullptr);
    // The global menu is taken back before pMenu leaves its scope. The texts were copied out
    // above, so the checks no longer need the menu.
    setGlobalContextMenu(nullptr);
    // Close and the server messages, then muting, then the channel's contents.
    EXPECT_EQ(ofTrade, (QStringList{qtTrId("context_close_chat"), qtTrId("context_show_server_messages"),
                                    QStringLiteral("-"), qtTrId("context_mute_chat_channel"), QStringLiteral("-"),
                                    qtTrId("context_save_channel"), qtTrId("context_clear_chat")}))
        << ofTrade.join(", ").toStdString();
    // The channels by their names.
    const auto pick = [](const char* name) {
        return qtTrId("context_select_as_secondary_chat").arg(QString::fromLatin1(name));
    };
    // Three channels are open: local chat and the server log, which a storage has from the start,
    // and Trade.
    EXPECT_EQ(ofTheEmptyTab, (QStringList{pick("Local Chat"), pick("Server Log"), pick("Trade")}))
        << ofTheEmptyTab.join(", ").toStdString();
}

// A click on a line of a channel is mapped for the chat lines' own area: a
// binding of that area opens the line's menu, the same binding for the tabs
// does nothing.
TEST_F(ChatConsole, AClickOnALineIsMappedForTheChatLinesOwnArea)
{
    for (const input::EMouseInputArea area :
         {input::EMouseInputArea::CHAT_ENTRY, input::EMouseInputArea::CHAT_CHANNEL_TAB}) {
        SCOPED_TRACE(static_cast<int>(area));
        const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        // The scheme holds a single binding, for the area of this round. Whether a menu opens
        // therefore depends only on the area the click is mapped for.
        pMapper->addControlScheme(
            input::EControlScheme::CLASSIC,
            {{area, Qt::RightButton, Qt::NoModifier, {static_cast<qint32>(EGameActionType::ContextMenu)}}});
        pMapper->selectControlScheme(input::EControlScheme::CLASSIC);
        TChatController controller(1000, root(), &m_ConsoleItem, m_pEngine.get(), m_pOptions, pMapper, m_pFiles,
                                   m_pClock, m_pUrlTools, m_pChatMode);
        const auto pSession = TChatMenuSession::over(*m_pSession, m_pOptions);
        controller.setGameSession(pSession);
        auto& storage = *pSession->chatChannelStorage;
        // Both rounds share the storage of the fixture's session, so in the second one Trade is
        // already open.
        if (!storage.findOpenChannelById(5))
            storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
        storage.addChannelEntry(QDateTime(), Qt::white, 5, QStringLiteral("selling a shield"), QStringLiteral("Ann"), 1,
                                false, 0);
        const int row = controller.tabs()->indexOfIdentifier(storage.findOpenChannelById(5)->getIdentifier());
        ASSERT_GE(row, 0);
        controller.tabs()->onMakeChannelWithRowIdCurrent(row);
        // The click below goes to the primary view, so it has to show Trade first. Row 0 is then
        // the newest line.
        ASSERT_EQ(controller.primaryView()->chatChannel(), storage.findOpenChannelById(5));
        const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
        setGlobalContextMenu(pMenu);
        controller.primaryView()->onChannelClicked(0, Qt::RightButton, Qt::NoModifier);
        // Read before the global menu is withdrawn in the next line.
        const bool shown = !pMenu->entries().isEmpty();
        setGlobalContextMenu(nullptr);
        EXPECT_EQ(shown, area == input::EMouseInputArea::CHAT_ENTRY);
        // Lets go of the session before the next round sets up another controller on the same
        // console item and the same storage.
        controller.setGameSession(nullptr);
    }
}

TEST_F(ChatConsole, HistoryBrowsesBothWaysAndKeepsTheNewestThousand)
{
    for (int line = 0; line < 1001; ++line)
        m_pController->sendChatMessage(QStringLiteral("line %1").arg(line), 0);
    m_pController->sendChatMessage(QString(), 0);
    const auto& entries = m_pController->inputHistory().entries();
    ASSERT_EQ(entries.size(), 1000u) << "the oldest dropped, the empty line not stored";
    EXPECT_EQ(entries.front(), QStringLiteral("line 1000"));
    EXPECT_EQ(entries.back(), QStringLiteral("line 1"));

    EXPECT_EQ(m_pController->getNewerChatInputHistoryEntry(), QString()) << "not browsing";
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QStringLiteral("line 1000"));
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QStringLiteral("line 999"));
    EXPECT_EQ(m_pController->getNewerChatInputHistoryEntry(), QStringLiteral("line 1000"));
    EXPECT_EQ(m_pController->getNewerChatInputHistoryEntry(), QString()) << "back at the input line";

    // Any session change will do here, also one to no session: the lines belong to the player who
    // typed them.
    m_pController->setGameSession(nullptr);
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QString()) << "a session change empties it";
}

TEST_F(ChatConsole, PasswordGuardRefusesAndForgetsTheLine)
{
    m_pSession->loginPassword = QStringLiteral("s3cret");
    // The password only has to occur somewhere in the line, so a sentence around it is refused as
    // well.
    const QString remaining = pressEnter(QStringLiteral("my pw is s3cret"));
    EXPECT_TRUE(m_Published.isEmpty()) << "nothing sent";
    EXPECT_EQ(remaining, QString()) << "the input line is emptied";
    EXPECT_TRUE(m_pController->messageDialog()->isShown()) << "the warning shows";
    EXPECT_EQ(m_pController->getOlderChatInputHistoryEntry(), QString()) << "not in the history";
    // The history is checked on its own: this call does not pass through sending.
    m_pController->addEntryToChatInputHistory(QStringLiteral("s3cret"));
    EXPECT_TRUE(m_pController->inputHistory().entries().empty()) << "not through the QML's adding either";
    pressEnter(QStringLiteral("S3CRET"));
    EXPECT_EQ(m_Published.size(), 1) << "the comparison is case-sensitive";

    // A replay has no login: its lines go out.
    m_pSession->loginPassword.clear();
    m_Published.clear();
    pressEnter(QStringLiteral("my pw is s3cret"));
    EXPECT_EQ(m_Published.size(), 1);
}

// The game server takes Latin-1 only: other characters still go out (as
// "?"), and the player is told so once, not at every such line.
TEST_F(ChatConsole, CharactersOutsideLatin1AreSentAndNoticedOnce)
{
    // The text of the message dialog, or an empty string while none is shown.
    const auto shownMessage = [this] {
        const TMessageDialogController* pDialog = m_pController->messageDialog();
        return pDialog->isShown() && pDialog->dialogItem() ? pDialog->dialogItem()->property("message").toString()
                                                           : QString();
    };
    // No closing mark, so nothing is sent. The notice must not be used up by such a line, or the
    // player would never see it for one that does go out.
    pressEnter(QStringLiteral("*\u0411\u043e\u0431 hi"));
    EXPECT_TRUE(m_Published.isEmpty());
    EXPECT_EQ(shownMessage(), QString()) << "a line that sends nothing says nothing";
    // Both accented letters lie below U+0100 and so belong to Latin-1.
    pressEnter(QStringLiteral("caf\u00e9 \u00fcber"));
    EXPECT_EQ(m_Published.size(), 1);
    EXPECT_EQ(shownMessage(), QString()) << "Latin-1 letters need no word";

    m_Published.clear();
    pressEnter(QStringLiteral("\u043f\u0440\u0438\u0432\u0435\u0442 ok"));
    // The action still carries the original characters; nothing is replaced in it at this point.
    EXPECT_EQ(m_Published, QStringList{QStringLiteral("195 \u043f\u0440\u0438\u0432\u0435\u0442 ok 1")})
        << "the line still goes out";
    EXPECT_EQ(shownMessage(), shownText(QStringLiteral("chat_latin1_notice_description")));
    // Closed here, so that an open dialog after the next line could only be a new one.
    m_pController->messageDialog()->close();

    pressEnter(QStringLiteral("\u4f60\u597d"));
    // Two lines since the list was cleared: the Russian one and this one, both sent.
    EXPECT_EQ(m_Published.size(), 2);
    EXPECT_EQ(shownMessage(), QString()) << "told once";
}

TEST_F(ChatConsole, SessionChangeSavesTheOpenChannelsAndReopensThem)
{
    auto& storage = *m_pSession->chatChannelStorage;
    // The session's channels count as restored only after the login; the test waits for that
    // before opening channels of its own.
    emit m_pSession->gameLoginSuccessful();
    EXPECT_TRUE(m_pController->channelsRestored());
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    storage.openServerChannel(12, QStringLiteral("Party"), false, {}, {}, QDateTime());
    storage.getOrOpenChannel(chat::TLootChannelIdentifier::create(), true);
    storage.openServerChannel(3, QStringLiteral("World"), false, {}, {}, QDateTime());
    // The tabs stand as local chat, server log, 5, 12, loot, 3. Moving row 5 to row 2 puts channel
    // 3 before channel 5, so the saved order shows whether tabs or opening times decide.
    m_pController->tabs()->moveTab(5, 2);
    storage.openServerChannel(9, QStringLiteral("Help"), false, {}, {}, QDateTime());
    // Number 10 is just above the limit of 9 for saved channels, and 12 was opened above; both are
    // missing from the list below.
    storage.openServerChannel(10, QStringLiteral("Rookie"), false, {}, {}, QDateTime());
    m_pChatMode->setChatMode(chat::EChatMode::CHAT_TEMPORARY_ON);
    storage.getLocalChatChannel()->addEntry(
        chat::TChatEntry(chat::EChatEntryKind::ENTRY_PLAIN, QDateTime(), Qt::white, QStringLiteral("x")));
    // The secondary view is emptied first, so the following action is what brings local chat
    // there.
    m_pController->secondaryView()->setChatChannel(nullptr);
    m_pController->handleGameAction(std::make_shared<input::TGameActionChatChannel>(
        EGameActionType::ShowAsSecondaryChat, storage.getLocalChatChannel()->getIdentifier()));
    ASSERT_TRUE(storage.getLocalChatChannel()->isShownAsSecondary());
    beginDialogSession();
    m_pController->inviteDialog()->showWithText(QString());

    // As the client ends a session: its dialogs go first.
    endDialogSession();
    m_pController->setGameSession(nullptr);
    const config::TChatOptions& saved = m_pOptions->getChatOptions();
    EXPECT_EQ(saved.openChannels, (std::vector<quint16>{3, 5, 9})) << "left to right, only numbers up to 9";
    EXPECT_TRUE(saved.lootChannelOpen);
    EXPECT_FALSE(saved.chatModeOn) << "the temporary mode counts as off";
    // The flag sits on the old session's channel, which the test still holds, so it shows that the
    // view let go of its channel properly.
    EXPECT_FALSE(storage.getLocalChatChannel()->isShownAsSecondary()) << "the secondary view hidden first";
    EXPECT_FALSE(m_pController->inviteDialog()->isShown());
    EXPECT_EQ(m_pController->tabs()->rowCount(), 0);

    auto pNext = makeChatSession(1000, std::make_shared<orvan::testsupport::TSettableClockService>());
    m_pController->setGameSession(pNext);
    // Cleared after the session is set: what follows is published by the login, not by the session
    // change.
    m_Published.clear();
    emit pNext->gameLoginSuccessful();
    // Only numbers were saved, so the requests carry a placeholder name and the number tells them
    // apart. The loot channel has no number; it comes from its own flag, after the others.
    EXPECT_EQ(m_Published,
              (QStringList{QStringLiteral("43 Channel to open #3"), QStringLiteral("43 Channel to open #5"),
                           QStringLiteral("43 Channel to open #9"),
                           QStringLiteral("43 ") + chat::TLootChannelIdentifier().getDisplayName()}));
}

TEST_F(ChatConsole, GameActionsOfTheConsole)
{
    auto& storage = *m_pSession->chatChannelStorage;
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    const auto pTrade = storage.findOpenChannelById(5)->getIdentifier();
    // Wraps an action that consists of nothing but its type.
    const auto simple = [](EGameActionType type) {
        return std::make_shared<input::gameactions::TGameActionSimple>(type);
    };

    selectTab(storage.getLocalChatChannel()->getIdentifier());
    m_pController->handleGameAction(simple(EGameActionType::CloseCurrentChatChannel));
    m_pController->handleGameAction(simple(EGameActionType::ToggleServerLogSubscriptionInCurrentChatChannel));
    EXPECT_TRUE(m_Published.isEmpty()) << "local chat is neither closed nor subscribed";

    selectTab(pTrade);
    // Closing only publishes a request. The tab stays current until the storage removes the
    // channel, so the two toggles after it still apply to Trade.
    m_pController->handleGameAction(simple(EGameActionType::CloseCurrentChatChannel));
    m_pController->handleGameAction(simple(EGameActionType::ToggleServerLogSubscriptionInCurrentChatChannel));
    // The toggle looks at the channel's state: 48 subscribes while it is off, 49 ends the
    // subscription once it is on.
    storage.findOpenChannelById(5)->setSubscribedToServerLog(true);
    m_pController->handleGameAction(simple(EGameActionType::ToggleServerLogSubscriptionInCurrentChatChannel));
    EXPECT_EQ(m_Published, (QStringList{QStringLiteral("45 Trade #5"), QStringLiteral("48 Trade #5"),
                                        QStringLiteral("49 Trade #5")}));

    // Trade is the last tab, so the next one is row 0, and going back from there wraps to Trade
    // again.
    const int trade = m_pController->tabs()->currentRowId();
    m_pController->handleGameAction(simple(EGameActionType::DisplayNextChatChannelTab));
    EXPECT_EQ(m_pController->tabs()->currentRowId(), 0) << "wraps around";
    m_pController->handleGameAction(simple(EGameActionType::DisplayPreviousChatChannelTab));
    EXPECT_EQ(m_pController->tabs()->currentRowId(), trade);

    m_pController->handleGameAction(std::make_shared<input::TGameActionRecentlyTraded>(QStringLiteral("<b>Eve</b>")));
    EXPECT_TRUE(m_pController->messageDialog()->isShown());
    EXPECT_EQ(m_pController->messageDialog()->messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT)
        << "a server's name shows literally";

    QSignalSpy exiva(m_pController.get(), &TChatController::exivaSuppressedFlashChanged);
    m_pController->handleGameAction(simple(EGameActionType::ExivaSuppressed));
    EXPECT_TRUE(m_pController->exivaSuppressedFlash());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pController->exivaSuppressedFlash(); }, 30000));
    // One change when the button lights up and one when it goes dark.
    EXPECT_EQ(exiva.count(), 2);

    m_Published.clear();
    // A keyword can stand for a game action: "trade" is published as action 69 and not as a line
    // of chat.
    m_pController->sendKeyword(QStringLiteral("trade"));
    EXPECT_EQ(m_Published, QStringList{QStringLiteral("69")});
}

// Inviting to or excluding from the shown channel asks for a name and sends
// it for that channel once; a channel without a number sends nothing.
TEST_F(ChatConsole, InviteAndExcludeAskForANameForTheShownChannel)
{
    auto& storage = *m_pSession->chatChannelStorage;
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    storage.openServerChannel(600, QStringLiteral("Hero's Channel"), false, {}, {}, QDateTime());
    // The second argument picks the view: 0 for the primary one, 1 for the secondary one.
    const auto visible = [](EGameActionType type, quint8 secondary) {
        return std::make_shared<input::TGameActionVisibleChatChannel>(type, secondary);
    };
    // Calls the slot by its name, as QML does. The ASSERT catches a renamed slot or a changed
    // argument, which the compiler would not notice.
    const auto enterExcluded = [this](const QString& name) {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pController.get(), "onPlayerNameToExcludeFromChatChannelReceived",
                                              Q_ARG(QString, name)));
    };
    const QString invite = QString::number(toNumber(EGameActionType::InvitePlayerToChatChannel));
    const QString exclude = QString::number(toNumber(EGameActionType::ExcludePlayerFromChatChannel));

    selectTab(storage.findOpenChannelById(5)->getIdentifier());
    // Trade fills the primary view and channel 600 the secondary one, so the number in the
    // published action tells which view was asked.
    m_pController->onSelectTabAsSecondaryChannel(
        m_pController->tabs()->indexOfIdentifier(storage.findOpenChannelById(600)->getIdentifier()));
    m_pController->handleGameAction(visible(EGameActionType::InviteToVisibleChatChannel, 0));
    ASSERT_TRUE(m_pController->inviteDialog()->isShown());
    emit m_pController->inviteDialog()->textEntered(QStringLiteral("Bo"));
    // The first name used up the waiting request. A second one finds no channel to send for, so
    // "Cy" does not appear below.
    emit m_pController->inviteDialog()->textEntered(QStringLiteral("Cy"));
    m_pController->handleGameAction(visible(EGameActionType::ExcludeFromVisibleChatChannel, 1));
    // The channel was fixed when the dialog was asked for; the name alone comes in here.
    enterExcluded(QStringLiteral("Di"));
    EXPECT_EQ(m_Published, (QStringList{invite + QStringLiteral(" 5 Bo"), exclude + QStringLiteral(" 600 Di")}));

    m_Published.clear();
    // Local chat has no channel number to put into the action.
    selectTab(storage.getLocalChatChannel()->getIdentifier());
    m_pController->handleGameAction(visible(EGameActionType::ExcludeFromVisibleChatChannel, 0));
    enterExcluded(QStringLiteral("Eve"));
    EXPECT_TRUE(m_Published.isEmpty());
}

// Select-all takes the typed line when there is one, else the channel.
TEST_F(ChatConsole, SelectAllTakesTheInputLineFirst)
{
    QSignalSpy inputSelected(m_pController.get(), &TChatController::selectAllChatInput);
    const auto selectAll = std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::SelectAllText);
    m_ConsoleItem.setProperty("currentChatInput", QStringLiteral("half a line"));
    m_pController->handleGameAction(selectAll);
    EXPECT_EQ(inputSelected.count(), 1);
    m_ConsoleItem.setProperty("currentChatInput", QString());
    m_pController->handleGameAction(selectAll);
    // Still 1: with an empty input line the request goes to the channel and the input line is left
    // alone.
    EXPECT_EQ(inputSelected.count(), 1);
}

TEST_F(ChatConsole, LinksInASentLineLoseTheirLookAlikeLetters)
{
    auto& storage = *m_pSession->chatChannelStorage;
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    selectTab(storage.getLocalChatChannel()->getIdentifier());
    // A Cyrillic "a" inside the link; the word outside the link keeps its own.
    pressEnter(QStringLiteral("see ex\u0430mple.com \u0430"));
    // The same cleaning has to work from a channel tab and behind a command prefix, where the text
    // is cut out of the line before it is sent.
    selectTab(storage.findOpenChannelById(5)->getIdentifier());
    pressEnter(QStringLiteral("#y ex\u0430mple.com"));
    // The look-alike letter becomes "?" inside the link only. The volumes are 1 for the plain line
    // and 2 for "#y".
    EXPECT_EQ(m_Published,
              (QStringList{QStringLiteral("195 see ex?mple.com \u0430 1"), QStringLiteral("195 ex?mple.com 2")}));
}

TEST_F(ChatConsole, ConsoleButtonsPublishAndSwitchTheChatMode)
{
    // These buttons carry no data, so each is published as its bare number.
    m_pController->requestChannelList();
    m_pController->openWhiteBlacklistDialog();
    m_pController->openExivaOptionsDialog();
    EXPECT_EQ(m_Published, (QStringList{QStringLiteral("42"), QStringLiteral("154"), QStringLiteral("155")}));

    using chat::EChatMode;
    m_pChatMode->setChatMode(EChatMode::CHAT_OFF);
    QSignalSpy changed(m_pController.get(), &TChatController::chatModeChanged);
    // One click and the mode it starts from. The expected mode is a number because that is what
    // the controller hands to the view: 0 is off, 1 on and 2 temporarily on.
    struct TStep
    {
        void (TChatController::*click)();
        EChatMode before;
        int after;
        const char* why;
    };
    const TStep steps[] = {
        {&TChatController::onChatInputClicked, EChatMode::CHAT_OFF, 1, "a click in the input line turns it on"},
        {&TChatController::onChatInputClicked, EChatMode::CHAT_ON, 1, "and leaves it on"},
        {&TChatController::onChatInputClicked, EChatMode::CHAT_TEMPORARY_ON, 2, "the temporary mode stays"},
        {&TChatController::onChatModeButtonClicked, EChatMode::CHAT_TEMPORARY_ON, 0, "the button turns it off"},
        {&TChatController::onChatModeButtonClicked, EChatMode::CHAT_OFF, 1, "and on again"},
        {&TChatController::onChatModeButtonClicked, EChatMode::CHAT_ON, 0, "and off"},
    };
    for (const TStep& step : steps) {
        // Setting the starting mode may itself signal a change, so the spy is cleared after it and
        // before the click.
        m_pChatMode->setChatMode(step.before);
        changed.clear();
        (m_pController.get()->*step.click)();
        EXPECT_EQ(m_pController->chatMode(), step.after) << step.why;
        // A click that leaves the mode as it was must not signal. From off, with 0, to 1 counts
        // once; from on, with 1, to 1 counts zero times.
        EXPECT_EQ(changed.count(), static_cast<int>(step.before) == step.after ? 0 : 1) << step.why;
    }

    // A new console starts in the mode the options remember.
    for (const bool on : {true, false}) {
        config::TChatOptions options = m_pOptions->getChatOptions();
        options.chatModeOn = on;
        m_pOptions->setChatOptions(options);
        // The shared mode is left on a third value, so neither expected result could be a leftover
        // from before.
        m_pChatMode->setChatMode(EChatMode::CHAT_TEMPORARY_ON);
        QQuickItem console;
        // The mapper and the URL tools are null: starting up and reading the mode does not need
        // them.
        TChatController other(10, root(), &console, m_pEngine.get(), m_pOptions, nullptr, m_pFiles, m_pClock, nullptr,
                              m_pChatMode);
        EXPECT_EQ(other.chatMode(), on ? 1 : 0);
    }
}

TEST_F(ChatConsole, IgnoredLinesFlashTheButtonUntilASecondAfterTheLast)
{
    QSignalSpy flash(m_pController.get(), &TChatController::messageIgnoredFlashChanged);
    m_pController->onMessageFiltered();
    m_pController->onMessageFiltered();
    EXPECT_TRUE(m_pController->messageIgnoredFlash());
    // The blinking state went from off to on a single time, although two lines were ignored.
    EXPECT_EQ(flash.count(), 1) << "a second line while it blinks changes nothing";
    EXPECT_FALSE(m_pController->exivaSuppressedFlash()) << "each button has its own blink";
    // A real one-second timer: a loaded machine may run it late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_pController->messageIgnoredFlash(); }, 30000));
    EXPECT_EQ(flash.count(), 2);
}

TEST_F(ChatConsole, ExivaOptionsOnlyOnOptionalPvpWorlds)
{
    QSignalSpy available(m_pController.get(), &TChatController::exivaOptionsAvailableChanged);
    EXPECT_FALSE(m_pController->exivaOptionsAvailable()) << "the world type is not known yet";
    // World type 1 alone offers the options. The step from 0 to 2 leaves the answer at false and
    // still signals once, so the signal follows each report of the world type and not only a
    // changed answer.
    for (const auto& [worldType, offered] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        m_pSession->worldType = worldType;
        available.clear();
        emit m_pSession->worldTypeSet();
        EXPECT_EQ(m_pController->exivaOptionsAvailable(), offered) << worldType;
        EXPECT_EQ(available.count(), 1) << worldType;
    }

    m_pController->setGameSession(nullptr);
    // Type 1 would offer the options, so the next check shows that the missing session decides.
    m_pSession->worldType = 1;
    EXPECT_FALSE(m_pController->exivaOptionsAvailable()) << "without a session";
    // Taking the session away may signal by itself; the spy starts afresh for the old session's
    // signal.
    available.clear();
    emit m_pSession->worldTypeSet();
    EXPECT_EQ(available.count(), 0) << "the old session is no longer heard";
}

TEST_F(ChatConsole, SavingAChannelAppendsInsideTheLogFolder)
{
    auto& storage = *m_pSession->chatChannelStorage;
    // Both clocks get the same time: the controller's for the header of the saved text, the
    // session's for the entries. It is built from local time, which the expected header shows.
    m_pClock->set(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)).toMSecsSinceEpoch());
    m_pSessionClock->set(m_pClock->getMilliseconds());
    // The text contains markup on purpose: the file has to hold the characters the player sees,
    // not formatting.
    storage.getLocalChatChannel()->addEntry(
        chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Ann"), QStringLiteral("<b>hi</b>")));
    selectTab(storage.getLocalChatChannel()->getIdentifier());
    // The 0 picks the primary view, so each later save writes the channel whose tab was selected
    // just before.
    const auto save = std::make_shared<input::TGameActionVisibleChatChannel>(EGameActionType::SaveChannel, 0);
    m_pController->handleGameAction(save);

    const QString name = storage.getLocalChatChannel()->getIdentifier()->getDisplayName();
    QFile file(QDir(m_pFiles->getLogFolder()).filePath(name + QStringLiteral(".txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Contents are appended, so the empty line keeps one saved part apart from the one before it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("\n"))) << "an empty line before the header";
    EXPECT_TRUE(text.contains(QStringLiteral("Thu Mar 05 14:07:09 2026"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Ann: <b>hi</b>"))) << "the line as shown";
    const auto pLog = storage.getServerLogChannel();
    // The server log is told which file was written. getAfterLastEntryId() is one past the newest
    // entry, hence the - 1.
    EXPECT_TRUE(pLog->getEntry(pLog->getAfterLastEntryId() - 1).text.contains(file.fileName()));

    // A server's channel name cannot leave the folder.
    storage.openServerChannel(9, QStringLiteral("../../conf/x"), false, {}, {}, QDateTime());
    // Only the last part of the name is used: "../../conf/x" is saved as x.txt in the log folder.
    selectTab(storage.findOpenChannelById(9)->getIdentifier());
    m_pController->handleGameAction(save);
    EXPECT_FALSE(QFile::exists(QDir(m_Base.path()).filePath(QStringLiteral("conf/x.txt"))));
    EXPECT_TRUE(QFile::exists(QDir(m_pFiles->getLogFolder()).filePath(QStringLiteral("x.txt"))));

    // A folder in the file's place: reported as failed, by name.
    storage.openServerChannel(8, QStringLiteral("Blocked"), false, {}, {}, QDateTime());
    // A directory cannot be opened for writing as a file, which makes the save fail on every
    // platform without touching permissions.
    ASSERT_TRUE(QDir(m_pFiles->getLogFolder()).mkpath(QStringLiteral("Blocked.txt")));
    selectTab(storage.findOpenChannelById(8)->getIdentifier());
    m_pController->handleGameAction(save);
    EXPECT_EQ(pLog->getEntry(pLog->getAfterLastEntryId() - 1).text,
              shownText(QStringLiteral("chat_append_contents_failed")).arg(QStringLiteral("Blocked")));
}

// A tab dropped on the secondary tab is split off; hiding it, or the
// channel going away, gives the view back.
TEST_F(ChatConsole, ADroppedTabSplitsOffUntilHiddenOrClosed)
{
    auto& storage = *m_pSession->chatChannelStorage;
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    const auto pTrade = storage.findOpenChannelById(5);
    // The model the console item was given for its second half. Null means that the view is not
    // split.
    const auto shown = [&] { return m_ConsoleItem.property("secondaryChatChannelModel").value<QObject*>(); };

    m_pController->onSelectTabAsSecondaryChannel(m_pController->tabs()->indexOfIdentifier(pTrade->getIdentifier()));
    EXPECT_EQ(m_pController->secondaryView()->chatChannel(), pTrade);
    EXPECT_TRUE(pTrade->isShownAsSecondary());
    // The channel, its flag and the item's property have to change together; each of the three is
    // checked at every step.
    EXPECT_EQ(shown(), m_pController->secondaryView());

    m_pController->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::HideAsSecondaryChat));
    EXPECT_EQ(m_pController->secondaryView()->chatChannel(), nullptr);
    EXPECT_FALSE(pTrade->isShownAsSecondary());
    EXPECT_EQ(shown(), nullptr);

    m_pController->onSelectTabAsSecondaryChannel(m_pController->tabs()->indexOfIdentifier(pTrade->getIdentifier()));
    // Split off again, because the removal below proves something only while the channel is on
    // show.
    ASSERT_EQ(shown(), m_pController->secondaryView());
    storage.removeChannel(pTrade->getIdentifier());
    EXPECT_EQ(m_pController->secondaryView()->chatChannel(), nullptr);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(ChatConsole, OutOfRangeIndicesDoNothing)
{
    // Only local chat and the server log are open, so 0 and 1 are the valid rows. Each call below
    // has at least one index outside; moveTab(0, 9) starts from a good row and fails on its
    // target.
    auto* pTabs = m_pController->tabs();
    QSignalSpy clicked(pTabs, &TChatChannelTabController::chatChannelTabClicked);
    QSignalSpy moved(pTabs, &QAbstractItemModel::rowsMoved);
    pTabs->onChannelTabClicked(7, Qt::LeftButton, 0);
    pTabs->moveTab(-1, 0);
    pTabs->moveTab(0, 9);
    pTabs->clearTabHighlight(9);
    m_pController->onSelectTabAsSecondaryChannel(42);
    auto* pView = m_pController->primaryView();
    // The primary view has no lines yet, so neither 99 nor -3 is a row of it.
    pView->startNewSelection(99, 0);
    pView->updateSelection(99, 0);
    pView->selectTextPassage(-3, 0, 1);
    pView->onChannelClicked(99, Qt::LeftButton, 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(m_pController->secondaryView()->chatChannel(), nullptr);
    EXPECT_FALSE(pView->hasSelection());
}

// The views' close and server-message requests reach the server as the
// channel's game actions, each for the view's own channel.
TEST_F(ChatConsole, TheViewsRequestsArePublishedForTheirChannel)
{
    auto& storage = *m_pSession->chatChannelStorage;
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    storage.openServerChannel(6, QStringLiteral("Help"), false, {}, {}, QDateTime());
    selectTab(storage.findOpenChannelById(5)->getIdentifier());
    // Help goes to the secondary view, while Trade stays in the primary one.
    m_pController->onSelectTabAsSecondaryChannel(
        m_pController->tabs()->indexOfIdentifier(storage.findOpenChannelById(6)->getIdentifier()));
    ASSERT_EQ(m_pController->primaryView()->chatChannel(), storage.findOpenChannelById(5));
    m_Published.clear();

    // A request leaves the view's channel in place, so the subscription after the closing still
    // names Trade. In the secondary view the two come in the other order.
    m_pController->primaryView()->closeChannel();
    m_pController->primaryView()->setSubscribeToServerLog(true);
    m_pController->secondaryView()->setSubscribeToServerLog(false);
    m_pController->secondaryView()->closeChannel();
    EXPECT_EQ(m_Published, (QStringList{QStringLiteral("45 Trade #5"), QStringLiteral("48 Trade #5"),
                                        QStringLiteral("49 Help #6"), QStringLiteral("45 Help #6")}));

    // Without a channel a view asks for nothing.
    m_Published.clear();
    TChatChannelController empty(nullptr, nullptr, false);
    QSignalSpy close(&empty, &TChatChannelController::requestCloseChannel);
    QSignalSpy subscribe(&empty, &TChatChannelController::requestSubscribeToServerLog);
    empty.closeChannel();
    empty.setSubscribeToServerLog(true);
    // Neither signal was emitted, so the sum is 0.
    EXPECT_EQ(close.count() + subscribe.count(), 0);
}

// A click on the secondary tab is a tab click for the channel shown there,
// or for no channel while the secondary view is empty.
TEST_F(ChatConsole, TheSecondaryTabClicksForItsChannelOrForNone)
{
    // The session offers the tabs' actions, as the real one does.
    class TSessionWithTabActions : public orvan::testsupport::TFakeGameSession
    {
    public:
        // Left null, it would offer nothing to choose from when a tab is clicked.
        std::shared_ptr<chat::TChatGameActionProvider> pProvider;
        std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override { return pProvider; }
    };
    auto pSession = std::make_shared<TSessionWithTabActions>();
    // Same storage as before, so changing the session does not change which channels are open.
    pSession->chatChannelStorage = m_pSession->chatChannelStorage;
    pSession->chatProtocolMessageHandler = m_pSession->chatProtocolMessageHandler;
    pSession->pProvider =
        std::make_shared<chat::TChatGameActionProvider>(pSession->chatChannelStorage, nullptr, m_pOptions);
    m_pController->setGameSession(pSession);
    auto& storage = *pSession->chatChannelStorage;
    storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    m_Published.clear();

    m_pController->onSecondaryChannelClicked(Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(m_Published.size(), 1);
    // The binding lists closing first and selecting as secondary second. With no channel to close
    // the first does not apply, and the click falls through to action 53.
    EXPECT_TRUE(m_Published.at(0).startsWith(QStringLiteral("53 "))) << "no channel to close: select one";

    m_pController->onSelectTabAsSecondaryChannel(
        m_pController->tabs()->indexOfIdentifier(storage.findOpenChannelById(5)->getIdentifier()));
    m_Published.clear();
    m_pController->onSecondaryChannelClicked(Qt::LeftButton, Qt::NoModifier);
    // Now a channel is shown there, so the first action of the same binding applies and closes it.
    EXPECT_EQ(m_Published, QStringList{QStringLiteral("45 Trade #5")});

    m_Published.clear();
    m_pController->onSecondaryChannelClicked(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(m_Published.isEmpty()) << "no binding with Shift";
}

// The tab bar alone over a storage.
class ChatTabs : public ::testing::Test
{
protected:
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    std::shared_ptr<chat::TChatChannelStorage> m_pStorage =
        std::make_shared<chat::TChatChannelStorage>(100, std::make_shared<chat::TClientChatEntryFactory>(m_pClock));
    TChatChannelTabController m_Tabs;

    // Opens a channel named after its number, such as "C5", and returns the identifier by which
    // the storage removes it.
    TChatChannelIdentifierPtr open(quint16 id)
    {
        m_pStorage->openServerChannel(id, QStringLiteral("C%1").arg(id), false, {}, {}, QDateTime());
        return m_pStorage->findOpenChannelById(id)->getIdentifier();
    }
    // Another player's line in the channel, enough to mark its tab.
    void say(quint16 id)
    {
        m_pStorage->addChannelEntry(QDateTime(), Qt::white, id, QStringLiteral("x"), QStringLiteral("A"), 1, false, 0);
    }
};

TEST_F(ChatTabs, FlashThenUnreadAndCurrentStaysCurrent)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    ASSERT_EQ(m_Tabs.currentRowId(), 0);
    open(5);
    EXPECT_EQ(m_Tabs.currentRowId(), 0) << "activation off: the new tab stays in the background";
    say(5);
    EXPECT_EQ(m_Tabs.highlightAt(2), EChatChannelTabHighlight::FLASH_NEW_ENTRY);
    // The flash ends by a real timer and leaves the steady unread mark; the long limit is for a
    // loaded machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_Tabs.highlightAt(2) == EChatChannelTabHighlight::NEW_ENTRY; }, 30000));

    m_pStorage->addLocalChatEntry(QDateTime(), Qt::white, QStringLiteral("x"), QStringLiteral("A"), 1, false, 0);
    // A line in the tab being looked at leaves no mark to clear later.
    EXPECT_EQ(m_Tabs.highlightAt(0), EChatChannelTabHighlight::CURRENT);
    m_Tabs.onMakeChannelWithRowIdCurrent(2);
    EXPECT_EQ(m_Tabs.highlightAt(0), EChatChannelTabHighlight::NONE) << "the old tab loses the mark, unread or not";
    EXPECT_EQ(m_Tabs.highlightAt(2), EChatChannelTabHighlight::CURRENT);

    // From here on a newly opened channel becomes current: C6 is the fourth tab, row 3.
    m_Tabs.setNewTabActivation(true);
    open(6);
    EXPECT_EQ(m_Tabs.currentRowId(), 3) << "after the activation window, a new channel takes the focus";
}

TEST_F(ChatTabs, SecondaryChannelsAreNotMarkedAndClearingSparesTheCurrentTab)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    open(5);
    open(6);
    say(5);
    ASSERT_EQ(m_Tabs.highlightAt(2), EChatChannelTabHighlight::FLASH_NEW_ENTRY);
    m_Tabs.clearTabHighlight(2);
    EXPECT_EQ(m_Tabs.highlightAt(2), EChatChannelTabHighlight::NONE);
    // Row 0 is current. Clearing would otherwise take away the mark that shows which tab is
    // selected.
    m_Tabs.clearTabHighlight(0);
    EXPECT_EQ(m_Tabs.highlightAt(0), EChatChannelTabHighlight::CURRENT);

    // Set directly on the channel, without a secondary view: the tab bar goes by this flag when a
    // line arrives.
    m_pStorage->findOpenChannelById(6)->setShownAsSecondary(true);
    say(6);
    EXPECT_EQ(m_Tabs.highlightAt(3), EChatChannelTabHighlight::NONE) << "its lines show in the secondary view";
}

TEST_F(ChatTabs, RemovalKeepsTheRightTabCurrent)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    const auto p4 = open(4);
    const auto p5 = open(5);
    const auto p6 = open(6);
    // The rows are 2 for C4, 3 for C5 and 4 for C6, which is made current.
    m_Tabs.onMakeChannelWithRowIdCurrent(4);
    m_pStorage->removeChannel(p6);
    EXPECT_EQ(m_Tabs.currentRowId(), 3) << "the last tab removed: its left neighbour";
    EXPECT_TRUE(m_Tabs.currentIdentifier()->isEqual(*p5));
    m_pStorage->removeChannel(p4);
    // C5 moved from row 3 to row 2 when C4 went. The row changes so that the channel can stay the
    // same.
    EXPECT_EQ(m_Tabs.currentRowId(), 2) << "a tab left of the current one: the same channel stays";
    EXPECT_TRUE(m_Tabs.currentIdentifier()->isEqual(*p5));
    EXPECT_EQ(m_Tabs.highlightAt(2), EChatChannelTabHighlight::CURRENT);

    // C7 is opened in the background at row 3 and gives C5 a right neighbour. Once C5 is removed,
    // C7 slides into row 2, so the number stays while the channel changes.
    const auto p7 = open(7);
    m_pStorage->removeChannel(p5);
    EXPECT_EQ(m_Tabs.currentRowId(), 2) << "the current tab with a right neighbour: that neighbour";
    EXPECT_TRUE(m_Tabs.currentIdentifier()->isEqual(*p7));
    EXPECT_EQ(m_Tabs.highlightAt(2), EChatChannelTabHighlight::CURRENT);
}

TEST_F(ChatTabs, NextAndPreviousWrapAndReopeningFocusesOnlyChannelsThatAskForIt)
{
    // Without a storage there are no rows, and a step has to leave the row at -1 instead of
    // wrapping.
    m_Tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(m_Tabs.currentRowId(), -1) << "no tabs: nothing to go to";
    m_Tabs.setChatChannelStorage(m_pStorage);
    open(5);
    // From row 0 backwards to the last of three tabs, C5 in row 2.
    m_Tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(m_Tabs.currentRowId(), 2);
    m_Tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(m_Tabs.currentRowId(), 0);
    m_Tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(m_Tabs.currentRowId(), 1);

    // No tab is added: the number is known, and the existing one at row 2 is made current.
    m_pStorage->openServerChannel(5, QStringLiteral("C5"), false, {}, {}, QDateTime());
    EXPECT_EQ(m_Tabs.currentRowId(), 2) << "a channel opened again with activation takes the focus";

    const auto pQuiet = chat::TChannelIDChatChannelIdentifier::create(9, QStringLiteral("C9"));
    // Adds row 3 with activation off. The choice made at the first opening stays with the channel,
    // so asking for activation later does not bring it forward.
    m_pStorage->getOrOpenChannel(pQuiet, false);
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    m_pStorage->getOrOpenChannel(pQuiet, true);
    EXPECT_EQ(m_Tabs.currentRowId(), 0) << "one opened without activation stays in the background";
    // A conversation opened again asks for the focus from then on: its flag is
    // set after the reopening was announced.
    m_pStorage->openPrivateConversation(QStringLiteral("Ann"), false);
    // The second opening is announced while the flag is still off, so the focus stays at row 0.
    // The third one finds the flag set and moves to row 4.
    m_pStorage->openPrivateConversation(QStringLiteral("Ann"), false);
    EXPECT_EQ(m_Tabs.currentRowId(), 0);
    m_pStorage->openPrivateConversation(QStringLiteral("Ann"), false);
    EXPECT_EQ(m_Tabs.currentRowId(), 4);
}

TEST_F(ChatTabs, HiddenTabsMarkTheScrollButtons)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    open(5);
    open(6);
    open(7);
    say(6);
    // C6 has to be past its flash before C5 gets a line, so that one tab is unread and the other
    // still flashes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_Tabs.highlightAt(3) == EChatChannelTabHighlight::NEW_ENTRY; }, 30000));
    say(5);
    QSignalSpy left(&m_Tabs, &TChatChannelTabController::leftButtonHighlightChanged);
    // The counts are the tabs cut off on the left and on the right. Four on the left are rows 0 to
    // 3, with C5 flashing in row 2 and C6 unread in row 3. The result 2 stands for flashing, 3 for
    // unread and 0 for nothing.
    m_Tabs.setNumberOfHiddenTabs(4, 9);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(m_Tabs.leftButtonHighlight(), 2u) << "a flashing hidden tab wins over an unread one";
    // Hides row 0, the current tab, on the left and row 4, C7 without a line, on the right.
    m_Tabs.setNumberOfHiddenTabs(1, 1);
    EXPECT_EQ(m_Tabs.leftButtonHighlight(), 0u) << "the current tab counts as none";
    EXPECT_EQ(m_Tabs.rightButtonHighlight(), 0u);
    m_Tabs.setNumberOfHiddenTabs(1, 2);
    // On the right rows 3 and 4 are hidden, where only C6 is unread.
    EXPECT_EQ(m_Tabs.rightButtonHighlight(), 3u);
    m_Tabs.setNumberOfHiddenTabs(1, 3);
    // A third hidden tab on the right is row 2, the flashing C5.
    EXPECT_EQ(m_Tabs.rightButtonHighlight(), 2u);
}

TEST_F(ChatTabs, MoveTabReordersAndSelects)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    const auto p5 = open(5);
    open(6);
    QSignalSpy moved(&m_Tabs, &QAbstractItemModel::rowsMoved);
    // From local chat, log, C5, C6 to C5, local chat, log, C6. The moved tab becomes current.
    m_Tabs.moveTab(2, 0);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_TRUE(m_Tabs.identifierAt(0)->isEqual(*p5));
    EXPECT_EQ(m_Tabs.currentRowId(), 0);
    EXPECT_EQ(m_Tabs.highlightAt(1), EChatChannelTabHighlight::NONE) << "the old current tab, now one to the right";
    // The target is the row the tab ends up in: C5 lands in row 3, behind C6. Qt's own
    // beginMoveRows() counts the target before the move, so the two numbers differ when a tab goes
    // right.
    m_Tabs.moveTab(0, 3);
    EXPECT_TRUE(m_Tabs.identifierAt(3)->isEqual(*p5));
    EXPECT_EQ(m_Tabs.currentRowId(), 3);
    m_Tabs.moveTab(3, 3);
    // Dropping a tab on its own row is no move, so the count stays at the two real ones.
    EXPECT_EQ(moved.count(), 2);
}

// The output model over one channel.
class ChatOutputModel : public ::testing::Test
{
protected:
    ChatOutputModel()
    {
        // With all three flags off a row reads "Ann: alpha" and nothing stands before the name.
        // The character positions in the selection tests count on that.
        m_View.onEntryFormatChanged(false, false, false);
        m_View.setChatWidth(300);
    }
    void add(const QString& text)
    {
        m_pChannel->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Ann"), text));
    }

    // Keeps three entries at most; a fourth pushes the oldest out.
    std::shared_ptr<chat::TChatChannel> m_pChannel =
        std::make_shared<chat::TChatChannel>(3, chat::TLocalChatChannelIdentifier::create());
    TChatChannelController m_View{nullptr, nullptr, false};
};

TEST_F(ChatOutputModel, FullBacklogGivesOneRemovalAndOneInsertion)
{
    add(QStringLiteral("one"));
    add(QStringLiteral("two"));
    add(QStringLiteral("three"));
    m_View.setChatChannel(m_pChannel);
    ASSERT_EQ(m_View.rowCount(), 3);
    // The spies are made after the channel is set, so they count only what the fourth line causes.
    QSignalSpy removed(&m_View, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m_View, &QAbstractItemModel::rowsInserted);
    QSignalSpy scrolled(&m_View, &TChatChannelController::scrollViewToEnd);
    add(QStringLiteral("four"));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 2) << "the oldest, at the end";
    // The signal's arguments are the parent, the first row and the last row; position 1 is the
    // first row.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0) << "the newest, at row 0";
    // One added line to a full channel asks for scrolling twice.
    EXPECT_EQ(scrolled.count(), 2);
    EXPECT_TRUE(m_View.data(m_View.index(0), TChatChannelController::ChatTextRole).toString().contains("four"));

    m_View.setAutoScrollToEnd(false);
    add(QStringLiteral("five"));
    EXPECT_EQ(scrolled.count(), 2) << "no scrolling while the player reads older lines";

    // Clearing the channel has to empty the view as well, without the channel being set again.
    m_pChannel->clear();
    EXPECT_EQ(m_View.rowCount(), 0);
    EXPECT_FALSE(m_View.hasSelection());
}

TEST_F(ChatOutputModel, DragSelectionCopiesOldestFirst)
{
    add(QStringLiteral("alpha"));
    add(QStringLiteral("bravo"));
    add(QStringLiteral("charlie"));
    m_View.setChatChannel(m_pChannel);
    QStringList copied;
    QObject::connect(&m_View, &TChatChannelController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) {
                         // The cast to a reference throws on any other action, so a wrong one
                         // fails the test instead of passing unseen.
                         copied << dynamic_cast<input::TGameActionCopyTextToClipboard&>(*pAction).getText();
                     });
    // Rows: 0 "Ann: charlie", 1 "Ann: bravo", 2 "Ann: alpha". From "pha" down to "Ann: c".
    m_View.startNewSelection(2, 7);
    // A drag passes over rows in between; only the last position counts for the end.
    m_View.updateSelection(1, 3);
    m_View.updateSelection(0, 6);
    EXPECT_TRUE(m_View.hasSelection());
    m_View.copySelectedText();
    // In "Ann: alpha" position 7 is the p, which gives "pha". In the newest row the end 6 is not
    // included, which gives "Ann: c". The row between is taken whole, and the older line comes
    // first although its row number is higher.
    EXPECT_EQ(copied, QStringList{QStringLiteral("pha\nAnn: bravo\nAnn: c")});

    // From "Ann" of the newest line up to "alpha", then back onto the newest line.
    m_View.startNewSelection(0, 3);
    m_View.updateSelection(2, 5);
    // Dragged upwards, the start is the later end: the text runs from position 5 of the oldest row
    // to position 3 of the newest.
    EXPECT_EQ(m_View.selectedText(), QStringLiteral("alpha\nAnn: bravo\nAnn"));
    m_View.updateSelection(0, 7);
    // Back in the row where the drag began, the fixed start is 3 and the end 7, so only the four
    // characters between them remain.
    EXPECT_EQ(m_View.selectedText(), QStringLiteral(": ch"));

    m_View.selectAll();
    EXPECT_EQ(m_View.selectedText(), QStringLiteral("Ann: alpha\nAnn: bravo\nAnn: charlie"));
    // The whole text ends with a line break, the selection does not.
    EXPECT_EQ(m_View.allRowsPlainText(), QStringLiteral("Ann: alpha\nAnn: bravo\nAnn: charlie\n"));
}

// The role numbers the chat view reads by name, each with its row's value:
// the line, its selection's two ends, its laid-out size and its marker.
TEST_F(ChatOutputModel, EachRoleNumberHasItsNameAndItsRowsValue)
{
    add(QStringLiteral("charlie"));
    m_View.setChatChannel(m_pChannel);
    m_View.startNewSelection(0, 3);
    m_View.updateSelection(0, 8);
    const QModelIndex row = m_View.index(0);
    const QHash<int, QByteArray> names = m_View.roleNames();
    // 257 to 260 are Qt::UserRole + 1 to + 4, and 13 is Qt::SizeHintRole. The size check after the
    // table makes sure that no further role is named.
    const std::pair<int, const char*> roles[] = {{257, "chatText"},
                                                 {258, "selectionStartIndex"},
                                                 {259, "selectionEndIndex"},
                                                 {13, "sizeHint"},
                                                 {260, "tutorialMarker"}};
    EXPECT_EQ(names.size(), int(std::size(roles)));
    for (const auto& [role, name] : roles)
        EXPECT_EQ(names.value(role), QByteArray(name)) << role;
    EXPECT_TRUE(m_View.data(row, 257).toString().contains(QStringLiteral("charlie")));
    EXPECT_EQ(m_View.data(row, 258).toInt(), 3);
    EXPECT_EQ(m_View.data(row, 259).toInt(), 8);
    EXPECT_TRUE(m_View.data(row, 13).toSize().isValid());
    EXPECT_FALSE(m_View.data(row, 260).isValid()) << "no marker on the line";
}

TEST_F(ChatOutputModel, SizeHintsMatchAPlainDocumentAndFollowWidthAndFormat)
{
    add(QStringLiteral("a rather long line of chat that wraps more than once at a narrow width"));
    m_View.setChatChannel(m_pChannel);
    // Lays the row's own text out in a separate document with the same font, no margin and the
    // given width, and rounds both sides by adding 0.5. A change to the view's font or margin has
    // to be repeated here.
    const auto expectedSize = [&](int width) {
        QTextDocument document;
        QFont font(QStringLiteral("Verdana"));
        font.setPointSize(8);
        font.setWeight(75);
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setTextWidth(width);
        document.setHtml(m_View.data(m_View.index(0), TChatChannelController::ChatTextRole).toString());
        return QSize(static_cast<int>(document.size().width() + 0.5), static_cast<int>(document.size().height() + 0.5));
    };
    EXPECT_EQ(m_View.data(m_View.index(0), Qt::SizeHintRole).toSize(), expectedSize(300));
    QSignalSpy changed(&m_View, &QAbstractItemModel::dataChanged);
    m_View.setChatWidth(80);
    ASSERT_EQ(changed.count(), 1);
    // Position 2 holds the changed roles. A new width alters the size alone, so the view need not
    // read the text again.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::SizeHintRole});
    EXPECT_EQ(m_View.data(m_View.index(0), Qt::SizeHintRole).toSize(), expectedSize(80));

    m_View.onEntryFormatChanged(true, false, false);
    EXPECT_EQ(changed.count(), 2);
    // The mark -1 says that the row has not been laid out since. The size is worked out when it is
    // next read, as the last check does.
    EXPECT_EQ(m_View.rows().front().firstPositionMark, -1) << "reformatting forgets the size";
    EXPECT_EQ(m_View.data(m_View.index(0), Qt::SizeHintRole).toSize(), expectedSize(80));
}

TEST_F(ChatOutputModel, ClosedChannelsWriteToLocalChatAndTheMarkerRoleFindsTheKeyword)
{
    auto pTrade = std::make_shared<chat::TChatChannel>(
        10, chat::TChannelIDChatChannelIdentifier::create(5, QStringLiteral("Trade")));
    m_View.setChatChannel(pTrade);
    EXPECT_FALSE(m_View.writesToLocalChat());
    // The tab of a closed channel can still be typed in; its lines then go to local chat, which
    // the view has to show.
    pTrade->setClosed(true);
    EXPECT_TRUE(m_View.writesToLocalChat());

    auto pNpc = std::make_shared<chat::TChatChannel>(10, chat::TNpcChatChannelIdentifier::create());
    pNpc->addEntry(
        chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Tom"), QStringLiteral("Ask about {trade}.")));
    m_View.setChatChannel(pNpc);
    // The keyword is in the line, but a marker has to be set before the role gives a value.
    EXPECT_FALSE(m_View.data(m_View.index(0), TChatChannelController::TutorialMarkerRole).isValid());
    ASSERT_TRUE(pNpc->setKeywordTutorialMarker(4, QStringLiteral("trade")));
    const QVariant marker = m_View.data(m_View.index(0), TChatChannelController::TutorialMarkerRole);
    // The object is handed over to the caller, so the pointer takes it and deletes it at the end
    // of the test.
    std::unique_ptr<QObject> pInfo(marker.value<QObject*>());
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->property("tutorialMarkerID").toInt(), 4);
    // Positions count in the shown row, with the name and without braces: "Tom: " has 5 characters
    // and "Ask about " 10, so the keyword starts at 15. Its length is 5, not the 7 of "{trade}".
    EXPECT_EQ(pInfo->property("startIndex").toInt(), static_cast<int>(QStringLiteral("Tom: Ask about ").size()));
    EXPECT_EQ(pInfo->property("length").toInt(), 5);
}

// Server messages can be shown in any channel but local chat and the server
// log itself; a view without a channel offers nothing. An invalid index is
// enabled, a row has the default flags.
TEST_F(ChatOutputModel, ServerMessagesAreOfferedByChannelKindAndFlagsByIndex)
{
    EXPECT_FALSE(m_View.canSubscribeToServerLog()) << "no channel";
    struct TRow
    {
        std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier;
        bool offered;
    };
    // One row for each kind of channel, with the answer expected for it.
    const TRow rows[] = {
        {chat::TLocalChatChannelIdentifier::create(), false},
        {chat::TServerLogChannelIdentifier::create(), false},
        {chat::TChannelIDChatChannelIdentifier::create(5, QStringLiteral("Trade")), true},
        {chat::TMessageToChatChannelIdentifier::create(QStringLiteral("Eve")), true},
        {chat::TLootChannelIdentifier::create(), true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.pIdentifier->getDisplayName().toStdString());
        m_View.setChatChannel(std::make_shared<chat::TChatChannel>(10, row.pIdentifier));
        // Read by its property name, as the QML does, so a renamed property is noticed too.
        EXPECT_EQ(m_View.property("canSubscribeToServerLog").toBool(), row.offered);
        // The same kinds can be closed: the two that are open from the start can neither be closed
        // nor take server messages.
        EXPECT_EQ(m_View.canBeClosed(), row.offered);
    }

    // Back to the fixture's channel, which then gets the line that makes row 0 valid.
    m_View.setChatChannel(m_pChannel);
    add(QStringLiteral("one"));
    EXPECT_EQ(m_View.flags(QModelIndex()), Qt::ItemIsEnabled);
    EXPECT_EQ(m_View.flags(m_View.index(0)), Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
}

} // namespace
} // namespace orvan::gamewindow::test
