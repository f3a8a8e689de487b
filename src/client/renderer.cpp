#include "client/renderer.h"

#include "client/clientlogging.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace orvan::client {

using orvan::config::EQtRenderer;

namespace {

bool isSoftwareRasteriser(const QByteArray& rendererName)
{
    const QByteArray name = rendererName.toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer");
}

} // namespace

std::optional<quint32> supportedRendererMaskOverride()
{
    if (!qEnvironmentVariableIsSet(supportedRendererMaskEnvironmentVariable))
        return std::nullopt;
    bool ok = false;
    const quint32 mask = qEnvironmentVariable(supportedRendererMaskEnvironmentVariable).trimmed().toUInt(&ok, 0);
    if (!ok) {
        qCWarning(lcRenderer) << "Ignoring" << supportedRendererMaskEnvironmentVariable << "that is not a number:"
                              << qEnvironmentVariable(supportedRendererMaskEnvironmentVariable);
        return std::nullopt;
    }
    return mask;
}

quint32 probeSupportedRendererMask()
{
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create()) {
        qCInfo(lcRenderer) << "No OpenGL context can be created; only the software renderer is available.";
        return 0;
    }
    if (context.isOpenGLES()) {
        qCInfo(lcRenderer) << "The platform offers OpenGL ES only; it is not used as desktop OpenGL.";
        return 0;
    }
    quint32 mask = rendererMaskDesktopOpenGL;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (surface.isValid() && context.makeCurrent(&surface)) {
        const auto* pName = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
        const QByteArray name(pName != nullptr ? pName : "");
        if (isSoftwareRasteriser(name))
            mask |= rendererMaskSoftwareOpenGL;
        qCInfo(lcRenderer) << "OpenGL renderer:" << name;
        context.doneCurrent();
    }
    return mask;
}

EQtRenderer chooseRenderer(EQtRenderer option)
{
    if (option != EQtRenderer::Automatic)
        return option;
    const EQtRenderer taken =
        orvan::config::isRendererSupported(EQtRenderer::OpenGL) ? EQtRenderer::OpenGL : EQtRenderer::AngleV1;
    return orvan::config::isRendererSupported(taken) ? taken : EQtRenderer::Software;
}

void applyRenderer(EQtRenderer renderer)
{
    switch (renderer) {
    case EQtRenderer::OpenGL:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
        break;
    case EQtRenderer::OpenGLEmulator:
        // The platform picks its OpenGL driver when the application starts,
        // so here only child processes and a driver loaded later take the
        // software rasteriser.
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
        qCInfo(lcRenderer) << "Software OpenGL asked for; it takes effect where the driver is not loaded yet.";
        break;
    case EQtRenderer::Software:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        break;
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleCurrent:
        qCInfo(lcRenderer) << "There are no ANGLE libraries on this platform; the platform's OpenGL stays in use."
                           << "ANGLE folder:"
                           << (renderer == EQtRenderer::AngleV1 ? angleV1DirectoryPath()
                                                                : orvan::shared::angleDirectory(false).canonicalPath());
        break;
    case EQtRenderer::Automatic:
        break;
    }
}

QString angleV1DirectoryPath()
{
    return orvan::shared::angleDirectory(true).canonicalPath();
}

} // namespace orvan::client
