// The minimap markers file: parsed as the disk side parses it, turned into
// markers and back.
#include "minimap/minimapmarker.h"

#include "protobuf/staticdata/minimapmarkers.pb.h"

#include "../common/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orvan::fuzz::quietLogging();
    orvan::protobuf::minimap::MinimapMarkerFileContent content;
    // What parses before damage is kept, as the reader keeps it.
    content.ParseFromArray(data, static_cast<int>(size));
    const auto markers = orvan::minimap::createMinimapMarkersFromFileContent(content);
    if (markers)
        orvan::minimap::createMinimapMarkerFileContent(*markers);
    return 0;
}
