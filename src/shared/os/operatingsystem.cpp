/*
 * Keeps the rule apart from the system query, so it can be run on plain texts.
 */
#include "shared/os/operatingsystem.h"

#include <QSysInfo>

namespace shared {

int operatingSystemCode(const QString& productType, const QString& kernelType)
{
    if (productType == QLatin1String("windows"))
        return 1;
    if (productType == QLatin1String("osx") || productType == QLatin1String("darwin"))
        return 2;
    // Qt names the distribution as product type on Linux, such as "ubuntu", hence the kernel test.
    if (kernelType == QLatin1String("linux"))
        return 3;
    return 0;
}

int getOperatingSystem()
{
    return operatingSystemCode(QSysInfo::productType(), QSysInfo::kernelType());
}

} // namespace shared
