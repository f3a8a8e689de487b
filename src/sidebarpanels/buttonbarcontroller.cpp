/*
 * Turns clicks on the button bar into game actions and keeps the state that its QML reads. Click
 * slots build an action through publish, which emits publishGameAction, and the five nested button
 * controllers have their own signal forwarded to the same one. State comes back by other routes:
 * onWidgetVisible and onWidgetHidden set the pressed flags, handleGameAction follows the daily
 * reward, and the two connect methods swap the storages behind the highlights and the premium
 * status. The open state of the grid lives both in a member and in the character's sidebar
 * options, and setControlButtonsVisible keeps the two equal.
 */
#include "sidebarpanels/buttonbarcontroller.h"

#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "exaltation/exaltationstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactiontype.h"
#include "input/mapgameactions.h"
#include "skillwheel/skillwheelstorage.h"

#include <exception>

namespace orvan::gamewindow {

using orvan::input::EGameActionType;

namespace {

constexpr qint32 generalOptionsPage = 0;
constexpr qint32 buttonBarOptionsPage = 2;
// The cyclopedia's boss-slots tab.
constexpr qint32 bossSlotsTab = 7;

// The index of a widget type among the widget flags; -1 for a type the bar
// has no button for.
int widgetFlagIndex(int widgetType)
{
    // The position in this list is the index into m_WidgetVisible, so its order has to match the
    // accessors in the header: type 10 sits at position 7, which questTrackerVisible reads, and
    // type 23 at position 11, which imbuementTrackerVisible reads. A new widget type needs an
    // entry here, a larger flag array and an accessor for the new position.
    static constexpr std::array<int, 12> types{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 21, 23};
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (types[index] == widgetType)
            return int(index);
    }
    return -1;
}

// Keeps the order of the option list, since that is the order of the buttons in the grid. Null
// options give an empty list, and a repeated id gives a row each time it occurs.
std::vector<EButtonBarAction> buttonsFromOptions(const orvan::config::TClientOptions* pOptions)
{
    std::vector<EButtonBarAction> buttons;
    if (!pOptions)
        return buttons;
    // The cast to the enum checks nothing, so an id outside 0 to controlButtonCount - 1, for
    // example -1, has to be dropped before it.
    for (const qint32 id : pOptions->getControlButtonsOptions().enabledButtons) {
        if (id >= 0 && id < orvan::config::controlButtonCount)
            buttons.push_back(EButtonBarAction(id));
    }
    return buttons;
}

} // namespace

// The identifier goes out as a plain int, which QML can compare with the EButtons values; another
// role yields an invalid QVariant.
QVariant TButtonBarModel::getItemData(const EButtonBarAction& item, int role) const
{
    return role == buttonIdRole ? QVariant(int(item)) : QVariant();
}

QHash<int, QByteArray> TButtonBarModel::roleNames() const
{
    // Delegates bind to this text, so a rename here has to be made in the QML too; the compiler
    // won't notice a mismatch.
    return {{buttonIdRole, QByteArrayLiteral("buttonId")}};
}

TButtonBarController::TButtonBarController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
                                           std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                           std::shared_ptr<TDialogControllerBase> pSocialDialog)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pLogoutDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_SocialButton(std::move(pSocialDialog))
    , m_pModel(std::make_unique<TButtonBarModel>())
{
    setParent(pParent);
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &orvan::config::TClientOptions::buttonBarOptionsChanged, this,
                &TButtonBarController::onButtonOptionsChanged);
    // Connecting the signal does not call the slot, so the first fill is made by hand. With null
    // options the model starts empty and stays so.
    m_pModel->setItems(buttonsFromOptions(m_pClientOptions.get()));
    connect(m_pLogoutDialog.get(), &TMessageDialogController::buttonClicked, this,
            &TButtonBarController::onLogoutRequestConfirmedOrCanceled);
    m_pLogoutDialog->setSessionBound(true);
    m_pLogoutDialog->setCloseOnClick(true);
    // Signal is connected to signal, so whoever listens to the bar also gets the actions of these
    // five buttons. A further button controller has to join this list, or the bar won't pass its
    // actions on.
    for (TSidebarButtonControllerBase* pButton : std::initializer_list<TSidebarButtonControllerBase*>{
             &m_SocialButton, &m_NewsButton, &m_StoreButton, &m_CyclopediaButton, &m_BosstiaryButton})
        connect(pButton, &TSidebarButtonControllerBase::publishGameAction, this,
                &TButtonBarController::publishGameAction);
}

// The links are cut while the members still exist. QObject's own destructor would drop them too,
// but it runs after the members of this class are gone.
TButtonBarController::~TButtonBarController()
{
    QObject::disconnect(m_PremiumConnection);
    m_Connections.disconnectAll();
}

// Declared in the header but defined here, ahead of its first use, so it can be instantiated from
// this source file alone. The action is held by a shared_ptr, which lets several receivers keep
// it.
template <typename TAction, typename... TArguments>
void TButtonBarController::publish(TArguments&&... arguments)
{
    emit publishGameAction(std::make_shared<TAction>(std::forward<TArguments>(arguments)...));
}

QObject* TButtonBarController::buttonsModel() const
{
    return m_pModel.get();
}

// A missing storage counts as no premium, so until connectToPremiumTimeStorage supplies one the
// party button leads to the store.
bool TButtonBarController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TButtonBarController::setControlButtonsVisible(bool visible)
{
    if (visible == m_bControlButtonsVisible)
        return;
    // The member changes before the options are written. The write may raise
    // sidebarPanelsOptionsChanged, whose handler calls this method again; it then finds the value
    // already equal and stops at the check above.
    m_bControlButtonsVisible = visible;
    if (m_pSidebarOptions) {
        // The whole options record is read, one field changed and the record written back, so the
        // other panel settings survive. Without sidebar options the grid still opens and closes,
        // but nothing is stored.
        orvan::config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
        options.controlButtonsVisible = visible;
        m_pSidebarOptions->setSidebarPanelsOptions(options);
    }
    emit controlButtonsVisibleChanged();
}

// This is a request and leaves the pressed flag alone: the button changes its look when
// onWidgetVisible or onWidgetHidden reports what became of the widget.
void TButtonBarController::toggleWidget(qint32 widgetType)
{
    publish<orvan::input::TGameActionToggleWidget>(widgetType, quint8(255));
}

void TButtonBarController::onDropdownButtonClicked()
{
    setControlButtonsVisible(!m_bControlButtonsVisible);
}

void TButtonBarController::onSkillButtonClicked()
{
    toggleWidget(0);
}

void TButtonBarController::onBattleListButtonClicked()
{
    toggleWidget(1);
}

void TButtonBarController::onPartyListButtonClicked()
{
    if (hasPremiumStatus())
        toggleWidget(2);
    else
        // The store's premium-time category.
        publish<orvan::input::TGameActionOpenStore>(orvan::store::TStoreOpenParameters(0, 0));
}

void TButtonBarController::onVipWidgetButtonClicked()
{
    toggleWidget(3);
}

void TButtonBarController::onQuestLogButtonClicked()
{
    publish<orvan::input::gameactions::TGameActionSimple>(EGameActionType::ShowQuestlog);
}

void TButtonBarController::onQuestTrackerButtonClicked()
{
    toggleWidget(10);
}

void TButtonBarController::onBestiaryTrackerButtonClicked()
{
    toggleWidget(11);
}

void TButtonBarController::onBosstiaryTrackerButtonClicked()
{
    toggleWidget(12);
}

void TButtonBarController::onUnjustifiedPointsButtonClicked()
{
    toggleWidget(4);
}

void TButtonBarController::onPreyWidgetButtonClicked()
{
    toggleWidget(5);
}

void TButtonBarController::onPreyDialogButtonClicked()
{
    publish<orvan::input::TGameActionOpenPreyDialog>(0);
}

void TButtonBarController::onSpellListWidgetButtonClicked()
{
    toggleWidget(6);
}

void TButtonBarController::onOptionsButtonClicked()
{
    publish<orvan::input::TGameActionOpenOptionsMenuDialog>(generalOptionsPage);
}

// Asks and returns at once; the answer comes later through buttonClicked to
// onLogoutRequestConfirmedOrCanceled.
void TButtonBarController::onLogoutButtonClicked()
{
    m_pLogoutDialog->showMessage(qtTrId("warning"), qtTrId("buttonbar_logout_warning"),
                                 TMessageDialogButton::yesNoButtons());
}

void TButtonBarController::onLogoutRequestConfirmedOrCanceled(
    TMessageDialogButton::EMessageDialogButtonIdentifier Identifier)
{
    // Any identifier other than YES ends here without an action.
    if (Identifier == TMessageDialogButton::YES)
        publish<orvan::input::TGameActionQuitGame>(true);
}

void TButtonBarController::onRewardWallButtonClicked()
{
    publish<orvan::input::gameactions::TGameActionSimple>(EGameActionType::RequestOpenRewardWall);
}

void TButtonBarController::onAnalyticsSelectorWidgetButtonClicked()
{
    toggleWidget(21);
}

void TButtonBarController::onLenshelpButtonClicked()
{
    publish<orvan::input::gameactions::TGameActionSimple>(EGameActionType::ToggleLenshelp);
}

void TButtonBarController::onHighscoresDialogButtonClicked()
{
    publish<orvan::input::TGameActionOpenHighscoresDialog>();
}

void TButtonBarController::onExaltationForgeDialogButtonClicked()
{
    publish<orvan::input::gameactions::TGameActionSimple>(EGameActionType::OpenExaltationForgeDialog);
}

void TButtonBarController::onBossSlotsDialogButtonClicked()
{
    publish<orvan::input::TGameActionOpenCyclopedia>(bossSlotsTab);
}

void TButtonBarController::onSkillWheelDialogButtonClicked()
{
    publish<orvan::input::gameactions::TGameActionSimple>(EGameActionType::OpenOwnSkillWheel);
}

void TButtonBarController::onImbuementTrackerWidgetClicked()
{
    toggleWidget(23);
}

void TButtonBarController::onConfigureButtonsClicked()
{
    openButtonBarOptions();
}

// Shared by the configure button and the context menu entry, so both lead to the same options
// page.
void TButtonBarController::openButtonBarOptions()
{
    publish<orvan::input::TGameActionOpenOptionsMenuDialog>(buttonBarOptionsPage);
}

void TButtonBarController::onShowContextMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    if (!pMenu)
        return;
    // The menu object comes from a global getter and may still hold entries from an earlier use,
    // so it is emptied before the bar adds its own.
    pMenu->clearEntries();
    if (TContextMenuEntryItem* pEntry =
            pMenu->addEntry(qtTrId("buttonbarcontroller_contextmenu_manage_buttons"), QString()))
        connect(pEntry, &TContextMenuEntryItem::triggered, this, &TButtonBarController::openButtonBarOptions);
    pMenu->showMenu();
}

// A type without a flag changes nothing, though the signal still goes out. Example: type 12 maps
// to index 9, so bosstiaryTrackerVisible turns true when that widget opens.
void TButtonBarController::setWidgetVisible(int widgetType, bool visible)
{
    const int index = widgetFlagIndex(widgetType);
    if (index >= 0)
        m_WidgetVisible[std::size_t(index)] = visible;
    emit buttonDownChanged();
}

void TButtonBarController::onWidgetVisible(int WidgetType)
{
    setWidgetVisible(WidgetType, true);
}

void TButtonBarController::onWidgetHidden(int WidgetType)
{
    setWidgetVisible(WidgetType, false);
}

// Can be called again for each new session. A null session is valid: it leaves the bar without
// sidebar options, and both highlights computed from session storages then read false.
void TButtonBarController::connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    try {
        // The old links go first, so that no signal of the previous session arrives while the
        // members below are being replaced.
        m_Connections.disconnectAll();
        m_pSidebarOptions.reset();
        m_pSkillWheelStorage.reset();
        m_pGameSession = std::move(pGameSession);
        if (m_pGameSession) {
            if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
                m_pSidebarOptions = pConfiguration->sidebarOptions();
                // The configuration holds the wheel as a plain part; a
                // placeholder in its place leaves the button dark.
                m_pSkillWheelStorage = std::dynamic_pointer_cast<orvan::skillwheel::TSkillWheelStorage>(
                    pConfiguration->skillWheelStorage());
            }
            if (m_pSidebarOptions) {
                m_Connections.add(
                    connect(m_pSidebarOptions.get(), &orvan::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                            [this] {
                                // The lambda reads the member instead of capturing the shared_ptr,
                                // so the connection does not keep the options alive.
                                if (m_pSidebarOptions)
                                    setControlButtonsVisible(
                                        m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
                            }));
                // Takes over the state stored for this character. If the grid was open and the
                // stored value is false, the grid closes and the same false is written back.
                setControlButtonsVisible(m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
            }
            if (m_pSkillWheelStorage)
                m_Connections.add(connect(m_pSkillWheelStorage.get(),
                                          &orvan::skillwheel::TSkillWheelStorage::unspentSkillPointsChanged, this,
                                          &TButtonBarController::highlightSkillWheelButtonChanged));
            // Dust and limit both decide the forge highlight, so each of the two signals leads to
            // the same notification. The storage is not kept in a member; the getter asks the
            // session for it again.
            if (const auto pForge = m_pGameSession->getExaltationStorage()) {
                m_Connections.add(connect(pForge.get(),
                                          &orvan::exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged, this,
                                          &TButtonBarController::highlightExaltationForgeDialogButtonChanged));
                m_Connections.add(connect(pForge.get(), &orvan::exaltation::TExaltationStorage::currentDustLimitChanged,
                                          this, &TButtonBarController::highlightExaltationForgeDialogButtonChanged));
            }
        }
        m_SocialButton.connectToGameSession(m_pGameSession);
        m_NewsButton.connectToGameSession(m_pGameSession);
        m_StoreButton.connectToGameSession(m_pGameSession);
        m_CyclopediaButton.connectToGameSession(m_pGameSession);
        m_BosstiaryButton.connectToGameSession(m_pGameSession);
        // A change of session can alter both answers without a signal from either storage, so QML
        // is told to read them again.
        emit highlightSkillWheelButtonChanged();
        emit highlightExaltationForgeDialogButtonChanged();
    } catch (const std::exception& e) {
        qCWarning(lcSidebars) << "Button bar: taking the new session failed:" << e.what();
    }
}

bool TButtonBarController::highlightExaltationForgeDialogButton() const
{
    // With a limit of 100, a dust count of 99 leaves the button dark and 100 lights it. Without a
    // session or a storage it stays dark.
    const auto pForge = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    return pForge && pForge->exaltedDust() >= pForge->currentDustLimit();
}

bool TButtonBarController::highlightSkillWheelButton() const
{
    return m_pSkillWheelStorage && m_pSkillWheelStorage->getUnspentSkillPoints() > 0;
}

void TButtonBarController::connectToPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage)
{
    // Cut before the pointer is replaced, because the old storage may live on elsewhere and would
    // go on notifying this bar.
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &orvan::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TButtonBarController::premiumTimeChanged);
    // Emitted for a null storage too, since losing the storage can also change the answer of
    // hasPremiumStatus.
    emit premiumTimeChanged();
}

void TButtonBarController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Starting from the current value lets an action of another type reach the comparison below
    // unchanged and end there, so the signal marks a real change.
    bool highlight = m_bHighlightRewardWallButton;
    if (pGameAction->hasType(EGameActionType::DailyRewardCollectable))
        highlight = true;
    else if (pGameAction->hasType(EGameActionType::DailyRewardNotCollectable))
        highlight = false;
    if (highlight == m_bHighlightRewardWallButton)
        return;
    m_bHighlightRewardWallButton = highlight;
    emit highlightRewardWallButtonChanged();
}

void TButtonBarController::onButtonOptionsChanged()
{
    m_pModel->setItems(buttonsFromOptions(m_pClientOptions.get()));
}

} // namespace orvan::gamewindow
