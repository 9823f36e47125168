// Placeholder until the section and elevation dimensions land.
#include "annotation/Auto_Marking.hpp"

void Auto_Marking::MarkSectionElevation() {}
