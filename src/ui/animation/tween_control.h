/*
 * Declares the shared control through which callers animate nodes, together with the registry that
 * finds those animations again. A motion call starts the animation and files it at once, so
 * callers need to keep no handle. Whoever wants to stop or pause it later names the node and picks
 * the right list, since most of the calls that act on one node touch only one of the two maps.
 * Motions with Options take an EaseType and may have a usual ease of their own; colours and
 * looping rotations take an Ease directly.
 */
#pragma once

#include <map>

#include "core/engine.h"

namespace Qelv {

// The order is that of the table in ToEase, so a new value needs an entry at the same place there.
// Linear must stay first, because `EaseType easeType = {}` in ValueTo relies on zero meaning
// Linear.
enum class EaseType { Linear, OutBack, InBack, InOutBack, InOutQuad, InQuad, OutQuad };
// The order is that of the property table in Shake.
enum class ShakeType { ShakeTypePosition, ShakeTypeRotate, ShakeTypeScale };
enum class NameAxis { numX, numY, numZ };

/// Ready-made motions, filed by the node that they concern, so that all on one node can be paused, re-timed or killed
/// together. A node has two lists: "tweeners" animate one property, "tweens" are jumps, values and delayed calls.
class TweenControl {
public:
    static TweenControl& GetInstance() { return RunLocal<TweenControl>(); }

    // --- The registry. KillTween, KillTweener and KillSequence act only on a node that has such a list, even an empty
    // one, and then also kill whatever else has the node as its target.
    void ClearDic();
    // The vector is a snapshot of the live animations. Changing the vector does not touch the
    // registry, but killing or pausing its entries acts on the running animations.
    std::vector<Tween> GetTween(NodeArg trans) const { return ListOf(tweenDic, *trans); }
    std::vector<Tween> GetTweener(NodeArg trans) const { return ListOf(tweenerDic, *trans); }
    // Also drops the list. With `complete` false the entries are killed where they stand, which is
    // how chains such as the endless rotations are stopped.
    void KillTweener(NodeArg trans, bool complete = false) { KillAndDrop(tweenerDic, *trans, complete); }
    void KillTween(NodeArg trans, bool complete = false) { KillAndDrop(tweenDic, *trans, complete); }
    void KillDelayCall(NodeArg trans, bool complete = false);
    void KillFadeAnfa(NodeArg trans, bool complete = false);
    // Like KillTween, but without a choice to complete the entries.
    void KillSequence(NodeArg trans);
    void KillAllTweenTrans(NodeArg trans, bool complete = false);
    void KillAll(bool onComplete = false);
    // Goes straight to the tween library, so it also reaches animations that were not filed here.
    void PauseAll() { tween::PauseAll(); }
    void PlayAll() { tween::ResumeAll(); }
    void PauseTween(NodeArg trans);
    void PlayTween(NodeArg trans);
    void PauseTweener(NodeArg trans);
    // A non-empty onComplete is set on every live tweener of the node; an empty one leaves their
    // callbacks as they are.
    void PlayTweener(NodeArg trans, const Action& onComplete = {});
    void SetTimeScaleTrans(NodeArg trans, float value);

    // --- Time and values
    void DelayCall(NodeArg trans, float delay, Action action, Action onComplete = {}, bool ignoreTimeScale = false);
    // For a value that already lives somewhere: targetTween reads it and setter writes it. It is
    // filed as a tween.
    void ValueTo(NodeArg callTrans, std::function<float()> targetTween, std::function<void(float)> setter,
                 float endValue, float duration, Action updateAction = {}, Action onComplete = {},
                 EaseType easeType = {});
    // For a value with a known start, which needs no getter. It is filed as a tweener.
    void ValueTo(NodeArg callTrans, std::function<void(float)> setter, float start, float end, float duration,
                 Action onComplete = {}, EaseType easeType = {});

    /// What most motions end with: `Move(node, target, 0.5f, {done, EaseType::OutBack})`.
    struct Options {
        // Not explicit, so that calls can pass a plain brace list. An omitted ease stays empty
        // instead of becoming Linear, which lets Apply tell "not given" from "Linear wanted".
        Options(Action onComplete = {}, std::optional<EaseType> easeType = {}, float delay = 0)
            : onComplete(std::move(onComplete)), easeType(easeType), delay(delay) {}

        Action onComplete;
        /// Linear unless the motion says otherwise.
        std::optional<EaseType> easeType;
        // Wait before the motion starts. A looping Flip waits this long before every round.
        float delay;
    };

    // --- World positions
    void Move(NodeArg trans, Vec3 targetPoi, float time, const Options& options = {});
    void MoveLocal(NodeArg trans, Vec3 targetPoi, float time, const Options& options = {});
    void MoveRect2(NodeArg rect, Vec3 targetPoi, float time, const Options& options = {});
    // World x; MoveRectX2 is the anchored counterpart. The same goes for MoveRectY and MoveRectY2.
    void MoveRectX(NodeArg gameObj, float X, float time = 1, const Options& options = {});
    void MoveRectY(NodeArg gameObj, float Y, float time = 1, const Options& options = {});
    void Jump(NodeArg trans, Vec3 endValue, float jumpPower, int numJump, float time, const Options& options = {});
    /// There and back, for ever.
    void PunchPosition(NodeArg trans, Vec3 target, float duration);

    // --- Anchored positions and sizes
    void MoveRect(NodeArg rect, Vec2 targetPoi, float time, const Options& options = {});
    // This and the next two behave exactly like MoveRect.
    void MoveRectLoop(NodeArg rect, Vec2 targetPoi, float time, const Options& options = {});
    void MoveRectXY(NodeArg rect, Vec2 targetPoi, float time, const Options& options = {});
    void MoveRectNew(NodeArg gameObj, Vec2 endValue, float time = 1, const Options& options = {});
    void MoveRectX2(NodeArg gameObj, float X, float time = 1, const Options& options = {});
    void MoveRectY2(NodeArg gameObj, float Y, float time = 1, const Options& options = {});
    void ChangeRectSize(NodeArg gameObj, Vec2 endValue, float time = 1, const Options& options = {});
    // Filed as a tween, like Jump, so it is KillTween and PauseTween that reach it.
    void JumpRect(NodeArg trans, Vec2 endValue, float jumpPower = 200, int numJump = 1, float time = 1,
                  const Options& options = {});
    /// An arc that peaks at the height of `mounthPos`.
    void MoveFollowBenzier(NodeArg go, Vec2 mounthPos, Vec2 endPos, float timeMoveUp = 2.5f, float timeMoveDown = 1.5f,
                           Action callback = {});
    // The sideways form: x swings out to that of `mounthPos` and comes back, while y moves evenly
    // to its end.
    void MoveFollowBenzierHorizontal(NodeArg go, Vec2 mounthPos, Vec2 endPos, float timeMoveUp = 2.5f,
                                     float timeMoveDown = 1.5f, Action callback = {});

    // --- Scales. Growing from zero eases OutBack, the others InBack.
    void Scale(NodeArg gameObj, Vec3 ScaleTo, float time = 1, const Options& options = {});
    // Also activates the node, so it can be called on a hidden one.
    void ScaleFromZero(NodeArg gameObj, float time = 1, const Options& options = {});
    void ScaleFromZero(NodeArg gameObj, Vec3 scaleTo, float time = 1, const Options& options = {});
    void ScaleFromOne(NodeArg gameObj, float time = 1, const Options& options = {});
    // Returns the filed animation, so the caller can adjust it further.
    Tween PunchScale(NodeArg trans, Vec3 punch, float duration, int vibrato = 1, float elasticity = 1, int loop = 0,
                     LoopType loopType = LoopType::Restart, Action onComplete = {});
    /// Pulses until killed, or for `timeHightLight`.
    void HightLight(NodeArg go, float scaleBegin = 1, float scaleEnd = 1.05f, float timePerScale = 0.25f,
                    bool hasTimeHightLight = false, float timeHightLight = 0, float scaleAfterHighLight = 1.05f,
                    Action callback = {});

    // --- Rotations and shakes
    void Shake(NodeArg target, float time, Vec3 strength, int vibrato, ShakeType shakeType, float randomness = 180,
               bool fadeOut = true, const Options& options = {});
    // Whole turns about one axis. With `loop`, which is the default, it goes on until killed and
    // onComplete is not used.
    void Flip(NodeArg objectTarget, NameAxis temp, int numTurm, float time, bool loop = true,
              const Options& options = {});
    void LocalRotate(NodeArg trans, Vec3 angle, float duration, const Options& options = {});
    void LocalRotateFast(NodeArg trans, Vec3 angle, float duration, const Options& options = {});
    // `cycle` is the angle added in each round and `duration` the time that round takes; `dir`
    // multiplies the angle.
    void LocalRotateLoop(NodeArg trans, float cycle, float duration, int dir = 1, Ease easeType = Ease::Linear,
                         float delay = 0);
    void LocalRotateLoopY(NodeArg trans, float cycle, float duration, int dir = 1, Ease easeType = Ease::Linear,
                          float delay = 0);

    // --- Colours
    void FadeAnfa(Drawable& graphic, float endColor, float duration, Action onComplete = {},
                  Ease easeType = Ease::Linear, float delay = 0);
    void FadeAnfaText(Text& txt, float endColor, float duration, Action onComplete = {}, Ease easeType = Ease::Linear,
                      float delay = 0);
    void ColorTo(Drawable& obj, Color endColor, float duration, Action onComplete = {}, Ease easeType = Ease::Linear,
                 float delay = 0);

private:
    // The animations of one node in one of the two maps.
    struct List {
        // Lets File notice that the node is gone; the id in the key could not tell.
        Ref<Node> target;
        // May hold ended animations until the next filing on this node, so read it through ListOf.
        std::vector<Tween> entries;
    };
    /// By the target's instance id.
    using Lists = std::map<int, List>;

    static std::vector<Tween> ListOf(const Lists& lists, const Node& target);
    static void KillAndDrop(Lists& lists, Node& target, bool complete);
    static Tween File(Lists& lists, Node& target, const Tween& animation);
    // usualEase applies only if the options name no ease.
    static Tween Apply(const Tween& animation, const Options& options, EaseType usualEase = EaseType::Linear);
    // Motions should be filed through this or AddTween, since an animation started without them is
    // missing from GetTween and GetTweener and so is not paused or re-timed with its node.
    Tween AddTweener(NodeArg target, const Tween& animation) { return File(tweenerDic, *target, animation); }
    Tween AddTween(NodeArg target, const Tween& animation) { return File(tweenDic, *target, animation); }
    void TurnForEver(Node& target, Vec3 turn, float duration, Ease ease, float delay);

    // Both are keyed by the same id, so one node can have a list in each.
    Lists tweenerDic, tweenDic;
};

}  // namespace Qelv
