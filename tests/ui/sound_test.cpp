/*
 * Listens to the sound controller by asking its audio sources what they play. Heard counts a
 * source only if it is playing and not muted, so a muted sound is told apart from an audible one
 * without any output. Settings are changed through Switch, which also raises the event the
 * controller reacts to.
 */
#include "ui/sound/sound_controller.h"
#include "ui/ui_test.h"

namespace Qelv {
namespace {

using testing::ElementsAre;

class SoundTest : public UiTest {
protected:
    SoundTest() { PlayerData().isSoundTurnOn = PlayerData().isMusicTurnOn = true; }

    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (AudioSource& source : sound.node().FindAllBelow<AudioSource>()) {
            if (source.IsPlaying() && !source.IsMuted()) names.push_back(source.clip.Name());
        }
        return names;
    }
    void Switch(bool& setting, std::string_view event, bool isOn) {
        // The setting is written before the event, so a handler that reads it sees the new value.
        setting = isOn;
        sound.OnEventRaise(event, {nullptr, isOn});
    }

    Qelv::SoundController& sound = Scene::Create("sound").Add<Qelv::SoundController>();
};

TEST_F(SoundTest, EffectsOverlapAndTheirSourcesAreUsedAgain) {
    for (int round = 0; round < 2; ++round) {
        sound.PlaySound(Config().soundConfig->win);
        sound.PlaySound(Config().soundConfig->win);
        EXPECT_THAT(Heard(), ElementsAre("win", "win"));
        Wait(Config().soundConfig->win.Length() + 0.1f);
    }
    // The second round finds both sources idle and needs no new ones, so two sounds at a time
    // leave two children, not four.
    EXPECT_EQ(sound.node().ChildCount(), 2);
}

TEST_F(SoundTest, MusicAndEffectsFollowTheirOwnSwitchesAtOnce) {
    using namespace EventList::GamePlay;
    sound.BehaviourStart();
    sound.OnEventRaise(LEVEL_WIN, {});
    EXPECT_THAT(Heard(), ElementsAre("background", "win"));

    Switch(PlayerData().isMusicTurnOn, ON_MUSIC_SETTING, false);
    EXPECT_THAT(Heard(), ElementsAre("win"));
    Switch(PlayerData().isSoundTurnOn, ON_SOUND_SETTING, false);
    sound.OnEventRaise(LEVEL_LOSE, {});
    EXPECT_THAT(Heard(), ElementsAre());

    Switch(PlayerData().isMusicTurnOn, ON_MUSIC_SETTING, true);
    Switch(PlayerData().isSoundTurnOn, ON_SOUND_SETTING, true);
    // The win was only muted and is still running, so it is heard again. The lose sound, raised
    // while effects were off, never started.
    EXPECT_THAT(Heard(), ElementsAre("background", "win"));
}

}  // namespace
}  // namespace Qelv
