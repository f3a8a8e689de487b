// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "cyclopedia/cyclopediamapstorage.h"
#include "protobuf/protocol/types_cyclopedia.pb.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// cyclopedia::TCyclopediaMapStorage::EExploreGrade mirrors EExploreGrade of the schema.
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_NEWBIE,
                         pp::EXPLORE_GRADE_NEWBIE));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_ONE, pp::EXPLORE_GRADE_ONE));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_TWO, pp::EXPLORE_GRADE_TWO));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_FULLY_EXPLORED,
                         pp::EXPLORE_GRADE_FULLY_EXPLORED));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_FULLY_EXPLORED,
                         pp::EExploreGrade_MAX));

// cyclopedia::TCyclopediaMapStorage::EViewpointType mirrors EViewpointType of the schema.
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_CLOSE,
                         pp::VIEWPOINT_TYPE_CLOSE));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_REACHED,
                         pp::VIEWPOINT_TYPE_REACHED));
static_assert(sameNumber(cyclopedia::TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_REACHED,
                         pp::EViewpointType_MAX));

} // namespace
} // namespace orvan
