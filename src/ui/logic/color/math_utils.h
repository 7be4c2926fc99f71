/*
 * Fixed-size vector and matrix types for the colour code, with the stateless helpers that work on
 * them; results come back by value.
 */
#pragma once

#include <array>

namespace quorvel::color {

using Vec3 = std::array<double, 3>;
// Row-major: `matrix[row][column]`.
using Matrix3 = std::array<Vec3, 3>;

Vec3 multiply(const Matrix3& matrix, const Vec3& vector);
Matrix3 multiply(const Matrix3& left, const Matrix3& right);
Matrix3 inverse(const Matrix3& matrix);

double signum(double value);
double lerp(double start, double stop, double amount);

// The angle in [0, 360).
double sanitizeDegrees(double degrees);

}  // namespace quorvel::color
