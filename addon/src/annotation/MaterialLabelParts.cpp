// The material label part and the labels planned on it.
#include "annotation/MaterialLabels.hpp"

#include "shell/AssociativeLabel.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"

Int32 FindMaterialLabelPart()
{
    // A negative index means the part is not loaded; the alert is shown here, and the caller must
    // still check the returned index.
    const Int32 index = GetLibPartIndexByName(MaterialLabelPartName);
    if (index < 0)
        AlertPrintf("%s", "未加载标签（加载标签失败）！");
    return index;
}

void CreateMaterialLabels(Int32 partIndex, const GS::Array<LabelTag>& tags, short layer)
{
    for (const LabelTag& tag : tags)
        CreateAssociativeLabel(short(partIndex), tag.anchor, tag.corner, tag.end, tag.parentType, tag.parent, layer);
}
