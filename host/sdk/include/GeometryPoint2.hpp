// Geometry::Point2: a point of the host's geometry library.
#pragma once

namespace Geometry {

template <typename T>
struct Point2 {
    // The {} initializers make a default-constructed Point2<double> sit at (0, 0).
    T x{};
    T y{};

    Point2() = default;
    Point2(T x, T y) : x(x), y(y) {}

    T GetX() const { return x; }
    T GetY() const { return y; }
    void SetX(T value) { x = value; }
    void SetY(T value) { y = value; }
};

template <typename T>
inline bool operator==(const Point2<T>& a, const Point2<T>& b)
{
    // Coordinates are compared exactly, with no tolerance. As doubles, 0.1 + 0.2 and 0.3 differ,
    // so such points are unequal.
    return a.x == b.x && a.y == b.y;
}
template <typename T>
inline bool operator!=(const Point2<T>& a, const Point2<T>& b)
{
    return !(a == b);
}

}  // namespace Geometry
