// A settings backup archive as the restore reads it, up to the check that
// comes before anything is written.
#include "configbackup/configbackup.h"

#include "../common/fuzzsupport.h"

#include <QStringList>

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orvan::fuzz::quietLogging();
    try {
        const orvan::config::TConfigBackupReader reader(
            orvan::fuzz::bytesOf(data, size),
            {QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap")});
        reader.entryNames();
        reader.containsSettings();
        reader.containsMinimap();
    } catch (const std::runtime_error&) {
        // A refused archive is the expected answer to most inputs.
    }
    return 0;
}
