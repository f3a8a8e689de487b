#include "qmlregistration/registerqmltypes.h"

#include "chatsession/speechbubbleoverlay.h"
#include "game/skillswidgetentry.h"
#include "game/tutorialhelperqmlservice.h"
#include "gamewindow/actionbuttoncontroller.h"
#include "gamewindow/battlelistcontroller.h"
#include "gamewindow/buttonbarcontroller.h"
#include "gamewindow/characterselectioncontroller.h"
#include "gamewindow/cyclopediadialogcontroller.h"
#include "gamewindow/cyclopediamapdialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/hotkeysoptionspage.h"
#include "gamewindow/messagedialogcontroller.h"
#include "gamewindow/minimapquickitem.h"
#include "gamewindow/minimaprendererquickitem.h"
#include "gamewindow/outfitqmlmodel.h"
#include "gamewindow/statusbarcontroller.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "qmlcomponents/globalconstants.h"
#include "qmlcomponents/lenshelpquickitem.h"
#include "qmlcomponents/outfitqmltypes.h"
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
#include "worldmapoverlays/lightmappainteditem.h"
#include "worldmapoverlays/numericaleffectoverlay.h"

#include <QQmlEngine>

namespace orvan::qmlcomponents {

// Every provider returns a new object without parent: the engine owns it
// and deletes it with itself.

QObject* createTextHelper(QQmlEngine*, QJSEngine*)
{
    return new TTextHelperQmlService();
}

QObject* createObjectCreator(QQmlEngine*, QJSEngine*)
{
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

QObject* createClipboardHelper(QQmlEngine*, QJSEngine*)
{
    // Its constructor connects the application clipboard's dataChanged to
    // onDataChanged, once.
    return new TClipboardHelperQmlService();
}

QObject* createSoundHelper(QQmlEngine*, QJSEngine*)
{
    // The process-wide service, owned natively: the client connects to it.
    return TSoundHelperService::instance();
}

void registerQmlTypes()
{
    // The native types of the renderer, world map, dialogs and widgets join
    // this table as they are built; the order of registration is kept.
    qmlRegisterUncreatableType<orvan::gamewindow::TCharacterInformationModelData>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "CharacterInformationModelData",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<TOrvanEnumsQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                   "OrvanEnums",
                                                   QStringLiteral("can not instantiate OrvanEnums in qml"));
    qmlRegisterUncreatableType<orvan::gamewindow::TMessageDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "MessageDialogController",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<orvan::gamewindow::TGameWindowController>(qmlModuleUri, qmlModuleVersionMajor,
                                                                         qmlModuleVersionMinor, "GameWindowController",
                                                                         QStringLiteral("Created by the client"));
    qmlRegisterUncreatableType<orvan::gamewindow::TStatusBarController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "StatusBarController",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<orvan::gamewindow::TActionButtonController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "ActionButton",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterType<orvan::minimap::TMinimapQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                       "Minimap");
    qmlRegisterType<orvan::game::TSkillsWidgetEntryData>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "SkillsWidgetEntryData");
    qmlRegisterType<TTargetSelectionQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                               "OrvanTargetSelection");
    qmlRegisterType<TManualTooltipAreaQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                 "ManualTooltipArea");
    qmlRegisterType<TTooltipAreaQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "TooltipArea");
    qmlRegisterType<TTooltipQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "Tooltip");
    qmlRegisterType<TTutorialMarkerQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                              "OrvanTutorialMarker");
    qmlRegisterType<TLenshelpQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "Lenshelp");
    qmlRegisterType<orvan::worldmap::TLightmapPaintedItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                           "LightMap");
    qmlRegisterType<orvan::worldmap::TNumericalEffectOverlayQuickItem>(qmlModuleUri, qmlModuleVersionMajor,
                                                                       qmlModuleVersionMinor, "NumericalEffectOverlay");
    qmlRegisterType<orvan::worldmap::TWorldMapQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "WorldMap");
    qmlRegisterType<TAppearanceInstanceRenderer>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                 "AppearanceInstanceRenderer");
    qmlRegisterType<TSingleObjectAppearanceInstanceRenderer>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                             "SingleObjecAppearanceInstanceRenderer");
    qmlRegisterUncreatableType<TAppearanceInstanceInfoQmlType>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "AppearanceInstance",
        QStringLiteral("can not instantiate AppearanceInstance in qml"));
    qmlRegisterType<TObjectAppearanceInstanceInfoQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                          "ObjectAppearanceInstance");
    qmlRegisterType<TOutfitAppearanceInstanceQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "OutfitAppearanceInstance");
    qmlRegisterType<TWorldMapCoordinateQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                "WorldMapCoordinate");
    qmlRegisterType<TWorldMapSubfieldCoordinateQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "WorldMapSubfieldCoordinate");
    qmlRegisterUncreatableType<TWorldMapCameraQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                       "WorldMapCamera",
                                                       QStringLiteral("can not instantiate WorldMapCamera in qml"));
    qmlRegisterType<TRenderDriver>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "RenderDriver");
    qmlRegisterType<TOutfitColorQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "OutfitColor");
    qmlRegisterType<TOutfitPresetQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "OutfitPreset");
    qmlRegisterType<orvan::gamewindow::TOutfitQmlModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "Outfit");
    qmlRegisterSingletonType<TTextHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                    "TextHelper", &createTextHelper);
    qmlRegisterSingletonType<TOrvanObjectCreatorQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                            "OrvanObjects", &createObjectCreator);
    qmlRegisterType<TQmlSortFilterProxyModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                              "QmlSortFilterProxyModel");
    qmlRegisterType<TQmlDynamicAbstractListModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                  "QmlDynamicAbstractListModel");
    qmlRegisterSingletonType<TAbstractItemModelHelper>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                       "AbstractItemModelHelper", &createAbstractItemModelHelper);
    qmlRegisterSingletonType<TColorHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                     "ColorHelper", &createColorHelper);
    qmlRegisterSingletonType<QObject>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "GlobalConstants",
                                      &createGlobalConstants);
    qmlRegisterSingletonType<TClipboardHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "ClipboardHelper", &createClipboardHelper);
    qmlRegisterSingletonType<TTutorialHelperQmlService>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "TutorialHelper",
        [](QQmlEngine* pEngine, QJSEngine*) -> QObject* { return new TTutorialHelperQmlService(pEngine); });
    qmlRegisterSingletonType<TSoundHelperService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                  "SoundHelper", &createSoundHelper);
    qmlRegisterType<orvan::worldmap::TSpeechBubbleOvelayQuickItem>(qmlModuleUri, qmlModuleVersionMajor,
                                                                   qmlModuleVersionMinor, "SpeechBubbleOvelay");
    qmlRegisterUncreatableType<orvan::worldmap::TSpeechBubbleController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "SpeechBubbleController",
        QStringLiteral("Made by the speech bubble overlay"));
    qmlRegisterUncreatableType<orvan::gamewindow::TBattleListController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "BattleListController",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<orvan::gamewindow::TButtonBarController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "ButtonBar",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<orvan::config::THotkeysQMLOptionsPage>(qmlModuleUri, qmlModuleVersionMajor,
                                                                      qmlModuleVersionMinor, "HotkeyOptions",
                                                                      QStringLiteral("Only exported for enum values"));
    qmlRegisterType<TMinimapRendererQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                               "MinimapRenderer");
    qmlRegisterUncreatableType<orvan::gamewindow::TCyclopediaDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "CyclopediaDialogController",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<orvan::gamewindow::TCyclopediaMapDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "CyclopediaMapDialogController",
        QStringLiteral("Made by the cyclopedia dialog"));
    qRegisterMetaType<orvan::cyclopedia::TAreaData>();
    qRegisterMetaType<orvan::gamewindow::ICyclopediaMapSelectionInfo*>();
}

} // namespace orvan::qmlcomponents
