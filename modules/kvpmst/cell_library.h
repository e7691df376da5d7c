// A V7 cell library: its index of cells (a type-1 element and the components after it) and
// the placement of a cell into a design file, scaled, turned and moved to a point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/kvpmst/dgn_elements.h"

namespace kvp::mst {

inline constexpr std::size_t kMaxCells = 501;

class CellLibrary {
  public:
    // read_lib_: indexes the library's bytes (at most 501 cells). `design_3d` tells the
    // warning of a 3D library in a 2D file.
    void load(std::string bytes, bool design_3d);
    bool loaded() const { return loaded_; }
    std::size_t size() const { return cells_.size(); }
    bool three_d() const { return three_d_; }
    // The names of the cells, in library order (6 characters each).
    std::vector<std::string> names() const;

    struct Placement {
        ElementWriter::Point at;
        double rotation = 0;   // radians, counter-clockwise
        double sx = 1, sy = 1; // size factors
        ElementWriter::Symbology symbology;
    };
    enum class Placed { Done, Missing, Unhandled };
    // wr_cell_: the cell of that name (6 characters) placed into `out`. Every component is
    // checked before anything is written: a cell with a component of a kind not handled is
    // skipped whole (Unhandled, with that type in `bad_type`); a name not in the library
    // places nothing (Missing).
    Placed place(const std::string& name, const Placement& p, ElementWriter& out, int32_t& bad_type) const;

  private:
    struct Cell {
        std::string name;
        Element header;
        std::vector<Element> components;
    };
    std::vector<Cell> cells_;
    bool loaded_ = false;
    bool three_d_ = false;
};

} // namespace kvp::mst
