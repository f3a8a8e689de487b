// A skill-wheel preset code as a player pastes it or a character file keeps
// it: the current form, the older one and the Base64 under both. A code
// that imports into a valid wheel must come back as the same wheel from the
// code the client writes for it, or a preset would change when it is saved
// and read again.
#include "skillwheel/presetcode.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto imported = skillwheel::importPresetCode(text);
    if (imported && skillwheel::isValidSkillWheel(*imported)) {
        std::string written;
        try {
            written = skillwheel::exportPresetCode(*imported);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "a valid imported wheel could not be written: %s\n", error.what());
            std::abort();
        }
        const auto again = skillwheel::importPresetCode(written);
        if (!again || !(*again == *imported)) {
            std::fprintf(stderr, "the code written for an imported wheel reads back %s: %s\n",
                         again ? "as another wheel" : "as nothing", written.c_str());
            std::abort();
        }
    }

    try {
        (void)skillwheel::decodeLegacyPresetCode(text);
    } catch (const std::invalid_argument&) {
        // Not an older code.
    }
    try {
        const std::vector<std::uint8_t> bytes = skillwheel::decodeBase64Text(text);
        // What decodes must encode to a text that decodes to the same bytes.
        if (skillwheel::decodeBase64Text(skillwheel::encodeBase64Text(bytes)) != bytes)
            std::abort();
    } catch (const std::runtime_error&) {
        // Not Base64.
    }
    return 0;
}
