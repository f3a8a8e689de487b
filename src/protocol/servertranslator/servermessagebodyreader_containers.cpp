// Open containers, the inventory, the stash, depot search, managed
// containers and object names.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// Container id, slot, then an object only when its type id is not 0.
template <typename TMessage>
void readContainerSlotChange(TServerMessageBodyReader& r, TMessage* message)
{
    // Serves both the create and the delete message, which share one layout.
    message->set_container_id(r.u8());
    message->set_object_index(r.u16());
    // The type id has already left the stream when it is tested, so it is handed on to the
    // overload that takes one. With id 0 the body ends here and the object field stays unset.
    const quint16 typeId = r.u16();
    if (typeId != 0)
        r.readAppearanceInstance(message->mutable_object(), typeId);
}

// Three bytes in all. They are the fixed part of an object info entry (3 + textBytes) and of an
// inventory item (3 + 2 for its count = 5), so a change here changes both of those element sizes.
void readObjectIdentifier(TServerMessageBodyReader& r, pp::ObjectIdentifier* identifier)
{
    identifier->set_type_id(r.u16());
    identifier->set_detail(r.u8());
}

} // namespace

void TServerMessageBodyReader::read(pp::GameserverMessageContainer* message)
{
    message->set_container_id(u8());
    readAppearanceInstance(message->mutable_container_object());
    message->set_name(text());
    message->set_slots_per_page(u8());
    message->set_has_parent(boolean());
    message->set_depot_search_available(boolean());
    message->set_is_updatable(boolean());
    message->set_has_pages(boolean());
    message->set_object_count(u16());
    message->set_first_object_index(u16());
    // The count byte is read while the arguments are evaluated, before readObjects starts on the
    // objects. It counts the objects in this body, at most 255, and is separate from the 16-bit
    // object_count above.
    readObjects(*this, u8(), message->mutable_objects());
    message->set_selected_filter_option(u8());
    // The third argument is the smallest size of one entry, here one byte of filter id plus
    // textBytes for the label. It must be kept in step with what the lambda reads.
    readList(*this, u8(), 1 + textBytes, message->mutable_filter_options(), [this](pp::ContainerFilterOption* option) {
        option->set_filter_id(u8());
        option->set_label(text());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreateInContainer* message)
{
    readContainerSlotChange(*this, message);
}

void TServerMessageBodyReader::read(pp::GameserverMessageDeleteInContainer* message)
{
    readContainerSlotChange(*this, message);
}

// No type id is tested here, unlike in the create and delete messages: the object is read every
// time.
void TServerMessageBodyReader::read(pp::GameserverMessageChangeInContainer* message)
{
    message->set_container_id(u8());
    message->set_object_index(u16());
    readAppearanceInstance(message->mutable_object());
}

void TServerMessageBodyReader::read(pp::GameserverMessageSetInventory* message)
{
    setEnum(message, &pp::GameserverMessageSetInventory::set_slot, pp::EInventoryPosition_IsValid, u8(),
            "inventory position");
    readAppearanceInstance(message->mutable_object());
}

void TServerMessageBodyReader::read(pp::GameserverMessageStash* message)
{
    readList(*this, u16(), 6, message->mutable_object_counts(),
             [this](pp::AppearanceTypeAndCount* element) { readTypeAndCount32(*this, element); });
    message->set_free_slots(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageDepotSearchResult* message)
{
    readList(*this, u16(), upgradeableTypeBytes + 2, message->mutable_object_counts(),
             [this](pp::UpgradeableAppearanceTypeAndCount* element) { readUpgradeableTypeAndCount(*this, element); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageDepotSearchDetailList* message)
{
    readAppearanceTypeUpgradeable(message->mutable_object_type());
    message->set_depot_count(u32());
    // The list has a count byte of its own, so depot_count and the length of depot_objects are two
    // separate values from the stream. The inbox pair below has the same shape.
    readObjects(*this, u8(), message->mutable_depot_objects());
    message->set_inbox_count(u32());
    readObjects(*this, u8(), message->mutable_inbox_objects());
    readList(*this, u8(), 6, message->mutable_stash_counts(),
             [this](pp::AppearanceTypeAndCount* element) { readTypeAndCount32(*this, element); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageUpdateManagedContainers* message)
{
    message->set_use_main_backpack_as_fallback(boolean());
    // Each entry takes 5 bytes: one for the category and two for each type id.
    readList(*this, u8(), 5, message->mutable_managed_containers(), [this](pp::ManagedContainerInfo* container) {
        setEnum(container, &pp::ManagedContainerInfo::set_category, pp::ECategory_IsValid, u8(), "object category");
        container->set_loot_container_type_id(u16());
        container->set_obtain_container_type_id(u16());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageObjectInfo* message)
{
    readList(*this, u8(), 3 + textBytes, message->mutable_object_infos(), [this](pp::ObjectInfo* info) {
        readObjectIdentifier(*this, info->mutable_object());
        info->set_name(text());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessagePlayerInventory* message)
{
    readList(*this, u16(), 5, message->mutable_items(), [this](pp::InventoryItemInfo* info) {
        readObjectIdentifier(*this, info->mutable_object());
        info->set_count(u16());
    });
}

} // namespace orvan::protocol
