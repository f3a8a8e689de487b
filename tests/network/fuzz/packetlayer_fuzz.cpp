// Random bytes through one link's packet framing and the payload layer: the
// first byte picks how the bytes arrive and how packets are treated, the rest
// is the link's byte stream. Every failure must be a clean exception or a
// connection error, never a crash or a read outside the data.
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"
#include "support/packetstack.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static int argc = 1;
    static char name[] = "fuzz_packetlayer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // Broken payloads are logged on every run; the log would drown the fuzzer.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.network.*=false"));
        return true;
    }();
    Q_UNUSED(quiet);

    const uint8_t mode = data[0];
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const bool encrypted = (mode & 1) != 0;
    // How the bytes arrive: from tiny pieces (a header split anywhere) to
    // whole bursts.
    static const int PieceSizes[] = {1, 3, 7, 16, 64, 256, 1024, 65536};
    const int pieceSize = PieceSizes[(mode >> 1) & 7];

    // The helper is stateless between calls once keyed; seeding its random
    // pool on every run would dominate the fuzzer's time.
    static const auto pXtea = [] {
        auto p = std::make_shared<shared::TXteaHelper>(shared::TXteaHelper::littleEndian);
        p->setKey(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
        return p;
    }();
    orvan::network::TGameserverNetworkPacketRawDataProcessor rawData(pXtea,
                                                                     std::make_shared<shared::TCompressionHelper>());
    orvan::network::TGameserverNetworkPacketSequenceFlowProcessor flow;
    orvan::testsupport::TPacketStack link;

    QObject::connect(&link.processor, &orvan::network::TGameserverNetworkPacketProcessor::packetReceived,
                     [&](orvan::network::TGameserverNetworkPacket packet) {
                         packet.m_EncryptionState = encrypted ? orvan::network::EncryptionStateEncrypted
                                                              : orvan::network::EncryptionStateUnknown;
                         flow.processPacket(packet);
                     });
    QObject::connect(&flow, &orvan::network::TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [&](orvan::network::TGameserverNetworkPacket packet) {
                         // Throws on a broken payload; the processor turns
                         // that into its connection error.
                         rawData.processIncomingPacket(packet);
                         flow.handleDispatchedMessage(packet.m_SequenceNumber, (mode & 0x80) != 0);
                     });
    for (int offset = 0; offset < stream.size() && !link.processor.hasFailed(); offset += pieceSize)
        link.pPipe->feed(stream.mid(offset, pieceSize));
    return 0;
}
