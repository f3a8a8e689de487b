// The name and version of the QML module "com.quenmar.qmlcomponents" that
// every QML file of the client imports for its native types and singletons;
// each area that offers types registers them under it.
#pragma once

namespace orvan::qmlcomponents {

inline constexpr char qmlModuleUri[] = "com.quenmar.qmlcomponents";
inline constexpr int qmlModuleVersionMajor = 1;
inline constexpr int qmlModuleVersionMinor = 0;

} // namespace orvan::qmlcomponents
