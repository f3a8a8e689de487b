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
// (name: "value") or a query or form item (name=value), and drops the user
// information (user and password) of every address in it
// (removeUserInfoFromAddresses). Other text is returned unchanged.
[[nodiscard]] QString redactSecrets(const QString& text);

// "ftp://user:secret@host/x" becomes "ftp://host/x", wherever an address
// stands in the text; the log and crash reports never carry the user
// information of a configured address.
[[nodiscard]] QString removeUserInfoFromAddresses(const QString& text);

} // namespace shared
