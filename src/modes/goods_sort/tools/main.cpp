// Makes and checks the goods-sort levels in assets/levels/goods_sort. See docs/levels.md.

#include <algorithm>

#include "authored_levels.h"
#include "checks.h"
#include "core/engine.h"
#include "engine/base/assets.h"
#include "level_files.h"
#include "level_sets.h"

namespace levels {
namespace {

using engine::LoadConfig;

// The folder already ends in a slash, which Run adds, so file names are simply appended.
bool MakeAuthored(const std::string& folder) {
    Qelv::StuffMode::StuffLevelDataInput list;
    for (int number = 1; number <= kAuthoredLevels; ++number) list.Items.push_back(MakeAuthoredLevel(number));
    Save(folder + kAuthoredFile, list);
    return true;
}

// The slow tuning is done once for three files. The two variants are made from copies, so neither
// affects the other, and the covered set keeps its moving lines.
bool MakeSets(const std::string& folder) {
    const StuffLevelMakerConfig set = MakeMainSet();
    Save(folder + kMainSetFile, set);
    Save(folder + kStillSetFile, WithoutMovingLines(set));
    Save(folder + kCoveredSetFile, WithCoveredGoods(set));
    return true;
}

// The calendar must come from this very set, because its picture counts and layouts follow the
// rows. Making one file without the other would part them.
bool MakeDaily(const std::string& folder) {
    const StuffLevelMakerConfig set = MakeDailySet();
    Save(folder + kDailySetFile, set);
    Save(folder + kCalendarFile, MakeCalendar(set));
    return true;
}

// The flag is a template argument so that each variant is a plain function that fits Job::run. The
// folder goes unused, as Run has made it the root of the assets.
template <bool IsEveryRowShown = false>
bool CheckAuthoredFile(const std::string&) {
    return CheckAuthored(LoadConfig<Qelv::StuffMode::StuffLevelDataInput>(kAuthoredFile).Items, IsEveryRowShown);
}

// File is a reference to one of the name constants, which serves both as the file to load and as
// the name in the report.
template <const char* const& File, bool IsEveryRowShown = false>
bool CheckSetFile(const std::string&) {
    return CheckSet(File, LoadConfig<StuffLevelMakerConfig>(File), IsEveryRowShown);
}

bool CheckDailyFiles(const std::string&) {
    return CheckCalendar(LoadConfig<StuffLevelMakerConfig>(kDailySetFile),
                         LoadConfig<Qelv::BlindModeConfig>(kCalendarFile));
}

// One thing the tool can do, picked by its verb and, if given, its content.
struct Job {
    std::string_view verb;
    std::string_view content;
    bool (*run)(const std::string& folder);
};

// Jobs run in this order when no content is named. The curve jobs are the checks with every row or
// level shown.
constexpr Job kJobs[] = {
    {"make", "authored", MakeAuthored},
    {"make", "main", MakeSets},
    {"make", "daily", MakeDaily},
    {"check", "authored", CheckAuthoredFile},
    {"check", "main", CheckSetFile<kMainSetFile>},
    {"check", "still", CheckSetFile<kStillSetFile>},
    {"check", "covered", CheckSetFile<kCoveredSetFile>},
    {"check", "daily", CheckDailyFiles},
    {"curve", "authored", CheckAuthoredFile<true>},
    {"curve", "main", CheckSetFile<kMainSetFile, true>},
};

// Takes the verb, the folder and perhaps the content. An unknown word matches no job and so ends
// in the usage text. Returns 0 if all is fine, 1 if a check fails and 2 for wrong usage.
int Run(const std::vector<std::string>& arguments) {
    std::vector<Job> jobs;
    if (arguments.size() == 2 || arguments.size() == 3) {
        std::ranges::copy_if(kJobs, std::back_inserter(jobs), [&](const Job& job) {
            return job.verb == arguments[0] && (arguments.size() == 2 || job.content == arguments[2]);
        });
    }
    if (jobs.empty()) {
        fmt::print(stderr,
                   "usage: tarnwick-levels make FOLDER [authored|main|daily]\n"
                   "       tarnwick-levels check FOLDER [authored|main|still|covered|daily]\n"
                   "       tarnwick-levels curve FOLDER [authored|main]\n");
        return 2;
    }
    engine::Runtime runtime;
    engine::Log::SetFilter(engine::LogLevel::Failure);
    engine::Assets::SetRoot(arguments[1]);
    bool isFine = true;
    // The &= doesn't stop at the first failure, so one run reports on all the content asked for.
    for (const Job& job : jobs) isFine &= job.run(arguments[1] + "/");
    return isFine ? 0 : 1;
}

}  // namespace
}  // namespace levels

// The program's name is skipped, so the verb is argument 0. An exception ends the run with 1, like
// a failed check.
int main(int argc, char** argv) {
    try {
        return levels::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-levels: {}\n", error.what());
        return 1;
    }
}
