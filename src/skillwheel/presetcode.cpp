/*
 * Converts a skill wheel to a shareable text code and back. Export packs the wheel into a fixed
 * 48-byte block, deflates it, encodes it as Base64 without padding and puts a vocation letter and
 * '0' in front; import undoes these steps in reverse order. Codes with two-letter initials branch
 * off to the legacy decoder, which skips inflation and reads tile points straight from the Base64
 * bytes. The functions share no mutable state, but both directions must agree on block layout,
 * vocation order, alphabet and zlib window setting, or existing codes stop loading.
 */
#include "skillwheel/presetcode.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace skillwheel {
namespace {

// The position of a character is its six-bit value, so the order must stay the inverse of
// sextetOf.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Marks an empty slot in the block. It has to stay above both limits below, since unpackWheelBlock
// recognises a missing gem by its first byte exceeding maxBasicMod.
constexpr std::uint8_t noMod = 255;
// Highest accepted indices, both inclusive.
constexpr int maxBasicMod = 48;
constexpr int maxSupremeMod = 75;
constexpr const char* invalidBase64 = "Input is not valid base64-encoded data.";

// -1 outside the accepted set, -2 for padding.
int sextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-' || c == '+')
        return 62;
    if (c == '_' || c == '/')
        return 63;
    if (c == '.' || c == '=')
        return -2;
    return -1;
}

// The caller's text ends with an open bracket that is closed here, giving for example "inflate
// failed (-3): " and then zlib's message. stream.msg may be null, which must not be appended to a
// string.
std::string zlibFailure(const char* what, int code, const z_stream& stream)
{
    return std::string(what) + std::to_string(code) + "): " + (stream.msg ? stream.msg : "");
}

std::vector<std::uint8_t> deflateRaw(const TWheelBlock& block)
{
    z_stream stream{};
    // Negative window bits select a raw stream without zlib header or checksum, which keeps the
    // code short. inflateRaw has to pass the same -15.
    const int init = deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    if (init == Z_MEM_ERROR)
        throw std::runtime_error("not enough memory for init");
    if (init != Z_OK)
        throw std::runtime_error(zlibFailure("deflateInit2 failed (", init, stream));
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete
    // and no output loop is needed.
    std::vector<std::uint8_t> output(deflateBound(&stream, block.size()));
    stream.next_in = const_cast<Bytef*>(block.data());
    stream.avail_in = static_cast<uInt>(block.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END) {
        // z_stream has no destructor, so deflateEnd must run by hand before the throw.
        const std::string text = zlibFailure("deflate failed (", result, stream);
        deflateEnd(&stream);
        throw std::runtime_error(text);
    }
    // Cuts the worst-case buffer down to the bytes actually written.
    output.resize(stream.total_out);
    const int end = deflateEnd(&stream);
    if (end != Z_OK)
        throw std::runtime_error(zlibFailure("deflateEnd failed (", end, stream));
    return output;
}

// Inflates into exactly one block. A stream that is corrupt, inflates to more
// or fewer than 48 bytes, or carries bytes after its end gives nothing.
std::optional<TWheelBlock> inflateRaw(const std::vector<std::uint8_t>& input)
{
    z_stream stream{};
    const int init = inflateInit2(&stream, -15);
    if (init != Z_OK)
        throw std::runtime_error(zlibFailure("inflateInit2 failed (", init, stream));
    TWheelBlock block{};
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = block.data();
    stream.avail_out = static_cast<uInt>(block.size());
    const int result = inflate(&stream, Z_FINISH);
    // The output buffer is the block itself, so its remaining space checks the length: a 47-byte
    // result leaves avail_out at 1, while a 49-byte one cannot reach Z_STREAM_END. Left-over
    // avail_in means trailing bytes.
    const bool complete = result == Z_STREAM_END && stream.avail_in == 0 && stream.avail_out == 0;
    const std::string failure = zlibFailure("inflate failed (", result, stream);
    inflateEnd(&stream);
    // Data and buffer errors come from the input and end as an empty result. Other codes, such as
    // lack of memory, are not the code's fault and throw.
    if (result != Z_STREAM_END && result != Z_DATA_ERROR && result != Z_BUF_ERROR)
        throw std::runtime_error(failure);
    if (!complete)
        return std::nullopt;
    return block;
}

// The numbers must match the order of the letters array in exportPresetCode and of the initials in
// decodeLegacyPresetCode.
int vocationOfLetter(char letter)
{
    switch (letter) {
    case 'K':
        return 0;
    case 'P':
        return 1;
    case 'S':
        return 2;
    case 'D':
        return 3;
    default:
        return -1;
    }
}

bool startsWith(const std::string& text, const char* prefix)
{
    // A text shorter than the prefix compares unequal, so no length check is needed first.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

std::string encodeBase64Text(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        // Up to three bytes fill a 24-bit group from the top. The single byte 255 gives 0xFF0000,
        // whose sextets 63 and 48 become "_w", followed by two dots.
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (left > 1)
            group |= std::uint32_t{bytes[i + 1]} << 8;
        if (left > 2)
            group |= bytes[i + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += left > 1 ? alphabet[(group >> 6) & 63] : '.';
        text += left > 2 ? alphabet[group & 63] : '.';
    }
    return text;
}

std::vector<std::uint8_t> decodeBase64Text(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // Positions past the end of the text count as padding, so an unpadded final group decodes
        // like a padded one.
        int sextets[4] = {-2, -2, -2, -2};
        const std::size_t length = std::min<std::size_t>(4, text.size() - i);
        for (std::size_t k = 0; k < length; ++k) {
            sextets[k] = sextetOf(text[i + k]);
            if (sextets[k] == -1)
                throw std::runtime_error(invalidBase64);
        }
        // Padding only ends a group, and a group needs two characters for
        // its first byte.
        if (sextets[0] < 0 || sextets[1] < 0 || (sextets[2] < 0 && sextets[3] >= 0))
            throw std::runtime_error(invalidBase64);
        // Padding is -2 and is raised to zero bits before shifting. "_w" gives 63 and 48, thus
        // 0xFF0000, and only the byte 255 is stored.
        const std::uint32_t group = (std::uint32_t(sextets[0]) << 18) | (std::uint32_t(sextets[1]) << 12) |
                                    (std::uint32_t(std::max(sextets[2], 0)) << 6) |
                                    std::uint32_t(std::max(sextets[3], 0));
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (sextets[2] >= 0)
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (sextets[3] >= 0)
            bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

TWheelBlock packWheelBlock(const TSkillWheel& wheel)
{
    TWheelBlock block{};
    // One byte per tile, so points survive a round trip only within 0 to 255.
    for (int tile = 0; tile < tileCount; ++tile)
        block[tile] = static_cast<std::uint8_t>(wheel.grid.points[tile]);
    for (int domain = 0; domain < domainCount; ++domain) {
        // Three bytes per domain follow the tiles: basic, second basic and supreme mod. A domain
        // without a gem is written as 255, 255, 255.
        std::uint8_t* triple = block.data() + tileCount + 3 * domain;
        const auto& gem = wheel.gems[domain];
        triple[0] = gem ? static_cast<std::uint8_t>(gem->basicMod) : noMod;
        triple[1] = gem && gem->secondBasicMod ? static_cast<std::uint8_t>(*gem->secondBasicMod) : noMod;
        triple[2] = gem && gem->supremeMod ? static_cast<std::uint8_t>(*gem->supremeMod) : noMod;
    }
    return block;
}

TSkillWheel unpackWheelBlock(const TWheelBlock& block, int vocation)
{
    TSkillWheel wheel = emptySkillWheel(vocation);
    for (int tile = 0; tile < tileCount; ++tile)
        wheel.grid.points[tile] = block[tile];
    for (int domain = 0; domain < domainCount; ++domain) {
        const std::uint8_t* triple = block.data() + tileCount + 3 * domain;
        const int basic = triple[0];
        const int second = triple[1];
        const int supreme = triple[2];
        // Also catches the 255 of an empty domain, which keeps what emptySkillWheel put there.
        if (basic > maxBasicMod)
            continue;
        if (second != noMod && second > maxBasicMod)
            continue;
        if (supreme != noMod && supreme > maxSupremeMod)
            continue;
        // A supreme mod requires a second basic mod: 5, 255, 10 is dropped, while 5, 12, 255 is a
        // valid gem with two basic mods.
        if (supreme != noMod && second == noMod)
            continue;
        gems::TInventoryGem gem;
        // The block stores no gem id, so the domain index takes its place and ids stay distinct
        // within the wheel.
        gem.id = static_cast<std::uint8_t>(domain);
        gem.domain = domain;
        gem.basicMod = basic;
        if (second != noMod)
            gem.secondBasicMod = second;
        if (supreme != noMod)
            gem.supremeMod = supreme;
        wheel.gems[domain] = gem;
    }
    return wheel;
}

std::string exportPresetCode(const TSkillWheel& wheel)
{
    static constexpr char letters[] = {'K', 'P', 'S', 'D'};
    // Must precede the lookup in letters, which has no bounds check of its own.
    if (wheel.vocation < 0 || wheel.vocation > 3)
        throw std::runtime_error("unhandled vocation");
    const TWheelBlock block = packWheelBlock(wheel);
    std::string text = encodeBase64Text(deflateRaw(block));
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return std::string{letters[wheel.vocation], '0'} + text;
}

std::optional<TSkillWheel> importPresetCode(const std::string& text)
{
    // Legacy initials begin with E, M or R and current codes with K, P, S or D, so the two forms
    // cannot be confused.
    if (startsWith(text, "EK") || startsWith(text, "ED") || startsWith(text, "MS") || startsWith(text, "RP")) {
        try {
            return decodeLegacyPresetCode(text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (text.size() < 2)
        return std::nullopt;
    const int vocation = vocationOfLetter(text[0]);
    if (vocation < 0 || text[1] != '0')
        return std::nullopt;
    std::string body = text.substr(2);
    // Restores the dots that export stripped: a body of 6 characters gets two, one of 8 gets none.
    // A remainder of one gets three and is then refused by decodeBase64Text.
    body.append((4 - body.size() % 4) % 4, '.');
    std::vector<std::uint8_t> compressed;
    try {
        compressed = decodeBase64Text(body);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    // Stands outside the try block, so a zlib failure unrelated to the input reaches the caller as
    // an exception.
    const std::optional<TWheelBlock> block = inflateRaw(compressed);
    if (!block)
        return std::nullopt;
    return unpackWheelBlock(*block, vocation);
}

TSkillWheel decodeLegacyPresetCode(const std::string& text)
{
    // The length is checked before line breaks are removed, so they count towards the 50.
    if (text.size() != 50)
        throw std::invalid_argument("Export code must be exactly 50 characters long.");
    static constexpr const char* initials[] = {"EK", "RP", "MS", "ED"};
    int vocation = -1;
    for (int v = 0; v < 4; ++v)
        if (startsWith(text, initials[v]))
            vocation = v;
    if (vocation < 0)
        throw std::invalid_argument("Export code does not start with any valid vocation initials.");
    std::string body = text.substr(2);
    // sextetOf does not accept a line break, so it would otherwise make the decoding fail.
    body.erase(std::remove(body.begin(), body.end(), '\n'), body.end());
    std::vector<std::uint8_t> bytes;
    try {
        bytes = decodeBase64Text(body);
    } catch (const std::runtime_error& error) {
        // Changes the exception type to the one this function promises for every malformed code.
        throw std::invalid_argument(error.what());
    }
    TSkillWheel wheel = emptySkillWheel(vocation);
    // 48 characters without padding yield 36 bytes. With fewer bytes, the remaining tiles keep the
    // values from emptySkillWheel.
    for (std::size_t tile = 0; tile < bytes.size() && tile < tileCount; ++tile)
        wheel.grid.points[tile] = bytes[tile];
    return wheel;
}

} // namespace skillwheel
