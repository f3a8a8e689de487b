// Counts the live instances of every appearance type and, per spritesheet,
// the types with live instances that draw from it. The first instance of a
// type asks for every sheet of the type, so the sheet is decoded before the
// instance is first drawn. Instances may be released on any thread.
#pragma once

#include "appearances/appearancetype.h"
#include "appearances/appearancetypespritesheetmapping.h"
#include "sprites/spritesheetmetadata.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace orvan::appearances {

class TAppearanceInstanceTracker : public QObject, public std::enable_shared_from_this<TAppearanceInstanceTracker>
{
    Q_OBJECT

public:
    // A type is identified by its kind and id alone.
    struct TTypeLess
    {
        bool operator()(const TAppearanceType& a, const TAppearanceType& b) const
        {
            return std::make_pair(a.kind(), a.id()) < std::make_pair(b.kind(), b.id());
        }
    };
    using TAppearanceTypeSet = std::set<TAppearanceType, TTypeLess>;

    explicit TAppearanceInstanceTracker(std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pMapping);
    ~TAppearanceInstanceTracker() override;

    virtual void increaseInstanceCount(const TAppearanceType& appearanceType);
    // Emits every distinct sheet of the types once, in sorted order; counts
    // nothing.
    virtual void requestSpritesheets(const TAppearanceTypeSet& appearanceTypes);
    // Logs a warning and changes nothing for a count that is already 0.
    virtual void decreaseInstanceCount(const TAppearanceType& appearanceType);
    virtual std::int32_t instanceCount(const TAppearanceType& appearanceType);

    // The number of types with live instances that draw from a sheet (0 when
    // none).
    std::int32_t spritesheetCount(const sprites::TSpritesheetID& spritesheetID);

    // Builds an instance and counts it. The deleter of the returned pointer
    // uncounts it and deletes it. It holds the tracker weakly: an instance
    // released after the tracker is gone (QML values owned by the JavaScript
    // engine may outlive the client object) is deleted uncounted. The tracker
    // must be owned by a std::shared_ptr.
    template <typename T, typename... TArgs>
    std::shared_ptr<T> make_shared(TArgs&&... args)
    {
        auto pInstance = std::make_unique<T>(std::forward<TArgs>(args)...);
        const TAppearanceType& type = pInstance->appearanceType();
        // Kind and id are kept, not the type: the type may be a factory's
        // fallback, gone when the instance is released.
        const EAppearanceKind kind = type.kind();
        const TAppearanceType::ID id = type.id();
        increaseInstanceCount(type);
        std::weak_ptr<TAppearanceInstanceTracker> pTracker = weak_from_this();
        return std::shared_ptr<T>(pInstance.release(), [pTracker, kind, id](T* pReleased) {
            uncount(pTracker, kind, id);
            delete pReleased;
        });
    }

signals:
    void loadSpritesheetWithID(orvan::sprites::TSpritesheetID SpritesheetID);

private:
    // The deleter's count step; never throws, as a deleter must not.
    static void uncount(const std::weak_ptr<TAppearanceInstanceTracker>& pTracker, EAppearanceKind kind,
                        TAppearanceType::ID id) noexcept;
    const sprites::TSpritesheetIDSet& spritesheetsOf(const TAppearanceType& appearanceType) const;

    std::map<EAppearanceKind, std::map<TAppearanceType::ID, std::int32_t>> m_InstanceCounts;
    std::recursive_mutex m_InstanceCountMutex;
    std::map<sprites::TSpritesheetID, std::int32_t> m_SpritesheetCounts;
    std::recursive_mutex m_SpritesheetCountMutex;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
    std::vector<sprites::TSpritesheetID> m_RequestedSheets;
};

} // namespace orvan::appearances
