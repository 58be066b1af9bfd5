/*
 * Holds the drawn shelf arrangements and finds those that suit a row. A drawing is stripped to a
 * string of 18 cells, three to each of six rows, and both the counting and the test for moving
 * lines work on that string. Fitting returns matches in the order of the table, and callers pick
 * from them by position, so adding, removing or moving a drawing changes which layout a level
 * gets.
 */
#include "shapes.h"

#include <algorithm>

namespace levels {
namespace {

// By number of shelves. All are mirror images of themselves, with or without their stacks.
// clang-format off
constexpr std::string_view kDrawings[] = {
    "... s#s ### ### ... ...", "... #s# ### #s# ... ...", "... s#s ### .#. #.# ...", "... .#. ### s#s #.# ...",
    "... s#s ### ### .#. ...", "... ### s#s .#. ### ...", "... #s# #.# #.# #s# ...", ".#. s#s ### .#. #.# ...",
    "... s#s ### ### #.# ...", "... s.s ### ### ### ...", ".#. ### s#s ### .#. ...", "... #s# ### #s# #.# ...",
    "... s#s ### ### ### ...", "... #s# ### ### #s# ...", "... ### #s# #s# ### ...", ".#. ### s#s .#. ### .#.",
    ".#. ### ### ### s#s ...", "#.# ### s#s ### #.# ...", "s#s ### .#. ### ### ...", ".#. #s# ### #s# ### ...",
    "s#s ### #.# #.# ### .#.", "#s# ### #.# ### #s# ...", "s#s ### ### ### #.# ...", "#.# ### ### s#s .#. #.#",
    "s.s ### ### ### ### ...",
    "#s# ### ### ### #s# ...", "### #s# ### #s# ### ...", "s#s ### ### ### .#. #.#", "#.# ### s#s ### ### .#.",
    "s#s ### ### ### ### ...",
    "s#s ### ### ### ### .#.", "#.# ### #s# #s# ### #.#", "### ### s#s .#. ### ###", "#s# ### #.# #.# ### #s#",
    "s#s ### ### ### ### #.#", "#s# ### ### #s# ### #.#", "### s#s ### ### #.# ###", "#.# ### ### ### ### s#s",
    "s#s ### ### ### ### ###", "#s# ### ### ### ### #s#", "### ### #s# #s# ### ###", "### ### s#s ### ### ###",

    // With one, three or four stacks.
    "... ### #s# ### ... ...", "... .s. ### ### ### ...", "... ### #s# ### .#. ...", "... #s# ### ### #.# ...",
    "... #s# ### ### ### ...", ".#. ### #s# ### ### ...", ".s. ### ### ### ### ...", "#.# ### #s# ### ### ...",
    "### ### #s# ### ### ...", ".#. ### #s# ### ### ###",
    "... sss ### ### ### ...", ".s. ### s#s ### ### ...", "s#s ### #s# ### #.# ...", "sss ### ### ### ### ...",
    "### ### sss ### ### ...", "s#s ### ### ### ### .s.", "s#s ### ### ### ### #s#", "sss ### ### ### ### ###",
    "s#s ### ### ### s#s ...", "s#s ### ### ### s#s .#.", "s#s ### ### ### s#s #.#", "s#s ### ### ### ### s#s",
};
// clang-format on

}  // namespace

// The spaces only part the rows for the reader. Without them, cell / 3 is the row and cell % 3 the
// column, as Line::Holds expects.
Shape::Shape(std::string_view drawing) : m_Cells(drawing) {
    std::erase(m_Cells, ' ');
}

int Shape::Count(char cell) const {
    return static_cast<int>(std::ranges::count(m_Cells, cell));
}

// Returns an empty list when no drawing suits, which the caller has to allow for.
std::vector<Shape> Shape::Fitting(int shelves, int stacks, const std::string& movingLines) {
    const std::vector<Line> lines = Line::Parse(movingLines);
    // A moving line must be shelves from end to end, with no gap or stack place in it. For R_3,
    // cells 6, 7 and 8 must all be #; for C_2, the middle cell of all six rows.
    const auto linesAreAllShelves = [&](const Shape& shape) {
        for (int cell = 0; cell < std::ssize(shape.m_Cells); ++cell) {
            const bool moves = std::ranges::any_of(lines, [&](const Line& line) { return line.Holds(cell); });
            if (moves && shape.m_Cells[cell] != '#') return false;
        }
        return true;
    };
    std::vector<Shape> shapes;
    for (std::string_view drawing : kDrawings) {
        const Shape shape(drawing);
        // Zero stacks asks for shapes with two stack places, the same as two stacks does. The
        // shelf count leaves those places out.
        const bool hasCounts = shape.Count('#') == shelves && shape.Count('s') == (stacks > 0 ? stacks : kUsualStacks);
        if (hasCounts && linesAreAllShelves(shape)) shapes.push_back(shape);
    }
    return shapes;
}

// Writes 1 for a shelf, 2 for a stack place and 0 for a gap, so a row drawn #s# becomes 1,2,1. The
// last comma is dropped.
std::string Shape::Layout() const {
    std::string layout;
    for (char cell : m_Cells) layout += cell == '#' ? "1," : cell == 's' ? "2," : "0,";
    layout.pop_back();
    return layout;
}

// The first letter sets the direction for all the lines, and each digit from 1 to 6 adds one,
// counted from 0: R_2_5 gives the rows 1 and 4. Other characters are passed over, and empty text
// gives no lines.
std::vector<Line> Line::Parse(const std::string& movingLines) {
    std::vector<Line> lines;
    for (char sign : movingLines) {
        if (sign >= '1' && sign <= '6') lines.push_back({movingLines[0] == 'R', sign - '1'});
    }
    return lines;
}

}  // namespace levels
