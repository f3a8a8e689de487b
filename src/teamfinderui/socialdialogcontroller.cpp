/*
 * Runs the social dialog's window, its tab pages and a separate error notice. Game actions and QML
 * requests for a tab end in switchTab, which hides the page being left, shows the new one and
 * announces the change. The session, premium time and map data given to the controller are passed
 * on to the pages that use them. Friends pages have to be installed before the session arrives,
 * because setGameSession is the step that hands it to them. The account search page is reached by
 * signal and slot names through Qt's meta-object.
 */
#include "teamfinderui/socialdialogcontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/sessiondialogtabpage.h"
#include "input/gameaction.h"
#include "input/socialgameactions.h"
#include "shared/logging/slotborder.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinderui/teamfinderuilogging.h"
#include "teamfinderui/teampagecontrollers.h"

namespace orvan::gamewindow {
namespace {

// Stands in for a friends page until installFriendsPages hands the friends
// area's pages over (the client does as it builds the game window): shows
// nothing and sends nothing.
class TPlaceholderSocialPage : public ISessionDialogTabPage
{
public:
    using ISessionDialogTabPage::ISessionDialogTabPage;
    void setGameSession(std::shared_ptr<game::IGameSession>) override {}
    void showDialogTab() override {}
    void onDialogTabHidden() override {}
};

constexpr int openSocialDialogType = 278;
constexpr int searchAccountType = 279;

} // namespace

TSocialDialogController::TSocialDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_MessageDialog(pEngine, pParentItem)
{
    // Every friends tab gets a placeholder, so m_FriendsPages holds no null after construction and
    // the loops and getters can use its entries unchecked. The pages have the dialog as QObject
    // parent and are deleted with it.
    for (ISessionDialogTabPage*& pPage : m_FriendsPages) {
        pPage = new TPlaceholderSocialPage(this);
        joinPage(pPage);
    }
    m_pJoinPage = new TTeamJoinPageController(this);
    joinPage(m_pJoinPage);
    m_pAssemblePage = new TTeamAssemblePageController(pEngine, pParentItem, this);
    joinPage(m_pAssemblePage);
    m_MessageDialog.setCloseOnClick(true);
    // Friends and teams are one session's; the error notice outlives the
    // dialog it may close, but not the session.
    setSessionBound(true);
    m_MessageDialog.setSessionBound(true);
}

TSocialDialogController::~TSocialDialogController()
{
    // The friends handler and the premium storage are shared and can outlive the dialog. Their
    // signals must not reach it while its members are being destroyed.
    m_Connections.disconnectAll();
    disconnect(m_PremiumConnection);
}

void TSocialDialogController::joinPage(ISessionDialogTabPage* pPage)
{
    publishAnswersOf(pPage, &ISessionDialogTabPage::publishGameAction, "a social page");
}

// Replaces pages one by one and keeps the present page where an entry is null. A new page gets no
// session here. The page properties are CONSTANT, so QML need not notice a replacement made after
// the window is built.
void TSocialDialogController::installFriendsPages(const TFriendsPages& pages)
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i])
            continue;
        // The old page is deleted before the new one is stored, so an entry must not be the page
        // already in that place.
        delete m_FriendsPages[i];
        m_FriendsPages[i] = pages[i];
        pages[i]->setParent(this);
        joinPage(pages[i]);
    }
    // The account search page tells when its back button shows and takes the
    // dialog's back button; both by name, as its class lives with the friends.
    QObject* pSearch = m_FriendsPages[2];
    // Entry 2 may have been null and left a placeholder here, so each name is looked up before it
    // is connected.
    if (pSearch->metaObject()->indexOfSignal("showBackButton(bool)") >= 0)
        connect(pSearch, SIGNAL(showBackButton(bool)), this, SLOT(onShowBackButton(bool)));
    if (pSearch->metaObject()->indexOfSlot("onBackButtonPressed()") >= 0)
        connect(this, SIGNAL(backButtonClicked()), pSearch, SLOT(onBackButtonPressed()));
    m_bFriendsPagesInstalled = true;
}

ISessionDialogTabPage* TSocialDialogController::page(EDialogTab tab) const
{
    switch (tab) {
    case FriendList:
    case Invites:
    case AccountSearch:
    case Badges:
    case FriendsConfiguration:
        // The friends tabs are numbered without gaps from FriendList, so AccountSearch gives 3 - 1
        // = 2, the third array entry.
        return m_FriendsPages[static_cast<std::size_t>(tab - FriendList)];
    case JoinTeam:
        return m_pJoinPage;
    case AssembleTeam:
        return m_pAssemblePage;
    default:
        return nullptr;
    }
}

QObject* TSocialDialogController::friendListController() const
{
    return m_FriendsPages[0];
}
QObject* TSocialDialogController::invitesController() const
{
    return m_FriendsPages[1];
}
QObject* TSocialDialogController::accountSearchController() const
{
    return m_FriendsPages[2];
}
QObject* TSocialDialogController::badgesController() const
{
    return m_FriendsPages[3];
}
QObject* TSocialDialogController::configurationController() const
{
    return m_FriendsPages[4];
}
QObject* TSocialDialogController::joinTeamController() const
{
    return m_pJoinPage;
}
QObject* TSocialDialogController::assembleTeamController() const
{
    return m_pAssemblePage;
}

void TSocialDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // The previous session's handler is cut off first, so its errors can no longer open notices
    // during the new session.
    m_Connections.disconnectAll();
    for (std::size_t i = 0; i < m_FriendsPages.size(); ++i)
        m_FriendsPages[i]->setGameSession(pSession);
    m_pJoinPage->setGameSession(pSession);
    m_pAssemblePage->setGameSession(pSession);
    // Moved last, as the calls above still need the pointer. A null session has been passed to the
    // pages too before the early return.
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pFriends = m_pSession->getFriendsProtocolMessageHandler()) {
        m_Connections.add(connect(pFriends.get(), &friends::TFriendsProtocolMessageHandler::cannotUseFriendSystemError,
                                  this, &TSocialDialogController::onCannotUseFriendSystemError));
        m_Connections.add(connect(pFriends.get(), &friends::TFriendsProtocolMessageHandler::genericFriendSystemError,
                                  this, &TSocialDialogController::onGenericFriendSystemError));
    }
}

void TSocialDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage)
{
    disconnect(m_PremiumConnection);
    m_pJoinPage->setPremiumTimeStorage(pStorage);
    m_pAssemblePage->setPremiumTimeStorage(pStorage);
    m_pPremiumTimeStorage = std::move(pStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TSocialDialogController::premiumTimeChanged);
    // Sent even for a null storage, because losing the storage turns hasPremium to false and
    // bindings have to read it again.
    emit premiumTimeChanged();
}

void TSocialDialogController::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage)
{
    m_pJoinPage->setCyclopediaMapStaticDataStorage(pStorage);
    m_pAssemblePage->setCyclopediaMapStaticDataStorage(std::move(pStorage));
}

bool TSocialDialogController::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TSocialDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// Given the current tab, this hides its page and shows it again; a tab without a page is stored as
// NoTabInitialState. While the pages run their hide and show code, m_Tab still holds the old tab.
void TSocialDialogController::switchTab(EDialogTab tab)
{
    if (ISessionDialogTabPage* pOld = page(m_Tab))
        pOld->hideDialogTab();
    if (ISessionDialogTabPage* pNew = page(tab))
        pNew->showDialogTab();
    else
        tab = NoTabInitialState;
    m_Tab = tab;
    emit dialogTabChanged();
}

void TSocialDialogController::showDialog(EDialogTab Tab)
{
    ::shared::runLoggingExceptions(lcSocialDialog, "showing the social dialog", [&] {
        // Closing first hides the current tab and takes down a window that is already open. The
        // tab is switched last, so its page is shown when the new QML object exists.
        close();
        createQmlObject();
        show();
        switchTab(Tab);
    });
}

void TSocialDialogController::close()
{
    // The page is hidden before the window goes. Otherwise it would go on as the shown one and
    // m_Tab would keep its old value.
    switchTab(NoTabInitialState);
    TDialogControllerBase::close();
}

void TSocialDialogController::closeDialog()
{
    close();
}

void TSocialDialogController::requestClose()
{
    close();
}

void TSocialDialogController::requestTabSwitch(EDialogTab NewTab)
{
    answer("switching the social dialog's tab", [&] {
        // Choosing the current tab again must not hide and reshow its page, which switchTab would
        // do.
        if (NewTab == m_Tab)
            return;
        switchTab(NewTab);
        emit buttonVisibleChanged();
    });
}

void TSocialDialogController::signalBackButtonClicked()
{
    answer("the back button", [&] { emit backButtonClicked(); });
}

void TSocialDialogController::onRefreshButtonClicked()
{
    answer("refreshing the team list", [&] {
        if (!m_pSession || !hasPremium())
            return;
        if (const auto pHandler = m_pSession->getTeamFinderProtocolMessageHandler())
            pHandler->requestTeamList();
    });
}

void TSocialDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcSocialDialog, "a social game action", [&] {
        if (!pGameAction)
            return;
        if (pGameAction->type() == openSocialDialogType) {
            const auto* pOpen = dynamic_cast<const input::TGameActionOpenSocialDialog*>(pGameAction.get());
            const qint32 value = pOpen ? pOpen->getTab() : 0;
            // The action counts tabs from 0 and the enum from 1, so 5 becomes 6, JoinTeam. Values
            // such as -1 or 7 open FriendList, and so does a failed cast, whose 0 becomes 1.
            showDialog(value >= 0 && value <= 6 ? static_cast<EDialogTab>(value + 1) : FriendList);
        } else if (pGameAction->type() == searchAccountType) {
            switchTab(AccountSearch);
        } else {
            return;
        }
        // The account search page starts its search on action 279.
        QObject* pSearch = m_FriendsPages[2];
        // Both action types get here, after the tab has been switched. indexOfSlot compares the
        // signature as text, so the slot has to be declared with exactly this fully qualified
        // type; otherwise the call is skipped.
        if (pSearch->metaObject()->indexOfSlot("handleGameAction(std::shared_ptr<orvan::input::IGameAction>)") >= 0)
            QMetaObject::invokeMethod(pSearch, "handleGameAction", Qt::DirectConnection,
                                      Q_ARG(std::shared_ptr<orvan::input::IGameAction>, pGameAction));
    });
}

void TSocialDialogController::onTopDialogShown()
{
    TDialogControllerBase::onTopDialogShown();
    // The account search page reloads the character it shows, by name as
    // its class lives with the friends.
    QObject* pSearch = m_FriendsPages[2];
    if (m_Tab == AccountSearch && pSearch->property("showCharacterInfo").toBool() &&
        pSearch->metaObject()->indexOfSlot("refreshCurrentCharacterInfo()") >= 0)
        QMetaObject::invokeMethod(pSearch, "refreshCurrentCharacterInfo", Qt::DirectConnection);
}

void TSocialDialogController::onShowBackButton(bool Value)
{
    if (Value == m_bBackButtonVisible)
        return;
    m_bBackButtonVisible = Value;
    emit buttonVisibleChanged();
}

void TSocialDialogController::onCannotUseFriendSystemError()
{
    ::shared::runLoggingExceptions(
        lcSocialDialog, "the friend system's error for an account without a main character", [&] {
            m_MessageDialog.showMessage(qtTrId("error"), qtTrId("friends_function_not_available"),
                                        TMessageDialogButton::okButtons());
            close();
        });
}

void TSocialDialogController::onGenericFriendSystemError(const QString& Text)
{
    ::shared::runLoggingExceptions(lcSocialDialog, "the friend system's error", [&] {
        // Unlike the error above, this one leaves the social dialog open and shows the handler's
        // text as received.
        m_MessageDialog.showMessage(qtTrId("error"), Text, TMessageDialogButton::okButtons());
    });
}

} // namespace orvan::gamewindow
