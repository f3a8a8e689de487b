// The object names a session has learned, as the analysers reach them: the
// container area's object-info storage sits above this one and answers
// through this interface, which its session function installs.
#pragma once

#include "instances/objectappearanceinstancetypeid.h"

#include <QString>

namespace orvan::cyclopedia {

class IObjectNames
{
public:
    virtual ~IObjectNames() = default;
    // Empty when the name is not known.
    virtual QString objectName(const appearances::TObjectAppearanceInstanceTypeID& identifier) const = 0;
    virtual void learnObjectName(const appearances::TObjectAppearanceInstanceTypeID& identifier,
                                 const QString& name) = 0;
};

} // namespace orvan::cyclopedia
