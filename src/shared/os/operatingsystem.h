// The operating system as the small code that the login and reports send.
#pragma once

#include <QString>

namespace shared {

// 1 Windows, 2 macOS, 3 Linux, 0 anything else.
[[nodiscard]] int getOperatingSystem();

// The rule behind it, over Qt's product and kernel type texts.
[[nodiscard]] int operatingSystemCode(const QString& productType, const QString& kernelType);

} // namespace shared
