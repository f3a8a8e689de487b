// An identifier of this machine that names no one: a salted SHA-1 over the
// hardware addresses of the network interfaces. Sent with crash reports and
// performance reports.
#pragma once

#include <QString>

namespace shared {

// 40 lower-case hexadecimal characters; computed once per process.
[[nodiscard]] QString getAnonymousClientId();

// The computation behind it, over the given hardware-address texts in order.
[[nodiscard]] QString anonymousClientIdFromHardwareAddresses(const QStringList& hardwareAddresses);

} // namespace shared
