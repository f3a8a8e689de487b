// Preset codes: one skill wheel as a short text that players copy and share.
// The current form is a vocation letter, the version "0" and the 48-byte
// wheel block, raw-deflated and written in a URL-safe Base64 alphabet; the
// older 50-character form carries the tile points only.
#pragma once

#include "skillwheel/skillwheel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skillwheel {

using TWheelBlock = std::array<std::uint8_t, 48>;

// Throws std::runtime_error "unhandled vocation" for a vocation outside 0..3.
std::string exportPresetCode(const TSkillWheel& wheel);
// Never throws for a malformed code: it gives no wheel. Whether the wheel is
// acceptable (isValidSkillWheel) is the caller's decision.
std::optional<TSkillWheel> importPresetCode(const std::string& text);

TWheelBlock packWheelBlock(const TSkillWheel& wheel);
// Tile points are taken as they are; a gem with a mod outside its table is
// dropped.
TSkillWheel unpackWheelBlock(const TWheelBlock& block, int vocation);

// Throws std::invalid_argument for a wrong length, unknown initials or a
// character outside the alphabet.
TSkillWheel decodeLegacyPresetCode(const std::string& text);

// With "." padding.
std::string encodeBase64Text(const std::vector<std::uint8_t>& bytes);
// Accepts "-" or "+" for 62, "_" or "/" for 63, "." or "=" as padding; a final
// group may be two or three characters. Throws std::runtime_error "Input is
// not valid base64-encoded data." on anything else, including a group of a
// single character.
std::vector<std::uint8_t> decodeBase64Text(const std::string& text);

} // namespace skillwheel
