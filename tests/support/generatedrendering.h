// The generated small set ready to draw in a window: every sheet stored as
// the client's asset loading stores them, a sprite texture provider, the
// appearance-instance factory and the generic storages manager over the set's
// appearances, published in a QML engine as the client publishes them, and
// the set's static data installed. Expected pixels come from the set itself:
// the probe blocks spriteprobes.py reads from its appearances and manifest.
#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>

#include <memory>
#include <set>
#include <utility>

class QQmlEngine;
class QQuickWindow;

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStoragesManager;
} // namespace orvan::appearances
namespace orvan::renderer {
class TSpriteTextureProvider;
}
namespace orvan::sprites {
class TSpritesheetManager;
}

namespace orvan::test {

// The probe blocks of one type (or of a race's look) as the generator made
// them.
struct TTypeProbes
{
    QJsonObject m_Result;

    // The centre pixel (in the sprite) and the colours of every phase at a
    // pattern position "x,y,z" of a frame group; the first group when none
    // is named.
    std::pair<QPoint, std::set<QRgb>> at(const QString& cell, const QString& group = QString()) const;
    QSize size() const;
};

// kind "object", "outfit", "effect" or "race".
TTypeProbes probesOf(const QString& kind, int id);

std::shared_ptr<sprites::TSpritesheetManager> generatedSpritesheets();

class TGeneratedRendering
{
public:
    // Publishes "SpriteTextureProvider" and
    // "AppearanceInstanceGenericStorageManager" in the engine's root context.
    TGeneratedRendering(QQmlEngine& engine, QQuickWindow& window);
    ~TGeneratedRendering();

    // Empty when the set loaded.
    QString error() const;
    const std::shared_ptr<appearances::TAppearanceInstanceFactory>& factory() const { return m_pFactory; }
    appearances::TAppearanceInstanceGenericStoragesManager& storages() const { return *m_pStorages; }

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::unique_ptr<appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
};

} // namespace orvan::test
