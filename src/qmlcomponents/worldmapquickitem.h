// The item that shows the map ("WorldMap"): at every frame it turns the
// render provider's draw records into sprite commands under a camera that
// places the map in the view. It lives with the QML types; the name stays in
// the world map's namespace.
#pragma once

#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"

#include <memory>

namespace orvan::renderer {
class TWorldMapCamera;
class TWorldMapCameraViewport;
} // namespace orvan::renderer

namespace orvan::worldmap {

class TWorldMapRenderProvider;
class TWorldMapViewport;

class TWorldMapQuickItem : public qmlcomponents::TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(float renderScaleFactor READ renderScaleFactor WRITE setRenderScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
                   smoothTextureFilteringChanged)

public:
    explicit TWorldMapQuickItem(QQuickItem* pParent = nullptr);
    ~TWorldMapQuickItem() override;

    // The main map view's wiring; ready when all three are present.
    void setRenderProviderViewportAndCamera(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                            std::shared_ptr<TWorldMapViewport> pViewport,
                                            std::shared_ptr<renderer::TWorldMapCamera> pSessionCamera);
    // A picture of a world of its own (the house preview), placed by the
    // camera viewport's matrix and zoom; ready when both are present.
    void setRenderProviderAndCameraViewport(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                            std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport);
    bool isReady() const { return m_Ready; }

    float renderScaleFactor() const { return m_RenderScaleFactor; }
    void setRenderScaleFactor(float scaleFactor);
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth);
    const std::shared_ptr<renderer::TWorldMapCamera>& ownCamera() const { return m_pOwnCamera; }

    const renderer::TScenegraphDrawCommandPointer& buildDrawCommands() override;

signals:
    void scaleFactorChanged();
    void smoothTextureFilteringChanged();

private:
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pSessionCamera;
    std::shared_ptr<renderer::TWorldMapCameraViewport> m_pCameraViewport;
    bool m_Ready = false;
    renderer::TScenegraphDrawCommandPointer m_pDrawCommands;
    float m_RenderScaleFactor = 1.0f;
    bool m_SmoothTextureFiltering = false;
    std::shared_ptr<renderer::TWorldMapCamera> m_pOwnCamera;
};

} // namespace orvan::worldmap
