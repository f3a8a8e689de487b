// Walking with clicks along the corridor, and a click into the closed room.
#include "endtoend/endtoend_fixture.h"

#include <algorithm>

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, ClicksWalkAlongTheCorridorUnderEitherScheme)
{
    const auto pOptions = application().clientOptions();
    pOptions->setControlScheme(1);
    // The held keys' walk before ends a few fields west of the path north,
    // further when its key went up late on a loaded machine: back east along
    // that row first, a few fields a click, as each click must land in view,
    // to where that walk ends as a rule. A field short of it is near enough:
    // a single field would go out as a step, not as the path the walk awaits.
    constexpr int usualEnd = 1000 - 4;
    std::optional<TOwnCharacter> start = ownCharacterInTranscript();
    ASSERT_TRUE(start.has_value());
    for (int click = 0; click < 8 && start->m_Position.getX() < usualEnd - 1; ++click) {
        const int x = std::min(start->m_Position.getX() + 4, usualEnd);
        ASSERT_FALSE(walkByClick(x, start->m_Position.getY(), QStringLiteral("walk-back-east")).isEmpty());
        start = ownCharacterInTranscript();
        ASSERT_TRUE(start.has_value());
    }
    // Into the walled corridor north of the spawn (x 1000 from y 994 on):
    // from there only the straight way leads on.
    ASSERT_FALSE(walkByClick(1000, start->m_Position.getY() - 5, QStringLiteral("walk-to-corridor")).isEmpty());
    ASSERT_FALSE(walkByClick(1000, 994, QStringLiteral("walk-into-corridor")).isEmpty());

    const QJsonArray north3{3, 3, 3};
    EXPECT_EQ(walkByClick(1000, 991, QStringLiteral("walk-classic")), north3);
    expectWorldOnScreen(QStringLiteral("walk-classic.png"));

    pOptions->setControlScheme(3);
    EXPECT_EQ(walkByClick(1000, 988, QStringLiteral("walk-smart")), north3);
    expectWorldOnScreen(QStringLiteral("walk-smart.png"));
}

// Starts where the corridor walk above ends.
TEST_F(EndToEnd, AClickIntoTheClosedRoomSendsNothing)
{
    const int first = gameEvents(QStringLiteral("movement")).size();
    clickField(1005, 990);
    // A turn afterwards as a fence: the next request the stand-in sees.
    QTest::keyPress(&window(), Qt::Key_Control);
    QTest::keyClick(&window(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyRelease(&window(), Qt::Key_Control);
    ASSERT_TRUE(waitFor([&] { return !movementsFrom(first).isEmpty(); })) << failure(QStringLiteral("closedroom"));
    EXPECT_EQ(movementsFrom(first).first().value(QLatin1String("request")).toString(), QStringLiteral("RotateWest"));
}

} // namespace
} // namespace orvan::endtoend::test
