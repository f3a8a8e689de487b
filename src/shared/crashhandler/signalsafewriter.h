// File output that is safe inside a signal handler: only open, write and
// close on bytes prepared beforehand, and numbers formatted without the C
// library. Used to write crash dumps and their companions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace shared::crashdump {

class TSignalSafeFile
{
public:
    // Creates or truncates the file; check isOpen.
    explicit TSignalSafeFile(const char* path);
    TSignalSafeFile(const TSignalSafeFile&) = delete;
    TSignalSafeFile& operator=(const TSignalSafeFile&) = delete;
    ~TSignalSafeFile();

    [[nodiscard]] bool isOpen() const { return m_Descriptor >= 0; }
    // False once any write has failed.
    [[nodiscard]] bool isGood() const { return isOpen() && m_bGood; }
    [[nodiscard]] int descriptor() const { return m_Descriptor; }

    void write(const char* data, std::size_t size);
    void write(const char* text);
    void writeDecimal(std::uint64_t value);
    void writeSignedDecimal(std::int64_t value);
    void writeHex(std::uint64_t value);
    // Copies what a readable file such as /proc/self/maps holds.
    void copyFrom(const char* path);
    // Closes now; reports whether everything was written.
    bool close();

private:
    int m_Descriptor = -1;
    bool m_bGood = true;
};

} // namespace shared::crashdump
