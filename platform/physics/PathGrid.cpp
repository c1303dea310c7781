/*
 * Finds routes by A* over rows of text in which '.' is walkable. FindPath maps both points to
 * cells, searches in eight directions, then follows the cameFrom links back and turns cells into
 * world positions. Rows grow downwards, against the object's y axis.
 */
#include "platform/physics/PathGrid.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"

REGISTER_COMPONENT(PathGrid);

namespace {

// The cost of the best unobstructed walk over so many columns and rows.
int Distance(int columns, int rows) {
    // 14 to 10 approximates a square's diagonal to its side in whole numbers. Five columns and two
    // rows cost 2 * 14 + 3 * 10 = 58.
    constexpr int kStraight = 10;
    constexpr int kDiagonal = 14;
    const int diagonal = std::min(std::abs(columns), std::abs(rows));
    return diagonal * kDiagonal + (std::max(std::abs(columns), std::abs(rows)) - diagonal) * kStraight;
}

}  // namespace

void PathGrid::Load(Fields& fields) {
    fields.Read("cellSize", cellSize);
    for (const Json& row : fields.Raw("rows")) rows.push_back(json::ToText(row));
}

std::vector<Vec2> PathGrid::FindPath(Vec2 from, Vec2 to) const {
    const std::optional<Cell> start = WalkableCellAt(from);
    const std::optional<Cell> goal = WalkableCellAt(to);
    if (!start || !goal) return {};

    struct Visit {
        int cost;
        Cell cameFrom;
    };
    std::map<Cell, Visit> visits{{*start, {0, *start}}};
    std::set<std::pair<int, Cell>> open{{0, *start}};
    // Entries are ordered by cost so far plus estimate. The estimate never exceeds the real cost,
    // so once the goal comes first no cheaper route remains.
    while (!open.empty() && open.begin()->second != *goal) {
        const Cell cell = open.extract(open.begin()).value().second;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Cell next{cell.column + dx, cell.row + dy};
                // A diagonal step needs both cells beside it open, so that a path can't cut
                // corners.
                if (!IsWalkable(next) || !IsWalkable({next.column, cell.row}) ||
                    !IsWalkable({cell.column, next.row})) {
                    continue;
                }
                const int cost = visits[cell].cost + Distance(dx, dy);
                if (const auto seen = visits.find(next); seen != visits.end() && seen->second.cost <= cost)
                    continue;
                visits[next] = {cost, cell};
                // An older entry for the same cell may remain; when taken out it uses the cost in
                // visits and improves nothing.
                open.emplace(cost + Distance(goal->column - next.column, goal->row - next.row), next);
            }
        }
    }
    if (open.empty()) return {};

    // The path ends at the exact target and leaves out the start cell. If both points share a
    // cell, it is the target alone.
    std::vector<Vec2> waypoints{to};
    for (Cell cell = visits[*goal].cameFrom; cell != *start; cell = visits[cell].cameFrom) {
        waypoints.push_back(CentreOf(cell));
    }
    std::ranges::reverse(waypoints);
    return waypoints;
}

bool PathGrid::IsWalkable(Cell cell) const {
    return cell.row >= 0 && cell.row < std::ssize(rows) && cell.column >= 0 &&
           cell.column < std::ssize(rows[cell.row]) && rows[cell.row][cell.column] == '.';
}

std::optional<PathGrid::Cell> PathGrid::WalkableCellAt(Vec2 world) const {
    const Vec2 point = Object().World().ToInner(world);
    // floor puts a point just outside the edge at -1, where truncating -0.2 would give cell 0.
    const auto index = [&](float length) { return ClampToInt32(Truncate(std::floor(length / cellSize))); };
    const Cell cell{index(point.x), index(-point.y)};
    return IsWalkable(cell) ? std::optional(cell) : std::nullopt;
}

Vec2 PathGrid::CentreOf(Cell cell) const {
    // With cellSize 10, column 2 and row 1 have their centre at (25, -15) in the object's space.
    return Object().World().ToOuter(Vec2{cell.column + 0.5f, -(cell.row + 0.5f)} * cellSize);
}
