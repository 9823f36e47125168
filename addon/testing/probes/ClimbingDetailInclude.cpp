// Must not build as part of rebuild: like a rebuild source writing
// "../geometry/detail/VectorMath.hpp", it climbs out of its folder to
// geometry's detail headers, which are geometry's own though rebuild links
// geometry. The header is there, so only the build's refusal stops it.
#include "../../src/geometry/detail/VectorMath.hpp"
