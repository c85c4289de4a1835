#pragma once
// The application's version record and the company name shown with it.

#include <cstdint>

namespace AppVersion {

inline constexpr int64_t Major = 5;
inline constexpr int64_t Minor = 2;
inline constexpr int64_t Patch = 0;
inline constexpr int64_t NonRelease = 8;
inline constexpr int64_t Stage = 3;
// The text the About box and the splash panel show.
inline constexpr const char* ShortVersion = "5.2.0";
inline constexpr const char* CompanyName = "Quentara Software";

}  // namespace AppVersion
