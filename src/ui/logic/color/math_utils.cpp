/*
 * Small numeric helpers for the colour code: 3x3 matrix and vector products, a matrix inverse, and
 * scalar functions for sign, interpolation and angle wrapping. Each function works only from its
 * arguments and returns a new value, so there is no shared state and no required order of calls.
 */
#include "ui/logic/color/math_utils.h"

#include <cmath>

namespace quorvel::color {

Vec3 multiply(const Matrix3& matrix, const Vec3& vector) {
    Vec3 result{};
    for (std::size_t row = 0; row < 3; ++row) {
        result[row] =
            matrix[row][0] * vector[0] + matrix[row][1] * vector[1] + matrix[row][2] * vector[2];
    }
    return result;
}

Matrix3 multiply(const Matrix3& left, const Matrix3& right) {
    Matrix3 result{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            result[row][column] = left[row][0] * right[0][column] +
                                  left[row][1] * right[1][column] + left[row][2] * right[2][column];
        }
    }
    return result;
}

// The matrix must be invertible, because every entry is divided by the determinant.
Matrix3 inverse(const Matrix3& m) {
    // Adjugate over determinant; the matrices inverted here are well conditioned colour transforms.
    const Matrix3 cofactors{{
        {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
         m[1][0] * m[2][1] - m[1][1] * m[2][0]},
        {m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
         m[0][1] * m[2][0] - m[0][0] * m[2][1]},
        {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
         m[0][0] * m[1][1] - m[0][1] * m[1][0]},
    }};
    // Expanding along the first row reuses cofactors that are already computed.
    const double determinant =
        m[0][0] * cofactors[0][0] + m[0][1] * cofactors[0][1] + m[0][2] * cofactors[0][2];
    Matrix3 result{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The swapped indices transpose the cofactors, which turns them into the adjugate.
            result[row][column] = cofactors[column][row] / determinant;
        }
    }
    return result;
}

// NaN fails both comparisons and gives 0.
double signum(double value) {
    if (value < 0.0) {
        return -1.0;
    }
    return value > 0.0 ? 1.0 : 0.0;
}

double lerp(double start, double stop, double amount) {
    return (1.0 - amount) * start + amount * stop;
}

double sanitizeDegrees(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its dividend: -30 stays -30 and becomes 330 here, while 725 gives 5
    // directly.
    return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

}  // namespace quorvel::color
