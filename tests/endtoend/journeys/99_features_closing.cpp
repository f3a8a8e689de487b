// The features' client ends as a person ends it: the window's close, then
// the confirmation's exit key.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEndFeatures, ClosingTheWindowAndExitEndsTheClient)
{
    closeTheWindowAndExit();
}

} // namespace
} // namespace orvan::endtoend::test
