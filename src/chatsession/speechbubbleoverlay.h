// The texts over the map window: speech bubbles over the fields where
// creatures spoke, NPC bubbles over the NPCs, and the four screen messages at
// fixed places. Each text is one QML item made from
// "qrc:/qmlcomponents/SpeechBubbleTemplate.qml" and driven by a controller;
// the overlay places them every frame and pushes overlapping ones apart.
#pragma once

#include "chatsession/textoverlayrenderprovider.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QRectF>
#include <QSize>

#include <memory>
#include <vector>

class QQmlComponent;
class QQmlIncubator;

namespace orvan::renderer {
class TWorldMapCamera;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::worldmap {

class TSpeechBubbleOvelayQuickItem;

class TSpeechBubbleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY formatChanged)
    Q_PROPERTY(QColor styleColor READ styleColor NOTIFY formatChanged)
    Q_PROPERTY(bool isHtmlText READ isHtmlText NOTIFY formatChanged)
    Q_PROPERTY(bool showBoundingRect READ showBoundingRect CONSTANT)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(int maximumWidth READ maximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(QPoint position READ position NOTIFY positionChanged)
    Q_PROPERTY(QSize calculatedSize READ calculatedSize WRITE setCalculatedSize NOTIFY sizeChanged)

public:
    TSpeechBubbleController(std::unique_ptr<QQmlIncubator> pIncubator, TSpeechBubbleOvelayQuickItem* pOverlay);
    ~TSpeechBubbleController() override;

    // The debug frame around every text; read once at start-up.
    static void setShowBoundingRectForAll(bool show);

    QString text() const { return m_Text; }
    QColor textColor() const { return m_TextColor; }
    QColor styleColor() const { return m_StyleColor; }
    bool isHtmlText() const { return m_RichText; }
    bool showBoundingRect() const;
    bool isVisible() const { return m_Visible; }
    int maximumWidth() const { return m_MaximumWidth; }
    QPoint position() const { return m_Position; }
    QSize calculatedSize() const { return m_CalculatedSize; }
    void setCalculatedSize(const QSize& size);

    void setTextColor(const QColor& color);
    void setStyleColor(const QColor& color);
    void setRichText(bool rich);
    void setMaximumWidth(int width);

    // Applies a record: hidden for this frame, or its text and colour.
    void apply(const chat::TTextOverlayRecord& record);
    void placeAt(const worldmap::TWorldMapSubfieldCoordinate& anchor, const renderer::TWorldMapCamera& camera);
    void setDesiredTopLeft(int x, int y);
    QPoint desiredTopLeft() const { return m_DesiredTopLeft; }
    bool isHiddenThisFrame() const { return m_HiddenThisFrame; }
    void markHidden() { m_HiddenThisFrame = true; }
    void setShown(bool visible);
    void setPosition(const QPoint& position);
    // Takes the incubated item once it is ready; true when it has one.
    bool finishItem();
    QQuickItem* item() const { return m_pItem; }

signals:
    void formatChanged();
    void maximumWidthChanged();
    void sizeChanged();
    void positionChanged();
    void visibleChanged();
    void textChanged();

private:
    std::unique_ptr<QQmlIncubator> m_pIncubator;
    TSpeechBubbleOvelayQuickItem* m_pOverlay;
    QPointer<QQuickItem> m_pItem;
    bool m_Visible = false;
    bool m_HiddenThisFrame = true;
    QString m_Text;
    QColor m_TextColor;
    QColor m_StyleColor;
    bool m_RichText = false;
    QPoint m_Position;
    QSize m_CalculatedSize{-1, -1};
    QPoint m_DesiredTopLeft;
    int m_MaximumWidth = 0;
};

// Pushes overlapping rectangles apart inside width × height, one pixel per
// pass and at most half a rectangle's size from where it wants to be.
void separateRectangles(std::vector<QRectF>& rectangles, qreal width, qreal height);
// Its working lists, for a caller that separates every frame and keeps them.
struct TRectangleSeparationScratch
{
    struct TBox
    {
        qreal left, right, top, bottom;
    };
    std::vector<TBox> m_Boxes;
    std::vector<QPointF> m_Pushes;
};
void separateRectangles(std::vector<QRectF>& rectangles, qreal width, qreal height,
                        TRectangleSeparationScratch& scratch);

class TSpeechBubbleOvelayQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    static constexpr int statusMessageBottomMargin = 3;
    static constexpr int maximumBubbleWidth = 288;

    explicit TSpeechBubbleOvelayQuickItem(QQuickItem* pParent = nullptr);
    ~TSpeechBubbleOvelayQuickItem() override;

    // When the map window is built; throws std::runtime_error when the
    // template does not load.
    void setUp();
    // Both from the session; either empty stops the updates.
    void setSources(std::shared_ptr<chat::TTextOverlayRenderProvider> pProvider,
                    std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    // The session's provider and camera; none without a session.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    const std::vector<TSpeechBubbleController*>& screenMessageControllers() const { return m_ScreenMessages; }
    const std::vector<TSpeechBubbleController*>& speechBubbleControllers() const { return m_SpeechBubbles; }
    const std::vector<TSpeechBubbleController*>& npcBubbleControllers() const { return m_NpcBubbles; }

public slots:
    void triggerUpdate();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void updateTextOverlays();

private:
    TSpeechBubbleController* createController(const QColor& textColor, const QColor& styleColor);
    void update();

    bool m_Initialised = false;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pProvider;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    QQmlComponent* m_pComponent = nullptr;
    std::vector<TSpeechBubbleController*> m_ScreenMessages;
    std::vector<TSpeechBubbleController*> m_NpcBubbles;
    std::vector<TSpeechBubbleController*> m_SpeechBubbles;
    // Owns every controller, in creation order.
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_Controllers;
    // The frame's layout lists, kept for their storage.
    std::vector<TSpeechBubbleController*> m_LaidOut;
    std::vector<QRectF> m_Rectangles;
    TRectangleSeparationScratch m_SeparationScratch;
};

} // namespace orvan::worldmap
