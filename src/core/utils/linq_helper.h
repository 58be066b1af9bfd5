#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/engine.h"

namespace Qelv {
namespace Linq {

/// Queries over lists. Those that make a list fill the caller's `results`, so that one list serves frame after frame.
/// First, Last, Min and Max throw for an empty list.
struct LinqHelper {
    static void Foreach(auto& items, auto action) { std::ranges::for_each(items, action); }
    static auto& Where(const auto& items, auto& results, auto func) {
        results.clear();
        std::ranges::copy_if(items, std::back_inserter(results), func);
        return results;
    }
    static auto& Select(const auto& items, auto& results, auto func) {
        results.clear();
        std::ranges::transform(items, std::back_inserter(results), func);
        return results;
    }
    static auto& ToList(const auto& source, auto& results) { return Select(source, results, std::identity()); }
    /// A repeated key throws.
    static auto& ToDictionary(const auto& items, auto& dictionary, auto keySelector) {
        dictionary.clear();
        for (const auto& item : items) {
            if (!dictionary.emplace(keySelector(item), item).second) Fail("Two items have the same key");
        }
        return dictionary;
    }
    static auto Aggregate(const auto& items, auto seed, auto accumulator) {
        return std::accumulate(items.begin(), items.end(), seed, accumulator);
    }
    static bool All(const auto& items, auto func) { return std::ranges::all_of(items, func); }
    static bool Any(const auto& items, auto func) { return std::ranges::any_of(items, func); }
    /// Null when there is none.
    static auto* Find(auto& items, auto func) {
        const auto found = std::ranges::find_if(items, func);
        return found == items.end() ? nullptr : &*found;
    }
    /// -1 when there is none.
    static int FindIndex(const auto& items, auto func) {
        const auto found = std::ranges::find_if(items, func);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    static auto& First(auto& items) { return items.at(0); }
    static auto& Last(auto& items) { return items.at(items.size() - 1); }
    static auto Min(const auto& items, auto func) {
        return Aggregate(items, func(First(items)),
                         [&](auto low, const auto& item) { return std::min(low, func(item)); });
    }
    static auto Max(const auto& items, auto func) {
        return Aggregate(items, func(First(items)),
                         [&](auto top, const auto& item) { return std::max(top, func(item)); });
    }
    static float Sum(const auto& items, auto func) {
        return Aggregate(items, 0.0f, [&](float sum, const auto& item) { return sum + func(item); });
    }
    /// Sorts in place by exchange, which leaves equal keys in the same order on every machine.
    static auto& OrderBy(auto& items, auto func) {
        for (auto first = items.begin(); first != items.end(); ++first) {
            for (auto later = first + 1; later != items.end(); ++later) {
                if (func(*first) > func(*later)) std::iter_swap(first, later);
            }
        }
        return items;
    }
};

}  // namespace Linq

/// Copies and rearrangements of a list.
template <class T>
struct FunctionCommon {
    using List = std::vector<T>;

    static List CloneList(const List& listObj) { return listObj; }
    static List ArrayToList(const auto& array) { return List(std::begin(array), std::end(array)); }
    static List& SwapIndex(List& listSwap, int index1, int index2) {
        std::swap(listSwap.at(index1), listSwap.at(index2));
        return listSwap;
    }
    /// The same items in random order.
    static List Swap(List target) {
        List result;
        for (int remaining = static_cast<int>(target.size()); remaining > 0; --remaining) {
            const auto picked = target.begin() + Random::Range(0, remaining * 1000) % remaining;
            result.push_back(std::move(*picked));
            target.erase(picked);
        }
        return result;
    }
};

}  // namespace Qelv
