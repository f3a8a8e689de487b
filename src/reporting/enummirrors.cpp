// The enumerations of this area that mirror another one by number: a schema
// enumeration, or a second one of the domain. Values are cast between the
// two, so the build fails here when one of them is renumbered or, where the
// mirror covers the whole schema enumeration, grows.

#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "shared/enummirror.h"

namespace orvan {
namespace {

using ::shared::sameNumber;
namespace pp = protobuf::protocol;

// reporting::EBugReportClassification mirrors EBugReportClassification of the schema.
static_assert(sameNumber(reporting::BUG_REPORT_CLASSIFICATION_MAP, pp::BUG_REPORT_CLASSIFICATION_MAP));
static_assert(sameNumber(reporting::BUG_REPORT_CLASSIFICATION_TYPO, pp::BUG_REPORT_CLASSIFICATION_TYPO));
static_assert(sameNumber(reporting::BUG_REPORT_CLASSIFICATION_TECHNICAL, pp::BUG_REPORT_CLASSIFICATION_TECHNICAL));
static_assert(sameNumber(reporting::BUG_REPORT_CLASSIFICATION_OTHER, pp::BUG_REPORT_CLASSIFICATION_OTHER));
static_assert(sameNumber(reporting::BUG_REPORT_CLASSIFICATION_OTHER, pp::EBugReportClassification_MAX));

// reporting::EBugReportsAllowedState mirrors EBugReportsAllowed of the schema.
static_assert(sameNumber(reporting::BUGREPORTSALLOWED_ALLOWED, pp::BUGREPORTSALLOWED_ALLOWED));
static_assert(sameNumber(reporting::BUGREPORTSALLOWED_BLACKLISTED, pp::BUGREPORTSALLOWED_BLACKLISTED));
static_assert(sameNumber(reporting::BUGREPORTSALLOWED_NOTENOUGHLOYALTY, pp::BUGREPORTSALLOWED_NOTENOUGHLOYALTY));
static_assert(sameNumber(reporting::BUGREPORTSALLOWED_TOOMANYREPORTS, pp::BUGREPORTSALLOWED_TOOMANYREPORTS));
static_assert(sameNumber(reporting::BUGREPORTSALLOWED_TOOMANYREPORTS, pp::EBugReportsAllowed_MAX));

// reporting::ERuleViolationReportKind mirrors ERuleViolationReportType of the schema.
static_assert(sameNumber(reporting::RULEVIOLATION_NAME_REPORT, pp::RULEVIOLATION_NAME_REPORT));
static_assert(sameNumber(reporting::RULEVIOLATION_STATEMENT_REPORT, pp::RULEVIOLATION_STATEMENT_REPORT));
static_assert(sameNumber(reporting::RULEVIOLATION_BOT_REPORT, pp::RULEVIOLATION_BOT_REPORT));
static_assert(sameNumber(reporting::RULEVIOLATION_HIRELING_NAME_REPORT, pp::RULEVIOLATION_HIRELING_NAME_REPORT));
static_assert(sameNumber(reporting::RULEVIOLATION_TEXT_REPORT, pp::RULEVIOLATION_TEXT_REPORT));
static_assert(sameNumber(reporting::RULEVIOLATION_TEXT_REPORT, pp::ERuleViolationReportType_MAX));

} // namespace
} // namespace orvan
