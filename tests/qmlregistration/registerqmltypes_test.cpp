#include "qmlregistration/registerqmltypes.h"

#include "config/clientoption.h"
#include "qmlservices/orvanenums.h"

#include <QMetaEnum>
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

TEST_F(RegisterQmlTypesTest, OrvanEnumsGiveTheirNumbersToQml)
{
    QQmlEngine engine;
    auto reader =
        createReader(engine, "property var values: [\n"
                             "  OrvanEnums.HouseActionNone, OrvanEnums.HouseActionBid,\n"
                             "  OrvanEnums.HouseActionRejectTransfer, OrvanEnums.QTL8, OrvanEnums.QBR8,\n"
                             "  OrvanEnums.NORTH, OrvanEnums.WEST, OrvanEnums.WorldTypeRetroHardcorePvP,\n"
                             "  OrvanEnums.TeamFinderStatusRejected, OrvanEnums.TopRight,\n"
                             "  OrvanEnums.EPosition.BottomRight, OrvanEnums.EGemAffinity.BottomLeft,\n"
                             "  OrvanEnums.SecondClick, OrvanEnums.Druid, OrvanEnums.FusionBonusEffectBackfillDust]");
    ASSERT_TRUE(reader);
    QVariantList expected;
    for (int value : {-1, 1, 7, 0, 35, 0, 3, 4, 4, 1, 3, 2, 5, 4, 9})
        expected << value;
    EXPECT_EQ(reader->property("values").toList(), expected);
}

TEST_F(RegisterQmlTypesTest, OrvanEnumsCannotBeInstantiated)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml 2.15\nimport com.quenmar.qmlcomponents 1.0\nQtObject { property var e: OrvanEnums {} }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_FALSE(object);
    EXPECT_TRUE(component.errorString().contains(QLatin1String("can not instantiate OrvanEnums in qml")))
        << component.errorString().toStdString();
}

TEST_F(RegisterQmlTypesTest, OrvanEnumsKeepTheirOrderAndAfterLastValues)
{
    using TEnums = orvan::qmlcomponents::TOrvanEnumsQmlType;
    const QMetaObject& metaObject = TEnums::staticMetaObject;
    ASSERT_EQ(metaObject.enumeratorCount(), 24);
    EXPECT_STREQ(metaObject.enumerator(0).name(), "ECyclopediaMapSelectionType");
    EXPECT_STREQ(metaObject.enumerator(3).name(), "EWorldType");
    EXPECT_FALSE(metaObject.enumerator(3).isScoped());
    EXPECT_STREQ(metaObject.enumerator(16).name(), "ESkillGridTile");
    EXPECT_TRUE(metaObject.enumerator(16).isScoped());
    EXPECT_STREQ(metaObject.enumerator(23).name(), "EMouseButtonHintText");
    EXPECT_EQ(metaObject.enumerator(16).keyToValue("_ESkillGridTile_AfterLast"), 36);
    EXPECT_EQ(static_cast<int>(TEnums::EHouseAction::_EHouseAction_AfterLast), 8);
    // Corners mean the same under either name.
    EXPECT_EQ(static_cast<int>(TEnums::EPosition::BottomLeft), static_cast<int>(TEnums::EGemAffinity::BottomLeft));
}

} // namespace
