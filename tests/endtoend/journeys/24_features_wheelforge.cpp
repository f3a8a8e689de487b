// The skill wheel's preview for the demo character, whose level opens no
// wheel of its own; then a fusion at the forge beside the spawn and its
// result dialog.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// The button bar's id of the skill wheel.
constexpr int skillWheelButton = 5;
// The forge's object five fields east and one north of the spawn.
constexpr int forgeDx = 5;
constexpr int forgeDy = -1;

QQuickItem* wheelDialog()
{
    return findVisibleItem(root(), QStringLiteral("skillWheelDialog"));
}

QQuickItem* button(QQuickItem* pRoot, const QString& name)
{
    return pRoot != nullptr ? findVisibleItem(pRoot, name) : nullptr;
}

// The points of the selected tile as its information shows them
// ("points/maximum"); -1 while it shows none.
int selectedTilePoints()
{
    const QString shown = shownTexts(wheelDialog(), QStringLiteral("tilePoints")).value(0);
    bool ok = false;
    const int points = shown.section(QLatin1Char('/'), 0, 0).toInt(&ok);
    return ok ? points : -1;
}

// The tile item of the wheel with the id, or null.
QQuickItem* wheelTile(const QString& tile)
{
    return button(wheelDialog(), tile);
}

// Whether the increase button of the selected tile takes a click.
bool increasePossible()
{
    QQuickItem* pIncrease = button(wheelDialog(), QStringLiteral("increaseTileButton"));
    return pIncrease != nullptr && pIncrease->property("buttonEnabled").toBool();
}

QStringList wheelTiles()
{
    QStringList tiles;
    QQuickItem* pWheel = button(wheelDialog(), QStringLiteral("skillWheel"));
    for (QQuickItem* pChild : pWheel != nullptr ? pWheel->childItems() : QList<QQuickItem*>()) {
        if (pChild->isVisible() && pChild->objectName().startsWith(QLatin1String("tile_")))
            tiles << pChild->objectName();
    }
    return tiles;
}

// Selects the tile with a click and waits until its information shows it.
bool selectTile(const QString& tile)
{
    QQuickItem* pTile = wheelTile(tile);
    if (pTile == nullptr)
        return false;
    orvan::endtoend::clickItem(pTile);
    return waitFor([] { return selectedTilePoints() >= 0; });
}

TEST_F(EndToEndFeatures, TheDemoCharacterSeesTheSkillWheelsPreview)
{
    // The wheel's button is not in the bar at first: a person puts it there.
    ASSERT_TRUE(showControlButton(skillWheelButton, qtTrId("optionsmenu_buttonbar_button_skill_wheel_dialog")))
        << failure(QStringLiteral("wheelbuttonshown"));
    ASSERT_TRUE(clickControlButton(skillWheelButton)) << failure(QStringLiteral("wheelbutton"));
    // The demo character is below the wheel's level: it is offered the
    // preview, which shows the wheel without points to spend.
    const auto previewOffer = [](const TShownMessageDialog& dialog) { return dialog.buttonLabels.size() == 2; };
    ASSERT_TRUE(waitFor([&] {
        const std::optional<TShownMessageDialog> offer = messageDialog(previewOffer);
        return offer && orvan::endtoend::dialogButtonsPlaced(*offer);
    })) << failure(QStringLiteral("wheelpreviewoffer"));
    expectReadable(QStringLiteral("wheelpreviewoffer"));
    const std::optional<TShownMessageDialog> offer = messageDialog(previewOffer);
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(*offer, offer->buttonLabels.first()));
    ASSERT_TRUE(waitFor([] { return wheelDialog() != nullptr && !wheelTiles().isEmpty(); }))
        << failure(QStringLiteral("wheel"));

    // A tile selected shows its points; none can be added, nothing applied.
    ASSERT_TRUE(selectTile(wheelTiles().first())) << failure(QStringLiteral("wheeltile"));
    EXPECT_EQ(selectedTilePoints(), 0);
    EXPECT_FALSE(increasePossible());
    QQuickItem* pApply = button(wheelDialog(), QStringLiteral("applyButton"));
    EXPECT_TRUE(pApply == nullptr || !pApply->isEnabled());
    saveScreenshot(QStringLiteral("wheel.png"));
    expectReadable(QStringLiteral("wheel"));

    QQuickItem* pClose = button(wheelDialog(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    orvan::endtoend::clickItem(pClose);
    ASSERT_TRUE(waitFor([] { return wheelDialog() == nullptr; })) << failure(QStringLiteral("wheelclosed"));
    EXPECT_TRUE(areaEvents(QStringLiteral("wheel"), QStringLiteral("ApplySkillWheel")).isEmpty());
}

TEST_F(EndToEndFeatures, AFusionAtTheForgeShowsItsResult)
{
    const std::optional<TOwnCharacter> own = ownFieldInTranscript();
    ASSERT_TRUE(own.has_value());
    clickField(own->m_Position.getX() + forgeDx, own->m_Position.getY() + forgeDy);
    QQuickItem* pForge = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pForge = findVisibleItem(root(), QStringLiteral("exaltationForgeDialog"))); }))
        << failure(QStringLiteral("forge"));

    // The first object offered for a fusion, fused.
    QQuickItem* pObject = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const QList<QQuickItem*> objects = viewDelegates(findVisibleItem(pForge, QStringLiteral("fusionGrid")));
        pObject = objects.value(0);
        return pObject != nullptr;
    })) << failure(QStringLiteral("fusionobjects"));
    orvan::endtoend::clickItem(pObject);
    QQuickItem* pFuse = findVisibleItem(pForge, QStringLiteral("fusionButton"));
    ASSERT_NE(pFuse, nullptr);
    ASSERT_TRUE(waitFor([&] { return pFuse->isEnabled(); })) << failure(QStringLiteral("fusionbutton"));
    expectReadable(QStringLiteral("forge"));
    orvan::endtoend::clickItem(pFuse);
    ASSERT_TRUE(waitFor([] {
        return !areaEvents(QStringLiteral("wheel"), QStringLiteral("ExaltationAction")).isEmpty();
    })) << failure(QStringLiteral("exaltationaction"));
    const QJsonObject fusion = areaEvents(QStringLiteral("wheel"), QStringLiteral("ExaltationAction")).last();
    EXPECT_EQ(fusion.value(QLatin1String("action")).toInt(), 0);
    EXPECT_TRUE(fusion.value(QLatin1String("refused")).isUndefined())
        << fusion.value(QLatin1String("refused")).toString().toStdString();

    // The result dialog, its text once the animation reached it.
    QQuickItem* pResult = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pResult = findVisibleItem(root(), QStringLiteral("exaltationResultDialog"));
        QQuickItem* pButton = pResult != nullptr ? findVisibleItem(pResult, QStringLiteral("resultButton")) : nullptr;
        return pButton != nullptr && pButton->isEnabled() &&
               !shownTexts(pResult, QStringLiteral("resultText")).join(QString()).isEmpty();
    })) << failure(QStringLiteral("fusionresult"));
    saveScreenshot(QStringLiteral("forge.png"));
    expectReadable(QStringLiteral("fusionresult"));
    ASSERT_TRUE(waitFor([] {
        QQuickItem* pDialog = findVisibleItem(root(), QStringLiteral("exaltationResultDialog"));
        if (pDialog == nullptr)
            return true;
        QQuickItem* pButton = findVisibleItem(pDialog, QStringLiteral("resultButton"));
        if (pButton != nullptr && pButton->isEnabled())
            orvan::endtoend::clickItem(pButton);
        return false;
    })) << failure(QStringLiteral("fusionresultclosed"));
    orvan::endtoend::clickItem(findVisibleItem(pForge, QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("exaltationForgeDialog")) == nullptr; }))
        << failure(QStringLiteral("forgeclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
