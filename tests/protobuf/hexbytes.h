/*
 * Turns byte strings into lower-case hex text and back, so that tests can compare and print
 * serialised messages as readable text.
 */
#pragma once

// Hex text <-> bytes, for comparing serialised messages with golden bytes.

#include <string>

namespace orvan::protobuf::test {

inline std::string toHex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 0x0F];
    }
    return hex;
}

inline std::string fromHex(const std::string& hex)
{
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    // An odd last digit is dropped: 0a1 gives one byte, 0x0A.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

} // namespace orvan::protobuf::test
