#include "shared/crashhandler/signalsafewriter.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace shared::crashdump {

TSignalSafeFile::TSignalSafeFile(const char* Path)
{
    do {
        m_Descriptor = ::open(Path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (m_Descriptor < 0 && errno == EINTR);
}

TSignalSafeFile::~TSignalSafeFile()
{
    close();
}

void TSignalSafeFile::write(const char* Data, std::size_t Size)
{
    if (!isGood())
        return;
    while (Size > 0) {
        const ssize_t Written = ::write(m_Descriptor, Data, Size);
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            m_bGood = false;
            return;
        }
        Data += Written;
        Size -= static_cast<std::size_t>(Written);
    }
}

void TSignalSafeFile::write(const char* Text)
{
    write(Text, std::strlen(Text));
}

void TSignalSafeFile::writeDecimal(std::uint64_t Value)
{
    char Buffer[24];
    char* pEnd = Buffer + sizeof(Buffer);
    char* p = pEnd;
    do {
        *--p = static_cast<char>('0' + Value % 10);
        Value /= 10;
    } while (Value != 0);
    write(p, static_cast<std::size_t>(pEnd - p));
}

void TSignalSafeFile::writeSignedDecimal(std::int64_t Value)
{
    if (Value < 0) {
        write("-", 1);
        writeDecimal(0 - static_cast<std::uint64_t>(Value));
    } else {
        writeDecimal(static_cast<std::uint64_t>(Value));
    }
}

void TSignalSafeFile::writeHex(std::uint64_t Value)
{
    char Buffer[18] = {'0', 'x'};
    for (int i = 0; i < 16; ++i)
        Buffer[17 - i] = "0123456789abcdef"[(Value >> (4 * i)) & 0xF];
    write(Buffer, sizeof(Buffer));
}

void TSignalSafeFile::copyFrom(const char* Path)
{
    int Source = -1;
    do {
        Source = ::open(Path, O_RDONLY | O_CLOEXEC);
    } while (Source < 0 && errno == EINTR);
    if (Source < 0)
        return;
    char Buffer[4096];
    for (;;) {
        const ssize_t Read = ::read(Source, Buffer, sizeof(Buffer));
        if (Read < 0 && errno == EINTR)
            continue;
        if (Read <= 0)
            break;
        write(Buffer, static_cast<std::size_t>(Read));
    }
    ::close(Source);
}

bool TSignalSafeFile::close()
{
    if (m_Descriptor < 0)
        return false;
    const bool Good = m_bGood;
    ::close(m_Descriptor);
    m_Descriptor = -1;
    return Good;
}

} // namespace shared::crashdump
