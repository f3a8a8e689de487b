// The fixture of the forge dialog's tests: the dialog over the forge session
// (with the stand-in's base data), on the real pages, and what it published.
#pragma once

#include "forgesession.h"
#include "graphicsdialogtest.h"

#include "exaltationui/exaltationforgedialogcontroller.h"
#include "input/gameaction.h"
#include "qmlservices/imageproviders.h"

#include <memory>
#include <vector>

namespace orvan::gamewindow::test {

class TForgeDialogTest : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        // The client's pictures, as in the game window: the result dialog's
        // dragon header is one of them.
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pSession->deliver(exaltation::test::forgeBaseData);
        m_pDialog = std::make_unique<TExaltationForgeDialogController>(nullptr, m_pEngine.get(), root());
        QObject::connect(m_pDialog.get(), &TExaltationForgeDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }

    std::shared_ptr<exaltation::test::TForgeSession> m_pSession = std::make_shared<exaltation::test::TForgeSession>();
    std::unique_ptr<TExaltationForgeDialogController> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

} // namespace orvan::gamewindow::test
