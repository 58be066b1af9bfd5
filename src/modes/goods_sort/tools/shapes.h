#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace levels {

/// An arrangement of shelves on the grid, drawn row by row from the top: # is a shelf, s a place for a stack shelf.
class Shape {
public:
    explicit Shape(std::string_view drawing);

    /// All shapes of this many shelves that suit this many stacks and these moving lines.
    static std::vector<Shape> Fitting(int shelves, int stacks, const std::string& movingLines = "");

    const std::string& Cells() const { return m_Cells; }
    /// In the generator's notation.
    std::string Layout() const;

private:
    int Count(char cell) const;

    std::string m_Cells;
};

/// A moving row or column.
struct Line {
    bool isRow = true;
    /// From 0.
    int index = 0;

    static std::vector<Line> Parse(const std::string& movingLines);
    bool Holds(int cell) const { return (isRow ? cell / 3 : cell % 3) == index; }
};

/// The generator cycles through the shapes with this many stack places, which rows with no stacks leave empty.
inline constexpr int kUsualStacks = 2;
inline constexpr int kFewestShelves = 7;
inline constexpr int kMostShelves = 16;

}  // namespace levels
