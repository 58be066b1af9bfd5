#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/immediate_gui.h"

struct ImGuiContext;

namespace engine {

class DrawList;

/// The run's ImGui context: feeds it input, runs every enabled panel in it, and hands on what they drew.
class ImmediateGuiHost : public Object {
public:
    ~ImmediateGuiHost() override;
    static ImmediateGuiHost& Current();

    void Add(ImmediateGui& panel);
    /// Does nothing when it has already run in this frame.
    void RunFrame();
    void Paint(DrawList& list) const;

    /// The pixels of kGuiTexture, as ink.
    std::span<const std::uint8_t> Ink() const { return m_Ink; }
    glm::ivec2 InkSize() const { return m_InkSize; }

private:
    void CreateContext();
    void BuildFont();

    ImGuiContext* m_Context = nullptr;
    std::vector<Ref<ImmediateGui>> m_Panels;
    std::int64_t m_Frame = -1;
    std::span<std::uint8_t> m_Ink;
    glm::ivec2 m_InkSize{};
};

}  // namespace engine
