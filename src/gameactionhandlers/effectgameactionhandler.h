// The tutorial's markers on the world view: a marker on a map field puts its
// two field effects there; removing all markers clears them. Only the
// tutorial's replay session makes one.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::effects {

class TEffectStorage;

class TEffectGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                             std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    ~TEffectGameActionHandler() override;

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
};

} // namespace orvan::effects
