// The warning for players on a 32-bit Windows or a Windows older than 10,
// shown at most once a day. Other systems get no warning.
#pragma once

#include <QDateTime>
#include <QString>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::client {

// What the warning looks at, as QSysInfo reports it.
struct TOperatingSystemInfo
{
    QString productType;
    QString cpuArchitecture;
    QString productVersion;

    static TOperatingSystemInfo current();
};

// Empty when there is nothing to warn about.
QString operatingSystemWarningText();
QString operatingSystemWarningText(const TOperatingSystemInfo& system);

// True unless the stored time of the next warning is still to come.
bool isOperatingSystemWarningDue(const orvan::config::TClientOptions& options);
bool isOperatingSystemWarningDue(const orvan::config::TClientOptions& options, const QDateTime& nowUtc);

// Stores a day from now as the time of the next warning and saves the options.
void postponeOperatingSystemWarning(orvan::config::TClientOptions& options);
void postponeOperatingSystemWarning(orvan::config::TClientOptions& options, const QDateTime& nowUtc);

} // namespace orvan::client
