#include "support/loginrequestwriter.h"

#include "protocol/clienttranslator/protobufclientmessagetranslator.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/rsa/rsahelper.h"

#include "common/demorsakey.h"

#include "protobuf/protocol/gameclient_login.pb.h"

#include <QBuffer>

namespace orvan::testsupport {

namespace pp = orvan::protobuf::protocol;

namespace {

QByteArray write(const pp::GameclientMessage& envelope, const QByteArray& modulus = QByteArray())
{
    auto pRsa = std::make_shared<::shared::TRsaHelper>();
    pRsa->setPublicKey(modulus.isEmpty() ? demoRsaKey().modulus : modulus);
    auto pBuffer = std::make_shared<QBuffer>();
    auto pWriter = std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pBuffer);
    pWriter->open(QIODevice::ReadWrite);
    orvan::protocol::TProtobufClientMessageTranslator translator(
        std::make_shared<orvan::protocol::TProtobufObjectPositionHelper>(),
        orvan::appearances::TSpecialAppearancesForProtocolParsing(),
        std::make_shared<orvan::protocol::TProtocolWriter>(pWriter), pRsa);
    translator.translate(std::make_shared<pp::GameclientMessage>(envelope));
    return pBuffer->data();
}

} // namespace

QByteArray writeLoginRequest(const pp::GameclientMessageLogin& login, const QByteArray& modulus)
{
    pp::GameclientMessage envelope;
    envelope.set_type(pp::GAMECLIENT_MESSAGE_TYPE_LOGIN);
    *envelope.MutableExtension(pp::gameclient_message_login) = login;
    return write(envelope, modulus);
}

QByteArray writeSecondaryLoginRequest(const pp::GameclientMessageSecondaryLogin& login)
{
    pp::GameclientMessage envelope;
    envelope.set_type(pp::GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN);
    *envelope.MutableExtension(pp::gameclient_message_secondary_login) = login;
    return write(envelope);
}

QByteArray decryptLoginBlock(const QByteArray& request)
{
    return rsaDecrypt(request.right(128), demoRsaKey());
}

} // namespace orvan::testsupport
