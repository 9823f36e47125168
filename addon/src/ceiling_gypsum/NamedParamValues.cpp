/*
 * Writes every named number and then every named text into out, by name, in vector order.
 */
#include "ceiling_gypsum/NamedParamValues.hpp"

void WriteNamedValues(const PartParams& out, const NamedNumbers& numbers, const NamedTexts& texts)
{
    for (const auto& [name, value] : numbers)
        out.SetReal(name, value);
    for (const auto& [name, value] : texts)
        out.SetText(name, value);
}
