// A character's settings parts as the client reads them from their files,
// then writes them back.
#include "config/actionbaroptions.h"
#include "config/sidebaroptions.h"

#include "../common/fuzzsupport.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orvan::fuzz::quietLogging();
    const QJsonObject object = orvan::fuzz::parseJson(orvan::fuzz::bytesOf(data, size)).object();
    orvan::config::TSidebarOptions sidebars;
    sidebars.fromJson(object);
    sidebars.toJson();
    orvan::config::TActionBarOptions actionBars;
    actionBars.fromJson(object);
    actionBars.toJson();
    return 0;
}
