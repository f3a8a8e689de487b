// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "authentication/loginwebservicerecords.h"
#include "qmlservices/orvanenums.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;

// qmlcomponents::TOrvanEnumsQmlType::EDailyRewardState mirrors EDailyRewardState (authentication/loginwebservicerecords.h).
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardState::DailyRewardStateCollected,
                         authentication::DailyRewardStateCollected));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardState::DailyRewardStateNotCollected,
                         authentication::DailyRewardStateNotCollected));
static_assert(sameNumber(qmlcomponents::TOrvanEnumsQmlType::EDailyRewardState::DailyRewardStateNotAvailable,
                         authentication::DailyRewardStateNotAvailable));

} // namespace
} // namespace orvan
