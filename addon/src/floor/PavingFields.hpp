// The GDL parameters of the floor parts by record field: the pavings' (stone
// and wood, most of them at the same tab items on both pages) and the wave
// line's. A row names the control and the tab item that edit it on each page,
// which pavings a page's change goes into, whose selection loads it and whose
// sync copies it. The value changes, the sync, loading a selected object and
// the pages' controls are loops over these tables.
#pragma once

#include <cstddef>

#include "floor/ContourParams.hpp"
#include "floor/FloorPaving.hpp"
#include "floor/FloorPartParams.hpp"
#include "floor/HeaderTabPageFloorMDB.hpp"
#include "floor/HeaderTabPageFloorSC.hpp"
#include "floor/HeaderTabPageFloorWaveLine.hpp"

// How a page shows and takes a field.
enum class PavingControl : unsigned char {
    None,         // on no page
    Length,       // a length edit
    Count,        // an integer edit
    Choice,       // a pop-up's entry
    PanelChoice,  // the custom-panel pop-up, filled from the record's names when a paving loads
    Check,        // a check box
    Material,     // a building-material picker
};

// A set of paving parts.
enum PavingParts : unsigned char { NoPavings = 0, StonePavings = 1, WoodPavings = 2, AllPavings = 3 };

constexpr bool Includes(PavingParts parts, FloorKind kind)
{
    return (kind == StoneKind && (parts & StonePavings) != 0) || (kind == WoodKind && (parts & WoodPavings) != 0);
}

// Which selected pavings a page's change of a field goes into.
enum class PavingReach : unsigned char {
    Both,           // stone and wood, from either page
    Own,            // those of the page's part
    BothFromStone,  // stone and wood from the stone page; wood from the wood page
};

constexpr bool Reaches(PavingReach reach, FloorKind page, FloorKind paving)
{
    return reach == PavingReach::Both || page == paving || (reach == PavingReach::BothFromStone && page == StoneKind);
}

// What a page's change of a field does besides writing its parameter.
enum class PavingWrite : unsigned char {
    Plain,
    SetBackOutline,    // the stored outline set back by the joint, and the joint
    NeedsTwoMaterials  // refused, with an alert, in a paving of fewer than two materials
};

constexpr short NoItem = 0;

template <typename T>
struct PavingField {
    const char* name;
    T FloorPavingValues::*member;
    PavingControl control;
    short stoneItem;  // the tab items; NoItem on a page without it
    short woodItem;
    PavingReach reach;
    PavingParts loaded;  // whose selection loads it into the page
    PavingParts synced;  // whose sync copies it
    PavingWrite write = PavingWrite::Plain;
    short stoneOffset = 0;  // a stone paving stores this much above the page's value
};

// A list edited on a page and written whole by its "应用" button, with its count.
struct PavingList {
    PavingParts parts;  // the pavings that hold it
    const char* valuesName;
    const char* secondName;  // the base layers' materials beside their thicknesses; null otherwise
    const char* countName;
    short stoneItem;  // the button; NoItem on a page without the list
    short woodItem;
    PavingParts checked;  // whose page's button writes only a list of 1 to `most` entries
    std::size_t most;
};

// The item of a row on a page.
template <typename Row>
constexpr short ItemOn(const Row& row, FloorKind page)
{
    return page == StoneKind ? row.stoneItem : page == WoodKind ? row.woodItem : NoItem;
}

namespace paving {

using V = FloorPavingValues;
using SC = HeaderTabPageFloorSC;
using MDB = HeaderTabPageFloorMDB;
using C = PavingControl;
using R = PavingReach;

inline constexpr PavingField<double> Reals[] = {
    {PavingParam::Length, &V::length, C::Length, SC::Length, MDB::Length, R::Both, AllPavings, AllPavings},
    {PavingParam::Thick, &V::thick, C::Length, SC::Thick, MDB::Thick, R::Both, AllPavings, AllPavings},
    {PavingParam::JointGap, &V::jointGap, C::Length, SC::JointGap, MDB::JointGap, R::Both, AllPavings, AllPavings},
    {PavingParam::StaggerDistance, &V::staggerDistance, C::Length, SC::StaggerDistance, MDB::StaggerDistance, R::Both, AllPavings,
     AllPavings},
    {PavingParam::ArcPrecision, &V::arcPrecision, C::Length, SC::ArcPrecision, MDB::ArcPrecision, R::Both, AllPavings,
     AllPavings},
    {ContourParam::BackLine, &V::setBackJoint, C::Length, SC::SetBackJoint, MDB::SetBackJoint, R::Both, AllPavings, NoPavings,
     PavingWrite::SetBackOutline},
    // The unit width is the wood floor's; a stone paving's widths are its list.
    {PavingParam::Width, &V::width, C::Length, NoItem, MDB::Width, R::Own, WoodPavings, WoodPavings},
    {PavingParam::UnitSplit, &V::unitSplit, C::None, NoItem, NoItem, R::Own, StonePavings, NoPavings},
};

inline constexpr PavingField<short> Wholes[] = {
    {PavingParam::StaggerCount, &V::staggerCount, C::Count, SC::StaggerCount, MDB::StaggerCount, R::Both, AllPavings, AllPavings},
    // Stone pattern types are stored 6 above the page's choice (the sync copies them as stored).
    {PavingParam::PatternType, &V::patternType, C::Choice, SC::PatternType, MDB::PatternType, R::Both, AllPavings, AllPavings,
     PavingWrite::Plain, 6},
    {PavingParam::CustomPanel, &V::customPanel, C::PanelChoice, SC::CustomPanel, MDB::CustomPanel, R::Own, AllPavings,
     AllPavings},
    {PavingParam::Material, &V::material, C::Material, NoItem, MDB::Material, R::Own, WoodPavings, NoPavings},
};

inline constexpr PavingField<bool> Switches[] = {
    {PavingParam::Snap2D, &V::snap2D, C::Check, SC::Snap2D, MDB::Snap2D, R::BothFromStone, AllPavings, AllPavings},
    {PavingParam::ElevationSimplified, &V::elevationSimplified, C::Check, SC::ElevationSimple, MDB::ElevationSimple, R::Own,
     AllPavings, AllPavings},
    {PavingParam::CustomPanelOn, &V::customPanelOn, C::Check, SC::CustomOn, MDB::CustomOn, R::Own, AllPavings, AllPavings},
    {PavingParam::MaterialCross, &V::materialCross, C::Check, SC::MaterialCross, NoItem, R::BothFromStone, StonePavings,
     AllPavings, PavingWrite::NeedsTwoMaterials},
    {PavingParam::UnitSplitOff, &V::unitSplitOff, C::None, NoItem, NoItem, R::Own, StonePavings, AllPavings},
};

// Runs `f` on every row of the three tables.
template <typename F>
void ForEachField(F&& f)
{
    for (const auto& row : Reals)
        f(row);
    for (const auto& row : Wholes)
        f(row);
    for (const auto& row : Switches)
        f(row);
}

inline constexpr PavingList Widths = {StonePavings, PavingParam::Widths, nullptr, PavingParam::WidthCount, SC::WidthApply,
                                      NoItem,       StonePavings,        99};
inline constexpr PavingList Materials = {
    StonePavings, PavingParam::Material, nullptr, PavingParam::MaterialCount, SC::MaterialApply, NoItem, StonePavings, 99};
inline constexpr PavingList BaseLayers = {AllPavings,
                                          PavingParam::BaseLayerThicknesses,
                                          PavingParam::BaseLayerMaterials,
                                          PavingParam::BaseLayerCount,
                                          SC::BaseApply,
                                          MDB::BaseApply,
                                          WoodPavings,
                                          49};

// The refresh button: a new random number makes the part read its custom panel afresh.
struct RefreshButton {
    const char* name;
    short stoneItem;
    short woodItem;
};
inline constexpr RefreshButton Refresh = {PavingParam::Refresh, SC::Refresh, MDB::Refresh};

}  // namespace paving

template <typename T>
struct WaveLineField {
    const char* name;
    T FloorPavingValues::*member;
    short item;
};

namespace waveline {

using V = FloorPavingValues;
using W = HeaderTabPageFloorWaveLine;

inline constexpr WaveLineField<double> Lengths[] = {
    {WaveLineParam::Length, &V::waveLength, W::Length},
    {WaveLineParam::Width, &V::waveWidth, W::Width},
    {WaveLineParam::Thick, &V::waveThick, W::Thick},
    {WaveLineParam::Gap, &V::waveGap, W::Gap},
};
// The direction (-1 inward, 1 outward) and the corner join (-1 to 1) are
// shown as pop-up choices; the material by its picker.
inline constexpr WaveLineField<short> Wholes[] = {
    {WaveLineParam::Direction, &V::waveDirection, W::Direction},
    {WaveLineParam::Material, &V::waveMaterial, W::Material},
    {WaveLineParam::CornerJoin, &V::waveCornerJoin, W::CornerJoin},
};

template <typename F>
void ForEachField(F&& f)
{
    for (const auto& row : Lengths)
        f(row);
    for (const auto& row : Wholes)
        f(row);
}

}  // namespace waveline
