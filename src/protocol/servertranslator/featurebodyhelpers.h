// Small readers shared by the bodies of the feature messages (containers,
// trade, store, cyclopedia, prey, outfits, social, forge, analysers). Every
// list reader checks its count against the bytes left before it adds the
// first element, so a forged count fails the message at once instead of
// growing a list until the data runs out.
#pragma once

#include "protocol/servertranslator/servermessagebodyreader.h"

#include <google/protobuf/repeated_field.h>

#include <string>

namespace orvan::protobuf::protocol {
class AppearanceTypeAndCount;
class InspectObjectInformation;
class KeyValuePair;
class NameAndOutfit;
class PercentSkillInfo;
class SkillInfo;
class UpgradeableAppearanceTypeAndCount;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol::bodies {

// Least wire sizes of the elements that lists are made of.
constexpr quint64 textBytes = 2;
constexpr quint64 objectBytes = 2;
constexpr quint64 outfitBytes = 2;
constexpr quint64 upgradeableTypeBytes = 2;

// count elements, each at least bytesEach long, each read by readOne into a
// new element of list.
template <typename TRepeated, typename TReadOne>
void readList(TServerMessageBodyReader& r, quint64 count, quint64 bytesEach, TRepeated* list, TReadOne readOne)
{
    r.checkCount(count, bytesEach);
    for (quint64 i = 0; i < count; ++i)
        readOne(list->Add());
}

void readTexts(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedPtrField<std::string>* list);
void readU8Values(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedField<quint32>* list);
void readU16Values(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedField<quint32>* list);
void readU32Values(TServerMessageBodyReader& r, quint64 count, google::protobuf::RepeatedField<quint32>* list);

// count objects (type id first, then what the type needs).
void readObjects(TServerMessageBodyReader& r, quint64 count,
                 google::protobuf::RepeatedPtrField<orvan::protobuf::protocol::AppearanceInstance>* list);

// u16 type id and a u32 amount; the variant with a u16 amount.
void readTypeAndCount32(TServerMessageBodyReader& r, orvan::protobuf::protocol::AppearanceTypeAndCount* element);
void readTypeAndCount16(TServerMessageBodyReader& r, orvan::protobuf::protocol::AppearanceTypeAndCount* element);
// An upgradeable type and a u16 amount.
void readUpgradeableTypeAndCount(TServerMessageBodyReader& r,
                                 orvan::protobuf::protocol::UpgradeableAppearanceTypeAndCount* element);

// A bare u16 type id, with its tier following only when the type is
// upgradeable: the id and the tier go to the setters given.
template <typename TMessage>
void readTypeWithTier(TServerMessageBodyReader& r, TMessage* message, void (TMessage::*setType)(quint32),
                      void (TMessage::*setTier)(quint32))
{
    const quint16 typeId = r.u16();
    (message->*setType)(typeId);
    if (r.categories().isUpgradeable(typeId))
        (message->*setTier)(r.u8());
}

// text and a text, count u8 times.
void readKeyValuePairs(TServerMessageBodyReader& r,
                       google::protobuf::RepeatedPtrField<orvan::protobuf::protocol::KeyValuePair>* list);

// Text and an outfit with all three flags.
void readNameAndOutfit(TServerMessageBodyReader& r, orvan::protobuf::protocol::NameAndOutfit* element);

// An inspected object (inventory position only for a player's equipment)
// and the closing entry of an inspected character.
void readInspectedObject(TServerMessageBodyReader& r, orvan::protobuf::protocol::InspectObjectInformation* element,
                         bool withInventoryPosition);
void readInspectedCharacter(TServerMessageBodyReader& r, orvan::protobuf::protocol::InspectObjectInformation* element);

// The skill readers of the character messages.
void readSkillInfo(TServerMessageBodyReader& r, orvan::protobuf::protocol::SkillInfo* skill);
void readPercentSkillInfo(TServerMessageBodyReader& r, orvan::protobuf::protocol::PercentSkillInfo* skill);

// Whether a number is one of the vocations; kept out of line so that this
// header needs no generated one.
bool isVocation(int value);

// A wire value b holding a vocation (b mod 10) and the promotion (b >= 10).
template <typename TMessage>
void readVocationAndPromotion(TServerMessageBodyReader& r, TMessage* message)
{
    const quint8 value = r.u8();
    r.setEnum(message, &TMessage::set_vocation, &isVocation, value % 10, "vocation");
    message->set_is_promoted(value >= 10);
}

} // namespace orvan::protocol::bodies
