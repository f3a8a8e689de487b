// Incremental readers of a session dump: the header, the packet records and
// the message records, each over one shared little-endian byte reader. They
// look at whether enough bytes are there before they read a header, so a file
// that is still being downloaded can be read as it grows. A violation of the
// format throws std::runtime_error with a fixed text; nothing is repaired.
#pragma once

#include "sessiondump/sessiondumpinfo.h"

#include <QByteArray>

#include <memory>

namespace orvan::shared {
class TIODeviceReader;
}

namespace orvan::sessiondump {

class TSessiondumpFactory;

class TSessiondumpMetadataReader
{
public:
    explicit TSessiondumpMetadataReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader);
    virtual ~TSessiondumpMetadataReader();

    virtual bool isMetadataLoaded() const;
    // Reads what has arrived of the header; call again until it loads.
    // Nothing is read twice.
    virtual void readMetadata();
    virtual TSessiondumpMetadata getMetadata() const;
    // 5 + the header length once that is known, else 0.
    virtual quint64 getHeaderEnd() const;

private:
    void readFields();

    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
    TSessiondumpMetadata m_Metadata;
    quint64 m_HeaderEnd = 0;
};

class TSessiondumpPacketReader
{
public:
    explicit TSessiondumpPacketReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader);
    virtual ~TSessiondumpPacketReader();

    virtual bool isHeaderRead() const;
    // Reads the record header once its 10 bytes are there; a length that
    // leaves no room for the type and time stamp, or a payload that the
    // format cannot hold, is refused before anything of the packet is read.
    virtual void readHeader();
    virtual TSessiondumpPacketInfo getInfo() const;
    virtual void skipToEnd();
    virtual bool isAtEnd() const;
    virtual bool isPayloadAvailable() const;
    virtual void reset();
    // The payload's bytes, read without moving; call once it is available.
    // From a QBuffer they are not copied: look at them before reading on.
    virtual QByteArray peekPayload() const;

private:
    // readHeader over a buffer's bytes, read in one look.
    void readHeaderFromBuffer(const char* pBytes);

    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
    TSessiondumpPacketInfo m_Info;
};

class TSessiondumpMessageReader
{
public:
    explicit TSessiondumpMessageReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader);
    virtual ~TSessiondumpMessageReader();

    virtual bool isHeaderRead() const;
    // No availability check: the packet's whole payload is there.
    virtual void readHeader();
    virtual TSessiondumpMessageInfo getInfo() const;
    virtual void skipToEnd();
    virtual bool isAtStart() const;
    virtual bool isAtEnd() const;
    virtual bool isAfterTypeByte() const;
    virtual void reset();
    // The message bytes from the record's start, or nothing without a header.
    virtual QByteArray readRawBytes();

private:
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
    TSessiondumpMessageInfo m_Info;
};

class TSessiondumpReader
{
public:
    enum EState {
        Closed = 0,
        Open = 1,
        MetadataLoaded = 2
    };

    TSessiondumpReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader,
                       std::shared_ptr<TSessiondumpFactory> pFactory);
    virtual ~TSessiondumpReader();

    virtual void open();
    virtual void close();
    virtual bool isAtEnd() const;
    virtual int getState() const;
    // Opens a closed reader and reads what has arrived of the header.
    virtual TSessiondumpMetadata getMetadata();
    virtual std::shared_ptr<TSessiondumpMetadataReader> getMetadataReader() const;
    virtual std::shared_ptr<TSessiondumpPacketReader> getPacketReader() const;
    virtual std::shared_ptr<TSessiondumpMessageReader> getMessageReader() const;

private:
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
    std::shared_ptr<TSessiondumpFactory> m_pFactory;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    int m_State = Closed;
};

} // namespace orvan::sessiondump
