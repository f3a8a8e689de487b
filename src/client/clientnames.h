// Names that the client publishes or reports: the game window's in-game
// screen name, the JSON keys of the frame-rate history report and the
// screenshot error text (the QML root context's property names are in
// shared/names/qmlcontextnames.h, since areas below the client read them). Plain
// character arrays, ready before any static initialiser runs.
#pragma once

namespace orvan::client {

// Screen name of the game-window controller while the player is in the game.
inline constexpr char screenNameInGame[] = "INGAME";

// JSON keys of the frame-rate history report.
inline constexpr char fpsJsonDataType[] = "dataType";
inline constexpr char fpsJsonClientId[] = "clientID";
inline constexpr char fpsJsonFpsHistory[] = "FPSHistory";
inline constexpr char fpsJsonMaxFps[] = "maxFPS";
inline constexpr char fpsJsonMinFps[] = "minFPS";
inline constexpr char fpsJsonAverageFps[] = "averageFPS";
inline constexpr char fpsJsonTimeStamp[] = "timeStamp";
inline constexpr char fpsJsonRenderer[] = "renderer";

inline constexpr char screenshotWriteError[] = "Error while writing screenshot. %1";

} // namespace orvan::client
