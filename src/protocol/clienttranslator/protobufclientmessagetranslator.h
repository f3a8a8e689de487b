// Writes one client request, held as a GameclientMessage envelope, as the
// binary message the game server reads: the type byte, then the body of the
// request kind in its fixed little-endian layout. The body comes from the
// first request extension present, tested in a fixed order.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"

#include <QByteArray>

#include <memory>
#include <stdexcept>

namespace shared {
class TRsaHelper;
}

namespace orvan::shared {
class TIODeviceWriter;
}

namespace orvan::protobuf::protocol {
class GameclientMessage;
class GameclientMessageLogin;
class GameclientMessageSecondaryLogin;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {

class TProtocolWriter;
class TProtobufObjectPositionHelper;

// A login request whose secret block cannot go out as given: a text that
// Latin-1 cannot carry, or a block longer than the RSA key. Nothing of the
// request has been written when it is thrown.
class TLoginEncodingError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

class TProtobufClientMessageTranslator
{
public:
    TProtobufClientMessageTranslator(std::shared_ptr<TProtobufObjectPositionHelper> pPositionHelper,
                                     const orvan::appearances::TSpecialAppearancesForProtocolParsing& categories,
                                     std::shared_ptr<TProtocolWriter> pCoordinateWriter,
                                     std::shared_ptr<::shared::TRsaHelper> pRsaHelper);
    TProtobufClientMessageTranslator(const TProtobufClientMessageTranslator&) = delete;
    TProtobufClientMessageTranslator& operator=(const TProtobufClientMessageTranslator&) = delete;
    virtual ~TProtobufClientMessageTranslator();

    // Appends the request to the typed writer's device. An envelope without a
    // known request extension is logged and goes out as its type byte alone.
    // Login requests throw TLoginEncodingError (and the RSA helper's
    // exceptions pass through) before any byte is written.
    virtual void translate(const std::shared_ptr<orvan::protobuf::protocol::GameclientMessage>& message);

    // The plain texts of the two encrypted login blocks, before the random
    // fill. Throw TLoginEncodingError naming the field (never its value) when a
    // secret text holds a character that Latin-1 cannot carry.
    static QByteArray loginBlockPlainText(const orvan::protobuf::protocol::GameclientMessageLogin& login);
    static QByteArray
    secondaryLoginBlockPlainText(const orvan::protobuf::protocol::GameclientMessageSecondaryLogin& login);

private:
    QByteArray encryptBlock(const QByteArray& plainText) const;
    void writeLogin(quint8 typeByte, const orvan::protobuf::protocol::GameclientMessageLogin& login);
    void writeSecondaryLogin(quint8 typeByte, const orvan::protobuf::protocol::GameclientMessageSecondaryLogin& login);

    std::shared_ptr<TProtocolWriter> m_pCoordinateWriter;
    std::shared_ptr<orvan::shared::TIODeviceWriter> m_pWriter;
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pPositionHelper;
    orvan::appearances::TSpecialAppearancesForProtocolParsing m_Categories;
};

} // namespace orvan::protocol
