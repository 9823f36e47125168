// The sizes of a placed keel read back from its parameters, and the axis it
// runs along: from its insertion point in the direction of its rotation plus
// a quarter turn, for its "length".
#pragma once

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

struct KeelValues {
    double length = 0.0, a = 0.0, b = 0.0, th = 0.0;  // 0 where the part lacks the parameter
};

// Reads the keel's parameters at the record's bound positions; false when its
// parameters cannot be read.
bool ReadKeelValues(const API_Element& keel, const KEELELEMENTINDEXANDVALUES& record, KeelValues& values);

// The far end of a keel of that length.
API_Coord KeelEnd(const API_Element& keel, double length);
