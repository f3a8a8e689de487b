#include "client/renderer.h"

#include "client/clientlogging.h"
#include "config/clientoptions.h"
#include "config/clientoptionsmigration.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <exception>
#include <memory>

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
    // The application's shared context, made with the default format when
    // the process asks for shared contexts, answers as a new one would; a
    // second context took 20 to 40 ms of the start under the software
    // rasteriser.
    QOpenGLContext ownContext;
    QOpenGLContext* pContext = QOpenGLContext::globalShareContext();
    if (pContext == nullptr || !pContext->isValid()) {
        ownContext.setFormat(QSurfaceFormat::defaultFormat());
        if (!ownContext.create()) {
            qCInfo(lcRenderer) << "No OpenGL context can be created; only the software renderer is available.";
            return 0;
        }
        pContext = &ownContext;
    }
    if (pContext->isOpenGLES()) {
        qCInfo(lcRenderer) << "The platform offers OpenGL ES only; it is not used as desktop OpenGL.";
        return 0;
    }
    quint32 mask = rendererMaskDesktopOpenGL;
    QOffscreenSurface surface;
    surface.setFormat(pContext->format());
    surface.create();
    if (surface.isValid() && pContext->makeCurrent(&surface)) {
        const auto* pName = reinterpret_cast<const char*>(pContext->functions()->glGetString(GL_RENDERER));
        const QByteArray name(pName != nullptr ? pName : "");
        if (isSoftwareRasteriser(name))
            mask |= rendererMaskSoftwareOpenGL;
        qCInfo(lcRenderer) << "OpenGL renderer:" << name;
        pContext->doneCurrent();
    }
    return mask;
}

quint32 sceneGraphAtlasEdge(quint32 configuredEdge, EQtRenderer renderer, quint32 supportedMask)
{
    const bool softwareRasteriser =
        renderer == EQtRenderer::OpenGLEmulator ||
        (renderer == EQtRenderer::OpenGL && (supportedMask & rendererMaskSoftwareOpenGL) != 0);
    return softwareRasteriser ? std::min(configuredEdge, softwareRasteriserAtlasEdge) : configuredEdge;
}

EQtRenderer chooseRenderer(EQtRenderer option)
{
    if (option != EQtRenderer::Automatic)
        return option;
    const EQtRenderer taken =
        orvan::config::isRendererSupported(EQtRenderer::OpenGL) ? EQtRenderer::OpenGL : EQtRenderer::AngleV1;
    return orvan::config::isRendererSupported(taken) ? taken : EQtRenderer::Software;
}

EQtRenderer rendererOptionFromOptionsFile(const QString& baseDirectory)
{
    try {
        orvan::shared::TOrvanFileSystemHelper files(QDir(baseDirectory),
                                                    std::make_shared<::shared::TFileSystemHelper>());
        const QJsonDocument document = files.readClientOptionsDocument();
        // Options without a file: nothing is saved, moved or created.
        orvan::config::TClientOptions options;
        options.readFromJson(QJsonDocument(orvan::config::migrateClientOptionsDocument(document.object())));
        return options.getRenderer();
    } catch (const std::exception& error) {
        // The application object meets the same problem and reports it.
        qCInfo(lcRenderer) << "No renderer option before start-up:" << error.what();
        return EQtRenderer::Automatic;
    }
}

void applyRendererBeforeApplication(EQtRenderer option)
{
    Q_ASSERT(QCoreApplication::instance() == nullptr);
    if (option == EQtRenderer::OpenGLEmulator) {
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        // Qt acts on the attribute where it loads the OpenGL library itself;
        // under X11 Mesa takes the same choice from its environment when its
        // driver loads, which is after this and before any context.
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    }
}

void applyRenderer(EQtRenderer renderer)
{
    switch (renderer) {
    case EQtRenderer::OpenGL:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
        break;
    case EQtRenderer::OpenGLEmulator:
        if (!QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL))
            qCWarning(lcRenderer) << "Software OpenGL was not asked for before the application started;"
                                  << "the platform's OpenGL stays in use until the next start.";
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
