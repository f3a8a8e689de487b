// Keeps the current hint of a tutorial replay: hands every routed game
// action to a waiting condition and drops the hints that a jump within the
// dump passes.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace orvan::tutorial {

class TSessiondumpHintBase;
class TSessiondumpHints;

class TSessiondumpHintsProcessor : public QObject
{
    Q_OBJECT

public:
    explicit TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints);
    ~TSessiondumpHintsProcessor() override;

    void selectCurrentHint();
    std::shared_ptr<TSessiondumpHintBase> currentHint() const { return m_pCurrentHint; }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintBase> m_pCurrentHint;
};

} // namespace orvan::tutorial
