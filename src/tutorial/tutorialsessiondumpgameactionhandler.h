// The tutorial replay's own game actions: progress milestones go to the
// tutorial-progress service ("TutorialEnd" also finishes the tutorial for the
// character), and tutorial mode switches the client options and the context
// menu.
#pragma once

#include "input/gameaction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orvan::tutorial {

class TTutorialProgressUploader;

class TTutorialSessiondumpGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TTutorialSessiondumpGameActionHandler(std::shared_ptr<TTutorialProgressUploader> pUploader,
                                          const QString& characterName);
    ~TTutorialSessiondumpGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TTutorialProgressUploader> m_pUploader;
    QString m_CharacterName;
};

} // namespace orvan::tutorial
