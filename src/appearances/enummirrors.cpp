// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "appearances/appearancetype.h"
#include "protobuf/assets/shared.pb.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pshared = protobuf::shared;

// appearances::EObjectCategory mirrors ITEM_CATEGORY of the schema.
static_assert(sameNumber(appearances::EObjectCategory::Armors, pshared::ITEM_CATEGORY_ARMORS));
static_assert(sameNumber(appearances::EObjectCategory::Amulets, pshared::ITEM_CATEGORY_AMULETS));
static_assert(sameNumber(appearances::EObjectCategory::Boots, pshared::ITEM_CATEGORY_BOOTS));
static_assert(sameNumber(appearances::EObjectCategory::Containers, pshared::ITEM_CATEGORY_CONTAINERS));
static_assert(sameNumber(appearances::EObjectCategory::Decoration, pshared::ITEM_CATEGORY_DECORATION));
static_assert(sameNumber(appearances::EObjectCategory::Food, pshared::ITEM_CATEGORY_FOOD));
static_assert(sameNumber(appearances::EObjectCategory::HelmetsHats, pshared::ITEM_CATEGORY_HELMETS_HATS));
static_assert(sameNumber(appearances::EObjectCategory::Legs, pshared::ITEM_CATEGORY_LEGS));
static_assert(sameNumber(appearances::EObjectCategory::Others, pshared::ITEM_CATEGORY_OTHERS));
static_assert(sameNumber(appearances::EObjectCategory::Potions, pshared::ITEM_CATEGORY_POTIONS));
static_assert(sameNumber(appearances::EObjectCategory::Rings, pshared::ITEM_CATEGORY_RINGS));
static_assert(sameNumber(appearances::EObjectCategory::Runes, pshared::ITEM_CATEGORY_RUNES));
static_assert(sameNumber(appearances::EObjectCategory::Shields, pshared::ITEM_CATEGORY_SHIELDS));
static_assert(sameNumber(appearances::EObjectCategory::Tools, pshared::ITEM_CATEGORY_TOOLS));
static_assert(sameNumber(appearances::EObjectCategory::Valuables, pshared::ITEM_CATEGORY_VALUABLES));
static_assert(sameNumber(appearances::EObjectCategory::Ammunition, pshared::ITEM_CATEGORY_AMMUNITION));
static_assert(sameNumber(appearances::EObjectCategory::Axes, pshared::ITEM_CATEGORY_AXES));
static_assert(sameNumber(appearances::EObjectCategory::Clubs, pshared::ITEM_CATEGORY_CLUBS));
static_assert(sameNumber(appearances::EObjectCategory::DistanceWeapons, pshared::ITEM_CATEGORY_DISTANCE_WEAPONS));
static_assert(sameNumber(appearances::EObjectCategory::Swords, pshared::ITEM_CATEGORY_SWORDS));
static_assert(sameNumber(appearances::EObjectCategory::WandsRods, pshared::ITEM_CATEGORY_WANDS_RODS));
static_assert(sameNumber(appearances::EObjectCategory::PremiumScrolls, pshared::ITEM_CATEGORY_PREMIUM_SCROLLS));
static_assert(sameNumber(appearances::EObjectCategory::OrvanCoins, pshared::ITEM_CATEGORY_ORVAN_COINS));
static_assert(sameNumber(appearances::EObjectCategory::CreatureProducts, pshared::ITEM_CATEGORY_CREATURE_PRODUCTS));
static_assert(sameNumber(appearances::EObjectCategory::Quiver, pshared::ITEM_CATEGORY_QUIVER));
static_assert(sameNumber(appearances::EObjectCategory::Quiver, pshared::ITEM_CATEGORY_MAX));

} // namespace
} // namespace orvan
