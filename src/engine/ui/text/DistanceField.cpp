#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr double kFar = 1e20;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kOpaque = 255.0;
constexpr int kNeighbourhood = 2;

/// For each sample of a line, the one that is nearest when each has a squared distance of its own to add: the lower
/// envelope of the parabolas that they stand for gives all of them in linear time.
class LineTransform {
public:
    /// `squared` becomes the least sums; `nearest` the samples that give them.
    void Run(std::span<double> squared, std::span<int> nearest) {
        const auto count = static_cast<int>(squared.size());
        if (count == 0) return;
        _apexes.resize(squared.size());
        _bounds.resize(squared.size() + 1);
        _values.assign(squared.begin(), squared.end());
        const auto crossing = [&](int q, int p) {
            return ((_values[q] + q * q) - (_values[p] + p * p)) / (2.0 * (q - p));
        };
        int last = 0;
        _apexes[0] = 0;
        _bounds[0] = -kInfinity;
        _bounds[1] = kInfinity;
        for (int q = 1; q < count; ++q) {
            double at = crossing(q, _apexes[last]);
            while (at <= _bounds[last]) at = crossing(q, _apexes[--last]);
            _apexes[++last] = q;
            _bounds[last] = at;
            _bounds[last + 1] = kInfinity;
        }
        for (int q = 0, parabola = 0; q < count; ++q) {
            while (_bounds[parabola + 1] < q) ++parabola;
            const int apex = _apexes[parabola];
            squared[q] = (q - apex) * (q - apex) + _values[apex];
            nearest[q] = apex;
        }
    }

private:
    std::vector<int> _apexes;
    std::vector<double> _bounds;  ///< Where each parabola of the envelope begins to be the lowest.
    std::vector<double> _values;
};

/// How far the centre of a pixel covered by `fraction` lies outside an outline that crosses it straight, with `normal`
/// pointing inwards: the area on one side of a line through a square, solved for the line's distance.
double DistanceToEdge(double fraction, glm::dvec2 normal) {
    double along = std::abs(normal.x);
    double across = std::abs(normal.y);
    if (along < across) std::swap(along, across);
    if (along == 0.0) return 0.5 - fraction;
    const double corner = 0.5 * across / along;  ///< The coverage at which the line meets a corner.
    if (fraction < corner) return 0.5 * (along + across) - std::sqrt(2.0 * along * across * fraction);
    if (fraction > 1.0 - corner) return -0.5 * (along + across) + std::sqrt(2.0 * along * across * (1.0 - fraction));
    return (0.5 - fraction) * along;
}

}

std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, int width, int height, int spread) {
    const int outWidth = width + 2 * spread;
    const int outHeight = height + 2 * spread;
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * outWidth + x; };
    std::vector<double> fraction(index(0, outHeight), 0.0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            fraction[index(x + spread, y + spread)] = coverage[static_cast<std::size_t>(y) * width + x] / kOpaque;
        }
    }
    const auto isEmpty = [&](int x, int y) {
        return x < 0 || y < 0 || x >= outWidth || y >= outHeight || fraction[index(x, y)] == 0.0;
    };
    // The outline passes through a partly covered pixel, or between a covered one and an empty one.
    std::vector<bool> onOutline(fraction.size());
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            const double covered = fraction[index(x, y)];
            onOutline[index(x, y)] = covered > 0.0 && (covered < 1.0 || isEmpty(x - 1, y) || isEmpty(x + 1, y) ||
                                                       isEmpty(x, y - 1) || isEmpty(x, y + 1));
        }
    }

    // Where the outline passes each pixel on it, from the way that the coverage grows.
    std::vector<glm::dvec2> edges(fraction.size());
    const auto covered = [&](int x, int y) { return isEmpty(x, y) ? 0.0 : fraction[index(x, y)]; };
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            if (!onOutline[index(x, y)]) continue;
            const auto side = [&](int dx, int dy) {
                return covered(x + dx - dy, y + dy - dx) + 2.0 * covered(x + dx, y + dy) +
                       covered(x + dx + dy, y + dy + dx);
            };
            glm::dvec2 normal(side(1, 0) - side(-1, 0), side(0, 1) - side(0, -1));
            if (glm::length(normal) > 0.0) normal = glm::normalize(normal);
            edges[index(x, y)] = glm::dvec2(x, y) + DistanceToEdge(fraction[index(x, y)], normal) * normal;
        }
    }

    // The nearest pixel on the outline: first along each row, then of those along each column.
    std::vector<double> squared(fraction.size());
    std::vector<int> nearestColumn(fraction.size());
    LineTransform line;
    for (int y = 0; y < outHeight; ++y) {
        const std::size_t row = index(0, y);
        for (int x = 0; x < outWidth; ++x) squared[row + x] = onOutline[row + x] ? 0.0 : kFar;
        line.Run(std::span(squared).subspan(row, outWidth), std::span(nearestColumn).subspan(row, outWidth));
    }
    std::vector<double> column(outHeight);
    std::vector<int> nearestRow(outHeight);
    std::vector<std::uint8_t> field(fraction.size());
    const double scale = 128.0 / spread;
    for (int x = 0; x < outWidth; ++x) {
        for (int y = 0; y < outHeight; ++y) column[y] = squared[index(x, y)];
        line.Run(column, nearestRow);
        for (int y = 0; y < outHeight; ++y) {
            const bool inside = fraction[index(x, y)] >= 0.5;
            double depth = inside ? spread : -spread;
            // Beyond the spread the field stays at its end, and a pixel's outline lies within one of its centre.
            if (column[y] < (spread + 1.0) * (spread + 1.0)) {
                // The pixel nearest by its centre, or one beside it, whose outline may pass nearer.
                const int nearestY = nearestRow[y];
                const int nearestX = nearestColumn[index(x, nearestY)];
                const glm::dvec2 centre(x, y);
                double nearest = kFar;
                for (int seedY = std::max(nearestY - kNeighbourhood, 0);
                     seedY <= std::min(nearestY + kNeighbourhood, outHeight - 1); ++seedY) {
                    for (int seedX = std::max(nearestX - kNeighbourhood, 0);
                         seedX <= std::min(nearestX + kNeighbourhood, outWidth - 1); ++seedX) {
                        if (!onOutline[index(seedX, seedY)]) continue;
                        const glm::dvec2 offset = edges[index(seedX, seedY)] - centre;
                        nearest = std::min(nearest, glm::dot(offset, offset));
                    }
                }
                depth = inside ? std::sqrt(nearest) : -std::sqrt(nearest);
            }
            field[index(x, y)] = static_cast<std::uint8_t>(std::clamp(std::round(128.0 + depth * scale), 0.0, kOpaque));
        }
    }
    return field;
}

}
