#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

// A grid of walkable cells whose top left corner lies on its object.
class PathGrid final : public Component {
public:
    void Load(Fields& fields) override;

    // World waypoints of a shortest walk, the last being `to` itself. Diagonal steps never cut the
    // corner of a wall. Empty when either end is off the grid or in a wall, or no walk exists.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

    // Top row first; '.' is walkable.
    std::vector<std::string> rows;
    float cellSize = 1;

private:
    struct Cell {
        int column;
        int row;

        auto operator<=>(const Cell&) const = default;
    };

    bool IsWalkable(Cell cell) const;
    std::optional<Cell> WalkableCellAt(Vec2 world) const;
    Vec2 CentreOf(Cell cell) const;
};
