// Stand-ins for the texture provider's collaborators: a texture that only has
// a size and an atlas flag, a creator that makes such textures, and a
// resolver that hands out prepared sprites by sheet name.
#pragma once

#include "renderer/spriteresolver.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"

#include <QImage>
#include <QSGTexture>

#include <map>
#include <memory>

namespace orvan::test {

class TFakeSceneGraphTexture : public QSGTexture
{
public:
    TFakeSceneGraphTexture(const QSize& size, bool isAtlas)
        : m_Size(size)
        , m_IsAtlas(isAtlas)
    {
    }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return m_Size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    bool isAtlasTexture() const override { return m_IsAtlas; }
    void bind() override {}

private:
    QSize m_Size;
    bool m_IsAtlas;
};

// Atlas requests get atlas textures until the atlas is declared full.
class TFakeTextureCreator : public sprites::TQtTextureAtlasTextureCreator
{
public:
    TFakeTextureCreator()
        : TQtTextureAtlasTextureCreator(nullptr)
    {
    }
    std::shared_ptr<QSGTexture> createTextureFromImage(const QImage& image) override
    {
        return std::make_shared<TFakeSceneGraphTexture>(image.size(), !m_AtlasFull);
    }
    std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage& image) override
    {
        return std::make_shared<TFakeSceneGraphTexture>(image.size(), false);
    }
    bool m_AtlasFull = false;
};

// Resolves TAssetSpritesheetIdentifier names to the sprites set here, and
// everything else as the real resolver does.
class TFakeSpriteResolver : public sprites::TSpriteResolver
{
public:
    TFakeSpriteResolver()
        : TSpriteResolver(nullptr, nullptr)
    {
    }
    std::shared_ptr<sprites::TSprite>
    resolveAssetSpritesheet(const sprites::TAssetSpritesheetIdentifier& identifier) override
    {
        ++m_Calls;
        const auto it = m_Sprites.find(identifier.m_SpritesheetID);
        return it == m_Sprites.end() ? nullptr : it->second;
    }
    // An opaque sprite of the size, drawn through the atlas.
    std::shared_ptr<sprites::TSprite> add(const QString& name, const QSize& size, QRgb colour = 0xff804020)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        auto pSprite = std::make_shared<sprites::TSingleSprite>(image, 1.0);
        m_Sprites[name] = pSprite;
        return pSprite;
    }

    std::map<QString, std::shared_ptr<sprites::TSprite>> m_Sprites;
    int m_Calls = 0;
};

} // namespace orvan::test
