/*
 * Turns each analytics event into one JSON line, appends it to the file of its backend, and in
 * headless runs also queues it for TakeRecent.
 */
#include "platform/standins/analytics/analytics_journal.h"

#include <cstdio>

#include "engine/records/json.h"
#include "platform/device/data_folder.h"
#include "platform/platform.h"
#include "platform/standins/analytics/analytic_params.h"

namespace platform {
namespace {

constexpr std::size_t kMaxRecent = 2000;

void AppendLine(const std::string& path, const std::string& line) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return;
    std::fprintf(file, "%s\n", line.c_str());
    // Measured after the write, so a line is never split between files and a file may pass the
    // limit by part of its last line.
    const bool isFull = std::ftell(file) >= AnalyticsJournal::kMaxFileBytes;
    std::fclose(file);
    if (isFull) std::rename(path.c_str(), (path + ".1").c_str());
}

}  // namespace

void AnalyticsJournal::Append(std::string_view backend, std::string_view kind, std::string_view name,
                              const AnalyticParams& params, std::optional<float> value) {
    engine::JsonWriter out;
    out.BeginObject();
    for (const auto& [key, text] : {std::pair{"backend", backend}, {"kind", kind}, {"name", name}}) {
        out.Key(key);
        out.Text(text);
    }
    if (value) {
        out.Key("value");
        out.Number(*value);
    }
    out.Key("params");
    // ToJson has already made a complete JSON object, so it goes in as it is and not as text.
    out.Raw(params.ToJson());
    out.EndObject();
    std::string line = out.Take();

    AppendLine(m_Platform.Folder().File(fmt::format("analytics_{}.jsonl", backend)), line);
    if (!m_Platform.Options().headless) return;
    // At 2000 lines the oldest makes room, so the queue stays bounded in a run where TakeRecent
    // isn't called.
    if (m_Recent.size() == kMaxRecent) m_Recent.pop_front();
    m_Recent.push_back(std::move(line));
}

}  // namespace platform
