// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "coordinates/creaturelookdirection.h"
#include "instances/objectappearanceinstances.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;

// qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection mirrors ECreatureLookDirection (coordinates/creaturelookdirection.h).
static_assert(sameNumber(qmlcomponents::TOutfitAppearanceInstanceQmlType::NORTH, creatures::NORTH));
// Each assertion is evaluated at compile time and adds nothing to the running program. It compares
// one named pair, so a direction added to both enumerations is covered only once it gets its own
// line here.
static_assert(sameNumber(qmlcomponents::TOutfitAppearanceInstanceQmlType::EAST, creatures::EAST));
static_assert(sameNumber(qmlcomponents::TOutfitAppearanceInstanceQmlType::SOUTH, creatures::SOUTH));
// With all four directions matched, a cast between the two enumerations keeps its meaning either
// way, without a lookup table.
static_assert(sameNumber(qmlcomponents::TOutfitAppearanceInstanceQmlType::WEST, creatures::WEST));

// qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType mirrors ELiquidType (instances/objectappearanceinstances.h).
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EMPTY, appearances::ELiquidType::EMPTY));
// The QML enumerators are reached through their class without the enumeration's name, so they
// share that class's scope: a new liquid must not reuse the name of another member there.
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::WATER, appearances::ELiquidType::WATER));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::WINE, appearances::ELiquidType::WINE));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::BEER, appearances::ELiquidType::BEER));
// The position of a line in this list has no meaning; only the two numbers it compares count.
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::MUD, appearances::ELiquidType::MUD));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::BLOOD, appearances::ELiquidType::BLOOD));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::SLIME, appearances::ELiquidType::SLIME));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::OIL, appearances::ELiquidType::OIL));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::URINE, appearances::ELiquidType::URINE));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::MILK, appearances::ELiquidType::MILK));
// Renumbering a liquid on one side alone stops the build at the line that names it, before a cast
// could show one liquid as another.
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::MANAFLUID,
                         appearances::ELiquidType::MANAFLUID));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::LIFEFLUID,
                         appearances::ELiquidType::LIFEFLUID));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::LEMONADE,
                         appearances::ELiquidType::LEMONADE));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::RUM, appearances::ELiquidType::RUM));
// Both sides spell the enumerators alike, which makes a mismatched pair easy to spot; a rename on
// either side has to be followed here, or the line no longer compiles.
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::FRUIT_JUICE,
                         appearances::ELiquidType::FRUIT_JUICE));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::COCONUT_MILK,
                         appearances::ELiquidType::COCONUT_MILK));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::MEAD, appearances::ELiquidType::MEAD));
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::TEA, appearances::ELiquidType::TEA));
// A liquid added after this one needs its enumerator in both enumerations and a further assertion.
static_assert(sameNumber(qmlcomponents::TObjectAppearanceInstanceInfoQmlType::INK, appearances::ELiquidType::INK));

} // namespace
} // namespace orvan
