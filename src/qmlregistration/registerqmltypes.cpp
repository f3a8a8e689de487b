#include "qmlregistration/registerqmltypes.h"

#include "chatsession/speechbubbleoverlay.h"
#include "gamewindow/characterselectioncontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/messagedialogcontroller.h"
#include "gamewindow/statusbarcontroller.h"
#include "qmlcomponents/globalconstants.h"
#include "qmlcomponents/renderdriver.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlcomponents/worldmapquickitem.h"
#include "qmlservices/clipboardhelperqmlservice.h"
#include "qmlservices/colorhelperqmlservice.h"
#include "qmlservices/orvanenums.h"
#include "qmlservices/texthelperqmlservice.h"

#include <QQmlEngine>

namespace orvan::qmlcomponents {

// Every provider returns a new object without parent: the engine owns it
// and deletes it with itself.

QObject* createTextHelper(QQmlEngine*, QJSEngine*)
{
    return new TTextHelperQmlService();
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
    qmlRegisterType<TTargetSelectionQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                               "OrvanTargetSelection");
    qmlRegisterType<TTutorialMarkerQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                              "OrvanTutorialMarker");
    qmlRegisterType<orvan::worldmap::TWorldMapQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "WorldMap");
    qmlRegisterType<TRenderDriver>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "RenderDriver");
    qmlRegisterSingletonType<TTextHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                    "TextHelper", &createTextHelper);
    qmlRegisterSingletonType<TColorHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                     "ColorHelper", &createColorHelper);
    qmlRegisterSingletonType<QObject>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "GlobalConstants",
                                      &createGlobalConstants);
    qmlRegisterSingletonType<TClipboardHelperQmlService>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "ClipboardHelper", &createClipboardHelper);
    qmlRegisterType<orvan::worldmap::TSpeechBubbleOvelayQuickItem>(qmlModuleUri, qmlModuleVersionMajor,
                                                                   qmlModuleVersionMinor, "SpeechBubbleOvelay");
    qmlRegisterUncreatableType<orvan::worldmap::TSpeechBubbleController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "SpeechBubbleController",
        QStringLiteral("Made by the speech bubble overlay"));
}

} // namespace orvan::qmlcomponents
