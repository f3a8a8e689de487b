// The client options file as the client reads it: migration, then every
// section and option, then writing it back.
#include "config/clientoptions.h"
#include "config/clientoptionsmigration.h"

#include "../common/fuzzsupport.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orvan::fuzz::quietLogging();
    const QJsonDocument document = orvan::fuzz::parseJson(orvan::fuzz::bytesOf(data, size));
    orvan::config::TClientOptions options;
    options.readFromJson(QJsonDocument(orvan::config::migrateClientOptionsDocument(document.object())));
    options.writeToJson();
    return 0;
}
