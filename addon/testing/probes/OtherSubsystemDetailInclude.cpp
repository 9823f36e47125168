// Must not compile as part of rebuild: geometry's detail headers are geometry's own, though rebuild links geometry.
#include "geometry/detail/VectorMath.hpp"
