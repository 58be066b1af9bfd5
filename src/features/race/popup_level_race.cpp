/*
 * Drives the race popup from intro to matching to the running race, all out of one saved record.
 * Show moves the bots on, then picks the step; the start button leads to a timed matching routine,
 * which starts the race and goes on to the rows. UpdateRanks redraws the rows and compares them
 * with the progress remembered from the last redraw, so that gains are animated. Update keeps the
 * clock text fresh and closes the tutorial or tooltip on a later press. Hide has to stop the
 * matching and release the level hold that Show took.
 */
#include "features/race/popup_level_race.h"

#include <algorithm>

#include "core/core.h"
#include "core/player/race_save_data.h"
#include "core/random/random_single_object.h"
#include "engine/input/input.h"
#include "features/race/race_config.h"
#include "features/race/race_controller.h"
#include "services/hub/services_controller.h"
#include "tracking/contest_events.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/tutorial_steps.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

// At 0.1 seconds a step, 20 steps make the matching last about 2 seconds.
constexpr int kMatchingSteps = 20;
constexpr int kRunners = 5;

RaceSaveData& Record() {
    return Pool::Require<RaceSaveData>();
}

/// Higher progress first; two at the finish by their places; all else keeps the stored order.
bool IsAhead(const CandidateSave& a, const CandidateSave& b) {
    if (a.progress != b.progress) return a.progress > b.progress;
    const bool bothPlaced = a.progress == RaceSaveData::kFinish && (a.rankFinished > 0 || b.rankFinished > 0);
    return bothPlaced && a.rankFinished < b.rankFinished;
}

// Zero or less gives a negative fraction, which ShowValue raises to 0; half of kFinish gives 0.5.
float BarOf(float progress) {
    return progress <= 0 ? -0.25f : progress / RaceSaveData::kFinish;
}

}  // namespace

void RankItemUI::Init(int indexList, const std::vector<std::string>& listSpr, int rank, int idValue, int index,
                      int progress, bool isBot, int lastProgress) {
    const Race::RaceConfig& config = Race::RaceController::Config();
    // A bot whose index lies outside the list gets the player's portrait, so the list is not read
    // past its end.
    const std::string avatar = isBot && index >= 0 && index < std::ssize(listSpr) ? listSpr[index] : config.sprPlayer;
    img->sprite = Sprite(isBot ? avatar : config.sprPlayer);
    imgBG->sprite = indexList % 2 == 0 ? sprBG1 : sprBG2;
    imgCar->sprite = isBot ? sprCarBot : sprCarPlayer;
    imgRankBG->sprite = isBot ? sprBotRank : sprMyRank;
    // Places count from 1, badges from 0. An empty name means no badge for this place: the image
    // is hidden and the plain number remains.
    const std::string badge = config.GetSpriteRank(rank - 1);
    if (!badge.empty()) imgRank->sprite = Sprite(badge);
    imgRank->node().SetActive(!badge.empty());
    rankTxt->text = std::to_string(rank);
    id = idValue;
    m_progress = progress;
    progressSlider->sprite = Sprite(config.lstSpriteProgressSlider.at(isBot ? 1 : 0));
    // A tween still running from an earlier call would write its own values over the ones set
    // next.
    m_anim.Kill();
    ShowValue(static_cast<float>(progress));
    // A lastProgress of -1 means nothing is known from before, so a first draw stands still. A row
    // that went from 3 to 5 runs from 3 up to 5.
    if (lastProgress != -1 && progress != lastProgress) PlayAnim(lastProgress, progress);
}

// Draws one value, final or halfway through a tween. The car's x is measured from the middle of
// the bar: with a barWidth of 400, fraction 0 gives -200, 0.5 gives 0 and 1 gives 200. The number
// drops its decimals, so 3.7 reads 3, and the slider goes away at kFinish.
void RankItemUI::ShowValue(float value) {
    const float fraction = std::max(BarOf(value), 0.f);
    progressSlider->fillAmount = fraction;
    Vec3 car = imgCar->node().LocalPosition();
    car.x = barWidth * (fraction - 0.5f);
    imgCar->node().SetLocalPosition(car);
    progressTxt->text = std::to_string(static_cast<int>(value));
    slider->SetActive(value < RaceSaveData::kFinish);
}

void RankItemUI::PlayAnim(int from, int to) {
    m_anim.Kill();
    m_anim = tween::Value(*this, static_cast<float>(from), static_cast<float>(to), 1,
                          [this](float value) { ShowValue(value); });
}

void RankItemUI::UpdateProgress() {
    progressTxt->text = fmt::format("{} {}", m_progress, m_progress < 2 ? "Level" : "Levels");
    progressTxt->node().SetActive(m_progress > 0);
}

void PopupLevelRace::Awake() {
    BasePopup::Awake();
    raceBtn->interactable = false;
    SetEvent(m_btnIntroStart, [this] {
        ShowStep(1);
        RaceSaveData& race = Record();
        // The join is counted and saved on the tap, not when the race starts, and the event
        // carries the raised count: from 0 it reports 1.
        ++race.eventJoinCount;
        RaiseEvent(EventList::SAVE_DATA);
        Services().PushEvent(TrackingEvent::level_race_join{true, race.eventJoinCount, race.eventWinCount});
    });
    SetEvent(m_btnIntroExit, [this] {
        const RaceSaveData& race = Record();
        Services().PushEvent(TrackingEvent::level_race_join{false, race.eventJoinCount, race.eventWinCount});
        OnHideClick();
    });
    SetEvent(noThanks, [this] { Hide(); });
    for (const Ref<Button>& button : m_btnTuts) SetEvent(button, [this] { ShowTut(true); });
    for (std::size_t i = 0; i < m_btnRanks.size(); ++i) {
        // The index is captured by value, because the loop is long over when a click comes.
        m_btnRanks[i]->onClick.Add(*this, [this, i] { ShowToolTip(static_cast<int>(i)); });
    }
}

void PopupLevelRace::Show() {
    BasePopup::Show();
    m_levelHold.Hold();
    SetActive(m_panelTooltip, false);
    // Comes before ShowStep, so that the rows are drawn after the bots have moved.
    RaceController().UpdateProgressBot();
    timeRemainTxt->text = "03:00:00";
    ShowStep(Record().isRaceOn ? 2 : 0);
    const std::vector<Reward>& first = Race::RaceController::Config().RewardsOfPlace(1);
    // Slots without a reward are hidden: two rewards in three slots leave the last one off.
    for (std::size_t k = 0; k < rewardsView.size(); ++k) {
        rewardsView[k]->node().SetActive(k < first.size());
        if (k < first.size()) rewardsView[k]->SetReward(first[k]);
    }
}

void PopupLevelRace::Hide() {
    // Otherwise the routine could run on behind a closed popup and start a race.
    m_matching.Stop();
    m_levelHold.Release();
    BasePopup::Hide();
}

// All panels go off first, so a case names only what it shows. Intro and matching sit inside
// raceOffGroup, which therefore has to be on with them. An unknown step leaves all five hidden.
void PopupLevelRace::ShowStep(int step) {
    for (const Ref<Node>& panel : {raceOnGroup, raceOffGroup, m_panelIntro, m_panelMatching, m_panelTut}) {
        SetActive(panel, false);
    }
    switch (step) {
        case 0:
            SetActive(raceOffGroup, true);
            SetActive(m_panelIntro, true);
            break;
        case 1:
            SetActive(raceOffGroup, true);
            SetActive(m_panelMatching, true);
            // Stays locked until IEMatching has started the race and unlocks it.
            btnClose->interactable = false;
            m_matching.Stop();
            m_matching = StartRoutine(IEMatching());
            break;
        case 2:
            SetActive(raceOnGroup, true);
            UpdateRanks();
            break;
        default:
            break;
    }
}

void PopupLevelRace::UpdateUI() {
    const bool isOn = Record().isRaceOn;
    SetActive(raceOnGroup, isOn);
    SetActive(raceOffGroup, !isOn);
    UpdateRanks();
}

Routine PopupLevelRace::IEMatching() {
    int count = 1;
    m_textMatching->text = fmt::format("{}/5", count);
    for (int step = 0; step < kMatchingSteps; ++step) {
        co_await Seconds(0.1f);
        // This count is only for the eye. The random steps are capped at five but may stop short
        // of it, which is why the text is set to 5/5 after the loop.
        count = std::min(count + Random::Range(0, 2), kRunners);
        m_textMatching->text = fmt::format("{}/5", count);
    }
    m_textMatching->text = "5/5";
    RaceController().StartRace();
    RaiseEvent("Race.START_RACE");
    btnClose->interactable = true;
    ShowStep(2);
}

void PopupLevelRace::UpdateRanks() {
    const RaceSaveData& race = Record();
    if (!race.isRaceOn && race.candicates.empty()) return;
    try {
        // A copy is sorted, because the rows keep the stored order and only the place number comes
        // from the sorting. Stored progress of 3, 7, 5 stays in that order and shows places 3, 1,
        // 2.
        std::vector<CandidateSave> sorted = race.candicates;
        std::ranges::stable_sort(sorted, IsAhead);
        for (std::size_t i = 0; i < race.candicates.size() && i < ranks.size(); ++i) {
            const CandidateSave& entry = race.candicates[i];
            const auto last = lastRank.find(entry.id);
            const auto at = std::ranges::find(sorted, entry.id, &CandidateSave::id);
            const int place = static_cast<int>(at - sorted.begin()) + 1;
            ranks[i]->Init(static_cast<int>(i), listSprAvatar, place, entry.id, entry.index, entry.progress,
                           entry.isBot, last != lastRank.end() ? last->second : -1);
        }
        // Has to follow the loop: Init needs the former progress, and with the new one already in
        // lastRank no row would animate. An exception above skips this, so the old values are kept
        // for the next redraw.
        LoadLastRank();
        FillFinishStrip();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void PopupLevelRace::FillFinishStrip() {
    for (const Ref<Image>& image : imgFinishs) image->node().SetActive(false);
    std::vector<CandidateSave> finished;
    std::ranges::copy_if(Record().candicates, std::back_inserter(finished),
                         [](const CandidateSave& entry) { return entry.progress == RaceSaveData::kFinish; });
    // The lowest rankFinished comes first, and equal ones keep the stored order.
    std::ranges::stable_sort(finished, {}, &CandidateSave::rankFinished);
    for (std::size_t k = 0; k < finished.size() && k < imgFinishs.size(); ++k) {
        const CandidateSave& entry = finished[k];
        imgFinishs[k]->sprite =
            Sprite(entry.isBot ? listSprAvatar.at(entry.index) : Race::RaceController::Config().sprPlayer);
        imgFinishs[k]->node().SetActive(true);
    }
}

void PopupLevelRace::LoadLastRank() {
    const auto* race = Pool::Find<RaceSaveData>();
    if (!race) return;
    // Despite its name, lastRank maps a runner's id to progress, not to a place.
    for (const CandidateSave& entry : race->candicates) lastRank[entry.id] = entry.progress;
}

void PopupLevelRace::GetRandomLstAvatar() {
    listSprAvatar = Race::RaceController::Config().GetLstSpriteCandicate();
}

void PopupLevelRace::ShowTut(bool isShow) {
    // Notes the moment of showing, which Update relies on to tell a closing press from the tap
    // that opened the sheet.
    if (isShow) m_sheetShown.Note();
    kit::ShowTutorialSteps(*m_panelTut, m_objTuts, isShow);
}

void PopupLevelRace::ShowToolTip(int index) {
    Log::Error(fmt::format("ShowToolTip {}", index));
    const std::vector<Reward>& rewards = Race::RaceController::Config().RewardsOfPlace(index + 1);
    Node& tooltip = *m_panelTooltip;
    Node& button = m_btnRanks.at(index)->node();
    tooltip.SetActive(true);
    m_sheetShown.Note();
    // Hung on the button first, so that the offset of -60 is measured from it; the popup then
    // takes the tooltip back as its own child.
    tooltip.SetParent(&button, false);
    tooltip.SetAnchoredPosition({0, -60});
    // Above the rows that come after this one.
    tooltip.SetParent(&node(), true);
    tooltip.SetAsLastSibling();
    for (std::size_t k = 0; k < m_toolTipRewards.size(); ++k) {
        m_toolTipRewards[k]->node().SetActive(k < rewards.size());
        if (k < rewards.size()) m_toolTipRewards[k]->SetReward(rewards[k]);
    }
}

void PopupLevelRace::Update() {
    const auto* race = Pool::Find<RaceSaveData>();
    if (!race || !Controllers::Find<Race::RaceController>()) return;
    if (race->isRaceOn) {
        const std::string remain = RaceController().GetDeadlineTime();
        // The text is written only when the string differs, not on every frame.
        if (timeRemainTxt->text != remain) timeRemainTxt->text = remain;
    }
    if (!m_sheetShown.IsClosingPress()) return;
    if (m_panelTut->ActiveInHierarchy()) m_panelTut->SetActive(false);
    if (m_panelTooltip->ActiveInHierarchy()) m_panelTooltip->SetActive(false);
}

}  // namespace Qelv
