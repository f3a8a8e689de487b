// The minimap: a marker made with its menu and dialog, and the cyclopedia map
// it opens.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// Works on the minimap from the field the character stands on: one test makes a marker beside it
// and looks for that marker in the file and on the map, the other opens the cyclopedia map and
// compares its centre with the character's position. Both first wait for the own creature to
// settle and then read the position from the transcript, as the expected fields are worked out
// from it once. Values polled inside a wait are kept outside it, so that a failure can tell what
// was seen last.
TEST_F(EndToEnd, AMarkerMadeWithTheMinimapsMenuAndDialogIsInTheMarkersFile)
{
    // A step still under way would move the map between reading the position and clicking, and the
    // marker would land on another field.
    ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState() << ": " << failure(QStringLiteral("marker"));
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    QQuickItem* pMinimap = findVisibleItem(root(), QStringLiteral("minimap"));
    ASSERT_TRUE(own.has_value() && pMinimap != nullptr) << failure(QStringLiteral("marker"));
    // A field beside the crosshair.
    constexpr int dx = 5;
    // Y grows to the south, so from (1000, 988) the click falls on (1005, 991).
    constexpr int dy = 3;
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, minimapPoint(*pMinimap, dx, dy).toPoint());
    // The entry is tried again until the menu has opened; the wait ends with the try that clicked
    // it.
    ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_create_mark")); }))
        << failure(QStringLiteral("minimapmenu"));
    QQuickItem* pDescription = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pDescription = findVisibleItem(root(), QStringLiteral("descriptionInput"))); }))
        << failure(QStringLiteral("markerdialog"));
    orvan::endtoend::typeInto(*pDescription, markerDescription);
    // The number in the item's name is the symbol id expected in the file below.
    QQuickItem* pSymbol = findVisibleItem(root(), QStringLiteral("symbol3"));
    ASSERT_NE(pSymbol, nullptr) << failure(QStringLiteral("markersymbol"));
    orvan::endtoend::clickItem(pSymbol);
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("confirmButton")));

    const orvan::worldmap::TWorldMapCoordinate field(own->m_Position.getX() + dx, own->m_Position.getY() + dy,
                                                     own->m_Position.getZ());
    std::vector<orvan::protobuf::minimap::MinimapMarker> markers;
    const bool written = waitFor([&] {
        markers = markersInFile();
        // Other markers may be in the file, so one match is enough, but description, symbol and
        // position must all agree in the same marker.
        return std::any_of(markers.begin(), markers.end(), [&](const auto& marker) {
            return QString::fromStdString(marker.description()) == markerDescription && marker.symbol_id() == 3 &&
                   static_cast<int>(marker.position().x()) == field.getX() &&
                   static_cast<int>(marker.position().y()) == field.getY() &&
                   static_cast<int>(marker.position().z()) == field.getZ();
        });
    });
    // Lists the markers of the last read for the message, each as its description, position and
    // symbol.
    std::string found;
    for (const auto& marker : markers)
        found += " \"" + marker.description() + "\" at (" + std::to_string(marker.position().x()) + ", " +
                 std::to_string(marker.position().y()) + ", " + std::to_string(marker.position().z()) + "), symbol " +
                 std::to_string(marker.symbol_id()) + ";";
    EXPECT_TRUE(written) << "the markers file holds" << found << " " << failure(QStringLiteral("markersfile"));
    // Checked apart from the file, since a marker can be saved and still not be drawn.
    EXPECT_TRUE(waitFor([] { return markerOnMinimap(markerDescription) != nullptr; }))
        << failure(QStringLiteral("markershown"));
}

// The stand-in's world entry triggers the ambience stream, whose loop plays
// at once, and a music template, whose first track waits a random 10 to 120
// seconds after the title by the client's design: from the title's fade-out
// (two seconds) and a second of slack after the entry on, the mix holds the
// loop's tone, as soon as the client has loaded the loop.
// The name the generated map data gives area 1, the player's area that the
// stand-in sends at world entry.
const QString playerAreaName = QStringLiteral("Oakford Vale");

// The field in the middle of the cyclopedia map's renderer; empty without
// one.
std::optional<orvan::worldmap::TWorldMapCoordinate> cyclopediaMapCentre()
{
    QQuickItem* pRenderer = findVisibleItem(root(), QStringLiteral("minimapRenderer"));
    auto* pCamera = pRenderer != nullptr ? qobject_cast<orvan::qmlcomponents::TWorldMapCameraQmlType*>(
                                               pRenderer->property("camera").value<QObject*>())
                                         : nullptr;
    // Covers a missing renderer as well as a property that holds no camera of this type.
    if (pCamera == nullptr)
        return std::nullopt;
    // The field is handed over as a raw pointer and owned here, as the function runs again with
    // each poll. Halves are cut off: a renderer of 400 by 301 is asked for the point (200, 150).
    const std::unique_ptr<orvan::qmlcomponents::TWorldMapCoordinateQmlType> pField(pCamera->coordinateAtPoint(
        QPoint(static_cast<int>(pRenderer->width() / 2), static_cast<int>(pRenderer->height() / 2))));
    // No field at that point counts like no renderer: the caller polls again.
    if (!pField)
        return std::nullopt;
    return orvan::worldmap::TWorldMapCoordinate(pField->x(), pField->y(), pField->z());
}

TEST_F(EndToEnd, TheCyclopediaMapFromTheMinimapCentresOnThePlayerAndNamesItsArea)
{
    ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState() << ": " << failure(QStringLiteral("cyclopedia"));
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    QQuickItem* pButton = findVisibleItem(root(), QStringLiteral("cyclopediaMapButton"));
    ASSERT_TRUE(own.has_value() && pButton != nullptr) << failure(QStringLiteral("cyclopediabutton"));
    orvan::endtoend::clickItem(pButton);

    std::optional<orvan::worldmap::TWorldMapCoordinate> centre;
    QQuickItem* pArea = nullptr;
    // All conditions must hold in the same poll, so a dialog that is open but not yet centred
    // keeps the wait going. An empty centre equals no position and counts as not there yet.
    const bool shown = waitFor([&] {
        centre = cyclopediaMapCentre();
        pArea = findVisibleItem(root(), QStringLiteral("playerAreaName"));
        return findVisibleItem(root(), QStringLiteral("cyclopediaDialog")) != nullptr &&
               findVisibleItem(root(), QStringLiteral("cyclopediaMapPage")) != nullptr && pArea != nullptr &&
               pArea->property("text").toString() == playerAreaName && centre == own->m_Position;
    });
    // Takes an optional, so it prints the player's plain position as well as a centre that was not
    // found.
    const auto field = [](const std::optional<orvan::worldmap::TWorldMapCoordinate>& coordinate) {
        return coordinate ? QStringLiteral("(%1, %2, %3)")
                                .arg(coordinate->getX())
                                .arg(coordinate->getY())
                                .arg(coordinate->getZ())
                                .toStdString()
                          : std::string("nothing");
    };
    // A failure here does not end the test: the screenshot is still taken, and the dialog is
    // closed before the next journey.
    EXPECT_TRUE(shown) << "the map centres on " << field(centre) << ", the player stands on " << field(own->m_Position)
                       << "; the area shown: \""
                       << (pArea != nullptr ? pArea->property("text").toString().toStdString() : std::string())
                       << "\": " << failure(QStringLiteral("cyclopediamap"));
    // The pointer still rests where the button was clicked; in the corner it leaves no hover
    // effect there in the picture.
    QTest::mouseMove(&window(), QPoint(1, 1));
    saveScreenshot(QStringLiteral("cyclopediamap.png"));

    QQuickItem* pDialog = findVisibleItem(root(), QStringLiteral("cyclopediaDialog"));
    ASSERT_NE(pDialog, nullptr);
    // Searched within the dialog, as other windows have a close button of the same name.
    orvan::endtoend::clickItem(findVisibleItem(pDialog, QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("cyclopediaDialog")) == nullptr; }))
        << failure(QStringLiteral("cyclopediaclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
