/*
 * Turns the session's charm, race and player data into sorted QML lists, and turns clicks into
 * confirmed requests. Storage signals start the rebuilds: each one swaps the old objects out,
 * fills the list anew, notifies QML and then releases the old objects. A click on unlock, assign
 * or remove only notes the action and opens the shared confirmation dialog; the protocol handler
 * is called when that dialog is accepted. The selected charm is kept as an id, while QML works
 * with its row, so the two are translated through the current sorted list. Gold and bonus points
 * are remembered from the last rebuild to skip updates that leave them unchanged.
 */
#include "cyclopediaui/monsterbonuseffectsdialogcontroller.h"

#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopediaui/bestiaryqmldata.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "shared/logging/slotborder.h"
#include "staticdata/staticdata.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace orvan::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcBonusEffectsDialog, "orvan.gamewindow.bonuseffectsdialog")

// The store's deep links: the premium-time category and the charm-expansion
// offer.
constexpr qint32 storeCategoryDeeplink = 1;
// onStoreButtonClicked puts this in kind1Value beside kind 1, while the offer's value goes in
// kind3Value beside kind 3. Kind and value field form a pair.
constexpr qint32 storeCategoryDeeplinkPremiumTime = 0;
constexpr qint32 storeOfferDeeplink = 3;
constexpr qint32 storeOfferDeeplinkCharmExpansion = 3;

} // namespace

// ---- one charm -----------------------------------------------------------

TQmlMonsterBonusEffect::TQmlMonsterBonusEffect(const cyclopedia::TMonsterBonusEffect& charm, bool notEnoughForUnlocking,
                                               bool notEnoughForRemoving,
                                               std::shared_ptr<appearances::TAppearanceInstance> pAppearance,
                                               QObject* pParent)
    : TQmlRaceLookObject(pAppearance, pParent)
    , m_Charm(charm)
    , m_NotEnoughForUnlocking(notEnoughForUnlocking)
    , m_NotEnoughForRemoving(notEnoughForRemoving)
    , m_pAppearance(std::move(pAppearance))
{
}

TQmlMonsterBonusEffect::~TQmlMonsterBonusEffect() = default;

// Built from the charm's id alone, so the picture does not depend on whether the charm is unlocked
// or assigned.
QString TQmlMonsterBonusEffect::imageSource() const
{
    return bonusEffectImageSource(m_Charm.id);
}

// The price of the next possible step: the removal price once the charm is unlocked, the unlocking
// price before that. It follows the same split as notEnoughResource, so the text and the warning
// refer to one amount.
QString TQmlMonsterBonusEffect::resourceCostString() const
{
    return TCyclopediaDialogController::lengthVariantString(unlocked() ? quint64(m_Charm.clearCost)
                                                                       : quint64(m_Charm.cost));
}

// ---- the tab -------------------------------------------------------------

TMonsterBonusEffectsDialogController::TMonsterBonusEffectsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                           QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmationDialog->setOwner(this);
    m_pConfirmationDialog->setCloseOnClick(true);
    // Connected once for the controller's life. All three confirmations end in this slot, which
    // tells them apart by m_PendingAction.
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TMonsterBonusEffectsDialogController::onConfirmDialogAccepted);
}

// The connections go first, so no storage signal can start a rebuild while the lists are being
// deleted.
TMonsterBonusEffectsDialogController::~TMonsterBonusEffectsDialogController()
{
    m_Connections.disconnectAll();
    disconnect(m_PremiumConnection);
    // The list objects are created without a QObject parent, so nothing else in this class would
    // delete them.
    qDeleteAll(m_BonusEffects);
    qDeleteAll(m_MonsterInfos);
}

// Moves the connections from the old session's storages to the new one's. Nothing is read here:
// the lists keep their content until a storage signal triggers a rebuild. A null session only
// drops the old connections.
void TMonsterBonusEffectsDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // Has to come before the new connections are added, as the same manager holds both; otherwise
    // the former session would go on triggering rebuilds.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    // Player data matters here for the gold balance, which decides whether a charm's removal can
    // be paid.
    if (const auto pPlayer = m_pSession->getPlayerData())
        m_Connections.add(connect(pPlayer.get(), &game::TPlayerData::playerDataChanged, this,
                                  &TMonsterBonusEffectsDialogController::onPlayerDataChanged));
    if (const auto pEffects = m_pSession->getMonsterBonusEffectStorage()) {
        m_Connections.add(connect(pEffects.get(), &cyclopedia::TMonsterBonusEffectStorage::bonusEffectsChanged, this,
                                  &TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged));
        m_Connections.add(connect(pEffects.get(), &cyclopedia::TMonsterBonusEffectStorage::bonusPointsChanged, this,
                                  &TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged));
        // This number affects the tooltip and the permission to assign, but not the charm objects,
        // so its slot notifies without rebuilding.
        m_Connections.add(connect(
            pEffects.get(), &cyclopedia::TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged,
            this, &TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged));
    }
    if (const auto pRaces = m_pSession->getMonsterRaceStorage())
        m_Connections.add(connect(pRaces.get(),
                                  &cyclopedia::TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged, this,
                                  &TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged));
}

void TMonsterBonusEffectsDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTime)
{
    // Disconnecting a default-constructed connection does nothing, so the first call needs no
    // special case.
    disconnect(m_PremiumConnection);
    m_pPremiumTime = std::move(pPremiumTime);
    // Premium time changes only the result of storeState, so the signal is forwarded straight to
    // the tooltip's notifier without a slot in between.
    if (m_pPremiumTime)
        m_PremiumConnection = connect(m_pPremiumTime.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
}

// Asks the server for the data and fills nothing itself; the lists follow when the storages report
// changes. Without a session or handler the call has no effect.
void TMonsterBonusEffectsDialogController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcBonusEffectsDialog, "showing the charms tab", [this] {
        if (const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr)
            pHandler->openMonsterCyclopedia();
    });
}

// Clears the selection without a signal. A context captured after this point holds noBonusEffect,
// so captureContext has to run earlier if the selection is to be restored.
void TMonsterBonusEffectsDialogController::onDialogTabHidden()
{
    m_SelectedBonusEffect = noBonusEffect;
}

TCyclopediaDialogContext TMonsterBonusEffectsDialogController::captureContext() const
{
    // The values are given by position: first the charm id, then the monster index, matching the
    // fields restoreContext reads.
    return TMonsterBonusEffectCyclopediaContext{m_SelectedBonusEffect, m_TemporaryIndex};
}

void TMonsterBonusEffectsDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // The context is a variant shared by the cyclopedia's tabs. Another tab's alternative gives a
    // null pointer here and is refused with an exception before any state changes.
    const auto* pContext = std::get_if<TMonsterBonusEffectCyclopediaContext>(&CyclopediaContext);
    if (!pContext)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    // Stores the id directly, without looking for it in the list, so a context can be restored
    // before the charms have arrived. The row is worked out later by selectedBonusEffectId.
    selectCharm(pContext->selectedBonusEffect);
    setTemporarySelectedMonsterIndex(pContext->selectedMonsterIndex);
}

void TMonsterBonusEffectsDialogController::selectCharm(std::uint8_t id)
{
    // Staying silent on an unchanged id keeps a two-way QML binding from bouncing between setter
    // and signal.
    if (id == m_SelectedBonusEffect)
        return;
    m_SelectedBonusEffect = id;
    emit qmlSelectedBonusEffectIdChanged();
}

// Returns null without a session or race storage, which the row objects report as having no
// appearance.
std::shared_ptr<appearances::TAppearanceInstance>
TMonsterBonusEffectsDialogController::findMonsterInfo(cyclopedia::TMonsterRaceID race) const
{
    const auto pRaces = m_pSession ? m_pSession->getMonsterRaceStorage() : nullptr;
    return pRaces ? pRaces->findMonsterInfo(race) : nullptr;
}

// Rebuilds the whole charm list. The row objects are snapshots, so a change in price, state, gold
// or points reaches QML only through new objects.
void TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged()
{
    ::shared::runLoggingExceptions(lcBonusEffectsDialog, "the charms", [this] {
        // The old rows are set aside, not deleted, because QML may still be bound to them until it
        // has read the new list.
        QList<QObject*> old;
        old.swap(m_BonusEffects);
        const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
        if (pEffects) {
            // Both balances are stored before the rows are made, so every row is judged by the
            // same figures and the change slots can later compare against them.
            m_CopiedBonusPoints = pEffects->bonusPoints();
            m_CopiedGold = totalGoldBalanceOf(m_pSession);
            std::vector<TQmlMonsterBonusEffect*> charms;
            // The comparisons are strict, so an exact balance is enough. With 500 points a charm
            // costing 500 is affordable and one costing 600 is not. Unlocking is measured in bonus
            // points, removal in gold.
            for (const auto& charm : pEffects->bonusEffects())
                charms.push_back(ownedNatively(new TQmlMonsterBonusEffect(
                    charm, std::int64_t(charm.cost) > m_CopiedBonusPoints, quint64(charm.clearCost) > m_CopiedGold,
                    findMonsterInfo(charm.assignedRace))));
            // Unlocked charms come first, then the cheaper ones, then by name. An unlocked charm
            // costing 900 thus stands before a locked one costing 400. Charms equal in all three
            // keep the storage's order.
            std::stable_sort(charms.begin(), charms.end(), [](const auto* pA, const auto* pB) {
                if (pA->unlocked() != pB->unlocked())
                    return pA->unlocked();
                // Compares the unlocking price even among unlocked charms, although those display
                // their removal price.
                if (pA->charm().cost != pB->charm().cost)
                    return pA->charm().cost < pB->charm().cost;
                return pA->name() < pB->name();
            });
            for (auto* pCharm : charms)
                m_BonusEffects.append(pCharm);
        }
        // Sent even when there is no storage, so that QML sees the list become empty. It also
        // refreshes canAssignMoreBonusEffects, which shares this notifier.
        emit qmlMonsterBonusEffectsChanged();
        emit qmlStoreButtonTooltipChanged();
        // Last on purpose: by now the signal has given QML the chance to drop the old rows.
        // Releasing them earlier could leave bindings on dead objects.
        releaseQmlObjects(old);
    });
}

// Player data changes for many reasons, so the list is rebuilt only if the gold differs from the
// last copy. With 1000 gold copied and still 1000 now, nothing happens.
void TMonsterBonusEffectsDialogController::onPlayerDataChanged()
{
    if (totalGoldBalanceOf(m_pSession) != m_CopiedGold)
        onMonsterBonusEffectsChanged();
}

// The same test as for gold, made on the bonus points. The rebuild refreshes the copy, so a
// repeated signal with the same value ends here.
void TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged()
{
    const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    if (pEffects && pEffects->bonusPoints() != m_CopiedBonusPoints)
        onMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged()
{
    emit qmlStoreButtonTooltipChanged();
    emit qmlMonsterBonusEffectsChanged();
}

// Rebuilds the races a charm can still go to. It runs on storage changes and also after a filter
// change, as the filter is applied while the list is built.
void TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged()
{
    ::shared::runLoggingExceptions(lcBonusEffectsDialog, "the races for a charm", [this] {
        QList<QObject*> old;
        old.swap(m_MonsterInfos);
        if (const auto pRaces = m_pSession ? m_pSession->getMonsterRaceStorage() : nullptr) {
            std::vector<TQmlMonsterInfo*> infos;
            for (const auto& [raceId, race] : pRaces->fullyUnlockedMonsterRaces()) {
                // A race that already carries a charm cannot take another, so it is left out. A
                // race without charm details stays in the list.
                if (race.charmDetails && race.charmDetails->hasCharm)
                    continue;
                const staticdata::TMonsterInfo record = staticdata::findMonsterByRaceID(raceId);
                const QString name = staticdata::getMonsterName(record.raceId);
                // Matches any part of the name regardless of case: the filter "rag" finds
                // "Dragon". An empty filter lets every name through.
                if (name.contains(m_NameFilter, Qt::CaseInsensitive))
                    infos.push_back(ownedNatively(new TQmlMonsterInfo(record.raceId, name)));
            }
            // The storage goes by race id, the list by name. The comparison is QString's plain
            // one, which is case-sensitive and ignores the locale.
            std::stable_sort(infos.begin(), infos.end(),
                             [](const auto* pA, const auto* pB) { return pA->name() < pB->name(); });
            for (auto* pInfo : infos)
                m_MonsterInfos.append(pInfo);
        }
        emit qmlMonsterInfosChanged();
        // The race under consideration may have been chosen before its appearance was known, so
        // the lookup is repeated with each update. Zero means that no race is chosen.
        if (m_TemporaryRace != 0) {
            m_pTemporaryAppearance = findMonsterInfo(m_TemporaryRace);
            emit qmlTemporarySelectedMonsterOutfitChanged();
        }
        releaseQmlObjects(old);
    });
}

// Rebuilds from the storage instead of narrowing the present list, so shortening the filter brings
// races back.
void TMonsterBonusEffectsDialogController::setUnassignedMonstersNameFilter(const QString& Filter)
{
    if (Filter == m_NameFilter)
        return;
    m_NameFilter = Filter;
    emit qmlUnassignedMonstersNameFilterChanged();
    onFullyUnlockedMonsterRaceInformationChanged();
}

// Sets the race and its cached appearance together, then notifies once for all the outfit
// properties that read from it.
void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterRaceID(int RaceId)
{
    const auto race = cyclopedia::TMonsterRaceID(RaceId);
    if (race == m_TemporaryRace)
        return;
    m_TemporaryRace = race;
    if (m_pSession)
        m_pTemporaryAppearance = findMonsterInfo(race);
    emit qmlTemporarySelectedMonsterOutfitChanged();
}

// Only remembers the row for QML and for the saved context; it does not change the race under
// consideration, which has its own setter.
void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterIndex(int Index)
{
    if (Index == m_TemporaryIndex)
        return;
    m_TemporaryIndex = Index;
    emit qmlTemporarySelectedMonsterIndexChanged();
}

// Returns the row of the selected charm, not its id. With rows holding the ids 7, 3 and 12 and
// charm 12 selected, the result is 2. An id that is not found gives 0, the same as the first row.
int TMonsterBonusEffectsDialogController::selectedBonusEffectId() const
{
    for (int i = 0; i < m_BonusEffects.size(); ++i)
        if (static_cast<TQmlMonsterBonusEffect*>(m_BonusEffects[i])->id() == m_SelectedBonusEffect)
            return i;
    return 0;
}

void TMonsterBonusEffectsDialogController::setSelectedBonusEffectId(int Position)
{
    // Rows outside the list are ignored, which covers the -1 of a view without a current item and
    // any row while the list is empty.
    if (Position < 0 || Position >= m_BonusEffects.size())
        return;
    selectCharm(std::uint8_t(static_cast<TQmlMonsterBonusEffect*>(m_BonusEffects[Position])->id()));
}

// The name comes from static data, but without a session the result is empty all the same.
QString TMonsterBonusEffectsDialogController::findMonsterNameByRaceID(int RaceId) const
{
    return m_pSession ? staticdata::getMonsterName(std::uint16_t(RaceId)) : QString();
}

bool TMonsterBonusEffectsDialogController::canAssignMoreBonusEffects() const
{
    const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    // Any non-zero count allows another assignment, and that includes the special value for
    // unlimited.
    return pEffects && pEffects->remainingNumberOfAssignableBonusEffects() != 0;
}

int TMonsterBonusEffectsDialogController::storeState() const
{
    const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    // Tested before premium time, so an unlimited allowance gives 2 whether or not the player has
    // premium.
    if (pEffects && pEffects->remainingNumberOfAssignableBonusEffects() ==
                        cyclopedia::TMonsterBonusEffectStorage::kUnlimitedAssignableBonusEffects)
        return 2;
    if (m_pPremiumTime && m_pPremiumTime->isPremium())
        return 1;
    return 0;
}

// Joins two lines: how many charms can still be assigned, and what would raise the limit. With 2
// remaining and state 1, the first line carries the number 2 and the second speaks of the improved
// charms. State 2 gives no text, as there is no limit left to raise.
QString TMonsterBonusEffectsDialogController::storeButtonTooltip() const
{
    const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    const int state = storeState();
    if (!pEffects || state == 2)
        return {};
    const std::uint8_t remaining = pEffects->remainingNumberOfAssignableBonusEffects();
    const QString first = remaining != 0
                              ? qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(remaining)
                              : qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects");
    const QString second = state == 0 ? qtTrId("monster_bonus_effects_no_premium_tooltip")
                                      : qtTrId("monster_bonus_effects_no_cyclopedia_improved_charms");
    return first + QLatin1Char('\n') + second;
}

// Without premium the store opens at the premium-time category, otherwise at the charm-expansion
// offer. The action is only published; whoever is connected to the signal carries it out.
void TMonsterBonusEffectsDialogController::onStoreButtonClicked()
{
    store::TStoreOpenParameters parameters;
    if (storeState() == 0) {
        parameters.kind = storeCategoryDeeplink;
        parameters.kind1Value = storeCategoryDeeplinkPremiumTime;
    } else {
        parameters.kind = storeOfferDeeplink;
        parameters.kind3Value = storeOfferDeeplinkCharmExpansion;
    }
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(parameters));
}

// Notes the charm and the action, then asks; nothing is sent yet. The argument is a charm id, not
// a list row.
void TMonsterBonusEffectsDialogController::unlockBonusEffect(int BonusEffectId)
{
    const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    m_SelectedBonusEffect = std::uint8_t(BonusEffectId);
    if (!m_pSession)
        return;
    m_PendingAction = EPendingAction::Unlock;
    // Without a storage an empty charm stands in, so the text can still be put together.
    const auto charm = pEffects ? pEffects->getBonusEffect(m_SelectedBonusEffect) : cyclopedia::TMonsterBonusEffect{};
    m_pConfirmationDialog->showMessage(
        qtTrId("monsters_confirm_unlock_charm_caption"),
        qtTrId("monsters_confirm_unlock_charm").arg(charm.name, groupedNumber(charm.cost)),
        TMessageDialogButton::yesNoButtons());
}

// Works like unlocking, but also keeps the target race, since the dialog's acceptance carries no
// arguments. No price is shown in this question.
void TMonsterBonusEffectsDialogController::assignBonusEffectToMonster(int BonusEffectId, int RaceId)
{
    const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    m_SelectedBonusEffect = std::uint8_t(BonusEffectId);
    if (!m_pSession)
        return;
    m_PendingAction = EPendingAction::Assign;
    m_RaceToReceive = cyclopedia::TMonsterRaceID(RaceId);
    const auto charm = pEffects ? pEffects->getBonusEffect(m_SelectedBonusEffect) : cyclopedia::TMonsterBonusEffect{};
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_assign_charm_caption"),
                                       qtTrId("monsters_confirm_assign_charm").arg(charm.name),
                                       TMessageDialogButton::yesNoButtons());
}

// Asks with clearCost, the gold price of removal, where unlocking asks with cost.
void TMonsterBonusEffectsDialogController::clearBonusEffect(int BonusEffectId)
{
    const auto pEffects = m_pSession ? m_pSession->getMonsterBonusEffectStorage() : nullptr;
    m_SelectedBonusEffect = std::uint8_t(BonusEffectId);
    if (!m_pSession)
        return;
    m_PendingAction = EPendingAction::Remove;
    const auto charm = pEffects ? pEffects->getBonusEffect(m_SelectedBonusEffect) : cyclopedia::TMonsterBonusEffect{};
    m_pConfirmationDialog->showMessage(
        qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm").arg(charm.name, groupedNumber(charm.clearCost)),
        TMessageDialogButton::yesNoButtons());
}

// Sends the request noted by the last of the three methods. The handler is fetched anew, so a
// session lost while the dialog was open ends the action quietly. No list is touched here; the
// storages' signals bring the result.
void TMonsterBonusEffectsDialogController::onConfirmDialogAccepted()
{
    ::shared::runLoggingExceptions(lcBonusEffectsDialog, "a confirmed charm action", [this] {
        const auto pHandler = m_pSession ? m_pSession->getCyclopediaProtocolMessageHandler() : nullptr;
        if (!pHandler)
            return;
        switch (m_PendingAction) {
        case EPendingAction::Unlock:
            // The selected charm doubles as the argument of the pending action, which is why the
            // three request methods set it before opening the dialog.
            pHandler->unlockMonsterBonusEffect(m_SelectedBonusEffect);
            break;
        case EPendingAction::Assign:
            pHandler->assignMonsterBonusEffect(m_SelectedBonusEffect, m_RaceToReceive);
            break;
        case EPendingAction::Remove:
            pHandler->unassignMonsterBonusEffect(m_SelectedBonusEffect);
            break;
        }
    });
}

// This getter and the six after it derive their value from the one cached appearance at each call,
// so replacing it and sending one signal updates the complete look.
uint TMonsterBonusEffectsDialogController::temporarySelectedMonsterOutfitId() const
{
    return raceOutfitLook(m_pTemporaryAppearance).outfitId;
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterHeadColor() const
{
    return raceOutfitLook(m_pTemporaryAppearance).head;
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterTorsoColor() const
{
    return raceOutfitLook(m_pTemporaryAppearance).torso;
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterLegsColor() const
{
    return raceOutfitLook(m_pTemporaryAppearance).legs;
}

QColor TMonsterBonusEffectsDialogController::temporarySelectedMonsterDetailColor() const
{
    return raceOutfitLook(m_pTemporaryAppearance).detail;
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterFirstAddOn() const
{
    return raceOutfitLook(m_pTemporaryAppearance).firstAddOn;
}

bool TMonsterBonusEffectsDialogController::temporarySelectedMonsterSecondAddOn() const
{
    return raceOutfitLook(m_pTemporaryAppearance).secondAddOn;
}

} // namespace orvan::gamewindow
