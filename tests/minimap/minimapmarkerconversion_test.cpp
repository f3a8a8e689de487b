// The two conversions between the marker map and the markers file's content.
#include "minimap/minimapmarker.h"

#include "protobuf/staticdata/minimapmarkers.pb.h"

#include <gtest/gtest.h>

using namespace orvan;
using minimap::TMinimapMarker;
using minimap::TMinimapMarkerMap;
using worldmap::TWorldMapCoordinate;

namespace {

// Builds a marker with each of its fields set, the time given in milliseconds since the epoch. The
// symbol parameter is already eight bits wide, so a test can't hand in a larger one; symbols above
// 255 are tried on the protobuf side in readingRules.
std::shared_ptr<TMinimapMarker> marker(const TWorldMapCoordinate& at, std::uint8_t symbol, const QString& text,
                                       qint64 ms)
{
    auto pMarker = std::make_shared<TMinimapMarker>();
    pMarker->coordinate = at;
    pMarker->symbol = symbol;
    pMarker->description = text;
    pMarker->lastModified = QDateTime::fromMSecsSinceEpoch(ms);
    return pMarker;
}

// Serialises and parses again instead of passing the message straight on, so a value the wire
// format can't hold would show up as a difference. The returned map shares nothing with the one
// passed in: its markers are newly built from the parsed content. A failed parse is recorded but
// doesn't stop the caller.
TMinimapMarkerMap roundTrip(const TMinimapMarkerMap& markers)
{
    // Through bytes, as the file goes.
    const std::string bytes = minimap::createMinimapMarkerFileContent(markers)->SerializeAsString();
    protobuf::minimap::MinimapMarkerFileContent content;
    EXPECT_TRUE(content.ParseFromString(bytes));
    return *minimap::createMinimapMarkersFromFileContent(content);
}

} // namespace

TEST(MinimapMarkerConversion, emptyBothWays)
{
    EXPECT_EQ(minimap::createMinimapMarkerFileContent({})->markers_size(), 0);
    EXPECT_TRUE(minimap::createMinimapMarkersFromFileContent({})->empty());
}

TEST(MinimapMarkerConversion, writesInCoordinateOrderWithEveryFieldPresent)
{
    TMinimapMarkerMap markers;
    // Inserted out of order on purpose. The expected list below is sorted by x, then y, then z:
    // (3, 2, 8) comes before (3, 9, 7) because y decides before z is looked at.
    for (const TWorldMapCoordinate& at : {TWorldMapCoordinate(5, 1, 7), TWorldMapCoordinate(3, 9, 7),
                                          TWorldMapCoordinate(3, 2, 8), TWorldMapCoordinate(0, 0, 0)})
        markers[at] = marker(at, 0, QString(), 0);
    const auto pContent = minimap::createMinimapMarkerFileContent(markers);
    ASSERT_EQ(pContent->markers_size(), 4);
    const std::vector<std::array<std::uint32_t, 3>> expected{{0, 0, 0}, {3, 2, 8}, {3, 9, 7}, {5, 1, 7}};
    for (int i = 0; i < 4; ++i) {
        const auto& entry = pContent->markers(i);
        const std::array<std::uint32_t, 3> got{entry.position().x(), entry.position().y(), entry.position().z()};
        EXPECT_EQ(got, expected[size_t(i)]) << i;
        // Zeros and empty texts are written, not left out.
        EXPECT_TRUE(entry.has_position() && entry.position().has_x() && entry.position().has_y() &&
                    entry.position().has_z());
        EXPECT_TRUE(entry.has_symbol_id() && entry.has_description() && entry.has_last_modified_timestamp());
    }
}

TEST(MinimapMarkerConversion, readingRules)
{
    protobuf::minimap::MinimapMarkerFileContent content;
    auto* pFirst = content.add_markers();
    pFirst->mutable_position()->set_x(10);
    pFirst->mutable_position()->set_y(20);
    pFirst->mutable_position()->set_z(7);
    pFirst->set_symbol_id(1);
    pFirst->set_description("first");
    // Same coordinate as the first entry. The map holds one marker per coordinate, and the entry
    // read later wins.
    auto* pSecond = content.add_markers();
    *pSecond->mutable_position() = pFirst->position();
    // The file's field is wider than the marker's symbol: 300 = 256 + 44, so 44 is left after
    // reading.
    pSecond->set_symbol_id(300);
    pSecond->set_description("second");
    pSecond->set_last_modified_timestamp(1234);
    // An entry without a position is not dropped. Its unset components read as 0, which puts it at
    // (0, 0, 0).
    content.add_markers()->set_description("no coordinate");

    const auto pMarkers = minimap::createMinimapMarkersFromFileContent(content);
    // Three entries give two markers, since the first two share (10, 20, 7).
    ASSERT_EQ(pMarkers->size(), 2u);
    const auto& later = pMarkers->at(TWorldMapCoordinate(10, 20, 7));
    EXPECT_EQ(later->symbol, 44) << "300 keeps its low 8 bits";
    EXPECT_EQ(later->description, "second");
    EXPECT_EQ(later->lastModified.toMSecsSinceEpoch(), 1234);
    EXPECT_EQ(pMarkers->at(TWorldMapCoordinate(0, 0, 0))->description, "no coordinate");
}

TEST(MinimapMarkerConversion, roundTripKeepsValues)
{
    struct Case
    {
        const char* name;
        TWorldMapCoordinate at;
        std::uint8_t symbol;
        QString text;
        qint64 ms;
    };
    // The values sit at the edges of each field: a time with odd milliseconds and one before the
    // epoch, text beyond the basic Unicode plane, the highest symbol 255 and a coordinate below
    // zero.
    const Case cases[] = {
        {"plain", {32000, 31000, 7}, 3, QStringLiteral("Depot"), 1700000000123},
        {"negative component", {-1, 5, 7}, 0, QString(), 0},
        {"non-ASCII text", {1, 2, 3}, 19, QString::fromUtf8("Höhle – 洞窟 🗺"), 1},
        {"empty text", {4, 5, 6}, 255, QString(), 42},
        {"time before 1970", {7, 8, 9}, 7, QStringLiteral("old"), -5000},
    };
    for (const Case& c : cases) {
        TMinimapMarkerMap markers;
        markers[c.at] = marker(c.at, c.symbol, c.text, c.ms);
        const TMinimapMarkerMap back = roundTrip(markers);
        ASSERT_EQ(back.size(), 1u) << c.name;
        // Both sides are dereferenced so that the markers' contents are compared; the shared
        // pointers themselves differ after a round trip.
        EXPECT_EQ(*back.begin()->second, *markers.begin()->second) << c.name;
    }
    // A negative component is stored as the same 32 bits.
    TMinimapMarkerMap negative;
    negative[{-1, 0, 0}] = marker({-1, 0, 0}, 0, {}, 0);
    // The file's components are unsigned, so -1 becomes 2^32 - 1 = 4294967295. Reading turns it
    // back into -1, as the "negative component" case shows.
    EXPECT_EQ(minimap::createMinimapMarkerFileContent(negative)->markers(0).position().x(), 4294967295u);

    TMinimapMarkerMap everySymbol;
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and never end the
    // loop. Each symbol is also used as x, so the last loop can check it against the coordinate.
    for (int symbol = 0; symbol < 256; ++symbol) {
        const TWorldMapCoordinate at(symbol, 0, 7);
        everySymbol[at] = marker(at, std::uint8_t(symbol), {}, 0);
    }
    const TMinimapMarkerMap back = roundTrip(everySymbol);
    ASSERT_EQ(back.size(), 256u);
    for (const auto& [at, pMarker] : back)
        EXPECT_EQ(pMarker->symbol, at.getX());
}
