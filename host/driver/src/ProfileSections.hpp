// A profile attribute's section as the model file writes it ("section"): its
// hatches with their pens, building material, boundaries and profile item,
// and its hotspots.
#pragma once

#include "JsonIn.hpp"
#include "JsonOut.hpp"
#include "ProfileVectorImage.hpp"

namespace driver {

JsonOut WriteProfileSection(const ProfileVectorImage& image);
// Throws InputError for a bad section, naming the place.
ProfileVectorImage ReadProfileSection(const JsonValue& section);

}  // namespace driver
