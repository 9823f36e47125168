/*
 * Lists the six ceiling part names a generate run requires, board first, each as a UniString.
 */
#include "ceiling_gypsum/BoardCeilingJob.hpp"

#include "ceiling_gypsum/CeilingPartNames.hpp"

BoardCeilingJob::BoardCeilingJob()
{
    for (const char* name :
         {CeilPart::Board, CeilPart::SideKeel, CeilPart::TrimKeel, CeilPart::MinorKeel, CeilPart::CrossKeel, CeilPart::MainKeel})
        requiredParts.Push(GS::UniString(name));
}
