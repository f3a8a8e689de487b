// Walking with the keys: a step onto the hidden wall snaps back; held keys
// walk one step at a time.
#include "endtoend/endtoend_fixture.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, AStepOntoTheHiddenWallSnapsBack)
{
    const std::optional<TOwnCharacter> start = ownCharacterInTranscript();
    ASSERT_TRUE(start.has_value());
    const int before = gameEvents(QStringLiteral("movement")).size();
    ASSERT_TRUE(activateForKeys()) << failure(QStringLiteral("hiddenwall-activation"));
    tapKey(Qt::Key_Right);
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
    // The client draws each step as it sends it: when it first drew the
    // character on each new field west, and the longest gap between frames
    // meanwhile, which every wait of the walk for its next frame can add.
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<qint64, orvan::worldmap::TWorldMapCoordinate>> drawn;
    qint64 lastFrame = -1;
    qint64 longestFrameGap = 0;
    QObject context;
    QObject::connect(&window(), &QQuickWindow::frameSwapped, &context, [&] {
        const qint64 time = clock.elapsed();
        if (lastFrame >= 0)
            longestFrameGap = std::max(longestFrameGap, time - lastFrame);
        lastFrame = time;
    });
    const auto pOwn = ownCreature();
    ASSERT_TRUE(pOwn);
    drawn.emplace_back(0, pOwn->position());
    // West along the path, away from the hidden wall. The key delay runs
    // from the press; the first step goes out with the next tick after it.
    // The key goes up once the client has drawn three steps west, from the
    // event loop's next pass: a wait's check can come seconds late on a
    // loaded machine, as QTest's wait goes on processing events while they
    // keep coming. The stand-in's record of all the client sent by then (a
    // step sent while another is under way is drawn after that one) is
    // awaited after the release; awaited before it, the record held the key
    // for as long as the stand-in ran late, seconds under the sanitizers, and
    // the walk went on far west of where the later journeys begin.
    const auto pHandler = movementIntentHandler();
    ASSERT_TRUE(pHandler);
    int sentWest = 0;
    int westAtRelease = -1;
    QObject::connect(pHandler.get(), &orvan::input::TPlayerMovementIntentHandler::sendGoWest, &context,
                     [&sentWest] { ++sentWest; });
    const auto release = [&] {
        if (westAtRelease >= 0)
            return;
        westAtRelease = sentWest;
        QTest::keyRelease(&window(), Qt::Key_Left);
    };
    QObject::connect(pOwn.get(), &orvan::creatures::TCreature::positionWasUpdated, &context,
                     [&](const orvan::worldmap::TWorldMapCoordinate& position) {
                         if (westAtRelease >= 0 || position.getX() >= drawn.back().second.getX())
                             return;
                         drawn.emplace_back(clock.elapsed(), position);
                         if (drawn.size() == 4)
                             QTimer::singleShot(0, &context, release);
                     });
    ASSERT_TRUE(activateForKeys()) << failure(QStringLiteral("walk-keys-activation"));
    const qint64 pressed = clock.elapsed();
    QTest::keyPress(&window(), Qt::Key_Left);
    const bool threeSteps = waitFor([&] { return westAtRelease >= 0; });
    release();
    QObject::disconnect(pOwn.get(), nullptr, &context, nullptr);
    QObject::disconnect(pHandler.get(), nullptr, &context, nullptr);
    ASSERT_TRUE(threeSteps) << failure(QStringLiteral("walk-keys"));
    ASSERT_TRUE(waitFor([&] { return steps(QStringLiteral("GoWest")) >= westAtRelease; }))
        << failure(QStringLiteral("walk-keys-recorded"));

    // The keypad's 1 after the last step: south-west, onto grass or sand.
    // A fourth step may come before the release is handled (the stand-in
    // records steps as they arrive): from each of those fields the step
    // ends where nothing covers the own creature. South-east, a fourth step
    // would end under the flowers at (-3, 1), which hide it.
    qint64 diagonalDrawn = -1;
    QObject::connect(pOwn.get(), &orvan::creatures::TCreature::positionWasUpdated, &context,
                     [&](const orvan::worldmap::TWorldMapCoordinate& position) {
                         if (diagonalDrawn < 0 && position.getY() > drawn.back().second.getY())
                             diagonalDrawn = clock.elapsed();
                     });
    tapKey(Qt::Key_End, Qt::KeypadModifier);
    ASSERT_TRUE(waitFor([&] { return steps(QStringLiteral("GoSouthWest")) == 1; }))
        << failure(QStringLiteral("walk-keys-diagonal"));
    EXPECT_LE(steps(QStringLiteral("GoWest")) - westAtRelease, 1) << "steps went on after the key was released";

    // Single steps only, each accepted.
    const QList<QJsonObject> walked = movementsFrom(first);
    for (const QJsonObject& step : walked) {
        const QString request = step.value(QLatin1String("request")).toString();
        EXPECT_TRUE(request == QLatin1String("GoWest") || request == QLatin1String("GoSouthWest"))
            << request.toStdString();
        EXPECT_TRUE(step.value(QLatin1String("steps")).toArray().isEmpty()) << request.toStdString();
        EXPECT_TRUE(step.value(QLatin1String("refused")).isNull()) << request.toStdString() << " refused";
    }

    // The pace, from when the client drew each step, which it does as it
    // sends it (the stand-in's arrival times would not do: a request read
    // late there shortens the gap after it). None sooner than the step before
    // it takes on its ground, the first repeat not before the key delay has
    // passed since the press either; the millisecond is the clock's grain. Nor much later than the
    // key's pace allows: a repeat of the held key comes every 50 ms, and each
    // of the frames the step waits for (the repeat's, the end of the step
    // before, and one for the stand-in's report of it) may come as late as
    // the longest frame gap seen, which grows with the machine's load.
    ASSERT_GE(drawn.size(), 4U) << "the client drew fewer steps than the stand-in recorded";
    constexpr qint64 keyDelayMilliseconds = 250;
    constexpr qint64 repeatMilliseconds = 50;
    for (std::size_t index = 2; index < drawn.size(); ++index) {
        const auto& [before, from] = drawn.at(index - 1);
        const auto& [time, to] = drawn.at(index);
        const qint64 duration =
            standinStepDuration(QJsonArray{drawn.at(index - 2).second.getX(), drawn.at(index - 2).second.getY(),
                                           drawn.at(index - 2).second.getZ()},
                                QJsonArray{from.getX(), from.getY(), from.getZ()});
        const qint64 wait = index == 2 ? std::max(duration, keyDelayMilliseconds) : duration;
        EXPECT_GE(time - before, duration - 1)
            << "the step onto (" << to.getX() << ", " << to.getY() << ") came " << time - before
            << " ms after the one before, which takes " << duration << " ms";
        if (index == 2)
            EXPECT_GE(time - pressed, keyDelayMilliseconds - 1)
                << "the first repeat came " << time - pressed << " ms after the key was pressed";
        const qint64 limit = wait + repeatMilliseconds + 3 * longestFrameGap;
        EXPECT_LE(time - before, limit) << "the step onto (" << to.getX() << ", " << to.getY() << ") came "
                                        << time - before << " ms after the one before, which takes " << duration
                                        << " ms; frames came up to " << longestFrameGap << " ms apart";
    }
    // The diagonal step not before the last step west has taken its time.
    const auto& [lastWest, westField] = drawn.back();
    const auto& beforeWest = drawn.at(drawn.size() - 2).second;
    const qint64 lastWestDuration =
        standinStepDuration(QJsonArray{beforeWest.getX(), beforeWest.getY(), beforeWest.getZ()},
                            QJsonArray{westField.getX(), westField.getY(), westField.getZ()});
    ASSERT_GE(diagonalDrawn, 0) << "the client drew no step south-west";
    EXPECT_GE(diagonalDrawn - lastWest, lastWestDuration - 1)
        << "the step south-west came " << diagonalDrawn - lastWest << " ms after the last one west, which takes "
        << lastWestDuration << " ms";
    expectWorldOnScreen(QStringLiteral("walk-keys.png"));
}

} // namespace
} // namespace orvan::endtoend::test
