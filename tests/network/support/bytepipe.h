// A sequential in-memory device that receives bytes in pieces, like a socket:
// feed() appends and announces them through readyRead.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace orvan::testsupport {

class TBytePipe : public QIODevice
{
public:
    TBytePipe() { open(QIODevice::ReadWrite); }

    void feed(const QByteArray& bytes)
    {
        m_Pending.append(bytes);
        emit readyRead();
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Pending.size() - m_ReadOffset + QIODevice::bytesAvailable(); }

    // Everything written, for the writer's side.
    QByteArray m_Written;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, m_Pending.size() - m_ReadOffset);
        if (count > 0)
            std::memcpy(data, m_Pending.constData() + m_ReadOffset, static_cast<size_t>(count));
        m_ReadOffset += static_cast<int>(count);
        if (m_ReadOffset > 65536 && m_ReadOffset * 2 > m_Pending.size()) {
            m_Pending.remove(0, m_ReadOffset);
            m_ReadOffset = 0;
        }
        return count;
    }

    qint64 writeData(const char* data, qint64 size) override
    {
        m_Written.append(data, static_cast<int>(size));
        return size;
    }

private:
    QByteArray m_Pending;
    int m_ReadOffset = 0;
};

} // namespace orvan::testsupport
