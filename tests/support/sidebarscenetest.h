// The dialog fixture with the sidebar scene of SidebarScene.qml: the right
// and left sidebars' placeholders and managers and a dialog placeholder,
// and a sidebar manager over them, for the suites of the sidebars and what
// stands in them. The graphics resources are loaded.
#pragma once

#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "gamewindowbase/sidebarmanager.h"
#include "qmlservices/qmlcomponentcreation.h"

#include <QUrl>

#include <memory>

namespace orvan::gamewindow::test {

// The scene in the parent item.
inline QQuickItem* createSidebarScene(QQmlEngine& engine, QQuickItem* pParent)
{
    return orvan::qmlcomponents::createQuickItemFromUrl(
        QUrl::fromLocalFile(QStringLiteral(ORVAN_SOURCE_DIR "/tests/support/SidebarScene.qml")), &engine, pParent,
        nullptr);
}

// A sidebar manager over the scene's placeholders and managers.
inline std::shared_ptr<TSidebarManager> createSidebarManager(QQmlEngine& engine, QQuickItem* pScene)
{
    const auto scene = [pScene](const char* name) { return findItem(pScene, QString::fromLatin1(name)); };
    return std::make_shared<TSidebarManager>(&engine, scene("rightSidebarPlaceholder"), scene("rightSidebarManager"),
                                             scene("leftSidebarPlaceholder"), scene("leftSidebarManager"));
}

class TSidebarSceneTest : public TGraphicsDialogTest
{
protected:
    // After TDialogTest::SetUp.
    void loadSidebarScene()
    {
        m_pScene = createSidebarScene(*m_pEngine, root());
        m_pSidebars = createSidebarManager(*m_pEngine, m_pScene);
    }
    // The manager first, then the scene; before TDialogTest::TearDown.
    void dropSidebarScene()
    {
        m_pSidebars.reset();
        delete m_pScene;
        m_pScene = nullptr;
    }
    QQuickItem* item(const char* name) const { return findItem(m_pScene, QString::fromLatin1(name)); }

    QQuickItem* m_pScene = nullptr;
    std::shared_ptr<TSidebarManager> m_pSidebars;
};

} // namespace orvan::gamewindow::test
