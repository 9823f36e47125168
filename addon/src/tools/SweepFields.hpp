// The GDL parameters of the profile sweep by settings field, with the
// other-tools tab's control that edits each, and the parameters of its path.
// The tab's value changes, their writing into the selected sweeps, the
// profile of a new sweep and a selected sweep's loading into the tab are
// loops over these tables.
#pragma once

#include "shell/PlacedPart.hpp"
#include "tools/HeaderTabPageOther.hpp"
#include "tools/SweepSettings.hpp"

template <typename T>
struct SweepField {
    const char* name;
    short item;  // the tab's control
    T SweepSettings::*member;
};

namespace sweep {

using S = SweepSettings;
using Page = HeaderTabPageOther;
inline constexpr SweepField<short> Shorts[] = {{"myProfileIdx", Page::ProfilePicker, &S::profileIndex}};
inline constexpr SweepField<double> Reals[] = {
    {"rotalpha", Page::AngleEdit, &S::angle},
    {"reso", Page::SubdivisionEdit, &S::subdivision},
};
inline constexpr SweepField<bool> Flags[] = {{"miroed", Page::FlipXBox, &S::flipX}, {"miroed_y", Page::FlipYBox, &S::flipY}};
// Written with the profile index: the profile attribute's name.
inline constexpr const char* ProfileName = "profilename";

// The path: each point's offset from the object's origin (slots 1 to n) and
// the angle there, the vectors at its ends, its point count and whether it
// is closed.
inline constexpr const char* X = "x";
inline constexpr const char* Y = "y";
inline constexpr const char* Z = "z";
inline constexpr const char* Angles = "angle";
inline constexpr const char* StartVector = "start_vect";
inline constexpr const char* EndVector = "end_vect";
inline constexpr const char* PointCount = "numbersofpoint";
inline constexpr const char* Closed = "closed";

}  // namespace sweep

// Takes the value of the tab's control into the field it edits; false for a
// control that edits none.
bool TakeSweepControl(short item, SweepSettings& settings);
// Shows every field in its control of the tab.
void ShowSweepControls(const SweepSettings& settings);

// Reads each field whose parameter the list holds in a readable form; the
// others keep theirs.
void ReadSweepFields(const PartParams& params, SweepSettings& settings);
// Writes the field that the control edits (the profile with its name); false
// for a control that edits none.
bool WriteSweepField(const PartParams& params, const SweepSettings& settings, short item);
