// The cross-section dimensions of the keel, clip and hanger parts and the
// sizes of the suspension rods, keyed by library-part name and model text.
#pragma once

#include "ceiling_gypsum/Bone.hpp"
#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

// Sets the record's project name to the settings' area name, then, when the
// table has a row for exactly that part and model, its profile values and
// "type" = the model. Without a row the other values stay as they were.
void LookupKeelProfile(GS::UniString partName, GS::UniString model, KEELELEMENTINDEXANDVALUES& record, Bone settings);

// The rod's radius and picture number for a "Ceil_吊杆" model; unchanged for
// any other part or model.
void LookupRodSize(GS::UniString partName, GS::UniString model, double& radius, double& typePic);
