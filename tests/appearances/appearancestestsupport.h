// Builders of appearances-file messages and the collaborators the appearance
// tests share: spritesheet metadata of a few sheets, a scripted random source
// and a capture of the appearance units' log lines.
#pragma once

#include "protobuf/assets/appearances.pb.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sprites/spritesheetmetadata.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::appearances::test {

namespace pa = ::orvan::protobuf::appearances;

// Sheets: "sheet-a" type 0 with ids 1000–1143, "sheet-b" type 3 with ids
// 2000–2035, "sheet-c" type 1 with 3000–3071, "sheet-d" type 2 with
// 4000–4071 and "sheet-x" of the unknown type 7 with 5000–5099.
std::shared_ptr<sprites::TSpritesheetsMetadataManager> makeMetadata();

// A frame group of the given pattern and sprite ids.
pa::FrameGroup* addFrameGroup(pa::Appearance& appearance, pa::FIXED_FRAME_GROUP group, std::uint32_t width,
                              std::uint32_t height, std::uint32_t depth, std::uint32_t layers,
                              const std::vector<std::uint32_t>& spriteIDs);

// An appearance with one initial frame group of one sprite of sheet-a.
pa::Appearance simpleAppearance(std::uint32_t id);

// Answers every draw with the lower bound and records the bounds asked for.
class TRecordingRandom : public ::shared::TRandomNumberGenerator
{
public:
    TRecordingRandom()
        : TRandomNumberGenerator(1)
    {
    }
    long long getRandomNumber(long long minimum, long long maximum) override
    {
        m_Bounds.emplace_back(minimum, maximum);
        return minimum;
    }
    using TRandomNumberGenerator::getRandomNumber;

    std::vector<std::pair<long long, long long>> m_Bounds;
};

// Collects the messages of the "orvan.appearances" categories while alive.
class TAppearancesLogCapture
{
public:
    TAppearancesLogCapture();
    ~TAppearancesLogCapture();
    TAppearancesLogCapture(const TAppearancesLogCapture&) = delete;
    TAppearancesLogCapture& operator=(const TAppearancesLogCapture&) = delete;

    // "critical: text" per line.
    QStringList lines() const;
};

} // namespace orvan::appearances::test
