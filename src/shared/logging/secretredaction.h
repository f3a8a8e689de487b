// Masks credentials and keys in free text before it is logged or attached to
// a crash report, so that a logged request or message never carries a
// password, a web session key or a packet key.
#pragma once

#include <QString>

namespace shared {

// The text that stands in for a masked value.
extern const QString redactedValue;

// Masks the values of the secret names (password, sessionkey, session_key,
// clientsessionid, token, emailcode, xtea_key, packetkey and their spellings) wherever they
// appear as a JSON member ("name": "value"), a text-format field
// (name: "value") or a query or form item (name=value). Other text is
// returned unchanged.
[[nodiscard]] QString redactSecrets(const QString& text);

} // namespace shared
