// Masks credentials and keys in free text before it is logged or attached to
// a crash report, so that a logged request or message never carries a
// password, a web session key or a packet key.
#pragma once

#include <QString>

class QUrl;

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
// stands in the text: each address is read by its authority (from "//" to
// the first "/", "?", "#" or line end), and everything up to its last "@"
// goes, whatever characters the user information holds. The user
// information that Qt's reading of an invalid address names
// ("userinfo = \"...\"") is masked. The log and crash reports never carry
// the user information of a configured address.
[[nodiscard]] QString removeUserInfoFromAddresses(const QString& text);

// Why Qt reads the address as invalid, without the address's text (which
// may hold a password right where the reading failed); empty for a valid or
// an empty address.
[[nodiscard]] QString invalidAddressReason(const QUrl& address);

// An address as the log and crash reports show it: as Qt parses it, without
// its user information; an invalid one as "(an invalid address: <reason>)";
// an empty one as an empty text.
[[nodiscard]] QString addressForLog(const QUrl& address);

} // namespace shared
