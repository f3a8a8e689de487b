/*
 * Turns the protobuf description of a frame group into a layout and answers questions about it.
 * createSpritesInfo first has createSprites place each sprite id in its sheet, then fills in the
 * animation, the bounding boxes and the pattern sizes. The readers work on one flat sprite list:
 * patternProduct gives the sprites per phase, phaseCount divides the list by it, and sprite turns
 * a position into an index. Pattern sizes are taken from the message unchecked, so this arithmetic
 * detects 64-bit overflow instead of wrapping round to a wrong but valid index.
 */
#include "appearances/appearancetypespritesinfo.h"

#include "appearances/appearanceslogging.h"

#include "protobuf/assets/appearances.pb.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sprites/sprite.h"
#include "sprites/spritesheetmetadata.h"

#include <QSize>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace orvan::appearances {

namespace pa = ::orvan::protobuf::appearances;

namespace {

// Divided by the sprite width to give the sprites per row: 12 for a width of 32, 6 for 64.
constexpr std::uint32_t spritesheetSide = 384;
// As a divisor this exceeds any real sprite count, so phaseCount yields 0 for an overflowing
// pattern.
constexpr std::uint64_t productOverflow = std::numeric_limits<std::uint64_t>::max();

// a × b, or nullopt when the product leaves 64 bits.
std::optional<std::uint64_t> multiply(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        return std::nullopt;
    return result;
}

// Computes a × b + c. An empty a stays empty, so calls can be chained and the result tested once
// at the end.
std::optional<std::uint64_t> multiplyAdd(std::optional<std::uint64_t> a, std::uint64_t b, std::uint64_t c)
{
    if (!a)
        return std::nullopt;
    const auto product = multiply(*a, b);
    std::uint64_t result = 0;
    if (!product || __builtin_add_overflow(*product, c, &result))
        return std::nullopt;
    return result;
}

// One record shared by all callers, so filling a missing sprite costs no allocation.
const sprites::TSpriteFromSpritesheetInfoPointer& defaultSpriteRecord()
{
    static const sprites::TSpriteFromSpritesheetInfoPointer pRecord =
        std::make_shared<const sprites::TSpriteFromSpritesheetInfo>();
    return pRecord;
}

// Takes the first sprite as the measure for the whole group; an empty list or a null first record
// gives the caller's fallback.
QSize firstSpriteSize(const std::vector<sprites::TSpriteFromSpritesheetInfoPointer>& sprites, const QSize& fallback)
{
    if (sprites.empty() || !sprites.front())
        return fallback;
    return {sprites.front()->m_Width, sprites.front()->m_Height};
}

// The box as a rectangle when its edges, computed in 64 bits, stay inside
// the int range a rectangle stores them in (right and bottom are exclusive
// here: QRect computes x + width before taking one off).
std::optional<QRect> boxInIntRange(const pa::Box& box)
{
    constexpr std::int64_t intMaximum = std::numeric_limits<int>::max();
    const std::int64_t x = box.x();
    const std::int64_t y = box.y();
    // Adding in 64 bits keeps the sum exact: x = 2147483640 with width 10 gives 2147483650, which
    // is above the int maximum and is refused, where an int sum would overflow.
    const std::int64_t right = x + static_cast<std::int64_t>(box.width());
    const std::int64_t bottom = y + static_cast<std::int64_t>(box.height());
    if (x > intMaximum || y > intMaximum || right > intMaximum || bottom > intMaximum)
        return std::nullopt;
    return QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(box.width()),
                 static_cast<int>(box.height()));
}

} // namespace

// The generator is needed only when the phase really varies; for fixed durations or equal bounds
// it is never touched and may be null. The index is checked by at() before anything else.
std::int64_t TFrameGroupAnimation::phaseDuration(std::size_t phaseIndex,
                                                 const std::shared_ptr<::shared::TRandomNumberGenerator>& pRandom) const
{
    const auto& [minimum, maximum] = m_Phases.at(phaseIndex);
    if (m_FixedPhaseDurations || minimum == maximum)
        return minimum;
    Q_ASSERT(pRandom);
    // A phase from the file may give its bounds the wrong way round; the
    // random source requires them in order.
    const auto low = static_cast<long long>(std::min(minimum, maximum));
    const auto high = static_cast<long long>(std::max(minimum, maximum));
    return pRandom->getRandomNumber(low, high);
}

// Keeps both totals in step with the phase list; code that appends to m_Phases directly has to do
// the same. Adding 100 and then 250 to an empty animation makes both totals 350. Equal bounds make
// phaseDuration return exactly this value, whatever the fixed flag says.
void TFrameGroupAnimation::addPhase(std::int64_t duration)
{
    m_Phases.emplace_back(duration, duration);
    m_TotalMinimumDuration += duration;
    m_TotalMaximumDuration += duration;
}

// Compares every field, including the loop count where the loop type gives it no meaning: two
// infinite animations with different counts are unequal.
bool TFrameGroupAnimation::operator==(const TFrameGroupAnimation& other) const
{
    return m_Phases == other.m_Phases && m_LoopType == other.m_LoopType && m_LoopCount == other.m_LoopCount &&
           m_DefaultStartPhase == other.m_DefaultStartPhase && m_RandomStartPhase == other.m_RandomStartPhase &&
           m_Synchronised == other.m_Synchronised && m_FixedPhaseDurations == other.m_FixedPhaseDurations &&
           m_TotalMinimumDuration == other.m_TotalMinimumDuration &&
           m_TotalMaximumDuration == other.m_TotalMaximumDuration;
}

// Leaves the padding with a default box off, so a direction without a stored box gets a box the
// size of the first sprite.
TAppearanceTypeSpritesInfo::TAppearanceTypeSpritesInfo(std::uint32_t patternWidth, std::uint32_t patternHeight,
                                                       std::uint32_t patternDepth, std::uint32_t layers,
                                                       std::vector<QRect> boundingBoxes,
                                                       std::vector<sprites::TSpriteFromSpritesheetInfoPointer> sprites,
                                                       bool isAnimated, bool isOpaque, TFrameGroupAnimation animation)
    : m_PatternWidth(patternWidth)
    , m_PatternHeight(patternHeight)
    , m_PatternDepth(patternDepth)
    , m_Layers(layers)
    , m_BoundingBoxes(std::move(boundingBoxes))
    , m_Sprites(std::move(sprites))
    , m_IsAnimated(isAnimated)
    , m_IsOpaque(isOpaque)
    , m_Animation(std::move(animation))
{
}

// Built on the first call and kept until the program ends, so the reference can be held. One
// sprite over a product of 1 makes exactly one phase.
const TAppearanceTypeSpritesInfo& TAppearanceTypeSpritesInfo::fallback()
{
    static const TAppearanceTypeSpritesInfo layout(
        1, 1, 1, 1, {},
        {std::make_shared<const sprites::TSpriteFromSpritesheetInfo>(0, QString(), QRect(0, 0, 0, 0), false)}, false,
        false, TFrameGroupAnimation());
    return layout;
}

// Width × height always fits, since both are 32-bit values; only depth and layers can overflow.
// Once that has happened the rest is skipped, so a later zero does not bring the product back to
// 0. phaseCount returns 0 in either case.
std::uint64_t TAppearanceTypeSpritesInfo::patternProduct() const
{
    auto product = multiply(m_PatternWidth, m_PatternHeight);
    if (product)
        product = multiply(*product, m_PatternDepth);
    if (product)
        product = multiply(*product, m_Layers);
    return product.value_or(productOverflow);
}

std::uint64_t TAppearanceTypeSpritesInfo::phaseCount() const
{
    const std::uint64_t product = patternProduct();
    // The zero test prevents a division by zero. The division drops an incomplete last phase: 10
    // sprites with a product of 4 make 2 phases, and the last two sprites are not counted.
    return product == 0 ? 0 : m_Sprites.size() / product;
}

// Layer varies fastest, then x, y, z and phase. With width 2, height 1, depth 1 and 2 layers,
// phase 3, x 1, layer 1 runs through 3, 3, 7 and ends at 15. Only the final index is checked, not
// each coordinate: at width 2, x = 2 in row 0 finds the same sprite as x = 0 in row 1. Callers
// must keep coordinates inside the pattern.
sprites::TSpriteFromSpritesheetInfoPointer TAppearanceTypeSpritesInfo::sprite(std::uint32_t x, std::uint32_t y,
                                                                              std::uint32_t z, std::uint32_t layer,
                                                                              std::uint64_t phase) const
{
    // An index that does not fit in 64 bits is beyond every sprite list.
    auto index = multiplyAdd(phase, m_PatternDepth, z);
    index = multiplyAdd(index, m_PatternHeight, y);
    index = multiplyAdd(index, m_PatternWidth, x);
    index = multiplyAdd(index, m_Layers, layer);
    if (!index || *index >= m_Sprites.size())
        return {};
    return m_Sprites[*index];
}

std::vector<sprites::TSpriteFromSpritesheetInfoPointer>
TAppearanceTypeSpritesInfo::spritesOfAllPhases(std::uint32_t x, std::uint32_t y, std::uint32_t z) const
{
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> result;
    const std::uint64_t phases = phaseCount();
    // The product is at least 1 whenever there are phases, so this never reserves more than the
    // number of sprites.
    result.reserve(phases);
    for (std::uint64_t phase = 0; phase < phases; ++phase) {
        auto pSprite = sprite(x, y, z, 0, phase);
        // Covers both an index past the list and a null record stored in it, so the result has one
        // non-null entry per phase.
        result.push_back(pSprite ? std::move(pSprite) : defaultSpriteRecord());
    }
    return result;
}

std::uint64_t TAppearanceTypeSpritesInfo::boundingBoxCount() const
{
    const std::uint64_t stored = m_BoundingBoxes.size();
    // With padding, one stored box and a pattern width of 4 count as 4; five stored boxes still
    // count as 5.
    return m_PadsWithDefaultBox ? std::max<std::uint64_t>(stored, m_PatternWidth) : stored;
}

QRect TAppearanceTypeSpritesInfo::boundingBox(std::uint64_t direction) const
{
    // A stored box wins even for a direction at or beyond the pattern width.
    if (direction < m_BoundingBoxes.size())
        return m_BoundingBoxes[direction];
    if (m_PadsWithDefaultBox && direction < m_PatternWidth)
        return m_DefaultBoundingBox;
    return QRect(QPoint(0, 0), firstSpriteSize(m_Sprites, QSize(32, 32)));
}

bool TAppearanceTypeSpritesInfo::operator==(const TAppearanceTypeSpritesInfo& other) const
{
    // Records are compared by content, because layouts built separately hold different pointers to
    // equal sprites. Identical pointers, including two nulls, skip that comparison; a null never
    // equals a record.
    const auto sameSprite = [](const auto& pA, const auto& pB) { return pA == pB || (pA && pB && *pA == *pB); };
    // The default box counts only when padding is on, since boundingBox does not read it
    // otherwise. The sprite comparison is given both ends, so lists of different lengths are
    // unequal.
    return m_PatternWidth == other.m_PatternWidth && m_PatternHeight == other.m_PatternHeight &&
           m_PatternDepth == other.m_PatternDepth && m_Layers == other.m_Layers &&
           m_BoundingBoxes == other.m_BoundingBoxes &&
           std::equal(m_Sprites.begin(), m_Sprites.end(), other.m_Sprites.begin(), other.m_Sprites.end(), sameSprite) &&
           m_IsAnimated == other.m_IsAnimated && m_IsOpaque == other.m_IsOpaque && m_Animation == other.m_Animation &&
           m_PadsWithDefaultBox == other.m_PadsWithDefaultBox &&
           (!m_PadsWithDefaultBox || m_DefaultBoundingBox == other.m_DefaultBoundingBox);
}

// Yields one pointer per id, in message order, because sprite() finds records by position alone.
// An id without a place in a sheet still gets a record; leaving it out would shift every later
// sprite.
std::vector<sprites::TSpriteFromSpritesheetInfoPointer>
createSprites(const pa::SpriteInfo& spriteInfo, const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata)
{
    Q_ASSERT(pMetadata);
    const auto count = static_cast<std::size_t>(spriteInfo.sprite_id_size());
    const bool isOpaque = spriteInfo.is_opaque();
    // The sprites of a frame group mostly lie in one sheet.
    sprites::TSpritesheetMetadata sheet;
    // Keeps the default-constructed metadata from being consulted before the first lookup.
    bool haveSheet = false;
    const auto recordOf = [&](std::uint32_t spriteID) {
        // The sheet found last is reused until an id falls outside it, so a run of ids in one
        // sheet needs a single lookup. An id the returned sheet does not hold is looked up again
        // each time.
        if (!haveSheet || !sheet.holds(spriteID)) {
            sheet = pMetadata->getSpritesheetMetadataOfSprite(spriteID);
            haveSheet = true;
        }
        const QSize size = sprites::spriteSizeOfSpriteType(sheet.m_SpriteType);
        QRect rect(0, 0, 0, 0);
        // An id the sheet does not hold (one in a gap between sheets, or in
        // none) has no place in it, and a row whose rectangle leaves the int
        // range is no place either: both keep the empty rectangle.
        if (size.width() > 0 && sheet.holds(spriteID)) {
            const auto width = static_cast<std::uint64_t>(size.width());
            const auto height = static_cast<std::uint64_t>(size.height());
            // Sprites fill the sheet row by row. In a sheet of 32 × 32 sprites starting at id 100,
            // id 127 has offset 27: with 12 per row that is column 3, row 2, so x = 96 and y = 64.
            const std::uint64_t perRow = spritesheetSide / width;
            const std::uint64_t offset = spriteID - sheet.m_FirstSpriteID;
            const std::uint64_t x = (offset % perRow) * width;
            const std::uint64_t y = (offset / perRow) * height;
            if (y + height <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                rect = QRect(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), size.width(), size.height());
        }
        return sprites::TSpriteFromSpritesheetInfo(spriteID, sheet.m_SpritesheetID, rect, isOpaque);
    };
    // A single record is its own block.
    if (count == 1)
        return {std::make_shared<const sprites::TSpriteFromSpritesheetInfo>(recordOf(spriteInfo.sprite_id(0)))};
    // The records of a frame group lie in one block, shared by the pointers
    // to them: two allocations per group, not one per sprite.
    auto pRecords = std::make_shared<std::vector<sprites::TSpriteFromSpritesheetInfo>>();
    pRecords->reserve(count);
    for (const std::uint32_t spriteID : spriteInfo.sprite_id())
        pRecords->push_back(recordOf(spriteID));
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> result;
    result.reserve(count);
    // Each pointer addresses one record but owns the whole block, so a single sprite still in use
    // keeps all records of its group alive. The pointers are made only after the block is full,
    // and the loop must go by reference: the address of a copy would dangle.
    for (const sprites::TSpriteFromSpritesheetInfo& record : *pRecords)
        result.emplace_back(pRecords, &record);
    return result;
}

TAppearanceTypeSpritesInfo createSpritesInfo(const pa::SpriteInfo& spriteInfo,
                                             const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata)
{
    TAppearanceTypeSpritesInfo layout;
    // Has to come first, as the default box below is measured from the first sprite.
    layout.m_Sprites = createSprites(spriteInfo, pMetadata);

    if (spriteInfo.has_animation()) {
        const pa::SpriteAnimation& source = spriteInfo.animation();
        TFrameGroupAnimation& animation = layout.m_Animation;
        layout.m_IsAnimated = true;
        animation.m_DefaultStartPhase = source.default_start_phase();
        // A synchronised animation ignores the message's random start flag, so the two flags are
        // never both set here.
        if (source.synchronized())
            animation.m_Synchronised = true;
        else
            animation.m_RandomStartPhase = source.random_start_phase();
        // An absent loop type reads as the first declared value, ping-pong.
        switch (source.loop_type()) {
        case orvan::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED:
            animation.m_LoopType = TFrameGroupAnimation::LoopCounted;
            animation.m_LoopCount = source.loop_count();
            break;
        case orvan::protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG:
            animation.m_LoopType = TFrameGroupAnimation::LoopPingPong;
            break;
        default:
            animation.m_LoopType = TFrameGroupAnimation::LoopInfinite;
            break;
        }
        animation.m_Phases.reserve(static_cast<std::size_t>(source.sprite_phase_size()));
        for (const pa::SpritePhase& phase : source.sprite_phase()) {
            const std::int64_t minimum = phase.duration_min();
            const std::int64_t maximum = phase.duration_max();
            animation.m_Phases.emplace_back(minimum, maximum);
            animation.m_TotalMinimumDuration += minimum;
            animation.m_TotalMaximumDuration += maximum;
            // One varying phase clears the flag for the whole animation, while phases with equal
            // bounds keep their exact duration. Phases (100, 100) and (100, 300) give totals of
            // 200 and 400 and a cleared flag.
            if (minimum != maximum)
                animation.m_FixedPhaseDurations = false;
        }
    }

    QRect defaultBox(0, 0, 32, 32);
    if (spriteInfo.has_bounding_square()) {
        const QSize size = firstSpriteSize(layout.m_Sprites, QSize(64, 64));
        const std::int64_t square = spriteInfo.bounding_square();
        // The square is cut to the sprite on each axis separately and then pushed into the
        // bottom-right corner. For a 32 × 64 sprite and a square of 40 the box is 32 × 40 at (0,
        // 24).
        const auto boxWidth = static_cast<std::int32_t>(std::min<std::int64_t>(size.width(), square));
        const auto boxHeight = static_cast<std::int32_t>(std::min<std::int64_t>(size.height(), square));
        // Bottom-right pixel at (w − 1, h − 1).
        defaultBox = QRect(size.width() - boxWidth, size.height() - boxHeight, boxWidth, boxHeight);
    }
    layout.m_BoundingBoxes.reserve(static_cast<std::size_t>(spriteInfo.bounding_box_per_direction_size()));
    for (const pa::Box& box : spriteInfo.bounding_box_per_direction()) {
        const auto pRect = boxInIntRange(box);
        if (!pRect) {
            // A rectangle cannot hold such a box; the object is drawn with
            // the fallback layout rather than with a wrapped box.
            qCWarning(lcAppearancesManager).nospace()
                << "Bounding box (x " << box.x() << ", y " << box.y() << ", width " << box.width() << ", height "
                << box.height() << ") leaves the coordinate range; the frame group gets the fallback layout";
            // Drops everything gathered so far, the sprites and animation included, and returns a
            // copy of the shared layout.
            return TAppearanceTypeSpritesInfo::fallback();
        }
        layout.m_BoundingBoxes.push_back(*pRect);
    }
    // Padding is switched on only here, which is what sets a layout from the file apart from one
    // made by the constructor.
    layout.m_PadsWithDefaultBox = true;
    layout.m_DefaultBoundingBox = defaultBox;

    // These replace the member defaults of 1 with whatever the message gives. A zero is kept, and
    // then patternProduct and phaseCount are 0.
    layout.m_PatternWidth = spriteInfo.pattern_width();
    layout.m_PatternHeight = spriteInfo.pattern_height();
    layout.m_PatternDepth = spriteInfo.pattern_depth();
    layout.m_Layers = spriteInfo.layers();
    layout.m_IsOpaque = spriteInfo.is_opaque();
    return layout;
}

} // namespace orvan::appearances
