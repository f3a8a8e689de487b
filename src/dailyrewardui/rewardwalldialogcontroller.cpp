/*
 * Drives the reward wall: it mirrors the session's reward storage into QML properties and lists,
 * and leads the player from the collect button to a published request. Storage signals and a
 * one-second timer refresh the page, while the lists of value objects are replaced as a whole.
 * Collecting goes through the pick dialog or the collectable state, then through the question
 * about instant access unless a shrine is in use, and ends in one of two requests. m_PickedItems
 * carries the choice across these dialogs and decides which request is sent.
 */
#include "dailyrewardui/rewardwalldialogcontroller.h"

#include "container/stashstorages.h"
#include "dailyreward/dailyrewardgameactions.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyrewardui/dailyrewardqmlobjects.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <QColor>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRewardWall, "orvan.gamewindow.rewardwall")

namespace orvan::gamewindow {
namespace {

using TStreakState = dailyreward::EDailyRewardStreakState;
using TQmlStreakState = qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState;

// The full length of both progress bars: the time left is divided by one day.
constexpr qint64 secondsPerDay = 86400;

const QString& red()
{
    // Built once on first use and then shared. name() returns the colour as "#rrggbb", the form
    // the hover texts insert into their markup.
    static const QString colour = QColor(QStringLiteral("#D33C3C")).name();
    return colour;
}
const QString& green()
{
    static const QString colour = QColor(QStringLiteral("#44AD25")).name();
    return colour;
}
const QString& lightGrey()
{
    static const QString colour = QColor(QStringLiteral("#C0C0C0")).name();
    return colour;
}
const QString& grey()
{
    static const QString colour = QColor(QStringLiteral("#707070")).name();
    return colour;
}

QString lessThanOneMinute()
{
    return orvan::shared::joinStringList(
        {qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short")});
}

QString minutesText(qint64 minutes)
{
    // Capped before the cast, since a qint64 beyond the range of int would not survive the
    // narrowing.
    return orvan::shared::formatHoursAndMinutesShortText(static_cast<int>(std::min<qint64>(minutes, INT_MAX)));
}

QString jokerName(std::uint16_t jokersNeeded)
{
    return jokersNeeded == 1 ? qtTrId("currency_view_daily_reward_joker_singular_tooltip")
                             : qtTrId("currency_view_daily_reward_joker_tooltip");
}

QString grouped(qint64 number)
{
    return ::shared::formatInt64WithDigitGrouping(number);
}

// Objects QML may still read while it takes the new list go a turn later.
void replaceList(QList<QObject*>& list, QList<QObject*> replacement, QObject* pOwner,
                 void (TRewardWallDialogController::*signal)())
{
    // Swaps a list in two steps. The page first gets an empty list, so its delegates let go of the
    // old objects; these are then scheduled for deletion, and only then does the new list appear.
    // A non-empty replacement therefore raises the signal twice, an empty one once.
    QList<QObject*> former = std::move(list);
    list.clear();
    auto* pController = static_cast<TRewardWallDialogController*>(pOwner);
    emit(pController->*signal)();
    // deleteLater waits for the event loop, so a binding that is still being evaluated does not
    // touch a deleted object.
    for (QObject* pObject : former)
        pObject->deleteLater();
    if (replacement.isEmpty())
        return;
    // The controller deletes these objects itself, so QML's garbage collector must leave them
    // alone. This has to be set before the signal hands them to the page.
    for (QObject* pObject : replacement)
        QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
    list = std::move(replacement);
    emit(pController->*signal)();
}

} // namespace

TRewardWallDialogController::TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClock,
                                                         QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClock(std::move(pClock))
    , m_PickItemsDialog(pEngine, pParentItem)
    , m_pInformationDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pConfirmationDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pWarningDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    // Registered here as well, so that the list type is known to Qt before itemsPicked is
    // connected below.
    static const int registered = qRegisterMetaType<dailyreward::TDailyRewardItemWithCountList>(
        "orvan::dailyreward::TDailyRewardItemWithCountList");
    Q_UNUSED(registered);
    // The rewards are one session's; its notices and questions go with the
    // wall, the objects' choice with the session.
    setSessionBound(true);
    for (auto* pDialog : {m_pInformationDialog.get(), m_pConfirmationDialog.get(), m_pWarningDialog.get()})
        pDialog->setOwner(this);
    m_PickItemsDialog.setSessionBound(true);
    for (auto* pDialog : {m_pInformationDialog.get(), m_pConfirmationDialog.get(), m_pWarningDialog.get()})
        pDialog->setCloseOnClick(true);
    // These connections last as long as the controller. Those to the storage are kept apart,
    // because they are replaced with each session.
    m_PermanentConnections.add(connect(&m_PickItemsDialog, &TDailyRewardPickItemsDialogController::itemsPicked, this,
                                       &TRewardWallDialogController::onItemsPicked));
    // Accepting sends the request and discarding drops the picked objects, so a refused choice
    // cannot leak into the next collect.
    m_PermanentConnections.add(connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
                                       &TRewardWallDialogController::onConfirmedCollectReward));
    m_PermanentConnections.add(connect(m_pConfirmationDialog.get(), &TMessageDialogController::discardClicked, this,
                                       &TRewardWallDialogController::onCancelCollectReward));
    // Accepting the warning does not collect yet; it leads on to the question about instant
    // access.
    m_PermanentConnections.add(connect(m_pWarningDialog.get(), &TMessageDialogController::acceptClicked, this,
                                       &TRewardWallDialogController::onConfirmedPartialCollect));
    // Ticks once a second so the remaining times keep moving, as the storage sends no signal for
    // passing time. It is only configured here: showDialog starts it and close stops it.
    m_Timer.setInterval(1000);
    m_PermanentConnections.add(connect(&m_Timer, &QTimer::timeout, this, &TRewardWallDialogController::timeChanged));
}

TRewardWallDialogController::~TRewardWallDialogController()
{
    // Connections go first, so that no signal arrives while the lists are being destroyed. The
    // listed objects have no parent, so they must be deleted here by hand.
    m_PermanentConnections.disconnectAll();
    m_StorageConnections.disconnectAll();
    QObject::disconnect(m_PremiumConnection);
    for (QList<QObject*>* pList : {&m_RestingAreaBonuses, &m_History, &m_DailyRewards})
        qDeleteAll(*pList);
}

void TRewardWallDialogController::createQmlObject()
{
    // An existing page is kept, so calling this again does not create a second one.
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TRewardWallDialogController::onGameSessionChanged(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old storage's signals are cut before the pointer is replaced; otherwise a storage kept
    // alive elsewhere would go on changing this wall. A null session leaves m_pStorage null, and
    // the getters then return their fallback values. The lists are not rebuilt here but by the
    // next opening or storage signal.
    m_StorageConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pStorage = m_pGameSession ? m_pGameSession->getDailyRewardStorage() : nullptr;
    if (m_pStorage) {
        using TStorage = dailyreward::TDailyRewardStorage;
        using TSelf = TRewardWallDialogController;
        auto* pStorage = m_pStorage.get();
        m_StorageConnections.add(connect(pStorage, &TStorage::instantRewardAccessAmountChanged, this,
                                         &TSelf::instantRewardAccessAmountChanged));
        m_StorageConnections.add(
            connect(pStorage, &TStorage::dailyRewardHistoryChanged, this, &TSelf::onDailyRewardHistoryChanged));
        m_StorageConnections.add(
            connect(pStorage, &TStorage::dailyRewardJokerAmountChanged, this, &TSelf::dailyRewardJokerAmountChanged));
        m_StorageConnections.add(connect(pStorage, &TStorage::jokersNeededForCollectingChanged, this,
                                         &TSelf::jokersNeededForCollectingChanged));
        // The texts and the bar for the remaining streak time depend on the state too, so this one
        // signal refreshes both the times and the state.
        m_StorageConnections.add(
            connect(pStorage, &TStorage::dailyRewardStreakStateChanged, this, &TSelf::timeChanged));
        m_StorageConnections.add(
            connect(pStorage, &TStorage::dailyRewardStreakStateChanged, this, &TSelf::dailyRewardStreakStateChanged));
        // The slots and bonuses may come after the wall opened.
        m_StorageConnections.add(connect(pStorage, &TStorage::dailyRewardsChanged, this, [this] {
            ::shared::runLoggingExceptions(lcRewardWall, "new daily rewards", [this] { rebuildDailyRewards(); });
        }));
        m_StorageConnections.add(connect(pStorage, &TStorage::restingAreaBonusesChanged, this, [this] {
            ::shared::runLoggingExceptions(lcRewardWall, "new resting-area bonuses",
                                           [this] { rebuildRestingAreaBonuses(); });
        }));
    }
    // Passed on even when null, so the pick dialog does not keep the former session.
    m_PickItemsDialog.setGameSession(m_pGameSession);
}

void TRewardWallDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The handle is kept so that the former storage can be disconnected alone; without this, each
    // call would add another listener.
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TRewardWallDialogController::onPremiumTimeChanged);
    m_PickItemsDialog.setPremiumTimeStorage(m_pPremiumTimeStorage);
}

std::shared_ptr<dailyreward::TDailyRewardStorage> TRewardWallDialogController::storage() const
{
    return m_pStorage;
}

qint64 TRewardWallDialogController::nowSeconds() const
{
    const qint64 milliseconds = m_pClock ? m_pClock->getMilliseconds() : 0;
    // The storage keeps its times as 32-bit seconds, so the clock is cut to the same width before
    // the two are compared. 1999 milliseconds count as 1 second.
    return static_cast<qint64>(static_cast<quint32>(milliseconds / 1000));
}

qint64 TRewardWallDialogController::streakTimeLeft() const
{
    // Widened to signed 64 bits before subtracting, so a past expiry turns negative instead of
    // wrapping: expiry 1000 at second 1060 gives -60. Without a storage the result is 0.
    return m_pStorage ? static_cast<qint64>(m_pStorage->rewardStreakExpiryTime()) - nowSeconds() : 0;
}

qint64 TRewardWallDialogController::unlockTimeLeft() const
{
    // Computed like the streak time. An unlock time of 0 lies in the past for a running clock, so
    // it means not locked.
    return m_pStorage ? static_cast<qint64>(m_pStorage->dailyRewardUnlockTime()) - nowSeconds() : 0;
}

bool TRewardWallDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

uint TRewardWallDialogController::instantRewardAccessAmount() const
{
    return m_pStorage ? m_pStorage->instantRewardAccessAmount() : 0;
}

uint TRewardWallDialogController::dailyRewardJokerAmount() const
{
    return m_pStorage ? m_pStorage->dailyRewardJokerAmount() : 0;
}

uint TRewardWallDialogController::rewardStreakLength() const
{
    return m_pStorage ? m_pStorage->rewardStreakLength() : 0;
}

QString TRewardWallDialogController::rewardStreakTimeLeft() const
{
    if (!m_pStorage)
        return {};
    // A countdown makes sense only while the streak runs. From 60 seconds on it is shown in hours
    // and minutes, below that as less than a minute; states other than running and expired give an
    // empty text.
    switch (m_pStorage->dailyRewardStreakState()) {
    case TStreakState::Expired:
        return qtTrId("expired");
    case TStreakState::Running: {
        const qint64 left = streakTimeLeft();
        return left >= 60 ? orvan::shared::formatSecondsAsHoursAndMinutes(left) : lessThanOneMinute();
    }
    default:
        return {};
    }
}

QString TRewardWallDialogController::rewardStreakTimeLeftText() const
{
    // The wording used inside the hover text. Seconds are dropped by the integer division: 3725
    // seconds become 62 minutes.
    if (!m_pStorage || m_pStorage->dailyRewardStreakState() != TStreakState::Running)
        return {};
    const qint64 left = streakTimeLeft();
    return left > 60 ? minutesText(left / 60) : qtTrId("time_less_than_one_minute");
}

double TRewardWallDialogController::rewardStreakTimeLeftProgress() const
{
    if (!m_pStorage)
        return 1.0;
    switch (m_pStorage->dailyRewardStreakState()) {
    case TStreakState::Expired:
        return 0.0;
    case TStreakState::Running:
        // With 21600 seconds left the bar stands at 0.25. The clamp covers an expiry that has just
        // passed, where the quotient is negative, and one more than a day away. States without a
        // countdown show a full bar.
        return std::clamp(static_cast<double>(streakTimeLeft()) / secondsPerDay, 0.0, 1.0);
    default:
        return 1.0;
    }
}

uint TRewardWallDialogController::nextDailyRewardPosition() const
{
    return m_pStorage ? m_pStorage->nextDailyRewardPosition() : 0;
}

bool TRewardWallDialogController::isDailyRewardLocked() const
{
    // The second of the unlock time itself already counts as unlocked. currentReward uses the same
    // test, so the page and the collect path agree.
    return unlockTimeLeft() > 0;
}

QString TRewardWallDialogController::dailyRewardTimeToUnlock() const
{
    // A negative value means the moment has passed, and the text is empty. 45 seconds give the
    // text for less than a minute, 7200 the formatted hours and minutes.
    const qint64 left = unlockTimeLeft();
    if (left < 0)
        return {};
    if (left < 60)
        return lessThanOneMinute();
    return orvan::shared::formatSecondsAsHoursAndMinutes(left);
}

double TRewardWallDialogController::dailyRewardTimeToUnlockProgress() const
{
    const qint64 left = unlockTimeLeft();
    if (left < 0)
        return 0.0;
    // Half a day left, 43200 seconds, gives 0.5. The value falls towards 0 as the unlock comes
    // closer.
    return std::clamp(static_cast<double>(left) / secondsPerDay, 0.0, 1.0);
}

bool TRewardWallDialogController::isUsingRewardShrine() const
{
    return m_pStorage && m_pStorage->isUsingRewardShrine();
}

uint TRewardWallDialogController::jokersNeededForCollecting() const
{
    return m_pStorage ? m_pStorage->jokersNeededForCollecting() : 0;
}

TQmlStreakState TRewardWallDialogController::dailyRewardStreakState() const
{
    // The cast goes by number, so both enums have to keep the same values for the same states;
    // changing one alone would show a wrong state without any error.
    return m_pStorage ? static_cast<TQmlStreakState>(m_pStorage->dailyRewardStreakState()) : TQmlStreakState::Expired;
}

void TRewardWallDialogController::rebuildRestingAreaBonuses()
{
    if (!m_pStorage)
        return;
    QList<QObject*> bonuses;
    // Each object fixes its locks from the streak length, the free limit and the premium status
    // read at this moment, so these must be up to date in the storage before the rebuild. The
    // order matches the storage's list, and restingBonusHoverText relies on that to pair them by
    // index.
    for (const auto& bonus : m_pStorage->restingAreaBonuses())
        bonuses.append(new dailyreward::TQmlRestingAreaBonus(bonus.neededRewardStreakLength,
                                                             m_pStorage->maxFreeRewardStreakLength(),
                                                             m_pStorage->rewardStreakLength(), isPremium()));
    replaceList(m_RestingAreaBonuses, std::move(bonuses), this,
                &TRewardWallDialogController::restingAreaBonusesChanged);
}

void TRewardWallDialogController::rebuildDailyRewards()
{
    if (!m_pStorage)
        return;
    QList<QObject*> rewards;
    // Only the side that fits the current premium status is shown, which is why a premium change
    // has to rebuild this list as well.
    for (const auto& set : m_pStorage->dailyRewards())
        rewards.append(new dailyreward::TQmlDailyReward(isPremium() ? set.premiumReward : set.freeReward));
    replaceList(m_DailyRewards, std::move(rewards), this, &TRewardWallDialogController::dailyRewardsChanged);
}

void TRewardWallDialogController::rebuildHistory()
{
    // Leaves the present list as it is when there is no storage; clearLists is the way to empty
    // it.
    if (!m_pStorage)
        return;
    QList<QObject*> history;
    for (const auto& entry : m_pStorage->dailyRewardHistory())
        history.append(new dailyreward::TQmlDailyRewardHistoryEntry(entry));
    replaceList(m_History, std::move(history), this, &TRewardWallDialogController::historyChanged);
}

void TRewardWallDialogController::rebuildLists()
{
    rebuildRestingAreaBonuses();
    rebuildDailyRewards();
    rebuildHistory();
}

void TRewardWallDialogController::clearLists()
{
    // Works without a storage, unlike the rebuild methods, so the wall can be closed after its
    // session is gone.
    replaceList(m_RestingAreaBonuses, {}, this, &TRewardWallDialogController::restingAreaBonusesChanged);
    replaceList(m_DailyRewards, {}, this, &TRewardWallDialogController::dailyRewardsChanged);
    replaceList(m_History, {}, this, &TRewardWallDialogController::historyChanged);
}

void TRewardWallDialogController::onPremiumTimeChanged()
{
    ::shared::runLoggingExceptions(lcRewardWall, "a premium change", [this] {
        // The lists are rebuilt before the signal, so a page that reacts to the new status already
        // finds matching locks and rewards.
        rebuildLists();
        emit premiumStatusChanged();
    });
}

void TRewardWallDialogController::onDailyRewardHistoryChanged()
{
    ::shared::runLoggingExceptions(lcRewardWall, "a new history", [this] { rebuildHistory(); });
}

void TRewardWallDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcRewardWall, "showing the reward wall", [this] {
        // The lists are filled before the page is created, so its first bindings already read
        // them. The timer starts last and stays off if an earlier step throws.
        rebuildLists();
        createQmlObject();
        show();
        m_Timer.start();
    });
}

void TRewardWallDialogController::closeDialog()
{
    ::shared::runLoggingExceptions(lcRewardWall, "closing the reward wall", [this] { close(); });
}

void TRewardWallDialogController::closeButtonClicked()
{
    ::shared::runLoggingExceptions(lcRewardWall, "closing the reward wall", [this] { close(); });
}

void TRewardWallDialogController::close()
{
    // The timer stops first, so it does not tick for a page that is going away. The page is
    // destroyed before the lists are emptied, and dropping the picked objects keeps an unfinished
    // choice out of the next opening.
    m_Timer.stop();
    destroyQmlObject();
    emit dialogClosed();
    clearLists();
    m_PickedItems.clear();
    emit dialogClosed();
}

void TRewardWallDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcRewardWall, "a reward wall game action", [&] {
        using input::EGameActionType;
        // The first matching type wins. An opened action that arrives while the page exists only
        // refreshes the lists, so the page stays in place instead of being built again.
        if (pGameAction->hasType(EGameActionType::RewardWallOpened)) {
            if (dialogItem())
                rebuildLists();
            else
                showDialog();
        } else if (pGameAction->hasType(EGameActionType::RewardWallClosed)) {
            close();
        } else if (pGameAction->hasType(EGameActionType::RewardWallOpenRequested)) {
            m_pInformationDialog->showMessage(qtTrId("rewardwall_no_daily_reward_available_caption"),
                                              qtTrId("rewardwall_need_to_reach_main_text"),
                                              TMessageDialogButton::okButtons());
        } else if (pGameAction->hasType(EGameActionType::ShowDailyRewardMessageDialog)) {
            // The type flag alone does not give access to the text, so an action of this type but
            // another class is passed over.
            if (const auto pDialog = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(pGameAction))
                m_pInformationDialog->showMessage(qtTrId("rewardwall_no_daily_reward_available_caption"),
                                                  pDialog->getText(), TMessageDialogButton::okButtons());
        }
    });
}

void TRewardWallDialogController::historyButtonClicked()
{
    answer("the reward history", [&] {
        // Only asks for the history. The list itself changes later, when the storage reports new
        // entries and onDailyRewardHistoryChanged rebuilds it.
        publishAnswer("the history", std::make_shared<input::gameactions::TGameActionSimple>(
                                         input::EGameActionType::RequestDailyRewardHistory));
    });
}

void TRewardWallDialogController::getPremiumClicked()
{
    answer("the premium link", [&] {
        publishAnswer("getting premium",
                      std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
    });
}

void TRewardWallDialogController::getMoreInstantRewardAccessClicked()
{
    answer("the instant reward access link", [&] {
        store::TStoreOpenParameters parameters;
        parameters.kind = 3;
        parameters.kind1Value = -1;
        parameters.kind3Value = 2;
        publishAnswer("more instant rewards", std::make_shared<input::TGameActionOpenStore>(parameters));
    });
}

std::shared_ptr<dailyreward::TDailyRewardBasic> TRewardWallDialogController::currentReward() const
{
    if (!m_pStorage)
        return nullptr;
    const auto rewards = m_pStorage->dailyRewards();
    const std::size_t position = m_pStorage->nextDailyRewardPosition();
    // Gives no reward when the position lies past the last slot or the slot is still locked. With
    // seven slots, positions 0 to 6 are valid and 7 yields null.
    if (position >= rewards.size() || unlockTimeLeft() > 0)
        return nullptr;
    return isPremium() ? rewards[position].premiumReward : rewards[position].freeReward;
}

void TRewardWallDialogController::collectRewardButtonClicked()
{
    answer("collecting a reward", [this] {
        // The storage is used without a further null check below, because currentReward returns
        // null when there is none.
        const auto pReward = currentReward();
        if (!pReward)
            return;
        // Pick rewards leave here: the dialog checks count and weight itself, and the collecting
        // goes on in onItemsPicked. The collectable state is consulted for the other rewards only.
        if (pReward->rewardType() == dailyreward::EDailyRewardType::PickItems) {
            m_PickItemsDialog.showDialog();
            return;
        }
        // A partly collectable reward needs the player's consent first, one that cannot be
        // collected ends with a notice, and the default goes straight on to the question about
        // instant access. Both messages show the text stored along with the state.
        switch (m_pStorage->collectableState()) {
        case dailyreward::EDailyRewardCollectableState::PartialCollectable:
            m_pWarningDialog->showMessage(qtTrId("warning"), m_pStorage->collectableStateText(),
                                          TMessageDialogButton::okCancelButtons());
            break;
        case dailyreward::EDailyRewardCollectableState::NotCollectable:
            m_pInformationDialog->showMessage(qtTrId("rewardwall_reward_not_collectable_caption"),
                                              m_pStorage->collectableStateText(), TMessageDialogButton::okButtons());
            break;
        default:
            showConfirmUsOfInstantRewardAccessDialogIfNeeded();
            break;
        }
    });
}

void TRewardWallDialogController::onItemsPicked(dailyreward::TDailyRewardItemWithCountList PickedItems)
{
    ::shared::runLoggingExceptions(lcRewardWall, "picked reward objects", [&] {
        // Stored before any question is asked, because the answer comes back later through a
        // signal without the list. The argument is a copy of its own, so it can be moved.
        m_PickedItems = std::move(PickedItems);
        // At a shrine collecting costs no instant access, so there is nothing to confirm and the
        // request goes out at once.
        if (!m_pStorage || m_pStorage->isUsingRewardShrine())
            onConfirmedCollectReward();
        else
            showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    });
}

void TRewardWallDialogController::showConfirmUsOfInstantRewardAccessDialogIfNeeded()
{
    ::shared::runLoggingExceptions(lcRewardWall, "confirming a collect", [this] {
        // The same shortcut for callers that have not checked for a shrine themselves, such as the
        // collect button and an accepted warning.
        if (!m_pStorage || m_pStorage->isUsingRewardShrine()) {
            onConfirmedCollectReward();
            return;
        }
        const std::uint32_t tokens = m_pStorage->instantRewardAccessAmount();
        QString text = qtTrId("rewardwall_for_free_using_shrine") + QStringLiteral("\n\n");
        // With no token left the dialog only informs. It uses the button set that reports a
        // cancel, so the answer arrives in onCancelCollectReward and no request is sent.
        if (tokens == 0) {
            text += qtTrId("rewardwall_confirm_instant_reward_access_not_possible");
            m_pConfirmationDialog->showMessage(qtTrId("rewardwall_warning_instant_reward_access_caption"), text,
                                               TMessageDialogButton::okButtonsReportingCancel());
            return;
        }
        // One token has its own sentence, since the player is about to spend the last. More are
        // inserted as a number with digit grouping.
        text += tokens == 1 ? qtTrId("rewardwall_confirm_instant_reward_access_last")
                            : qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(grouped(tokens));
        m_pConfirmationDialog->showMessage(qtTrId("rewardwall_confirm_instant_reward_access_caption"), text,
                                           TMessageDialogButton::okCancelButtons());
    });
}

void TRewardWallDialogController::onConfirmedPartialCollect()
{
    showConfirmUsOfInstantRewardAccessDialogIfNeeded();
}

void TRewardWallDialogController::onConfirmedCollectReward()
{
    // The list is the only mark of the reward's kind here: empty means a fixed reward, anything
    // else a picked one. Each path that ends a choice must therefore clear it, or a later fixed
    // reward would be requested as a picked one.
    if (m_PickedItems.empty())
        requestCollectFixedItemsReward();
    else
        requestCollectPickItemsReward();
}

void TRewardWallDialogController::onCancelCollectReward()
{
    m_PickedItems.clear();
}

void TRewardWallDialogController::requestCollectFixedItemsReward()
{
    publishAnswer("collecting the reward", std::make_shared<input::gameactions::TGameActionSimple>(
                                               input::EGameActionType::CollectFixedItemsDailyReward));
}

void TRewardWallDialogController::requestCollectPickItemsReward()
{
    // The action takes the objects before the list is cleared, and the list is cleared before
    // publishing, so nothing set off by the request finds the old choice still waiting.
    auto pAction = std::make_shared<input::TGameActionCollectPickItemsDailyReward>(m_PickedItems);
    m_PickedItems.clear();
    publishAnswer("collecting the chosen reward", pAction);
}

// --- hover texts -------------------------------------------------------------------------------

QString TRewardWallDialogController::rewardStreakLengthHoverText()
{
    // Fallback numbers for the explanation, used when there is no storage or when one of the two
    // groups below is empty.
    std::uint16_t a = 2;
    std::uint16_t b = 3;
    std::uint16_t c = 7;
    if (m_pStorage) {
        std::vector<std::uint16_t> free;
        std::vector<std::uint16_t> premium;
        // Splits the lengths at the free limit, which itself counts as free. The storage keeps
        // them sorted, so front and back are the smallest and largest of a group: lengths 2, 3, 5
        // and 7 with a limit of 3 give 2, 3 and 7.
        for (const auto& bonus : m_pStorage->restingAreaBonuses())
            (bonus.neededRewardStreakLength <= m_pStorage->maxFreeRewardStreakLength() ? free : premium)
                .push_back(bonus.neededRewardStreakLength);
        if (!free.empty() && !premium.empty()) {
            a = free.front();
            b = free.back();
            c = premium.back();
        }
    }
    return qtTrId("rewardwall_reward_streak").arg(a).arg(b).arg(c);
}

QString TRewardWallDialogController::jokersNeededCurrencyViewhHoverText()
{
    return qtTrId("rewardwall_jokers_explanation")
        .arg(qtTrId("currency_view_daily_reward_joker_tooltip"),
             qtTrId("currency_view_daily_reward_joker_singular_tooltip"), QString::number(maxJokers));
}

QString TRewardWallDialogController::rewardStreakStateHoverText()
{
    QStringList lines;
    if (m_pStorage) {
        // The number is read once and used for both the count and the singular or plural name, so
        // the two always match in the sentence.
        const std::uint16_t needed = m_pStorage->jokersNeededForCollecting();
        const QString n = grouped(needed);
        const QString j = jokerName(needed);
        switch (m_pStorage->dailyRewardStreakState()) {
        case TStreakState::AlreadyCollected:
            lines << qtTrId("rewardwall_reward_streak_already_collected_hover_text");
            break;
        case TStreakState::Expired:
            lines << qtTrId("rewardwall_reward_streak_expired_hover_text").arg(n, j);
            break;
        case TStreakState::Running:
            lines << qtTrId("rewardwall_reward_streak_running_hover_text").arg(rewardStreakTimeLeftText());
            // The line about jokers appears only when collecting would use some; 0 leaves just the
            // remaining time.
            if (needed != 0)
                lines << qtTrId("rewardwall_reward_streak_uses_jokers").arg(n, j);
            break;
        case TStreakState::Frozen:
            lines << qtTrId("rewardwall_reward_streak_running_frozen_hover_text");
            break;
        case TStreakState::NeverCollected:
            lines << qtTrId("rewardwall_reward_streak_never_collected_hover_text");
            break;
        }
    }
    // Added for each state, and also without a storage, so the text is never empty.
    lines << qtTrId("rewardwall_reward_streak_resting_bonuses");
    return lines.join(QStringLiteral("<br>"));
}

QString TRewardWallDialogController::restingBonusHoverText(int Index)
{
    // The index comes from QML and may belong to a list that has since been replaced, so it is
    // checked against the shown list here and against the storage's list below.
    if (!m_pStorage || Index < 0 || Index >= m_RestingAreaBonuses.size())
        return {};
    const auto bonuses = m_pStorage->restingAreaBonuses();
    if (static_cast<std::size_t>(Index) >= bonuses.size())
        return {};
    const auto* pBonus = qobject_cast<dailyreward::TQmlRestingAreaBonus*>(m_RestingAreaBonuses[Index]);
    if (!pBonus)
        return {};
    const bool byPremium = pBonus->isLockedByPremium();
    const bool byStreak = pBonus->isLockedByRewardStreakLength();
    // Escaped because the result is markup: a "<" in the bonus text would otherwise start a tag.
    QString text = bonuses[static_cast<std::size_t>(Index)].text.toHtmlEscaped();
    if (byPremium || byStreak)
        text += qtTrId("rewardwall_resting_area_bonus_locked").arg(red());
    text += QStringLiteral("<br>");
    // Each condition has its own colour, red while it blocks and green once it is met. With
    // premium but too short a streak, the premium part is green and the length red.
    const QString p = byPremium ? red() : green();
    const QString s = byStreak ? red() : green();
    const QString needed = QString::number(pBonus->neededRewardStreakLength());
    if (pBonus->needsPremium())
        text += qtTrId("rewardwall_resting_area_locked_by_premium_count").arg(p, s, needed);
    else
        text += qtTrId("rewardwall_resting_area_locked_by_count").arg(s, needed);
    text += QStringLiteral("<br><br>");
    // Gathers all bonuses in force, not just the one under the pointer. A bonus is in force when
    // neither lock applies, and the text comes from the storage entry with the same index.
    QStringList active;
    for (int i = 0; i < m_RestingAreaBonuses.size() && static_cast<std::size_t>(i) < bonuses.size(); ++i) {
        const auto* pOther = qobject_cast<dailyreward::TQmlRestingAreaBonus*>(m_RestingAreaBonuses[i]);
        if (pOther && !pOther->isLockedByPremium() && !pOther->isLockedByRewardStreakLength())
            active << bonuses[static_cast<std::size_t>(i)].text.toHtmlEscaped();
    }
    // One active bonus gets the singular heading, several the plural one with a comma list; with
    // none, the heading is left out.
    if (active.size() == 1)
        text += qtTrId("rewardwall_resting_area_active_bonus") + active.front();
    else if (active.size() > 1)
        text += qtTrId("rewardwall_resting_area_active_bonuses") + active.join(QStringLiteral(", "));
    return text;
}

QString TRewardWallDialogController::objectName(const dailyreward::TObjectInfoKey& key) const
{
    const auto pInfo = m_pGameSession ? m_pGameSession->getObjectAppearanceInstanceInfoStorage() : nullptr;
    // Escaped here once, so callers can put the name straight into markup and must not escape it
    // again.
    return pInfo ? pInfo->getName(key).toHtmlEscaped() : QString();
}

QString
TRewardWallDialogController::rewardDescription(const std::shared_ptr<dailyreward::TDailyRewardBasic>& pReward) const
{
    if (!m_pGameSession || !pReward)
        return {};
    if (const auto* pPick = dynamic_cast<const dailyreward::TDailyRewardPickItems*>(pReward.get())) {
        const auto& items = pPick->items;
        QStringList names;
        // Names at most three examples: the first, the middle and the last. One item gives just
        // itself, two give both, and five give the indexes 0, 2 and 4. The size checks keep a
        // short list from naming an item twice.
        if (!items.empty())
            names << objectName(items.front());
        if (items.size() > 2)
            names << objectName(items[items.size() / 2]);
        if (items.size() >= 2)
            names << objectName(items.back());
        if (pPick->pickCount == 1)
            return qtTrId("rewardwall_daily_pick_item").arg(names.join(QStringLiteral(", ")));
        return qtTrId("rewardwall_daily_pick_items")
            .arg(QString::number(pPick->pickCount), names.join(QStringLiteral(", ")));
    }
    const auto* pFixed = dynamic_cast<const dailyreward::TDailyRewardFixedItems*>(pReward.get());
    if (!pFixed)
        return {};
    // The character itself: the tooltip's styled text knows no "&bull;".
    const QString bullet = QStringLiteral("\u2022 %1<br>");
    QString text;
    if (pFixed->xpBoost > 0)
        text += bullet.arg(qtTrId("rewardwall_daily_reward_xp_boost").arg(pFixed->xpBoost));
    // Parts without a value are left out, so the tooltip has no line for zero wildcards.
    if (pFixed->preyWildcards != 0)
        text += bullet.arg(qtTrId("rewardwall_daily_prey_wildcard").arg(pFixed->preyWildcards));
    // One bullet per object, such as "5x" followed by its name. An empty list adds nothing.
    for (const auto& item : pFixed->items)
        text += bullet.arg(QStringLiteral("%1x %2").arg(QString::number(item.count), objectName(item.key)));
    return text;
}

QString TRewardWallDialogController::dailyRewardHoverText(int Index)
{
    if (!m_pStorage || Index < 0 || Index >= m_DailyRewards.size())
        return {};
    const auto rewards = m_pStorage->dailyRewards();
    if (static_cast<std::size_t>(Index) >= rewards.size())
        return {};
    // Both sides of the slot are described, whatever the player's status. The lighter grey marks
    // the side that applies now and the darker one the other.
    const auto& set = rewards[static_cast<std::size_t>(Index)];
    const QString f = isPremium() ? grey() : lightGrey();
    const QString q = isPremium() ? lightGrey() : grey();
    // The four values go in with a single arg call, which replaces all places in one pass. In
    // chained calls, a "%1" inside an object's name would be taken for a place to fill.
    return qtTrId("rewardwall_daily_reward_details")
        .arg(f, q, rewardDescription(set.freeReward), rewardDescription(set.premiumReward));
}

QString TRewardWallDialogController::dailyRewardStateHoverText(int Index)
{
    if (!m_pStorage || Index < 0 || Index >= m_DailyRewards.size())
        return {};
    // The position splits the slots: with position 3, slots 0 to 2 read as collected and 4 onwards
    // as waiting, and slot 3 gets the detailed text below.
    const int position = m_pStorage->nextDailyRewardPosition();
    if (Index < position)
        return qtTrId("rewardwall_daily_reward_collected");
    if (Index > position)
        return qtTrId("rewardwall_daily_reward_waiting");
    const qint64 unlockLeft = unlockTimeLeft();
    // While the slot is locked only the wait matters, so shrine and streak are not mentioned.
    // Seconds are dropped: 3599 seconds left show as 59 minutes.
    if (unlockLeft > 0)
        return qtTrId("rewardwall_daily_reward_is_unlocking").arg(minutesText(unlockLeft / 60));
    QString text = qtTrId("rewardwall_daily_reward_unlocked") + QStringLiteral("<br>");
    text += m_pStorage->isUsingRewardShrine() ? qtTrId("rewardwall_daily_reward_shrine_theretfore_free")
                                              : qtTrId("rewardwall_daily_reward_shrine_makes_it_free");
    text += QStringLiteral("<br>");
    // Taken from the expiry time and not from the streak state, so the text turns as soon as the
    // moment has passed, even before the storage gets a new state.
    const qint64 streakLeft = streakTimeLeft();
    if (streakLeft < 0)
        text += qtTrId("rewardwall_reward_streak_expired").arg(qtTrId("currency_view_daily_reward_joker_tooltip"));
    else
        text += qtTrId("rewardwall_reward_streak_running_hover_text").arg(minutesText(streakLeft / 60));
    return text;
}

} // namespace orvan::gamewindow
