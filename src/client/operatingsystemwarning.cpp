#include "client/operatingsystemwarning.h"

#include "config/clientoptions.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace orvan::client {

namespace {

// The translation carries the placeholder; the bare id (no translation
// loaded) is shown as it is.
QString translatedWithVersion(const char* textId, const QString& version)
{
    const QString text = qtTrId(textId);
    return text.contains(QLatin1String("%1")) ? text.arg(version) : text;
}

} // namespace

TOperatingSystemInfo TOperatingSystemInfo::current()
{
    return {QSysInfo::productType(), QSysInfo::currentCpuArchitecture(), QSysInfo::productVersion()};
}

QString operatingSystemWarningText()
{
    return operatingSystemWarningText(TOperatingSystemInfo::current());
}

QString operatingSystemWarningText(const TOperatingSystemInfo& system)
{
    if (system.productType != QLatin1String("windows"))
        return {};
    if (!system.cpuArchitecture.contains(QLatin1String("64")))
        return translatedWithVersion(QT_TRID_NOOP("windows_32bit_warning"), system.productVersion);
    // A version such as "8.1" does not read as an integer and counts as 0.
    bool ok = false;
    const int majorVersion = system.productVersion.toInt(&ok, 10);
    if (!ok || majorVersion < 10)
        return translatedWithVersion(QT_TRID_NOOP("windows_old_version_warning"), system.productVersion);
    return {};
}

bool isOperatingSystemWarningDue(const orvan::config::TClientOptions& options)
{
    return isOperatingSystemWarningDue(options, QDateTime::currentDateTimeUtc());
}

bool isOperatingSystemWarningDue(const orvan::config::TClientOptions& options, const QDateTime& nowUtc)
{
    const QDateTime next = options.getDateTimeOption(orvan::config::nextOSWarningTimestamp);
    return !next.isValid() || !(nowUtc < next);
}

void postponeOperatingSystemWarning(orvan::config::TClientOptions& options)
{
    postponeOperatingSystemWarning(options, QDateTime::currentDateTimeUtc());
}

void postponeOperatingSystemWarning(orvan::config::TClientOptions& options, const QDateTime& nowUtc)
{
    options.setDateTimeOption(orvan::config::nextOSWarningTimestamp, nowUtc.addDays(1));
    options.saveToJsonFile();
}

} // namespace orvan::client
