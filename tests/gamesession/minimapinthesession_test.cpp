// The session's minimap message handler: made when the client hands a
// marker storage over, it stores the static marker of a cyclopedia-map data
// message with the session clock's time; without a marker storage, and for a
// replaced one, the old handler no longer acts.
#include "testsession.h"

#include "minimap/minimapmarkerstorage.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;

std::shared_ptr<pp::GameserverMessage> staticMarker(std::uint32_t x, const std::string& text)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    auto* pData = pMessage->MutableExtension(pp::gameserver_message_cyclopedia_map_data);
    auto* pMarker = pData->mutable_static_marker();
    pMarker->mutable_position()->set_x(x);
    pMarker->mutable_position()->set_y(200);
    pMarker->mutable_position()->set_z(7);
    pMarker->set_icon(5);
    pMarker->set_description(text);
    return pMessage;
}

TEST(MinimapInTheSession, staticMarkersReachTheHandedOverStorage)
{
    test::TSessionServices services;
    auto pSession = services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    auto pFirst = std::make_shared<minimap::TMinimapMarkerStorage>();
    pSession->setMinimapServices(nullptr, pFirst, nullptr);
    test::deliver(*pSession->getProtocolMessageQueue(), {staticMarker(100, "Temple")});
    const auto pMarker = pFirst->getMarker({100, 200, 7});
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->description, "Temple");
    EXPECT_EQ(pMarker->symbol, 5);
    EXPECT_EQ(pMarker->lastModified, services.m_pClock->getCurrentDateTime());

    // A second storage replaces the first; none leaves no handler.
    auto pSecond = std::make_shared<minimap::TMinimapMarkerStorage>();
    pSession->setMinimapServices(nullptr, pSecond, nullptr);
    test::deliver(*pSession->getProtocolMessageQueue(), {staticMarker(101, "Depot")});
    EXPECT_FALSE(pFirst->getMarker({101, 200, 7}));
    EXPECT_TRUE(pSecond->getMarker({101, 200, 7}));
    pSession->setMinimapServices(nullptr, nullptr, nullptr);
    test::deliver(*pSession->getProtocolMessageQueue(), {staticMarker(102, "Bank")});
    EXPECT_FALSE(pSecond->getMarker({102, 200, 7}));
}

} // namespace
} // namespace orvan::game
