/*
 * Collects the actions that fit an object in its place, or a creature, and appends them to the
 * caller's list without carrying any out. For an object, flags of its appearance type and the kind
 * of location decide the entries; for a creature, the storage is asked and the entries depend on
 * whether it is the own character, an NPC or another creature. Both paths can reach
 * getCreatureSmartClickGameAction, which wraps the action of a plain click. The battle list
 * provider runs the creature path and adds a context menu entry. The creature storage must be set,
 * while the name, party, inspect, quick-loot and premium collaborators may be null and then leave
 * out their entries.
 */
#include "gameactionhandlers/genericobjectgameactionprovider.h"

#include "appearances/appearancetype.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/premiumtimestorage.h"
#include "gameactionhandlers/gameactionslogging.h"
#include "gameactionhandlers/partygameactionprovider.h"
#include "input/containergameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/genericchatgameactionprovider.h"
#include "input/mapgameactions.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "protobuf/assets/shared.pb.h"
#include "shared/enummirror.h"

#include <stdexcept>

namespace orvan::input {

namespace {

using appearances::TAppearanceType;

// The protocol's PLAYER_ACTION values of an object type's default action.
enum EPlayerAction : std::int32_t {
    PlayerActionNone = 0,
    PlayerActionLook = 1,
    PlayerActionUse = 2,
    PlayerActionOpen = 3,
    PlayerActionAutowalkHighlight = 4,
};

// EPlayerAction mirrors PLAYER_ACTION of the schema by number.
static_assert(::shared::sameNumber(PlayerActionNone, orvan::protobuf::shared::PLAYER_ACTION_NONE));
static_assert(::shared::sameNumber(PlayerActionLook, orvan::protobuf::shared::PLAYER_ACTION_LOOK));
static_assert(::shared::sameNumber(PlayerActionUse, orvan::protobuf::shared::PLAYER_ACTION_USE));
static_assert(::shared::sameNumber(PlayerActionOpen, orvan::protobuf::shared::PLAYER_ACTION_OPEN));
static_assert(::shared::sameNumber(PlayerActionAutowalkHighlight,
                                   orvan::protobuf::shared::PLAYER_ACTION_AUTOWALK_HIGHLIGHT));
// Pins the end of the list as well: when the schema gains a higher value, the build stops here,
// and the switch in getObjectGameActions can be given its case before the new value turns into an
// exception at run time.
static_assert(::shared::sameNumber(PlayerActionAutowalkHighlight, orvan::protobuf::shared::PLAYER_ACTION_MAX));

// Lens-help ids of a field that shows a creature, and of a container
// without an id of its own.
constexpr qint32 lensHelpOtherCreature = 1000;
// Tells the own character apart from other creatures, which share the id above.
constexpr qint32 lensHelpOwnCharacter = 1001;
constexpr qint32 lensHelpContainer = 1002;

// A special id of 0 counts as not set and matches nothing. Without that test an unset entry would
// match an object type with the id 0.
bool isSpecialId(TAppearanceType::ID id, std::uint16_t specialId)
{
    return specialId != 0 && id == specialId;
}

// An object type that is a creature's corpse, not a player's.
bool isCreatureCorpse(const TAppearanceType& type)
{
    return type.kind() == appearances::EAppearanceKind::Object && type.isContainer() && type.isCorpse() &&
           !type.isPlayerCorpse();
}

// The creature a map field's entry stands for; none for objects and for
// outfits shown as objects.
std::shared_ptr<creatures::TCreature> shownCreature(const appearances::TAppearanceInstance& instance)
{
    if (!instance.isCreatureAppearance())
        return {};
    const auto* pPlaceholder = dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(&instance);
    return pPlaceholder ? pPlaceholder->creature() : nullptr;
}

// Gives 0 both for a real tier of 0 and for an instance of another class, so callers test the
// type's upgrade classification first where the difference matters.
quint8 tierOf(const appearances::TAppearanceInstance& instance)
{
    const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(&instance);
    return pUpgradeable ? pUpgradeable->tier() : 0;
}

// The type decides first: an object that cannot be stacked counts as 1 whatever its instance says.
// A stack of 40 gives 40, and a stackable type whose instance has no count falls back to 1, so a
// move still has an amount.
quint8 amountOf(const appearances::TAppearanceInstance& instance, const TAppearanceType& type)
{
    if (!type.isCumulative())
        return 1;
    if (const auto* pCumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(&instance))
        return pCumulative->count();
    qCDebug(lcGameActionProviders) << "cumulative type" << type.id() << "without a count: moving 1";
    return 1;
}

} // namespace

IQuickLootListQuery::~IQuickLootListQuery() = default;

TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TGenericChatGameActionProvider> pPlayerNameProvider,
    std::shared_ptr<creatures::TPartyGameActionProvider> pPartyProvider,
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> pInspectProvider,
    std::shared_ptr<IQuickLootListQuery> pQuickLootList)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerNameProvider(std::move(pPlayerNameProvider))
    , m_pPartyProvider(std::move(pPartyProvider))
    , m_pInspectProvider(std::move(pInspectProvider))
    , m_pQuickLootList(std::move(pQuickLootList))
{
}

TGenericObjectGameActionProvider::~TGenericObjectGameActionProvider() = default;

// Until this is called, quick loot is not offered for items inside an opened corpse. Looting a
// corpse as a whole does not depend on it.
void TGenericObjectGameActionProvider::setPremiumStatusProvider(
    std::shared_ptr<game::IPremiumStatusProvider> pPremiumStatusProvider)
{
    m_pPremiumStatusProvider = std::move(pPremiumStatusProvider);
}

// Callers must expect null for an id that the storage does not know, as getCreatureGameActions
// does.
std::shared_ptr<creatures::TCreature> TGenericObjectGameActionProvider::getCreature(std::uint32_t creatureId) const
{
    return m_pCreatureStorage->creature(creatureId);
}

// Chooses the context by the type's flags in a fixed order: liquid container, upgradeable,
// decoration kit, plain. The first match wins, so a context carries at most one extra value beside
// the type id. If the instance is not of the class its type suggests, that value becomes 0 and the
// context is still made.
std::shared_ptr<TObjectApperanceTypeGameActionContext>
TGenericObjectGameActionProvider::getObjectTypeContext(const appearances::TAppearanceInstance& instance) const
{
    const TAppearanceType& type = instance.appearanceType();
    if (type.isLiquidContainer()) {
        const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(&instance);
        const quint8 liquid = pLiquid ? static_cast<quint8>(pLiquid->liquidType()) : 0;
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(type.id(), liquid);
    }
    if (type.upgradeClassification())
        return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(type.id(), tierOf(instance));
    // The plain case leaves early, so what remains below is a decoration kit.
    if (!type.isDecoItemKit())
        return std::make_shared<TObjectApperanceTypeGameActionContext>(type.id());
    const auto* pKit = dynamic_cast<const appearances::TDecoItemKitAppearanceInstance*>(&instance);
    return std::make_shared<TDecoItemKitObjectApperanceTypeGameActionContext>(type.id(),
                                                                              pKit ? pKit->decorationObjectID() : 0);
}

// Appends to the list and leaves entries already in it alone. The type's flags decide most
// entries, the location decides opening, lens help and quick loot, and the two flags at the end
// switch the stash and market entries on.
void TGenericObjectGameActionProvider::getObjectGameActions(
    std::vector<TGameActionPtr>& actions, const std::shared_ptr<appearances::TAppearanceInstance>& pInstance,
    const TGameActionContextPtr& pLocation, bool stashAllowed, bool marketAllowed) const
{
    if (!pInstance || !pLocation) {
        qCDebug(lcGameActionProviders) << "no object actions without an object and its place";
        return;
    }
    const appearances::TAppearanceInstance& instance = *pInstance;
    const TAppearanceType& type = instance.appearanceType();
    const auto& special = appearances::specialMeaningAppearanceIDs();
    // The supply stash is a container by its type but an exception twice below: it is not offered
    // a new window, and its content cannot be stowed.
    const bool isSupplyStash = isSpecialId(type.id(), special.m_SupplyStashID);
    const TGameActionContextPtr pObject = getObjectTypeContext(instance);
    // This pointer and the next double as flags for the kind of place: null means that the object
    // does not lie in such a place. The casts are valid only behind the type test, and the raw
    // pointers live as long as the caller's location.
    const auto* pContainerSlot = pLocation->hasContextType(EGameActionContextType::ContainerWithSlot)
                                     ? static_cast<const TLocationContainerWithSlotGameActionContext*>(pLocation.get())
                                     : nullptr;
    const auto* pMapField =
        pLocation->hasContextType(EGameActionContextType::WorldMapCoordinateWithStackPosition)
            ? static_cast<const TLocationWorldMapCoordinateWithStackPositionContext*>(pLocation.get())
            : nullptr;
    const std::shared_ptr<creatures::TCreature> pCreature = shownCreature(instance);

    // Kept in a variable because the same action may be wrapped as the smart click further down.
    const auto pLook = std::make_shared<TGameActionLook>(pLocation, pObject);
    actions.push_back(pLook);
    if (type.isTakeable() && !type.isIgnoreLook())
        actions.push_back(std::make_shared<TGameActionInspectObject>(pLocation));

    // The action that using the object stands for. Both branches below set it, so it is not null
    // when the smart click is chosen.
    TGameActionPtr pDefaultCandidate;
    if (type.isContainer()) {
        const auto pOpen = std::make_shared<TGameActionOpen>(pLocation, pObject);
        actions.push_back(pOpen);
        pDefaultCandidate = pOpen;
        if (!isSupplyStash) {
            const auto pOpenInNewWindow = std::make_shared<TGameActionOpenInNewWindow>(pLocation, pObject);
            actions.push_back(pOpenInNewWindow);
            // A container outside a container slot, for example on the map, has no window to
            // replace, so a plain click opens a new one. Inside a container slot the default stays
            // Open, which reuses the window around it, and the supply stash keeps Open in either
            // place.
            if (!pContainerSlot)
                pDefaultCandidate = pOpenInNewWindow;
        }
        actions.push_back(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::OpenManageLootContainer));
    } else {
        // A multi-use object needs a second target, so it gets the action that asks for one in
        // place of the direct use.
        if (type.isMultiUse())
            pDefaultCandidate = std::make_shared<TGameActionUseWith>(pLocation, pObject);
        else
            pDefaultCandidate = std::make_shared<TGameActionUse>(pLocation, pObject);
        actions.push_back(pDefaultCandidate);
    }
    if (isSpecialId(type.id(), special.m_StandardRewardChestID))
        actions.push_back(std::make_shared<gameactions::TGameActionGatherAll>(pLocation, pObject));
    // At most one of the two is offered, and a type that has both flags gets Wrap.
    if (type.isWrappable())
        actions.push_back(std::make_shared<TGameActionWrap>(pLocation, pObject));
    else if (type.isUnwrappable())
        actions.push_back(std::make_shared<TGameActionUnwrap>(pLocation, pObject));
    if (type.isShowOffSocket())
        actions.push_back(std::make_shared<TGameActionConfigureShowOffSocket>(pLocation, pObject));
    // A show-off socket can be turned even if its type is not marked as rotatable.
    if (type.isRotatable() || type.isShowOffSocket())
        actions.push_back(std::make_shared<TGameActionRotate>(pLocation, pObject));
    if (type.isReportable())
        actions.push_back(std::make_shared<TGameActionGetTextForReport>(pLocation, pObject));
    // Taking and moving are separate flags, and both must allow it before an item can be traded or
    // put on the loot list.
    const bool movableTake = type.isTakeable() && !type.isUnmovable();
    if (movableTake)
        actions.push_back(std::make_shared<TGameActionPlayerTradeItem>(pLocation, pObject, 0));
    // Offers one entry that matches the present state: remove for a type already on the list, add
    // for one that is not. Corpses are left out, and without a list to ask there is no entry.
    if (m_pQuickLootList && movableTake && !type.isCorpse() && !type.isPlayerCorpse()) {
        const auto loot = m_pQuickLootList->containsObjectType(type.id())
                              ? EGameActionType::RemoveFromLootBlackWhitelist
                              : EGameActionType::AddToLootBlackWhitelist;
        actions.push_back(std::make_shared<TGameActionToggleBlackWhitelistStatus>(loot, type.id()));
    }
    // The type's number goes into the upper 16 bits and the lower 16 stay 0: type 3 becomes 3 *
    // 65536 = 196608.
    if (const auto& cyclopediaType = type.cyclopediaType())
        actions.push_back(std::make_shared<TGameActionOpenCyclopedia>(0, static_cast<qint32>(*cyclopediaType) << 16));

    // Computed once and used for both the move and the stowing of a stack, so the two agree on the
    // amount.
    const quint8 amount = amountOf(instance, type);
    actions.push_back(std::make_shared<TGameActionMoveObject>(pLocation, pObject, amount));
    // A field entry that shows another creature is targeted by the creature's id. Plain objects
    // and the own character are targeted as the object in that place.
    TGameActionContextPtr pTarget = pObject;
    if (pCreature && !pCreature->isOwnCharacter())
        pTarget = std::make_shared<TObjectCreatureGameActionContext>(pCreature->id());
    actions.push_back(std::make_shared<TGameActionTargetSelected>(pLocation, pTarget));

    // Lens help needs a coordinate, so it is limited to map fields. A creature comes before the
    // type's own id, and that before the general container id: a container type with the id 7
    // gives 7, one without an id gives 1002. If 0 is left, there is no help to offer.
    if (pMapField) {
        qint32 lensHelpId = 0;
        if (pCreature)
            lensHelpId = pCreature->isOwnCharacter() ? lensHelpOwnCharacter : lensHelpOtherCreature;
        else if (type.lensHelpID() != 0)
            lensHelpId = type.lensHelpID();
        else if (type.isContainer())
            lensHelpId = lensHelpContainer;
        if (lensHelpId != 0)
            actions.push_back(std::make_shared<TGameActionShowLenshelp>(lensHelpId, pMapField->coordinate()));
    }

    // The corpse itself can be looted where it lies on a map field, or from the window that lists
    // a browsed field, but not from an ordinary container.
    const bool lootsCorpse =
        isCreatureCorpse(type) && (pMapField || (pContainerSlot && pContainerSlot->isBrowseField()));
    // Here the object is an item inside an opened corpse, whatever its own type. This way in needs
    // premium status as well.
    const bool lootsInCorpse = pContainerSlot && pContainerSlot->isCorpse() && m_pPremiumStatusProvider &&
                               m_pPremiumStatusProvider->isPremium();
    if (lootsCorpse || lootsInCorpse)
        actions.push_back(std::make_shared<TGameActionQuickLoot>(pLocation, pObject));

    // Stays null in the creature branch, which adds its own smart click. Filling it there too
    // would put two smart clicks into the list.
    TGameActionPtr pWrapped;
    // A default action set on the type goes before everything else, even before a creature shown
    // in that entry.
    if (const auto& defaultAction = type.defaultAction()) {
        switch (*defaultAction) {
        case PlayerActionNone:
        case PlayerActionLook:
            pWrapped = pLook;
            break;
        // Use and Open both mean the candidate chosen above, so the result follows what the object
        // can do: a default of Use on a container opens it, and one of Open on a multi-use object
        // asks for a target.
        case PlayerActionUse:
        case PlayerActionOpen:
            pWrapped = pDefaultCandidate;
            break;
        case PlayerActionAutowalkHighlight:
            // Walking needs a destination. Away from the map there is no coordinate, so the click
            // falls back to looking.
            if (pMapField)
                pWrapped = createPlayerMovementIntentToCoordinate(pMapField->coordinate(), true);
            else
                pWrapped = pLook;
            break;
        default:
            // An unknown number is refused instead of being treated as some other action. The
            // entries pushed so far stay in the caller's list when this is thrown.
            throw std::logic_error("missing case statement (AppearanceType.defaultAction())");
        }
    } else if (pCreature) {
        getCreatureSmartClickGameAction(actions, *pCreature);
    } else {
        // Without a default action or a creature, a usable object is used or opened, and any other
        // is looked at.
        pWrapped = type.isUsable() ? pDefaultCandidate : TGameActionPtr(pLook);
    }
    if (pWrapped)
        actions.push_back(std::make_shared<TGameActionSmartClick>(pWrapped));

    if (stashAllowed) {
        if (type.isStowable()) {
            actions.push_back(std::make_shared<TGameActionStashStowType>(pLocation, pObject));
            // The stow action is handed to the dialog action and not put into the list itself, so
            // choosing the entry leads to the dialog first.
            actions.push_back(std::make_shared<TGameActionStashOpenStowStackDialog>(
                std::make_shared<TGameActionStashStowStack>(pLocation, pObject, amount)));
        }
        // Independent of the test above: a container that is itself stowable gets these entries as
        // well as its own.
        if (type.isContainer() && !isSupplyStash)
            actions.push_back(std::make_shared<TGameActionStashStowContainerContent>(pLocation, pObject));
    }
    if (marketAllowed && type.marketProperties()) {
        TMarketObjectType marketType;
        marketType.objectTypeId = type.id();
        // The flag separates an item of tier 0 from one that has no tiers, since tierOf returns 0
        // for both.
        if (type.upgradeClassification()) {
            marketType.hasTier = 1;
            marketType.tier = tierOf(instance);
        }
        actions.push_back(std::make_shared<TGameActionMarketBrowse>(marketType));
    }
}

// Appends the entries for a creature known by its id alone, without a place on the map. The list
// gains at least a highlight entry even for an unknown creature, and that entry then carries the
// id 0 and not the id asked for.
void TGenericObjectGameActionProvider::getCreatureGameActions(std::vector<TGameActionPtr>& actions,
                                                              std::uint32_t creatureId) const
{
    const auto pCreature = getCreature(creatureId);
    if (!pCreature) {
        // Creature 0 is the map's every-frame question for a point without
        // a creature: not worth a line.
        if (creatureId != 0)
            qCDebug(lcGameActionProviders) << "creature" << creatureId << "unknown: only the highlight";
        actions.push_back(std::make_shared<TGameActionCreature>(EGameActionType::HighlightCreature, 0));
        return;
    }
    const creatures::TCreature& creature = *pCreature;
    const bool own = creature.isOwnCharacter();
    const bool npc = creature.type() == creatures::CREATURE_TYPE_NPC;
    // A hireling is an NPC with its own speech flag, so the tests for NPCs below also hold for it.
    const bool hireling = npc && creature.npcSpeechFlag() == creatures::NPC_SPEECH_FLAG_HIRELING;
    const bool player = creature.type() == creatures::CREATURE_TYPE_PLAYER;
    const QString name = creature.displayName();

    // Three exclusive groups: the own character, NPCs, and the rest. Attacking is offered in the
    // last group alone, which includes other players.
    if (own) {
        actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(0, 0, 0));
        if (creature.isMounted())
            actions.push_back(std::make_shared<TGameActionUnmountPlayer>());
        else
            actions.push_back(std::make_shared<TGameActionMountPlayer>());
        actions.push_back(std::make_shared<TGameActionOpenPreyDialog>(0));
    } else if (npc) {
        actions.push_back(std::make_shared<TGameActionStartTalkingToNPC>(creatureId));
        if (hireling) {
            actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(2, 0, creatureId));
            actions.push_back(std::make_shared<TGameActionReportHireling>(name, creatureId));
            actions.push_back(std::make_shared<TGameActionBuyHirelingNameOrSexChange>(QString(), QString()));
        }
    } else {
        // The same entry starts or stops: with creature 77 as the present target, asking about 77
        // gives StopAttack, and asking about any other gives Attack.
        const bool attacked = m_pCreatureStorage->attackTargetId() == creatureId;
        actions.push_back(std::make_shared<TGameActionCreature>(
            attacked ? EGameActionType::StopAttack : EGameActionType::Attack, creatureId));
    }
    // Wider than the attack entry: ordinary NPCs can be followed, but hirelings and the own
    // character cannot.
    if (!own && !hireling) {
        const bool followed = m_pCreatureStorage->followTargetId() == creatureId;
        actions.push_back(std::make_shared<TGameActionCreature>(
            followed ? EGameActionType::StopFollow : EGameActionType::Follow, creatureId));
    }
    // These entries work with the name of another player, so the own character is left out.
    if (player && !own) {
        if (m_pPlayerNameProvider)
            m_pPlayerNameProvider->getPlayerNameGameActions(actions, name);
        actions.push_back(std::make_shared<TGameActionReportCharacter>(EGameActionType::ReportBot, name));
    }
    // The own character is a player too and passes this test. The two providers receive the id and
    // decide themselves what to add for it.
    if (player) {
        if (m_pPartyProvider)
            m_pPartyProvider->getPartyGameActions(actions, creatureId);
        if (m_pInspectProvider)
            m_pInspectProvider->getInspectPlayerGameActions(actions, creatureId);
    }
    // From here on the entries apply to every creature that was found.
    actions.push_back(std::make_shared<TGameActionCreature>(EGameActionType::CopyCreatureName, creatureId));
    // A creature chosen by id has no field or container slot to name, so the battle list serves as
    // its location.
    actions.push_back(
        std::make_shared<TGameActionTargetSelected>(std::make_shared<TLocationBattleListGameActionContext>(),
                                                    std::make_shared<TObjectCreatureGameActionContext>(creatureId)));
    actions.push_back(std::make_shared<TGameActionCreature>(EGameActionType::LookAtCreature, creatureId));
    getCreatureSmartClickGameAction(actions, creature);
    actions.push_back(std::make_shared<TGameActionCreature>(EGameActionType::HighlightCreature, creatureId));
}

// Adds exactly one smart click, with the friendly cases first. The own character and party members
// are looked at, so a plain click cannot attack a fellow player of the party. An NPC is spoken to.
// For anything else the click attacks, or stops the attack if this creature is already the target.
void TGenericObjectGameActionProvider::getCreatureSmartClickGameAction(std::vector<TGameActionPtr>& actions,
                                                                       const creatures::TCreature& creature) const
{
    const std::uint32_t id = creature.id();
    TGameActionPtr pWrapped;
    if (creature.isOwnCharacter() || creatures::isPartyMember(creature.partyFlag()))
        pWrapped = std::make_shared<TGameActionCreature>(EGameActionType::LookAtCreature, id);
    else if (creature.type() == creatures::CREATURE_TYPE_NPC)
        pWrapped = std::make_shared<TGameActionStartTalkingToNPC>(id);
    else
        pWrapped = std::make_shared<TGameActionCreature>(
            m_pCreatureStorage->attackTargetId() == id ? EGameActionType::StopAttack : EGameActionType::Attack, id);
    actions.push_back(std::make_shared<TGameActionSmartClick>(std::move(pWrapped)));
}

} // namespace orvan::input

namespace orvan::creatures {

// The object provider must not be null, as the query below uses it without a test.
TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<input::TGenericObjectGameActionProvider> pObjectProvider)
    : m_pObjectProvider(std::move(pObjectProvider))
{
}

TBattleListGameActionProvider::~TBattleListGameActionProvider() = default;

// Builds a fresh list for each call. An unknown creature still yields two entries, the highlight
// with id 0 and the context menu.
std::vector<input::TGameActionPtr>
TBattleListGameActionProvider::getBattleListGameActions(std::uint32_t creatureId) const
{
    std::vector<input::TGameActionPtr> actions;
    m_pObjectProvider->getCreatureGameActions(actions, creatureId);
    // Comes after the creature's own entries, so it is the last in the list.
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    return actions;
}

} // namespace orvan::creatures
