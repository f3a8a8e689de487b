// Every kind of session-bound dialog answers through its base's one gate: an
// answer given in its session acts, the same answer given after that session
// ended (the next one running) sends nothing and leaves the dialog closed. A
// kind of its own joins the table with one row.
#include "dialogsession.h"
#include "graphicsdialogtest.h"

#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "chat/chatchannelidentifier.h"
#include "chat/whiteblacklist.h"
#include "chatui/openchatchanneldialogcontroller.h"
#include "chatui/whiteblacklistdialogcontroller.h"
#include "config/clientoptions.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "dialogs/bugreportdialogcontroller.h"
#include "dialogs/deathdialogcontroller.h"
#include "dialogs/edittextcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "dialogs/reportviolationcontroller.h"
#include "dialogs/servermodaldialogcontroller.h"
#include "dialogs/tutorialhintdialogcontroller.h"
#include "exaltationui/exaltationforgedialogcontroller.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/waitdialogcontroller.h"
#include "highscoresui/highscoresdialogcontroller.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "marketui/marketcontroller.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimapui/editminimapmarkerdialogcontroller.h"
#include "optionsui/aboutdialogcontroller.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preysession.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "qmlservices/imageproviders.h"
#include "questlogui/questlogcontroller.h"
#include "socialtestsession.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "storeui/blessingsdialogcontroller.h"
#include "storeui/hirelingconfigurationdialogcontroller.h"
#include "storeui/outfitmemorialdialogcontroller.h"
#include "storeui/storedialogcontroller.h"
#include "storeui/storepurchasedialogcontrollers.h"
#include "storeui/transfercreditsdialogcontroller.h"
#include "teamfinderui/socialdialogcontroller.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertradestorage.h"
#include "tradeui/charactertradedialogcontroller.h"
#include "tradeui/storeinputdialogs.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

// What one row needs: the dialog as its owner makes and binds it, how it is
// asked, and the player's answer. acted counts what the answer set off.
struct TKind
{
    // Goes to SCOPED_TRACE in the tests that walk the table, so a failed check inside the loop
    // says which row it came from. Keep it different for each row: two kinds may share one dialog
    // class, as the two message dialog rows do.
    const char* name;
    // Shared: a row may hand out a dialog its owner holds, kept alive with it.
    std::function<std::shared_ptr<TDialogControllerBase>(int& acted)> make;
    // Must work more than once on one dialog. The first test asks twice in the same session, and
    // the sweep asks again each time a call has reopened the dialog. Whatever asking sets off must
    // not raise acted: the counter is not reset between the ask and the answer, so an ask that
    // counted would turn the expected 1 into 2.
    std::function<void(TDialogControllerBase&)> ask;
    // Called both on a shown dialog and on one whose session has ended and whose item is gone, so
    // it goes straight to the controller's method and touches no QML item. It is null in the rows
    // of kindsShownAsTheyAre(), which only the sweep uses, and the sweep does not call it.
    std::function<void(TDialogControllerBase&)> answer;
    // Kept open past its session by its own flag: it stays up after the end.
    bool keptOpen = false;
};

// The marker dialog shows the painted symbols.
class LateAnswers : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The engine is used right after this, and the providers have to be registered on it
        // before a row makes a dialog whose item loads its pictures.
        TGraphicsDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
    }

    template <typename T>
    static T& as(TDialogControllerBase& dialog)
    {
        // The cast is unchecked. A row's ask and answer must name the very class its own make
        // built, or a base of it; a mismatch after copying a row is undefined behaviour and not a
        // failed test.
        return static_cast<T&>(dialog);
    }

    // Data for both server dialog rows, which differ only in the flag. With keptOpen true the row
    // must also set TKind::keptOpen, since the test compares isShown() with that field right after
    // the session's end; change the two together.
    orvan::game::TServerModalDialogData serverDialog(bool keptOpen) const
    {
        orvan::game::TServerModalDialogData data;
        data.m_DialogID = 7;
        data.m_Title = QStringLiteral("Ferry");
        data.m_Text = QStringLiteral("Where to?");
        data.m_Buttons = {{1, QStringLiteral("Go")}};
        data.m_DialogFlag = keptOpen;
        return data;
    }

    std::unique_ptr<TDialogControllerBase> serverModalDialog(int& acted) const
    {
        // Shared by both server dialog rows. The count is taken at the handler's signal and not at
        // the dialog, so acted rises only when the answer got through to the sending side. The
        // handler belongs to the fixture's session and outlives the row: without the dialog as
        // context, the lambda would stay connected and write to an acted that no longer exists
        // once the second row answers.
        auto pDialog = std::make_unique<TServerModalDialogController>(m_pEngine.get(), root());
        // The connection goes with its row's dialog.
        QObject::connect(m_pSession->serverModalDialogProtocolMessageHandler.get(),
                         &orvan::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, pDialog.get(),
                         [&acted](const ::orvan::protobuf::protocol::GameclientMessageAnswerModalDialog&) { ++acted; });
        pDialog->setGameSession(m_pSession);
        return pDialog;
    }

    // A message dialog bound to the session, or owned by a page.
    std::unique_ptr<TDialogControllerBase> question(int& acted, bool owned)
    {
        // The two ways a message dialog can come to belong to a session: given an owner, or bound
        // directly. The first test asserts isSessionBound() for both once they are shown, so for
        // the owned one the binding has to come with setOwner and not from a call here.
        auto pDialog = std::make_unique<TMessageDialogController>(m_pEngine.get(), root());
        if (owned)
            pDialog->setOwner(&m_Owner);
        else
            pDialog->setSessionBound(true);
        // No context object is needed here, as the sender is the dialog itself and the connection
        // ends when it is destroyed. Rows that listen to a handler or a storage must pass the
        // dialog as context.
        QObject::connect(pDialog.get(), &TMessageDialogController::acceptClicked, [&acted] { ++acted; });
        return pDialog;
    }

    static void askQuestion(TDialogControllerBase& dialog)
    {
        // The yes and no buttons are what gives answerYes() a YES to press.
        as<TMessageDialogController>(dialog).showMessage(QStringLiteral("Sure?"), QStringLiteral("Spend it?"),
                                                         TMessageDialogButton::yesNoButtons());
    }

    static void answerYes(TDialogControllerBase& dialog)
    {
        // Calls the slot as the item's button would, without the item. That is what lets the same
        // answer be given again after the session's end, when dialogItem() is null.
        as<TMessageDialogController>(dialog).onDialogButtonClicked(int(TMessageDialogButton::YES), false);
    }

    std::vector<TKind> kinds()
    {
        // Rows capture this and use the fixture's session, storages and options when they are run,
        // not when the table is built, so the table must not outlive the fixture. The rows also
        // share those objects: what one row leaves in m_pSession, the later ones find there. A new
        // row counts either a signal of its own dialog or one of a handler the dialog sends
        // through.
        return {
            {"message dialog", [this](int& acted) { return question(acted, false); }, askQuestion, answerYes},
            {"question owned by a page", [this](int& acted) { return question(acted, true); }, askQuestion, answerYes},
            {"text entry",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TGenericEnterTextDialogController>(QStringLiteral("Name"), QString(),
                                                                                    20, m_pEngine.get(), root());
                 // This class is bound by whoever makes it, so the row does it, as it does for the
                 // chat channel choice. Rows without such a call, without an owner and without a
                 // session rely on the dialog's own class to be bound, and the test's
                 // isSessionBound() check holds them to it.
                 pDialog->setSessionBound(true);
                 QObject::connect(pDialog.get(), &TGenericEnterTextDialogController::textEntered,
                                  [&acted] { ++acted; });
                 // Both outcomes count. In its session the OK must therefore give exactly one of
                 // the two signals, and a late OK that came out as an abort would be caught as
                 // well.
                 QObject::connect(pDialog.get(), &TGenericEnterTextDialogController::abort, [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TGenericEnterTextDialogController>(dialog).showWithText({}); },
             [](TDialogControllerBase& dialog) {
                 as<TGenericEnterTextDialogController>(dialog).onOkClicked(QStringLiteral("Rex"));
             }},
            {"server modal dialog", [this](int& acted) { return serverModalDialog(acted); },
             [this](TDialogControllerBase& dialog) {
                 as<TServerModalDialogController>(dialog).showDialog(serverDialog(false));
             },
             [](TDialogControllerBase& dialog) {
                 as<TServerModalDialogController>(dialog).answerButtonClicked(0, -1);
             }},
            {"server modal dialog kept open by its flag", [this](int& acted) { return serverModalDialog(acted); },
             [this](TDialogControllerBase& dialog) {
                 as<TServerModalDialogController>(dialog).showDialog(serverDialog(true));
             },
             [](TDialogControllerBase& dialog) { as<TServerModalDialogController>(dialog).answerButtonClicked(0, -1); },
             true},
            {"stash confirmation",
             [this](int& acted) {
                 auto pDialog =
                     std::make_unique<TConfirmMoveObjectToStashDialogController>(m_pOptions, m_pEngine.get(), root());
                 // Any published action counts, without a look at its type, so showing this dialog
                 // must publish none. Rows whose dialogs publish on showing filter by type, as the
                 // cyclopedia row does.
                 QObject::connect(pDialog.get(), &TConfirmMoveObjectToStashDialogController::publishGameAction,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 // The stow action travels inside the action that opens the dialog, so the dialog
                 // holds something to confirm when the yes comes.
                 auto pStow = std::make_shared<input::TGameActionStashStowContainerContent>(
                     nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031));
                 as<TConfirmMoveObjectToStashDialogController>(dialog).handleGameAction(
                     std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pStow));
             },
             [](TDialogControllerBase& dialog) {
                 as<TConfirmMoveObjectToStashDialogController>(dialog).onYesClicked(true);
             }},
            {"minimap marker",
             [this](int& acted) {
                 auto pDialog =
                     std::make_unique<TEditMinimapMarkerDialogController>(m_pMarkers, m_pEngine.get(), root());
                 // The count is taken where the marker lands, in the storage, so it also covers a
                 // marker set without any signal of the dialog. The storage lives as long as the
                 // fixture, hence the dialog as context.
                 QObject::connect(m_pMarkers.get(), &minimap::TMinimapMarkerStorage::markersChanged, pDialog.get(),
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 // Both asks name the same coordinate, and the storage is not emptied in between.
                 // The second ask therefore runs with whatever the first answer stored for (5, 5,
                 // 7).
                 as<TEditMinimapMarkerDialogController>(dialog).handleGameAction(
                     std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(
                         worldmap::TWorldMapCoordinate(5, 5, 7)));
             },
             [](TDialogControllerBase& dialog) {
                 as<TEditMinimapMarkerDialogController>(dialog).onOkClicked(QStringLiteral("cave"), 3);
             }},
            {"store purchase confirmation",
             [this](int& acted) {
                 auto pDialog =
                     std::make_unique<TStorePurchaseConfirmationDialogController>(nullptr, m_pEngine.get(), root());
                 // Bound through its owner, like the coin transfer and the hireling configuration
                 // below: these belong to a page and are not given a session of their own.
                 pDialog->setOwner(&m_Owner);
                 QObject::connect(pDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 as<TStorePurchaseConfirmationDialogController>(dialog).showDialog(12, store::TStoreOffer(), nullptr,
                                                                                   false, false);
             },
             [](TDialogControllerBase& dialog) {
                 as<TStorePurchaseConfirmationDialogController>(dialog).purchaseRequested(true);
             }},
            {"store coin transfer",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TTransferCreditsDialogController>(m_pEngine.get(), root());
                 pDialog->setOwner(&m_Owner);
                 QObject::connect(pDialog.get(), &TTransferCreditsDialogController::transferRequested,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TTransferCreditsDialogController>(dialog).showDialog(250, 25); },
             [](TDialogControllerBase& dialog) {
                 as<TTransferCreditsDialogController>(dialog).requestTransfer(QStringLiteral("Bob"), 25);
             }},
            {"store hireling configuration",
             [this](int& acted) {
                 auto pDialog = std::make_unique<THirelingConfigurationDialogController>(m_pEngine.get(), root());
                 pDialog->setOwner(&m_Owner);
                 QObject::connect(pDialog.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<THirelingConfigurationDialogController>(dialog).showDialog(401); },
             [](TDialogControllerBase& dialog) {
                 as<THirelingConfigurationDialogController>(dialog).requestHireling(QStringLiteral("Tom"), 1);
             }},
            {"chat channel choice",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TOpenChatChannelDialogController>(m_pEngine.get(), root());
                 pDialog->setSessionBound(true);
                 QObject::connect(pDialog.get(), &TOpenChatChannelDialogController::requestOpenChanel,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 // One channel in the list, so index 0 in the answer has an entry to choose while
                 // the dialog is open.
                 as<TOpenChatChannelDialogController>(dialog).showChannelList(
                     {chat::TChannelIDChatChannelIdentifier::create(5, QStringLiteral("Trade"))});
             },
             [](TDialogControllerBase& dialog) {
                 as<TOpenChatChannelDialogController>(dialog).onOpenChannelFromList(0);
             }},
            {"ping time-out warning",
             [this](int& acted) {
                 // The dialog under test is a part of this reaction object, so the row has to make
                 // the whole object and hand out only the part.
                 auto pReaction = std::make_shared<TGameSessionDisconnectReactionController>(
                     nullptr, nullptr, m_pEngine.get(), root(), nullptr);
                 // Must come before the ask, which does not touch the dialog at all: it emits
                 // pingTimeout on m_pSession, and that reaches the reaction only once it has been
                 // given this session.
                 pReaction->setGameSession(m_pSession);
                 QObject::connect(&pReaction->pingTimeoutDialog(), &TWaitDialogController::waitAborted,
                                  [&acted] { ++acted; });
                 // An aliasing shared_ptr: it points at the wait dialog but shares the ownership
                 // of pReaction. The reaction thus lives until the test drops the dialog; a
                 // pointer without that share would dangle as soon as this lambda returned.
                 return std::shared_ptr<TDialogControllerBase>(pReaction, &pReaction->pingTimeoutDialog());
             },
             [this](TDialogControllerBase&) { emit m_pSession->pingTimeout(); },
             [](TDialogControllerBase& dialog) { as<TWaitDialogController>(dialog).abortWait(); }},
            {"inspect object",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TInspectObjectDialogController>(m_pOptions, m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 QObject::connect(pDialog.get(), &TInspectObjectDialogController::publishGameAction,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 // One object with nothing but a name is enough for the copy in the answer to have
                 // something to work on.
                 as<TInspectObjectDialogController>(dialog).showDialog({inspected(QStringLiteral("shield"))});
             },
             [](TDialogControllerBase& dialog) { as<TInspectObjectDialogController>(dialog).copyToClipboarClicked(); }},
            {"inspect player",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TInspectPlayerDialogController>(m_pOptions, m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 QObject::connect(pDialog.get(), &TInspectPlayerDialogController::publishGameAction,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 as<TInspectPlayerDialogController>(dialog).showDialog({inspected(QStringLiteral("Knight"))}, 12);
             },
             [](TDialogControllerBase& dialog) {
                 as<TInspectPlayerDialogController>(dialog).openCharacterInfoClicked();
             }},
            {"select object amount",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TSelectObjectAmountDialogController>(m_pEngine.get(), root());
                 QObject::connect(pDialog.get(), &TSelectObjectAmountDialogController::publishGameAction,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 // The whole move is built first and wrapped in the action that shows the dialog,
                 // the same pattern as for the stash confirmation: the OK then has a move to
                 // publish.
                 auto pMove = std::make_shared<input::TGameActionMoveObject>(
                     std::make_shared<input::TLocationWorldMapCoordinateContext>(
                         worldmap::TWorldMapCoordinate(100, 100, 7)),
                     std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), 20);
                 as<TSelectObjectAmountDialogController>(dialog).handleGameAction(
                     std::make_shared<input::TGameActionShowSplitStackDialog>(pMove));
             },
             [](TDialogControllerBase& dialog) { as<TSelectObjectAmountDialogController>(dialog).okButtonClicked(); }},
            {"quest log",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TQuestLogController>(m_pEngine.get(), root());
                 // This dialog is given no session and no binding here; its class has to bring the
                 // binding with it.
                 QObject::connect(pDialog.get(), &TQuestLogController::publishGameAction, [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TQuestLogController>(dialog).showDialog(); },
             [](TDialogControllerBase& dialog) { as<TQuestLogController>(dialog).questTrackerButtonPressed(); }},
            {"cyclopedia",
             [this](int& acted) {
                 auto pDialog =
                     std::make_unique<TCyclopediaDialogController>(m_pEngine.get(), root(), nullptr, nullptr, nullptr);
                 pDialog->setGameSession(m_pSession);
                 QObject::connect(pDialog.get(), &TCyclopediaDialogController::publishGameAction,
                                  [&acted](const std::shared_ptr<input::IGameAction>& pAction) {
                                      // Only the action the answer asks for counts. Anything else
                                      // the dialog publishes, for instance while it is being
                                      // shown, would otherwise add to acted before the answer was
                                      // given and break the expected 1.
                                      if (pAction->hasType(input::EGameActionType::OpenManageLootContainer))
                                          ++acted;
                                  });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 as<TCyclopediaDialogController>(dialog).showDialog(TCyclopediaDialogController::ItemInfo);
             },
             [](TDialogControllerBase& dialog) {
                 as<TCyclopediaDialogController>(dialog).requestOpenManageQuickLootDialog();
             }},
            {"highscores",
             [this](int& acted) {
                 auto pDialog = std::make_unique<THighscoresDialogController>(m_pEngine.get(), root(), nullptr);
                 pDialog->setGameSession(m_pSocialSession);
                 // Counted at the handler of the social session, which is a fixture member as
                 // well, so the dialog is the context here too. Showing the dialog must not send
                 // through this signal, or the first check would see more than one.
                 QObject::connect(m_pSocialSession->highscoresHandler.get(),
                                  &highscores::THighscoresProtocolMessageHandler::sendHighscoresMessage, pDialog.get(),
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<THighscoresDialogController>(dialog).showDialog(); },
             [](TDialogControllerBase& dialog) { as<THighscoresDialogController>(dialog).onClickedFirstPage(); }},
            {"social dialog",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TSocialDialogController>(m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSocialSession);
                 QObject::connect(pDialog.get(), &TSocialDialogController::backButtonClicked, [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 as<TSocialDialogController>(dialog).showDialog(TSocialDialogController::JoinTeam);
             },
             [](TDialogControllerBase& dialog) { as<TSocialDialogController>(dialog).signalBackButtonClicked(); }},
            {"rule violation report",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TReportViolationController>(nullptr, m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 // The report is counted when the session's handler sends it, so the whole way
                 // from submitReport to the handler is covered and not just the dialog's own
                 // signal.
                 QObject::connect(m_pSession->ruleViolationProtocolMessageHandler.get(),
                                  &reporting::TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
                                  pDialog.get(), [&acted] { ++acted; });
                 return pDialog;
             },
             [this](TDialogControllerBase& dialog) {
                 // The server took the last report: the next is no longer too soon.
                 emit m_pSession->ruleViolationProtocolMessageHandler->ruleViolationReportConfirmed();
                 as<TReportViolationController>(dialog).handleGameAction(
                     std::make_shared<input::TGameActionReportCharacter>(input::EGameActionType::ReportName,
                                                                         QStringLiteral("Bob")));
                 // Choosing the reason is part of the ask and not of the answer. The late submit
                 // thus meets a dialog that was filled in, and its silence cannot be put down to a
                 // report without a reason.
                 as<TReportViolationController>(dialog).selectReportReason(0);
             },
             [](TDialogControllerBase& dialog) {
                 as<TReportViolationController>(dialog).submitReport(QStringLiteral("rude"), QString());
             }},
            {"edit text",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TEditTextController>(m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 QObject::connect(m_pSession->editTextProtocolMessageHandler.get(),
                                  &orvan::game::TEditTextProtocolMessageHandler::sendEditGuildMessage, pDialog.get(),
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 as<TEditTextController>(dialog).showEditGuildMessageDialog(QStringLiteral("Hunt at noon"));
             },
             [](TDialogControllerBase& dialog) {
                 // A different text from the one shown, so that an unchanged message cannot be the
                 // reason why nothing is sent.
                 as<TEditTextController>(dialog).submitNewText(QStringLiteral("Hunt at dusk"));
             }},
            {"bug report",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TBugReportDialogController>(m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 // Counted at the handler's send, with the dialog as context because the handler
                 // stays in the session for the rows that follow.
                 QObject::connect(m_pSession->bugReportProtocolMessageHandler.get(),
                                  &reporting::TBugReportProtocolMessageHandler::sendBugReport, pDialog.get(),
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TBugReportDialogController>(dialog).showReportOtherDialog(); },
             [](TDialogControllerBase& dialog) {
                 as<TBugReportDialogController>(dialog).requestSendBugReport(0, QStringLiteral("a gap in the wall"));
             }},
            {"character trade",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TCharacterTradeDialogController>(m_pEngine.get(), root());
                 // Storage and handler go into the session before the dialog is given it, so the
                 // dialog finds both when it takes the session over. They are not taken out again:
                 // rows made after this one get a session that has them.
                 m_pSession->characterTradeStorage = m_pTradeStorage;
                 m_pSession->characterTradeProtocolMessageHandler = m_pTradeHandler;
                 pDialog->setGameSession(m_pSession);
                 QObject::connect(
                     m_pTradeHandler.get(),
                     &trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
                     pDialog.get(),
                     [&acted](const ::orvan::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction&
                                  message) {
                         // Showing the dialog asks for its data the same way.
                         if (message.action() == ::orvan::protobuf::protocol::CONFIRM_CONFIGURATION)
                             ++acted;
                     });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TCharacterTradeDialogController>(dialog).showDialog(); },
             [](TDialogControllerBase& dialog) {
                 as<TCharacterTradeDialogController>(dialog).requestConfirmConfiguration();
             }},
            {"blessings",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TBlessingsDialogController>(m_pEngine.get(), root());
                 QObject::connect(pDialog.get(), &TBlessingsDialogController::publishGameAction, [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TBlessingsDialogController>(dialog).showDialog({}); },
             [](TDialogControllerBase& dialog) {
                 as<TBlessingsDialogController>(dialog).requestOpenStoreWithPremiumCategory();
             }},
            {"reward wall",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TRewardWallDialogController>(nullptr, m_pEngine.get(), root());
                 // This controller takes its session through onGameSessionChanged, as the imbuing
                 // and prey ones do, and not through setGameSession. The row calls it by hand, as
                 // no owner is there to pass the change on.
                 pDialog->onGameSessionChanged(m_pSession);
                 QObject::connect(pDialog.get(), &TRewardWallDialogController::publishGameAction,
                                  [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TRewardWallDialogController>(dialog).showDialog(); },
             [](TDialogControllerBase& dialog) { as<TRewardWallDialogController>(dialog).historyButtonClicked(); }},
            {"imbuing",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TImbuingDialogController>(m_pEngine.get(), root(), nullptr, nullptr);
                 pDialog->onGameSessionChanged(m_pSession);
                 QObject::connect(pDialog.get(), &TImbuingDialogController::publishGameAction, [&acted] { ++acted; });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) { as<TImbuingDialogController>(dialog).showDialog(); },
             [](TDialogControllerBase& dialog) {
                 as<TImbuingDialogController>(dialog).requestOpenStoreWithPremiumCategory();
             }},
            {"prey",
             [this](int& acted) {
                 auto pDialog = std::make_unique<TPreyDialogController>(nullptr, m_pEngine.get(), root());
                 // The world entry is delivered before the dialog is handed the session, so the
                 // dialog starts from a session that already went through it.
                 m_pPreySession->deliverWorldEntry();
                 pDialog->onGameSessionChanged(m_pPreySession);
                 QObject::connect(pDialog.get(), &TPreyDialogController::publishGameAction,
                                  [&acted](const std::shared_ptr<input::IGameAction>& pAction) {
                                      // Showing the dialog asks for the balances.
                                      if (pAction->hasType(input::EGameActionType::OpenStore))
                                          ++acted;
                                  });
                 return pDialog;
             },
             [](TDialogControllerBase& dialog) {
                 as<TPreyDialogController>(dialog).showDialog(TPreyDialogController::PreyCreatures);
             },
             [](TDialogControllerBase& dialog) { as<TPreyDialogController>(dialog).getMorePreyWildcardsClicked(); }},
        };
    }

    // The kinds whose answers the table above does not give one by one: each
    // is shown as its owner shows it (its item created, then shown) and only
    // the sweep below answers it.
    static void showAsItIs(TDialogControllerBase& dialog)
    {
        // The order matters: createQmlObject() makes the item that show() then brings up. The rows
        // that have a show method of their own call that one instead, as the tutorial hint and the
        // outfit memorial do.
        dialog.createQmlObject();
        dialog.show();
    }

    std::vector<TKind> kindsShownAsTheyAre()
    {
        // Fits a maker without a counter to the signature of TKind::make by dropping the reference
        // to acted. That counter stays 0 in these rows, so the sweep judges them by the published
        // actions and the handlers' sends alone.
        const auto shown = [](std::function<std::shared_ptr<TDialogControllerBase>()> make) {
            return [make](int&) { return make(); };
        };
        // The session is filled when the table is built, not inside the rows, so this method has
        // to run before a row's make hands m_pSession to its dialog. In the sweep both tables are
        // built first, so the rows of kinds() are made with this fuller session too.
        m_pSession->exivaOptionsStorage = std::make_shared<exivaoptions::TExivaOptionsStorage>();
        m_pSession->worldType = 1;
        m_pSession->storeStorage = m_pStoreStorage;
        m_pSession->storeProtocolMessageHandler = m_pStoreHandler;
        return {
            {"exiva options", shown([this] {
                 auto pDialog = std::make_shared<TExivaOptionsDialogController>(m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 return pDialog;
             }),
             showAsItIs, nullptr},
            {"loot containers", shown([this] {
                 auto pDialog =
                     std::make_shared<TManageLootContainerDialogController>(m_pEngine.get(), root(), nullptr);
                 pDialog->setGameSession(m_pSession);
                 return pDialog;
             }),
             showAsItIs, nullptr},
            {"store", shown([this] {
                 auto pDialog =
                     std::make_shared<TStoreDialogController>(nullptr, m_pOptions, m_pEngine.get(), root(), m_pClock);
                 // Given only now, after the storage and the handler of the store were put into
                 // the session at the top of this method.
                 pDialog->setGameSession(m_pSession);
                 return pDialog;
             }),
             showAsItIs, nullptr},
            {"market", shown([this] {
                 auto pDialog = std::make_shared<market::TMarketController>(m_pEngine.get(), root(), m_pOptions);
                 // The market has its own name for taking a session; the effect the row needs is
                 // the same as with setGameSession in the others.
                 pDialog->onSessionChanged(m_pSession);
                 return pDialog;
             }),
             showAsItIs, nullptr},
            {"death", shown([this] {
                 auto pDialog = std::make_shared<TDeathDialogController>(m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 return pDialog;
             }),
             showAsItIs, nullptr},
            {"world transfer", shown([this] {
                 // Made without a session, like the next two and some further down. The sweep
                 // still runs it between a session's begin and end and closes it itself, so the
                 // row only has to give a dialog that can be shown.
                 return std::make_shared<TCharacterWorldTransferDialogController>(m_pEngine.get(), root());
             }),
             showAsItIs, nullptr},
            {"main character change",
             shown([this] { return std::make_shared<TMainCharacterChangeDialogController>(m_pEngine.get(), root()); }),
             showAsItIs, nullptr},
            {"market coin transaction details", shown([this] {
                 return std::make_shared<TMarketCoinTransactionDetailsDialogController>(m_pEngine.get(), root());
             }),
             showAsItIs, nullptr},
            {"outfit", shown([this] {
                 return std::make_shared<TSelectOutfitDialogController>(nullptr, nullptr, m_pEngine.get(), root());
             }),
             showAsItIs, nullptr},
            {"stash", shown([this] {
                 auto pDialog = std::make_shared<TStashDialogController>(nullptr, nullptr, nullptr, m_pOptions,
                                                                         m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 return pDialog;
             }),
             showAsItIs, nullptr},
            {"tutorial hint",
             shown([this] { return std::make_shared<TTutorialHintDialogController>(m_pEngine.get(), root(), root()); }),
             [](TDialogControllerBase& dialog) {
                 // Shown through its game action and not by showAsItIs, so the hint goes through
                 // the controller's own handling before the item appears.
                 as<TTutorialHintDialogController>(dialog).handleGameAction(
                     std::make_shared<input::TGameActionShowTutorialHint>(1));
             },
             nullptr},
            {"white and black list", shown([this] {
                 return std::make_shared<TWhiteBlacklistDialogController>(m_pEngine.get(), root(),
                                                                          std::make_shared<chat::TWhiteBlacklist>());
             }),
             showAsItIs, nullptr},
            {"outfit memorial",
             shown([this] { return std::make_shared<TOutfitMemorialDialogController>(m_pEngine.get(), root()); }),
             [](TDialogControllerBase& dialog) {
                 // An empty argument is enough: the sweep needs the dialog shown by its own
                 // method, not any content in it.
                 as<TOutfitMemorialDialogController>(dialog).showOutfitMemorialDialog({});
             },
             nullptr},
            {"creature podium", shown([this] {
                 return std::make_shared<TConfigureCreaturePodiumDialogController>(nullptr, m_pOptions, m_pEngine.get(),
                                                                                   root());
             }),
             showAsItIs, nullptr},
            {"forge", shown([this] {
                 auto pDialog = std::make_shared<TExaltationForgeDialogController>(m_pOptions, m_pEngine.get(), root());
                 pDialog->setGameSession(m_pSession);
                 return pDialog;
             }),
             showAsItIs, nullptr},
        };
    }

    static orvan::game::TInspectObjectData inspected(const QString& name)
    {
        // Only the name is set and all other fields keep their defaults. It is static so that the
        // inspect rows can use it in lambdas that capture nothing.
        orvan::game::TInspectObjectData data;
        data.m_Name = name;
        return data;
    }

    // The owner that the page-owned dialogs are given. As a member of the fixture it outlives the
    // dialogs, which are locals of the test bodies and are destroyed first.
    QObject m_Owner;
    // One session object for nearly all rows, kept for the whole test. Its handlers therefore
    // outlive the single dialogs, which is why rows that connect to them tie the connection to the
    // dialog.
    std::shared_ptr<TDialogSession> m_pSession = std::make_shared<TDialogSession>();
    // Held here because the show function of its case returns only a reference: the dialog has to
    // live on after that lambda has returned.
    std::unique_ptr<TOutfitMemorialDialogController> m_pMemorial;
    std::shared_ptr<prey::test::TPreySession> m_pPreySession = std::make_shared<prey::test::TPreySession>();
    std::shared_ptr<TSocialTestSession> m_pSocialSession = std::make_shared<TSocialTestSession>();
    // Declared before the trade handler on purpose. Members are initialised in the order they are
    // declared, and the handler's initialiser takes this storage; the store's storage and handler
    // further down need the same order.
    std::shared_ptr<trade::TCharacterTradeStorage> m_pTradeStorage = std::make_shared<trade::TCharacterTradeStorage>();
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> m_pTradeHandler =
        std::make_shared<trade::TCharacterTradeProtocolMessageHandler>(m_pTradeStorage);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<store::TStoreStorage> m_pStoreStorage = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<store::TStoreProtocolMessageHandler> m_pStoreHandler =
        std::make_shared<store::TStoreProtocolMessageHandler>(m_pStoreStorage, nullptr);
    // A clock that the test sets, for the store dialog, so its time does not depend on when the
    // test is run.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock = testsupport::TSettableClockService::atSeconds(1000);
};

TEST_F(LateAnswers, EveryKindActsInItsSessionAndSendsNothingAfterIt)
{
    for (const TKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // Declared before the dialog, because the row's lambdas keep a reference to it. Locals are
        // destroyed in reverse order, so the dialog and its connections go first and no signal can
        // reach a dead counter.
        int acted = 0;
        const std::shared_ptr<TDialogControllerBase> pDialog = kind.make(acted);

        // In its session the answer acts: the row answers for real.
        beginDialogSession();
        kind.ask(*pDialog);
        // These two stop the test instead of going on to the answer. On a dialog that never opened
        // or was never bound, the silence checked further down would prove nothing.
        ASSERT_TRUE(pDialog->isShown());
        ASSERT_TRUE(pDialog->isSessionBound());
        kind.answer(*pDialog);
        // The counterpart of the 0 further down: only because the same answer acts here does its
        // later silence show that the ended session stopped it, and not a row that never worked.
        EXPECT_EQ(acted, 1);

        // Asked again, its session ends before the answer; the next runs.
        acted = 0;
        // The same dialog again, in the session that is still running. The first answer may have
        // closed it, so it has to be able to open a second time.
        kind.ask(*pDialog);
        ASSERT_TRUE(pDialog->isShown());
        endDialogSession();
        // Checked before the next session starts. A dialog that goes with its session must be gone
        // by now; the one with its flag set must still be up, or its late answer would not be
        // given to an open dialog.
        EXPECT_EQ(pDialog->isShown(), kind.keptOpen);
        // With a session running again, sending would be possible. The silence that follows must
        // then come from the dialog's own session having ended and not from there being none at
        // all.
        beginDialogSession();
        kind.answer(*pDialog);
        EXPECT_EQ(acted, 0) << "a late answer acted";
        // This holds for the kept-open kind as well, whose row expected isShown() to be true a
        // moment ago: there it is the late answer itself that has to close the dialog while
        // sending nothing.
        EXPECT_FALSE(pDialog->isShown());
        // Closed means that the item is gone, not merely hidden, so nothing is left on screen that
        // could be answered once more.
        EXPECT_EQ(pDialog->dialogItem(), nullptr);
        // Leaves no session running, as the next row starts with a begin of its own.
        endDialogSession();
    }
}

// Kinds that only show: the session's end closes what shows one session's
// data, and leaves what is the client's.
TEST_F(LateAnswers, WhatOnlyShowsGoesWithItsSessionUnlessItIsTheClients)
{
    // Declared ahead of the cases, as one of them captures it by reference. The licence text
    // dialog is reached through this object, so it has to live until the loop is done.
    TAboutDialogController about(m_pEngine.get(), root(), nullptr);
    struct TCase
    {
        const char* name;
        // Returns a reference and no ownership: the dialog stays with m_pMemorial or with the
        // about dialog, both of which outlive the loop.
        std::function<TDialogControllerBase&()> show;
        bool staysOpen;
    } cases[] = {
        {"outfit memorial",
         [this]() -> TDialogControllerBase& {
             m_pMemorial = std::make_unique<TOutfitMemorialDialogController>(m_pEngine.get(), root());
             m_pMemorial->showOutfitMemorialDialog({});
             return *m_pMemorial;
         },
         false},
        {"the about dialog's licence texts",
         [&about]() -> TDialogControllerBase& {
             about.requestShowLicensesDialog();
             return *about.licenceTextController();
         },
         true},
    };
    for (const TCase& showCase : cases) {
        SCOPED_TRACE(showCase.name);
        beginDialogSession();
        TDialogControllerBase& dialog = showCase.show();
        ASSERT_TRUE(dialog.isShown());
        endDialogSession();
        // The two checks go together. A dialog that stays must keep its item as well, and one that
        // goes must have lost it.
        EXPECT_EQ(dialog.isShown(), showCase.staysOpen);
        EXPECT_EQ(dialog.dialogItem() != nullptr, showCase.staysOpen);
        // Needed for the case that stays open, which the end of the session has not closed.
        // Otherwise it would still be up when the test is taken down.
        dialog.close();
    }
}

// The classes of the tree that bind themselves to a session: each one whose
// constructor or other member calls setSessionBound(true) on itself.
std::set<QString> sessionBoundClassesOfTheTree()
{
    // Recognises the first line of a member's definition and captures its class. For "void
    // ui::TStashDialog::show(" the return type and "ui::" are skipped and "TStashDialog" is
    // captured; "TStashDialog::TStashDialog(" gives the same. For a nested class the inner name is
    // taken. Only names that begin with T are found.
    static const QRegularExpression member(QStringLiteral(R"(^(?:[\w:<>,*& ]+\s)?(?:\w+::)*(T\w+)::~?\w+\()"));
    // The call must be the first thing on its line. "    setSessionBound(true);" matches, while "
    // pDialog->setSessionBound(true);" does not, as that one binds another object and says nothing
    // about the class it stands in.
    static const QRegularExpression bindsItself(QStringLiteral(R"(^\s+setSessionBound\(true\);)"));
    std::set<QString> classes;
    // Reads the sources themselves at run time, from the directory set when the test was built.
    // Only .cpp files are searched, so a class is found by a self-binding that stands in one of
    // those.
    QDirIterator files(QStringLiteral(ORVAN_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // Starts empty for each file and then keeps the class of the last definition line seen.
        // That is how a call found deeper in a body is put down to its class; calls before the
        // first definition are ignored.
        QString currentClass;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = member.match(line);
            if (match.hasMatch())
                currentClass = match.captured(1);
            if (!currentClass.isEmpty() && bindsItself.match(line).hasMatch())
                classes.insert(currentClass);
        }
    }
    return classes;
}

// Counts the signals it watches, whatever their parameters.
class TSendCounter : public QObject
{
    Q_OBJECT

public:
    void watch(QObject* pSender, const QMetaMethod& signal)
    {
        // Which signals to watch is known only at run time, so the connection is made from method
        // descriptions. Qt lets a slot take fewer arguments than the signal sends, so the bare
        // count() fits them all. It is looked up by its text: if the slot is renamed or gets a
        // parameter, change the string with it.
        connect(pSender, signal, this, metaObject()->method(metaObject()->indexOfSlot("count()")));
    }
    // One total for all watched signals. The sweep sets it back to 0 after every call it checks.
    int sent = 0;

public slots:
    void count() { ++sent; }
};

// Default values for one method's parameters; empty when a parameter's type
// has no meta type the sweep can make.
struct TDefaultArguments
{
    // Makes one default value per parameter, in order: a method taking (QString, int) gets an
    // empty string and 0. A method without parameters is complete with no values at all.
    explicit TDefaultArguments(const QMetaMethod& method)
    {
        for (int index = 0; index < method.parameterCount(); ++index) {
            const int type = method.parameterType(index);
            if (type == QMetaType::UnknownType || type == QMetaType::Void) {
                // The values made so far stay in the list, so the caller has to look at complete
                // before it calls invoke().
                complete = false;
                return;
            }
            values.emplace_back(QVariant(type, nullptr));
        }
        // QMetaMethod::invoke takes ten arguments at most, and invoke() below has just as many
        // places. With eleven values the loop there would write past the end, so such a method
        // counts as incomplete.
        complete = values.size() <= 10;
    }
    bool invoke(QObject& object, const QMetaMethod& method)
    {
        // Ten blank arguments, of which the first are filled from the values; Qt takes a blank one
        // as the end of the list. The filled ones only point into values, so that list must not
        // change until the call is over.
        std::vector<QGenericArgument> arguments(10);
        for (std::size_t index = 0; index < values.size(); ++index)
            arguments[index] = QGenericArgument(values[index].typeName(), values[index].constData());
        // A direct call has finished when this returns, so the caller can check its counters at
        // once; a queued one would run after the check. The result is false when Qt could not make
        // the call, not when the method itself returned false.
        return method.invoke(&object, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
                             arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
    }
    std::vector<QVariant> values;
    bool complete = true;
};

// Every slot and invokable of every session-bound dialog kind, called after
// the dialog's session ended and the dialog closed, with the next session
// running: none publishes a game action, reaches a handler's send, or sets
// off what its row counts. The methods come from the kinds' meta-objects,
// and every class of the tree that binds itself to its session has a kind.
TEST_F(LateAnswers, NoSlotOfADialogWhoseSessionEndedSendsAnything)
{
    // Both tables are complete before the first dialog is made, as building the second one also
    // fills the session that the rows hand to their dialogs.
    std::vector<TKind> all = kinds();
    for (TKind& kind : kindsShownAsTheyAre())
        all.push_back(std::move(kind));
    // The class names of the dialogs that were swept, to be held against the source tree at the
    // end.
    std::set<QString> swept;
    // Sends of the handlers the kinds reach.
    TSendCounter sends;
    // Each pointer is used at once to read its meta-object, so a handler added to this list must
    // already exist in the session at this point. A handler that is not listed has no sends
    // counted here.
    for (QObject* pHandler : std::initializer_list<QObject*>{
             m_pSession->serverModalDialogProtocolMessageHandler.get(),
             m_pSession->bugReportProtocolMessageHandler.get(), m_pSession->ruleViolationProtocolMessageHandler.get(),
             m_pSession->editTextProtocolMessageHandler.get(), m_pSession->gameProtocolMessageHandler.get(),
             m_pSession->playerProtocolMessageHandler.get(), m_pStoreHandler.get(), m_pTradeHandler.get()}) {
        const QMetaObject* pMeta = pHandler->metaObject();
        // Indices run through the inherited methods first, so starting at QObject's count leaves
        // out QObject's own and still covers any class between it and the handler.
        for (int index = QObject::staticMetaObject.methodCount(); index < pMeta->methodCount(); ++index) {
            const QMetaMethod method = pMeta->method(index);
            // Sends are known by their name alone: a handler's signal is watched only if it begins
            // with "send". A new outgoing signal needs that prefix to be covered.
            if (method.methodType() == QMetaMethod::Signal && method.name().startsWith("send"))
                sends.watch(pHandler, method);
        }
    }
    const auto sent = [&sends] { return sends.sent; };
    for (const TKind& kind : all) {
        SCOPED_TRACE(kind.name);
        int acted = 0;
        const std::shared_ptr<TDialogControllerBase> pDialog = kind.make(acted);
        int published = 0;
        // Counts every published action, including those which the filters of some rows leave out:
        // after the session's end not even a request for data may go.
        QObject::connect(pDialog.get(), &TDialogControllerBase::publishGameAction, [&published] { ++published; });
        const auto endItsSessionAndClose = [&] {
            // Expects that no session is running when it is called, and leaves the next one
            // running with the dialog closed. The explicit close is for the kinds that outlast
            // their session.
            beginDialogSession();
            kind.ask(*pDialog);
            ASSERT_TRUE(pDialog->isShown());
            endDialogSession();
            pDialog->close();
            beginDialogSession();
            // The counters are cleared last, because asking, ending and closing may all publish or
            // send something rightly.
            acted = 0;
            published = 0;
            sends.sent = 0;
        };
        endItsSessionAndClose();
        // The name comes with its namespaces and is cut to its last part, the form the source
        // search yields: "orvan::gamewindow::TQuestLogController" becomes "TQuestLogController".
        swept.insert(QString::fromLatin1(pDialog->metaObject()->className()).section(QStringLiteral("::"), -1));
        // After each call: whether it opened the dialog anew (in this
        // session, so what it asks for is its own), else that nothing went.
        const auto checkNothingWent = [&](const QByteArray& what) {
            // A call that opens the dialog anew is no late answer, so its counts are not judged.
            // The running session is ended first, as the lambda begins its own, and the dialog is
            // brought back to the late state for the next call.
            if (pDialog->isShown()) {
                endDialogSession();
                endItsSessionAndClose();
                return;
            }
            EXPECT_EQ(published, 0) << what.toStdString() << ": a late call published a game action";
            EXPECT_EQ(sent(), 0) << what.toStdString() << ": a late call reached a handler's send";
            EXPECT_EQ(acted, 0) << what.toStdString() << ": a late call set off its answer";
            // Cleared after each check, so that one call's send is not reported again for every
            // call after it.
            published = 0;
            acted = 0;
            sends.sent = 0;
        };
        // What QML reaches: the dialog's slots, invokables and writable
        // properties, and those of the objects its properties hand out (the
        // rows of its lists).
        std::vector<QPointer<QObject>> reached{pDialog.get()};
        // A value made anew for each read and handed to QML's collector has
        // no owner here but this test.
        std::vector<std::unique_ptr<QObject>> madeForTheRead;
        const QMetaObject* pDialogMeta = pDialog->metaObject();
        // Starts behind the base's properties, so only those that the dialog's own classes add are
        // read.
        for (int index = TDialogControllerBase::staticMetaObject.propertyCount(); index < pDialogMeta->propertyCount();
             ++index) {
            const QVariant value = pDialogMeta->property(index).read(pDialog.get());
            // Gives null for a value that is no object, so numbers and texts fall through here.
            if (QObject* pObject = value.value<QObject*>()) {
                reached.emplace_back(pObject);
                // Both conditions are needed before the test takes the object over: one with a
                // parent is deleted by that parent, and one without JavaScript ownership belongs
                // to some C++ owner, so deleting it here as well would free it twice.
                if (pObject->parent() == nullptr &&
                    QQmlEngine::objectOwnership(pObject) == QQmlEngine::JavaScriptOwnership)
                    madeForTheRead.emplace_back(pObject);
            }
            // List entries are only watched and not owned. The walk goes one level deep: the
            // properties of the objects found here are written to, but objects those hand out are
            // not added.
            for (QObject* pObject : value.value<QList<QObject*>>())
                reached.emplace_back(pObject);
        }
        for (const QPointer<QObject>& pObject : reached) {
            // An earlier call may have deleted this object, for example a row of a list that was
            // rebuilt when the dialog was opened again. The QPointer is null then.
            if (!pObject)
                continue;
            const QMetaObject* pMeta = pObject->metaObject();
            // Sets where the walk starts. For the dialog the base's own methods are left out, for
            // any other object just those of QObject, so that deleteLater() is not among the
            // calls.
            const QMetaObject& own =
                pObject == pDialog.get() ? TDialogControllerBase::staticMetaObject : QObject::staticMetaObject;
            // The object is checked again in every round, since the method just called may have
            // destroyed it.
            for (int index = own.methodCount(); index < pMeta->methodCount() && pObject; ++index) {
                const QMetaMethod method = pMeta->method(index);
                // Signals must stay out: the test would emit them itself, and one that a row
                // counts, such as confirmPurchase, would raise acted without any late answer
                // having got through.
                if (method.methodType() == QMetaMethod::Signal || method.methodType() == QMetaMethod::Constructor ||
                    method.access() != QMetaMethod::Public)
                    continue;
                TDefaultArguments arguments(method);
                // One whose parameters no meta type makes is not called from
                // QML either.
                if (!arguments.complete)
                    continue;
                try {
                    // A call that Qt could not make is a failure of its own. Otherwise a method
                    // that never ran would pass the check below without having been tried.
                    EXPECT_TRUE(arguments.invoke(*pObject, method)) << method.methodSignature().toStdString();
                } catch (const std::exception&) {
                    // A native operation that refuses a made-up argument (a
                    // tab's foreign context): it sent nothing, as checked.
                }
                // Outside the try block, so a method that threw is checked as well: it may have
                // sent something before it gave up.
                checkNothingWent(method.methodSignature());
            }
            // Writing a property is the other way in from QML, as a setter can send just as a slot
            // can. The object is checked in each round here too.
            for (int index = own.propertyCount(); index < pMeta->propertyCount() && pObject; ++index) {
                const QMetaProperty property = pMeta->property(index);
                if (!property.isWritable())
                    continue;
                // Another value than the one it has: a switch flips.
                QVariant value = property.read(pObject);
                // Picks a value that differs, since a setter may do nothing when it is given the
                // one it has: true becomes false, 3 becomes 4, "abc" becomes empty and an empty
                // text becomes a space. Bool comes first because it converts to int too, and texts
                // are kept out of the number branch because QVariant can convert them as well.
                // Other types are written back as they were read.
                if (value.type() == QVariant::Bool)
                    value = !value.toBool();
                else if (value.canConvert<int>() && value.type() != QVariant::String)
                    value = value.toInt() + 1;
                else if (value.type() == QVariant::String)
                    value = value.toString().isEmpty() ? QStringLiteral(" ") : QString();
                property.write(pObject, value);
                checkNothingWent(property.name());
            }
        }
        // Ends the session that was left running for the calls, so the next kind begins without
        // one.
        endDialogSession();
    }
    // Goes one way only: each class found in the sources needs a row, while the swept ones may
    // include others, such as the message dialog, which is bound by its maker. The count is 0 or
    // 1, as swept is a set. A new self-binding dialog fails here until it gets a row in one of the
    // two tables.
    for (const QString& className : sessionBoundClassesOfTheTree())
        EXPECT_EQ(swept.count(className), 1U)
            << className.toStdString() << " binds itself to its session and has no kind here";
}

} // namespace
} // namespace orvan::gamewindow::test

#include "lateanswers_test.moc"
