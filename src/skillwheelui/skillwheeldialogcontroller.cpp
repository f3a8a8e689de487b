/*
 * Runs the skill wheel dialog: it opens, switches and closes two tab pages in answer to game
 * actions, page signals and button clicks, and asks its own questions through one message dialog.
 * m_DialogTab names the page that shows; setDialogTab hides the old page before it shows the new
 * one, and close sets it back to NoTabInitialState. The wheel being edited lives in the storage of
 * the session, which close empties, so whatever is to be kept must be saved before. A session has
 * to be set first, as openOnTab does nothing without one.
 */
#include "skillwheelui/skillwheeldialogcontroller.h"

#include "creatures/creature.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/logging/slotborder.h"
#include "skillwheel/skillwheelgameactions.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/gematelierpagecontroller.h"
#include "skillwheelui/skillwheellogging.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "skillwheelui/skillwheelpresetdialogcontroller.h"
#include "skillwheelui/skillwheelui.h"

namespace orvan::gamewindow {
namespace {

namespace sw = ::skillwheel;
using TButton = TMessageDialogButton;
using input::EGameActionType;

} // namespace

TSkillWheelDialogController::TSkillWheelDialogController(const QString& plannerLinkPrefix, QQmlEngine* pEngine,
                                                         QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    // These three objects are held by raw pointers and deleted in the destructor.
    m_pWheelPage = new TSkillWheelPageController(plannerLinkPrefix, pEngine, pParentItem);
    m_pGemAtelierPage = new TGemAtelierPageController(pEngine, pParentItem);
    m_pMessageDialog = new TMessageDialogController(pEngine, pParentItem);
    // With this dialog as its owner, the message dialog is among those that
    // closeDialogsOwnedBy(this) closes.
    m_pMessageDialog->setOwner(this);
    m_pMessageDialog->setSessionBound(true);
    m_pMessageDialog->setCloseOnClick(true);
    // A single shot limits the skip in time: if the expected opening does not come within the
    // window, the flag is cleared and a later opening shows normally.
    m_SkipTimer.setInterval(skipWindowMilliseconds);
    m_SkipTimer.setSingleShot(true);

    connect(m_pMessageDialog, &TMessageDialogController::acceptClicked, this,
            &TSkillWheelDialogController::onMessageDialogAcceptClicked);
    connect(m_pMessageDialog, &TMessageDialogController::discardClicked, this,
            &TSkillWheelDialogController::onMessageDialogDiscardClicked);
    connect(&m_SkipTimer, &QTimer::timeout, this, [this] { clearSkip(); });
    publishAnswersOf(m_pWheelPage, &TSkillWheelPageController::publishGameAction, "a skill wheel page");
    connect(m_pWheelPage, &TSkillWheelPageController::closeConfirmed, this, [this] { close(); });
    connect(m_pWheelPage, &TSkillWheelPageController::preapareToSkipNextOpenForOwnPlayer, this, [this] {
        m_bSkipNextOpen = true;
        // Starting a running timer restarts it, so a second signal extends the window.
        m_SkipTimer.start();
    });
    connect(m_pWheelPage, &TSkillWheelPageController::requestShowGemAtelier, this,
            &TSkillWheelDialogController::onRequestShowGemAtelier);
    publishAnswersOf(m_pGemAtelierPage, &TGemAtelierPageController::publishGameAction, "a skill wheel page");
}

TSkillWheelDialogController::~TSkillWheelDialogController()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "the skill wheel dialog's end", [&] { close(); });
    // close() above still needs the pages, the session and its storage, so it runs before they are
    // released. Stopping the timer here keeps it from firing during the rest of the teardown.
    clearSkip();
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage.reset();
    m_pSession.reset();
    delete m_pMessageDialog;
    delete m_pGemAtelierPage;
    delete m_pWheelPage;
}

QObject* TSkillWheelDialogController::wheelPageControllerObject() const
{
    return m_pWheelPage;
}

QObject* TSkillWheelDialogController::gemAtelierPageControllerObject() const
{
    return m_pGemAtelierPage;
}

void TSkillWheelDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Only stored here. The skill wheel storage is looked up from the session at each use, so a
    // new session takes effect at the next call.
    m_pSession = std::move(pSession);
}

void TSkillWheelDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage)
{
    // The old storage is disconnected first, or its changes would still be reported after the
    // switch. A null storage is allowed and counts as not premium; the signal at the end makes QML
    // read the state again in either case.
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TSkillWheelDialogController::premiumStatusChanged);
    emit premiumStatusChanged();
}

bool TSkillWheelDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TSkillWheelDialogController::createQmlObject()
{
    // The QML item is created once; a call while it exists does nothing.
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/SkillWheelDialog.qml")));
}

void TSkillWheelDialogController::closeSubDialogs()
{
    // A question belongs to whoever opened it, so the dialog and both pages are asked in turn.
    closeDialogsOwnedBy(this);
    closeDialogsOwnedBy(m_pWheelPage);
    closeDialogsOwnedBy(m_pGemAtelierPage);
}

void TSkillWheelDialogController::clearSkip()
{
    // Timer and flag are cleared together, so that no old timeout is left to end a skip begun
    // later.
    m_SkipTimer.stop();
    m_bSkipNextOpen = false;
}

void TSkillWheelDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "showing the skill wheel", [&] {
        // Open questions are closed even when the dialog item already exists and nothing else is
        // done.
        closeSubDialogs();
        if (dialogItem())
            return;
        createQmlObject();
        show();
    });
}

void TSkillWheelDialogController::close()
{
    // Its own questions go with it in the base's close; those of the page
    // that shows go as the page is hidden.
    if (m_DialogTab == Wheel)
        m_pWheelPage->hideDialogTab();
    else if (m_DialogTab == GemAtelier)
        m_pGemAtelierPage->hideDialogTab();
    // The tab is reset only after it has told which page to hide. Without the reset, the next
    // opening on the same tab would return early in setDialogTab and never show its page.
    m_DialogTab = NoTabInitialState;
    emit dialogTabChanged();
    TDialogControllerBase::close();
    m_pWheelPage->clearData();
    // This drops the edited wheel together with the server's. Callers that must not lose changes
    // act before: OK saves first, and requestClose checks for changes.
    if (const auto pStorage = skillWheelStorageOf(m_pSession)) {
        pStorage->clearServerSkillWheel();
        pStorage->clearCurrentSkillWheel();
    }
}

void TSkillWheelDialogController::closeDialog()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "closing the skill wheel", [&] { close(); });
}

void TSkillWheelDialogController::requestClose()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "the skill wheel's close button", [&] {
        const auto pStorage = m_pWheelPage->storage();
        // With unsaved changes the wheel page takes over, and its closeConfirmed signal leads back
        // to close(). Without a storage there is nothing to lose and the dialog closes at once.
        if (pStorage && pStorage->isCurrentSkillWheelChanged())
            m_pWheelPage->requestClose();
        else
            close();
    });
}

void TSkillWheelDialogController::setDialogTab(EDialogTab tab)
{
    // Asking for the tab that shows does nothing: the page is neither hidden nor shown again.
    if (tab == m_DialogTab)
        return;
    if (m_DialogTab == Wheel)
        m_pWheelPage->hideDialogTab();
    else if (m_DialogTab == GemAtelier)
        m_pGemAtelierPage->hideDialogTab();
    if (tab == Wheel) {
        // Set before showDialogTab so that it is in place when the page shows. It applies only
        // when coming from the gem atelier, not on a fresh opening.
        if (m_DialogTab == GemAtelier)
            m_pWheelPage->setSkipNextRefresh(true);
        m_pWheelPage->showDialogTab();
    } else if (tab == GemAtelier) {
        m_pGemAtelierPage->showDialogTab();
    } else {
        // Any other value becomes NoTabInitialState, and no page shows.
        tab = NoTabInitialState;
    }
    m_DialogTab = tab;
    emit dialogTabChanged();
}

void TSkillWheelDialogController::requestTabSwitch(int Tab)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "switching the skill wheel's tab", [&] {
        if (Tab == m_DialogTab)
            return;
        // QML passes a plain int. It is cast only after it has matched one of the two tabs, so
        // m_DialogTab never holds a value outside the enum.
        setDialogTab(Tab == Wheel || Tab == GemAtelier ? static_cast<EDialogTab>(Tab) : NoTabInitialState);
    });
}

void TSkillWheelDialogController::openOnTab(EDialogTab tab)
{
    if (!m_pSession)
        return;
    const auto pStorage = skillWheelStorageOf(m_pSession);
    // The skip applies only to the local player's own wheel; an opening for another player shows
    // despite the flag.
    const bool suppress = m_bSkipNextOpen && pStorage && pStorage->isLocalPlayer();
    if (!isShown() && !suppress) {
        showDialog();
        m_pWheelPage->clearSelection();
    }
    // Opening the wheel tab starts again from the server's wheel, even if the dialog already
    // shows. This comes before setDialogTab so that the page shows that wheel. Opening the gem
    // atelier leaves the edited wheel as it is.
    if (tab == Wheel)
        m_pWheelPage->useServerSkillWheelAsCurrent();
    setDialogTab(tab);
    // One opening uses up the skip, whether or not it was held back.
    clearSkip();
}

void TSkillWheelDialogController::onOkClicked()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "the skill wheel's OK", [&] {
        // Saving has to come first, because close() clears the current wheel.
        m_pWheelPage->requestSaveCurrentPreset();
        close();
    });
}

void TSkillWheelDialogController::onApplyClicked()
{
    m_pWheelPage->requestSaveCurrentPreset();
}

void TSkillWheelDialogController::onResetClicked()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "resetting the skill wheel", [&] {
        // Reset acts on the tab that shows: the grid on the wheel tab, otherwise the gems.
        if (m_DialogTab == Wheel) {
            m_pWheelPage->restSkillGrid();
            return;
        }
        const auto pStorage = m_pGemAtelierPage->storage();
        auto wheel = pStorage ? pStorage->getCurrentSkillWheel() : std::nullopt;
        if (!wheel)
            return;
        // The wheel is a copy, so the emptied sockets count only once it is set back into the
        // storage. The rest of the wheel stays, and nothing is sent to the server here.
        wheel->gems = {};
        pStorage->setCurrentSkillWheel(*wheel);
    });
}

void TSkillWheelDialogController::getPremiumClicked()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "the skill wheel's store button", [&] {
        publishAnswer("getting premium",
                      std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
        // Closing goes through requestClose, so unsaved changes still lead to the wheel page's
        // question.
        requestClose();
    });
}

void TSkillWheelDialogController::requestCopyExportCodeToClipboarClicked()
{
    m_pWheelPage->requestCopyExportCodeToClipboard();
}

void TSkillWheelDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pAction)
{
    if (!pAction)
        return;
    ::shared::runLoggingExceptions(lcSkillWheelDialog, QStringLiteral("game action %1").arg(pAction->type()), [&] {
        switch (pAction->type()) {
        case input::toNumber(EGameActionType::ShowSkillWheel):
            // An open dialog stays on its tab; only one without a tab goes to the wheel.
            openOnTab(m_DialogTab == NoTabInitialState ? Wheel : m_DialogTab);
            break;
        case input::toNumber(EGameActionType::SkillWheelNotAvailable):
            // Both messages share one dialog. The purpose is what the click handlers go by, so it
            // is set before the message shows.
            m_pMessageDialog->setPurpose(NoWheel);
            m_pMessageDialog->showMessage(qtTrId("info"), qtTrId("skill_wheel_warning_no_skill_wheel").arg(51),
                                          TButton::okButtonsReportingCancel());
            break;
        case input::toNumber(EGameActionType::ShowSkillWheelPreview):
            // Accepting this offer leads to requestSkillWheelPreview; discarding it does nothing
            // further.
            m_pMessageDialog->setPurpose(NoWheelPreviewOffered);
            m_pMessageDialog->showMessage(
                qtTrId("info"),
                qtTrId("skill_wheel_warning_no_skill_wheel").arg(51) +
                    qtTrId("skill_wheel_warning_no_skill_wheel_show_preview_part").arg(qtTrId("ok")),
                TButton::okCancelButtons());
            break;
        case input::toNumber(EGameActionType::OpenOwnSkillWheel):
            // Ends the skip, so that the ShowSkillWheel that follows is not held back.
            clearSkip();
            break;
        case input::toNumber(EGameActionType::SelectAtelierGem): {
            // The number alone does not prove the class of the action, so one of another class is
            // ignored.
            const auto pSelect = std::dynamic_pointer_cast<input::gameactions::TSelectAtelierGemGameAction>(pAction);
            if (!pSelect)
                break;
            // The tab is opened before the gem is selected. If the atelier already shows, only the
            // selection changes.
            if (m_DialogTab != GemAtelier)
                openOnTab(GemAtelier);
            m_pGemAtelierPage->selectGem(pSelect->getValue());
            break;
        }
        default:
            break;
        }
    });
}

void TSkillWheelDialogController::requestSkillWheelPreview()
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "the skill wheel's preview", [&] {
        const auto pStorage = skillWheelStorageOf(m_pSession);
        if (!m_pSession || !pStorage)
            return;
        QString name = qtTrId("skill_wheel_dialog_name_dummy");
        int vocation = 0;
        // The creature is held weakly and may be gone. Then the placeholder name and vocation 0
        // stay.
        if (const auto pCreature = m_pSession->getPlayerCreature().lock()) {
            name = pCreature->displayName();
            // A vocation without a wheel shows nothing; the conversion says
            // why in the log.
            vocation = sw::TransformCreatureToSkillWheelVocation(pCreature->vocation());
        }
        // The preview must be in the storage before ShowSkillWheel is published, since handling
        // that action opens the dialog on the stored wheel.
        pStorage->setPreviewSkillWheel(name, vocation);
        publishRequest(std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ShowSkillWheel));
    });
}

void TSkillWheelDialogController::onMessageDialogAcceptClicked()
{
    // Accepting the plain notice without an offer has no effect here.
    if (m_pMessageDialog->purpose() == NoWheelPreviewOffered)
        requestSkillWheelPreview();
}

void TSkillWheelDialogController::onMessageDialogDiscardClicked()
{
    // Only the notice that there is no wheel closes the dialog; declining the preview leaves it as
    // it is.
    if (m_pMessageDialog->purpose() == NoWheel)
        closeDialog();
}

void TSkillWheelDialogController::onRequestShowGemAtelier(std::optional<int> GemId)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "opening the gem atelier", [&] {
        openOnTab(GemAtelier);
        // Without an id the atelier opens and the selection is left alone. The optional keeps gem
        // id 0 apart from no gem.
        if (GemId)
            m_pGemAtelierPage->selectGem(*GemId);
    });
}

} // namespace orvan::gamewindow
