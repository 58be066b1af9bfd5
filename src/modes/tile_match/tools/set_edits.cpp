/*
 * Edits a level set in place: levels are appended from a JSON list or from a generic node tree,
 * removed, marked for ice, or have one tile face dealt out to the others. The tree reader goes
 * through two small helpers that refuse a missing child or a text that isn't a whole number. A
 * converted level is built in a local value and appended as the last step, so a tree that is
 * refused halfway adds nothing.
 */
#include "set_edits.h"

#include <charconv>

#include "core/engine.h"
#include "platform/device/files.h"

namespace tiles {
namespace {

using Qelv::V3BaseObject;

// Counts from 0, so index 36 is the level that the messages call 37. The ice bounds below are
// level numbers and go into the set unchanged.
constexpr int kFirstV6Level = 36;
constexpr int kFirstIceLevel = 5, kLastIceLevel = 65;

const V3BaseObject& Child(const V3BaseObject& node, std::size_t k) {
    if (k >= node.children.size()) engine::Fail(fmt::format("\"{}\" has no child {}", node.name, k));
    return node.children[k];
}

int Number(const V3BaseObject& node) {
    int value = 0;
    const std::string& text = node.val;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it can't use, so "12a" yields 12 without an error;
    // only the check of `end` refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Fail(fmt::format("\"{}\" holds \"{}\", not a number", node.name, text));
    }
    return value;
}

/// The numbers below a list node, without the first, which holds the list's size. Run lists may leave entries out.
std::vector<int> Numbers(const V3BaseObject& list, bool skipsMissing = false) {
    std::vector<int> values;
    for (std::size_t k = 1; k < list.children.size(); ++k) {
        // A left-out entry is dropped rather than read as 0, so "5", "", "7" gives {5, 7}.
        if (skipsMissing && list.children[k].val.empty()) continue;
        values.push_back(Number(list.children[k]));
    }
    return values;
}

}  // namespace

void SetLevelData(Qelv::LevelConfig& set) {
    const auto levels = engine::FromJson<Qelv::LevelList>(set.textLevelData, engine::ReadMode::Strict);
    // Appends without looking for duplicates: a second call adds the same levels again.
    set.levelConfigs.insert(set.levelConfigs.end(), levels.begin(), levels.end());
}

void ClearData(Qelv::LevelConfig& set) {
    set.levelConfigs.clear();
}

void AddLevelLockMode(Qelv::LevelConfig& set) {
    set.levelHaveLockMode.clear();
    for (int level = kFirstIceLevel; level <= kLastIceLevel; ++level) set.levelHaveLockMode.push_back(level);
}

void LevelV6Generate(Qelv::LevelConfig& set) {
    // A pass of its own over all the levels, so that a bad one is found before the pass below has
    // changed any.
    for (int index = kFirstV6Level; index < set.TotalLevel(); ++index) {
        const std::vector<int>& tt = set.levelConfigs[index].data.tt;
        if (tt.size() < 2) engine::Fail(fmt::format("level {} has {} faces, and needs two", index + 1, tt.size()));
        for (int count : tt) {
            if (count < 0 || count % 3 != 0) {
                engine::Fail(fmt::format("level {} has {} tiles of a face, not whole triples", index + 1, count));
            }
        }
    }
    for (int index = kFirstV6Level; index < set.TotalLevel(); ++index) {
        std::vector<int>& t = set.levelConfigs[index].data.tt;
        int a = t.back();
        t.pop_back();
        // With {3, 6, 9} the 9 comes off and goes out as 3, 3, 3 to the first, second and first
        // face, giving {9, 9}. The sum stays 18.
        for (std::size_t i = 0; a > 0; a -= 3) {
            if (i == t.size()) i = 0;
            t[i++] += 3;
        }
    }
}

void DataConverter(Qelv::LevelConfig& set, const V3BaseObject& root) {
    const V3BaseObject& tree = Child(root, 0);
    Qelv::LevelInfo info;
    info.data.v = Child(tree, 0).val;
    for (const V3BaseObject& node : Child(Child(tree, 1), 0).children) {
        if (node.children.empty()) continue;
        Qelv::LayerData layer;
        layer.c = Numbers(Child(Child(node, 0), 0), true);
        layer.h = Number(Child(node, 1));
        layer.w = Number(Child(node, 2));
        layer.c2 = Child(node, 3).val;
        info.data.ls.push_back(layer);
    }
    info.data.tt = Numbers(Child(Child(tree, 2), 0));
    info.type = Child(root, 1).val;
    info.number = Number(Child(root, 2));
    set.levelConfigs.push_back(info);
}

void DataConverter(Qelv::LevelConfig& set, const std::string& treePath) {
    const std::optional<std::string> text = platform::ReadFile(treePath);
    if (!text) engine::Fail("can't read " + treePath);
    DataConverter(set, engine::FromJson<V3BaseObject>(*text, engine::ReadMode::Strict));
}

}  // namespace tiles
