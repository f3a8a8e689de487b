#include "shared/iodevice/iodevicebase.h"

namespace orvan::shared {

TIODeviceBase::TIODeviceBase(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> pDevice)
    : m_pDevice(std::move(pDevice))
    , m_pStream(std::make_shared<QDataStream>(m_pDevice.get()))
{
    m_pStream->setByteOrder(byteOrder);
}

TIODeviceBase::~TIODeviceBase()
{
    if (m_OpenedByMe && m_pDevice && m_pDevice->isOpen())
        m_pDevice->close();
    m_pStream.reset();
}

bool TIODeviceBase::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceBase::open(QIODevice::OpenMode mode)
{
    m_OpenedByMe = true;
    return m_pDevice->open(mode);
}

void TIODeviceBase::close()
{
    m_pDevice->close();
}

qint64 TIODeviceBase::pos() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceBase::size() const
{
    return m_pDevice->size();
}

} // namespace orvan::shared
