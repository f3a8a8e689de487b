// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "cyclopedia/characterinfotypes.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/monsterrace.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_cyclopedia.pb.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// cyclopedia::TCyclopediaMapStorage::EExploreGrade mirrors EExploreGrade of the schema.
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_NEWBIE,
                         pp::EXPLORE_GRADE_NEWBIE));
// Each enumerator has its own assertion, so a compile error points at the exact pair that drifted
// apart. Both names are spelled out, so a renamed or removed enumerator on either side stops the
// build too.
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_ONE, pp::EXPLORE_GRADE_ONE));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_TWO, pp::EXPLORE_GRADE_TWO));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_FULLY_EXPLORED,
                         pp::EXPLORE_GRADE_FULLY_EXPLORED));
// protobuf generates the _MAX constant as an alias of the highest value in the enumeration. If the
// schema gains a grade above EXPLORE_GRADE_FULLY_EXPLORED, _MAX moves up to it and no longer
// equals the mirror's last grade.
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_FULLY_EXPLORED,
                         pp::EExploreGrade_MAX));

// cyclopedia::TCyclopediaMapStorage::EViewpointType mirrors EViewpointType of the schema.
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_CLOSE,
                         pp::VIEWPOINT_TYPE_CLOSE));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_REACHED,
                         pp::VIEWPOINT_TYPE_REACHED));
// VIEWPOINT_TYPE_REACHED is tested twice: above against its own counterpart, which catches a
// renumbering, and here against the end of the schema enumeration, which catches an addition after
// it.
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_REACHED,
                         pp::EViewpointType_MAX));

// The bestiary's identity tables: each client enumeration mirrors the whole
// schema enumeration.
using cyclopedia::EMonsterUnlockState;
// UNKOWN is how the schema spells the name. The generated constant carries it unchanged, so a
// corrected spelling here would not compile.
static_assert(sameNumber(EMonsterUnlockState::Unknown, pp::MONSTER_UNLOCK_UNKOWN));
static_assert(sameNumber(EMonsterUnlockState::OneOrMore, pp::MONSTER_UNLOCK_ONE_OR_MORE));
static_assert(sameNumber(EMonsterUnlockState::DetailGrade1, pp::MONSTER_UNLOCK_DETAIL_GRADE1));
static_assert(sameNumber(EMonsterUnlockState::DetailGrade2, pp::MONSTER_UNLOCK_DETAIL_GRADE2));
static_assert(sameNumber(EMonsterUnlockState::DetailGrade3, pp::MONSTER_UNLOCK_DETAIL_GRADE3));
// When a grade is added at the end, three things change together: the client enumeration, a pair
// line for the new value, and this line, which has to name the new last enumerator.
static_assert(sameNumber(EMonsterUnlockState::DetailGrade3, pp::EMonsterUnlock_MAX));

using cyclopedia::EMonsterDifficulty;
// If the schema swapped the numbers of HARMLESS and TRIVIAL, _MAX would stay the same, so it takes
// the pair lines to catch a reordering.
static_assert(sameNumber(EMonsterDifficulty::Harmless, pp::MONSTER_DIFFICULTY_HARMLESS));
static_assert(sameNumber(EMonsterDifficulty::Trivial, pp::MONSTER_DIFFICULTY_TRIVIAL));
static_assert(sameNumber(EMonsterDifficulty::Easy, pp::MONSTER_DIFFICULTY_EASY));
static_assert(sameNumber(EMonsterDifficulty::Medium, pp::MONSTER_DIFFICULTY_MEDIUM));
static_assert(sameNumber(EMonsterDifficulty::Hard, pp::MONSTER_DIFFICULTY_HARD));
static_assert(sameNumber(EMonsterDifficulty::Challenging, pp::MONSTER_DIFFICULTY_CHALLENGING));
static_assert(sameNumber(EMonsterDifficulty::Challenging, pp::EMonsterDifficulty_MAX));

using cyclopedia::EMonsterRarity;
static_assert(sameNumber(EMonsterRarity::Common, pp::MONSTER_RARITY_COMMON));
static_assert(sameNumber(EMonsterRarity::Uncommon, pp::MONSTER_RARITY_UNCOMMON));
static_assert(sameNumber(EMonsterRarity::Rare, pp::MONSTER_RARITY_RARE));
static_assert(sameNumber(EMonsterRarity::VeryRare, pp::MONSTER_RARITY_VERYRARE));
static_assert(sameNumber(EMonsterRarity::VeryRare, pp::EMonsterRarity_MAX));

using cyclopedia::ELootRarity;
// Loot rarity has a SemiRare step between Uncommon and Rare that monster rarity lacks, so equal
// names in the two need not mean equal numbers. A value must not be cast from one to the other.
static_assert(sameNumber(ELootRarity::Common, pp::LOOT_RARITY_COMMON));
static_assert(sameNumber(ELootRarity::Uncommon, pp::LOOT_RARITY_UNCOMMON));
static_assert(sameNumber(ELootRarity::SemiRare, pp::LOOT_RARITY_SEMIRARE));
static_assert(sameNumber(ELootRarity::Rare, pp::LOOT_RARITY_RARE));
static_assert(sameNumber(ELootRarity::VeryRare, pp::LOOT_RARITY_VERY_RARE));
static_assert(sameNumber(ELootRarity::VeryRare, pp::ELootRarity_MAX));

using cyclopedia::EMonsterBonusEffectType;
static_assert(sameNumber(EMonsterBonusEffectType::Offensive, pp::MONSTER_BONUS_TYPE_OFFENSIVE));
static_assert(sameNumber(EMonsterBonusEffectType::Defensive, pp::MONSTER_BONUS_TYPE_DEFENSIVE));
static_assert(sameNumber(EMonsterBonusEffectType::Passive, pp::MONSTER_BONUS_TYPE_PASSIVE));
static_assert(sameNumber(EMonsterBonusEffectType::Passive, pp::EMonsterBonusType_MAX));

// cyclopedia::ECharacterInfoErrorType mirrors ECharacterInfoError of the schema.
using cyclopedia::ECharacterInfoErrorType;
static_assert(sameNumber(ECharacterInfoErrorType::NoError, pp::CHARACTERINFO_ERROR_NO_ERROR));
static_assert(sameNumber(ECharacterInfoErrorType::NoData, pp::CHARACTERINFO_ERROR_NO_DATA));
static_assert(sameNumber(ECharacterInfoErrorType::NoPermissionsForCharacterSummary,
                         pp::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_CHARACTERSUMMARY));
static_assert(sameNumber(ECharacterInfoErrorType::NoPermissionsForInspect,
                         pp::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_INSPECT));
// Without this line, an error number added to the schema could be cast to an
// ECharacterInfoErrorType that matches no enumerator.
static_assert(sameNumber(ECharacterInfoErrorType::NoPermissionsForInspect, pp::ECharacterInfoError_MAX));

} // namespace
} // namespace orvan
