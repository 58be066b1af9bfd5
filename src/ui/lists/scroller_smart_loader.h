#pragma once

#include <algorithm>

#include "ui/lists/extend_scroller_delegate.h"

namespace Qelv {

/// Shows data that arrives in pages as lines of a recycling list, and asks its owner for the next page when the
/// player nears the end of what is loaded.
template <class Cell, class Data>
class ScrollerSmartLoaderController : public Object {
public:
    using SetDataDelegate = std::function<void(Cell& cellView, int dataIndex, const std::vector<Data>& packs)>;

    float cellSize = 260;
    int ItemPerLine = 4;
    /// How many lines before the end the next page is asked for.
    int preloadValue = 2;
    bool IsLoading = false;
    Ref<ListView> listScroller;
    Template scrollerTemplate;
    std::vector<Data> Datas;
    SetDataDelegate SetDataAction;
    std::function<void(int page)> onGetDataByPageAction;
    /// The player has scrolled past what is loaded.
    Action onGetDataHaveToWaitAction;

    void Init(ListView& list, Template cellTemplate) {
        listScroller = list;
        scrollerTemplate = std::move(cellTemplate);
        list.SetOffset(0);
        Datas.clear();
        _index_currentPage = 0;
    }
    void InitAction(std::function<void(int)> onGetDataByPage, SetDataDelegate setData, Action onHaveToWait) {
        onGetDataByPageAction = std::move(onGetDataByPage);
        SetDataAction = std::move(setData);
        onGetDataHaveToWaitAction = std::move(onHaveToWait);
    }
    void ResetData() {
        listScroller->SetOffset(0);
        IsLoading = false;
        _index_currentPage = _index_totalPage = 0;
        Datas.clear();
    }
    void StartLoadData() {
        Datas.clear();
        GetDataByPage(0);
    }
    void GetDataByPage(int page) {
        IsLoading = true;
        Invoke(onGetDataByPageAction, page);
    }
    /// The owner's answer. `pageTotal` is the number of the last page.
    void OnLoadDone(int pageCurrent, int pageTotal, int totalItem, const std::vector<Data>& newDatas) {
        IsLoading = false;
        _index_currentPage = pageCurrent;
        _index_totalPage = pageTotal;
        for (const Data& item : newDatas) {
            if (std::ranges::find(Datas, item) == Datas.end()) Datas.push_back(item);
        }

        const auto source = std::make_shared<ExtendScrollerDelegate<Cell>>();
        source->Init(cellSize, LinesFor(totalItem), scrollerTemplate,
                     WhileAlive(*this, [this](Cell& cell, int line) { FillLine(cell, line); }));
        listScroller->SetSource(source);
        listScroller->ReloadData(0);
    }

private:
    int PerLine() const { return std::max(1, ItemPerLine); }
    int LinesFor(int itemCount) const { return (itemCount + PerLine() - 1) / PerLine(); }

    void FillLine(Cell& cell, int line) {
        const int loaded = static_cast<int>(Datas.size());
        const auto startOf = [&](int index) { return Datas.begin() + std::min(index * PerLine(), loaded); };
        Invoke(SetDataAction, cell, line, std::vector<Data>(startOf(line), startOf(line + 1)));

        const int linesLeft = LinesFor(loaded) - line;
        if (IsLoading || linesLeft > preloadValue) return;
        if (linesLeft <= 0) Invoke(onGetDataHaveToWaitAction);
        if (_index_currentPage < _index_totalPage) GetDataByPage(_index_currentPage + 1);
    }

    int _index_currentPage = 0, _index_totalPage = 0;
};

/// The same with lower lines.
template <class Cell, class Data>
class ScrollerTeamPanelController : public ScrollerSmartLoaderController<Cell, Data> {
public:
    ScrollerTeamPanelController() { this->cellSize = 220; }
};

}  // namespace Qelv
