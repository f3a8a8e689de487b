/*
 * Exercises the QML module from the QML side: each test compiles a small inline document in a
 * fresh engine, lets its bindings read singletons and enumerations, and checks the results through
 * QObject properties. The fixture registers the types once for the suite, and one helper builds
 * the reader objects. Other tests go through the enum type's meta-object directly, or destroy an
 * engine to see which services end with it. The active renderer is shared by the tests, so it is
 * set before an engine is created and put back after each test.
 */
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
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace {

using orvan::config::EQtRenderer;

// A QML object that reads the module's constants at creation.
std::unique_ptr<QObject> createReader(QQmlEngine& engine, const QByteArray& body)
{
    // The body is pasted inside the braces of one QtObject, so callers may pass several
    // properties, handlers and functions separated by newlines. A failed compile or creation is
    // recorded here with the component's error text and null is returned, so callers assert on the
    // result before they read from it. The engine must outlive the returned object, which the
    // caller owns.
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport com.quenmar.qmlcomponents 1.0\nQtObject { " + body + " }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

// Shared setup for tests that need the module's import to resolve.
class RegisterQmlTypesTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite: QML registrations belong to the process, not
    // to an engine, so engines created later all see them.
    static void SetUpTestSuite() { orvan::qmlcomponents::registerQmlTypes(); }
    // Runs after a failed test too, so a renderer chosen by one test can't change what the next
    // one reads.
    void TearDown() override { orvan::config::setActiveRenderer(EQtRenderer::Automatic); }
};

// Takes a new engine for each renderer, because the constants belong to an engine and one that
// already exists might still give the earlier answer. Software comes first and must read true; a
// value that stuck from that pass would fail on the second one, OpenGL, which must read false.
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

// Starts from true and has QML try to write false, so a write that got through would be visible.
// The attempt runs in Component.onCompleted, which is over by the time the helper returns.
TEST_F(RegisterQmlTypesTest, GlobalConstantsCannotBeChangedFromQml)
{
    orvan::config::setActiveRenderer(EQtRenderer::Software);
    QQmlEngine engine;
    auto reader = createReader(engine, "property bool software: GlobalConstants.isSoftwareRenderer\n"
                                       "Component.onCompleted: GlobalConstants.isSoftwareRenderer = false");
    ASSERT_TRUE(reader);
    // A second reader on the same engine gets the same constants object, so it would see a changed
    // value. The first reader's own property isn't used as evidence, as it only holds what its
    // binding last read.
    auto again = createReader(engine, "property bool software: GlobalConstants.isSoftwareRenderer");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->property("software").toBool());
}

// Both engines are alive at the same time, so two different addresses really mean two objects and
// not one address used again after a deletion.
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
    // Within one engine the name keeps giving the same object, however many documents ask for it.
    auto again = createReader(first, "property QtObject constants: GlobalConstants");
    EXPECT_EQ(again->property("constants").value<QObject*>(), pFirst);
}

// Covers the ways QML can reach an enumerator: by bare name on the type, and through the
// enumeration's name, as in OrvanEnums.EPosition.BottomRight. Bare TopRight exists in two
// enumerations, EPosition and EGemAffinity, and works here because both give it the number 1.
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
    // Same order as the QML array, one number for each entry: HouseActionNone gives -1,
    // HouseActionBid 1, HouseActionRejectTransfer 7, QTL8 0, QBR8 35, and so on to
    // FusionBonusEffectBackfillDust with 9.
    QVariantList expected;
    for (int value : {-1, 1, 7, 0, 35, 0, 3, 4, 4, 1, 3, 2, 5, 4, 9})
        expected << value;
    EXPECT_EQ(reader->property("values").toList(), expected);
}

// Builds its component by hand, because createReader would record a test failure when creation
// yields null, and null is the outcome wanted here.
TEST_F(RegisterQmlTypesTest, OrvanEnumsCannotBeInstantiated)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml 2.15\nimport com.quenmar.qmlcomponents 1.0\nQtObject { property var e: OrvanEnums {} }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_FALSE(object);
    // A null object alone could also come from a typing error or a missing import; the text shows
    // that the refusal came from the registration of this type.
    EXPECT_TRUE(component.errorString().contains(QLatin1String("can not instantiate OrvanEnums in qml")))
        << component.errorString().toStdString();
}

// Each uncreatable name refuses QML's instantiation with its own reason.
TEST_F(RegisterQmlTypesTest, UncreatableTypesGiveTheirReason)
{
    // The first two reasons contain the type's name, while the three controllers share one text.
    // That is why the failure messages below print the name as well.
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
        // The QByteArray in front makes the plus signs join text; two plain character pointers
        // can't be added.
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

// Spot checks on the positions and markers of the enumerations, read from the meta-object without
// an engine.
TEST_F(RegisterQmlTypesTest, OrvanEnumsKeepTheirOrderAndAfterLastValues)
{
    using TEnums = orvan::qmlcomponents::TOrvanEnumsQmlType;
    const QMetaObject& metaObject = TEnums::staticMetaObject;
    // Stops the test on a wrong count, since the checks below use positions up to 23 and need 24
    // enumerations.
    ASSERT_EQ(metaObject.enumeratorCount(), 24);
    EXPECT_STREQ(metaObject.enumerator(0).name(), "ECyclopediaMapSelectionType");
    EXPECT_STREQ(metaObject.enumerator(3).name(), "EWorldType");
    EXPECT_FALSE(metaObject.enumerator(3).isScoped());
    EXPECT_STREQ(metaObject.enumerator(16).name(), "ESkillGridTile");
    EXPECT_TRUE(metaObject.enumerator(16).isScoped());
    EXPECT_STREQ(metaObject.enumerator(23).name(), "EMouseButtonHintText");
    // An AfterLast marker is one more than the last real number: QBR8 is 35, so this one is 36.
    // keyToValue gives -1 for a key it doesn't know, so a missing marker fails as well.
    EXPECT_EQ(metaObject.enumerator(16).keyToValue("_ESkillGridTile_AfterLast"), 36);
    // EHouseAction starts at -1 and has no 0, yet the marker still follows its last number, 7.
    EXPECT_EQ(static_cast<int>(TEnums::EHouseAction::_EHouseAction_AfterLast), 8);
    // Corners mean the same under either name.
    EXPECT_EQ(static_cast<int>(TEnums::EPosition::BottomLeft), static_cast<int>(TEnums::EGemAffinity::BottomLeft));
}

// Every enumeration in its place, of its kind, with exactly its enumerators
// and their numbers, as QML compares against them.
TEST_F(RegisterQmlTypesTest, EveryOrvanEnumHasItsPlaceKindAndEnumerators)
{
    // A row's place in this table is the enumeration's index in the meta-object, so a new
    // enumeration needs its row at the matching place, not simply at the end. Adjacent string
    // literals are joined, so a line may break inside a name. The two unscoped rows are EWorldType
    // and ETeamFinderStatus.
    const struct
    {
        const char* name;
        bool scoped;
        const char* enumerators; // "Key=value,Key=value"
    } rows[] = {
        {"ECyclopediaMapSelectionType", true, "SelectionTypeArea=0,SelectionTypeSubArea=1,SelectionTypePassage=2"},
        {"EAntialiasingMode", true,
         "AntialiasingModeNone=0,AntialiasingModeAntialiasing=1,AntialiasingModeRetro=2,_EAntialiasingMode_AfterLast="
         "3"},
        {"ECreatureLookDirection", true, "NORTH=0,EAST=1,SOUTH=2,WEST=3,_ECreatureLookDirection_AfterLast=4"},
        {"EWorldType", false,
         "WorldTypeOpenPvP=0,WorldTypeOptionalPvp=1,WorldTypeHardcorePvP=2,WorldTypeRetroOpenPvP=3,"
         "WorldTypeRetroHardcorePvP=4"},
        {"EHouseState", true,
         "HouseStateAuctioned=0,HouseStateUnoccupied=1,HouseStateRented=2,HouseStateTransferPending=3,"
         "HouseStateMoveOutPending=4,HouseStateAllStates=5,HouseStateUnknown=6,_EHouseState_AfterLast=7"},
        {"EHousSortOrder", true,
         "HouseSortByName=0,HouseSortBySize=1,HouseSortByRent=2,HouseSortByBid=3,HouseSortByAuctionEnd=4,_"
         "EHousSortOrder_AfterLast=5"},
        {"EHouseType", true, "HouseTypeHouseOrFlat=0,HouseTypeGuildHall=1,_EHouseType_AfterLast=2"},
        {"EHouseAction", true,
         "HouseActionNone=-1,HouseActionBid=1,HouseActionMoveOut=2,HouseActionTransfer=3,HouseActionCancelMoveOut=4,"
         "HouseActionCancelTransfer=5,HouseActionAcceptTransfer=6,HouseActionRejectTransfer=7,_EHouseAction_AfterLast="
         "8"},
        {"EDailyRewardState", true,
         "DailyRewardStateCollected=0,DailyRewardStateNotCollected=1,DailyRewardStateNotAvailable=2,_EDailyRewardState_"
         "AfterLast=3"},
        {"EDailyRewardStreakState", true,
         "AlreadyCollected=0,Expired=1,Running=2,Frozen=3,NeverCollected=4,_EDailyRewardStreakState_AfterLast=5"},
        {"ETeamFinderStatus", false,
         "TeamFinderStatusNotInTeam=0,TeamFinderStatusRequest=1,TeamFinderStatusInvited=2,TeamFinderStatusAccepted=3,"
         "TeamFinderStatusRejected=4,_TeamFinderStatus_AfterLast=5"},
        {"EYesNoWarning", true, "Yes=0,No=1,Warning=2"},
        {"EOutfitSource", true, "OutfitSourceStandard=0,OutfitSourceQuest=1,OutfitSourceStore=2"},
        {"EOutfitType", true,
         "OutfitTypeOwned=0,OutfitTypeStoreSold=1,OutfitTypeUnavailableGoldenOutfit=2,OutfitTypeUnavailableTokenOutfit="
         "3"},
        {"EFusionBonusEffect", true,
         "FusionBonusEffectNone=0,FusionBonusEffectNoDustCost=1,FusionBonusEffectNoCoreCost=2,"
         "FusionBonusEffectNoGoldCost=3,FusionBonusEffectDowngradeResourceObject=4,FusionBonusEffectKeepResourceObject="
         "5,FusionBonusEffectUpgradeResourceObject=6,FusionBonusEffectDoubleUpgrade=7,"
         "FusionBonusEffectTierLossPreventionTriggered=8,FusionBonusEffectBackfillDust=9,_FusionBonusEffect_AfterLast="
         "10"},
        {"EPosition", true, "TopLeft=0,TopRight=1,BottomLeft=2,BottomRight=3"},
        {"ESkillGridTile", true,
         "QTL8=0,QTL7=1,QTL6=2,QTR6=3,QTR7=4,QTR8=5,QTL5=6,QTL4=7,QTL3=8,QTR3=9,QTR4=10,QTR5=11,QTL2=12,QTL1=13,QTL0="
         "14,QTR0=15,QTR1=16,QTR2=17,QBL2=18,QBL1=19,QBL0=20,QBR0=21,QBR1=22,QBR2=23,QBL5=24,QBL4=25,QBL3=26,QBR3=27,"
         "QBR4=28,QBR5=29,QBL8=30,QBL7=31,QBL6=32,QBR6=33,QBR7=34,QBR8=35,_ESkillGridTile_AfterLast=36"},
        {"EGemQuality", true, "Lesser=0,Regular=1,Greater=2"},
        {"EGemAffinity", true, "TopLeft=0,TopRight=1,BottomLeft=2,BottomRight=3"},
        {"EGemModType", true, "GemModTypeNone=0,GemModTypeBasic=1,GemModTypeSupreme=2"},
        {"EVocation", true, "None=0,Knight=1,Paladin=2,Sorcerer=3,Druid=4,_EVocation_AfterLast=5"},
        {"EVisualizationType", true, "AlmostNew=0,Used=1,AlmostGone=2"},
        {"EGameWindowResizingMode", true, "PreferMapWindow=0,PreferChat=1,PreferBoth=2"},
        {"EMouseButtonHintText", true, "NoHint=0,Click=1,Drag=2,Drop=3,FirstClick=4,SecondClick=5"},
    };
    const QMetaObject& metaObject = orvan::qmlcomponents::TOrvanEnumsQmlType::staticMetaObject;
    // Must stop the test on a mismatch: the loop runs up to the meta-object's count, and with more
    // enumerations than rows it would read past the end of the table.
    ASSERT_EQ(metaObject.enumeratorCount(), static_cast<int>(std::size(rows)));
    for (int index = 0; index < metaObject.enumeratorCount(); ++index) {
        const auto& row = rows[index];
        // Adds the expected name to each failure in this pass, as the checks themselves don't say
        // which row they belong to.
        SCOPED_TRACE(row.name);
        const QMetaEnum enumeration = metaObject.enumerator(index);
        EXPECT_STREQ(enumeration.name(), row.name);
        EXPECT_EQ(enumeration.isScoped(), row.scoped);
        // Rebuilds the row's text from the meta-object, for example "Yes=0,No=1,Warning=2". One
        // comparison then catches an enumerator that is missing, added, renamed, moved or
        // renumbered.
        QStringList actual;
        for (int key = 0; key < enumeration.keyCount(); ++key)
            actual << QStringLiteral("%1=%2").arg(QLatin1String(enumeration.key(key))).arg(enumeration.value(key));
        EXPECT_EQ(actual.join(QLatin1Char(',')).toStdString(), row.enumerators);
    }
}

// Calls the services as a QML document would, so argument conversion, default arguments and
// overload choice are tested along with the results.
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
    // Shows only that the object was created. A binding that throws gives a warning and leaves its
    // property at the default, so it is the values below that prove the calls worked.
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->property("grouped").toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(reader->property("name").toString(), QStringLiteral("Dragon Lord"));
    // One argument reaches the overload that shows seconds.
    EXPECT_EQ(reader->property("withSeconds").toString().size(), 20);
    // Three characters fewer than with seconds, the room that a colon and two digits take.
    EXPECT_EQ(reader->property("withoutSeconds").toString().size(), 17);
    // Only the beginning is compared: the sign asked for by the second argument and the grouped
    // number. What follows it isn't fixed by this test.
    EXPECT_TRUE(reader->property("plus").toString().startsWith(QStringLiteral("+2,000")));
    EXPECT_EQ(reader->property("white").value<QColor>(), QColor(255, 255, 255));
    // A health of 0.5 lies in the yellow band, which starts at 0.3 and ends below 0.6.
    EXPECT_EQ(reader->property("health").value<QColor>(), QColor(192, 192, 0));
    // The object went to base64 and back, and a further binding then read a field from it, so the
    // decoded value is usable as an ordinary object in QML.
    EXPECT_EQ(reader->property("lookType").toInt(), 128);
}

// Each singleton's name gives QML an instance of its own class (the
// constants a property map that QML cannot write to).
TEST_F(RegisterQmlTypesTest, EachSingletonNameGivesItsOwnService)
{
    // Class names are written with their namespace, because inherits compares against the full
    // name held in the meta-object.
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
        // A name that isn't registered makes the binding fail and leaves the property null, so
        // this is where a missing singleton shows up; the reader itself would still be created.
        ASSERT_NE(pService, nullptr);
        // Accepts a subclass too, and prints the actual class when the check fails.
        EXPECT_TRUE(pService->inherits(row.className)) << pService->metaObject()->className();
    }
}

// Holds the engine in a unique_ptr so that the test can end it while the pointers to its services
// are still being watched.
TEST_F(RegisterQmlTypesTest, TheEngineOwnsEachServiceOfItsOwn)
{
    auto engine = std::make_unique<QQmlEngine>();
    auto reader = createReader(*engine, "property QtObject text: TextHelper\n"
                                        "property QtObject color: ColorHelper\n"
                                        "property QtObject clipboard: ClipboardHelper");
    ASSERT_TRUE(reader);
    // QPointer becomes null when its object is destroyed, which makes it possible to ask about the
    // services after the engine has gone; a raw pointer would just dangle.
    QList<QPointer<QObject>> services;
    for (const char* name : {"text", "color", "clipboard"}) {
        QObject* pService = reader->property(name).value<QObject*>();
        ASSERT_NE(pService, nullptr) << name;
        // With no parent, no other QObject would delete the service, so its disappearance further
        // down has to come from the engine.
        EXPECT_EQ(pService->parent(), nullptr) << name;
        services << pService;
    }
    EXPECT_STREQ(services.at(0)->metaObject()->className(), "orvan::qmlcomponents::TTextHelperQmlService");
    EXPECT_STREQ(services.at(1)->metaObject()->className(), "orvan::qmlcomponents::TColorHelperQmlService");
    EXPECT_STREQ(services.at(2)->metaObject()->className(), "orvan::qmlcomponents::TClipboardHelperQmlService");

    // The reader goes first because it lives in a QML context of this engine.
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
    // Taken while the reader still exists, since its properties are the only way to these objects
    // here.
    QPointer<QObject> pObjects = reader->property("objects").value<QObject*>();
    QPointer<QObject> pModels = reader->property("models").value<QObject*>();
    QPointer<QObject> pSound = reader->property("sound").value<QObject*>();
    // Needed before the engine is destroyed: a pointer that was null from the start would pass the
    // isNull checks below without proving anything.
    ASSERT_TRUE(pObjects && pModels && pSound);
    EXPECT_STREQ(pObjects->metaObject()->className(), "orvan::qmlcomponents::TOrvanObjectCreatorQmlService");
    EXPECT_STREQ(pModels->metaObject()->className(), "orvan::qmlcomponents::TAbstractItemModelHelper");
    EXPECT_STREQ(pSound->metaObject()->className(), "orvan::qmlcomponents::TSoundHelperService");

    reader.reset();
    engine.reset();
    EXPECT_TRUE(pObjects.isNull());
    EXPECT_TRUE(pModels.isNull());
    // Checked before the second engine exists, so the final comparison is with an object that has
    // survived and not with a new one at the same address.
    ASSERT_FALSE(pSound.isNull());

    QQmlEngine second;
    auto secondReader = createReader(second, "property QtObject sound: SoundHelper");
    ASSERT_TRUE(secondReader);
    EXPECT_EQ(secondReader->property("sound").value<QObject*>(), pSound.data());
}

// Listens from QML to the clipboard service's signal, with one change made through the service and
// one made behind its back.
TEST_F(RegisterQmlTypesTest, QmlHearsOfEveryClipboardChangeOnce)
{
    QQmlEngine engine;
    // QtObject has no default property, so the Connections object has to be the value of a named
    // property. The parentheses in ({}) make it an empty object; bare braces would be read as a
    // block of code.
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
    // Clipboard notices may arrive through the event loop, so the test keeps it running until the
    // counter moves. The handler finishes before the condition is looked at again, so readBack is
    // already filled in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader->property("changes").toInt() >= 1; }));
    // Must be read before the next clipboard change, because the handler overwrites readBack on
    // each signal.
    EXPECT_EQ(reader->property("readBack").toMap().value(QStringLiteral("head")).toInt(), 19);

    // Goes straight to the application's clipboard, so the report can't depend on the service
    // having made the change.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader->property("changes").toInt() >= 2; }));
    // Lets a duplicate signal that is still queued arrive before the exact count. The wait above
    // ends at 2 or more and wouldn't notice a third.
    QCoreApplication::processEvents();
    EXPECT_EQ(reader->property("changes").toInt(), 2);
}

} // namespace
