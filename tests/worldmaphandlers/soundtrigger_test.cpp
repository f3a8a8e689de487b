// The stand-in's sound triggers read by the server translator and carried by
// the real message queue to the sound controller's handler.
#include "worldfixture.h"

#include "config/clientoptions.h"
#include "protobuf/assets/sounds.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "sound/soundcontroller.h"

#include <gtest/gtest.h>

namespace orvan::sound {
namespace {

using test::TWorldFixture;
using TQueue = protocol::TProtocolMessageQueue;

// Templates 1 and 3 and stream 1, as the generated catalogue has them.
QByteArray triggerCatalogue()
{
    // Sound 30 is the single sound here; the stream loops it and both templates play it, so the
    // outcome of a trigger is told by the stream or template id alone.
    protobuf::sound::Sounds catalogue;
    auto* pSound = catalogue.add_sound();
    pSound->set_id(30);
    pSound->set_filename("forest_loop.wav");
    auto* pStream = catalogue.add_ambience_stream();
    pStream->set_id(1);
    pStream->set_looping_sound_id(30);
    for (quint32 id : {1, 3}) {
        auto* pMusic = catalogue.add_music_template();
        pMusic->set_id(id);
        pMusic->set_sound_id(30);
        pMusic->set_music_type(protobuf::sound::MUSIC_TYPE_MUSIC);
    }
    // Serialised protobuf may hold zero bytes, so the array is built with an explicit length
    // rather than from a C string.
    const std::string bytes = catalogue.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

TEST(SoundTriggerQueueTest, TheStandInsTriggersReachTheController)
{
    setSoundEngineInitialized(true);
    auto pMetadata = std::make_shared<TSoundMetadataManager>();
    pMetadata->readSoundsAsset(triggerCatalogue());
    auto pManager = std::make_shared<TSoundManager>(pMetadata, nullptr, 60);
    pManager->onSoundMetadataChanged();
    auto pPool = std::make_shared<TSoundPlayerManager>(4);
    auto pController = std::make_shared<TSoundController>(
        pMetadata, pManager, pPool,
        std::make_shared<TSoundConfiguration>(TSoundSettingsRecord{}, std::make_shared<config::TClientOptions>()));
    TSoundProtocolMessageHandler handler(pController);
    // Declared after the handler, so the world and the queue that signals the handler are
    // destroyed before it.
    TWorldFixture world;
    QObject::connect(world.m_pQueue.get(), &TQueue::receivedSoundTriggerMessage, &handler,
                     &TSoundProtocolMessageHandler::handleSoundTriggerMessage);

    const QJsonObject& document = test::serverBodies();
    const auto steps =
        test::caseSteps(document, QStringLiteral("the stand-in's sound triggers and unjustified points"));
    // Step 0 is not sent, which leaves nine steps for the nine rows below; the assertion stops the
    // test before expected[i - 1] could run past the array.
    ASSERT_EQ(steps.size(), 10U);
    // (kind, id): (0, 1) (1, 3) (2, 101) (0, 0) (1, 0) (2, 0) kind 3 (2, 0x10032) (1, 0x10001).
    struct TExpected
    {
        TSoundEffectID stream;
        int templateId; // -1: none
    };
    // Each row is the state after its message, and what a message does not touch carries over: (0,
    // 0) stops the stream but leaves template 3, and (1, 0) then clears the template. The last id,
    // 0x10001, arrives as template 1, its low 16 bits.
    const TExpected expected[] = {{1, -1}, {1, 3}, {1, 3}, {0, 3}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, 1}};
    for (std::size_t i = 1; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        test::TWireMessages wire(steps[i], test::categoriesOf(document));
        world.deliver({wire.next()});
        EXPECT_EQ(pController->ambienceStream().requestedStreamId(), expected[i - 1].stream);
        const auto& current = pController->music().currentTemplate();
        EXPECT_EQ(current ? int(current->id) : -1, expected[i - 1].templateId);
    }
}

} // namespace
} // namespace orvan::sound
