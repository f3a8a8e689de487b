/*
 * Gives the tests the generated dumps with their manifest entries, and wires up a complete replay.
 * Bytes appended to the growing device are read through one shared reader by both the dump
 * processor and the translator; decoded messages pass through the queue, whose signals fill the
 * chain's lists. Files that cannot be opened give empty results instead of an error, so a wrong
 * name shows up as empty data.
 */
#include "generateddumps.h"

#include "sessiondump/sessiondumpprocessors.h"
#include "support/generatedappearances.h"

#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"

#include <QFile>
#include <QJsonDocument>

namespace orvan::sessiondump::test {

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QJsonObject dumpManifest()
{
    // Parsed once per process. A missing file or key gives an empty object at each step, so
    // lookups then find nothing.
    static const QJsonObject files =
        QJsonDocument::fromJson(readFile(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json")))
            .object()
            .value(QLatin1String("sessiondumps"))
            .toObject()
            .value(QLatin1String("files"))
            .toObject();
    return files;
}

QJsonObject describedDump(const QString& name)
{
    return dumpManifest().value(name).toObject();
}

QString dumpPath(const QString& name)
{
    return QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/sessiondumps/") + name;
}

QByteArray dumpBytes(const QString& name)
{
    return readFile(dumpPath(name));
}

const orvan::appearances::TObjectTypeCategories& generatedCategories()
{
    return orvan::test::TGeneratedAppearances::instance().manager()->getSpecialAppearancesForProtocolParsing();
}

TGrowingDevice::TGrowingDevice()
    : m_pBytes(std::make_shared<QByteArray>())
    , m_pBuffer(std::make_shared<QBuffer>())
{
    // QBuffer only points at the byte array, which must therefore outlive it, and setBuffer has no
    // effect once the buffer is open.
    m_pBuffer->setBuffer(m_pBytes.get());
    m_pBuffer->open(QIODevice::ReadOnly);
    m_pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, m_pBuffer);
}

void TGrowingDevice::append(const QByteArray& bytes)
{
    // Appending to the array directly leaves the buffer's read position alone, so reading goes on
    // where it stopped.
    m_pBytes->append(bytes);
}

TReplayChain::TReplayChain()
    : pQueue(std::make_shared<orvan::protocol::TProtocolMessageQueue>(nullptr))
{
    auto pTranslator = std::make_shared<orvan::protocol::TProtobufServerMessageTranslator>(
        generatedCategories(), std::make_shared<orvan::protocol::TProtocolReader>(device.reader()));
    auto pServerProcessor =
        std::make_shared<orvan::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false);
    pProcessor = std::make_shared<TSessiondumpFactory>()->createProcessor(device.reader(), pServerProcessor);
    // The lambdas hold this chain's address, so a chain must not be copied or moved while its
    // queue lives.
    QObject::connect(pQueue.get(), &orvan::protocol::TProtocolMessageQueue::receivedMessage, pQueue.get(),
                     [this](const orvan::protobuf::TGameserverMessagePointer& p) { serverMessages.push_back(p); });
    QObject::connect(pQueue.get(), &orvan::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pQueue.get(),
                     [this](const orvan::protobuf::TGameclientMessagePointer& p) { clientMessages.push_back(p); });
    pProcessor->initialize();
}

TReplayChain::~TReplayChain() = default;

} // namespace orvan::sessiondump::test
