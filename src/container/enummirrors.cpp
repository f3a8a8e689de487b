// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "container/containerstorage.h"
#include "protobuf/protocol/types_common.pb.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// container::EInventorySlot mirrors EInventoryPosition of the schema.
static_assert(sameNumber(container::InventorySlotAny, pp::INVENTORY_POSITION_ANY));
static_assert(sameNumber(container::InventorySlotHead, pp::INVENTORY_POSITION_HEAD));
static_assert(sameNumber(container::InventorySlotNeck, pp::INVENTORY_POSITION_NECK));
static_assert(sameNumber(container::InventorySlotBack, pp::INVENTORY_POSITION_BACK));
static_assert(sameNumber(container::InventorySlotTorso, pp::INVENTORY_POSITION_TORSO));
static_assert(sameNumber(container::InventorySlotRightHand, pp::INVENTORY_POSITION_RIGHT_HAND));
static_assert(sameNumber(container::InventorySlotLeftHand, pp::INVENTORY_POSITION_LEFT_HAND));
static_assert(sameNumber(container::InventorySlotLegs, pp::INVENTORY_POSITION_LEGS));
static_assert(sameNumber(container::InventorySlotFeet, pp::INVENTORY_POSITION_FEET));
static_assert(sameNumber(container::InventorySlotFinger, pp::INVENTORY_POSITION_FINGER));
static_assert(sameNumber(container::InventorySlotHip, pp::INVENTORY_POSITION_HIP));
static_assert(sameNumber(container::InventorySlotStoreInbox, pp::INVENTORY_POSITION_STORE_INBOX));
static_assert(sameNumber(container::InventorySlotPremium, pp::INVENTORY_POSITION_PREMIUM));
static_assert(sameNumber(container::InventorySlotBlessings, pp::INVENTORY_POSITION_BLESSINGS));
static_assert(sameNumber(container::InventorySlotBlessings, pp::EInventoryPosition_MAX));

} // namespace
} // namespace orvan
