/*
 * Sets the defaults of the elevation-and-layer values: this title, layer 4 and elevation 0.
 */
#include "floor/FloorPaving.hpp"

FloorPaving::FloorPaving()
{
    layerElev.title = GS::UniString("设置标高与图层");
    layerElev.layer = 4;
    layerElev.elevation = 0.0;
}
