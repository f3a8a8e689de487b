/*
 * Works out what the player can do at a point of the world map, and which object a given action
 * would affect. getGameActions picks at the point, asks the object provider for the actions of
 * each picked candidate, keeps only the types that candidate is responsible for and joins the
 * groups in a fixed order. The smart clicks offered by the candidates are reduced to a single one
 * on the way. findAffectedObject goes in the opposite direction, from an action back to an
 * appearance in the map storage. Neither method changes the provider, so each call works from the
 * current pick or storage.
 */
#include "gameactionhandlers/worldmapgameactionprovider.h"

#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "instances/appearanceinstance.h"
#include "renderer/worldmappicker.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QColor>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace orvan::worldmap {

namespace {

using input::EGameActionType;
using input::TGameActionPtr;
using TActions = std::vector<TGameActionPtr>;

// The appearance default actions the smart click and the walk highlight ask for.
constexpr std::int32_t defaultActionNone = 0;
// Counts like "none" when a click is chosen, but is the one value for which findAffectedObject
// reports an object for a walk.
constexpr std::int32_t defaultActionAutowalkHighlight = 4;

// For each type in order, the first action of that type.
TActions selectByTypes(const TActions& actions, std::initializer_list<EGameActionType> types)
{
    // The result follows the order of the types, not of the actions, with at most one entry per
    // type. For the types Look, SmartClick, the list SmartClick A, Look, SmartClick B gives Look,
    // SmartClick A.
    TActions selected;
    for (EGameActionType type : types) {
        for (const TGameActionPtr& pAction : actions) {
            if (pAction && pAction->hasType(type)) {
                selected.push_back(pAction);
                break;
            }
        }
    }
    return selected;
}

// Gives null when the list has no smart click, which lets the caller fall back from one group to
// the next. The type check stands in for a checked cast.
std::shared_ptr<input::TGameActionSmartClick> firstSmartClick(const TActions& actions)
{
    for (const TGameActionPtr& pAction : actions) {
        if (pAction && pAction->hasType(EGameActionType::SmartClick))
            return std::static_pointer_cast<input::TGameActionSmartClick>(pAction);
    }
    return nullptr;
}

// Null entries are kept; only smart clicks go, and the order of the rest is unchanged.
void removeSmartClicks(TActions& actions)
{
    actions.erase(std::remove_if(actions.begin(), actions.end(),
                                 [](const TGameActionPtr& pAction) {
                                     return pAction && pAction->hasType(EGameActionType::SmartClick);
                                 }),
                  actions.end());
}

std::shared_ptr<input::TGameActionSmartClick> smartWalkTo(const TWorldMapCoordinate& coordinate)
{
    return std::make_shared<input::TGameActionSmartClick>(
        input::createPlayerMovementIntentToCoordinate(coordinate, true));
}

// A missing object and an appearance type without a default action both give 0, so callers need no
// null check of their own.
std::int32_t defaultActionOf(const std::shared_ptr<appearances::TAppearanceInstance>& pObject)
{
    if (!pObject)
        return defaultActionNone;
    return pObject->appearanceType().defaultAction().value_or(defaultActionNone);
}

bool walksOrShowsNothing(std::int32_t defaultAction)
{
    return defaultAction == defaultActionNone || defaultAction == defaultActionAutowalkHighlight;
}

// The static_cast relies on isCreatureAppearance() being true only for placeholder instances. The
// placeholder's creature is passed on as it is, so callers check the result for null.
std::shared_ptr<creatures::TCreature> creatureOf(const std::shared_ptr<appearances::TAppearanceInstance>& pObject)
{
    if (!pObject || !pObject->isCreatureAppearance())
        return nullptr;
    const auto* pPlaceholder = static_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(pObject.get());
    return pPlaceholder->creature();
}

// A walk's target, when the action is a walk to a coordinate.
const input::TMovementIntentTargetCoordinate* walkTarget(const TGameActionPtr& pAction)
{
    // The raw pointer returned outlives the local pIntent, so it may be used only while the action
    // still holds its intent.
    if (!pAction || !pAction->hasType(EGameActionType::PlayerMovementIntent))
        return nullptr;
    const auto pIntent = static_cast<const input::TGameActionPlayerMovementIntent&>(*pAction).getIntent();
    if (!pIntent || pIntent->intentKind() != input::EMovementIntentKind::TargetCoordinate)
        return nullptr;
    return static_cast<const input::TMovementIntentTargetCoordinate*>(pIntent.get());
}

// A missing click or a click without a wrapped action counts as "not this type".
bool innerTypeIs(const std::shared_ptr<input::TGameActionSmartClick>& pSmartClick, EGameActionType type)
{
    return pSmartClick && pSmartClick->getWrappedAction() && pSmartClick->getWrappedAction()->hasType(type);
}

void append(TActions& to, const TActions& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

TWorldMapGameActionProvider::TWorldMapGameActionProvider(
    std::shared_ptr<TWorldMapPicker> pPicker, std::shared_ptr<input::TGenericObjectGameActionProvider> pObjectProvider)
    : m_pPicker(std::move(pPicker))
    , m_pObjectProvider(std::move(pObjectProvider))
{
}

TWorldMapGameActionProvider::~TWorldMapGameActionProvider() = default;

// The list grows with what the pick reveals: an empty list without a picker or provider, creature
// actions alone when nothing is found, walk and message in darkness, the walk alone without a look
// object, and otherwise the full set. The order of the entries is part of the result, so new ones
// need a deliberate place.
std::vector<input::TGameActionPtr>
TWorldMapGameActionProvider::getGameActions(const TWorldMapGameActionRequest& request) const
{
    TActions result;
    if (!m_pPicker || !m_pObjectProvider)
        return result;

    // Nothing picked: only the creature actions without a creature.
    const TWorldMapPickResult pick = m_pPicker->pick(request.point.x(), request.point.y());
    if (!pick.found) {
        m_pObjectProvider->getCreatureGameActions(result, 0);
        return result;
    }

    // The walk to the field comes first.
    result.push_back(input::createPlayerMovementIntentToCoordinate(pick.walkField, true));

    // Darkness hides what lies there.
    if (pick.lightLevel == 0) {
        // The same message action enters the list twice, once on its own and once as the content
        // of the smart click, so a plain click reports the darkness instead of walking.
        auto pMessage = std::make_shared<input::TGameActionAddTextMessage>(
            EGameActionType::AddBeneathMiddleWorldmapMessage, qtTrId("you_see_nothing"), QColor(Qt::green));
        result.push_back(pMessage);
        result.push_back(std::make_shared<input::TGameActionSmartClick>(pMessage));
        m_pObjectProvider->getCreatureGameActions(result, 0);
        return result;
    }

    // Nothing to look at: only the walk.
    if (!pick.topLookObject.object)
        return result;

    // The use candidate keeps its own stack position: that is the one by
    // which the server finds the object.
    TWorldMapPickCandidate useCandidate = pick.topUseObject;
    // Remembered for the choice of the smart click, where a look at the own character gives way to
    // other clicks.
    bool topCreatureIsOwnCharacter = false;
    if (const auto pTopCreature = creatureOf(pick.topCreature.object)) {
        topCreatureIsOwnCharacter = pTopCreature->isOwnCharacter();
        // Such a creature replaces the use object, so the use group l3 is built from it.
        if (pTopCreature->type() == 2 && pTopCreature->npcSpeechFlag() == 7)
            useCandidate = pick.topCreature;
    }
    // The look object is known to exist at this point, so after this the use candidate always has
    // an object.
    if (!useCandidate.object)
        useCandidate = pick.topLookObject;

    // The actions of each candidate object, kept to the types it stands for.
    const auto objectActions = [&](const TWorldMapPickCandidate& candidate) {
        // Each candidate is located by the picked field plus its own stack position. That position
        // tells objects on the same field apart, so it must not be shared between candidates. A
        // candidate without an object gives an empty list.
        TActions actions;
        if (!candidate.object)
            return actions;
        const auto pLocation = std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
            pick.pickedField, candidate.stackPosition);
        m_pObjectProvider->getObjectGameActions(actions, candidate.object, pLocation, false, false);
        return actions;
    };
    // Asked for once and split into l1 and l2, because the loot list actions belong near the end
    // of the result while the look actions come early.
    const TActions lookActions = objectActions(pick.topLookObject);
    TActions l1 = selectByTypes(lookActions, {EGameActionType::Look, EGameActionType::InspectObject,
                                              EGameActionType::OpenCyclopedia, EGameActionType::ShowLenshelp,
                                              EGameActionType::SmartClick, EGameActionType::GetTextForReport});
    const TActions l2 = selectByTypes(
        lookActions, {EGameActionType::AddToLootBlackWhitelist, EGameActionType::RemoveFromLootBlackWhitelist});
    TActions l3 = selectByTypes(objectActions(useCandidate),
                                {EGameActionType::Use, EGameActionType::UseWith, EGameActionType::OpenInNewWindow,
                                 EGameActionType::QuickLoot, EGameActionType::GatherAll, EGameActionType::Wrap,
                                 EGameActionType::Unwrap, EGameActionType::Rotate,
                                 EGameActionType::ConfigureShowOffSocket, EGameActionType::PlayerTradeItem,
                                 EGameActionType::SmartClick, EGameActionType::GetTextForReport});
    // The corpse adds its quick loot only when it is not the use candidate, whose own quick loot
    // is already selected into l3. Without the comparison the same corpse would be offered twice.
    TActions l4;
    if (pick.topCorpseContainer.object && pick.topCorpseContainer.object != useCandidate.object)
        l4 = selectByTypes(objectActions(pick.topCorpseContainer), {EGameActionType::QuickLoot});
    // A multi-use object contributes only its TargetSelected action, the one that completes a
    // running target selection.
    const TActions l5 = selectByTypes(objectActions(pick.topMultiUseObject), {EGameActionType::TargetSelected});
    TActions l6;
    if (pick.topMoveableObject.object)
        l6 = selectByTypes(objectActions(pick.topMoveableObject), {EGameActionType::MoveObject});

    // Browsing and reporting the field.
    result.push_back(std::make_shared<input::TGameActionBrowseField>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(pick.pickedField)));
    result.push_back(std::make_shared<input::TGameActionReportMapBug>(pick.pickedField));

    // The actions of a creature under the point.
    TActions l7;
    // Found through the point itself, not through the picked field, so this creature need not be
    // the one in pick.topCreature.
    std::shared_ptr<creatures::TCreature> pCreatureAtPoint;
    if (const auto pPlaceholder = m_pPicker->creatureAt(request.point.x(), request.point.y()))
        pCreatureAtPoint = pPlaceholder->creature();
    if (pCreatureAtPoint)
        m_pObjectProvider->getCreatureGameActions(l7, pCreatureAtPoint->id());

    // The context menu.
    result.push_back(std::make_shared<input::TGameActionContextMenu>());

    // The one smart click: a walk across floors, else the first creature, use or look action.
    std::shared_ptr<input::TGameActionSmartClick> pSmartClick;
    // Holds a look at the own character that was set aside; it is taken back below only if the
    // replacement turns out to be a walk to the character's own field.
    std::shared_ptr<input::TGameActionSmartClick> pOwnCharacterSmartClick;
    // When the field seen and the field to walk to lie on different floors, say z 6 and z 7, the
    // click always walks to z 7. The creature and object actions stay in the list, but their smart
    // clicks are not considered.
    if (pick.pickedField.getZ() != pick.walkField.getZ()) {
        pSmartClick = smartWalkTo(pick.walkField);
    } else {
        pSmartClick = firstSmartClick(l7);
        // The own character often covers things on its field. Setting its look aside lets a click
        // reach the use or look action of what lies there.
        if (innerTypeIs(pSmartClick, EGameActionType::LookAtCreature) && topCreatureIsOwnCharacter) {
            pOwnCharacterSmartClick = pSmartClick;
            pSmartClick.reset();
        }
    }
    // Use goes before look: l1 is searched only when l3 offers no smart click.
    if (!pSmartClick)
        pSmartClick = firstSmartClick(l3);
    if (!pSmartClick)
        pSmartClick = firstSmartClick(l1);
    // The chosen click lives on in pSmartClick, so the groups can drop all of theirs; otherwise
    // the losing clicks would return when the groups are appended. The other groups were selected
    // by types without SmartClick.
    removeSmartClicks(l7);
    removeSmartClicks(l3);
    removeSmartClicks(l1);
    // A plain thing on free ground: a click walks there rather than looks.
    if (innerTypeIs(pSmartClick, EGameActionType::Look) && walksOrShowsNothing(defaultActionOf(useCandidate.object)) &&
        walksOrShowsNothing(defaultActionOf(pick.topLookObject.object)) && pick.walkState == 0)
        pSmartClick = smartWalkTo(pick.pickedField);
    // Undoes the setting aside when it gained nothing. If the character stands at (100, 200, 7)
    // and the click has become a walk to (100, 200, 7), that walk leads nowhere, so the look at
    // the character is used instead.
    if (pOwnCharacterSmartClick && pSmartClick && pCreatureAtPoint && pCreatureAtPoint->isOwnCharacter()) {
        const auto* pTarget = walkTarget(pSmartClick->getWrappedAction());
        if (pTarget && pTarget->getTarget() == pCreatureAtPoint->position())
            pSmartClick = pOwnCharacterSmartClick;
    }
    // None of the groups may have offered a smart click, in which case the list goes without one.
    if (pSmartClick)
        result.push_back(pSmartClick);

    // Without a creature, the actions that need none.
    if (!pCreatureAtPoint)
        m_pObjectProvider->getCreatureGameActions(l7, 0);

    // The remaining actions in their fixed order.
    append(result, l1);
    // From here the order is look, use, move, target, creature, loot lists and the corpse's quick
    // loot. An empty group adds nothing and leaves no gap.
    append(result, l3);
    append(result, l6);
    append(result, l5);
    append(result, l7);
    append(result, l2);
    append(result, l4);
    return result;
}

// Looks the object up in the storage as it is now, not as it was when the action was made. Null
// means that the action affects nothing that can be found on the map; this is an ordinary result,
// not an error.
std::shared_ptr<appearances::TAppearanceInstance>
TWorldMapGameActionProvider::findAffectedObject(const input::TGameActionPtr& pAction,
                                                const TWorldMapStorage& storage) const
{
    if (!pAction)
        return nullptr;
    const auto atStackPosition =
        [&](const input::TGameActionContextPtr& pLocation) -> std::shared_ptr<appearances::TAppearanceInstance> {
        // A null location and a location elsewhere, such as in a container, both fail this cast
        // and give null.
        const auto* pContext =
            dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get());
        if (!pContext)
            return nullptr;
        try {
            return storage.getAppearanceInstanceAtPosition(pContext->coordinate(), pContext->stackPosition());
        } catch (const std::out_of_range&) {
            // The object left its place since the candidates were made.
            return nullptr;
        }
    };
    const auto topLookObjectAt = [&](const TWorldMapCoordinate& coordinate,
                                     bool walk) -> std::shared_ptr<appearances::TAppearanceInstance> {
        // The coordinate (0, 0, 0) is treated as "no coordinate" and never looked up.
        if (coordinate == TWorldMapCoordinate{0, 0, 0})
            return nullptr;
        const auto pField = storage.getField(coordinate);
        if (!pField)
            return nullptr;
        // For a walk the object counts only if its default action is the autowalk highlight, 4. A
        // walk onto a field whose top look object has default action 0 therefore gives null, while
        // a look at the same field gives the object.
        auto pObject = pField->getTopLookObject().second;
        if (walk && defaultActionOf(pObject) != defaultActionAutowalkHighlight)
            return nullptr;
        return pObject;
    };

    switch (static_cast<EGameActionType>(pAction->type())) {
    case EGameActionType::Use:
    case EGameActionType::Wrap:
    case EGameActionType::Unwrap:
    case EGameActionType::Open:
    case EGameActionType::OpenInNewWindow:
        // The cast to a reference throws std::bad_cast if an action of one of these types is not a
        // TLocationAndObject, so a type added to this group must derive from it.
        return atStackPosition(dynamic_cast<const input::TLocationAndObject&>(*pAction).getLocation());
    case EGameActionType::UseWith: {
        const auto& useWith = static_cast<const input::TGameActionUseWith&>(*pAction);
        // Once a target is set, the affected object is the one the use is aimed at; before that it
        // is the object being used.
        if (useWith.getTargetLocation() && useWith.hasTarget())
            return atStackPosition(useWith.getTargetLocation());
        return atStackPosition(useWith.getLocation());
    }
    case EGameActionType::Look: {
        // The stack position serves only to recognise the context. The result is the field's
        // current top look object, which may differ from the object the action was made for.
        const auto* pContext = dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext*>(
            static_cast<const input::TGameActionLook&>(*pAction).getLocation().get());
        return pContext ? topLookObjectAt(pContext->coordinate(), false) : nullptr;
    }
    case EGameActionType::PlayerMovementIntent: {
        const auto* pTarget = walkTarget(pAction);
        return pTarget ? topLookObjectAt(pTarget->getTarget(), true) : nullptr;
    }
    case EGameActionType::SmartClick:
        // A smart click affects whatever its wrapped action affects. An empty one ends at the null
        // check at the top.
        return findAffectedObject(static_cast<const input::TGameActionSmartClick&>(*pAction).getWrappedAction(),
                                  storage);
    default:
        break;
    }
    // The actions on a creature: its placeholder on the map.
    std::optional<quint32> creatureId;
    // The range from Attack to CopyCreatureName relies on the numeric order of the enum, so a type
    // inserted between them is treated as a creature action too. The dynamic_cast then filters out
    // those that carry no creature.
    const qint32 type = pAction->type();
    if (type == input::toNumber(EGameActionType::UseOnCreature))
        creatureId = static_cast<const input::TGameActionUseOnCreature&>(*pAction).getCreatureId();
    else if (type == input::toNumber(EGameActionType::StartTalkingToNPC))
        creatureId = static_cast<const input::TGameActionStartTalkingToNPC&>(*pAction).getCreatureId();
    else if (type == input::toNumber(EGameActionType::LookAtCreature) ||
             (type >= input::toNumber(EGameActionType::Attack) &&
              type <= input::toNumber(EGameActionType::CopyCreatureName)))
        if (const auto* pCreatureAction = dynamic_cast<const input::TGameActionCreature*>(pAction.get()))
            creatureId = pCreatureAction->getCreatureId();
    // The optional separates "not an action on a creature" from an id of 0, which would still be
    // looked up.
    if (!creatureId || !m_pObjectProvider)
        return nullptr;
    // The creature may have disappeared since the action was made, so a failed lookup gives null.
    const auto pCreature = m_pObjectProvider->getCreature(*creatureId);
    if (!pCreature)
        return nullptr;
    return pCreature->placeholderInstance();
    return nullptr;
}

} // namespace orvan::worldmap
