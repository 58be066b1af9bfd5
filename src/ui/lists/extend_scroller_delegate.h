#pragma once

#include "core/engine.h"
#include "engine/canvas/scroll_view.h"

namespace Qelv {

/// The source of a recycling list whose cells all come from one template and are filled by a callback.
template <class Cell>
class ExtendScrollerDelegate : public IListSource {
public:
    using SetDataDelegate = std::function<void(Cell& cellView, int dataIndex)>;
    using SetSizeDelegate = std::function<float(ListView& scroller, int dataIndex)>;

    float CellSize = 0;
    Template CellViewTemplate;
    int NumberOfCells = 0;
    SetDataDelegate SetDataEvent;
    /// When set, it takes the place of CellSize.
    SetSizeDelegate SetSizeEvent;

    void Init(float cellSize, int numberOfCells, Template cellTemplate, SetDataDelegate setData) {
        CellSize = cellSize;
        NumberOfCells = numberOfCells;
        CellViewTemplate = std::move(cellTemplate);
        SetDataEvent = std::move(setData);
    }
    void Init(SetSizeDelegate setSize, int numberOfCells, Template cellTemplate, SetDataDelegate setData) {
        SetSizeEvent = std::move(setSize);
        Init(CellSize, numberOfCells, std::move(cellTemplate), std::move(setData));
    }
    void SetData(Cell& cellView, int dataIndex) { Invoke(SetDataEvent, cellView, dataIndex); }

    int GetNumberOfCells(ListView&) override { return NumberOfCells; }
    float GetCellViewSize(ListView& scroller, int dataIndex) override {
        return SetSizeEvent ? SetSizeEvent(scroller, dataIndex) : CellSize;
    }
    ListCell* GetCellView(ListView& scroller, int dataIndex, int /*cellIndex*/) override {
        auto* cell = dynamic_cast<Cell*>(&scroller.GetCellView(CellViewTemplate));
        if (cell) SetData(*cell, dataIndex);
        return cell;
    }
};

/// The same with cells of one size and a record that the list's owner keeps with it.
template <class Cell, class Data>
class ExtendTeamPanelScrollerDelegate : public ExtendScrollerDelegate<Cell> {
public:
    Data CellViewData{};

    void Init(float cellSize, int numberOfCells, Template cellTemplate,
              typename ExtendScrollerDelegate<Cell>::SetDataDelegate setData, Data cellData) {
        ExtendScrollerDelegate<Cell>::Init(cellSize, numberOfCells, std::move(cellTemplate), std::move(setData));
        CellViewData = std::move(cellData);
    }
};

}  // namespace Qelv
