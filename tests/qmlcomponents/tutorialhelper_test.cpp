// "TutorialHelper": marker ids from the one counter, the markers' debug
// overlay and look-up, and the spell facts by name.
#include "game/tutorialhelperqmlservice.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "spells/spells.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace orvan::qmlcomponents {
namespace {

// The id counter outlives a single helper, so ids are compared with the first one drawn, not with
// fixed numbers. The look-ups then run against markers that enter the shared list just by being
// constructed.
TEST(TutorialHelper, MarkerIdsLookUpsAndSpellFacts)
{
    QQmlEngine engine;
    TTutorialHelperQmlService helper(&engine);
    const int first = helper.nextUniqueTutorialMarkerID();
    // Constructing the action draws an id by itself. Standing between two helper calls, it takes
    // first + 1 and leaves first + 2 for the next.
    const input::TGameActionAddGUITutorialMarker marker(nullptr);
    EXPECT_EQ(marker.getMarkerId(), first + 1) << "one counter for QML and the actions";
    EXPECT_EQ(helper.nextUniqueTutorialMarkerID(), first + 2);

    TTutorialMarkerQuickItem a;
    TTutorialMarkerQuickItem b;
    a.setMarkerID(7);
    b.setMarkerID(7);
    // Duplicate ids are accepted: a and b both carry 7, and a, constructed first, is found.
    EXPECT_EQ(helper.findTutorialMarkerQuickItemWithID(7), &a) << "the first in the list";
    EXPECT_EQ(helper.findTutorialMarkerQuickItemWithID(8), nullptr);
    helper.setDebugOverlayVisible(true);
    EXPECT_TRUE(a.isDebugOverlayVisible() && b.isDebugOverlayVisible());
    TTutorialMarkerQuickItem later;
    EXPECT_TRUE(later.isDebugOverlayVisible()) << "new markers start so";
    helper.setDebugOverlayVisible(false);
    EXPECT_FALSE(a.isDebugOverlayVisible() || later.isDebugOverlayVisible());

    const auto& spell = game::spellDefinitions().begin()->second;
    // The look-up ignores case, and the result carries the name as the spell table spells it.
    const QJSValue found = helper.findSpellInfoForSpell(spell.name.toUpper());
    ASSERT_TRUE(found.isObject());
    EXPECT_EQ(found.property(QStringLiteral("name")).toString(), spell.name);
    EXPECT_EQ(found.property(QStringLiteral("icon")).toInt(), spell.iconIndex);
    EXPECT_TRUE(helper.findSpellInfoForSpell(QStringLiteral("no such spell")).isUndefined());
}

} // namespace
} // namespace orvan::qmlcomponents
