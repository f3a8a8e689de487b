// "TutorialHelper": marker ids and look-ups for the tutorial's QML, and the
// spell facts its scripted scenes show.
#pragma once

#include "input/tutorialmarkerid.h"

#include <QJSValue>
#include <QObject>
#include <QString>

class QQmlEngine;

namespace orvan::qmlcomponents {

class TTutorialMarkerQuickItem;

class TTutorialHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TTutorialHelperQmlService(QQmlEngine* pEngine);

    Q_INVOKABLE int nextUniqueTutorialMarkerID();
    Q_INVOKABLE void setDebugOverlayVisible(bool Visible);
    Q_INVOKABLE orvan::qmlcomponents::TTutorialMarkerQuickItem*
    findTutorialMarkerQuickItemWithID(orvan::tutorial::TTutorialMarkerID ID);
    // name, icon, cooldown and formula of the first spell of that name
    // (case aside); undefined when none.
    Q_INVOKABLE QJSValue findSpellInfoForSpell(QString SpellName);

    static bool debugOverlayVisible();

private:
    QQmlEngine* m_pEngine;
};

} // namespace orvan::qmlcomponents
