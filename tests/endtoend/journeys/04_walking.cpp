// Walking with the keys: a step onto the hidden wall snaps back; held keys
// walk one step at a time.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, AStepOntoTheHiddenWallSnapsBack)
{
    const std::optional<TOwnCharacter> start = ownCharacterInTranscript();
    ASSERT_TRUE(start.has_value());
    const int before = gameEvents(QStringLiteral("movement")).size();
    QTest::keyClick(&window(), Qt::Key_Right);
    ASSERT_TRUE(waitFor([&] { return !movementsFrom(before).isEmpty(); })) << failure(QStringLiteral("hiddenwall"));
    const QJsonObject step = movementsFrom(before).first();
    EXPECT_EQ(step.value(QLatin1String("request")).toString(), QStringLiteral("GoEast"));
    EXPECT_FALSE(step.value(QLatin1String("refused")).toString().isEmpty()) << "the stand-in let the step pass";
    // The own creature stands on its old field again, facing the wall.
    const std::optional<TOwnCharacter> after = ownCharacterInTranscript();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->m_Position, start->m_Position);
    EXPECT_EQ(after->m_Direction, 1);
    expectWorldOnScreen(QStringLiteral("snapback.png"));
}

TEST_F(EndToEnd, HeldArrowAndKeypadKeysWalkOneStepAtATime)
{
    const int first = gameEvents(QStringLiteral("movement")).size();
    const auto steps = [first](const QString& request) {
        int count = 0;
        for (const QJsonObject& event : movementsFrom(first))
            count += event.value(QLatin1String("request")).toString() == request ? 1 : 0;
        return count;
    };
    // West along the path, away from the hidden wall.
    QTest::keyPress(&window(), Qt::Key_Left);
    const bool threeSteps = waitFor([&] { return steps(QStringLiteral("GoWest")) >= 3; });
    QTest::keyRelease(&window(), Qt::Key_Left);
    ASSERT_TRUE(threeSteps) << failure(QStringLiteral("walk-keys"));
    const int westAtRelease = steps(QStringLiteral("GoWest"));

    // The keypad's 1 after the last step: south-west, onto grass or sand.
    // A fourth step may come before the release is handled (the stand-in
    // records steps as they arrive): from each of those fields the step
    // ends where nothing covers the own creature. South-east, a fourth step
    // would end under the flowers at (-3, 1), which hide it.
    QTest::keyClick(&window(), Qt::Key_End, Qt::KeypadModifier);
    ASSERT_TRUE(waitFor([&] { return steps(QStringLiteral("GoSouthWest")) == 1; }))
        << failure(QStringLiteral("walk-keys-diagonal"));
    EXPECT_LE(steps(QStringLiteral("GoWest")) - westAtRelease, 1) << "steps went on after the key was released";

    // Single steps only, each accepted, and none sooner than the steps
    // before it took on their grounds, less one frame. Counted from the
    // first step: the stand-in stamps a request when it has handled it, so
    // one handled late on a loaded machine shortens only the gap after it.
    const QList<QJsonObject> walked = movementsFrom(first);
    constexpr double frameSeconds = 1.0 / 60;
    int walkedMilliseconds = 0;
    for (int index = 0; index < walked.size(); ++index) {
        const QJsonObject& step = walked.at(index);
        const QString request = step.value(QLatin1String("request")).toString();
        EXPECT_TRUE(request == QLatin1String("GoWest") || request == QLatin1String("GoSouthWest"))
            << request.toStdString();
        EXPECT_TRUE(step.value(QLatin1String("steps")).toArray().isEmpty()) << request.toStdString();
        EXPECT_TRUE(step.value(QLatin1String("refused")).isNull()) << request.toStdString() << " refused";
        if (index == 0)
            continue;
        const QJsonObject& previous = walked.at(index - 1);
        walkedMilliseconds += standinStepDuration(previous.value(QLatin1String("before")).toArray(),
                                                  previous.value(QLatin1String("after")).toArray());
        const double since =
            step.value(QLatin1String("time")).toDouble() - walked.first().value(QLatin1String("time")).toDouble();
        // The transcript keeps milliseconds.
        EXPECT_GE(since + 0.001, walkedMilliseconds / 1000.0 - frameSeconds)
            << request.toStdString() << " " << since << " s after the first step, the " << index
            << " steps before it take " << walkedMilliseconds << " ms";
    }
    expectWorldOnScreen(QStringLiteral("walk-keys.png"));
}

} // namespace
} // namespace orvan::endtoend::test
