// The fixture of the analyser widgets' page tests: the widget on its real
// page (with the painted pictures) over a session with a real per-character
// configuration, and the global context menu its menus fill.
#pragma once

#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "charactersession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/gameaction.h"

#include <QQuickItem>
#include <QTemporaryDir>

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

    TMake m_Make;
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    std::unique_ptr<TController> m_pWidget;
};

} // namespace orvan::gamewindow::test
