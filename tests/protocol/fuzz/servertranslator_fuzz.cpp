// Random bytes through the server message translator. The first byte picks
// the road: 0 server messages (opcode and body, one after another, as the
// decrypted stream carries them), 1 recorded client requests, 2 a stored
// envelope. Every failure must be a clean std::runtime_error, never a crash,
// an assertion of a generated setter or a read outside the data.
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameserver.pb.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

// The ids of the golden writer (tests/protocol/tools/serverbodies.py), so its
// seeds read as they do in the golden test.
const orvan::appearances::TObjectTypeCategories& categories()
{
    static const orvan::appearances::TObjectTypeCategories value({3031, 3035}, {2874}, {2854}, {35973}, {3079}, {3097},
                                                                 {3049}, {3051}, {23398});
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static int argc = 1;
    static char name[] = "fuzz_servertranslator";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // Values outside their enumerations are logged on every run; the log
    // would drown the fuzzer.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.protocol.*=false"));
        return true;
    }();
    Q_UNUSED(quiet);

    const uint8_t mode = data[0] % 3;
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    pReader->open(QIODevice::ReadOnly);
    orvan::protocol::TProtobufServerMessageTranslator translator(
        categories(), std::make_shared<orvan::protocol::TProtocolReader>(pReader));

    try {
        switch (mode) {
        case 0:
            while (!pReader->isAtEnd()) {
                const auto pMessage = translator.translateServerMessage();
                // What the queue does next: copy and serialise.
                (void)pMessage->ByteSizeLong();
            }
            break;
        case 1:
            while (!pReader->isAtEnd())
                (void)translator.translateClientMessage()->ByteSizeLong();
            break;
        default:
            (void)translator.parseServerMessage(pReader->bytesAvailable())->ByteSizeLong();
            break;
        }
    } catch (const std::runtime_error&) {
        // The message is dropped; the session goes on with the next packet.
    }
    return 0;
}
