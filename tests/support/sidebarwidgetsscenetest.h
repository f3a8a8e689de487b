// The sidebar scene with what the client puts into its sidebars, built as
// the client builds it: the client options, the mouse cursor, the image
// providers, the container windows and the sidebar widgets manager over one
// mouse-input mapper with the classic bindings. How the published game
// actions come back is the suite's own choice.
#pragma once

#include "sidebarscenetest.h"

#include "config/clientoptions.h"
#include "containerui/containerstoragecontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameaction.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "qmlservices/imageproviders.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"

#include <memory>

namespace orvan::gamewindow::test {

class TSidebarWidgetsSceneTest : public TSidebarSceneTest
{
protected:
    static void SetUpTestSuite()
    {
        TSidebarSceneTest::SetUpTestSuite();
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    }

    // After TDialogTest::SetUp.
    void loadSidebarWidgets()
    {
        loadSidebarScene();
        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(), m_pOptions);
        TMouseCursorController::setInstance(m_pCursor);
        orvan::shared::registerImageProviders(*m_pEngine);
        const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
        m_pContainers =
            std::make_shared<TContainerStorageController>(m_pSidebars, pMapper, m_pOptions, item("dialogPlaceholder"));
        m_pWidgets =
            std::make_unique<TSidebarWidgetsManager>(m_pSidebars, m_pContainers, pMapper, m_pEventFilterManager,
                                                     m_pOptions, nullptr, item("dialogPlaceholder"), m_pEngine.get());
    }
    // Before TDialogTest::TearDown.
    void dropSidebarWidgets()
    {
        m_pWidgets.reset();
        m_pContainers.reset();
        dropSidebarScene();
        TMouseCursorController::setInstance(nullptr);
        m_pCursor.reset();
    }

    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<TMouseCursorController> m_pCursor;
    std::shared_ptr<TContainerStorageController> m_pContainers;
    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets;
};

} // namespace orvan::gamewindow::test
