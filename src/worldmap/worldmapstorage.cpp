/*
 * Keeps the map fields that lie inside a movable stored volume, keyed by coordinate in m_Fields,
 * and answers questions about them for drawing, walking and the minimap. setStoredVolume has to
 * run before fields can be added, since getOrCreateField and setField turn away coordinates
 * outside the volume. A stored field is connected to onFieldChanged, so a change inside it goes
 * out through the same signal as its arrival or removal. Creature moves take the placeholder from
 * one field, put it into another and then start the walking animation from the speed calculator
 * and the clock.
 */
#include "worldmap/worldmapstorage.h"

#include <algorithm>

#include "animation/creaturemovementspeedcalculator.h"
#include "animation/creaturemovementtween.h"
#include "appearances/appearancetype.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "instances/appearanceinstance.h"
#include "shared/clock/clockservice.h"
#include "worldmap/worldmaplogging.h"

#include <sstream>
#include <stdexcept>
#include <typeinfo>

namespace orvan::worldmap {

namespace {

// Facing values handed unchanged to setLookDirection, clockwise from north. They are separate from
// the step codes that startCreatureMovement passes on, which also cover diagonals.
constexpr std::uint8_t lookNorth = 0;
constexpr std::uint8_t lookEast = 1;
constexpr std::uint8_t lookSouth = 2;
constexpr std::uint8_t lookWest = 3;

std::string textOf(const TWorldMapCoordinate& coordinate)
{
    std::ostringstream stream;
    stream << coordinate;
    return stream.str();
}

} // namespace

TWorldMapStorage::TWorldMapStorage(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                                   std::shared_ptr<::shared::IClockService> pClock)
    : m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pClock(std::move(pClock))
{
    // Qt needs both types registered before it can carry them as arguments of queued signals, for
    // instance to a receiver in another thread.
    qRegisterMetaType<TWorldMapCoordinate>("TWorldMapCoordinate");
    qRegisterMetaType<TWorldMapCuboid>("TWorldMapCuboid");
}

TWorldMapStorage::~TWorldMapStorage()
{
    // Fields are shared and may outlive the storage. The links are cut here while m_Fields still
    // exists; QObject's own destructor would do so only after the members are gone.
    for (const auto& entry : m_Fields)
        disconnectField(entry.second);
}

// Moves the window of kept fields: widens the given volume by the margins, then drops the fields
// that fall outside. Fields inside stay as they are, and no new ones are created for area that
// came into view.
void TWorldMapStorage::setStoredVolume(const TWorldMapCuboid& volume)
{
    const TWorldMapCoordinate origin =
        volume.highestTopLeftCoordinate + TWorldMapExtent(-m_LowXMargin, -m_LowYMargin, 0);
    // The origin moves back by the low margins, so the extent must grow by both low and high ones.
    // With x margins 1 and 2, a volume at x 100 and 18 wide becomes one at x 99 and 21 wide,
    // covering 99 to 119.
    const TWorldMapExtent extent(m_LowXMargin + volume.extent.getX() + m_HighXMargin,
                                 m_LowYMargin + volume.extent.getY() + m_HighYMargin, volume.extent.getZ());
    const TWorldMapCuboid newVolume(origin, extent);
    const bool changed = newVolume != m_StoredVolume;
    m_StoredVolume = newVolume;
    // Sent before the pruning below, so a directly connected slot sees the new volume while fields
    // of the old one are still stored.
    if (changed)
        emit storedVolumeHasChanged(m_StoredVolume);

    for (auto it = m_Fields.begin(); it != m_Fields.end();) {
        if (m_StoredVolume.containsIncludingShearing(it->first)) {
            ++it;
            continue;
        }
        // Copied because the erase destroys the key, which the signal still needs. The signal
        // follows the erase so that a listener asking for this coordinate finds no field.
        const TWorldMapCoordinate coordinate = it->first;
        disconnectField(it->second);
        it = m_Fields.erase(it);
        emit informationAtWorldMapCoordinateHasChanged(coordinate);
    }
}

TWorldMapCuboid TWorldMapStorage::getStoredVolume() const
{
    return m_StoredVolume;
}

bool TWorldMapStorage::containsCoordinate(const TWorldMapCoordinate& coordinate) const
{
    return m_StoredVolume.containsIncludingShearing(coordinate);
}

bool TWorldMapStorage::hasField(const TWorldMapCoordinate& coordinate) const
{
    return m_Fields.count(coordinate) != 0;
}

TWorldMapFieldPointer TWorldMapStorage::getField(const TWorldMapCoordinate& coordinate) const
{
    const auto it = m_Fields.find(coordinate);
    return it != m_Fields.end() ? it->second : nullptr;
}

TWorldMapFields TWorldMapStorage::getFieldsInCuboid(const TWorldMapCuboid& cuboid) const
{
    TWorldMapFields fields;
    collectFieldsInCuboid(cuboid, fields);
    return fields;
}

// Walks the stored fields rather than the cuboid's coordinates, so the cost follows the number of
// stored fields and places without a field are left out. The caller's vector is cleared first and
// can be reused between calls.
void TWorldMapStorage::collectFieldsInCuboid(const TWorldMapCuboid& cuboid, TWorldMapFields& fields) const
{
    fields.clear();
    for (const auto& entry : m_Fields) {
        if (cuboid.containsIncludingShearing(entry.first))
            fields.emplace_back(entry.first, entry.second);
    }
}

std::vector<std::shared_ptr<creatures::TCreature>>
TWorldMapStorage::getCreaturesInCuboid(const TWorldMapCuboid& cuboid) const
{
    std::vector<std::shared_ptr<creatures::TCreature>> creatures;
    collectCreaturesInCuboid(cuboid, creatures);
    return creatures;
}

void TWorldMapStorage::collectCreaturesInCuboid(const TWorldMapCuboid& cuboid,
                                                std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const
{
    creatures.clear();
    for (const auto& entry : m_Fields) {
        if (cuboid.containsIncludingShearing(entry.first))
            entry.second->appendCreatures(creatures);
    }
}

// An existing field is returned without a look at the volume; null comes back only when there is
// none and the coordinate lies outside. A new field is stored and connected before the signal, so
// listeners can already fetch it.
TWorldMapFieldPointer TWorldMapStorage::getOrCreateField(const TWorldMapCoordinate& coordinate)
{
    if (auto pField = getField(coordinate))
        return pField;
    if (!containsCoordinate(coordinate))
        return nullptr;
    auto pField = std::make_shared<TWorldMapField>(coordinate);
    m_Fields.emplace(coordinate, pField);
    connectField(pField);
    emit informationAtWorldMapCoordinateHasChanged(coordinate);
    return pField;
}

// Replaces the field at a coordinate, or removes it when pField is null. The field should carry
// the same coordinate as its key, because later changes are reported under the field's own
// coordinate.
void TWorldMapStorage::setField(const TWorldMapCoordinate& coordinate, const TWorldMapFieldPointer& pField)
{
    if (!containsCoordinate(coordinate))
        return;
    const auto it = m_Fields.find(coordinate);
    // The replaced field may still be held elsewhere; left connected, it would go on reporting
    // changes for a place it no longer fills.
    if (it != m_Fields.end())
        disconnectField(it->second);
    // A null pointer is never stored here, which is what lets the loops over m_Fields use the
    // pointers unchecked.
    if (pField) {
        m_Fields[coordinate] = pField;
        connectField(pField);
    } else if (it != m_Fields.end()) {
        m_Fields.erase(it);
    }
    emit informationAtWorldMapCoordinateHasChanged(coordinate);
}

void TWorldMapStorage::moveCreature(const TWorldMapCoordinate& oldCoordinate, TStackPosition oldStackPosition,
                                    const TWorldMapCoordinate& newCoordinate)
{
    // Throws when no creature stands there, so pOldField below cannot be null.
    const auto pPlaceholder = getCreatureAppearanceInstanceAt(oldCoordinate, oldStackPosition);
    const TWorldMapFieldPointer pOldField = getField(oldCoordinate);
    // Checked before the placeholder leaves its field, so that a failed move
    // leaves the creature where it stood.
    if (!hasField(newCoordinate))
        throw std::runtime_error("target field not existing");
    const auto pCreature = pPlaceholder->creature();
    if (!pCreature) {
        throw std::runtime_error(QStringLiteral("pCreatureInstance is not linked to a creature which should be placed "
                                                "at [%1,%2,%3]")
                                     .arg(newCoordinate.getX())
                                     .arg(newCoordinate.getY())
                                     .arg(newCoordinate.getZ())
                                     .toStdString());
    }
    // Both heights are read before the placeholder changes fields, so the animation gets the
    // values as they were before the move.
    const std::int32_t oldElevation = getElevationAt(oldCoordinate);
    const std::int32_t newElevation = getElevationAt(newCoordinate);
    pOldField->takeCreatureAt(oldStackPosition);
    placeCreature(pPlaceholder, newCoordinate);

    const qint32 dx = newCoordinate.getX() - oldCoordinate.getX();
    const qint32 dy = newCoordinate.getY() - oldCoordinate.getY();
    // East and west win over north and south: a diagonal step of dx 1, dy -1 faces east. With
    // neither dx nor dy, as in a pure floor change, the creature keeps its facing.
    if (dx > 0)
        pCreature->setLookDirection(lookEast);
    else if (dx < 0)
        pCreature->setLookDirection(lookWest);
    else if (dy < 0)
        pCreature->setLookDirection(lookNorth);
    else if (dy > 0)
        pCreature->setLookDirection(lookSouth);
    startCreatureMovement(pCreature, oldCoordinate, newCoordinate, oldElevation, newElevation);
}

void TWorldMapStorage::placeCreature(
    const std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>& pPlaceholder,
    const TWorldMapCoordinate& coordinate)
{
    Q_ASSERT(pPlaceholder);
    const TWorldMapFieldPointer pField = getField(coordinate);
    if (!pField)
        throw std::runtime_error("target field not existing");
    const auto pCreature = pPlaceholder->creature();
    if (!pCreature) {
        throw std::runtime_error(QStringLiteral("pCreatureInstance is not linked to a creature which should be placed "
                                                "at [%1,%2,%3]")
                                     .arg(coordinate.getX())
                                     .arg(coordinate.getY())
                                     .arg(coordinate.getZ())
                                     .toStdString());
    }
    // A full stack refuses the placeholder; the creature then stays off the
    // map until the server sends the field again.
    pField->insertAppearanceInstance(pPlaceholder);
    // Set without looking at whether the stack took the placeholder. moveCreature relies on this
    // call for the creature's position and only adds facing and animation.
    pCreature->setPosition(coordinate.getX(), coordinate.getY(), coordinate.getZ());
}

TAppearanceInstancePointer TWorldMapStorage::getAppearanceInstanceAt(const TWorldMapCoordinate& coordinate,
                                                                     TStackPosition stackPosition) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    return pField ? pField->getAppearanceInstanceAt(stackPosition) : nullptr;
}

// Never returns null: an empty position, a missing field or an object that is no creature ends in
// an exception naming what was found.
std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>
TWorldMapStorage::getCreatureAppearanceInstanceAt(const TWorldMapCoordinate& coordinate,
                                                  TStackPosition stackPosition) const
{
    const TAppearanceInstancePointer pInstance = getAppearanceInstanceAt(coordinate, stackPosition);
    if (pInstance && pInstance->isCreatureAppearance()) {
        if (auto pPlaceholder =
                std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(pInstance))
            return pPlaceholder;
    }
    std::string found = "null";
    if (pInstance) {
        // typeid on a reference to a polymorphic object yields its actual class, so the message
        // shows the derived type and not the base.
        const appearances::TAppearanceInstance& instance = *pInstance;
        found = "FoundAppearanceInstance::AppearanceType( " + std::to_string(pInstance->typeId()) + " ), " +
                "FoundAppearanceInstanceTypeId( " + typeid(instance).name() + " )";
    }
    throw std::runtime_error("No creature found at coordinate(" + textOf(coordinate) + ")/position(" +
                             std::to_string(stackPosition) + "). Found appearance was " + found);
}

std::uint8_t TWorldMapStorage::getElevationAt(const TWorldMapCoordinate& coordinate) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    return pField ? pField->getElevation() : 0;
}

// Missing fields get cautious answers here and in the next queries: slowest value 255, walk state
// 1, unpassable, no ground. Unknown map thus counts as closed.
std::uint16_t TWorldMapStorage::getGroundSpeedAt(const TWorldMapCoordinate& coordinate) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    return pField ? pField->getGroundSpeed() : 255;
}

std::uint8_t TWorldMapStorage::getWalkStateAt(const TWorldMapCoordinate& coordinate) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    return pField ? pField->getWalkState() : 1;
}

bool TWorldMapStorage::hasUnpassableObjectAt(const TWorldMapCoordinate& coordinate) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    return pField ? pField->hasUnpassableObject() : true;
}

bool TWorldMapStorage::hasGroundAt(const TWorldMapCoordinate& coordinate) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    return pField ? pField->hasGround() : false;
}

bool TWorldMapStorage::hasTranslucentObjectAt(const TWorldMapCoordinate& coordinate) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    return pField ? pField->hasTranslucentObject() : false;
}

TAppearanceInstancePointer TWorldMapStorage::getAppearanceInstanceAtPosition(const TWorldMapCoordinate& coordinate,
                                                                             TStackPosition stackPosition) const
{
    const TWorldMapFieldPointer pField = getField(coordinate);
    if (!pField)
        return nullptr;
    // Null stands only for a missing field. The index goes straight to the stack's at(), so the
    // position must lie within the stack.
    return pField->getAppearanceInstances().at(stackPosition);
}

void TWorldMapStorage::startCreatureMovement(const std::shared_ptr<creatures::TCreature>& pCreature,
                                             const TWorldMapCoordinate& oldCoordinate,
                                             const TWorldMapCoordinate& newCoordinate, std::int32_t oldElevation,
                                             std::int32_t newElevation)
{
    Q_ASSERT(pCreature);
    const std::int32_t stepCode = creatures::stepDirectionBetween(oldCoordinate, newCoordinate);
    // Only codes from StepNorth to StepNorthWest are animated. Any other result stops a movement
    // still running, so the creature simply appears at its new place.
    if (stepCode < creatures::StepNorth || stepCode > creatures::StepNorthWest) {
        pCreature->stopMovement();
        return;
    }
    const TWorldMapExtent step(newCoordinate.getX() - oldCoordinate.getX(), newCoordinate.getY() - oldCoordinate.getY(),
                               0);
    // The ground of the field being entered sets the pace. At time 1000 with a duration of 400,
    // the movement runs from 1000 to 1400.
    const std::int64_t duration =
        m_pSpeedCalculator->stepDuration(pCreature->speed(), step, getGroundSpeedAt(newCoordinate));
    const std::int64_t now = m_pClock->getMilliseconds();
    pCreature->startMovement(now, now + duration, oldCoordinate, stepCode, oldElevation, newElevation);
}

// Builds the path costs for the floor of start alone; fields left out have no cost entry set. A
// target on another floor is therefore not included.
minimap::TWaypointCostMap TWorldMapStorage::getWaypointCostMap(const TWorldMapCoordinate& start,
                                                               const TWorldMapCoordinate& target) const
{
    minimap::TWaypointCostMap costs;
    for (const auto& [coordinate, pField] : m_Fields) {
        if (coordinate.getZ() != start.getZ())
            continue;
        const std::uint8_t groundSpeed = static_cast<std::uint8_t>(pField->getGroundSpeed() & 0xff);
        if (groundSpeed == 0 || pField->isBlockingMovement())
            continue;
        // Start and target are exempt, since a creature standing on either would otherwise remove
        // an end of the path. The blocking test above still applies to both.
        if (pField->hasAvoidObjectOrCreature() && coordinate != start && coordinate != target)
            continue;
        costs.setCost(coordinate, pField->hasGround() ? groundSpeed : 255);
    }
    return costs;
}

bool TWorldMapStorage::fillMinimapDataOfField(const TWorldMapField& field, minimap::TMinimapDataOfOneField& data) const
{
    data.color = field.getMinimapColor();
    // Capped before narrowing to eight bits: a speed of 300 gives 250, where a bare cast would
    // wrap to 44.
    data.cost = static_cast<std::uint8_t>(std::min<std::uint16_t>(field.getGroundSpeed(), 250));
    data.impassable = field.hasUnpassableObject();
    // Any walk state other than 0 marks the field as one to avoid, even with no such object or
    // creature on it. The same flag is the return value.
    data.avoid = field.getWalkState() != 0 || field.hasAvoidObjectOrCreature();
    return data.avoid;
}

std::shared_ptr<minimap::TMinimapDataOfOneField>
TWorldMapStorage::getMinimapDataOfField(const TWorldMapCoordinate& q) const
{
    // Without a field the caller still gets a record, left at its defaults, whereas
    // getMinimapDataOfFloor has no entry for such a coordinate.
    auto pData = std::make_shared<minimap::TMinimapDataOfOneField>();
    if (const TWorldMapFieldPointer pField = getField(q))
        fillMinimapDataOfField(*pField, *pData);
    return pData;
}

std::map<TWorldMapCoordinate, std::shared_ptr<minimap::TMinimapDataOfOneField>>
TWorldMapStorage::getMinimapDataOfFloor(qint32 floor) const
{
    std::map<TWorldMapCoordinate, std::shared_ptr<minimap::TMinimapDataOfOneField>> data;
    for (const auto& [coordinate, pField] : m_Fields) {
        if (coordinate.getZ() != floor)
            continue;
        auto pRecord = std::make_shared<minimap::TMinimapDataOfOneField>();
        fillMinimapDataOfField(*pField, *pRecord);
        data.emplace(coordinate, std::move(pRecord));
    }
    return data;
}

void TWorldMapStorage::updateAppearanceInstances(std::int64_t time)
{
    // The loop runs over m_Fields itself, so nothing called from a field's update may add or
    // remove fields.
    for (const auto& entry : m_Fields)
        entry.second->updateAppearanceInstances(time);
}

// New margins, here and in setVerticalMargins, take effect only at the next setStoredVolume; the
// current volume and its fields stay untouched.
void TWorldMapStorage::setHorizontalMargins(qint32 lowX, qint32 highX)
{
    m_LowXMargin = lowX;
    m_HighXMargin = highX;
}

void TWorldMapStorage::setVerticalMargins(qint32 lowY, qint32 highY)
{
    m_LowYMargin = lowY;
    m_HighYMargin = highY;
}

void TWorldMapStorage::connectField(const TWorldMapFieldPointer& pField)
{
    // The unique connection keeps a field that is connected twice from reporting each change
    // twice.
    connect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this, &TWorldMapStorage::onFieldChanged,
            Qt::UniqueConnection);
}

void TWorldMapStorage::disconnectField(const TWorldMapFieldPointer& pField)
{
    disconnect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this, &TWorldMapStorage::onFieldChanged);
}

void TWorldMapStorage::onFieldChanged(const TWorldMapField* pField)
{
    // Qt does not support exceptions leaving a slot, so one thrown by a directly connected
    // listener is logged here instead of passing back into the field that signalled.
    try {
        emit informationAtWorldMapCoordinateHasChanged(pField->getCoordinate());
    } catch (const std::exception& e) {
        qCCritical(lcWorldMapStorage) << "Failed to report the change of a field:" << e.what();
    }
}

} // namespace orvan::worldmap
