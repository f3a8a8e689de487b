// What one crash report carries: the annotations read from a dump's ".json"
// companion plus what the crash-report dialog adds.
#pragma once

#include <QString>

#include <map>

namespace shared {

struct TCrashReportData
{
    std::map<QString, QString> metadata;
};

} // namespace shared
