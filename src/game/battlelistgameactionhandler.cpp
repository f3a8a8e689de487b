/*
 * Turns game actions into battle list behaviour: cycling the attack target and setting or clearing
 * tutorial markers. A cycle step fetches the render provider's draw commands, filters and then
 * sorts them by the primary list's options, and publishes an attack on the next eligible creature.
 * No cycle position is kept between steps; each one starts from the creature storage's current
 * attack target. Markers are written straight into the render provider's map.
 */
#include "game/battlelistgameactionhandler.h"

#include "config/sidebaroptions.h"
#include "creatures/creaturestorage.h"
#include "game/gamelogging.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactiontype.h"

#include <algorithm>
#include <exception>

namespace orvan::creatures {

namespace {

// Three-way result built from operator< alone, so it serves integers, floats and QString alike.
// Values where neither is less, including a NaN health, count as a tie.
template <typename T>
int battleListCompare(const T& left, const T& right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

} // namespace

// Negative means left comes first, positive means right does, and 0 is a tie that the caller
// settles with its next key. The descending cases negate the ascending result, so a tie stays 0 in
// both directions.
int compareBattleListEntries(config::EBattleListSortOrder key, std::uint32_t leftOrder, std::uint32_t rightOrder,
                             std::uint32_t leftDistance, std::uint32_t rightDistance, float leftHealth,
                             float rightHealth, const QString& leftName, const QString& rightName)
{
    using S = config::EBattleListSortOrder;
    switch (key) {
    case S::ByAgeAscending:
        return battleListCompare(leftOrder, rightOrder);
    case S::ByAgeDescending:
        return -battleListCompare(leftOrder, rightOrder);
    case S::ByDistanceAscending:
        return battleListCompare(leftDistance, rightDistance);
    case S::ByDistanceDescending:
        return -battleListCompare(leftDistance, rightDistance);
    case S::ByHitpointsAscending:
        return battleListCompare(leftHealth, rightHealth);
    case S::ByHitpointsDescending:
        return -battleListCompare(leftHealth, rightHealth);
    case S::ByNameAscending:
        return battleListCompare(leftName, rightName);
    case S::ByNameDescending:
        return -battleListCompare(leftName, rightName);
    }
    // Reached when the key holds a value outside the enum; such a key then orders nothing.
    return 0;
}

// Any of the three pointers may be null: the handlers test them at the point of use.
TBattleListGameActionHandler::TBattleListGameActionHandler(std::shared_ptr<config::TSidebarOptions> pSidebarOptions,
                                                           std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                           std::shared_ptr<TBattleListRenderProvider> pRenderProvider)
    : m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pRenderProvider(std::move(pRenderProvider))
{
}

TBattleListGameActionHandler::~TBattleListGameActionHandler() = default;

// Works only on its arguments and keeps the order of the surviving commands. One matching filter
// key is enough to hide an entry; with no filters, only entries without a creature go.
void TBattleListGameActionHandler::filterDrawCommands(TBattleListDrawCommands& commands,
                                                      const config::TBattleListWidgetOptions& options,
                                                      const TCreatureStorage& creatureStorage)
{
    commands.erase(std::remove_if(commands.begin(), commands.end(),
                                  [&](const TBattleListDrawCommand& command) {
                                      const auto pCreature = creatureStorage.creature(command.m_CreatureID);
                                      // A command can name a creature the storage doesn't have; it
                                      // is dropped here, before the filter check dereferences it.
                                      if (!pCreature)
                                          return true;
                                      return std::any_of(options.filters.begin(), options.filters.end(),
                                                         [&](config::EBattleListWidgetFilterKey key) {
                                                             return battleListFilterHides(*pCreature, key);
                                                         });
                                  }),
                   commands.end());
}

// Keys apply in the order of the options, each one deciding only what the earlier ones left tied.
// With distance ascending, then name ascending, "Bat" at 2 and "Ant" at 2 tie on distance, so
// "Ant" comes first.
void TBattleListGameActionHandler::sortDrawCommands(TBattleListDrawCommands& commands,
                                                    const config::TBattleListWidgetOptions& options)
{
    std::stable_sort(commands.begin(), commands.end(),
                     [&](const TBattleListDrawCommand& left, const TBattleListDrawCommand& right) {
                         for (const auto key : options.sortOrder) {
                             const int result =
                                 compareBattleListEntries(key, left.m_BecomesVisibleOrder, right.m_BecomesVisibleOrder,
                                                          left.m_Distance, right.m_Distance, left.m_HealthFraction,
                                                          right.m_HealthFraction, left.m_Name, right.m_Name);
                             if (result != 0)
                                 return result < 0;
                         }
                         // Full ties must answer false both ways, as the sort needs a strict
                         // ordering. Being stable, it then leaves them in the order the provider
                         // gave, which is also the result when there are no keys.
                         return false;
                     });
}

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        switch (static_cast<input::EGameActionType>(pGameAction->type())) {
        case input::EGameActionType::AttackNextTarget:
            handleAttackNextTargetGameAction(pGameAction);
            break;
        case input::EGameActionType::AttackPreviousTarget:
            handleAttackPreviousTargetGameAction(pGameAction);
            break;
        case input::EGameActionType::AddGUITutorialMarker:
            handleAddGUITutorialMarkerAction(pGameAction);
            break;
        case input::EGameActionType::RemoveAllTutorialMarkers:
            handleRemoveAllTutorialMarkersGameAction();
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        qCWarning(lcGameSession) << "Battle list: handling game action" << pGameAction->type()
                                 << "failed:" << error.what();
    }
}

void TBattleListGameActionHandler::handleAttackNextTargetGameAction(std::shared_ptr<input::IGameAction>)
{
    attackNextOrPreviousTarget(false);
}

void TBattleListGameActionHandler::handleAttackPreviousTargetGameAction(std::shared_ptr<input::IGameAction>)
{
    attackNextOrPreviousTarget(true);
}

void TBattleListGameActionHandler::attackNextOrPreviousTarget(bool previous)
{
    if (!m_pRenderProvider || !m_pCreatureStorage)
        return;
    // The primary list's options, open or parked; without any the cycle has
    // no order to follow.
    config::TBattleListWidgetOptions options;
    try {
        // Thrown into the catch just below, so missing options and a failing lookup end the same
        // way: one warning and no attack.
        if (!m_pSidebarOptions)
            throw std::runtime_error("there are no sidebar options");
        options = m_pSidebarOptions->getPrimaryBattleListOptions();
    } catch (const std::exception& error) {
        qCWarning(lcGameSession) << "Battle list: no target cycle:" << error.what();
        return;
    }
    TBattleListDrawCommands commands = m_pRenderProvider->createDrawCommands();
    filterDrawCommands(commands, options, *m_pCreatureStorage);
    sortDrawCommands(commands, options);
    if (commands.empty())
        return;
    // Must precede the search for the target, because the start index counts in the reversed list.
    // For A, B, C with target B, next starts at C; previous sees C, B, A and starts at A.
    if (previous)
        std::reverse(commands.begin(), commands.end());
    const std::uint32_t target = m_pCreatureStorage->attackTargetId();
    // Stays 0 when there is no target or the filters hide it, so the cycle begins at the first
    // entry, or at the last one for previous.
    std::size_t start = 0;
    if (target != 0) {
        const auto it = std::find_if(commands.begin(), commands.end(),
                                     [target](const TBattleListDrawCommand& c) { return c.m_CreatureID == target; });
        if (it != commands.end())
            start = (static_cast<std::size_t>(it - commands.begin()) + 1) % commands.size();
    }
    // Visits each entry at most once, wrapping at the end: with three entries and the target at
    // index 2, start is (2 + 1) % 3 = 0.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::uint32_t id = commands[(start + i) % commands.size()].m_CreatureID;
        const auto pCreature = m_pCreatureStorage->creature(id);
        // NPCs may be listed but are passed over as targets. Skipping the current target means a
        // list holding nothing else publishes no action.
        if (!pCreature || pCreature->type() == CREATURE_TYPE_NPC || id == target)
            continue;
        emit publishGameAction(std::make_shared<input::TGameActionCreature>(input::EGameActionType::Attack, id));
        return;
    }
}

void TBattleListGameActionHandler::handleAddGUITutorialMarkerAction(
    std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    const auto pAction = std::dynamic_pointer_cast<input::TGameActionAddGUITutorialMarker>(pGameAction);
    // The marker needs a location in the battle list and an object that is a creature; any other
    // combination is ignored.
    if (!pAction || !m_pRenderProvider)
        return;
    const auto pLocation = pAction->getLocation();
    const auto pObject = std::dynamic_pointer_cast<input::TObjectCreatureGameActionContext>(pAction->getObject());
    if (!pLocation || !pLocation->hasContextType(input::EGameActionContextType::BattleList) || !pObject)
        return;
    // Keyed by creature, so a second marker for the same creature replaces the first.
    m_pRenderProvider->tutorialMarkers()[pObject->creatureId()] = pAction->getMarkerId();
}

void TBattleListGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    if (m_pRenderProvider)
        m_pRenderProvider->tutorialMarkers().clear();
}

} // namespace orvan::creatures
