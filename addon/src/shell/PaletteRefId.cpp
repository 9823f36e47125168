/*
 * Adds the words in an unsigned sum so that overflow wraps.
 */
#include "shell/PaletteRefId.hpp"

Int32 PaletteRefId(const GS::Guid& guid)
{
    UInt32 sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += guid.GetWord(i);
    return Int32(sum);
}
