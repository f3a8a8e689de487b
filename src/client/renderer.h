// The renderer choice at start-up: which renderers this machine offers, which
// one the option asks for, and the Qt settings that put it in force.
#pragma once

#include "config/clientoption.h"

#include <QString>

#include <optional>

namespace orvan::client {

// Bits of the supported-renderer mask.
inline constexpr quint32 rendererMaskDesktopOpenGL = 1u << 0;
inline constexpr quint32 rendererMaskAngle = (1u << 1) | (1u << 2);
inline constexpr quint32 rendererMaskSoftwareOpenGL = 1u << 5;

// Overrides the probe with a decimal or 0x-prefixed mask (tests, machines
// whose driver misreports itself).
inline constexpr char supportedRendererMaskEnvironmentVariable[] = "ORVAN_SUPPORTED_RENDERER_MASK";

// The mask from the environment override, if it is set and reads as a number.
std::optional<quint32> supportedRendererMaskOverride();

// Asks the platform for an OpenGL context: bit 0 when a desktop OpenGL
// context can be made, and bit 5 as well when it is a software rasteriser
// (Mesa llvmpipe or softpipe). 0 when none can be made. Needs the GUI
// application object; asks the application-wide shared context when there
// is one, else a context of its own.
quint32 probeSupportedRendererMask();

// What a renderer option comes to under the supported mask in force
// (orvan::config::supportedRendererMask): Automatic takes OpenGL when it is
// supported, else ANGLE, else the software scene graph; any other value is
// taken as it is.
orvan::config::EQtRenderer chooseRenderer(orvan::config::EQtRenderer option);

// The renderer option kept in the client options file of the base folder,
// read without changing any file (the application object loads the options
// properly later); Automatic when the file is missing or unreadable.
orvan::config::EQtRenderer rendererOptionFromOptionsFile(const QString& baseDirectory);

// What a renderer needs before the application object exists: Qt reads
// Qt::AA_UseSoftwareOpenGL only while that object is built, so the OpenGL
// emulator's attribute (and Mesa's software switch) is set here. Nothing for
// the other renderers.
void applyRendererBeforeApplication(orvan::config::EQtRenderer option);

// Puts the renderer in force for the windows made from now on. A value
// outside the list applies nothing. The OpenGL emulator is only checked
// here: its attribute is too late once the application object exists.
void applyRenderer(orvan::config::EQtRenderer renderer);

// The edge of the scene graph's texture atlas for the configured edge. A
// software rasteriser (Mesa's, under the OpenGL emulator or as the machine's
// OpenGL) keeps textures in main memory and clears each new one whole: there
// the atlas is at most softwareRasteriserAtlasEdge, which holds a start
// screen's and a small map's images (a full one spills into single
// textures), instead of 64 MiB cleared before the first frame.
inline constexpr quint32 softwareRasteriserAtlasEdge = 1024;
quint32 sceneGraphAtlasEdge(quint32 configuredEdge, orvan::config::EQtRenderer renderer, quint32 supportedMask);

// The ANGLE library folder of the first version.
QString angleV1DirectoryPath();

} // namespace orvan::client
