/*
 * Turns the server's map messages into changes of the map, creature, effect and ambient light
 * storages. Messages carrying an area share one path: the handler moves the reference position
 * where needed, then readMapArea walks the encoded fields, builds instances with makeInstance and
 * fills or clears fields. Messages about one object work on the field at their position. The
 * shared state is m_ReferencePosition: a full map message sets it outright, while row, column and
 * floor messages step it from its last value and so must be handled in the order sent.
 */
#include "worldmap/worldmapprotocolmessagehandler.h"

#include "coordinates/worldmapcuboid.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/color/eightbitcolor.h"
#include "shared/crashhandler/crashannotationkeys.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/logging/slotborder.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/worldmaplogging.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <stdexcept>

namespace orvan::worldmap {

namespace pp = ::orvan::protobuf::protocol;

namespace {

TWorldMapCoordinate toCoordinate(const pp::Coordinate& coordinate)
{
    return TWorldMapCoordinate(static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()),
                               static_cast<qint32>(coordinate.z()));
}

QString coordinateText(const TWorldMapCoordinate& coordinate)
{
    return QStringLiteral("[%1,%2,%3]").arg(coordinate.getX()).arg(coordinate.getY()).arg(coordinate.getZ());
}

// A stack position as the map messages give it: the low 8 bits. An absent
// one means what 255 means: let the stack order decide.
TStackPosition stackPositionOf(bool present, std::uint32_t value)
{
    // Only the low byte survives, so 256 reads as position 0.
    return present ? static_cast<TStackPosition>(value & 0xFFu) : noStackPosition;
}

} // namespace

TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<TWorldMapViewport> pViewport,
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> pCreatureHandler, QObject* pParent)
    : QObject(pParent)
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
    , m_pViewport(std::move(pViewport))
    , m_pCreatureHandler(std::move(pCreatureHandler))
{
    // Tests the members, because the parameters are empty once moved from. The handlers use all of
    // these without null tests; only the minimap listener may be absent.
    Q_ASSERT(m_pWorldMapStorage && m_pAmbientLightStorage && m_pCreatureStorage && m_pEffectStorage && m_pFactory &&
             m_pClock && m_pViewport && m_pCreatureHandler);
}

TWorldmapProtocolMessageHandler::~TWorldmapProtocolMessageHandler() = default;

TWorldMapCoordinate TWorldmapProtocolMessageHandler::referencePosition() const
{
    return m_ReferencePosition;
}

// Must run before an area is read: readMapArea turns indices into coordinates with
// m_ReferencePosition and asks the storage whether it contains them, so both have to describe the
// new position already.
void TWorldmapProtocolMessageHandler::setReferencePosition(const TWorldMapCoordinate& position)
{
    m_ReferencePosition = position;
    const TWorldMapCuboid volume = fullMapAreaForPosition(position);
    m_pWorldMapStorage->setStoredVolume(volume);
    // The storages get the same cuboid, so effects are bounded by the volume that bounds the
    // fields.
    m_pEffectStorage->removeEffectsOutside(volume);
    ::shared::TCrashHandler::instance().setAnnotation(QString::fromLatin1(orvan::shared::crashAnnotationPosition),
                                                      coordinateText(position));
}

void TWorldmapProtocolMessageHandler::setMinimapViewListener(std::shared_ptr<IMinimapViewListener> pListener)
{
    m_pMinimapViewListener = std::move(pListener);
}

// Takes the floor from m_ReferencePosition, so it has to follow setReferencePosition. The area
// handlers call it before readMapArea, so the listener knows the floor and has done its clearing
// when the new fields arrive.
void TWorldmapProtocolMessageHandler::beginMinimapArea()
{
    if (!m_pMinimapViewListener)
        return;
    m_pMinimapViewListener->setCurrentFloor(m_ReferencePosition.getZ());
    m_pMinimapViewListener->clearFieldsMissingFromWorldMap();
}

// Gives null when no creature is known under the record's id, and callers then place nothing. For
// a creature the result is the placeholder the creature itself supplies, not an object from the
// factory.
std::shared_ptr<appearances::TAppearanceInstance>
TWorldmapProtocolMessageHandler::makeInstance(const pp::AppearanceInstance& message,
                                              const TWorldMapCoordinate& coordinate)
{
    if (message.HasExtension(pp::creature_data)) {
        const pp::CreatureData& record = message.GetExtension(pp::creature_data);
        // Comes before the lookup, since this call may create the very creature the next line asks
        // for.
        m_pCreatureHandler->updateOrCreateCreatureFromProtobuf(record);
        const auto pCreature = m_pCreatureStorage->creature(record.creature_id());
        if (!pCreature) {
            // An update for a creature the client does not know.
            qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                << QStringLiteral("No creature with id %1 to place at %2; skipped")
                       .arg(record.creature_id())
                       .arg(coordinateText(coordinate));
            return nullptr;
        }
        // Set here because a field that takes in the placeholder only calls setOnMap, which passes
        // no coordinate.
        pCreature->setPosition(coordinate.getX(), coordinate.getY(), coordinate.getZ());
        return pCreature->placeholderInstance();
    }
    return m_pFactory->createObjectFromMessage(message, coordinate,
                                               appearances::TAnimationInfo{m_pClock->getMilliseconds()});
}

// Entries come in index order; each describes one field and is followed by skip_count fields that
// stay untouched. In an area of 3 by 2 by 1, entries with skips 0, 2 and 1 write indices 0, 1 and
// 4 and end at 6, the number of fields.
void TWorldmapProtocolMessageHandler::readMapArea(const TWorldMapCuboid& area, const pp::MapArea& message)
{
    // A message without fields reads as an empty list: index stays 0, and an area of at least one
    // field then ends in the exception below.
    static const pp::MapFields noFields;
    const pp::MapFields& fields = message.field_data().has_fields() ? message.field_data().fields() : noFields;
    const qint64 w = area.extent.getX();
    const qint64 h = area.extent.getY();
    const qint64 d = area.extent.getZ();
    // The sides are tested one by one, because two negative sides would multiply to a positive
    // count.
    const qint64 expected = (w >= 1 && h >= 1 && d >= 1) ? w * h * d : 0;
    // 64 bits: a skip count of up to 2^32 - 1 per entry cannot wrap.
    qint64 index = 0;
    bool reportedOverrun = false;
    for (const pp::MapField& entry : fields.fields()) {
        // The loop goes on after an overrun, so index still counts all entries and skips and the
        // exception reports the full number. The warning is given once per message.
        if (index >= expected) {
            // The position would wrap onto a field this message already wrote.
            if (!reportedOverrun)
                qCWarning(lcWorldmapProtocolMessageHandler)
                    << "Map entry at index" << index << "lies past the" << expected << "fields of the area; not placed";
            reportedOverrun = true;
        } else {
            const TWorldMapCoordinate coordinate = areaCoordinateForIndex(area, m_ReferencePosition, index);
            const TWorldMapFieldPointer pStored = m_pWorldMapStorage->getField(coordinate);
            // A coordinate that is neither stored nor contained in the storage is passed over
            // silently, but its index still counts.
            if (pStored || m_pWorldMapStorage->containsCoordinate(coordinate)) {
                TAppearanceInstances instances;
                instances.reserve(static_cast<std::size_t>(entry.appearances_size()));
                for (const pp::AppearanceInstance& appearance : entry.appearances()) {
                    // A null instance is left out, so those after it move down one stack position
                    // instead of leaving a gap.
                    if (auto pInstance = makeInstance(appearance, coordinate))
                        instances.push_back(std::move(pInstance));
                }
                // An entry without instances means an empty field: a stored one is replaced by
                // null, and where none is stored none is created.
                if (instances.empty()) {
                    if (pStored)
                        m_pWorldMapStorage->setField(coordinate, nullptr);
                } else if (pStored) {
                    // Refills the existing object, so signal connections and pointers to this
                    // field stay valid.
                    pStored->setAppearanceInstances(instances);
                } else {
                    // A new field is filled before it is stored: the storage's
                    // listeners (the minimap among them) hear of it once, not
                    // of its creation and of each object put on it.
                    const auto pField = std::make_shared<TWorldMapField>(coordinate);
                    pField->setAppearanceInstances(instances);
                    m_pWorldMapStorage->setField(coordinate, pField);
                }
            }
        }
        index += static_cast<qint64>(entry.skip_count()) + 1;
    }
    // Tested only after the loop, so the fields placed so far stay placed when this throws. Skips
    // behind the last entry count too: the entries have to span the area exactly.
    if (index != expected)
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(index)
                .arg(expected)
                .toStdString());
}

void TWorldmapProtocolMessageHandler::handleFullMapMessage(pp::GameserverMessageFullMap message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "FullMap", [&] {
        const TWorldMapCoordinate position = toCoordinate(message.position());
        // Only this handler centres the viewport; the stepping handlers move just the reference
        // position.
        m_pViewport->setCenterCoordinate(position);
        setReferencePosition(position);
        // Has to precede the read, which puts the creatures named in the message back on the map;
        // run afterwards, it would take those off as well.
        m_pCreatureStorage->setAllCreaturesOffMap();
        beginMinimapArea();
        readMapArea(fullMapAreaForPosition(position), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(pp::GameserverMessageLeftColumn message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "LeftColumn", [&] {
        // After this line m_ReferencePosition is the new position, so the column below is computed
        // for it: from x 100 the area is that of x 99.
        setReferencePosition(m_ReferencePosition + TWorldMapExtent(-1, 0, 0));
        beginMinimapArea();
        readMapArea(leftColumnAreaForPosition(m_ReferencePosition), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(pp::GameserverMessageRightColumn message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "RightColumn", [&] {
        // The same step towards larger x: from x 100 the right column is that of x 101.
        setReferencePosition(m_ReferencePosition + TWorldMapExtent(1, 0, 0));
        beginMinimapArea();
        readMapArea(rightColumnAreaForPosition(m_ReferencePosition), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(pp::GameserverMessageTopRow message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "TopRow", [&] {
        // Smaller y is up, so the top row comes with -1 and the bottom row with +1.
        setReferencePosition(m_ReferencePosition + TWorldMapExtent(0, -1, 0));
        beginMinimapArea();
        readMapArea(topRowAreaForPosition(m_ReferencePosition), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(pp::GameserverMessageBottomRow message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "BottomRow", [&] {
        setReferencePosition(m_ReferencePosition + TWorldMapExtent(0, 1, 0));
        beginMinimapArea();
        readMapArea(bottomRowAreaForPosition(m_ReferencePosition), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(pp::GameserverMessageTopFloor message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "TopFloor", [&] {
        // x and y move with z so that the player stays in place on screen.
        setReferencePosition(m_ReferencePosition + TWorldMapExtent(1, 1, -1));
        beginMinimapArea();
        // From (100, 200, 7) the reference position is now (101, 201, 6), and the floor is read
        // for that position.
        readMapArea(topFloorAreaForPosition(m_ReferencePosition), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(pp::GameserverMessageBottomFloor message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "BottomFloor", [&] {
        // The exact reverse of the top floor step: (100, 200, 7) becomes (99, 199, 8), so one
        // floor up and down again ends at the same reference position.
        setReferencePosition(m_ReferencePosition + TWorldMapExtent(-1, -1, 1));
        beginMinimapArea();
        readMapArea(bottomFloorAreaForPosition(m_ReferencePosition), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(pp::GameserverMessageFieldData message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "FieldData", [&] {
        // The position is absolute, so the reference position stays as it is. The count check
        // demands exactly one entry with skip count 0: no entry ends at 0, a skip of 1 ends at 2,
        // and both throw.
        readMapArea(TWorldMapCuboid(toCoordinate(message.position()), TWorldMapExtent(1, 1, 1)), message.area());
    });
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(pp::GameserverMessageCreateOnMap message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "CreateOnMap", [&] {
        const TWorldMapCoordinate coordinate = toCoordinate(message.position());
        const TWorldMapFieldPointer pField = m_pWorldMapStorage->getOrCreateField(coordinate);
        // Tested before makeInstance, so a message for a position without a field changes no
        // creature.
        if (!pField) {
            qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                << "CreateOnMap: no field at" << coordinateText(coordinate) << "; skipped";
            return;
        }
        const auto pInstance = makeInstance(message.object(), coordinate);
        if (!pInstance)
            return;
        // A given position is used as it is, without regard to stack class; one past the top of
        // the stack appends.
        const TStackPosition position = stackPositionOf(message.has_stack_position(), message.stack_position());
        // What the field refuses or pushes off is dropped.
        const auto pDropped = position == noStackPosition ? pField->insertAppearanceInstance(pInstance)
                                                          : pField->insertAppearanceInstanceAt(pInstance, position);
        // Either the new object itself, when a full stack had no place for it, or the one it
        // pushed over the limit.
        if (pDropped)
            qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                << "CreateOnMap: the field at" << coordinateText(coordinate)
                << "holds as many objects as a field can; the object of type" << pDropped->typeId() << "was dropped";
    });
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(pp::GameserverMessageChangeOnMap message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "ChangeOnMap", [&] {
        // Without a position only the creature's data is updated, and no field is looked up.
        if (!message.has_position()) {
            m_pCreatureHandler->updateOrCreateCreatureFromProtobuf(message.object().GetExtension(pp::creature_data));
            return;
        }
        const TWorldMapCoordinate coordinate = toCoordinate(message.position());
        const TWorldMapFieldPointer pField = m_pWorldMapStorage->getOrCreateField(coordinate);
        if (!pField) {
            qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                << "ChangeOnMap: no field at" << coordinateText(coordinate) << "; skipped";
            return;
        }
        // Without an instance to put in, nothing is removed and the old object keeps its place.
        if (const auto pInstance = makeInstance(message.object(), coordinate)) {
            const auto position = static_cast<TStackPosition>(message.stack_position() & 0xFFu);
            // Null means there was nothing to replace, not that the new object was turned away:
            // the field still appends it if it has room.
            if (!pField->replaceAppearanceInstanceAt(pInstance, position))
                qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                    << "ChangeOnMap: no object at stack position" << position << "of the field at"
                    << coordinateText(coordinate);
        }
    });
}

void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(pp::GameserverMessageDeleteOnMap message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "DeleteOnMap", [&] {
        if (!message.has_object_position()) {
            // Without either alternative the id reads as 0, which names no
            // creature.
            const std::uint32_t id = message.creature_id();
            if (!m_pCreatureStorage->creature(id))
                qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                    << "DeleteOnMap: no creature with id" << id << "is known";
            else if (id == m_pCreatureStorage->playerId())
                qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                    << "DeleteOnMap: the server takes the own creature" << id << "off the map";
            // Reached after either warning as well; they report but do not stop the removal.
            m_pCreatureStorage->setCreatureOffMap(id);
            return;
        }
        const pp::WorldmapObjectPosition& position = message.object_position();
        const TWorldMapCoordinate coordinate = toCoordinate(position.coordinate());
        const TWorldMapFieldPointer pField = m_pWorldMapStorage->getOrCreateField(coordinate);
        if (!pField) {
            qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                << "DeleteOnMap: no field at" << coordinateText(coordinate) << "; skipped";
            return;
        }
        const auto stackPosition = static_cast<TStackPosition>(position.stack_position() & 0xFFu);
        // The field also takes the creature off the map when a placeholder stood there, so this
        // path needs no call to the creature storage.
        if (!pField->removeAppearanceInstanceAt(stackPosition))
            qCWarning(lcWorldmapProtocolMessageHandler).noquote()
                << "DeleteOnMap: no object at stack position" << stackPosition << "of the field at"
                << coordinateText(coordinate);
    });
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(pp::GameserverMessageAmbientLight message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "AmbientLight", [&] {
        TAmbientLight light;
        // Keeps the low 8 bits, so an intensity of 256 would become 0.
        light.m_Intensity = static_cast<std::uint8_t>(message.intensity());
        light.m_Color = orvan::shared::createColorFromEightBitRGB(static_cast<int>(message.color()));
        m_pAmbientLightStorage->setAmbientLight(light);
    });
}

void TWorldmapProtocolMessageHandler::handleOrvanTimeMessage(pp::GameserverMessageOrvanTime message)
{
    ::shared::runLoggingExceptions(lcWorldmapProtocolMessageHandler, "OrvanTime", [&] {
        // Stored as a fraction of the day, which has 1440 minutes: 6:30 gives 0.25 + 0.0208, about
        // 0.271, and 0:00 gives 0.
        m_pAmbientLightStorage->setTimeOfDay(static_cast<float>(message.hour()) / 24.0f +
                                             static_cast<float>(message.minute()) / 1440.0f);
    });
}

} // namespace orvan::worldmap
