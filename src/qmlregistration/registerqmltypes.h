// Fills the QML module "com.quenmar.qmlcomponents" 1.0 that every QML file
// of the client imports for its native types and singletons.
#pragma once

#include "qmlservices/qmlmodule.h"

class QJSEngine;
class QObject;
class QQmlEngine;

namespace orvan::qmlcomponents {

// Registration is process-wide; call it once on the GUI thread, after the
// QML engine exists and before any QML file is loaded. It registers the
// types of the lower areas itself and calls each UI area's register…QmlTypes().
void registerQmlTypes();

// Readies a new engine before its first page: the tooltip that the attached
// tooltips share (one per engine) leaves Escape to the window, which Quick
// Controls' own does not. Call it once per engine, after registerQmlTypes().
void prepareQmlEngine(QQmlEngine& engine);

// Providers of the "TextHelper", "ColorHelper" and "ClipboardHelper"
// singletons: a new service each, owned by the engine.
QObject* createTextHelper(QQmlEngine* pQmlEngine, QJSEngine* pJsEngine);
QObject* createColorHelper(QQmlEngine* pQmlEngine, QJSEngine* pJsEngine);
QObject* createClipboardHelper(QQmlEngine* pQmlEngine, QJSEngine* pJsEngine);
// Provider of the "OrvanObjects" singleton: a new factory, owned by the engine.
QObject* createObjectCreator(QQmlEngine* pQmlEngine, QJSEngine* pJsEngine);
// Provider of the "AbstractItemModelHelper" singleton, owned by the engine.
QObject* createAbstractItemModelHelper(QQmlEngine* pQmlEngine, QJSEngine* pJsEngine);

// Provider of the "GlobalConstants" singleton: a property map, owned by the
// engine, whose "isSoftwareRenderer" tells whether the renderer chosen at
// start-up is the software scene graph.
QObject* createGlobalConstants(QQmlEngine* pQmlEngine, QJSEngine* pJsEngine);

} // namespace orvan::qmlcomponents
