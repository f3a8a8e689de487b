// Map, effects and world light.
#include "protocol/servertranslator/servermessagebodyreader.h"

#include "protocol/protocolreader.h"

#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <stdexcept>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using orvan::worldmap::TWorldMapCoordinate;
using orvan::worldmap::TWorldMapCuboid;
using orvan::worldmap::TWorldMapExtent;

namespace {

// Values from here up end a field, and their low byte is the number of fields to skip. Appearance
// ids inside a field must therefore stay below it.
constexpr quint16 fieldEndMarker = 0xFF00;
// Stands where the x of a coordinate would be and says that a creature id follows in place of a
// position.
constexpr quint16 creatureByIdMarker = 0xFFFF;
// The running offset of the graphical effects counts along rows of this width.
constexpr quint32 effectGridWidth = 18;

// The schema's coordinates are unsigned. A negative component, which a missile offset can produce,
// becomes a large unsigned number here.
void setCoordinate(pp::Coordinate* target, const TWorldMapCoordinate& c)
{
    target->set_x(static_cast<quint32>(c.getX()));
    target->set_y(static_cast<quint32>(c.getY()));
    target->set_z(static_cast<quint32>(c.getZ()));
}

} // namespace

// Reads appearances until an end marker and returns the number of fields after this one that are
// left out. The marker 0xFF03 returns 3 and 0xFF00 returns 0; readMapArea advances its index by
// the result.
quint32 TServerMessageBodyReader::readMapField(pp::MapField* field)
{
    bool zeroSeen = false;
    for (;;) {
        const quint16 value = u16();
        // The marker test has to come first, as the same u16 is otherwise taken as the id of an
        // appearance.
        if (value >= fieldEndMarker) {
            const quint32 skip = value & 0xFF;
            // A skip of zero is not stored, so an unset skip count means that the next field
            // follows directly.
            if (skip != 0)
                field->set_skip_count(skip);
            return skip;
        }
        // One zero id is passed over without adding an appearance. The flag lasts for the whole
        // field, so a second zero throws even when other appearances stand between the two.
        if (value == 0) {
            if (zeroSeen)
                throw std::runtime_error("field has more than one zero id appearance");
            zeroSeen = true;
            continue;
        }
        // The id is already consumed, so it is handed on and not read again.
        readAppearanceInstance(field->add_appearances(), value);
    }
}

// Walks the cuboid by a linear index and adds one MapField for each field that has data. Skipped
// fields get no entry, so the place in the list does not give the position; the coordinate stored
// with each field does. m_MapPosition must be current before the call, because the coordinates are
// computed with it.
void TServerMessageBodyReader::readMapArea(pp::MapArea* area, const TWorldMapCuboid& cuboid)
{
    const TWorldMapExtent& extent = cuboid.extent;
    // An empty area consumes no bytes and leaves the field data unset.
    if (extent.getX() <= 0 || extent.getY() <= 0 || extent.getZ() <= 0)
        return;
    // The cast of the first factor makes the whole product 64 bits wide, so large extents do not
    // overflow 32 bits on the way.
    const qint64 count = static_cast<qint64>(extent.getX()) * extent.getY() * extent.getZ();
    pp::MapFields* fields = area->mutable_field_data()->mutable_fields();
    for (qint64 index = 0; index < count; ++index) {
        pp::MapField* field = fields->add_fields();
        setCoordinate(field->MutableExtension(pp::map_field_extra_data)->mutable_coordinate(),
                      orvan::worldmap::areaCoordinateForIndex(cuboid, m_MapPosition, index));
        // With 10 fields and index 4, a skip of 5 leaves out fields 5 to 9. A skip of 6 still
        // passes and ends the loop, while 7 throws.
        const quint32 skip = readMapField(field);
        // A skip may reach exactly one past the last field, never further; the
        // index is 64 bits wide and a skip at most 255, so nothing wraps.
        if (static_cast<qint64>(skip) > count - index)
            throw std::runtime_error("Skip fields exceeds the number of fields to read");
        // The loop's own increment steps past the field just read, so only the skipped ones are
        // added here.
        index += skip;
    }
}

// Sets the reference position outright, whereas the row, column and floor messages only shift it.
// A full map therefore has to come before them for their coordinates to be right.
void TServerMessageBodyReader::read(pp::GameserverMessageFullMap* message)
{
    pp::Coordinate* position = message->mutable_position();
    readCoordinate(position);
    // Must happen before the area is read, since both the cuboid and the coordinates of its fields
    // derive from it.
    m_MapPosition = TWorldMapCoordinate(static_cast<qint32>(position->x()), static_cast<qint32>(position->y()),
                                        static_cast<qint32>(position->z()));
    readMapArea(message->mutable_area(), orvan::worldmap::fullMapAreaForPosition(m_MapPosition));
}

void TServerMessageBodyReader::readColumnOrRowArea(pp::MapArea* area, const TWorldMapCoordinate& move,
                                                   TWorldMapCuboid (*areaOf)(const TWorldMapCoordinate&))
{
    // The position moves first and keeps the move when the data then fails.
    m_MapPosition = TWorldMapCoordinate(m_MapPosition.getX() + move.getX(), m_MapPosition.getY() + move.getY(),
                                        m_MapPosition.getZ() + move.getZ());
    // The area is asked for at the new position, so areaOf must expect the position after the
    // move.
    readMapArea(area, areaOf(m_MapPosition));
}

// The move is one field up: from (100, 200, 7) the position becomes (100, 199, 7), and the row is
// read for that place.
void TServerMessageBodyReader::read(pp::GameserverMessageTopRow* message)
{
    readColumnOrRowArea(message->mutable_area(), {0, -1, 0}, orvan::worldmap::topRowAreaForPosition);
}

void TServerMessageBodyReader::read(pp::GameserverMessageRightColumn* message)
{
    readColumnOrRowArea(message->mutable_area(), {1, 0, 0}, orvan::worldmap::rightColumnAreaForPosition);
}

void TServerMessageBodyReader::read(pp::GameserverMessageBottomRow* message)
{
    readColumnOrRowArea(message->mutable_area(), {0, 1, 0}, orvan::worldmap::bottomRowAreaForPosition);
}

void TServerMessageBodyReader::read(pp::GameserverMessageLeftColumn* message)
{
    readColumnOrRowArea(message->mutable_area(), {-1, 0, 0}, orvan::worldmap::leftColumnAreaForPosition);
}

// A change of floor also shifts x and y by one: (100, 200, 7) becomes (101, 201, 6). The bottom
// floor message applies the exact opposite, so going up and down again returns to the same
// position.
void TServerMessageBodyReader::read(pp::GameserverMessageTopFloor* message)
{
    readColumnOrRowArea(message->mutable_area(), {1, 1, -1}, orvan::worldmap::topFloorAreaForPosition);
}

void TServerMessageBodyReader::read(pp::GameserverMessageBottomFloor* message)
{
    readColumnOrRowArea(message->mutable_area(), {-1, -1, 1}, orvan::worldmap::bottomFloorAreaForPosition);
}

// Reads the area made from the sent coordinate and leaves m_MapPosition as it is, so a field
// update does not disturb later row or column moves.
void TServerMessageBodyReader::read(pp::GameserverMessageFieldData* message)
{
    pp::Coordinate* position = message->mutable_position();
    readCoordinate(position);
    const TWorldMapCoordinate field(static_cast<qint32>(position->x()), static_cast<qint32>(position->y()),
                                    static_cast<qint32>(position->z()));
    readMapArea(message->mutable_area(), TWorldMapCuboid::fromCoordinate(field));
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreateOnMap* message)
{
    readCoordinate(message->mutable_position());
    message->set_stack_position(u8());
    readAppearanceInstance(message->mutable_object());
}

// The first u16 is either the x of a position or the marker. In the creature form the position and
// the stack position stay unset, which is how the two forms can be told apart afterwards.
void TServerMessageBodyReader::read(pp::GameserverMessageChangeOnMap* message)
{
    const quint16 first = u16();
    if (first == creatureByIdMarker) {
        const quint32 creatureId = u32();
        pp::AppearanceInstance* object = message->mutable_object();
        readAppearanceInstance(object);
        // The id comes before the object on the wire but is stored after it, so it holds whatever
        // creature data the object's own reading has filled in.
        object->MutableExtension(pp::creature_data)->set_creature_id(creatureId);
        return;
    }
    // The u16 already read is the x, so only the rest of the coordinate is still to come.
    readCoordinate(message->mutable_position(), first);
    message->set_stack_position(u8());
    readAppearanceInstance(message->mutable_object());
}

void TServerMessageBodyReader::read(pp::GameserverMessageDeleteOnMap* message)
{
    const quint16 first = u16();
    if (first == creatureByIdMarker) {
        message->set_creature_id(u32());
        return;
    }
    pp::WorldmapObjectPosition* position = message->mutable_object_position();
    readCoordinate(position->mutable_coordinate(), first);
    position->set_stack_position(u8());
}

// Only the origin has two forms; the destination follows both of them as a full coordinate.
void TServerMessageBodyReader::read(pp::GameserverMessageMoveCreature* message)
{
    const quint16 first = u16();
    if (first == creatureByIdMarker) {
        message->set_creature_id(u32());
    } else {
        readCoordinate(message->mutable_from_position(), first);
        message->set_from_stack_position(u8());
    }
    readCoordinate(message->mutable_to_position());
}

// The body is a stream of records, each led by a kind byte, and kind 0 ends it. Kinds 1 and 2 add
// nothing to the message but set the position and the delay that later records use, so the order
// of the records matters.
void TServerMessageBodyReader::read(pp::GameserverMessageGraphicalEffects* message)
{
    const TWorldMapCoordinate start = m_ProtocolReader.readCoordinate();
    TWorldMapCoordinate current = start;
    quint64 offsetSum = 0;
    quint32 pendingDelay = 0;
    for (;;) {
        const quint8 kind = u8();
        switch (kind) {
        case 0:
            return;
        case 1:
            // The sum grows by at most 255 per record, one record per byte
            // read: it cannot wrap.
            offsetSum += u8();
            // The sum counts from the start, not from the last position. An offset of 20 gives x +
            // 2 and y + 1; another 20 makes the sum 40, which gives x + 4 and y + 2.
            current =
                TWorldMapCoordinate(start.getX() + static_cast<qint32>(offsetSum % effectGridWidth),
                                    start.getY() + static_cast<qint32>(offsetSum / effectGridWidth), start.getZ());
            break;
        case 2:
            // Held back for the next graphical effect, which takes it over and resets it. A later
            // delay replaces this one and is not added to it.
            pendingDelay = u16();
            break;
        case 3: {
            pp::AppearanceInstance* effect = message->add_effects();
            effect->set_type_id(u16());
            auto* details = effect->MutableExtension(pp::graphical_effect_appearance_instance);
            setCoordinate(details->mutable_position(), current);
            details->set_delay(pendingDelay);
            pendingDelay = 0;
            break;
        }
        case 4:
        case 5: {
            pp::AppearanceInstance* missile = message->add_effects();
            missile->set_type_id(u16());
            const qint8 dx = s8();
            const qint8 dy = s8();
            // The signed offsets give the far end of the flight without moving the current
            // position, so further effects still land on the same field.
            const TWorldMapCoordinate other(current.getX() + dx, current.getY() + dy, current.getZ());
            auto* details = missile->MutableExtension(pp::missile_effect_appearance_instance);
            // Kind 4 flies away from the current position and kind 5 towards it. At (100, 100)
            // with offsets -3 and 2, kind 4 ends at (97, 102) and kind 5 starts there.
            setCoordinate(details->mutable_from_position(), kind == 4 ? current : other);
            setCoordinate(details->mutable_to_position(), kind == 4 ? other : current);
            pendingDelay = 0;
            break;
        }
        case 6:
        case 7: {
            pp::AppearanceInstance* sound = message->add_effects();
            auto* details = sound->MutableExtension(pp::sound_effect_appearance_instance);
            // Kind 7 sends the effect kind and then the source; kind 6 sends the source alone. The
            // first byte thus changes its meaning with the record kind, and an effect kind that is
            // not sent counts as 0.
            const quint8 first = u8();
            const quint8 second = kind == 7 ? u8() : 0;
            setCoordinate(details->mutable_position(), current);
            details->set_sound_effect_id(u16());
            const quint8 effectKind = kind == 7 ? first : 0;
            const quint8 source = kind == 7 ? second : first;
            setEnum(details, &pp::SoundEffectAppearanceInstance::set_effect_kind, pp::ESoundEffectKind_IsValid,
                    effectKind, "sound effect kind");
            setEnum(details, &pp::SoundEffectAppearanceInstance::set_source, pp::ESoundEffectSource_IsValid, source,
                    "sound effect source");
            break;
        }
        default:
            break;
        }
    }
}

// The effect is named by its position and type, and the position goes into the same extension that
// the added effects use.
void TServerMessageBodyReader::read(pp::GameserverMessageRemoveGraphicalEffect* message)
{
    pp::AppearanceInstance* effect = message->mutable_effect();
    readCoordinate(effect->MutableExtension(pp::graphical_effect_appearance_instance)->mutable_position());
    effect->set_type_id(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageAmbientLight* message)
{
    message->set_intensity(u8());
    message->set_color(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageOrvanTime* message)
{
    message->set_hour(u8());
    message->set_minute(u8());
}

} // namespace orvan::protocol
