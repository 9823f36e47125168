/*
 * The two refusals the editor pages show, sent through AlertPrintf; the line limit is printed from
 * MaxSweepLines.
 */
#include "ceiling_gypsum_edit/EditorAlerts.hpp"

#include "shell/Reports.hpp"

void AlertBadSpacing() { AlertPrintf("间距必须大于0"); }

void AlertTooManyLines() { AlertPrintf("生成的龙骨线超过%d条，请加大间距", MaxSweepLines); }
