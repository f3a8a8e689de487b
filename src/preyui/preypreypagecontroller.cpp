/*
 * Runs the prey tab: it shows one render object per prey slot, asks before a slot spends gold or
 * wildcards, and publishes the accepted choice as a game action. A slot's request signal reaches
 * an onRequest method, which stores the slot in m_RequestedSlot and opens the dialog for that kind
 * of request; accepting it calls the matching onConfirm method, which reads the slot back.
 * showDialogTab() rebuilds the list and connects the price and balance signals of the storage, so
 * onGameSessionChanged() has to come first. List changes are announced through a zero-interval
 * timer that merges several into one signal.
 */
#include "preyui/preypreypagecontroller.h"

#include "config/clientoptions.h"
#include "container/qmlitemslotdata.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "prey/preystorage.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyrenderinfo.h"
#include "preyui/preyuilogging.h"
#include "preyui/preyuitexts.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"

#include <QLocale>

namespace orvan::gamewindow {

namespace {

// The value of the antialiasing option that counts as smooth filtering;
// clientSettingSmoothFiltering() answers false for any other.
constexpr int smoothTextureFiltering = 1;

QString currencyText()
{
    return qtTrId("currency_view_preywildcard_tooltip");
}

} // namespace

TPreyPreyPageController::TPreyPreyPageController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                 QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : IDialogTabPage(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pBonusRerollDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pListRerollDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pChoosePreyDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pAutoRerollDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pLockPreyDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    // Pairs each dialog with the method that runs on its accept. Because every kind of request has
    // its own dialog, the accept itself tells which request was meant and only the slot has to be
    // remembered. A new kind of question needs an entry here, or its accept does nothing.
    const std::pair<TMessageDialogController*, void (TPreyPreyPageController::*)()> confirmations[] = {
        {m_pBonusRerollDialog.get(), &TPreyPreyPageController::onConfirmBonusReroll},
        {m_pListRerollDialog.get(), &TPreyPreyPageController::onConfirmListReroll},
        {m_pChoosePreyDialog.get(), &TPreyPreyPageController::onConfirmChoosePrey},
        {m_pAutoRerollDialog.get(), &TPreyPreyPageController::onConfirmEnableAutoRerollBonus},
        {m_pLockPreyDialog.get(), &TPreyPreyPageController::onConfirmEnableLockPrey},
    };
    for (const auto& [pDialog, confirm] : confirmations) {
        pDialog->setOwner(this);
        pDialog->setCloseOnClick(true);
        m_ConstructorConnections.add(connect(pDialog, &TMessageDialogController::acceptClicked, this, confirm));
    }
    // Single shot with interval 0: the signal goes out once, when control is back in the event
    // loop, and not in the middle of a rebuild.
    m_ListChangedTimer.setSingleShot(true);
    m_ListChangedTimer.setInterval(0);
    m_ConstructorConnections.add(
        connect(&m_ListChangedTimer, &QTimer::timeout, this, &TPreyPreyPageController::preyListChanged));
    m_CountdownTimer.setInterval(countdownIntervalMilliseconds);
    m_ConstructorConnections.add(
        connect(&m_CountdownTimer, &QTimer::timeout, this, &TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll));
}

TPreyPreyPageController::~TPreyPreyPageController()
{
    // Slot and storage connections are cut before anything is deleted, so a signal sent during the
    // teardown cannot reach the page.
    m_SlotConnections.disconnectAll();
    m_StorageConnections.disconnectAll();
    // Deleted at once: nothing shows the list once the page goes.
    for (QObject* pInfo : m_PreyList)
        delete pInfo;
    m_PreyList.clear();
    m_ConstructorConnections.disconnectAll();
}

void TPreyPreyPageController::onGameSessionChanged(std::shared_ptr<game::IGameSession> pSession)
{
    // Storage and player data are read from the new session right away, and all three become null
    // together when the session ends. The list and the storage connections follow at the next
    // showDialogTab().
    m_pSession = std::move(pSession);
    m_pPreyStorage = m_pSession ? m_pSession->getPreyStorage() : nullptr;
    m_pPlayerData = m_pSession ? m_pSession->getPlayerData() : nullptr;
}

QString TPreyPreyPageController::preyWildcards() const
{
    // Without a storage the text getters return a placeholder text instead of a number, so the
    // view does not show a misleading 0.
    return m_pPreyStorage ? englishNumber(m_pPreyStorage->getPreyWildcardAmount()) : qtTrId("dummy_unknown");
}

QString TPreyPreyPageController::listRerollPrice() const
{
    return m_pPreyStorage ? ::shared::createNumberSearchAliases(m_pPreyStorage->getListRerollPrice())
                          : qtTrId("dummy_unknown");
}

std::uint64_t TPreyPreyPageController::totalGold() const
{
    // A negative balance is treated as 0, since the cast to unsigned would otherwise turn it into
    // a huge amount and listRerollTooExpensive() would answer false.
    const qint64 gold = m_pPlayerData ? m_pPlayerData->getTotalGold() : 0;
    return gold > 0 ? static_cast<std::uint64_t>(gold) : 0;
}

bool TPreyPreyPageController::listRerollTooExpensive() const
{
    // Gold equal to the price still suffices: with a price of 500, 499 is too little and 500 is
    // not. While storage or player data is missing the answer is false, so an unknown price is not
    // reported as too expensive.
    return m_pPreyStorage && m_pPlayerData && totalGold() < m_pPreyStorage->getListRerollPrice();
}

QString TPreyPreyPageController::bonusRerollPrice() const
{
    return m_pPreyStorage ? englishNumber(m_pPreyStorage->getBonusRerollPrice()) : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::bonusRerollTooExpensive() const
{
    // The storage decides whether the wildcards suffice; nothing is compared here. The same holds
    // for choosePreyTooExpensive().
    return m_pPreyStorage && !m_pPreyStorage->isBonusRerollPossible();
}

QString TPreyPreyPageController::choosePreyPrice() const
{
    return m_pPreyStorage ? englishNumber(m_pPreyStorage->getChoosePreyPrice()) : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::choosePreyTooExpensive() const
{
    return m_pPreyStorage && !m_pPreyStorage->isChoosePreyPossible();
}

bool TPreyPreyPageController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(config::antialiasingMode) == smoothTextureFiltering;
}

void TPreyPreyPageController::handleGameAction(std::shared_ptr<input::IGameAction>)
{
}

void TPreyPreyPageController::getMorePreyWildcardsClicked()
{
    emit publishGameAction(makeOpenStoreForPreyWildcards());
}

void TPreyPreyPageController::confirmWildcardSpending(TMessageDialogController& dialog, std::uint32_t price,
                                                      bool possible)
{
    const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    // Uses m_pPreyStorage without a check, so callers must test it first. The possible flag comes
    // from the storage and only selects the form of the question: without it the dialog has
    // nothing but a cancel button, so no accept can follow.
    const std::uint32_t wildcards = m_pPreyStorage->getPreyWildcardAmount();
    if (!possible) {
        dialog.showMessage(caption, qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(currencyText()),
                           TMessageDialogButton::cancelButtons());
    } else {
        dialog.showMessage(caption, wildcardSpendingText(price, wildcards), TMessageDialogButton::yesNoButtons());
    }
}

void TPreyPreyPageController::onRequestBonusReroll(prey::TPreyId PreyId)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a bonus reroll request", [&] {
        // Stored before the dialog opens, because acceptClicked brings no slot with it and
        // onConfirmBonusReroll() has only this member to go by. The other request methods do the
        // same, so the member holds the slot of the latest request.
        m_RequestedSlot = PreyId;
        if (m_pPreyStorage)
            confirmWildcardSpending(*m_pBonusRerollDialog, m_pPreyStorage->getBonusRerollPrice(),
                                    m_pPreyStorage->isBonusRerollPossible());
    });
}

void TPreyPreyPageController::onRequestChoosePrey(prey::TPreyId PreyId)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a prey choice request", [&] {
        m_RequestedSlot = PreyId;
        if (m_pPreyStorage)
            confirmWildcardSpending(*m_pChoosePreyDialog, m_pPreyStorage->getChoosePreyPrice(),
                                    m_pPreyStorage->isChoosePreyPossible());
    });
}

void TPreyPreyPageController::onRequestListReroll(prey::TPreyId PreyId)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a list reroll request", [&] {
        m_RequestedSlot = PreyId;
        if (!m_pPreyStorage || !m_pPlayerData)
            return;
        const QString caption = qtTrId("prey_confirm_list_reroll_caption");
        // Both numbers are turned into text up front, as the two priced questions need them in
        // opposite order: gold then price when the reroll is not possible, price then gold when it
        // is.
        const QString gold = ::shared::formatUInt64WithDigitGrouping(totalGold());
        const QString price = englishNumber(m_pPreyStorage->getListRerollPrice());
        // The slot id serves as an index into m_PreyList, which keeps the order of the storage
        // list. An id past the end yields null and is handled as a slot without a free reroll.
        const auto* pInfo =
            PreyId < m_PreyList.size() ? qobject_cast<TPreyRenderInfo*>(m_PreyList.at(PreyId)) : nullptr;
        // The free reroll is tested before the price, so a player with 300 gold facing a price of
        // 500 can still accept it. Without the free reroll the same player gets only a cancel
        // button.
        if (pInfo && pInfo->hasFreeListReroll())
            m_pListRerollDialog->showMessage(caption, qtTrId("prey_confirm_list_reroll_free"),
                                             TMessageDialogButton::yesNoButtons());
        else if (listRerollTooExpensive())
            m_pListRerollDialog->showMessage(caption, qtTrId("prey_confirm_list_reroll_not_possible").arg(gold, price),
                                             TMessageDialogButton::cancelButtons());
        else
            m_pListRerollDialog->showMessage(caption, qtTrId("prey_confirm_list_reroll_normal").arg(price, gold),
                                             TMessageDialogButton::yesNoButtons());
    });
}

void TPreyPreyPageController::onRequestChangeAutoExtendType(prey::TPreyId PreyId,
                                                            prey::EPreyAutomaticExtendType AutoExtendType)
{
    ::shared::runLoggingExceptions(lcPreyUi, "an automatic extension request", [&] {
        m_RequestedSlot = PreyId;
        const auto* pInfo =
            PreyId < m_PreyList.size() ? qobject_cast<TPreyRenderInfo*>(m_PreyList.at(PreyId)) : nullptr;
        // Choosing the type that is already active opens no question and publishes nothing;
        // neither does an unknown slot.
        if (!pInfo || pInfo->preyData().getAutomaticExtendType() == AutoExtendType)
            return;
        const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
        const QString text = qtTrId("prey_confirm_enable_auto_prey_extension_description");
        // Each paid type quotes its own price: automatic bonus reroll the bonus reroll price, and
        // locking the price for choosing a prey. Both need the storage, and without it the request
        // ends here silently.
        if (AutoExtendType == prey::EPreyAutomaticExtendType::AutomaticBonusReroll && m_pPreyStorage) {
            m_pAutoRerollDialog->showMessage(caption,
                                             text.arg(qtTrId("prey_auto_reroll"),
                                                      englishNumber(m_pPreyStorage->getBonusRerollPrice()),
                                                      currencyText()),
                                             TMessageDialogButton::yesNoButtons());
        } else if (AutoExtendType == prey::EPreyAutomaticExtendType::LockPrey && m_pPreyStorage) {
            m_pLockPreyDialog->showMessage(
                caption,
                text.arg(qtTrId("prey_lock_prey"), englishNumber(m_pPreyStorage->getChoosePreyPrice()), currencyText()),
                TMessageDialogButton::yesNoButtons());
        } else if (AutoExtendType == prey::EPreyAutomaticExtendType::NotExtending) {
            // Switching the extension off is published at once, without a question. The action
            // carries the choice as a number: 0 here, 1 for the automatic reroll and 2 for the
            // lock in the two confirm methods below.
            publishForRequestedSlot(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(PreyId, 0));
        }
    });
}

void TPreyPreyPageController::publishForRequestedSlot(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The action already contains its slot, so it is passed on unchanged.
    emit publishGameAction(std::move(pGameAction));
}

void TPreyPreyPageController::onConfirmBonusReroll()
{
    // The slot is read when the player accepts, not when the dialog was opened, so m_RequestedSlot
    // must not be changed while a question is waiting.
    publishForRequestedSlot(std::make_shared<input::TGameActionPreySystem>(
        input::EGameActionType::RequestPreyBonusReroll, m_RequestedSlot));
}

void TPreyPreyPageController::onConfirmListReroll()
{
    publishForRequestedSlot(
        std::make_shared<input::TGameActionPreySystem>(input::EGameActionType::RequestPreyListReroll, m_RequestedSlot));
}

void TPreyPreyPageController::onConfirmChoosePrey()
{
    publishForRequestedSlot(std::make_shared<input::TGameActionPreySystem>(
        input::EGameActionType::RequestFreezeAndShowBestiaryMonsters, m_RequestedSlot));
}

void TPreyPreyPageController::onConfirmEnableAutoRerollBonus()
{
    publishForRequestedSlot(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(m_RequestedSlot, 1));
}

void TPreyPreyPageController::onConfirmEnableLockPrey()
{
    publishForRequestedSlot(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(m_RequestedSlot, 2));
}

void TPreyPreyPageController::announceListChange()
{
    // A pending announcement is left to run. showDialogTab() asks for one when it clears the list
    // and another when it has filled it, yet preyListChanged is emitted only once, for the
    // finished list.
    if (!m_ListChangedTimer.isActive())
        m_ListChangedTimer.start();
}

void TPreyPreyPageController::clearPreyList()
{
    // Disconnected first, since the old objects live on until their deferred deletion and could
    // otherwise still send requests to the page.
    m_SlotConnections.disconnectAll();
    const QList<QObject*> old = m_PreyList;
    m_PreyList.clear();
    // The views let go of the old objects once the list change arrives; they
    // go after that.
    for (QObject* pInfo : old)
        pInfo->deleteLater();
    announceListChange();
}

void TPreyPreyPageController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcPreyUi, "showing the prey tab", [&] {
        m_pBonusRerollDialog->hide();
        m_pListRerollDialog->hide();
        // Dropped before the storage is connected again below. Otherwise each show would add
        // another set of connections, and one price change would be announced several times.
        m_StorageConnections.disconnectAll();
        clearPreyList();
        // Without a session or storage the tab keeps an empty list and the countdown is not
        // started; the list change is still announced by clearPreyList().
        if (!m_pSession || !m_pPreyStorage)
            return;
        const auto pClock = m_pSession->getClockService();
        for (const auto& pData : m_pPreyStorage->getPreyDataList()) {
            // Has no parent; m_PreyList owns it until clearPreyList() or the destructor deletes
            // it.
            auto* pInfo = new TPreyRenderInfo(pData, pClock);
            // Connects signal to signal: an action published by the slot itself leaves the page
            // directly, without a question and without touching m_RequestedSlot.
            m_SlotConnections.add(
                connect(pInfo, &TPreyRenderInfo::publishGameAction, this, &TPreyPreyPageController::publishGameAction));
            m_SlotConnections.add(connect(pInfo, &TPreyRenderInfo::requestBonusReroll, this,
                                          &TPreyPreyPageController::onRequestBonusReroll));
            m_SlotConnections.add(connect(pInfo, &TPreyRenderInfo::requestListReroll, this,
                                          &TPreyPreyPageController::onRequestListReroll));
            m_SlotConnections.add(connect(pInfo, &TPreyRenderInfo::requestChoosePrey, this,
                                          &TPreyPreyPageController::onRequestChoosePrey));
            m_SlotConnections.add(connect(pInfo, &TPreyRenderInfo::requestChangeAutoExtendType, this,
                                          &TPreyPreyPageController::onRequestChangeAutoExtendType));
            m_PreyList.append(pInfo);
        }
        announceListChange();
        auto* pStorage = m_pPreyStorage.get();
        using prey::TPreyStorage;
        using TPage = TPreyPreyPageController;
        m_StorageConnections.add(
            connect(pStorage, &TPreyStorage::preyWildcardAmountChanged, this, &TPage::preyWildcardAmountChanged));
        m_StorageConnections.add(
            connect(pStorage, &TPreyStorage::listRerollPriceChanged, this, &TPage::listRerollPriceChanged));
        // Whether the list reroll is affordable depends on the price and on the player's gold, so
        // the property is refreshed from two sources, this signal and playerDataChanged below.
        m_StorageConnections.add(
            connect(pStorage, &TPreyStorage::listRerollPriceChanged, this, &TPage::listRerollTooExpensiveChanged));
        if (m_pPlayerData)
            m_StorageConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                             &TPage::listRerollTooExpensiveChanged));
        m_StorageConnections.add(
            connect(pStorage, &TPreyStorage::bonusRerollPriceChanged, this, &TPage::bonusRerollPriceChanged));
        m_StorageConnections.add(
            connect(pStorage, &TPreyStorage::bonusRerollPossibleChanged, this, &TPage::bonusRerollTooExpensiveChanged));
        m_StorageConnections.add(
            connect(pStorage, &TPreyStorage::choosePreyPriceChanged, this, &TPage::choosePreyPriceChanged));
        m_StorageConnections.add(
            connect(pStorage, &TPreyStorage::choosePreyPossibleChanged, this, &TPage::choosePreyTooExpensiveChanged));
        // The storage may have changed, or been replaced, before these connections existed.
        // Emitting every signal once makes the bindings read the current values without waiting
        // for the next change.
        emit preyWildcardAmountChanged();
        emit listRerollPriceChanged();
        emit listRerollTooExpensiveChanged();
        emit bonusRerollPriceChanged();
        emit bonusRerollTooExpensiveChanged();
        emit choosePreyPriceChanged();
        emit choosePreyTooExpensiveChanged();
        m_CountdownTimer.start();
        // The timer first fires after a full interval, so the countdowns are brought up to date by
        // hand here.
        onAdvanceTimeUntilFreeListReroll();
    });
}

void TPreyPreyPageController::onDialogTabHidden()
{
    // Only the countdown stops. The storage connections stay in place, so prices and balances are
    // still announced while the tab is hidden.
    m_CountdownTimer.stop();
}

void TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll()
{
    // The remaining time changes with the clock rather than with the prey data, so the page emits
    // the signal for each render object to make its bindings read the time again.
    for (QObject* pObject : m_PreyList) {
        if (auto* pInfo = qobject_cast<TPreyRenderInfo*>(pObject))
            emit pInfo->timeUntilFreeListRerollChanged();
    }
}

} // namespace orvan::gamewindow
