#include "qmlregistration/registerqmltypes.h"

#include "config/clientoption.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvan::config::EQtRenderer;

// A QML object that reads the module's constants at creation.
std::unique_ptr<QObject> createReader(QQmlEngine& engine, const QByteArray& body)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport com.quenmar.qmlcomponents 1.0\nQtObject { " + body + " }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

class RegisterQmlTypesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { orvan::qmlcomponents::registerQmlTypes(); }
    void TearDown() override { orvan::config::setActiveRenderer(EQtRenderer::Automatic); }
};

TEST_F(RegisterQmlTypesTest, GlobalConstantsTellWhetherTheSoftwareRendererWasChosen)
{
    for (EQtRenderer renderer : {EQtRenderer::Software, EQtRenderer::OpenGL, EQtRenderer::Automatic,
                                 EQtRenderer::OpenGLEmulator, EQtRenderer::AngleV1, EQtRenderer::AngleCurrent}) {
        orvan::config::setActiveRenderer(renderer);
        QQmlEngine engine;
        auto reader = createReader(engine, "property bool software: GlobalConstants.isSoftwareRenderer");
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->property("software").toBool(), renderer == EQtRenderer::Software)
            << static_cast<int>(renderer);
    }
}

TEST_F(RegisterQmlTypesTest, GlobalConstantsCannotBeChangedFromQml)
{
    orvan::config::setActiveRenderer(EQtRenderer::Software);
    QQmlEngine engine;
    auto reader = createReader(engine, "property bool software: GlobalConstants.isSoftwareRenderer\n"
                                       "Component.onCompleted: GlobalConstants.isSoftwareRenderer = false");
    ASSERT_TRUE(reader);
    auto again = createReader(engine, "property bool software: GlobalConstants.isSoftwareRenderer");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->property("software").toBool());
}

TEST_F(RegisterQmlTypesTest, EachEngineHasItsOwnConstants)
{
    QQmlEngine first;
    QQmlEngine second;
    auto a = createReader(first, "property QtObject constants: GlobalConstants");
    auto b = createReader(second, "property QtObject constants: GlobalConstants");
    ASSERT_TRUE(a && b);
    QObject* pFirst = a->property("constants").value<QObject*>();
    QObject* pSecond = b->property("constants").value<QObject*>();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_NE(pFirst, pSecond);
    auto again = createReader(first, "property QtObject constants: GlobalConstants");
    EXPECT_EQ(again->property("constants").value<QObject*>(), pFirst);
}

} // namespace
