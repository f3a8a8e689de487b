#include "client/renderer.h"
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// What QGuiApplication calls when the process asks for shared contexts
// (exported by QtGui, declared only in its private header).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* pContext);

namespace {

using orvan::config::EQtRenderer;

struct TRendererChoiceCase
{
    const char* name;
    EQtRenderer option;
    quint32 mask;
    EQtRenderer expected;
};

class RendererChoiceTest : public ::testing::TestWithParam<TRendererChoiceCase>
{
protected:
    void TearDown() override { orvan::config::setSupportedRendererMask(0); }
};

TEST_P(RendererChoiceTest, ChoosesFromOptionAndSupportedMask)
{
    const TRendererChoiceCase& choice = GetParam();
    orvan::config::setSupportedRendererMask(choice.mask);
    EXPECT_EQ(orvan::client::chooseRenderer(choice.option), choice.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RendererChoiceTest,
    ::testing::Values(
        // A platform that offers nothing: neither OpenGL nor ANGLE, so software.
        TRendererChoiceCase{"AutoNothingSupported", EQtRenderer::Automatic, 0, EQtRenderer::Software},
        // Desktop OpenGL and ANGLE.
        TRendererChoiceCase{"AutoOpenGLAndAngle", EQtRenderer::Automatic, 5, EQtRenderer::OpenGL},
        TRendererChoiceCase{"AutoOpenGLOnly", EQtRenderer::Automatic, 1, EQtRenderer::OpenGL},
        TRendererChoiceCase{"AutoAngleOnly", EQtRenderer::Automatic, 4, EQtRenderer::AngleV1},
        TRendererChoiceCase{"AutoAngleBitOne", EQtRenderer::Automatic, 2, EQtRenderer::AngleV1},
        // Software OpenGL alone is not taken automatically.
        TRendererChoiceCase{"AutoSoftwareOpenGLOnly", EQtRenderer::Automatic, 32, EQtRenderer::Software},
        TRendererChoiceCase{"AutoLlvmpipe", EQtRenderer::Automatic, 33, EQtRenderer::OpenGL},
        // Every other option is taken as it is, supported or not.
        TRendererChoiceCase{"AngleV1Unsupported", EQtRenderer::AngleV1, 0, EQtRenderer::AngleV1},
        TRendererChoiceCase{"AngleCurrentUnsupported", EQtRenderer::AngleCurrent, 1, EQtRenderer::AngleCurrent},
        TRendererChoiceCase{"OpenGLUnsupported", EQtRenderer::OpenGL, 0, EQtRenderer::OpenGL},
        TRendererChoiceCase{"EmulatorUnsupported", EQtRenderer::OpenGLEmulator, 0, EQtRenderer::OpenGLEmulator},
        TRendererChoiceCase{"SoftwareWithOpenGL", EQtRenderer::Software, 5, EQtRenderer::Software},
        TRendererChoiceCase{"OutOfList", static_cast<EQtRenderer>(6), 5, static_cast<EQtRenderer>(6)}),
    [](const ::testing::TestParamInfo<TRendererChoiceCase>& info) { return std::string(info.param.name); });

TEST(SceneGraphAtlasEdge, CappedOnlyUnderASoftwareRasteriser)
{
    using orvan::client::sceneGraphAtlasEdge;
    using orvan::client::softwareRasteriserAtlasEdge;
    const quint32 desktop = orvan::client::rendererMaskDesktopOpenGL;
    const quint32 llvmpipe = desktop | orvan::client::rendererMaskSoftwareOpenGL;
    struct TCase
    {
        quint32 configured;
        EQtRenderer renderer;
        quint32 mask;
        quint32 expected;
    };
    const TCase cases[] = {
        // A GPU keeps the configured atlas.
        {4096, EQtRenderer::OpenGL, desktop, 4096},
        // Mesa's rasteriser as the machine's OpenGL, or through the emulator
        // whatever the probe said.
        {4096, EQtRenderer::OpenGL, llvmpipe, softwareRasteriserAtlasEdge},
        {4096, EQtRenderer::OpenGLEmulator, desktop, softwareRasteriserAtlasEdge},
        // A smaller configured atlas stays as it is.
        {512, EQtRenderer::OpenGL, llvmpipe, 512},
        // The software scene graph and ANGLE have no such atlas to cap.
        {4096, EQtRenderer::Software, llvmpipe, 4096},
        {4096, EQtRenderer::AngleV1, llvmpipe, 4096},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(sceneGraphAtlasEdge(c.configured, c.renderer, c.mask), c.expected)
            << c.configured << " renderer " << static_cast<int>(c.renderer) << " mask " << c.mask;
}

TEST(RendererMaskOverride, ReadsDecimalAndHexAndIgnoresJunk)
{
    const char* variable = orvan::client::supportedRendererMaskEnvironmentVariable;
    qunsetenv(variable);
    EXPECT_FALSE(orvan::client::supportedRendererMaskOverride().has_value());
    qputenv(variable, "33");
    EXPECT_EQ(orvan::client::supportedRendererMaskOverride(), 33u);
    qputenv(variable, "0x5");
    EXPECT_EQ(orvan::client::supportedRendererMaskOverride(), 5u);
    qputenv(variable, "0");
    EXPECT_EQ(orvan::client::supportedRendererMaskOverride(), 0u);
    qputenv(variable, "opengl");
    EXPECT_FALSE(orvan::client::supportedRendererMaskOverride().has_value());
    qunsetenv(variable);
}

TEST(RendererOptionBeforeStartUp, ReadsTheOptionsFileWithoutChangingAnything)
{
    QTemporaryDir base;
    const QDir conf(QDir(base.path()).filePath(QStringLiteral("conf")));
    EXPECT_EQ(orvan::client::rendererOptionFromOptionsFile(base.filePath(QStringLiteral("missing"))),
              EQtRenderer::Automatic);
    EXPECT_EQ(orvan::client::rendererOptionFromOptionsFile(base.path()), EQtRenderer::Automatic);

    {
        orvan::config::TClientOptions options(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
        options.setRenderer(EQtRenderer::OpenGLEmulator);
        ASSERT_TRUE(options.saveToJsonFile());
    }
    EXPECT_EQ(orvan::client::rendererOptionFromOptionsFile(base.path()), EQtRenderer::OpenGLEmulator);

    // An unreadable file is the application's to move aside and report.
    QFile file(conf.filePath(QStringLiteral("clientoptions.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"options\": {\"rendererIndex\": 2");
    file.close();
    EXPECT_EQ(orvan::client::rendererOptionFromOptionsFile(base.path()), EQtRenderer::Automatic);
    EXPECT_EQ(conf.entryList(QDir::Files), QStringList{QStringLiteral("clientoptions.json")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\"options\": {\"rendererIndex\": 2"));
}

TEST(RendererProbe, ReportsOpenGLUnderTheTestDisplay)
{
    // The tests run under Xvfb with Mesa's software rasteriser: a desktop
    // context exists, and it is llvmpipe.
    const quint32 mask = orvan::client::probeSupportedRendererMask();
    EXPECT_EQ(mask & orvan::client::rendererMaskDesktopOpenGL, orvan::client::rendererMaskDesktopOpenGL);
    EXPECT_EQ(mask & orvan::client::rendererMaskSoftwareOpenGL, orvan::client::rendererMaskSoftwareOpenGL);
    EXPECT_EQ(mask & orvan::client::rendererMaskAngle, 0u);
}

TEST(RendererProbe, AsksTheApplicationsSharedContextAsAContextOfItsOwn)
{
    // The client's process asks for shared contexts: the probe reads the
    // renderer through the shared one, gives the same answer, and leaves it
    // valid for the window's context to share.
    const quint32 ownContextMask = orvan::client::probeSupportedRendererMask();
    QOpenGLContext shared;
    shared.setFormat(QSurfaceFormat::defaultFormat());
    ASSERT_TRUE(shared.create());
    qt_gl_set_global_share_context(&shared);
    const quint32 sharedContextMask = orvan::client::probeSupportedRendererMask();
    qt_gl_set_global_share_context(nullptr);
    EXPECT_EQ(sharedContextMask, ownContextMask);
    EXPECT_TRUE(shared.isValid());
}

TEST(RendererApply, OnlyTheSoftwareRendererChangesTheSceneGraphBackend)
{
    // ANGLE and the OpenGL emulator do not exist here: applying them leaves
    // the default (OpenGL) scene graph in place.
    for (EQtRenderer renderer : {EQtRenderer::AngleV1, EQtRenderer::AngleCurrent, EQtRenderer::OpenGL,
                                 EQtRenderer::Automatic, static_cast<EQtRenderer>(9)}) {
        orvan::client::applyRenderer(renderer);
        EXPECT_TRUE(QQuickWindow::sceneGraphBackend().isEmpty()) << static_cast<int>(renderer);
    }
    orvan::client::applyRenderer(EQtRenderer::Software);
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
}

} // namespace
