// Texts the system survey reports when the system does not tell.
#pragma once

namespace systemsurvey {

inline constexpr char surveyUnknownManufacturer[] = "Unknown Manufacturer";
inline constexpr char surveyBrandNameNotSupported[] = "Acquiring Brand Name not supported";

} // namespace systemsurvey
