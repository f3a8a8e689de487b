// The chat console's output model over a channel of 1,000 mixed lines
// (speech with keyword links, statements, loot with colour codes, plain
// server lines):
//  - every row's size laid out again after the chat width changed, against
//    laying out the same HTML in plain QTextDocuments with the same font;
//  - one line added to the full backlog: the oldest row removed, the new
//    one inserted and its size laid out.
//  Goals: the relayout at most 1.2 times the plain documents; one added
//  line under 0.3 ms.
#include "chat/chatchannelidentifier.h"
#include "chat/chatentry.h"
#include "chatsession/chatchannel.h"
#include "chatsession/chatchannelstorage.h"
#include "chatui/chatchannelcontroller.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvan;

constexpr int backlogLength = 1000;

chat::TChatEntry mixedEntry(int index)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1700000000000LL + index * 1000LL);
    switch (index % 4) {
    case 0:
        return chat::TChatEntry(
            time, QColor(95, 247, 247), QStringLiteral("Tom"),
            QStringLiteral("Welcome! Ask me about {trade}, {quests} or the {harbour} %1.").arg(index));
    case 1:
        return chat::TChatEntry(time, QColor(240, 240, 0), QStringLiteral("Party Lumen"), 42, index % 8 == 1,
                                QStringLiteral("Anyone up for the lake? Meet at the bridge in %1 minutes.").arg(index),
                                static_cast<quint32>(index));
    case 2:
        return chat::TChatEntry(chat::EChatEntryKind::ENTRY_LOOT, time, QColor(255, 255, 255),
                                QStringLiteral("Loot of a rat: {3031|%1 gold coins}, {3577|meat}").arg(index));
    default:
        return chat::TChatEntry(chat::EChatEntryKind::ENTRY_PLAIN, time, QColor(240, 240, 240),
                                QStringLiteral("You advanced to level %1. <not markup> & more").arg(index));
    }
}

std::shared_ptr<chat::TChatChannel> fullChannel()
{
    auto pChannel = std::make_shared<chat::TChatChannel>(backlogLength, chat::TLocalChatChannelIdentifier::create());
    for (int index = 0; index < backlogLength; ++index)
        pChannel->addEntry(mixedEntry(index));
    return pChannel;
}

QFont chatFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(8);
    font.setWeight(75);
    return font;
}

// A primary view with time stamps and levels, 500 pixels wide, showing the
// channel.
std::unique_ptr<gamewindow::TChatChannelController> shownView(const std::shared_ptr<chat::TChatChannel>& pChannel)
{
    auto pView = std::make_unique<gamewindow::TChatChannelController>(nullptr, nullptr, false);
    pView->onEntryFormatChanged(true, false, true);
    pView->setChatWidth(500);
    pView->setChatChannel(pChannel);
    return pView;
}

void BM_ChatRelayoutAfterWidthChange(benchmark::State& state)
{
    const auto pChannel = fullChannel();
    const auto pView = shownView(pChannel);
    auto& view = *pView;
    int width = 500;
    for (auto _ : state) {
        width = width == 500 ? 501 : 500;
        view.setChatWidth(width);
        for (int row = 0; row < view.rowCount(); ++row)
            benchmark::DoNotOptimize(view.data(view.index(row), Qt::SizeHintRole));
    }
    state.SetItemsProcessed(state.iterations() * backlogLength);
}
BENCHMARK(BM_ChatRelayoutAfterWidthChange)->Unit(benchmark::kMillisecond);

void BM_ChatPlainDocumentLayout(benchmark::State& state)
{
    const auto pView = shownView(fullChannel());
    std::vector<QString> html;
    for (const auto& row : pView->rows())
        html.push_back(row.htmlText);
    const QFont font = chatFont();
    int width = 500;
    for (auto _ : state) {
        width = width == 500 ? 501 : 500;
        for (const QString& text : html) {
            QTextDocument document;
            document.setDefaultFont(font);
            document.setDocumentMargin(0);
            document.setTextWidth(width);
            document.setHtml(text);
            benchmark::DoNotOptimize(document.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * backlogLength);
}
BENCHMARK(BM_ChatPlainDocumentLayout)->Unit(benchmark::kMillisecond);

void BM_ChatLineAddedToFullBacklog(benchmark::State& state)
{
    const auto pChannel = fullChannel();
    const auto pView = shownView(pChannel);
    auto& view = *pView;
    int index = backlogLength;
    for (auto _ : state) {
        pChannel->addEntry(mixedEntry(index++));
        benchmark::DoNotOptimize(view.data(view.index(0), Qt::SizeHintRole));
    }
}
BENCHMARK(BM_ChatLineAddedToFullBacklog)->Unit(benchmark::kMicrosecond);

} // namespace
