// The game screen after the world entry: the stand-in's world, the sidebars
// and the worn objects.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, TheGameScreenShowsTheStandInsWorld)
{
    // The renderer the fresh options chose is the one drawing.
    const bool softwareWanted = qEnvironmentVariableIntValue("ORVAN_ENDTOEND_RENDERER_INDEX") == 3;
    ASSERT_NE(window().rendererInterface(), nullptr);
    EXPECT_EQ(window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software, softwareWanted);
    setPlainMapAtScaleOne();
    // A turn to the facing it has leaves the picture as it is and puts the
    // own creature's field into the transcript.
    const int before = gameEvents(QStringLiteral("movement")).size();
    QTest::keyPress(&window(), Qt::Key_Control);
    QTest::keyClick(&window(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyRelease(&window(), Qt::Key_Control);
    ASSERT_TRUE(waitFor([&] { return !movementsFrom(before).isEmpty(); })) << failure(QStringLiteral("turn"));
    EXPECT_EQ(movementsFrom(before).first().value(QLatin1String("request")).toString(), QStringLiteral("RotateSouth"));
    expectWorldOnScreen(QStringLiteral("world.png"));
}

TEST_F(EndToEnd, TheSidebarsShowWhatTheStandInSent)
{
    const QJsonObject facts = standinSpawnFacts();
    ASSERT_FALSE(facts.isEmpty());

    // The hit-point panel, which the test's fresh options show.
    const QString hitpoints = QString::number(facts.value(QLatin1String("hitpoints")).toInt());
    const QString mana = QString::number(facts.value(QLatin1String("mana")).toInt());
    EXPECT_TRUE(waitFor([&] {
        return panelBarValue(QStringLiteral("hitpointsBar")) == hitpoints &&
               panelBarValue(QStringLiteral("manaBar")) == mana;
    })) << "the panel shows "
        << panelBarValue(QStringLiteral("hitpointsBar")).toStdString() << " hit points and "
        << panelBarValue(QStringLiteral("manaBar")).toStdString() << " mana: " << failure(QStringLiteral("hitpoints"));

    // The battle list: the creatures in view in the order the stand-in sent
    // them (by age, the default), as far as its rows show them.
    QStringList expected;
    for (const QJsonValue& name : facts.value(QLatin1String("battle")).toArray())
        expected << name.toString();
    QStringList shown;
    const bool listed = waitFor([&] {
        QQuickItem* pRows = findVisibleItem(root(), QStringLiteral("battleListRows"));
        if (pRows == nullptr)
            return false;
        shown = shownTexts(pRows, QStringLiteral("battleListEntryName"));
        return pRows->property("count").toInt() == expected.size() && !shown.isEmpty() &&
               shown == expected.mid(0, shown.size());
    });
    EXPECT_TRUE(listed) << "the battle list shows " << shown.join(QStringLiteral(", ")).toStdString()
                        << "; the stand-in sent " << expected.join(QStringLiteral(", ")).toStdString() << ": "
                        << failure(QStringLiteral("battlelist"));

    // The level and experience the stand-in sent.
    const QString level = QString::number(facts.value(QLatin1String("level")).toInt());
    QStringList skills;
    EXPECT_TRUE(waitFor([&] {
        skills = shownTexts(root(), QStringLiteral("skillValue")) + shownTexts(root(), QStringLiteral("skillText"));
        return skills.contains(level);
    })) << "the skills show "
        << skills.join(QStringLiteral(", ")).toStdString() << ", not level " << level.toStdString() << ": "
        << failure(QStringLiteral("skills"));

    // The minimap's fields around the own one in the colours of the
    // generated tile pictures, once zoomed in.
    for (int click = 0; click < 2; ++click)
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("zoomInButton")));
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    ASSERT_TRUE(own.has_value());
    expectPixels(QStringLiteral("sidebars.png"), [&] { return expectedMinimapPixels(own->m_Position); });
}

// The slots' pixels are the probe colours of what the stand-in put there.
TEST_F(EndToEnd, TheInventorySlotsShowTheWornObjectsProbeColours)
{
    const QJsonObject inventory = standinProbes(QStringLiteral("inventory"));
    ASSERT_FALSE(inventory.isEmpty());
    expectPixels(QStringLiteral("inventory.png"), [&] {
        std::vector<TExpectedBlock> blocks = expectedInventoryPixels(inventory);
        if (static_cast<int>(blocks.size()) != inventory.size())
            blocks.clear();
        return blocks;
    });
}

} // namespace
} // namespace orvan::endtoend::test
