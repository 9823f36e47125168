// The doors and windows of each wall, so that a wall's openings are found
// without listing the model: tools ask this of every wall of a floor.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "ACAPinc.h"

namespace headless {

struct Model;
struct StoredElement;

// A door or a window: an element that stands in a wall's opening.
bool IsOpening(const StoredElement& element);

// It follows the model's creation order by itself: an element put into the
// model is taken in when the openings are next asked for. An element changed
// or replaced in place is handed to Note, a removed one to Forget. A door or
// window noted is taken in, as it then is, when the openings are next asked
// for, so that changing many openings costs no filing; any other element
// leaves the files at once. An entry whose element has gone or left its wall
// is passed over all the same.
class OwnedOpenings {
public:
    void Note(const Model& model, const StoredElement& element);
    void Forget(const API_Guid& guid);
    // Starts again from the model's creation order (the model was emptied).
    void Clear();
    // The wall's doors or windows (`type`) in creation order.
    std::vector<API_Guid> Of(const Model& model, const API_Guid& wall, API_ElemTypeID type);

private:
    // Takes in the elements made and those noted since the last time.
    void CatchUp(const Model& model);
    // Files the element under the wall it now stands in (a door or a window),
    // or takes it out (any other element).
    void File(const StoredElement& element);

    std::unordered_map<API_Guid, std::vector<API_Guid>> byWall;
    std::unordered_map<API_Guid, API_Guid> wallOf;
    std::unordered_map<API_Guid, std::size_t> position;  // the first place in the creation order
    std::size_t seen = 0;                                // how much of the creation order is taken in
    std::vector<API_Guid> noted;                         // doors and windows changed since then
};

}  // namespace headless
