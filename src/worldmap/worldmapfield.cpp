/*
 * Keeps one stack of instances and rebuilds what is computed from it after each change. Edits go
 * through insertAppearanceInstanceAt and removeAppearanceInstanceAt, which change the vector, tell
 * the affected creatures whether they are on the map, run updateDerivedMembers and then emit
 * appearanceInstancesChanged, so listeners read finished values. Some getTop queries walk the
 * stack upwards, others the draw order backwards; the has queries scan the stack at the time of
 * the call. Entries are dereferenced without null tests and positions are narrowed to 8 bits,
 * which relies on a stack without nulls and within m_StackLimit.
 */
#include "worldmap/worldmapfield.h"

#include "appearances/appearancetype.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "instances/appearanceinstance.h"
#include "instances/objectappearanceinstances.h"

#include <algorithm>

namespace orvan::worldmap {

namespace {

using appearances::TAppearanceType;
using appearances::TCreaturePlaceholderAppearanceInstance;

// The flag test comes first, so ordinary objects never reach the dynamic_cast. pInstance must not
// be null, since it is dereferenced at once.
const TCreaturePlaceholderAppearanceInstance* asPlaceholder(const TAppearanceInstancePointer& pInstance)
{
    if (!pInstance->isCreatureAppearance())
        return nullptr;
    return dynamic_cast<const TCreaturePlaceholderAppearanceInstance*>(pInstance.get());
}

// Null has two meanings here: the instance is no creature placeholder, or it is one whose
// creature() gives null. Code that must tell them apart asks asPlaceholder first, as getWalkState
// does.
std::shared_ptr<creatures::TCreature> creatureOf(const TAppearanceInstancePointer& pInstance)
{
    const TCreaturePlaceholderAppearanceInstance* pPlaceholder = asPlaceholder(pInstance);
    return pPlaceholder ? pPlaceholder->creature() : nullptr;
}

void setCreatureOnMap(const TAppearanceInstancePointer& pInstance)
{
    if (const auto pCreature = creatureOf(pInstance))
        pCreature->setOnMap();
}

void setCreatureOffMap(const TAppearanceInstancePointer& pInstance)
{
    if (const auto pCreature = creatureOf(pInstance))
        pCreature->setOffMap();
}

// These kinds keep their stack order when drawn, while updateDrawOrder reverses what comes after
// them. Top objects are left out, which is the whole difference from isGroundLayer.
bool isGroundBorderOrBottom(const TAppearanceType& type)
{
    return type.isBank() || type.isClip() || type.isBottom();
}

bool isGroundLayer(const TAppearanceType& type)
{
    return isGroundBorderOrBottom(type) || type.isTop();
}

// Grounds, borders, bottom objects, top objects, creatures, common objects:
// the order in which the server stacks a field.
int stackClass(const TAppearanceInstancePointer& pInstance)
{
    // The first match wins, so a type that is both bank and bottom has class 0. The placeholder
    // test follows the type flags, hence a creature gets class 4 only if its type has none of the
    // four.
    const TAppearanceType& type = pInstance->appearanceType();
    if (type.isBank())
        return 0;
    if (type.isClip())
        return 1;
    if (type.isBottom())
        return 2;
    if (type.isTop())
        return 3;
    if (asPlaceholder(pInstance) != nullptr)
        return 4;
    return 5;
}

// Must equal the last value stackClass returns, because insertAppearanceInstance uses it to pick
// out the one class whose newest member goes in front.
constexpr int commonObjectClass = 5;

template <typename TPredicate>
bool anyType(const TAppearanceInstances& instances, TPredicate predicate)
{
    return std::any_of(instances.begin(), instances.end(),
                       [&](const TAppearanceInstancePointer& p) { return predicate(p->appearanceType()); });
}

} // namespace

TWorldMapField::TWorldMapField(const TWorldMapCoordinate& coordinate)
    : m_Coordinate(coordinate)
{
    // Qt needs the type registered by name to carry it in queued signals. Each new field repeats
    // the call, which Qt accepts for a name already bound to the same type.
    qRegisterMetaType<const TWorldMapField*>("const TWorldMapField*");
}

TWorldMapField::~TWorldMapField()
{
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances)
        setCreatureOffMap(pInstance);
}

bool TWorldMapField::isEmpty() const
{
    return m_AppearanceInstances.empty();
}

TWorldMapCoordinate TWorldMapField::getCoordinate() const
{
    return m_Coordinate;
}

const TAppearanceInstances& TWorldMapField::getAppearanceInstances() const
{
    return m_AppearanceInstances;
}

const TAppearanceInstances& TWorldMapField::getAppearanceInstancesInDrawOrder() const
{
    return m_AppearanceInstancesInDrawOrder;
}

std::vector<std::shared_ptr<creatures::TCreature>> TWorldMapField::getCreatures() const
{
    std::vector<std::shared_ptr<creatures::TCreature>> creatures;
    appendCreatures(creatures);
    return creatures;
}

void TWorldMapField::appendCreatures(std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const
{
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances) {
        if (auto pCreature = creatureOf(pInstance))
            creatures.push_back(std::move(pCreature));
    }
}

// Empties the stack and appends one instance at a time, so each insertion recomputes and signals
// on its own. Old creatures go off the map before new ones go on; in the other order a creature
// present in both stacks would end up off the map. The argument must not refer to this field's own
// vectors, which are cleared before it is read.
void TWorldMapField::setAppearanceInstances(const TAppearanceInstances& instances)
{
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances)
        setCreatureOffMap(pInstance);
    m_AppearanceInstances.clear();
    m_AppearanceInstancesInDrawOrder.clear();
    for (const TAppearanceInstancePointer& pInstance : instances) {
        // stackLimit as position means append, as the stack never holds more than 10. Nulls are
        // dropped and the following instances close up. Of 12 instances the last two are appended,
        // cut again at once and never marked as on the map.
        if (pInstance)
            insertAppearanceInstanceAt(pInstance, stackLimit);
    }
    // Needed for an empty list, where no insertion ran and the elevation and flags would still
    // describe the old stack.
    updateDerivedMembers();
    emit appearanceInstancesChanged(this);
}

// A position at or past the end appends, so noStackPosition is accepted too. Creatures are told
// only once the stack has its final size.
TAppearanceInstancePointer TWorldMapField::insertAppearanceInstanceAt(const TAppearanceInstancePointer& pInstance,
                                                                      TStackPosition position)
{
    Q_ASSERT(pInstance);
    if (position >= m_AppearanceInstances.size())
        m_AppearanceInstances.push_back(pInstance);
    else
        m_AppearanceInstances.insert(m_AppearanceInstances.begin() + position, pInstance);

    TAppearanceInstancePointer pPushedOff;
    // One insertion exceeds the limit by one at most. Inserting at 3 into a full stack of 10 moves
    // the old entry 9 to index 10, where it is cut and returned; appending to a full stack puts
    // the new instance itself there, and that one is returned.
    if (m_AppearanceInstances.size() > m_StackLimit) {
        pPushedOff = m_AppearanceInstances[m_StackLimit];
        m_AppearanceInstances.resize(m_StackLimit);
    }
    // A creature is on the map exactly while its placeholder stands in a
    // stack: the new one only when it stayed, the cut one leaves.
    if (pPushedOff != pInstance)
        setCreatureOnMap(pInstance);
    if (pPushedOff && pPushedOff != pInstance)
        setCreatureOffMap(pPushedOff);

    updateDerivedMembers();
    emit appearanceInstancesChanged(this);
    return pPushedOff;
}

TAppearanceInstancePointer TWorldMapField::insertAppearanceInstance(const TAppearanceInstancePointer& pInstance)
{
    Q_ASSERT(pInstance);
    const int newClass = stackClass(pInstance);
    std::size_t position = 0;
    // Stops in front of the first higher class, so an instance goes behind its own class, except
    // that a common object goes in front of the other common ones. With classes 0, 3, 4, 5, 5 a
    // new creature gets position 3, behind the creature at 2, and a new common object also gets 3,
    // before the older ones.
    for (; position < m_AppearanceInstances.size(); ++position) {
        const int existingClass = stackClass(m_AppearanceInstances[position]);
        if (existingClass > newClass || (newClass == commonObjectClass && existingClass == commonObjectClass))
            break;
    }
    // Reached when the stack is full and the scan found no place inside it. The instance goes back
    // unplaced: no signal is sent and its creature is not marked as on the map.
    if (position >= m_StackLimit)
        return pInstance;
    return insertAppearanceInstanceAt(pInstance, static_cast<TStackPosition>(position));
}

TAppearanceInstancePointer TWorldMapField::removeAppearanceInstanceAt(TStackPosition position)
{
    TAppearanceInstancePointer pRemoved;
    if (position < m_AppearanceInstances.size()) {
        pRemoved = m_AppearanceInstances[position];
        m_AppearanceInstances.erase(m_AppearanceInstances.begin() + position);
        setCreatureOffMap(pRemoved);
    }
    // Runs for an unoccupied position too, so listeners may get a signal although the stack stayed
    // the same; the null result tells the caller that nothing was removed.
    updateDerivedMembers();
    emit appearanceInstancesChanged(this);
    return pRemoved;
}

TAppearanceInstancePointer TWorldMapField::getAppearanceInstanceAt(TStackPosition position) const
{
    return position < m_AppearanceInstances.size() ? m_AppearanceInstances[position] : nullptr;
}

TStackPositionAndInstance TWorldMapField::getTopMoveableObject() const
{
    TAppearanceInstancePointer pFirstCreature;
    TAppearanceInstancePointer pTaken;
    // In a stack sorted by class the backward walk meets top objects, creatures, then common
    // objects. Only the first common object is examined: if movable it wins over any creature,
    // otherwise the search ends and the first creature met is the answer. For ground, creature,
    // crate the crate is returned when movable, else the creature.
    for (auto it = m_AppearanceInstancesInDrawOrder.rbegin(); it != m_AppearanceInstancesInDrawOrder.rend(); ++it) {
        const TAppearanceType& type = (*it)->appearanceType();
        if (type.isTop())
            continue;
        if (isGroundBorderOrBottom(type))
            break;
        if (asPlaceholder(*it) != nullptr) {
            if (!pFirstCreature)
                pFirstCreature = *it;
            continue;
        }
        if (!type.isUnmovable())
            pTaken = *it;
        break;
    }
    const TAppearanceInstancePointer& pResult = pTaken ? pTaken : pFirstCreature;
    if (!pResult)
        return {0, nullptr};
    return {getStackPosition(pResult), pResult};
}

TStackPositionAndInstance TWorldMapField::getTopUseObject() const
{
    if (m_AppearanceInstances.empty())
        return {0, nullptr};
    // The last entry is the default, so the loop stops one short of it.
    std::size_t position = m_AppearanceInstances.size() - 1;
    for (std::size_t i = 0; i + 1 < m_AppearanceInstances.size(); ++i) {
        const TAppearanceInstancePointer& pInstance = m_AppearanceInstances[i];
        const TAppearanceType& type = pInstance->appearanceType();
        if (type.isForceUse())
            return {static_cast<TStackPosition>(i), pInstance};
        // The first common object ends the search, so a force-use object further up the stack is
        // not looked for.
        if (!isGroundLayer(type) && asPlaceholder(pInstance) == nullptr) {
            position = i;
            break;
        }
    }
    // Creatures and liquid pools are passed over in favour of what lies under them. For ground,
    // creature, pool the default 2 drops to 1 and then to 0, the ground. Position 0 is returned
    // whatever it holds.
    while (position > 0 && (asPlaceholder(m_AppearanceInstances[position]) != nullptr ||
                            m_AppearanceInstances[position]->appearanceType().isLiquidPool()))
        --position;
    return {static_cast<TStackPosition>(position), m_AppearanceInstances[position]};
}

TStackPositionAndInstance TWorldMapField::getTopCorpseContainer() const
{
    for (auto it = m_AppearanceInstancesInDrawOrder.rbegin(); it != m_AppearanceInstancesInDrawOrder.rend(); ++it) {
        const TAppearanceType& type = (*it)->appearanceType();
        if (type.isCorpse() && type.isContainer())
            return {getStackPosition(*it), *it};
    }
    return {0, nullptr};
}

TStackPositionAndInstance TWorldMapField::getTopLookObject() const
{
    if (m_AppearanceInstances.empty())
        return {0, nullptr};
    std::size_t candidate = 0;
    for (std::size_t i = 0; i < m_AppearanceInstances.size(); ++i) {
        const TAppearanceType& type = m_AppearanceInstances[i]->appearanceType();
        if (type.isIgnoreLook())
            continue;
        // Remembers the latest ground-layer entry and stops at the first creature or common
        // object. Ground, border, creature, item gives 2; ground and border alone give 1. If all
        // entries ignore looks, the candidate stays 0.
        candidate = i;
        if (!isGroundLayer(type))
            break;
    }
    return {static_cast<TStackPosition>(candidate), m_AppearanceInstances[candidate]};
}

TStackPositionAndInstance TWorldMapField::getTopMultiUseObject() const
{
    if (m_AppearanceInstances.empty())
        return {0, nullptr};
    std::size_t position = m_AppearanceInstances.size() - 1;
    for (std::size_t i = 0; i + 1 < m_AppearanceInstances.size(); ++i) {
        const TAppearanceType& type = m_AppearanceInstances[i]->appearanceType();
        // Unlike in getTopUseObject, a creature is a valid target here, as only the ground layer
        // is passed over.
        if (type.isForceUse() || !isGroundLayer(type)) {
            position = i;
            break;
        }
    }
    // One step is enough: the loop stopped at the first entry above the ground layer, so what lies
    // beneath belongs to that layer. Ground, pool, item picks 1 and returns 0.
    if (position > 0 && m_AppearanceInstances[position]->appearanceType().isLiquidPool())
        --position;
    return {static_cast<TStackPosition>(position), m_AppearanceInstances[position]};
}

TAppearanceInstancePointer TWorldMapField::getTopCreature() const
{
    // Of several creatures above the ground this finds the one lowest in the stack, because that
    // part is reversed for drawing.
    for (auto it = m_AppearanceInstancesInDrawOrder.rbegin(); it != m_AppearanceInstancesInDrawOrder.rend(); ++it) {
        if (asPlaceholder(*it) != nullptr)
            return *it;
    }
    return nullptr;
}

TStackPosition TWorldMapField::getStackPosition(const TAppearanceInstancePointer& pInstance) const
{
    const auto it = std::find(m_AppearanceInstances.begin(), m_AppearanceInstances.end(), pInstance);
    if (!pInstance || it == m_AppearanceInstances.end())
        return noStackPosition;
    // Indices stay below 10, so a real position cannot be mistaken for noStackPosition.
    return static_cast<TStackPosition>(it - m_AppearanceInstances.begin());
}

TAppearanceInstancePointer TWorldMapField::takeCreatureAt(TStackPosition position)
{
    const TAppearanceInstancePointer pInstance = getAppearanceInstanceAt(position);
    if (!pInstance || asPlaceholder(pInstance) == nullptr)
        return nullptr;
    return removeAppearanceInstanceAt(position);
}

TAppearanceInstancePointer TWorldMapField::replaceAppearanceInstanceAt(const TAppearanceInstancePointer& pInstance,
                                                                       TStackPosition position)
{
    // Removing first makes room, so replacing an entry of a full stack pushes nothing off. At an
    // unoccupied position null comes back, yet the new instance is still appended if there is
    // room. Listeners are signalled twice, the first time with the old instance already gone.
    TAppearanceInstancePointer pRemoved = removeAppearanceInstanceAt(position);
    insertAppearanceInstanceAt(pInstance, position);
    return pRemoved;
}

bool TWorldMapField::hasGroundOrBottomObject() const
{
    return anyType(m_AppearanceInstances,
                   [](const TAppearanceType& t) { return (t.isBank() || t.isBottom()) && !t.isIgnoreLook(); });
}

bool TWorldMapField::hasGround() const
{
    return anyType(m_AppearanceInstances, [](const TAppearanceType& t) { return t.isBank(); });
}

bool TWorldMapField::hasBottomObject() const
{
    return anyType(m_AppearanceInstances, [](const TAppearanceType& t) { return t.isBottom(); });
}

bool TWorldMapField::hasSightBlockingObject() const
{
    return anyType(m_AppearanceInstances, [](const TAppearanceType& t) { return t.isUnsight(); });
}

bool TWorldMapField::hasDontHideObject() const
{
    return anyType(m_AppearanceInstances, [](const TAppearanceType& t) { return t.isDontHide(); });
}

bool TWorldMapField::hasTranslucentObject() const
{
    return anyType(m_AppearanceInstances, [](const TAppearanceType& t) { return t.isTranslucent(); });
}

bool TWorldMapField::hasAvoidObjectOrCreature() const
{
    return std::any_of(m_AppearanceInstances.begin(), m_AppearanceInstances.end(),
                       [](const TAppearanceInstancePointer& p) {
                           return p->appearanceType().isAvoid() || asPlaceholder(p) != nullptr;
                       });
}

bool TWorldMapField::isBlockingMovement() const
{
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances) {
        if (pInstance->appearanceType().isUnpassable())
            return true;
        const auto pCreature = creatureOf(pInstance);
        // The player's own character does not block, and a placeholder whose creature is null
        // blocks only through its type. hasUnpassableObject leaves creatures out altogether.
        if (pCreature && !pCreature->isOwnCharacter() && pCreature->isUnpassable())
            return true;
    }
    return false;
}

bool TWorldMapField::hasUnpassableObject() const
{
    return std::any_of(m_AppearanceInstances.begin(), m_AppearanceInstances.end(),
                       [](const TAppearanceInstancePointer& p) {
                           return asPlaceholder(p) == nullptr && p->appearanceType().isUnpassable();
                       });
}

bool TWorldMapField::coversFloorBelow() const
{
    return m_CoversFloorBelow;
}

bool TWorldMapField::isSightBlocking() const
{
    return m_IsSightBlocking;
}

std::uint8_t TWorldMapField::getElevation() const
{
    return m_Elevation;
}

std::uint16_t TWorldMapField::getGroundSpeed() const
{
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances) {
        const TAppearanceType& type = pInstance->appearanceType();
        if (type.isBank())
            return type.bankWaypoints();
    }
    return 255;
}

// Goes up the stack and returns at the first obstacle, so the order decides between 1 and 2: an
// unpassable wall below an unpassable creature of type 0 gives 1, though the creature alone would
// give 2. Ground matters only when nothing blocked.
std::uint8_t TWorldMapField::getWalkState() const
{
    if (m_AppearanceInstances.empty())
        return 2;
    bool hasGroundSeen = false;
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances) {
        if (asPlaceholder(pInstance) != nullptr) {
            const auto pCreature = creatureOf(pInstance);
            if (pCreature && pCreature->isUnpassable())
                return pCreature->type() == 0 ? 2 : 1;
            continue;
        }
        const TAppearanceType& type = pInstance->appearanceType();
        if (type.isBank())
            hasGroundSeen = true;
        if (type.isUnpassable())
            return 1;
        if (type.hasNoMovementAnimation())
            return 2;
    }
    return hasGroundSeen ? 0 : 2;
}

void TWorldMapField::updateAppearanceInstances(std::int64_t time)
{
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances)
        pInstance->updateAnimation(time);
}

QColor TWorldMapField::getMinimapColor() const
{
    for (auto it = m_AppearanceInstances.rbegin(); it != m_AppearanceInstances.rend(); ++it) {
        const QColor& color = (*it)->appearanceType().minimapColor();
        if (color.isValid())
            return color;
    }
    return QColor();
}

void TWorldMapField::updateDrawOrder()
{
    m_AppearanceInstancesInDrawOrder = m_AppearanceInstances;
    // From the first entry that is no ground, border or bottom object the rest is reversed, so a
    // lower stack position is drawn later and ends up in front. Ground, wall, top, creature, item
    // becomes ground, wall, item, creature, top.
    const auto firstAbove =
        std::find_if(m_AppearanceInstancesInDrawOrder.begin(), m_AppearanceInstancesInDrawOrder.end(),
                     [](const TAppearanceInstancePointer& p) { return !isGroundBorderOrBottom(p->appearanceType()); });
    std::reverse(firstAbove, m_AppearanceInstancesInDrawOrder.end());
}

void TWorldMapField::updateElevation()
{
    // Summed without wrap-around: a pile of high objects stops at the cap
    // rather than falling back to the floor.
    unsigned total = 0;
    // Each object stands on the sum of those drawn before it. Elevations 8, 8 and 24 place three
    // objects at 0, 8 and 16, and the sum of 40 is held at 24. Top objects are not raised
    // themselves, but their elevation still counts.
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstancesInDrawOrder) {
        const TAppearanceType& type = pInstance->appearanceType();
        if (!type.isTop())
            pInstance->setElevation(static_cast<std::uint8_t>(total));
        total = std::min<unsigned>(total + type.elevation(), maximumElevation);
    }
    m_Elevation = static_cast<std::uint8_t>(total);

    // A hangable takes the latest non-zero direction at or before it in draw order; one drawn
    // ahead of the hook gets 0.
    std::int32_t hookDirection = 0;
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstancesInDrawOrder) {
        const std::int32_t direction = pInstance->appearanceType().hookDirection();
        if (direction != 0)
            hookDirection = direction;
        if (auto* pHangable = dynamic_cast<appearances::THangableObjectAppearanceInstance*>(pInstance.get()))
            pHangable->setHookDirection(hookDirection);
    }
}

void TWorldMapField::updateCachedFlags()
{
    bool sightBlocking = false;
    bool covering = false;
    bool translucent = false;
    for (const TAppearanceInstancePointer& pInstance : m_AppearanceInstances) {
        const TAppearanceType& type = pInstance->appearanceType();
        // Besides unsight types, a bottom object that can be neither moved nor passed blocks
        // sight.
        if (type.isUnsight() || (type.isBottom() && type.isUnmovable() && type.isUnpassable()))
            sightBlocking = true;
        if (type.isBank() || (type.isBottom() && type.isUnsight()))
            covering = true;
        if (type.isTranslucent())
            translucent = true;
    }
    m_IsSightBlocking = sightBlocking;
    // One translucent object anywhere in the stack cancels the cover, whichever object provides
    // it.
    m_CoversFloorBelow = covering && !translucent;
}

void TWorldMapField::updateDerivedMembers()
{
    // Has to come first, as updateElevation walks the draw order built here and would otherwise
    // work on the entries of the previous stack.
    updateDrawOrder();
    updateElevation();
    updateCachedFlags();
}

} // namespace orvan::worldmap
