/*
 * Reads the recurring parts of feature messages from the body reader straight into protobuf
 * elements. Lists of messages and texts go through readList, lists of plain numbers through
 * readValues. Each read moves the position that the next one starts from, so the statements must
 * stay in wire order.
 */
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

namespace orvan::protocol::bodies {

namespace pp = orvan::protobuf::protocol;

namespace {

// The wire carries two decimals as an integer: 1234 becomes 12.34.
float hundredths(quint16 value)
{
    return static_cast<float>(value / 100.0);
}

// The counterpart of readList for numbers: a RepeatedField takes finished values, where readList
// fills a new element in place. bytesEach must match the width that read consumes; the list holds
// quint32 whatever that width is.
template <typename TRead>
void readValues(TServerMessageBodyReader& r, quint64 count, quint64 bytesEach,
                google::protobuf::RepeatedField<quint32>* list, TRead read)
{
    // A count of 200 with 4 bytes each needs 800 bytes left.
    r.checkCount(count, bytesEach);
    for (quint64 i = 0; i < count; ++i)
        list->Add(read());
}

} // namespace

void readTexts(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedPtrField<std::string>* list)
{
    // textBytes is only the minimum per text, so this check limits the count and not the lengths
    // of the texts.
    readList(r, count, textBytes, list, [&r](std::string* text) { *text = r.text(); });
}

void readU8Values(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedField<quint32>* list)
{
    readValues(r, count, 1, list, [&r] { return r.u8(); });
}

void readU16Values(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedField<quint32>* list)
{
    readValues(r, count, 2, list, [&r] { return r.u16(); });
}

void readU32Values(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedField<quint32>* list)
{
    readValues(r, count, 4, list, [&r] { return r.u32(); });
}

void readObjects(TServerMessageBodyReader& r, quint64 count,
                 google::protobuf::RepeatedPtrField<pp::AppearanceInstance>* list)
{
    readList(r, count, objectBytes, list, [&r](pp::AppearanceInstance* object) { r.readAppearanceInstance(object); });
}

void readTypeAndCount32(TServerMessageBodyReader& r, pp::AppearanceTypeAndCount* element)
{
    element->set_type_id(r.u16());
    element->set_count(r.u32());
}

void readTypeAndCount16(TServerMessageBodyReader& r, pp::AppearanceTypeAndCount* element)
{
    // Four bytes per element against six in readTypeAndCount32; the wrong variant would shift
    // every field after it.
    element->set_type_id(r.u16());
    element->set_count(r.u16());
}

void readUpgradeableTypeAndCount(TServerMessageBodyReader& r, pp::UpgradeableAppearanceTypeAndCount* element)
{
    r.readAppearanceTypeUpgradeable(element->mutable_object_type());
    element->set_count(r.u16());
}

void readKeyValuePairs(TServerMessageBodyReader& r, google::protobuf::RepeatedPtrField<pp::KeyValuePair>* list)
{
    // The count byte is read as an argument, before readList checks anything. Ten pairs need at
    // least 40 bytes after it, two minimal texts each.
    readList(r, r.u8(), 2 * textBytes, list, [&r](pp::KeyValuePair* pair) {
        pair->set_key(r.text());
        pair->set_value(r.text());
    });
}

void readNameAndOutfit(TServerMessageBodyReader& r, pp::NameAndOutfit* element)
{
    element->set_name(r.text());
    r.readOutfit(element->mutable_outfit(), true, true, true);
}

void readInspectedObject(TServerMessageBodyReader& r, pp::InspectObjectInformation* element, bool withInventoryPosition)
{
    // The position byte is read only with the flag set, so a wrong flag misplaces the name and all
    // that follows.
    if (withInventoryPosition)
        r.setEnum(element, &pp::InspectObjectInformation::set_inventory_position, pp::EInventoryPosition_IsValid,
                  r.u8(), "inventory position");
    element->set_name(r.text());
    r.readAppearanceInstance(element->mutable_object());
    readU16Values(r, r.u8(), element->mutable_imbuement_icon_ids());
    readKeyValuePairs(r, element->mutable_details());
}

void readInspectedCharacter(TServerMessageBodyReader& r, pp::InspectObjectInformation* element)
{
    element->set_name(r.text());
    r.readOutfit(element->mutable_outfit(), true, true, true);
    readKeyValuePairs(r, element->mutable_details());
}

bool isVocation(int value)
{
    // Gets the number with the promotion already taken off: readVocationAndPromotion turns a wire
    // value of 13 into 3 and promoted.
    return pp::EVocation_IsValid(value);
}

void readSkillInfo(TServerMessageBodyReader& r, pp::SkillInfo* skill)
{
    skill->set_level(r.u16());
    skill->set_base_level(r.u16());
    skill->set_base_level_with_loyalty(r.u16());
    // The levels before it are whole numbers; only the progress is scaled, so 5025 is stored as
    // 50.25.
    skill->set_progress(hundredths(r.u16()));
}

void readPercentSkillInfo(TServerMessageBodyReader& r, pp::PercentSkillInfo* skill)
{
    skill->set_value(hundredths(r.u16()));
    skill->set_base_value(hundredths(r.u16()));
}

} // namespace orvan::protocol::bodies
