// The processors that walk a session dump's records: one hands every message
// to the protocol layer's server-message processor, which decodes and
// enqueues it (the replay chain); the lightweight one hands it undecoded to a
// callback (the preprocessing chain). The factory builds the readers and
// processors over one byte reader.
#pragma once

#include "sessiondump/sessiondumpinfo.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace orvan::shared {
class TIODeviceReader;
}

namespace orvan::protocol {
class TProtocolServerMessageProcessor;
}

namespace orvan::sessiondump {

class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;
class TSessiondumpReader;

class TSessiondumpMessageProcessor
{
public:
    TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
                                 std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor> pServerProcessor);
    virtual ~TSessiondumpMessageProcessor();

    virtual void processMessage(const TSessiondumpPacketInfo& packetInfo);
    virtual void setMessageFormat(int messageFormat);

protected:
    const std::shared_ptr<TSessiondumpMessageReader>& messageReader() const { return m_pMessageReader; }

private:
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor> m_pServerProcessor;
    int m_MessageFormat = 0;
};

class TLightweightSessiondumpMessageProcessor : public TSessiondumpMessageProcessor
{
public:
    // Valid only while the callback runs.
    using TMessageRawBytesReaderFunction = std::function<QByteArray()>;
    using TCallback = std::function<void(const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&,
                                         const TMessageRawBytesReaderFunction&)>;

    TLightweightSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
                                            TCallback callback);

    // Throws std::bad_function_call without a callback.
    void processMessage(const TSessiondumpPacketInfo& packetInfo) override;
    virtual QByteArray getRawBytes() const;

private:
    TCallback m_Callback;
};

class TSessiondumpPacketProcessor
{
public:
    TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
                                std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor);
    virtual ~TSessiondumpPacketProcessor();

    // Checks that the payload is made of whole message records before it
    // processes any of them.
    virtual void processPacket();
    virtual bool hasCompletePacket();
    virtual bool isInsidePacket() const;
    virtual TSessiondumpPacketInfo getNextPacketInfo() const;
    virtual TSessiondumpPacketInfo getCurrentPacketInfo() const;
    virtual void setMessageFormat(int messageFormat);

private:
    void checkPayload() const;

    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageProcessor> m_pMessageProcessor;
    TSessiondumpPacketInfo m_CurrentPacket;
};

class TSessiondumpProcessor
{
public:
    TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> pReader,
                          std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor);
    virtual ~TSessiondumpProcessor();

    // Opens the reader, reads what has arrived of the header and passes its
    // message format on.
    virtual void initialize();
    virtual bool isAtEnd() const;
    // Processes every complete packet stamped at most timestamp.
    virtual void processUntil(quint64 timestamp);
    virtual void processNextPacket();
    virtual bool hasNextPacket();
    virtual TSessiondumpPacketInfo getNextPacketInfo() const;
    virtual TSessiondumpPacketInfo getCurrentPacketInfo() const;
    // Reads further header bytes while the header is incomplete.
    virtual TSessiondumpMetadata getMetadata();
    virtual std::shared_ptr<TSessiondumpReader> getReader() const;

private:
    std::shared_ptr<TSessiondumpReader> m_pReader;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<TSessiondumpPacketProcessor> m_pPacketProcessor;
    TSessiondumpMetadata m_Metadata;
};

class TSessiondumpFactory : public std::enable_shared_from_this<TSessiondumpFactory>
{
public:
    virtual ~TSessiondumpFactory();

    using TByteReader = std::shared_ptr<orvan::shared::TIODeviceReader>;
    virtual std::shared_ptr<TSessiondumpMetadataReader> createMetadataReader(const TByteReader& pReader);
    virtual std::shared_ptr<TSessiondumpPacketReader> createPacketReader(const TByteReader& pReader);
    virtual std::shared_ptr<TSessiondumpMessageReader> createMessageReader(const TByteReader& pReader);
    // Throws std::bad_weak_ptr when this factory is not owned by a shared
    // pointer.
    virtual std::shared_ptr<TSessiondumpReader> createReader(const TByteReader& pReader);
    virtual std::shared_ptr<TSessiondumpMessageProcessor>
    createMessageProcessor(const std::shared_ptr<TSessiondumpMessageReader>& pMessageReader,
                           const std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor>& pServerProcessor);
    virtual std::shared_ptr<TSessiondumpPacketProcessor>
    createPacketProcessor(const std::shared_ptr<TSessiondumpPacketReader>& pPacketReader,
                          const std::shared_ptr<TSessiondumpMessageProcessor>& pMessageProcessor);
    virtual std::shared_ptr<TSessiondumpProcessor>
    createProcessor(const TByteReader& pReader,
                    const std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor>& pServerProcessor);
};

} // namespace orvan::sessiondump
