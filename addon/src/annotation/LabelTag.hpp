// One material label the label tools plan: its three leader points and the
// element it labels.
#pragma once

#include "ACAPinc.h"

struct LabelTag {
    API_Coord anchor{};  // on the labelled element: the label's begC
    API_Coord corner{};  // the leader's end and the base line's start: midC
    API_Coord end{};     // the base line's end: endC
    API_ElemTypeID parentType = API_ZombieElemID;
    API_Guid parent{};
};
