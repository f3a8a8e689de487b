#include "qmlregistration/registerqmltypes.h"

#include "config/clientoption.h"
#include "qmlservices/orvanenums.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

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

// Each uncreatable name refuses QML's instantiation with its own reason.
TEST_F(RegisterQmlTypesTest, UncreatableTypesGiveTheirReason)
{
    const struct
    {
        const char* name;
        const char* reason;
    } cases[] = {
        {"AppearanceInstance", "can not instantiate AppearanceInstance in qml"},
        {"WorldMapCamera", "can not instantiate WorldMapCamera in qml"},
        {"OutfitDialogController", "Only exported for enum values"},
        {"CreatureTrackerWidgetController", "Only exported for enum values"},
        {"MessageDialogController", "Only exported for enum values"},
    };
    for (const auto& c : cases) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQml 2.15\nimport com.quenmar.qmlcomponents 1.0\n"
                                     "QtObject { property var e: ") +
                              c.name + " {} }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_FALSE(object) << c.name;
        EXPECT_TRUE(component.errorString().contains(QLatin1String(c.reason)))
            << c.name << ": " << component.errorString().toStdString();
    }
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

TEST_F(RegisterQmlTypesTest, QmlReadsTheTextColourAndClipboardServices)
{
    QQmlEngine engine;
    auto reader = createReader(
        engine, "property string grouped: TextHelper.formatNumberWithThousandSeparators(1234567)\n"
                "property string name: TextHelper.capitalizeEachWordInString('dragon lord')\n"
                "property string withSeconds: TextHelper.formatDateTime(0)\n"
                "property string withoutSeconds: TextHelper.formatDateTime(0, false)\n"
                "property string plus: TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString("
                "2000, true)\n"
                "property var white: ColorHelper.createColorFromEightBitRGB(215)\n"
                "property var health: ColorHelper.createColorForHealthPercent(0.5)\n"
                "property var decoded: ClipboardHelper.convertBase64StringAsJsonObject("
                "ClipboardHelper.convertJsonObjectToBase64String({lookType: 128, name: 'x'}))\n"
                "property int lookType: decoded.lookType");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->property("grouped").toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(reader->property("name").toString(), QStringLiteral("Dragon Lord"));
    // One argument reaches the overload that shows seconds.
    EXPECT_EQ(reader->property("withSeconds").toString().size(), 20);
    EXPECT_EQ(reader->property("withoutSeconds").toString().size(), 17);
    EXPECT_TRUE(reader->property("plus").toString().startsWith(QStringLiteral("+2,000")));
    EXPECT_EQ(reader->property("white").value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(reader->property("health").value<QColor>(), QColor(192, 192, 0));
    EXPECT_EQ(reader->property("lookType").toInt(), 128);
}

// Each singleton's name gives QML an instance of its own class (the
// constants a property map that QML cannot write to).
TEST_F(RegisterQmlTypesTest, EachSingletonNameGivesItsOwnService)
{
    const struct
    {
        const char* name;
        const char* className;
    } rows[] = {
        {"TextHelper", "orvan::qmlcomponents::TTextHelperQmlService"},
        {"SoundHelper", "orvan::qmlcomponents::TSoundHelperService"},
        {"OrvanObjects", "orvan::qmlcomponents::TOrvanObjectCreatorQmlService"},
        {"AbstractItemModelHelper", "orvan::qmlcomponents::TAbstractItemModelHelper"},
        {"ColorHelper", "orvan::qmlcomponents::TColorHelperQmlService"},
        {"TutorialHelper", "orvan::qmlcomponents::TTutorialHelperQmlService"},
        {"GlobalConstants", "QQmlPropertyMap"},
        {"ClipboardHelper", "orvan::qmlcomponents::TClipboardHelperQmlService"},
    };
    QQmlEngine engine;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto reader = createReader(engine, QByteArray("property QtObject service: ") + row.name);
        ASSERT_TRUE(reader);
        const QObject* pService = reader->property("service").value<QObject*>();
        ASSERT_NE(pService, nullptr);
        EXPECT_TRUE(pService->inherits(row.className)) << pService->metaObject()->className();
    }
}

TEST_F(RegisterQmlTypesTest, TheEngineOwnsEachServiceOfItsOwn)
{
    auto engine = std::make_unique<QQmlEngine>();
    auto reader = createReader(*engine, "property QtObject text: TextHelper\n"
                                        "property QtObject color: ColorHelper\n"
                                        "property QtObject clipboard: ClipboardHelper");
    ASSERT_TRUE(reader);
    QList<QPointer<QObject>> services;
    for (const char* name : {"text", "color", "clipboard"}) {
        QObject* pService = reader->property(name).value<QObject*>();
        ASSERT_NE(pService, nullptr) << name;
        EXPECT_EQ(pService->parent(), nullptr) << name;
        services << pService;
    }
    EXPECT_STREQ(services.at(0)->metaObject()->className(), "orvan::qmlcomponents::TTextHelperQmlService");
    EXPECT_STREQ(services.at(1)->metaObject()->className(), "orvan::qmlcomponents::TColorHelperQmlService");
    EXPECT_STREQ(services.at(2)->metaObject()->className(), "orvan::qmlcomponents::TClipboardHelperQmlService");

    reader.reset();
    engine.reset();
    for (const QPointer<QObject>& service : services)
        EXPECT_TRUE(service.isNull());
}

// The object creator and the item-model helper are the engine's as well;
// the sound helper is the one native service, shared and kept past it.
TEST_F(RegisterQmlTypesTest, OnlyTheSoundHelperOutlivesItsEngine)
{
    auto engine = std::make_unique<QQmlEngine>();
    auto reader = createReader(*engine, "property QtObject objects: OrvanObjects\n"
                                        "property QtObject models: AbstractItemModelHelper\n"
                                        "property QtObject sound: SoundHelper");
    ASSERT_TRUE(reader);
    QPointer<QObject> pObjects = reader->property("objects").value<QObject*>();
    QPointer<QObject> pModels = reader->property("models").value<QObject*>();
    QPointer<QObject> pSound = reader->property("sound").value<QObject*>();
    ASSERT_TRUE(pObjects && pModels && pSound);
    EXPECT_STREQ(pObjects->metaObject()->className(), "orvan::qmlcomponents::TOrvanObjectCreatorQmlService");
    EXPECT_STREQ(pModels->metaObject()->className(), "orvan::qmlcomponents::TAbstractItemModelHelper");
    EXPECT_STREQ(pSound->metaObject()->className(), "orvan::qmlcomponents::TSoundHelperService");

    reader.reset();
    engine.reset();
    EXPECT_TRUE(pObjects.isNull());
    EXPECT_TRUE(pModels.isNull());
    ASSERT_FALSE(pSound.isNull());

    QQmlEngine second;
    auto secondReader = createReader(second, "property QtObject sound: SoundHelper");
    ASSERT_TRUE(secondReader);
    EXPECT_EQ(secondReader->property("sound").value<QObject*>(), pSound.data());
}

TEST_F(RegisterQmlTypesTest, QmlHearsOfEveryClipboardChangeOnce)
{
    QQmlEngine engine;
    auto reader = createReader(engine, "property int changes: 0\n"
                                       "property var readBack: ({})\n"
                                       "property Connections watch: Connections {\n"
                                       "    target: ClipboardHelper\n"
                                       "    function onNewClipboardTextAvailable() {\n"
                                       "        changes += 1\n"
                                       "        readBack = ClipboardHelper.getBase64StringAsJsonObject()\n"
                                       "    }\n"
                                       "}\n"
                                       "function copy() { ClipboardHelper.setJsonObjectAsBase64String({head: 19}) }");
    ASSERT_TRUE(reader);
    QMetaObject::invokeMethod(reader.get(), "copy");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader->property("changes").toInt() >= 1; }));
    EXPECT_EQ(reader->property("readBack").toMap().value(QStringLiteral("head")).toInt(), 19);

    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader->property("changes").toInt() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(reader->property("changes").toInt(), 2);
}

} // namespace
