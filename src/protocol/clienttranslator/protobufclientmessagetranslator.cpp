/*
 * Turns a request envelope into bytes on the device shared by the typed writer and the coordinate
 * writer. Most requests go out as the type byte followed by a body that writeRequestBody picks.
 * The two logins take another path: their secrets are first laid out in a separate memory buffer,
 * checked, and encrypted, and only then does the first byte reach the device. That order is what
 * lets a refused login leave the output untouched.
 */
#include "protocol/clienttranslator/protobufclientmessagetranslator.h"

#include "protocol/clienttranslator/requestbodydispatch.h"
#include "protocol/clienttranslator/requestbodywriter.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/protocollogging.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/rsa/rsahelper.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"

#include <QBuffer>
#include <QString>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

// A little-endian typed writer over a fresh in-memory buffer.
class TPlainTextBuffer
{
public:
    // The buffer is held here and by the writer, so the bytes can be read back after the writer
    // has filled it.
    TPlainTextBuffer()
        : m_pBuffer(std::make_shared<QBuffer>())
        , m_Writer(QDataStream::LittleEndian, m_pBuffer)
    {
        m_Writer.open(QIODevice::WriteOnly);
    }

    orvan::shared::TIODeviceWriter& writer() { return m_Writer; }
    QByteArray bytes() const { return m_pBuffer->data(); }

    // Secrets are never altered on the way: a character that Latin-1 cannot
    // carry would turn into "?" and make the login fail in a way nobody can
    // see, so it is refused here instead.
    void secretText(const std::string& utf8, const char* fieldName)
    {
        // The whole text is checked before any of it is written, so a refused text adds nothing to
        // the buffer.
        const QString text = QString::fromStdString(utf8);
        for (const QChar character : text) {
            // Latin-1 ends at 0xFF: "é" (0xE9) passes and "€" (0x20AC) is refused. Characters
            // beyond 16 bits are refused too, since their surrogate halves start at 0xD800.
            if (character.unicode() > 0xFF) {
                throw TLoginEncodingError(
                    QStringLiteral("Login text \"%1\" holds a character that Latin-1 cannot carry")
                        .arg(QLatin1String(fieldName))
                        .toStdString());
            }
        }
        m_Writer.writeString16(text);
    }

private:
    // Must stay declared before the writer, whose initializer uses it.
    std::shared_ptr<QBuffer> m_pBuffer;
    orvan::shared::TIODeviceWriter m_Writer;
};

const char* const noExtensionWarning = "TProtobufClientMessageTranslator: received GameClientMessage with no or "
                                       "unexpected extension. Did you forget to implement a translator?";

} // namespace

// The typed writer is taken from the coordinate writer, so both append to one stream and their
// output keeps the order of the calls. The coordinate writer must not be null. It is read through
// the member, because the parameter has been moved from by then; this relies on the member being
// declared first. The categories are copied, so the caller's object may go away.
TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    std::shared_ptr<TProtobufObjectPositionHelper> pPositionHelper,
    const orvan::appearances::TSpecialAppearancesForProtocolParsing& categories,
    std::shared_ptr<TProtocolWriter> pCoordinateWriter, std::shared_ptr<::shared::TRsaHelper> pRsaHelper)
    : m_pCoordinateWriter(std::move(pCoordinateWriter))
    , m_pWriter(m_pCoordinateWriter->getSharedMember())
    , m_pRsaHelper(std::move(pRsaHelper))
    , m_pPositionHelper(std::move(pPositionHelper))
    , m_Categories(categories)
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

void TProtobufClientMessageTranslator::translate(const std::shared_ptr<pp::GameclientMessage>& message)
{
    // Without a message there is no type either, so nothing is written at all.
    if (!message) {
        qCWarning(lcClientTranslator) << noExtensionWarning;
        return;
    }
    const pp::GameclientMessage& envelope = *message;
    // The byte comes from the envelope's type whatever extension it carries.
    const auto typeByte = static_cast<quint8>(envelope.type());

    // The logins are tested before the type byte is written below. Should an envelope carry both,
    // this one wins and the secondary login is ignored.
    if (envelope.HasExtension(pp::gameclient_message_login)) {
        writeLogin(typeByte, envelope.GetExtension(pp::gameclient_message_login));
        return;
    }
    if (envelope.HasExtension(pp::gameclient_message_secondary_login)) {
        writeSecondaryLogin(typeByte, envelope.GetExtension(pp::gameclient_message_secondary_login));
        return;
    }

    m_pWriter->writeUInt8(typeByte);
    // The writer is a short-lived view over the members, built anew for each request.
    TRequestBodyWriter out(*m_pWriter, *m_pCoordinateWriter, *m_pPositionHelper, m_Categories);
    // The two logins are handled above, since their encrypted block must be
    // ready before the first byte is written. The connection ping-back's field
    // only picks the connection and is not written.
    if (writeRequestBody(envelope, out))
        return;
    qCWarning(lcClientTranslator) << noExtensionWarning;
}

// The layout is positional, so the order of the writes is the format. Which strings follow the key
// depends on the client type, which writeLogin sends unencrypted ahead of the block; a reader
// knows it before decrypting.
QByteArray TProtobufClientMessageTranslator::loginBlockPlainText(const pp::GameclientMessageLogin& login)
{
    const pp::LoginRSAEncryptedBlock& block = login.encrypted_block();
    TPlainTextBuffer plain;
    auto& writer = plain.writer();
    // With a zero in front, a block as long as the key is still a smaller number than the modulus,
    // as RSA requires.
    writer.writeUInt8(0);
    writer.writeBytes(QByteArray::fromStdString(block.xtea_key()));
    writer.writeUInt8(0);
    // This client type logs in with email and password and fills four strings; the others send a
    // session key and the character name, two strings. The challenge fields after the branch are
    // common to both.
    if (login.client_type() == pp::CLIENT_TYPE_ZELWATCH) {
        plain.secretText(block.email(), "email");
        plain.secretText(block.character_name(), "character_name");
        plain.secretText(block.password(), "password");
        writer.writeString16(QString());
    } else {
        plain.secretText(block.session_key(), "session_key");
        plain.secretText(block.character_name(), "character_name");
    }
    writer.writeUInt32(block.challenge_value());
    // Protobuf has no 8-bit integer, so the wider field is narrowed to its low eight bits here.
    writer.writeUInt8(static_cast<quint8>(block.challenge_byte()));
    return plain.bytes();
}

QByteArray
TProtobufClientMessageTranslator::secondaryLoginBlockPlainText(const pp::GameclientMessageSecondaryLogin& login)
{
    const pp::SecondaryLoginRSAEncryptedBlock& block = login.encrypted_block();
    TPlainTextBuffer plain;
    // The zero byte in front serves the same purpose as in the main login block. No key or
    // challenge follows here, just the two strings.
    plain.writer().writeUInt8(0);
    plain.secretText(block.session_key_hash(), "session_key_hash");
    plain.secretText(block.secondary_token(), "secondary_token");
    return plain.bytes();
}

QByteArray TProtobufClientMessageTranslator::encryptBlock(const QByteArray& plainText) const
{
    // Raised when a login is attempted, not at construction: a translator without the helper can
    // still write the other requests.
    if (!m_pRsaHelper)
        throw std::logic_error("TProtobufClientMessageTranslator has no RSA helper");
    // A length of zero or less skips the size check and leaves the decision to encrypt. With a
    // 128-byte key, a block of 128 bytes passes and one of 129 is refused.
    const int keyLength = m_pRsaHelper->modulusLength();
    // A longer block would leave no room for the fill and read as a number the
    // key cannot carry: the server could not decrypt it.
    if (keyLength > 0 && plainText.size() > keyLength) {
        throw TLoginEncodingError(QStringLiteral("Login block of %1 bytes does not fit the %2-byte key")
                                      .arg(plainText.size())
                                      .arg(keyLength)
                                      .toStdString());
    }
    return m_pRsaHelper->encrypt(plainText);
}

void TProtobufClientMessageTranslator::writeLogin(quint8 typeByte, const pp::GameclientMessageLogin& login)
{
    // Every step that can refuse the login's secrets runs here, ahead of the first write to the
    // shared device.
    const QByteArray cipherText = encryptBlock(loginBlockPlainText(login));

    TRequestBodyWriter out(*m_pWriter, *m_pCoordinateWriter, *m_pPositionHelper, m_Categories);
    // From here on the fields go out unencrypted, with the cipher text as the last part.
    out.u8(typeByte);
    out.u16(login.client_type());
    out.u16(login.protocol_version());
    out.u32(login.client_version());
    out.text(login.version_text());
    out.text(login.extra_text());
    out.u8(login.connection_type());
    out.bytes(cipherText);
}

void TProtobufClientMessageTranslator::writeSecondaryLogin(quint8 typeByte,
                                                           const pp::GameclientMessageSecondaryLogin& login)
{
    // Encrypted first for the same reason as in writeLogin; just the type byte and the connection
    // type precede the cipher text.
    const QByteArray cipherText = encryptBlock(secondaryLoginBlockPlainText(login));

    TRequestBodyWriter out(*m_pWriter, *m_pCoordinateWriter, *m_pPositionHelper, m_Categories);
    out.u8(typeByte);
    out.u8(login.connection_type());
    out.bytes(cipherText);
}

} // namespace orvan::protocol
