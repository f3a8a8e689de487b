/*
 * Lays out the texts over the map as Qt Quick items made from one QML template. Once setUp has run
 * and the sources are set, each update copies the provider's records into controllers, works out
 * the wished places, pushes overlapping rectangles apart and then publishes positions and
 * visibility. Items are made asynchronously, so the controller carries the state and can be filled
 * before its item exists. The overlay owns the controllers in one list; the lists by kind of text
 * only borrow pointers from it.
 */
#include "chatsession/speechbubbleoverlay.h"

#include "chatsession/chatsessionlogging.h"
#include "game/gamesession.h"
#include "renderer/worldmapcamera.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <cmath>
#include <stdexcept>

namespace orvan::worldmap {

namespace {

// One flag shared by every controller, which is why its setter can be called without an instance.
bool boundingRectsShown = false;

const QUrl templateUrl(QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml"));

} // namespace

TSpeechBubbleController::TSpeechBubbleController(std::unique_ptr<QQmlIncubator> pIncubator,
                                                 TSpeechBubbleOvelayQuickItem* pOverlay)
    : m_pIncubator(std::move(pIncubator))
    , m_pOverlay(pOverlay)
{
}

TSpeechBubbleController::~TSpeechBubbleController()
{
    // Deleted at once: the overlay goes with the window, often when no event
    // loop runs any more to carry out a later deletion. A finished incubation
    // not yet taken leaves its object to whoever clears it.
    if (m_pIncubator) {
        if (m_pIncubator->isReady())
            delete m_pIncubator->object();
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    delete m_pItem;
}

void TSpeechBubbleController::setShowBoundingRectForAll(bool show)
{
    boundingRectsShown = show;
}

bool TSpeechBubbleController::showBoundingRect() const
{
    return boundingRectsShown;
}

// Only the width is capped: with a maximum of 300, a size of 450 by 40 becomes 300 by 40. The
// comparison uses the capped size, so a wider request that ends at the same size emits nothing.
void TSpeechBubbleController::setCalculatedSize(const QSize& size)
{
    const QSize bounded(std::min(m_MaximumWidth, size.width()), size.height());
    if (bounded == m_CalculatedSize)
        return;
    m_CalculatedSize = bounded;
    emit sizeChanged();
}

void TSpeechBubbleController::setTextColor(const QColor& color)
{
    if (color == m_TextColor)
        return;
    m_TextColor = color;
    emit formatChanged();
}

void TSpeechBubbleController::setStyleColor(const QColor& color)
{
    if (color == m_StyleColor)
        return;
    m_StyleColor = color;
    emit formatChanged();
}

void TSpeechBubbleController::setRichText(bool rich)
{
    if (rich == m_RichText)
        return;
    m_RichText = rich;
    emit formatChanged();
}

void TSpeechBubbleController::setMaximumWidth(int width)
{
    if (width == m_MaximumWidth)
        return;
    m_MaximumWidth = width;
    emit maximumWidthChanged();
}

// A hidden record only marks the controller and leaves its old text and colour in place; the item
// itself is hidden later in the overlay's update. Plain text is escaped before line breaks are
// inserted, otherwise the break tags would be escaped as well and appear as text.
void TSpeechBubbleController::apply(const chat::TTextOverlayRecord& record)
{
    if (!record.visible) {
        m_HiddenThisFrame = true;
        return;
    }
    QString html = record.richText ? record.text : record.text.toHtmlEscaped();
    setTextColor(record.color);
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    if (html != m_Text) {
        m_Text = html;
        emit textChanged();
    }
    m_HiddenThisFrame = false;
}

void TSpeechBubbleController::placeAt(const worldmap::TWorldMapSubfieldCoordinate& anchor,
                                      const renderer::TWorldMapCamera& camera)
{
    // Each unit of z shifts the point by 32 in both x and y before the camera maps it: (100, 200)
    // at z 2 becomes (164, 264).
    const QPoint point(anchor.getX() + 32 * anchor.getZ(), anchor.getY() + 32 * anchor.getZ());
    const QPoint mapped = camera.getScaledViewMatrix().map(point);
    // The mapped point becomes the middle of the bubble's bottom edge. A bubble of 100 by 40 over
    // (300, 200) gets its top left at (250, 160).
    setDesiredTopLeft(static_cast<int>(std::floor(mapped.x() - m_CalculatedSize.width() / 2.0)),
                      static_cast<int>(std::floor(mapped.y() - m_CalculatedSize.height())));
}

// Stores only the wish and emits nothing; setPosition publishes the place that is left after the
// rectangles have been separated.
void TSpeechBubbleController::setDesiredTopLeft(int x, int y)
{
    m_DesiredTopLeft = QPoint(x, y);
}

void TSpeechBubbleController::setShown(bool visible)
{
    if (visible == m_Visible)
        return;
    m_Visible = visible;
    emit visibleChanged();
}

void TSpeechBubbleController::setPosition(const QPoint& position)
{
    if (position == m_Position)
        return;
    m_Position = position;
    emit positionChanged();
}

// Polled on each update until the item exists. It returns false while the incubation is still
// running, and also after a failure; a failure drops the incubator, so it is logged once and not
// tried again.
bool TSpeechBubbleController::finishItem()
{
    if (m_pItem)
        return true;
    if (!m_pIncubator)
        return false;
    if (m_pIncubator->isReady()) {
        QObject* pObject = m_pIncubator->object();
        // Destroying an incubator that is ready leaves its object alive, so from here on this
        // method must either keep the object or delete it.
        m_pIncubator.reset();
        m_pItem = qobject_cast<QQuickItem*>(pObject);
        if (!m_pItem) {
            qCCritical(lcSpeechBubbleOverlay) << "The speech bubble template is no Qt Quick item";
            delete pObject;
            return false;
        }
        // C++ ownership keeps the QML garbage collector from deleting the item. The controller is
        // handed over before the item joins the scene, and both parents are needed: the visual one
        // for drawing, the QObject one for ownership.
        QQmlEngine::setObjectOwnership(m_pItem, QQmlEngine::CppOwnership);
        m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
        m_pItem->setParentItem(m_pOverlay);
        m_pItem->setParent(m_pOverlay);
        return true;
    }
    if (m_pIncubator->isError()) {
        for (const QQmlError& error : m_pIncubator->errors())
            qCCritical(lcSpeechBubbleOverlay) << "A speech bubble could not be made:" << error.toString();
        m_pIncubator.reset();
    }
    return false;
}

void separateRectangles(std::vector<QRectF>& rectangles, qreal width, qreal height)
{
    TRectangleSeparationScratch scratch;
    separateRectangles(rectangles, width, height, scratch);
}

// Moves rectangles in place until their overlap stops shrinking. Each may travel at most half its
// own size from its wished place and is kept inside the area. The scratch object lends its vectors
// so that repeated calls can reuse their memory; its contents are rebuilt on each call.
void separateRectangles(std::vector<QRectF>& rectangles, qreal width, qreal height,
                        TRectangleSeparationScratch& scratch)
{
    std::vector<TRectangleSeparationScratch::TBox>& boxes = scratch.m_Boxes;
    boxes.clear();
    boxes.reserve(rectangles.size());
    for (QRectF& r : rectangles) {
        const qreal w = r.width();
        const qreal h = r.height();
        // The limits for the top left come from the wished place, before it is moved into the
        // area. In a width of 800, a rectangle 100 wide at x 10 may go from 0 (10 - 50, clamped)
        // to 60.
        boxes.push_back({std::max<qreal>(0, std::min(r.x() - w / 2, width - w)),
                         std::max<qreal>(0, std::min(r.x() + w / 2, width - w)),
                         std::max<qreal>(0, std::min(r.y() - h / 2, height - h)),
                         std::max<qreal>(0, std::min(r.y() + h / 2, height - h))});
        if (r.x() + w > width)
            r.moveLeft(width - w);
        if (r.y() + h > height)
            r.moveTop(height - h);
        // The lower bound is checked last, so a rectangle larger than the area starts at 0 and
        // runs over the far edge.
        if (r.x() < 0)
            r.moveLeft(0);
        if (r.y() < 0)
            r.moveTop(0);
    }
    std::vector<QPointF>& pushes = scratch.m_Pushes;
    pushes.assign(rectangles.size(), QPointF());
    qreal previousEnergy = 0;
    for (bool first = true;; first = false) {
        qreal energy = 0;
        std::fill(pushes.begin(), pushes.end(), QPointF());
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            for (std::size_t j = i + 1; j < rectangles.size(); ++j) {
                const QRectF overlap = rectangles[i].intersected(rectangles[j]);
                const qreal ow = overlap.width();
                const qreal oh = overlap.height();
                // Rectangles that merely touch, or have no size, do not push each other. This also
                // keeps the diagonal below from being zero when it divides.
                if (ow <= 0 || oh <= 0)
                    continue;
                const qreal dx = rectangles[i].center().x() - rectangles[j].center().x();
                const qreal dy = rectangles[i].center().y() - rectangles[j].center().y();
                const qreal distance = std::sqrt(dx * dx + dy * dy);
                const qreal diagonal = std::sqrt(rectangles[i].width() * rectangles[i].width() +
                                                 rectangles[i].height() * rectangles[i].height());
                // The overlap area is weighted by closeness: the factor is 2 when the centres
                // coincide and 1 when they are one diagonal of the first rectangle apart.
                energy += std::pow(0.5, distance / diagonal - 1) * ow * oh;
                if (dx < 0) {
                    pushes[i].rx() -= ow;
                    pushes[j].rx() += ow;
                } else if (dx > 0) {
                    pushes[i].rx() += ow;
                    pushes[j].rx() -= ow;
                }
                if (dy < 0) {
                    pushes[i].ry() -= oh;
                    pushes[j].ry() += oh;
                } else if (dy > 0) {
                    pushes[i].ry() += oh;
                    pushes[j].ry() -= oh;
                }
                // Equal centres give no direction, so the order in the list decides: the earlier
                // rectangle is pushed right and down, the later one left and up. Without this, two
                // bubbles on the same spot would stay there.
                if (dx == 0 && dy == 0) {
                    const qreal spread = static_cast<qreal>(j - i) / 2;
                    pushes[i] += QPointF(ow * spread, oh * spread);
                    pushes[j] -= QPointF(ow * spread, oh * spread);
                }
            }
        }
        // Only the sign of the summed push counts, and each pass moves by at most one unit per
        // axis. Pushes of +30 and -10 give +20, which is one step to the right.
        for (std::size_t i = 0; i < rectangles.size(); ++i) {
            QRectF& r = rectangles[i];
            if (pushes[i].x() < 0)
                r.moveLeft(std::max(boxes[i].left, r.x() - 1));
            else if (pushes[i].x() > 0)
                r.moveLeft(std::min(boxes[i].right, r.x() + 1));
            if (pushes[i].y() < 0)
                r.moveTop(std::max(boxes[i].top, r.y() - 1));
            else if (pushes[i].y() > 0)
                r.moveTop(std::min(boxes[i].bottom, r.y() + 1));
        }
        // The energy was measured before this pass moved anything, so the first pass has nothing
        // to compare with. After that, the loop goes on only while the energy falls; equal energy,
        // including zero twice, ends it.
        if (!first && !(energy < previousEnergy))
            break;
        previousEnergy = energy;
    }
}

TSpeechBubbleOvelayQuickItem::TSpeechBubbleOvelayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TSpeechBubbleOvelayQuickItem::~TSpeechBubbleOvelayQuickItem()
{
    // The controllers delete their items while the overlay, which is the items' parent, still
    // exists. A deleted item leaves its parent's child list, so the base destructor does not meet
    // it again.
    m_Controllers.clear();
}

// Needs the item to belong to a QML engine already. The flag is set last, so after an exception
// the overlay counts as not set up and update does nothing.
void TSpeechBubbleOvelayQuickItem::setUp()
{
    if (m_Initialised)
        return;
    QQmlEngine* pEngine = qmlEngine(this);
    if (pEngine == nullptr)
        throw std::runtime_error("the speech bubble overlay has no QML engine");
    m_pComponent = new QQmlComponent(pEngine, this);
    m_pComponent->loadUrl(templateUrl, QQmlComponent::PreferSynchronous);
    if (m_pComponent->isError()) {
        const QString error = m_pComponent->errorString();
        qCCritical(lcSpeechBubbleOverlay).noquote() << error;
        throw std::runtime_error(error.toStdString());
    }
    // The position in this list is the record's kind, which update uses as an index.
    for (int kind = 0; kind < chat::TTextOverlayRenderProvider::screenMessageCount; ++kind)
        m_ScreenMessages.push_back(createController(Qt::white, Qt::black));
    m_Initialised = true;
}

void TSpeechBubbleOvelayQuickItem::setSources(std::shared_ptr<chat::TTextOverlayRenderProvider> pProvider,
                                              std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    m_pProvider = std::move(pProvider);
    m_pCamera = std::move(pCamera);
}

// Without a session both sources become null, and update returns early until a new session is set.
void TSpeechBubbleOvelayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    if (pGameSession)
        setSources(pGameSession->getTextOverlayRenderProvider(), pGameSession->getWorldMapCamera());
    else
        setSources(nullptr, nullptr);
}

// The incubation starts here and finishItem collects its result later. The returned pointer stays
// valid when the list grows, because the list holds unique pointers. Rich text is switched on
// because apply supplies HTML.
TSpeechBubbleController* TSpeechBubbleOvelayQuickItem::createController(const QColor& textColor,
                                                                        const QColor& styleColor)
{
    auto pIncubator = std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous);
    QQmlContext* pContext = qmlContext(this);
    m_pComponent->create(*pIncubator, pContext);
    auto pController = std::make_unique<TSpeechBubbleController>(std::move(pIncubator), this);
    pController->setTextColor(textColor);
    pController->setStyleColor(styleColor);
    pController->setRichText(true);
    pController->setMaximumWidth(maximumBubbleWidth);
    m_Controllers.push_back(std::move(pController));
    return m_Controllers.back().get();
}

void TSpeechBubbleOvelayQuickItem::triggerUpdate()
{
    updateTextOverlays();
}

// Exceptions stop here, so that one failed update is logged instead of passing through Qt's event
// handling.
void TSpeechBubbleOvelayQuickItem::updateTextOverlays()
{
    try {
        update();
    } catch (const std::exception& exception) {
        qCCritical(lcSpeechBubbleOverlay) << "Updating the texts over the map failed:" << exception.what();
    }
}

// The screen messages are placed relative to the overlay's size, so a resize lays them out again
// at once. The size can change before setUp has run, hence the check.
void TSpeechBubbleOvelayQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (m_Initialised)
        updateTextOverlays();
}

// Unlike QQuickItem::update(), whose name it shares, this does the layout immediately and does not
// schedule a repaint.
void TSpeechBubbleOvelayQuickItem::update()
{
    if (!m_Initialised || !m_pProvider || !m_pCamera)
        return;
    // Only changed messages arrive here; the others keep the text and the hidden mark from earlier
    // updates.
    for (const chat::TTextOverlayRecord& record : m_pProvider->changedScreenMessages())
        m_ScreenMessages[static_cast<std::size_t>(record.kind)]->apply(record);

    // Controllers are reused by index and the list does not shrink. With three bubbles last time
    // and one now, the first is filled again and the other two stay marked hidden for later use. A
    // controller may therefore serve a different speaker from one update to the next.
    const auto showBubbles = [this](std::vector<TSpeechBubbleController*>& controllers,
                                    const chat::TTextOverlayRecords& records) {
        for (TSpeechBubbleController* pController : controllers)
            pController->markHidden();
        while (controllers.size() < records.size())
            controllers.push_back(createController(Qt::white, Qt::black));
        for (std::size_t index = 0; index < records.size(); ++index) {
            controllers[index]->apply(records[index]);
            controllers[index]->placeAt(records[index].anchor, *m_pCamera);
        }
    };
    showBubbles(m_NpcBubbles, m_pProvider->npcSpeechBubbles());
    showBubbles(m_SpeechBubbles, m_pProvider->speechBubbles());

    const qreal w = width();
    const qreal h = height();
    for (std::size_t kind = 0; kind < m_ScreenMessages.size(); ++kind) {
        TSpeechBubbleController* pController = m_ScreenMessages[kind];
        const QSize size = pController->calculatedSize();
        const int x = static_cast<int>(std::floor(w / 2 - size.width() / 2.0));
        int y = 0;
        // In a height of 600, a message 40 high starts at 560 less the margin for kind 0, at 260
        // for kind 1, at 300 for kind 2 and at 110 otherwise. Kinds 1 and 2 meet at the middle
        // without overlapping.
        switch (kind) {
        case 0:
            y = static_cast<int>(std::floor(h - size.height() - statusMessageBottomMargin));
            break;
        case 1:
            y = static_cast<int>(std::floor(h / 2 - size.height()));
            break;
        case 2:
            y = static_cast<int>(std::floor(h / 2));
            break;
        default:
            y = static_cast<int>(std::floor(h / 4 - size.height()));
            break;
        }
        pController->setDesiredTopLeft(x, y);
    }

    std::vector<TSpeechBubbleController*>& laidOut = m_LaidOut;
    std::vector<QRectF>& rectangles = m_Rectangles;
    laidOut.clear();
    rectangles.clear();
    // Hidden controllers are polled too, so their items can be ready by the time they are needed,
    // but they take no part in the separation. The two lists grow together, so an index means the
    // same bubble in both.
    for (const auto& pController : m_Controllers) {
        pController->finishItem();
        if (pController->isHiddenThisFrame()) {
            pController->setShown(false);
            continue;
        }
        laidOut.push_back(pController.get());
        rectangles.emplace_back(pController->desiredTopLeft(), pController->calculatedSize());
    }
    separateRectangles(rectangles, w, h, m_SeparationScratch);
    for (std::size_t index = 0; index < laidOut.size(); ++index) {
        // The position is set before the bubble is shown, so that it does not appear at its
        // previous place first.
        laidOut[index]->setPosition(QPoint(static_cast<int>(std::floor(rectangles[index].x())),
                                           static_cast<int>(std::floor(rectangles[index].y()))));
        laidOut[index]->setShown(true);
    }
}

} // namespace orvan::worldmap
