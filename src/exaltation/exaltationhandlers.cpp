/*
 * Connects the forge dialog with the server in both directions. TExaltationProtocolMessageHandler
 * turns server messages into storage contents and published game actions, and turns method calls
 * into request messages that it emits as signals. TExaltationGameActionHandler receives the user's
 * game actions and maps them to those calls, or resets the dialog data when the dialog closes.
 * Both share one storage: the history page and page count written by a server message decide which
 * page the next or previous action requests. Requests do not change the storage themselves; it
 * follows when the server's messages arrive.
 */
#include "exaltation/exaltationhandlers.h"

#include "exaltation/exaltationstorage.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>

// Both handler classes pass this category to runLoggingExceptions, so one logging rule on its name
// covers server messages and game actions alike.
Q_LOGGING_CATEGORY(lcExaltationProtocol, "orvan.exaltation.protocol")

namespace orvan::exaltation {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;

// Amounts, counts and prices stop at the field's largest value; identifiers
// and tiers keep their low bits.
template <typename TNarrow, typename TWide>
TNarrow saturated(TWide value)
{
    // With an unsigned source only the upper end can be exceeded. A signed field would need a
    // lower bound as well, so it is refused at compile time.
    static_assert(std::numeric_limits<TWide>::is_integer && !std::numeric_limits<TWide>::is_signed);
    return shared::saturatingNarrow<TNarrow>(value);
}

std::uint16_t typeIdOf(std::uint32_t wire)
{
    // The cast keeps the value modulo 65536, so 65537 becomes 1. Stopping at 65535 instead would
    // turn different oversized identifiers into the same one.
    return static_cast<std::uint16_t>(wire);
}

std::uint8_t tierOf(std::uint32_t wire)
{
    // Modulo 256: a tier of 256 on the wire becomes 0.
    return static_cast<std::uint8_t>(wire);
}

// The protocol's fusion bonus to the program's, built once; a value without
// an entry has none.
std::optional<EFusionBonusEffect> fusionBonusOf(int wire)
{
    // The position in the table is the wire value, so the order of the entries must follow the
    // protocol: 7 gives the double upgrade and 9 the backfilled dust. An entry inserted in the
    // middle would shift the meaning of the ones after it.
    static const std::array<EFusionBonusEffect, 10> table = {
        EFusionBonusEffect::FusionBonusEffectNone,
        EFusionBonusEffect::FusionBonusEffectNoDustCost,
        EFusionBonusEffect::FusionBonusEffectNoCoreCost,
        EFusionBonusEffect::FusionBonusEffectNoGoldCost,
        EFusionBonusEffect::FusionBonusEffectDowngradeResourceObject,
        EFusionBonusEffect::FusionBonusEffectKeepResourceObject,
        EFusionBonusEffect::FusionBonusEffectUpgradeResourceObject,
        EFusionBonusEffect::FusionBonusEffectDoubleUpgrade,
        EFusionBonusEffect::FusionBonusEffectTierLossPreventionTriggered,
        EFusionBonusEffect::FusionBonusEffectBackfillDust,
    };
    // Testing for negative values first matters because the cast below would turn -1 into a huge
    // index. No value is not the same as wire value 0: 0 yields the valid bonus "none" and the
    // result is shown, while 10 yields nullopt and applyResult throws.
    if (wire < 0 || wire >= static_cast<int>(table.size()))
        return std::nullopt;
    return table[static_cast<std::size_t>(wire)];
}

TExaltationObjectCount objectCountOf(const pp::UpgradeableAppearanceTypeAndCount& entry)
{
    // An absent type counts as type 0 at tier 0.
    return {typeIdOf(entry.object_type().type_id()), tierOf(entry.object_type().tier()), entry.count()};
}

TExaltationFusionGroups fusionGroupsOf(const google::protobuf::RepeatedPtrField<pp::ExaltationFusionGroup>& wire)
{
    TExaltationFusionGroups groups;
    groups.reserve(static_cast<std::size_t>(wire.size()));
    // An empty group still adds an empty entry, so the positions of the groups match those in the
    // message.
    for (const auto& group : wire) {
        TExaltationFusionGroup entries;
        for (const auto& entry : group.objects())
            entries.push_back(objectCountOf(entry));
        groups.push_back(std::move(entries));
    }
    return groups;
}

TExaltationTransferGroups transferGroupsOf(const google::protobuf::RepeatedPtrField<pp::ExaltationTransferGroup>& wire)
{
    TExaltationTransferGroups groups;
    groups.reserve(static_cast<std::size_t>(wire.size()));
    for (const auto& group : wire) {
        TExaltationTransferGroup transfer;
        for (const auto& source : group.donors())
            transfer.sources.push_back(objectCountOf(source));
        // For receivers just the type and the count are read from the message; the tier is set to
        // 0.
        for (const auto& target : group.receivers())
            transfer.targets.push_back({typeIdOf(target.type_id()), 0, target.count()});
        groups.push_back(std::move(transfer));
    }
    return groups;
}

// The text is looked up when the message is handled and stored as a finished string, so stored
// history entries keep the language that was active then.
QString historyActionText(std::uint32_t kind)
{
    switch (kind) {
    case 0:
        return qtTrId("exaltation_forge_fusion_tab_caption");
    case 1:
        return qtTrId("exaltation_forge_transfer_tab_caption");
    case 2:
        return qtTrId("exaltation_forge_conversion_tab_caption");
    case 3:
        return qtTrId("exaltation_forge_convergence_fusion_action_history_caption");
    case 4:
        return qtTrId("exaltation_forge_convergence_transfer_action_history_caption");
    // An unknown kind gets a placeholder text, so one such entry does not cost the user the rest
    // of the page.
    default:
        return qtTrId("dummy_unknown");
    }
}

// Returns the pointer as the interface type that publishGameAction carries. The action class has
// to be named at the call, while the argument types are deduced and forwarded to its constructor.
template <class TAction, class... TArgs>
std::shared_ptr<input::IGameAction> makeAction(TArgs&&... args)
{
    return std::make_shared<TAction>(std::forward<TArgs>(args)...);
}

} // namespace

// The storage is shared with its other users. It must not be null, because the message handlers
// dereference it without a test.
TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pStorage,
                                                                     QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

TExaltationProtocolMessageHandler::~TExaltationProtocolMessageHandler() = default;

// Like the next two requests, this one consists of the action alone. New balances are not worked
// out here; they enter the storage through handleResourceBalanceMessage.
void TExaltationProtocolMessageHandler::createSlivers()
{
    pp::GameclientMessageExaltationAction request;
    request.set_action(pp::EXALTATION_ACTION_CREATE_SLIVERS);
    emit sendExaltationAction(request);
}

void TExaltationProtocolMessageHandler::createCore()
{
    pp::GameclientMessageExaltationAction request;
    request.set_action(pp::EXALTATION_ACTION_CREATE_CORE);
    emit sendExaltationAction(request);
}

void TExaltationProtocolMessageHandler::increaseDustLimit()
{
    pp::GameclientMessageExaltationAction request;
    request.set_action(pp::EXALTATION_ACTION_INCREASE_DUST_LIMIT);
    emit sendExaltationAction(request);
}

// The object used up as the resource travels in second_type_id, the same field that transfer uses
// for its target, so the field's meaning depends on the action.
void TExaltationProtocolMessageHandler::fuse(std::uint16_t typeId, std::uint8_t tier, std::uint16_t resourceTypeId,
                                             bool successChanceIncreased, bool tierLossImproved)
{
    pp::GameclientMessageExaltationAction request;
    request.set_action(pp::EXALTATION_ACTION_FUSE);
    request.set_type_id(typeId);
    request.set_tier(tier);
    request.set_second_type_id(resourceTypeId);
    request.set_success_chance_increased(successChanceIncreased);
    request.set_tier_loss_improved(tierLossImproved);
    // Both kinds of fusion send the same action, and this flag is what tells them apart.
    request.set_convergence(false);
    emit sendExaltationAction(request);
}

// Sets neither the success chance flag nor the tier loss flag, so both stay unset in the request;
// the signature offers no way to choose them.
void TExaltationProtocolMessageHandler::convergenceFuse(std::uint16_t typeId, std::uint8_t tier,
                                                        std::uint16_t resourceTypeId)
{
    pp::GameclientMessageExaltationAction request;
    request.set_action(pp::EXALTATION_ACTION_FUSE);
    request.set_type_id(typeId);
    request.set_tier(tier);
    request.set_second_type_id(resourceTypeId);
    request.set_convergence(true);
    emit sendExaltationAction(request);
}

// One method serves both kinds of transfer, since they differ in the convergence flag alone. The
// target is sent without a tier.
void TExaltationProtocolMessageHandler::transfer(std::uint16_t sourceTypeId, std::uint8_t sourceTier,
                                                 std::uint16_t targetTypeId, bool convergence)
{
    pp::GameclientMessageExaltationAction request;
    request.set_action(pp::EXALTATION_ACTION_TRANSFER);
    request.set_type_id(sourceTypeId);
    request.set_tier(sourceTier);
    request.set_second_type_id(targetTypeId);
    request.set_convergence(convergence);
    emit sendExaltationAction(request);
}

// Pages count from 0. Which entries a page number covers depends on the page size, so first, next
// and previous requests all come through here and send the same size.
void TExaltationProtocolMessageHandler::openHistory(std::uint16_t page)
{
    pp::GameclientMessageOpenExaltationHistory request;
    request.set_page(page);
    request.set_entries_per_page(historyEntriesPerPage);
    emit sendOpenExaltationHistory(request);
}

void TExaltationProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& message)
{
    ::shared::runLoggingExceptions(lcExaltationProtocol, "a ResourceBalance message", [&] {
        // Narrowed before the resource is known, as the three balances share one width: 70000 is
        // stored as 65535 and not as the 4464 that a plain cast would leave.
        const auto amount = saturated<std::uint16_t>(message.balance());
        switch (message.resource()) {
        case pp::RESOURCE_EXALTED_DUST:
            m_pStorage->setExaltedDust(amount);
            break;
        case pp::RESOURCE_EXALTED_SLIVERS:
            m_pStorage->setExaltedSlivers(amount);
            break;
        case pp::RESOURCE_EXALTED_CORES:
            m_pStorage->setExaltedCores(amount);
            break;
        // Balances of other resources are ignored here without an error.
        default:
            break;
        }
    });
}

void TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage(
    const pp::GameserverMessageExaltationBaseData& message)
{
    ::shared::runLoggingExceptions(lcExaltationProtocol, "an ExaltationBaseData message", [&] {
        // The data is collected in a local object and handed over in one call, so an exception
        // part of the way through leaves the stored base data as it was.
        TExaltationBaseData data;
        // The classification is cut to its low bits like an identifier. The gold cost is passed on
        // at full width, since a narrowing conversion inside the braces would not compile.
        for (const auto& cost : message.fusion_gold_costs())
            data.fusionGoldCosts.push_back(
                {static_cast<std::uint8_t>(cost.classification()), tierOf(cost.upgrade_tier()), cost.gold_cost()});
        // The one-byte fields stop at 255, so a value of 300 is stored as 255 and does not wrap to
        // 44.
        data.dustPerSliver = saturated<std::uint8_t>(message.dust_per_sliver());
        data.sliversPerConversion = saturated<std::uint8_t>(message.slivers_per_conversion());
        data.sliversPerCore = saturated<std::uint8_t>(message.slivers_per_core());
        data.dustLimitIncreaseBase = saturated<std::uint16_t>(message.dust_limit_cost_offset());
        data.maximumDustLimit = saturated<std::uint16_t>(message.maximum_dust_limit());
        data.fusionDustCost = saturated<std::uint8_t>(message.fusion_dust_cost());
        data.convergenceFusionDustCost = saturated<std::uint8_t>(message.convergence_fusion_dust_cost());
        data.transferDustCost = saturated<std::uint8_t>(message.transfer_dust_cost());
        data.convergenceTransferDustCost = saturated<std::uint8_t>(message.convergence_transfer_dust_cost());
        data.fusionSuccessChance = saturated<std::uint8_t>(message.fusion_success_chance());
        data.fusionSuccessChanceBonus = saturated<std::uint8_t>(message.fusion_success_chance_bonus());
        data.improvedTierLoss = saturated<std::uint8_t>(message.improved_tier_loss_chance());
        for (const auto& cost : message.transfer_core_costs())
            data.transferCoreCosts.push_back(
                {tierOf(cost.upgrade_tier()), saturated<std::uint16_t>(cost.core_count())});
        // The two convergence price lists are keyed by tier alone, whereas the normal fusion
        // prices above also depend on the classification.
        for (const auto& cost : message.convergence_fusion_gold_costs())
            data.convergenceFusionGoldCosts.push_back({tierOf(cost.upgrade_tier()), cost.gold_cost()});
        for (const auto& cost : message.convergence_transfer_gold_costs())
            data.convergenceTransferGoldCosts.push_back({tierOf(cost.upgrade_tier()), cost.gold_cost()});
        m_pStorage->setBaseData(data);
        // Kept apart from the base data because the dialog refresh message updates the current
        // limit as well, without sending the base data again.
        m_pStorage->setCurrentDustLimit(saturated<std::uint16_t>(message.current_dust_limit()));
    });
}

// Announces the closing and leaves the storage alone. The game action handler below resets the
// dialog data on ExaltationForgeDialogClosed; the action published here is a different one and
// falls into its default case.
void TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage(
    const pp::GameserverMessageCloseExaltationDialog& /*message*/)
{
    ::shared::runLoggingExceptions(lcExaltationProtocol, "a CloseExaltationDialog message", [&] {
        emit publishGameAction(
            makeAction<input::gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeDialogClosedByServer));
    });
}

void TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage(
    const pp::GameserverMessageExaltationDialogRefresh& message)
{
    ::shared::runLoggingExceptions(lcExaltationProtocol, "an ExaltationDialogRefresh message", [&] {
        // Each setter receives a newly built list, so a group missing from this message is not
        // carried over from the one before. A list that is empty in the message is passed on as
        // empty.
        m_pStorage->setFusionGroups(fusionGroupsOf(message.fusion_groups()));
        m_pStorage->setConvergenceFusionGroups(fusionGroupsOf(message.convergence_fusion_groups()));
        m_pStorage->setTransferGroups(transferGroupsOf(message.transfer_groups()));
        m_pStorage->setConvergenceTransferGroups(transferGroupsOf(message.convergence_transfer_groups()));
        m_pStorage->setCurrentDustLimit(saturated<std::uint16_t>(message.current_dust_limit()));
        // Published last, so that a listener reading the storage in response finds the four group
        // lists and the dust limit already updated.
        emit publishGameAction(
            makeAction<input::gameactions::TGameActionSimple>(EGameActionType::ExaltationForgeDialogRefresh));
    });
}

// Stores the page together with its position and the number of pages. The next and previous page
// actions start from these two values, so they move relative to the page last received, not the
// one last requested.
void TExaltationProtocolMessageHandler::handleExaltationHistoryMessage(
    const pp::GameserverMessageExaltationHistory& message)
{
    ::shared::runLoggingExceptions(lcExaltationProtocol, "an ExaltationHistory message", [&] {
        std::vector<TExaltationStorage::THistoryEntry> entries;
        entries.reserve(static_cast<std::size_t>(message.entries_size()));
        for (const auto& entry : message.entries())
            entries.push_back({entry.timestamp(), historyActionText(entry.action_kind()),
                               QString::fromStdString(entry.details()), entry.highlight()});
        // The page is a position, the count a count.
        m_pStorage->setHistory(static_cast<std::uint16_t>(message.current_page()),
                               saturated<std::uint16_t>(message.number_of_pages()), entries);
    });
}

// applyResult reports an unusable message by throwing, so it has to run inside the wrapper like
// the other handlers' work.
void TExaltationProtocolMessageHandler::handleExaltationResultMessage(
    const pp::GameserverMessageExaltationResult& message)
{
    ::shared::runLoggingExceptions(lcExaltationProtocol, "an ExaltationResult message", [&] { applyResult(message); });
}

void TExaltationProtocolMessageHandler::applyResult(const pp::GameserverMessageExaltationResult& message)
{
    // A bonus outside the table, or none received, drops the result: the
    // dialog is not shown. So does a result without its action, which the
    // reader leaves unset when it names none.
    const auto bonus = message.has_fusion_bonus() ? fusionBonusOf(message.fusion_bonus()) : std::nullopt;
    // Tested before anything is filled in or emitted, so a rejected message has no effect on the
    // dialog. The presence test for the action is needed because reading an unset field gives its
    // default value, which could not be told from a real action.
    if (!bonus || !message.has_action())
        throw std::runtime_error("unhandled enum value");
    TExaltationResultInfo info;
    // Every other action, a transfer for example, counts as not being a fusion.
    info.isFusion = message.action() == pp::EXALTATION_ACTION_FUSE;
    info.isConvergence = message.is_convergence();
    info.wasSuccessful = message.success();
    // Reading an absent object yields protobuf's default instance, so a result without a bonus
    // object, for example, ends up with type 0 and tier 0 in these fields.
    info.inputObjectTypeId = typeIdOf(message.input_object().type_id());
    info.inputObjectUpgradeTier = tierOf(message.input_object().tier());
    info.resultObjectTypeId = typeIdOf(message.result_object().type_id());
    info.resultObjectUpgradeTier = tierOf(message.result_object().tier());
    info.fusionBonus = *bonus;
    info.coreCount = saturated<std::uint16_t>(message.saved_core_count());
    info.bonusObjectTypeId = typeIdOf(message.bonus_object().type_id());
    info.bonusObjectUpgradeTier = tierOf(message.bonus_object().tier());
    emit publishGameAction(makeAction<input::TGameActionShowExaltationResultDialog>(info));
}

void TExaltationProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& message)
{
    ::shared::runLoggingExceptions(lcExaltationProtocol, "a ShowMessageDialog message", [&] {
        // Message dialogs of other types are not for the forge. The return leaves just the lambda,
        // and nothing is published.
        if (message.dialog_type() != pp::MESSAGE_EXALTATION_ERROR)
            return;
        emit publishGameAction(makeAction<input::TGameActionShowMessageDialog>(
            EGameActionType::ShowExaltationMessageDialog, QString::fromStdString(message.text())));
    });
}

// Both pointers must be set, since the handlers use them untested. The storage should be the one
// the protocol handler fills; with another one, paging would work from a page that server messages
// do not update.
TExaltationGameActionHandler::TExaltationGameActionHandler(
    std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolHandler, std::shared_ptr<TExaltationStorage> pStorage,
    QObject* parent)
    : QObject(parent)
    , m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pStorage(std::move(pStorage))
{
}

TExaltationGameActionHandler::~TExaltationGameActionHandler() = default;

void TExaltationGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Checked outside the wrapper because the switch dereferences the action at once.
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcExaltationProtocol, "a forge game action", [&] {
        // The type value picks the case, and the cast then checks that the object really is of the
        // matching class. On a mismatch dynamic_pointer_cast gives null, and the method called
        // does nothing.
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        case EGameActionType::ExaltationForgeDialogClosed:
            handleExaltationForgeDialogClosedGameAction();
            break;
        case EGameActionType::ExaltationForgeFusion:
            handleExaltationForgeFusionGameAction(
                std::dynamic_pointer_cast<input::TGameActionExaltationForgeFusion>(pGameAction));
            break;
        case EGameActionType::ExaltationForgeConvergenceFusion:
            handleExaltationForgeConvergenceFusionGameAction(
                std::dynamic_pointer_cast<input::TGameActionExaltationForgeConvergenceFusion>(pGameAction));
            break;
        case EGameActionType::ExaltationForgeTransfer:
            handleExaltationForgeTransferGameAction(
                std::dynamic_pointer_cast<input::TGameActionExaltationForgeTransfer>(pGameAction));
            break;
        // A fresh request starts at page 0, whatever page is stored from an earlier visit.
        case EGameActionType::ExaltationForgeHistoryRequest:
            m_pProtocolHandler->openHistory(0);
            break;
        case EGameActionType::ExaltationForgeHistoryNextPage:
            handleExaltationForgeHistoryNextPageGameAction();
            break;
        case EGameActionType::ExaltationForgeHistoryPreviousPage:
            handleExaltationForgeHistoryPreviousPageGameAction();
            break;
        // Actions that do not concern the forge end here without effect, so this handler can be
        // connected to a general stream of game actions.
        default:
            break;
        }
    });
}

void TExaltationGameActionHandler::handleExaltationForgeDialogClosedGameAction()
{
    m_pStorage->resetDialogData();
}

void TExaltationGameActionHandler::handleExaltationForgeFusionGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeFusion> pGameAction)
{
    if (!pGameAction)
        return;
    // The first object is the one to be upgraded and the second the resource. The order matters
    // because both are plain 16-bit identifiers and the compiler would not notice a swap.
    m_pProtocolHandler->fuse(pGameAction->getFirstTypeId(), pGameAction->getFirstTier(), pGameAction->getSecondTypeId(),
                             pGameAction->isSuccessChanceIncreased(), pGameAction->isTierLossImproved());
}

void TExaltationGameActionHandler::handleExaltationForgeConvergenceFusionGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeConvergenceFusion> pGameAction)
{
    if (!pGameAction)
        return;
    // The action carries a single tier, which goes out with the first type; the second type is
    // sent without one.
    m_pProtocolHandler->convergenceFuse(pGameAction->getFirstTypeId(), pGameAction->getTier(),
                                        pGameAction->getSecondTypeId());
}

void TExaltationGameActionHandler::handleExaltationForgeTransferGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeTransfer> pGameAction)
{
    if (!pGameAction)
        return;
    m_pProtocolHandler->transfer(pGameAction->getFirstTypeId(), pGameAction->getFirstTier(),
                                 pGameAction->getSecondTypeId(), pGameAction->isConvergence());
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryNextPageGameAction()
{
    const std::uint16_t page = m_pStorage->historyPage();
    // page + 1 is computed as int, so it cannot wrap to 0 at 65535. With three pages, page 1 leads
    // to a request for page 2, while on page 2 the test 3 < 3 fails and nothing is sent. A page
    // count of 0 sends nothing either.
    if (page + 1 < m_pStorage->historyPageCount())
        m_pProtocolHandler->openHistory(static_cast<std::uint16_t>(page + 1));
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryPreviousPageGameAction()
{
    const std::uint16_t page = m_pStorage->historyPage();
    // On page 0 there is nothing before it, and subtracting would give -1, which the cast would
    // turn into page 65535.
    if (page != 0)
        m_pProtocolHandler->openHistory(static_cast<std::uint16_t>(page - 1));
}

} // namespace orvan::exaltation
