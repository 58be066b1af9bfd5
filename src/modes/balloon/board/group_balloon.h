#pragma once

#include <vector>

#include "core/base_behaviour.h"
#include "core/level/level_in_play.h"
#include "modes/balloon/levels/match_balloon_config.h"

namespace Qelv {

class OrbitalCamera;
class ScreenUI;

namespace MatchBalloon {

class Balloon;

enum class StateGame { Play, Hint, Win, Lose, Watting };

/// The board of a balloon level. It hangs each stage's balloons on strings from a box; a tapped balloon flies into the
/// tray of the in-level screen, three alike side by side merge and clear, and a stage cleared brings the next one up.
/// A full tray or the clock offers a continue; a paid continue for the tray adds an eighth slot once a level.
///
/// The rules serialise taps by switching the 3D camera's picking off while a balloon flies, and they hold taps
/// after a continue for the tray until the eighth slot is there to land in.
class GroupBalloon : public _BaseBehaviour, public IGroup, public LevelInPlay {
public:
    static constexpr int kSlots = 7;
    static constexpr int kBoardLayer = 9;
    static constexpr int kTrayLayer = 10;
    /// How far the view stands from the box's upright line, which a full stage's balloons hang round.
    static constexpr float kViewDistance = 12;

    Ref<Node> box;
    Template templateBalloon;
    Ref<Image> background;
    Ref<Node> orbitTarget;
    Ref<Node> ballParent;
    std::vector<Ref<Balloon>> listBalloon;
    std::vector<Ref<Balloon>> listResultBalloon;
    std::vector<Ref<Balloon>> listBallonClick;
    std::vector<Vec3> listPointResult;
    Ref<Node> groupResult;
    float speedMove = 0.3f;
    float speedMerge = 0.2f;
    int numberBallonResult = 0;
    int numberPointSucces = 0;
    int numberBalloonTarget = 0;
    int numberStage = 0;
    std::vector<Vec3> listPositionBall;
    bool m_IsSlotAdded = false;
    Ref<ScreenUI> GameState;
    StateGame stateGamePlay = StateGame::Play;
    bool IsWinFlag = false;
    Ref<Camera> mainCamera3D, mainCameraResult, mainCameraBackground;
    float sizeCameraDefault = 46;
    Ref<Qelv::OrbitalCamera> m_orbitalCamera;
    bool isStartGame = false;
    bool HasWon = false;

    // Called from outside the board
    void SetGameState(Ref<ScreenUI> screen);
    void PauseGame();
    void ContinueGame();
    /// A continue for a full tray was paid: taps wait for the eighth slot.
    void HoldTapsForSlot();
    void Hide();
    /// Hides the board, and if it is the level in play, hands that back to the level it stood in for: off the
    /// balloons, goods sort is the level that the home, the header and the start popup ask about.
    void PutAway();
    void EndGame(bool isWin);
    /// Adds the eighth slot. The in-level screen calls it a moment after a paid continue for the tray.
    void AddSlot();
    /// Spends an undo on the last tapped balloon; does nothing while that one is still moving.
    void Undo(Action onDone);
    bool CanUndo() const;
    int BalloonLevel() const;
    Qelv::OrbitalCamera& OrbitalCamera() const;
    /// Whether taps reach the balloons: a stage is up and nothing holds them.
    bool IsTapOpen() const;
    /// The level ends here, once: false when it had ended already.
    bool MarkClosed() { return !std::exchange(m_IsClosed, true); }
    void ClickBalloon(TypeBall balloon, Balloon& balloonClick);
    /// The tray's slots as the in-level screen places them, in the tray camera's world.
    void GetPointResult(bool isReload);

    // The level in play
    bool PlaysMode(GameMode mode) const override { return mode == GameMode::Balloon; }
    void LocateGroup() override;
    void SetNewLevel(int level) override;
    void StartGameManual() override {}
    void UseStartBooster(HelperType /*booster*/) override {}
    void OnGameOver(bool isWin) override;
    void Abandon() override { Hide(); }
    void ForceQuit() override { Hide(); }
    bool IsPauseGame() const override { return m_IsPaused; }
    /// The settings popup holds the clock and the board while it is open.
    void OnPauseGame(bool isPause) override;
    void ShowTimeHeader() override {}
    void ResetCombo() override {}
    void CheckGold() override {}
    bool IsDailyChallengeDay() const override { return false; }
    /// Undos bought by an ad show at once; nothing else here has a count or a price.
    void UpdateButtons() override;
    void UpdateOfferGold() override {}
    void LockButtons(bool /*isLocked*/) override {}
    Node& GoldEarnTarget() override { return node(); }
    float CompletePercentage() const override;
    int TimeInGame() const override { return 0; }
    int GoldEarn() const override { return 0; }
    int LuckyWheelPoints() const override { return 0; }
    int HintsUsed() const override { return 0; }
    int ShelvesUnlocked() const override { return 0; }
    void ActiveCamera(bool isActive) override;
    bool IsWin() const override { return IsWinFlag; }
    int TrackingId() const override { return BalloonLevel(); }

protected:
    void Start() override;

private:
    void UnActiveStageBalloon(std::function<void(bool)> callback, float speedActive);
    void ActiveStageBalloon(int level);
    void OnStageArrived();
    void CreatBalloon(const std::vector<TypeBall>& types);
    void CentreView();
    void CreatBalloonParent(int balloon2, int balloon3, int balloon4);
    void GiveChildren(std::vector<Ref<Balloon>>& groups, int groupCount, int childCount, std::vector<int>& pool);
    int ChooseSlot(Balloon& balloon);
    void CheckResultList(Action resolved);
    void ResolveTap();
    void SortResultAt(int atindex);
    void ResetPointResult(float speed);
    Vec3 TrayPointOf(const Node& balloon) const;
    void SetTapOpen(bool isOpen);
    bool IsLastStage() const;

    bool m_IsPaused = false;
    bool m_IsClosed = false;
    /// The level in play before this one's first start.
    Ref<IGroup> m_LevelBefore;
    /// From a stage's arrival until it goes down.
    bool m_IsStageUp = false;
    /// Set once a stage's last clear has sent it down, so that a second merge ending later can't end it again.
    bool m_IsStageEnding = false;
    /// A paid continue for the tray waits for its slot before taps come back.
    bool m_IsWaitingForSlot = false;
    Vec3 m_EffectPoint{};
};

}  // namespace MatchBalloon
}  // namespace Qelv
