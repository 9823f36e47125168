// The one way every gypsum-ceiling creator places a "Ceil_" object: the Object
// tool's defaults, the library part with its default parameters, the anchor,
// rotation and mirror flag; create; record the GUID; then the layer and the
// creator's parameter values in one element change.
#pragma once

#include <functional>

#include "ceiling_gypsum/BoardCeilingJob.hpp"
#include "shell/HeldMemo.hpp"

// Writes a creator's values into the new object's parameter list (count records).
using CeilParamWriter = std::function<void(API_AddParType** params, Int32 count)>;

// An object record and memo prepared for one library part, reusable for
// several objects of that part; the memo is released when the draft goes.
struct CeilObjectDraft {
    API_Element element;
    HeldMemo memo;
    Int32 paramCount = 0;
};

// Steps up to the part's default parameter list; false when the host gives no
// parameter list (the draft is usable either way).
bool PrepareCeilObject(Int32 libPartIndex, CeilObjectDraft& draft);
// What placing one object from a draft came to.
struct CeilPlacement {
    bool created = false;  // the host made the object (guid is set)
    bool changed = false;  // and took its layer and parameter values
    API_Guid guid = {};
};

// Creates one object from the draft at the anchor; when the host made it,
// sets the layer and writes the parameters in one change. A creation that
// fails changes nothing.
CeilPlacement PlaceFromDraft(CeilObjectDraft& draft, const API_Coord3D& anchor, double angle, bool mirrored, Int32 layer,
                             const CeilParamWriter& write);

// Creates one object from the draft at the anchor, appends its GUID to the
// job's created elements (and to callerList, and into guid, when given), then
// sets the layer and writes the parameters. False when the host refuses the
// creation (nothing appended) or the change.
bool CreateCeilObject(BoardCeilingJob& job, CeilObjectDraft& draft, const API_Coord3D& anchor, double angle, bool mirrored,
                      Int32 layer, const CeilParamWriter& write, API_Guid* guid = nullptr,
                      GS::Array<API_Guid>* callerList = nullptr);
// Releases the draft's memo before the draft goes.
void ReleaseCeilObject(CeilObjectDraft& draft);

// Prepare and create once.
bool PlaceCeilObject(BoardCeilingJob& job, Int32 libPartIndex, const API_Coord3D& anchor, double angle, bool mirrored,
                     Int32 layer, const CeilParamWriter& write, API_Guid* guid = nullptr,
                     GS::Array<API_Guid>* callerList = nullptr);
