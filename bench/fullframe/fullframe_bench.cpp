// Whole frames of one 1280 × 1024 window on the platform's OpenGL (run
// under Xvfb with Mesa's software rasteriser by tools/run-benchmarks.sh),
// with the basic render loop and swap interval 0: each iteration requests an
// update and is timed until the window reports the frame swapped.
//  - BM_EmptyFrame: the window with nothing in it.
//  - BM_FullWindowTexturedQuad: one picture filling the window.
//  - BM_FullGameFrame: the game window's map pane over a session fed the
//    stand-in's scenario "crowd" (50 creatures, a third of them walking,
//    about ten things a field), light effects on; each frame runs the
//    session's and the map window's per-frame work first.
// Each reports "median_ms" over its 300 frames; the game frame also
// "ratio_to_quad" (goal: at most 8) and "ratio_to_empty", and its median's
// goal is 16.7 ms on a two-core machine.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gamesession/testsession.h"
#include "gamewindow/mapwindowcontroller.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "qmlregistration/registerqmltypes.h"
#include "qmlservices/imageproviders.h"
#include "support/generatedrendering.h"

#include "fullframe/framewindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSGSimpleTextureNode>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvan;

using bench::framesPerRun;
using bench::TFrameWindow;
constexpr int windowWidth = bench::frameWindowWidth;
constexpr int windowHeight = bench::frameWindowHeight;
using bench::creatureRounds;
using bench::framesPerCreatureRound;
constexpr qint64 frameMilliseconds = bench::sessionMillisecondsPerFrame;

// One picture as one textured rectangle over the whole item.
class TPictureItem : public QQuickItem
{
public:
    explicit TPictureItem(QImage picture)
        : m_Picture(std::move(picture))
    {
        setFlag(ItemHasContents);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* pOld, UpdatePaintNodeData*) override
    {
        auto* pNode = static_cast<QSGSimpleTextureNode*>(pOld);
        if (pNode == nullptr) {
            pNode = new QSGSimpleTextureNode();
            pNode->setOwnsTexture(true);
            pNode->setTexture(window()->createTextureFromImage(m_Picture));
        }
        pNode->setRect(boundingRect());
        return pNode;
    }

private:
    QImage m_Picture;
};

void BM_EmptyFrame(benchmark::State& state)
{
    TFrameWindow window;
    if (!window.show(state))
        return;
    bench::frameMedians().empty = window.run(state);
}
BENCHMARK(BM_EmptyFrame)->Iterations(framesPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullWindowTexturedQuad(benchmark::State& state)
{
    TFrameWindow window;
    // Colours that vary over the picture, so nothing is a flat fill.
    QImage picture(windowWidth, windowHeight, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < windowHeight; ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < windowWidth; ++x)
            pLine[x] = qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff);
    }
    auto pItem = std::make_unique<TPictureItem>(picture);
    pItem->setSize(QSizeF(windowWidth, windowHeight));
    pItem->setParentItem(window.window().contentItem());
    if (!window.show(state))
        return;
    bench::frameMedians().quad = window.run(state);
}
BENCHMARK(BM_FullWindowTexturedQuad)->Iterations(framesPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullGameFrame(benchmark::State& state)
{
    // The map's highlight shader and the creature HUDs' pictures.
    if (!QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE))) {
        state.SkipWithError("the graphics resources are missing: build orvan_graphics_resources");
        return;
    }
    static const bool registered = [] {
        qmlcomponents::registerQmlTypes();
        return true;
    }();
    static_cast<void>(registered);
    const test::TStandInSession crowd = test::standInScenario(QStringLiteral("crowd"), creatureRounds);
    if (crowd.m_World.empty() || crowd.m_Moves.size() != std::size_t(creatureRounds)) {
        state.SkipWithError("no crowd from the stand-in's writer");
        return;
    }

    TFrameWindow window;
    QQmlEngine engine;
    orvan::shared::registerImageProviders(engine);
    test::TGeneratedRendering rendering(engine, window.window());
    if (!rendering.error().isEmpty()) {
        state.SkipWithError(rendering.error().toUtf8().constData());
        return;
    }
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    std::unique_ptr<QQuickItem> pPane(qobject_cast<QQuickItem*>(component.create()));
    if (!pPane) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    pPane->setParentItem(window.window().contentItem());
    pPane->setSize(QSizeF(windowWidth, windowHeight));

    auto pOptions = std::make_shared<config::TClientOptions>();
    pOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, true);
    auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
    auto pController = std::make_unique<gamewindow::TMapWindowController>(&engine, pPane.get(), pOptions, pMapper);
    if (!pController->useLightMap()) {
        state.SkipWithError("the map window draws no light");
        return;
    }

    test::TSessionServices services;
    auto pSession = services.makeSession();
    pSession->initialize(test::makeMetaInfo());
    test::deliver(*pSession->getProtocolMessageQueue(), crowd.m_Login);
    test::deliver(*pSession->getProtocolMessageQueue(), crowd.m_World);
    pController->setGameSession(pSession);
    if (!window.show(state))
        return;
    // The sheets are decoded on other threads as the first frames ask for
    // their sprites: those frames are not what a frame of play costs.
    constexpr int warmUpFrames = 60;
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        window.renderFrame([&] {
            services.m_pClock->set(services.m_pClock->getMilliseconds() + frameMilliseconds);
            pSession->onPrepareNextFrameToRender(services.m_pClock->getMilliseconds());
            pController->updateFrame();
        });
    }

    std::size_t round = 0;
    const double median = window.run(
        state,
        [&](int frame) {
            // The crowd's steps arrive as from the network, between frames.
            if (frame % framesPerCreatureRound == 0 && round < crowd.m_Moves.size())
                test::deliver(*pSession->getProtocolMessageQueue(), crowd.m_Moves[round++]);
        },
        [&] {
            services.m_pClock->set(services.m_pClock->getMilliseconds() + frameMilliseconds);
            pSession->onPrepareNextFrameToRender(services.m_pClock->getMilliseconds());
            pController->updateFrame();
        });
    bench::frameMedians().fullGame = median;
    if (bench::frameMedians().quad > 0)
        state.counters["ratio_to_quad"] = median / bench::frameMedians().quad;
    if (bench::frameMedians().empty > 0)
        state.counters["ratio_to_empty"] = median / bench::frameMedians().empty;

    pController.reset();
    pPane.reset();
    pSession.reset();
    QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE));
}
BENCHMARK(BM_FullGameFrame)->Iterations(framesPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
