// What QML items that draw the cyclopedia map reach through the root context
// property "MinimapManager": the map's static data. It lives with the
// cyclopedia because it hands out the cyclopedia's storage.
#pragma once

#include <QObject>

#include <memory>

namespace orvan::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace orvan::minimap {

class TMinimapManager : public QObject, public std::enable_shared_from_this<TMinimapManager>
{
    Q_OBJECT

public:
    explicit TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage,
                             QObject* pParent = nullptr);
    ~TMinimapManager() override;

    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> getStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }

    // The manager a QML property value holds ("TMinimapManager*"), or null.
    static TMinimapManager* fromVariant(const QVariant& value);

private:
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
};

} // namespace orvan::minimap

Q_DECLARE_METATYPE(orvan::minimap::TMinimapManager*)
