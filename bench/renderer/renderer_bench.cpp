// Cache hits of the sprite texture provider against the same look-ups in a
// plain hash table with the same hash and equality: the provider's bookkeeping
// (the look-up key, the frame stamp, the second table it never reaches on a
// hit) should cost at most as much again as the look-up itself.
#include "appearances/appearanceinstancespriteinfo.h"
#include "config/clientoption.h"
#include "renderer/spritetextureprovider.h"
#include "spritetexturefakes.h"

#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

using namespace orvan;

namespace {

constexpr int LookupCount = 10000;

// Sprite infos of 10,000 sprites spread over sheets, as the map draws them.
std::vector<std::unique_ptr<sprites::ISpriteIdentifier>> spriteInfos()
{
    std::vector<std::unique_ptr<sprites::ISpriteIdentifier>> infos;
    infos.reserve(LookupCount);
    for (int i = 0; i < LookupCount; ++i) {
        const auto spriteID = static_cast<std::uint32_t>(1000 + i);
        const QRect rect((i % 12) * 32, ((i / 12) % 12) * 32, 32, 32);
        auto pRecord = std::make_shared<sprites::TSpriteFromSpritesheetInfo>(
            spriteID, QStringLiteral("sprites-%1.bmp").arg(i / 144), rect, false);
        infos.push_back(std::make_unique<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(std::move(pRecord),
                                                                                                QRect(0, 0, 32, 32)));
    }
    return infos;
}

// Everything resolves to one small sprite.
class TOneSpriteResolver : public test::TFakeSpriteResolver
{
public:
    TOneSpriteResolver()
        : m_pSprite(add(QStringLiteral("one"), QSize(32, 32)))
    {
    }
    std::shared_ptr<sprites::TSprite> resolveSprite(const sprites::ISpriteIdentifier&) override { return m_pSprite; }

private:
    std::shared_ptr<sprites::TSprite> m_pSprite;
};

// Copies of the keys, so that no look-up can succeed by address.
std::vector<std::unique_ptr<sprites::ISpriteIdentifier>>
copiesOf(const std::vector<std::unique_ptr<sprites::ISpriteIdentifier>>& keys)
{
    std::vector<std::unique_ptr<sprites::ISpriteIdentifier>> copies;
    for (const auto& pKey : keys)
        copies.push_back(pKey->clone());
    return copies;
}

void BM_ProviderHits(benchmark::State& state)
{
    config::setActiveRenderer(config::EQtRenderer::Software);
    renderer::TSpriteTextureProvider provider(nullptr, std::make_shared<TOneSpriteResolver>(),
                                              std::make_shared<test::TFakeTextureCreator>());
    const auto keys = spriteInfos();
    for (const auto& pKey : keys)
        provider.getTexture(*pKey);
    if (provider.cache().m_StrongTable.size() != keys.size()) {
        state.SkipWithError("not every texture was cached");
        return;
    }
    const auto lookups = copiesOf(keys);
    for (auto _ : state) {
        for (const auto& pLookup : lookups) {
            std::shared_ptr<renderer::TSpriteTexture> pTexture = provider.getTexture(*pLookup);
            benchmark::DoNotOptimize(pTexture);
        }
    }
    state.SetItemsProcessed(state.iterations() * LookupCount);
}
BENCHMARK(BM_ProviderHits)->Unit(benchmark::kMicrosecond);

void BM_PlainTableHits(benchmark::State& state)
{
    const auto keys = spriteInfos();
    std::unordered_map<const sprites::ISpriteIdentifier*, std::shared_ptr<renderer::TSpriteTexture>,
                       sprites::TSpriteIdentifierHash, sprites::TSpriteIdentifierEqual>
        table;
    table.max_load_factor(1.0f);
    table.rehash(8);
    for (const auto& pKey : keys)
        table.emplace(pKey.get(), std::make_shared<renderer::TSpriteTexture>(nullptr, QPoint(), 1.0));
    const auto lookups = copiesOf(keys);
    for (auto _ : state) {
        for (const auto& pLookup : lookups) {
            const auto it = table.find(pLookup.get());
            std::shared_ptr<renderer::TSpriteTexture> pTexture = it == table.end() ? nullptr : it->second;
            benchmark::DoNotOptimize(pTexture);
        }
    }
    state.SetItemsProcessed(state.iterations() * LookupCount);
}
BENCHMARK(BM_PlainTableHits)->Unit(benchmark::kMicrosecond);

} // namespace
