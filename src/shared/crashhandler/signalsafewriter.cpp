/*
 * Writes bytes and numbers through bare system calls, formatting in stack buffers so that nothing
 * is allocated. The formatters and the file copy all end in the sized write, which turns into a
 * no-op after the first failure. Closing reports that remembered result.
 */
#include "shared/crashhandler/signalsafewriter.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace shared::crashdump {

TSignalSafeFile::TSignalSafeFile(const char* path)
{
    do {
        m_Descriptor = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (m_Descriptor < 0 && errno == EINTR);
}

TSignalSafeFile::~TSignalSafeFile()
{
    close();
}

void TSignalSafeFile::write(const char* data, std::size_t size)
{
    if (!isGood())
        return;
    while (size > 0) {
        const ssize_t written = ::write(m_Descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            m_bGood = false;
            return;
        }
        // One call may take only part of the bytes, so the loop goes on with the rest.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void TSignalSafeFile::write(const char* text)
{
    write(text, std::strlen(text));
}

void TSignalSafeFile::writeDecimal(std::uint64_t value)
{
    // The largest 64-bit value has 20 digits. They come out lowest first, so the buffer fills from
    // its end: 42 stores '2', then '4' before it. The loop body runs once even for 0.
    char buffer[24];
    char* pEnd = buffer + sizeof(buffer);
    char* p = pEnd;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    write(p, static_cast<std::size_t>(pEnd - p));
}

void TSignalSafeFile::writeSignedDecimal(std::int64_t value)
{
    if (value < 0) {
        write("-", 1);
        // Negating as unsigned also covers the lowest int64 value, whose positive counterpart does
        // not fit the signed type.
        writeDecimal(0 - static_cast<std::uint64_t>(value));
    } else {
        writeDecimal(static_cast<std::uint64_t>(value));
    }
}

void TSignalSafeFile::writeHex(std::uint64_t value)
{
    char buffer[18] = {'0', 'x'};
    for (int i = 0; i < 16; ++i)
        buffer[17 - i] = "0123456789abcdef"[(value >> (4 * i)) & 0xF];
    write(buffer, sizeof(buffer));
}

void TSignalSafeFile::copyFrom(const char* path)
{
    int source = -1;
    do {
        source = ::open(path, O_RDONLY | O_CLOEXEC);
    } while (source < 0 && errno == EINTR);
    if (source < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(source, buffer, sizeof(buffer));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        write(buffer, static_cast<std::size_t>(read));
    }
    ::close(source);
}

bool TSignalSafeFile::close()
{
    if (m_Descriptor < 0)
        return false;
    const bool good = m_bGood;
    ::close(m_Descriptor);
    // Makes the destructor's second close do nothing.
    m_Descriptor = -1;
    return good;
}

} // namespace shared::crashdump
