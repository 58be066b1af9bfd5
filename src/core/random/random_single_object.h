#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "core/engine.h"

namespace Qelv {

/// Draws from a list without repeating an item until all have been drawn. A list is known by its address and copied
/// when first seen, so pass one that lives on (a configuration's), or Remove it before it ends. Draws that have
/// nothing to choose from throw.
template <class T>
class RandomSingleObject {
public:
    using List = std::vector<T>;

    /// One of the items that have been drawn least often.
    static T GetRandom(const List& listInput) {
        Register(listInput);
        return GetRandomRemainOnDic(listInput);
    }
    static T GetRandomRemainOnDic(const List& listInput) {
        auto& statuses = Registry().at(&listInput).statuses;
        if (statuses.empty()) Fail("There is nothing to draw");
        const int least = std::ranges::min_element(statuses, {}, &ObjRandomStatus::countUsed)->countUsed;
        std::vector<ObjRandomStatus*> candidates;
        for (auto& status : statuses) {
            if (status.countUsed == least) candidates.push_back(&status);
        }
        ObjRandomStatus& picked = *candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
        picked.used = true;
        ++picked.countUsed;
        return picked.obj;
    }
    static void ManuaRefesh(const List& listInput) {
        if (Draws* draws = Find(listInput)) {
            for (auto& status : draws->statuses) status.used = false;
        }
    }

    /// Takes an item out of the list's bag, which is filled again when it is empty.
    static T GetRandomSingle(const List& listObject) {
        Draws& draws = Register(listObject);
        if (!draws.bag || draws.bag->empty()) draws.bag = draws.items;
        T picked = Pick(*draws.bag);
        RemoveInTemp(listObject, picked);
        return picked;
    }
    /// No item comes twice in one call, and the bag carries over to the next.
    static List GetRandomList(int count, const List& lisInput) {
        List result;
        bool isRefilled = false;
        for (int i = 0; i < count; ++i) {
            if (isRefilled) {
                result.push_back(GetRandomException(result, lisInput));
                RemoveInTemp(lisInput, result.back());
                continue;
            }
            result.push_back(GetRandomSingle(lisInput));
            isRefilled = CheckIsLastObjInPool(lisInput);
            if (isRefilled) ManualReFill(lisInput);
        }
        return result;
    }
    static T GetRandomException(const List& listEx, List ListObj) {
        std::erase_if(ListObj, [&](const T& item) { return std::ranges::find(listEx, item) != listEx.end(); });
        return Pick(ListObj);
    }
    static void RemoveInTemp(const List& ListObj, const T& obj) {
        Draws* draws = Find(ListObj);
        if (!draws) return Log::Info("khong co list nay trong danh sach quan ly");
        if (!draws->bag) return;
        const auto found = std::ranges::find(*draws->bag, obj);
        if (found != draws->bag->end()) draws->bag->erase(found);
    }
    static bool CheckIsLastObjInPool(const List& listObject) {
        const Draws* draws = Find(listObject);
        return draws && draws->bag && draws->bag->empty();
    }
    static void ManualReFill(const List& listObject) {
        Draws* draws = Find(listObject);
        if (draws && draws->bag) draws->bag = draws->items;
    }
    static void AddObjectToTempList(const T& obj, const List& listObject) {
        Draws& draws = Register(listObject);
        if (!draws.bag) return Log::Info("list not remain");
        draws.bag->push_back(obj);
    }

    static void Remove(const List& listObject) { Registry().erase(&listObject); }
    static void FreeDictionary() { Registry().clear(); }

private:
    struct ObjRandomStatus {
        T obj;
        bool used = false;
        int countUsed = 0;
    };
    struct Draws {
        List items;
        std::vector<ObjRandomStatus> statuses;
        std::optional<List> bag;
    };

    static std::map<const List*, Draws>& Registry() { return RunLocal<std::map<const List*, Draws>>(); }
    static Draws* Find(const List& list) {
        const auto found = Registry().find(&list);
        return found == Registry().end() ? nullptr : &found->second;
    }
    static Draws& Register(const List& list) {
        if (Draws* known = Find(list)) return *known;
        Draws& draws = Registry()[&list];
        draws.items = list;
        for (const T& item : list) draws.statuses.push_back({item});
        return draws;
    }
    static T Pick(const List& items) {
        if (items.empty()) Fail("There is nothing to draw");
        const int count = static_cast<int>(items.size());
        return items[Random::Range(0, count * 100) % count];
    }
};

}  // namespace Qelv
