// A say costs its protocol handling, its chat line and its bubble; the
// handler's share should stay within three times the making of one chat line
// (TChatChannelLine::setFromEntry) of the same entry. One frame of the texts
// over the map (the text storage's update, the render provider's records and
// the overlay's separation of the settled texts) with 10 speech bubbles of 10
// lines, 10 NPC bubbles and the four screen messages should stay under
// 0.3 ms. Allocations per operation are reported.
#include "chat/chatchannelline.h"
#include "chat/chatcolors.h"
#include "chat/chatmodeconverters.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/clientchatentryfactory.h"
#include "chatsession/speechbubbleoverlay.h"
#include "chatsession/textoverlayrenderprovider.h"
#include "chatsession/textstorage.h"
#include "common/allocationcounter.h"
#include "config/clientoptions.h"
#include "effects/effectstorage.h"
#include "shared/clipboard/orvanurltools.h"
#include "shared/clock/clockservice.h"

#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvan;

// A clock that a benchmark moves by hand.
class TBenchClock : public ::shared::IClockService
{
public:
    // Both readings derive from m_Milliseconds, so they agree: the starting value gives
    // 1'000'000'000'000 ns here and 1000 seconds after the epoch below.
    qint64 getNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Milliseconds); }
    // The benchmarks here leave this value alone, so time stands still and no text grows older
    // while they repeat the same work.
    qint64 m_Milliseconds = 1'000'000;
};

// Exactly forty characters, used by the say and by the bare chat line, so both handle the same
// text.
const QString fortyCharacters = QStringLiteral("The lamps of the square burn all night..");

// Speaker, level, statement id and text match the entry built in BM_ChannelLineFromTheSameEntry.
// Change them together, or the two benchmarks no longer compare like with like.
protobuf::protocol::GameserverMessageTalk sayMessage()
{
    protobuf::protocol::GameserverMessageTalk message;
    message.set_mode(chat::toProtobufChatmessageMode(chat::EChatmessageMode::SAY));
    message.set_speaker_name("Party Lumen");
    message.set_speaker_level(30);
    message.set_statement_id(7);
    message.set_text(fortyCharacters.toStdString());
    message.mutable_position()->set_x(100);
    message.mutable_position()->set_y(100);
    message.mutable_position()->set_z(7);
    return message;
}

void BM_SayThroughTheProtocolHandler(benchmark::State& state)
{
    auto pClock = std::make_shared<TBenchClock>();
    auto pTexts = std::make_shared<chat::TTextStorage>(pClock);
    // The limit of 1000 matches the number of says that fill the backlog below; raising one
    // without the other would measure a backlog that is still growing.
    auto pChannels =
        std::make_shared<chat::TChatChannelStorage>(1000, std::make_shared<chat::TClientChatEntryFactory>(pClock));
    chat::TChatProtocolMessageHandler handler(std::make_shared<effects::TEffectStorage>(100), pTexts, pChannels, pClock,
                                              std::make_shared<config::TClientOptions>(),
                                              std::make_shared<orvan::shared::TOrvanUrlTools>(), {});
    // Built once outside the loop, so making the protobuf message is no part of the handler's
    // cost.
    const auto message = sayMessage();
    // A full backlog and a full bubble: every say drops one line of each.
    for (int i = 0; i < 1000; ++i)
        handler.handleTalkMessage(message);
    // One say is counted after the backlog is full and before timing begins, so the figure shows
    // the steady state and not the growth of the containers.
    const std::size_t before = bench::allocationCount();
    handler.handleTalkMessage(message);
    const std::size_t allocations = bench::allocationCount() - before;
    for (auto _ : state)
        handler.handleTalkMessage(message);
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(BM_SayThroughTheProtocolHandler);

void BM_ChannelLineFromTheSameEntry(benchmark::State& state)
{
    const chat::TChatEntry entry(QDateTime::fromMSecsSinceEpoch(1'000'000),
                                 chat::chatMessageModeColor(chat::EChatmessageMode::SAY), QStringLiteral("Party Lumen"),
                                 30, false, fortyCharacters, 7);
    chat::TChatChannelLine line;
    // The counted call fills a line that has held nothing yet; the timed calls below refill the
    // same object.
    const std::size_t before = bench::allocationCount();
    line.setFromEntry(entry, true, false, true);
    const std::size_t allocations = bench::allocationCount() - before;
    for (auto _ : state) {
        line.setFromEntry(entry, true, false, true);
        benchmark::DoNotOptimize(line);
    }
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(BM_ChannelLineFromTheSameEntry);

void BM_TextOverlayFrame(benchmark::State& state)
{
    auto pClock = std::make_shared<TBenchClock>();
    auto pTexts = std::make_shared<chat::TTextStorage>(pClock);
    chat::TTextOverlayRenderProvider provider(pTexts);
    // Ten speakers stand on neighbouring fields, x from 100 to 109, and each says ten lines, so
    // the storage receives a hundred texts.
    for (int speaker = 0; speaker < 10; ++speaker)
        for (int line = 0; line < 10; ++line)
            pTexts->addOnMapText(QStringLiteral("Speaker %1").arg(speaker), chat::ESpeechVolume::SPEECH_SAY,
                                 QStringLiteral("line %1 of a longer speech").arg(line), Qt::yellow,
                                 worldmap::TWorldMapCoordinate(::shared::TCoordinate(100 + speaker, 100, 7)));
    for (int npc = 0; npc < 10; ++npc) {
        const QString name = QStringLiteral("Npc %1").arg(npc);
        // The bubble is set up under the name first, and the text then refers to it by that same
        // name. The NPCs stand three rows away from the speakers.
        pTexts->setNpcSpeechBubble(name, Qt::cyan,
                                   worldmap::TWorldMapCoordinate(::shared::TCoordinate(100 + npc, 103, 7)));
        pTexts->addNpcText(name, QStringLiteral("Ask me about my {job} or the {weather}."));
    }
    // One call for each of the four screen messages; the loop over kind below adds four rectangles
    // to match.
    pTexts->setStatusText(QStringLiteral("You are too far away."), Qt::white, false);
    pTexts->setInfoText(QStringLiteral("You see a rock."), Qt::green, false);
    pTexts->addCentreText(QStringLiteral("Server save in 5 minutes."), Qt::red);
    pTexts->addPrivateText(QStringLiteral("Ann"), QStringLiteral("psst"), Qt::cyan);

    // The texts' rectangles as the overlay lays them out, settled first.
    const auto layoutOf = [](const chat::TTextOverlayRecords& records, std::vector<QRectF>& rectangles) {
        for (const chat::TTextOverlayRecord& record : records)
            rectangles.emplace_back((record.anchor.getX() - 3200) * 2, (record.anchor.getY() - 3200) * 2, 160, 60);
    };
    std::vector<QRectF> settled;
    layoutOf(provider.npcSpeechBubbles(), settled);
    layoutOf(provider.speechBubbles(), settled);
    // The screen messages lie in one column at x = 240, with y = 60, 160, 260 and 360.
    for (int kind = 0; kind < 4; ++kind)
        settled.emplace_back(240, 60 + 100 * kind, 160, 20);
    // Many passes beforehand let the rectangles move apart, so that a timed frame works on a
    // settled layout and not on the first heap of overlaps.
    for (int pass = 0; pass < 200; ++pass)
        orvan::worldmap::separateRectangles(settled, 800, 600);

    const auto frame = [&] {
        pTexts->update(pClock->m_Milliseconds);
        benchmark::DoNotOptimize(provider.changedScreenMessages());
        benchmark::DoNotOptimize(provider.npcSpeechBubbles());
        benchmark::DoNotOptimize(provider.speechBubbles());
        // Each frame separates a copy, so the input is the same every time and small shifts cannot
        // add up over the iterations. The copy itself allocates, which is part of the reported
        // count.
        std::vector<QRectF> rectangles = settled;
        orvan::worldmap::separateRectangles(rectangles, 800, 600);
        benchmark::DoNotOptimize(rectangles);
    };
    // A first frame takes care of whatever the newly added texts still cause, so that the next
    // one, which is counted, resembles the timed ones.
    frame();
    const std::size_t before = bench::allocationCount();
    frame();
    const std::size_t allocations = bench::allocationCount() - before;
    for (auto _ : state)
        frame();
    state.counters["allocations"] = double(allocations);
    // The number of rectangles separated per frame: with one record per bubble, 10 + 10 + 4 = 24.
    state.counters["texts"] = double(settled.size());
}
BENCHMARK(BM_TextOverlayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
