// Annotation keys of the crash report, set by the client and the crash
// handler. Plain character arrays, ready before the crash handler is set up.
#pragma once

namespace orvan::shared {

// Crash-report annotation keys.
inline constexpr char crashAnnotationCharacter[] = "Character";
inline constexpr char crashAnnotationServer[] = "Server";
inline constexpr char crashAnnotationPosition[] = "Position";
inline constexpr char crashAnnotationOperatingSystem[] = "OperatingSystem";
inline constexpr char crashAnnotationHardwareId[] = "HardwareID";
inline constexpr char crashAnnotationEngineId[] = "EngineID";
inline constexpr char crashAnnotationLoginHost[] = "LoginHost";
inline constexpr char crashAnnotationProtectedWorldAddress[] = "ProtectedWorldAddress";
inline constexpr char crashAnnotationUnprotectedWorldAddress[] = "UnprotectedWorldAddress";
inline constexpr char crashAnnotationVersion[] = "Version";

} // namespace orvan::shared
