// Appearances data from outside: whatever the bytes, parsing and
// postprocessing either finish or throw one of the exceptions the manager is
// documented to let through, and every type they leave can be read.
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetypespritesheetmapping.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "sprites/spritesheetmetadata.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

using namespace orvan::appearances;

namespace {

std::shared_ptr<orvan::sprites::TSpritesheetsMetadataManager> makeMetadata()
{
    // Every sprite type, an unknown one, and gaps between the ranges.
    auto pMetadata = std::make_shared<orvan::sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet({QStringLiteral("a"), 1, 144, 0});
    pMetadata->addSpritesheet({QStringLiteral("b"), 200, 271, 1});
    pMetadata->addSpritesheet({QStringLiteral("c"), 300, 371, 2});
    pMetadata->addSpritesheet({QStringLiteral("d"), 400, 435, 3});
    pMetadata->addSpritesheet({QStringLiteral("e"), 500, 599, 9});
    pMetadata->addSpritesheet({QStringLiteral("f"), 1000, 100000, 0});
    return pMetadata;
}

void readEverything(const TAppearancesManager& manager)
{
    static const auto pRandom = std::make_shared<shared::TRandomNumberGenerator>(1);
    const auto pMapping = manager.getAppearanceTypeSpritesheetMapping();
    manager.forEachAppearanceType([&](const TAppearanceType& type) {
        (void)pMapping->getSpritesheetIDsOfAppearanceType(type);
        for (const auto& [group, layout] : type.frameGroups()) {
            (void)type.frameGroup(group);
            for (const std::uint64_t direction :
                 {std::uint64_t{0}, std::uint64_t{layout.patternWidth()}, std::uint64_t{layout.patternWidth()} - 1})
                (void)layout.boundingBox(direction);
            (void)layout.sprite(layout.patternWidth(), 0, 0, 0, 0);
            (void)layout.spritesOfAllPhases(0, 0, 0);
            const auto& phases = layout.animation().m_Phases;
            for (std::size_t phase = 0; phase < phases.size() && phase < 64; ++phase)
                (void)layout.animation().phaseDuration(phase, pRandom);
        }
        (void)type.npcTradeData();
        return true;
    });
    (void)manager.getMarketAppearanceTypes();
    (void)manager.getCyclopediaAppearanceTypes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.appearances.*=false"));
        return true;
    }();
    (void)quiet;
    static const auto pMetadata = makeMetadata();
    if (size > (1U << 24))
        return 0;
    TAppearancesManager manager;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    try {
        manager.parseAppearances(bytes, pMetadata);
        manager.postprocessAppearances(*pMetadata);
    } catch (const std::runtime_error&) {
        // "unhandled enum value" for a market vocation outside 0 to 4.
    } catch (const std::invalid_argument&) {
        // Overlapping classes, or no effect 13 for outfit 0.
    } catch (const std::out_of_range&) {
        // A former object type that names no object.
    }
    readEverything(manager);
    return 0;
}
