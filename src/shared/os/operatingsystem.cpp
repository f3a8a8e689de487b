#include "shared/os/operatingsystem.h"

#include <QSysInfo>

namespace shared {

int operatingSystemCode(const QString& ProductType, const QString& KernelType)
{
    if (ProductType == QLatin1String("windows"))
        return 1;
    if (ProductType == QLatin1String("osx") || ProductType == QLatin1String("darwin"))
        return 2;
    if (KernelType == QLatin1String("linux"))
        return 3;
    return 0;
}

int getOperatingSystem()
{
    return operatingSystemCode(QSysInfo::productType(), QSysInfo::kernelType());
}

} // namespace shared
