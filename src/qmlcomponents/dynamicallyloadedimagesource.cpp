/*
 * Defines the image manager interface's virtual destructor out of line.
 */
#include "qmlcomponents/dynamicallyloadedimagesource.h"

namespace orvan::store {

IDynamicallyLoadedImageManager::~IDynamicallyLoadedImageManager() = default;

} // namespace orvan::store
