/*
 * Answers the tutorial QML's look-ups by scanning the existing markers and the spell table, and
 * keeps the debug overlay switch for markers.
 */
#include "game/tutorialhelperqmlservice.h"

#include "input/dialoggameactions.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "spells/spells.h"

#include <QQmlEngine>

namespace orvan::qmlcomponents {

namespace {

// One flag for the whole process, shared by all service objects and readable without one through
// the static getter.
bool g_DebugOverlayVisible = false;

} // namespace

TTutorialHelperQmlService::TTutorialHelperQmlService(QQmlEngine* pEngine)
    : m_pEngine(pEngine)
{
}

bool TTutorialHelperQmlService::debugOverlayVisible()
{
    return g_DebugOverlayVisible;
}

int TTutorialHelperQmlService::nextUniqueTutorialMarkerID()
{
    return input::nextTutorialMarkerId();
}

void TTutorialHelperQmlService::setDebugOverlayVisible(bool Visible)
{
    if (Visible == g_DebugOverlayVisible)
        return;
    g_DebugOverlayVisible = Visible;
    // Sets the default as well as the existing markers, so that markers created later agree with
    // those switched in the loop.
    TTutorialMarkerQuickItem::setDefaultDebugOverlayVisible(Visible);
    for (TTutorialMarkerQuickItem* pItem : TTutorialMarkerQuickItem::instances)
        pItem->setDebugOverlayVisible(Visible);
}

// Returns the first marker with this ID, or null when none has it.
TTutorialMarkerQuickItem* TTutorialHelperQmlService::findTutorialMarkerQuickItemWithID(tutorial::TTutorialMarkerID ID)
{
    for (TTutorialMarkerQuickItem* pItem : TTutorialMarkerQuickItem::instances) {
        if (pItem->markerID() == ID)
            return pItem;
    }
    return nullptr;
}

QJSValue TTutorialHelperQmlService::findSpellInfoForSpell(QString SpellName)
{
    if (!m_pEngine)
        return QJSValue(QJSValue::UndefinedValue);
    const QString wanted = SpellName.toLower();
    // Reads the plain definitions, so spell modifications don't show in the result.
    for (const auto& [id, info] : game::spellDefinitions()) {
        if (info.name.toLower() != wanted)
            continue;
        QJSValue result = m_pEngine->newObject();
        result.setProperty(QStringLiteral("name"), info.name);
        result.setProperty(QStringLiteral("icon"), static_cast<int>(info.iconIndex));
        // Passed as a double, the number type of JavaScript.
        result.setProperty(QStringLiteral("cooldown"), static_cast<double>(info.cooldown.count()));
        result.setProperty(QStringLiteral("formula"), info.formulaRaw);
        return result;
    }
    return QJSValue(QJSValue::UndefinedValue);
}

} // namespace orvan::qmlcomponents
