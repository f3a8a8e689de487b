/*
 * Makes the client's native classes known to QML under one module name and version, and readies an
 * engine's shared tooltip. registerQmlTypes() comes first: it binds classes to QML names, partly
 * itself and partly through a function of each UI area, and stores the provider functions of the
 * singletons. Those providers run later, when QML first uses a singleton in an engine.
 * prepareQmlEngine() then works on one engine, loading a small QML object that adjusts the tooltip
 * and is tied to its lifetime.
 */
#include "qmlregistration/registerqmltypes.h"

#include "analysersui/analysersui.h"
#include "authenticationui/authenticationui.h"
#include "characterinfoui/characterinfoui.h"
#include "chatsession/speechbubbleoverlay.h"
#include "cyclopediaui/cyclopediaui.h"
#include "dailyrewardui/dailyrewardui.h"
#include "exaltationui/exaltationui.h"
#include "friendsui/friendsui.h"
#include "game/skillswidgetentry.h"
#include "game/tutorialhelperqmlservice.h"
#include "gamewindow/gamewindow.h"
#include "gamewindowbase/gamewindowbase.h"
#include "highscoresui/highscoresui.h"
#include "hotkeysui/hotkeysui.h"
#include "imbuingui/imbuingui.h"
#include "marketui/marketui.h"
#include "minimapui/minimapui.h"
#include "newsui/newsui.h"
#include "optionsui/optionsui.h"
#include "outfitsui/outfitsui.h"
#include "preyui/preyui.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/dynamicallyloadedimagequickitem.h"
#include "qmlcomponents/globalconstants.h"
#include "qmlcomponents/lenshelpquickitem.h"
#include "qmlcomponents/outfitqmltypes.h"
#include "qmlcomponents/qmlcomponentslogging.h"
#include "qmlcomponents/qmllistmodels.h"
#include "qmlcomponents/renderdriver.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/tooltipquickitems.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "qmlcomponents/worldmapquickitem.h"
#include "qmlservices/clipboardhelperqmlservice.h"
#include "qmlservices/colorhelperqmlservice.h"
#include "qmlservices/orvanenums.h"
#include "qmlservices/texthelperqmlservice.h"
#include "questlogui/questlogui.h"
#include "sidebarpanels/sidebarpanels.h"
#include "sidebarwidgets/sidebarwidgets.h"
#include "skillwheelui/skillwheelui.h"
#include "storeui/storeui.h"
#include "teamfinderui/teamfinderui.h"
#include "tradeui/tradeui.h"
#include "worldmapoverlays/lightmappainteditem.h"
#include "worldmapoverlays/numericaleffectoverlay.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace orvan::qmlcomponents {

// Every provider returns a new object without parent: the engine owns it
// and deletes it with itself.

QObject* createTextHelper(QQmlEngine*, QJSEngine*)
{
    // The engine takes over the object through the return value alone, so nothing here may keep or
    // delete it.
    return new TTextHelperQmlService();
}

QObject* createObjectCreator(QQmlEngine*, QJSEngine*)
{
    // A second engine would call the provider again and get a factory of its own.
    return new TOrvanObjectCreatorQmlService();
}

QObject* createAbstractItemModelHelper(QQmlEngine*, QJSEngine*)
{
    return new TAbstractItemModelHelper();
}

QObject* createColorHelper(QQmlEngine*, QJSEngine*)
{
    return new TColorHelperQmlService();
}

QObject* createGlobalConstants(QQmlEngine*, QJSEngine*)
{
    return new TGlobalConstantsPropertyMap();
}

// As each engine gets its own service, each also adds its own connection to the clipboard.
QObject* createClipboardHelper(QQmlEngine*, QJSEngine*)
{
    // Its constructor connects the application clipboard's dataChanged to
    // onDataChanged, once.
    return new TClipboardHelperQmlService();
}

// Unlike the other providers this one constructs nothing: every engine that asks is given the same
// object, so its state and connections are shared among them.
QObject* createSoundHelper(QQmlEngine*, QJSEngine*)
{
    // The process-wide service, owned natively: the client connects to it.
    return TSoundHelperService::instance();
}

// Each call ties a C++ class to the string that QML files write. The compiler checks the class but
// not the string: after a changed name, the pages that use the old one fail only when they are
// loaded. All calls made here pass the same module constants, so one import brings in these types
// together.
void registerQmlTypes()
{
    // The native types of the renderer and the world map here; each UI area
    // registers those of its dialogs and widgets through its own function,
    // called where the area's first type stood.
    orvan::gamewindow::registerAuthenticationQmlTypes();
    orvan::gamewindow::registerNewsQmlTypes();
    // An uncreatable type can be named in QML, for instance to reach its enums, but an attempt to
    // make an object of it fails with the message given here.
    qmlRegisterUncreatableType<TOrvanEnumsQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                   "OrvanEnums",
                                                   QStringLiteral("can not instantiate OrvanEnums in qml"));
    orvan::gamewindow::registerGameWindowBaseQmlTypes();
    orvan::gamewindow::registerGameWindowQmlTypes();
    orvan::gamewindow::registerSidebarPanelsQmlTypes();
    orvan::gamewindow::registerHotkeysQmlTypes();
    orvan::gamewindow::registerMinimapQmlTypes();
    // A creatable type needs a constructor that works without arguments, since QML makes the
    // object first and sets its properties afterwards.
    qmlRegisterType<orvan::game::TSkillsWidgetEntryData>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "SkillsWidgetEntryData");
    // From here to the camera types come mostly classes registered directly, not through an area's
    // function; a new type of the renderer or the world map belongs among them.
    qmlRegisterType<TTargetSelectionQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                               "OrvanTargetSelection");
    // The three tooltip classes are registered apart, under names of their own, so a page can use
    // either kind of area or the tooltip itself.
    qmlRegisterType<TManualTooltipAreaQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                 "ManualTooltipArea");
    qmlRegisterType<TTooltipAreaQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "TooltipArea");
    qmlRegisterType<TTooltipQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "Tooltip");
    qmlRegisterType<TTutorialMarkerQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                              "OrvanTutorialMarker");
    qmlRegisterType<TLenshelpQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "Lenshelp");
    qmlRegisterType<TDynamicallyLoadedImageQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "DynamicallyLoadedImage");
    // The map's layers are separate QML types: the light map, the numerical effects and the map
    // itself. Which lies above which is therefore up to the page that places them, not to this
    // registration.
    qmlRegisterType<orvan::worldmap::TLightmapPaintedItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                           "LightMap");
    qmlRegisterType<orvan::worldmap::TNumericalEffectOverlayQuickItem>(qmlModuleUri, qmlModuleVersionMajor,
                                                                       qmlModuleVersionMinor, "NumericalEffectOverlay");
    // QML can make this item and set renderScaleFactor and smoothTextureFiltering, but the methods
    // that give it a render provider are neither slots nor invokable. C++ has to find the item and
    // call one of them; until then it is not ready and draws an empty group.
    qmlRegisterType<orvan::worldmap::TWorldMapQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "WorldMap");
    qmlRegisterType<TAppearanceInstanceRenderer>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                 "AppearanceInstanceRenderer");
    // The string differs from the class name, and it is the string that QML has to match, letter
    // for letter.
    qmlRegisterType<TSingleObjectAppearanceInstanceRenderer>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                             "SingleObjecAppearanceInstanceRenderer");
    // QML may hold and name an AppearanceInstance but not make one; the object and outfit types
    // registered next are the ones it can make.
    qmlRegisterUncreatableType<TAppearanceInstanceInfoQmlType>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "AppearanceInstance",
        QStringLiteral("can not instantiate AppearanceInstance in qml"));
    qmlRegisterType<TObjectAppearanceInstanceInfoQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                          "ObjectAppearanceInstance");
    qmlRegisterType<TOutfitAppearanceInstanceQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "OutfitAppearanceInstance");
    // Field and subfield coordinates are separate types, so QML cannot pass one where a property
    // expects the other.
    qmlRegisterType<TWorldMapCoordinateQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                "WorldMapCoordinate");
    qmlRegisterType<TWorldMapSubfieldCoordinateQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "WorldMapSubfieldCoordinate");
    // The camera can only come from C++, while the camera viewport after it can be declared in a
    // page.
    qmlRegisterUncreatableType<TWorldMapCameraQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                       "WorldMapCamera",
                                                       QStringLiteral("can not instantiate WorldMapCamera in qml"));
    qmlRegisterType<TWorldMapCameraViewportQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                    "WorldMapCameraViewport");
    qmlRegisterType<TRenderDriver>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "RenderDriver");
    qmlRegisterType<TOutfitColorQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "OutfitColor");
    qmlRegisterType<TOutfitPresetQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "OutfitPreset");
    // Only the provider's address is stored here; it runs once per engine, at the first use of the
    // name. The type argument tells the engine which properties and methods to expect of the
    // object.
    qmlRegisterSingletonType<TTextHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                    "TextHelper", &createTextHelper);
    qmlRegisterSingletonType<TOrvanObjectCreatorQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                            "OrvanObjects", &createObjectCreator);
    // These two models are ordinary types and not singletons: each page that declares one gets its
    // own, with its own contents.
    qmlRegisterType<TQmlSortFilterProxyModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                              "QmlSortFilterProxyModel");
    qmlRegisterType<TQmlDynamicAbstractListModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                  "QmlDynamicAbstractListModel");
    // The helper and the proxy type below belong together: QML calls the singleton and needs the
    // proxy's registered name only to refer to what it receives.
    qmlRegisterSingletonType<TAbstractItemModelHelper>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                       "AbstractItemModelHelper", &createAbstractItemModelHelper);
    // The proxies the helper hands to QML; QML reads their rows, never makes one.
    qmlRegisterUncreatableType<THelperProxyModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                  "HelperProxyModel",
                                                  QStringLiteral("Made by AbstractItemModelHelper"));
    qmlRegisterSingletonType<TColorHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                     "ColorHelper", &createColorHelper);
    // The type argument is plain QObject, so the registration itself promises no properties; what
    // QML can read comes from the property map that createGlobalConstants() returns.
    qmlRegisterSingletonType<QObject>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "GlobalConstants",
                                      &createGlobalConstants);
    qmlRegisterSingletonType<TClipboardHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "ClipboardHelper", &createClipboardHelper);
    // The one provider here that uses its engine argument, which the service's constructor takes.
    // It serves this registration alone and so stands in place.
    qmlRegisterSingletonType<TTutorialHelperQmlService>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "TutorialHelper",
        [](QQmlEngine* pEngine, QJSEngine*) -> QObject* { return new TTutorialHelperQmlService(pEngine); });
    qmlRegisterSingletonType<TSoundHelperService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                  "SoundHelper", &createSoundHelper);
    qmlRegisterType<orvan::worldmap::TSpeechBubbleOvelayQuickItem>(qmlModuleUri, qmlModuleVersionMajor,
                                                                   qmlModuleVersionMinor, "SpeechBubbleOvelay");
    // Registered so that QML can name the controller it gets from the overlay; the message tells a
    // page author where to obtain one.
    qmlRegisterUncreatableType<orvan::worldmap::TSpeechBubbleController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "SpeechBubbleController",
        QStringLiteral("Made by the speech bubble overlay"));
    // The remaining areas register their own types. A new area adds its call to this function,
    // since a type that is not registered before a page loads makes that page fail. The market and
    // trade functions live in namespaces of their own.
    orvan::gamewindow::registerSidebarWidgetsQmlTypes();
    orvan::gamewindow::registerOptionsQmlTypes();
    orvan::gamewindow::registerCharacterInfoQmlTypes();
    orvan::gamewindow::registerCyclopediaQmlTypes();
    orvan::gamewindow::registerImbuingQmlTypes();
    orvan::gamewindow::registerDailyRewardQmlTypes();
    orvan::gamewindow::registerQuestLogQmlTypes();
    orvan::gamewindow::registerTeamFinderQmlTypes();
    orvan::gamewindow::registerHighscoresQmlTypes();
    orvan::gamewindow::registerOutfitsQmlTypes();
    orvan::gamewindow::registerExaltationQmlTypes();
    orvan::gamewindow::registerPreyQmlTypes();
    orvan::gamewindow::registerSkillWheelQmlTypes();
    orvan::gamewindow::registerStoreQmlTypes();
    orvan::market::registerMarketQmlTypes();
    orvan::trade::registerTradeQmlTypes();
    orvan::gamewindow::registerAnalysersQmlTypes();
    orvan::gamewindow::registerFriendsQmlTypes();
}

// Nothing is returned and no failure is passed on: the engine stays usable either way. The setting
// object must be created in the engine given here, because the shared popup exists once per engine
// and another engine's popup would not be touched.
void prepareQmlEngine(QQmlEngine& engine)
{
    // The attached tooltips of all pages share one popup per engine, made
    // on first use in the Controls' default look: a white box as wide as
    // its text, across the map and the chat. Here it takes the client's
    // look and reading width once, for every page. A shown tooltip that
    // closed on Escape would take the key as a shortcut, ahead of the
    // focus, only to close itself: a dialog then needs a second Escape,
    // and the game window none reaches. An item taken out of its window
    // (a widget closed for room, a closing dialog) sends no hover leave:
    // its tooltip closes with it instead of staying over every dialog.
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/SharedToolTipSetting.qml")),
                            QQmlComponent::PreferSynchronous);
    // The file comes from the resources, so a synchronous load is finished here and create() can
    // follow at once. It returns null when the file has errors; otherwise the caller owns the
    // object, hence the unique pointer.
    std::unique_ptr<QObject> pSetting(component.create());
    // A missing or unset "tip" also reads as null, so a failed load and a setting without a popup
    // take the same way out below.
    QObject* pTip = pSetting ? pSetting->property("tip").value<QObject*>() : nullptr;
    if (!pTip) {
        qCWarning(lcTooltips).noquote() << "The shared tooltip keeps the default look and Escape:"
                                        << component.errorString();
        // Leaving here destroys a setting that was created without a popup; it is released from
        // the unique pointer only once there is a parent to own it.
        return;
    }
    // The setting lives as long as the popup.
    pSetting.release()->setParent(pTip);
}

} // namespace orvan::qmlcomponents
