// The two login requests as the client translator writes them, with the
// stand-in's demo public key.
#pragma once

#include <QByteArray>

namespace orvan::protobuf::protocol {
class GameclientMessageLogin;
class GameclientMessageSecondaryLogin;
} // namespace orvan::protobuf::protocol

namespace orvan::testsupport {

// The request from its type byte on; the last 128 bytes are the RSA block.
// An empty modulus stands for the demo key's.
QByteArray writeLoginRequest(const orvan::protobuf::protocol::GameclientMessageLogin& login,
                             const QByteArray& modulus = QByteArray());
QByteArray writeSecondaryLoginRequest(const orvan::protobuf::protocol::GameclientMessageSecondaryLogin& login);
// The plain text of the RSA block that ends a request.
QByteArray decryptLoginBlock(const QByteArray& request);

} // namespace orvan::testsupport
