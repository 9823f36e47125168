// Names of saved rebuild configurations. A name becomes part of a file name in
// the "Add-Ons" folder, so names that could leave that folder or that Windows
// refuses are never used, whether typed by the user or read from a list file.
#pragma once

#include "ACAPinc.h"

constexpr const char* UnnamedConfiguration = "未命名";
constexpr USize LongestConfigurationName = 64;

enum class NameCheck { Fine, Empty, Unnamed, TooLong, Unsafe };

NameCheck CheckConfigurationName(const GS::UniString& name);

inline bool IsSafeConfigurationName(const GS::UniString& name) { return CheckConfigurationName(name) == NameCheck::Fine; }
