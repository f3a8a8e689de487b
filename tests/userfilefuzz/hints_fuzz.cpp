// The tutorial's hints document as the replay reads it: outfits and every
// timed action with its conditions.
#include "tutorial/sessiondumphints.h"

#include "../common/fuzzsupport.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orvan::fuzz::quietLogging();
    try {
        const orvan::tutorial::TSessiondumpHints hints(orvan::fuzz::parseJson(orvan::fuzz::bytesOf(data, size)));
    } catch (const std::exception&) {
        // A refused document is the expected answer to most inputs.
    }
    return 0;
}
