// The device operations that the typed reader and writer share: a device kept
// alive by a shared pointer, a data stream in a fixed byte order on it, and
// closing on destruction only a device that this object opened.
#pragma once

#include <QDataStream>
#include <QIODevice>

#include <memory>

namespace orvan::shared {

class TIODeviceBase
{
public:
    TIODeviceBase(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> pDevice);
    TIODeviceBase(const TIODeviceBase&) = delete;
    TIODeviceBase& operator=(const TIODeviceBase&) = delete;
    virtual ~TIODeviceBase();

    virtual bool isOpen() const;
    // Marks the device as opened here, whatever the result.
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();
    virtual qint64 pos() const;
    virtual qint64 size() const;

    QIODevice* device() const { return m_pDevice.get(); }

protected:
    std::shared_ptr<QIODevice> m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;

private:
    bool m_OpenedByMe = false;
};

} // namespace orvan::shared
