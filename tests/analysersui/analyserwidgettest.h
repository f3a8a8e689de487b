// The fixture of the analyser widgets' page tests: the widget on its real
// page (with the painted pictures) over a session with a real per-character
// configuration, and the global context menu its menus fill.
#pragma once

#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "tooltipprobe.h"

#include "charactersession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/gameaction.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace orvan::gamewindow::test {

// A page's item by name, delegates included.
inline QQuickItem* itemNamed(QQuickItem* pItem, const QString& name)
{
    if (!pItem)
        return nullptr;
    if (pItem->objectName() == name)
        return pItem;
    for (QQuickItem* pChild : pItem->childItems())
        if (QQuickItem* pFound = itemNamed(pChild, name))
            return pFound;
    return nullptr;
}

// Whether the row shows the gold coin beside its value, its picture loaded.
inline ::testing::AssertionResult showsGoldCoin(QQuickItem* pRow)
{
    // QQuickImage::Ready
    constexpr int ready = 1;
    QQuickItem* pCoin = itemNamed(pRow, QStringLiteral("goldCoin"));
    if (!pCoin)
        return ::testing::AssertionFailure() << "no coin";
    if (!QTest::qWaitFor([&] { return pCoin->property("status").toInt() == ready; }))
        return ::testing::AssertionFailure() << "the coin's picture does not load";
    if (!pCoin->isVisible() || pCoin->width() <= 0)
        return ::testing::AssertionFailure() << "the coin is hidden";
    return ::testing::AssertionSuccess();
}

// Whether a shown tooltip in the item's window reads the text.
inline bool shownToolTipReads(QQuickItem* pItem, const QString& text)
{
    std::function<bool(QQuickItem*, bool)> search = [&](QQuickItem* pCandidate, bool inPopup) {
        if (!pCandidate->isVisible())
            return false;
        inPopup = inPopup || (pCandidate->inherits("QQuickPopupItem") && pCandidate->opacity() > 0);
        if (inPopup && pCandidate->property("text").toString() == text)
            return true;
        const auto children = pCandidate->childItems();
        return std::any_of(children.begin(), children.end(),
                           [&](QQuickItem* pChild) { return search(pChild, inPopup); });
    };
    return pItem && pItem->window() && search(pItem->window()->contentItem(), false);
}

// The first damage-type row under the item shows the type's picture, and its
// name only as the picture's tooltip.
inline ::testing::AssertionResult showsTypePictureNamedOnHover(QQuickItem* pItem, const QString& image,
                                                               const QString& name)
{
    QQuickItem* pImage = itemNamed(pItem, QStringLiteral("damageTypeImage"));
    QQuickItem* pText = itemNamed(pItem, QStringLiteral("damageTypeText"));
    if (!pImage || !pText)
        return ::testing::AssertionFailure() << "no damage-type row with a picture";
    const QString source = pImage->property("source").toUrl().toString();
    if (image.isEmpty() || !source.endsWith(image))
        return ::testing::AssertionFailure() << "picture " << source.toStdString();
    if (pText->property("text").toString().contains(name))
        return ::testing::AssertionFailure() << "the row's text names the type";
    if (auto shown = hoverUntilToolTipShows(pImage); !shown)
        return shown << " at " << pImage->mapToScene({}).x() << "," << pImage->mapToScene({}).y() << " size "
                     << pImage->width() << "x" << pImage->height() << " in a window of " << pImage->window()->width()
                     << "x" << pImage->window()->height();
    if (!QTest::qWaitFor([&] { return shownToolTipReads(pImage, name); }))
        return ::testing::AssertionFailure() << "the tooltip does not read " << name.toStdString();
    return ::testing::AssertionSuccess();
}

template <typename TController>
class TAnalyserWidgetTest : public TGraphicsDialogTest
{
protected:
    using TMake = std::function<std::unique_ptr<TController>(QQuickItem*, QQmlEngine*)>;

    explicit TAnalyserWidgetTest(TMake make)
        : m_Make(std::move(make))
    {
    }
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The widgets' published actions, as the spies record them.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
        m_pWidget = m_Make(root(), m_pEngine.get());
        m_pWidget->widgetQuickItem()->setParentItem(root());
    }
    void TearDown() override
    {
        m_pWidget.reset();
        setGlobalContextMenu(nullptr);
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    // The open enter-text dialog: whether it comes up showing `initial`;
    // then `text` replaces that and is confirmed with the return key.
    ::testing::AssertionResult enterInOpenDialog(const QString& initial, const QString& text)
    {
        QQuickItem* pField = nullptr;
        if (!QTest::qWaitFor([&] {
                pField = findItem(root(), QStringLiteral("textField"));
                return pField && pField->isVisible() && pField->hasActiveFocus();
            }))
            return ::testing::AssertionFailure() << "no text dialog has the focus";
        if (pField->property("text").toString() != initial)
            return ::testing::AssertionFailure()
                   << "the dialog shows " << pField->property("text").toString().toStdString();
        pField->setProperty("text", text);
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        return ::testing::AssertionSuccess();
    }

    TMake m_Make;
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    std::unique_ptr<TController> m_pWidget;
};

} // namespace orvan::gamewindow::test
