// A client translator writing into an in-memory buffer, with the demo RSA key
// and a small set of upgradeable object types, and builders for the parts of
// requests that many tests share.
#pragma once

#include "protocol/clienttranslator/protobufclientmessagetranslator.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/rsa/rsahelper.h"

#include "common/demorsakey.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvan::protocol::testing {

namespace pp = orvan::protobuf::protocol;

// The object types the fixture treats as upgradeable.
constexpr quint16 UpgradeableTypeId = 3031;

// Collects the warnings of the client translator's logging category.
class TTranslatorWarnings
{
public:
    TTranslatorWarnings();
    ~TTranslatorWarnings();
    QStringList messages() const;
};

class ClientTranslatorTest : public ::testing::Test
{
protected:
    ClientTranslatorTest();

    // The bytes translate() appends for the envelope.
    QByteArray translate(const pp::GameclientMessage& envelope);
    QByteArray translate(const std::function<void(pp::GameclientMessage&)>& build);

    orvan::testsupport::TDemoRsaKey m_Key = orvan::testsupport::demoRsaKey();
    std::shared_ptr<QBuffer> m_pBuffer = std::make_shared<QBuffer>();
    std::shared_ptr<::shared::TRsaHelper> m_pRsaHelper = std::make_shared<::shared::TRsaHelper>();
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
};

// Sets the envelope's type to the extension's number (when the type has such
// a value) and returns the body to fill.
template <typename TExtension>
auto* request(pp::GameclientMessage& envelope, const TExtension& extension)
{
    if (pp::EGameclientMessageType_IsValid(extension.number()))
        envelope.set_type(static_cast<pp::EGameclientMessageType>(extension.number()));
    return envelope.MutableExtension(extension);
}

void setMapPosition(pp::ObjectPosition* position, quint32 x, quint32 y, quint32 z, std::optional<quint32> stack = {});
void setContainerSlot(pp::ObjectPosition* position, quint32 containerId, quint32 slot);
void setIdentifier(pp::ObjectIdentifier* object, quint32 typeId, std::optional<quint32> detail = {});
void setCoordinate(pp::Coordinate* coordinate, quint32 x, quint32 y, quint32 z);

} // namespace orvan::protocol::testing
