/*
 * Opens and closes the prey dialog, moves between its two pages and supplies the totals its QML
 * shows. An open action reaches showDialog, which closes what is open, checks that the dialog may
 * be shown, creates the QML item, shows it and switches to the wanted tab. The storages and signal
 * connections belong to the current session and are exchanged in onGameSessionChanged, while the
 * pages and message dialogs last as long as the controller. The active tab ties the steps
 * together, because it decides which page is hidden next.
 */
#include "preyui/preydialogcontroller.h"

#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/storeopenparameters.h"
#include "prey/preyhandlers.h"
#include "prey/preystorage.h"
#include "preyui/preyhuntingtaskspagecontroller.h"
#include "preyui/preypreypagecontroller.h"
#include "preyui/preyuilogging.h"
#include "shared/logging/slotborder.h"

#include <QColor>

#include <algorithm>
#include <limits>

namespace orvan::gamewindow {

namespace {

constexpr qint32 resourceBankGold = 0;
constexpr qint32 resourceInventoryGold = 1;
constexpr qint32 resourcePreyWildcards = 10;
constexpr qint32 resourceHuntingTaskTokens = 50;

int asQmlAmount(std::uint32_t amount)
{
    // QML's int is signed, so larger amounts are capped instead of turning negative: 3,000,000,000
    // becomes 2,147,483,647.
    return static_cast<int>(std::min<std::uint32_t>(amount, std::numeric_limits<int>::max()));
}

} // namespace

// Makes a new action on each call and sends nothing itself; the caller publishes it.
std::shared_ptr<input::IGameAction> makeOpenStoreForPreyWildcards()
{
    store::TStoreOpenParameters parameters;
    parameters.kind = 3;
    parameters.kind1Value = -1;
    parameters.kind3Value = 1;
    return std::make_shared<input::TGameActionOpenStore>(parameters);
}

// The options parameter is moved into the member first, so the pages must be built from
// m_pClientOptions; the parameter is empty by then.
TPreyDialogController::TPreyDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                             QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pInfoDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pServerMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pPreyPage(std::make_unique<TPreyPreyPageController>(m_pClientOptions, pEngine, pParentItem))
    , m_pHuntingTasksPage(std::make_unique<TPreyHuntingTasksPageController>(m_pClientOptions, pEngine, pParentItem))
{
    // The prey slots and hunting tasks are one session's, as are its notices.
    setSessionBound(true);
    m_pInfoDialog->setSessionBound(true);
    m_pServerMessageDialog->setSessionBound(true);
    // The notices carry nothing but an OK button, so a click may close them too.
    m_pInfoDialog->setCloseOnClick(true);
    m_pServerMessageDialog->setCloseOnClick(true);
    // The pages' game actions are passed on through this controller. These connections do not
    // depend on the session and are kept in their own manager.
    m_PageConnections.add(
        publishAnswersOf(m_pPreyPage.get(), &TPreyPreyPageController::publishGameAction, "a prey page"));
    m_PageConnections.add(publishAnswersOf(m_pHuntingTasksPage.get(),
                                           &TPreyHuntingTasksPageController::publishGameAction, "a prey page"));
}

TPreyDialogController::~TPreyDialogController()
{
    // Connections go first, so that no signal reaches the controller while its pages are being
    // destroyed.
    m_SessionConnections.disconnectAll();
    m_PageConnections.disconnectAll();
    m_pHuntingTasksPage.reset();
    m_pPreyPage.reset();
}

QObject* TPreyDialogController::preyPageController() const
{
    return m_pPreyPage.get();
}

QObject* TPreyDialogController::huntingTasksPageController() const
{
    return m_pHuntingTasksPage.get();
}

int TPreyDialogController::preyWildcards() const
{
    // Without a storage the total is 0, which is what QML shows between sessions.
    return m_pPreyStorage ? asQmlAmount(m_pPreyStorage->getPreyWildcardAmount()) : 0;
}

int TPreyDialogController::preyHuntingTaskTokens() const
{
    return m_pHuntingTaskStorage ? asQmlAmount(m_pHuntingTaskStorage->getPreyHuntingTaskTokenAmount()) : 0;
}

void TPreyDialogController::hideActivePage()
{
    // Relies on m_ActiveTab still naming the old page and leaves it unchanged, so callers must
    // assign the new tab afterwards. With no active tab nothing happens.
    if (m_ActiveTab == PreyCreatures && m_pPreyPage)
        m_pPreyPage->hideDialogTab();
    else if (m_ActiveTab == HuntingTasks && m_pHuntingTasksPage)
        m_pHuntingTasksPage->hideDialogTab();
}

void TPreyDialogController::close()
{
    // Must run before the tab is cleared, or the page would never be told to hide.
    hideActivePage();
    m_ActiveTab = NoTabInitialState;
    emit activeTabChanged();
    TDialogControllerBase::close();
}

void TPreyDialogController::createQmlObject()
{
    // An existing item is kept, so calling this on every opening creates only one.
    if (dialogItem())
        return;
    createQmlObjectFromUrl(QUrl(QString::fromLatin1(qmlUrl)));
}

void TPreyDialogController::onGameSessionChanged(std::shared_ptr<game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
    // The old session's connections are cut before its storages are released and before new ones
    // are added; otherwise a second session would add to the first one's.
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pHuntingTaskStorage.reset();
    if (!m_pSession) {
        // The storages are gone, so both totals now read 0 and QML has to fetch them again.
        emit preyWildcardAmountChanged();
        emit preyHuntingTaskTokensAmountChanged();
        return;
    }
    m_pPreyStorage = m_pSession->getPreyStorage();
    m_pHuntingTaskStorage = m_pSession->getPreyHuntingTaskStorage();
    m_pPlayerData = m_pSession->getPlayerData();
    if (m_pPreyPage)
        m_pPreyPage->onGameSessionChanged(m_pSession);
    if (m_pHuntingTasksPage)
        m_pHuntingTasksPage->onGameSessionChanged(m_pSession);
    // Signal to signal: the storage's change is passed on unaltered, and QML then reads the total
    // through the getter.
    if (m_pPreyStorage)
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &prey::TPreyStorage::preyWildcardAmountChanged, this,
                                         &TPreyDialogController::preyWildcardAmountChanged));
    if (m_pHuntingTaskStorage)
        m_SessionConnections.add(connect(m_pHuntingTaskStorage.get(),
                                         &prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, this,
                                         &TPreyDialogController::preyHuntingTaskTokensAmountChanged));
    if (const auto pHandler = m_pSession->getPreyProtocolMessageHandler())
        m_SessionConnections.add(connect(pHandler.get(), &prey::TPreyProtocolMessageHandler::requestShowMessageDialog,
                                         this, &TPreyDialogController::onRequestShowMessageDialog));
    // The new storages may already hold amounts, and the connections report only later changes, so
    // both totals are announced once here.
    emit preyWildcardAmountChanged();
    emit preyHuntingTaskTokensAmountChanged();
}

void TPreyDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a game action for the prey dialog", [&] {
        const auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenPreyDialog>(pGameAction);
        // Other kinds of game action also arrive here and are passed over.
        if (!pOpen)
            return;
        // The action counts tabs from 0, the enum from 1: value 0 opens PreyCreatures (1), value 1
        // opens HuntingTasks (2). Other values open nothing and leave an open dialog as it is.
        if (pOpen->getValue() == 0)
            showDialog(PreyCreatures);
        else if (pOpen->getValue() == 1)
            showDialog(HuntingTasks);
    });
}

void TPreyDialogController::showDialog(EDialogTab Tab)
{
    ::shared::runLoggingExceptions(lcPreyUi, "opening the prey dialog", [&] {
        // Comes before the checks, so a refused opening also closes a dialog that was open. It
        // also clears the tab, so the switch below starts without an active page.
        close();
        if (!m_pPlayerData || !m_pPlayerData->hasReachedMain()) {
            m_pInfoDialog->showMessage(qtTrId("prey_need_to_reach_main_caption"),
                                       qtTrId("prey_need_to_reach_main_text"), TMessageDialogButton::okButtons());
            return;
        }
        // Until each slot has had its first report the page would show gaps, so only a status line
        // is sent.
        if (!m_pPreyStorage || !m_pPreyStorage->isPreyDataComplete()) {
            publishRequest(std::make_shared<input::TGameActionSetStatusLine>(qtTrId("prey_information_not_available"),
                                                                             QColor(240, 240, 240)));
            return;
        }
        // The item must exist before show(), and the page is switched in last.
        createQmlObject();
        show();
        switchTab(Tab);
        // One request per balance, sent only after a successful opening. The dialog does not wait
        // for the answers.
        for (const qint32 resource :
             {resourceBankGold, resourceInventoryGold, resourcePreyWildcards, resourceHuntingTaskTokens})
            publishRequest(std::make_shared<input::TGameActionRequestResourceBalance>(resource));
    });
}

void TPreyDialogController::switchTab(EDialogTab tab)
{
    // The old page is hidden before m_ActiveTab changes, since hideActivePage reads it.
    hideActivePage();
    if (tab == PreyCreatures && m_pPreyPage)
        m_pPreyPage->showDialogTab();
    else if (tab == HuntingTasks && m_pHuntingTasksPage)
        m_pHuntingTasksPage->showDialogTab();
    else
        tab = NoTabInitialState;
    m_ActiveTab = tab;
    emit activeTabChanged();
}

void TPreyDialogController::closeDialog()
{
    close();
}

void TPreyDialogController::requestClose()
{
    close();
}

void TPreyDialogController::closeButtonClicked()
{
    close();
    // Only the close button sends this, and after the closing is done; closeDialog and
    // requestClose close without it.
    emit dialogClosed();
}

void TPreyDialogController::getMorePreyWildcardsClicked()
{
    answer("the prey wildcards' store link", [&] { publishAnswer("more wildcards", makeOpenStoreForPreyWildcards()); });
}

void TPreyDialogController::requestTabSwitch(EDialogTab NewTab)
{
    answer("a prey dialog tab switch", [&] {
        // A click on the current tab does nothing; switchTab itself would hide the page and show
        // it again.
        if (NewTab != m_ActiveTab)
            switchTab(NewTab);
    });
}

void TPreyDialogController::onRequestShowMessageDialog(const QString& Message)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a prey message", [&] {
        // No check for an open prey dialog: a message is shown whenever the session's handler asks
        // for it.
        if (m_pServerMessageDialog)
            m_pServerMessageDialog->showMessage(qtTrId("info"), Message, TMessageDialogButton::okButtons());
    });
}

} // namespace orvan::gamewindow
