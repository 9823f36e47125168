// The version of the object library this add-on expects.
#pragma once

inline constexpr const char* LibraryVersion = "Release 24.3.5.1.33";
