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
// The credit lines the splash panel and the About box show.
inline constexpr const char* Credits[3] = {
    "Editor and librarian for the Zidedav",
    "Sound design tools: genetics and morphing",
    "Thank you for making music with us",
};

}  // namespace AppVersion
