/*
 * Starts ready-made animations on nodes and keeps their handles, so that they can later be paused,
 * re-timed or killed through the node alone. A motion that takes Options gets its ease, delay and
 * callback from Apply; File then puts it into tweenerDic or tweenDic under the node's instance id.
 * The registry is not told when an animation ends: readers filter ended entries out of their copy,
 * and the stored ones go at the next filing on that node. Some endless motions are chains, in
 * which the completion callback of one leg starts the next.
 */
#include "ui/animation/tween_control.h"

namespace Qelv {
namespace {

// The enum value is the index into kEases, so the table must keep the order of EaseType: InQuad is
// 5 and picks the sixth entry. A value outside the table makes at() throw std::out_of_range.
Ease ToEase(EaseType type) {
    constexpr std::array kEases{Ease::Linear,    Ease::OutBack, Ease::InBack, Ease::InOutBack,
                                Ease::InOutQuad, Ease::InQuad,  Ease::OutQuad};
    return kEases.at(static_cast<size_t>(type));
}

bool HasEnded(const Tween& animation) {
    return !animation.IsActive();
}

}  // namespace

// Returns a copy without the ended entries and leaves the stored list as it is. Callers loop over
// that copy, so a callback that files or drops animations in the middle of the loop cannot
// invalidate their iterators. An unknown node gives an empty vector.
std::vector<Tween> TweenControl::ListOf(const Lists& lists, const Node& target) {
    const auto found = lists.find(target.InstanceId());
    auto entries = found == lists.end() ? std::vector<Tween>() : found->second.entries;
    std::erase_if(entries, HasEnded);
    return entries;
}

// Each filing first sweeps out the lists whose node is gone, which keeps the maps from growing as
// nodes come and go. A list whose entries have all ended stays as long as its node lives, and
// KillAndDrop counts it as present.
Tween TweenControl::File(Lists& lists, Node& target, const Tween& animation) {
    std::erase_if(lists, [](const auto& entry) { return !entry.second.target; });
    List& list = lists[target.InstanceId()];
    list.target = target;
    std::erase_if(list.entries, HasEnded);
    list.entries.push_back(animation);
    // Hands the animation back so that callers such as HightLight can go on configuring what they
    // have just filed.
    return animation;
}

// The entries go first because only Kill takes `complete`; KillTarget has no such choice.
// KillTarget then reaches animations that were never filed, such as the way back in PunchPosition,
// and the list is erased last so that entries filed during the loop go with it.
void TweenControl::KillAndDrop(Lists& lists, Node& target, bool complete) {
    if (!lists.contains(target.InstanceId())) return;
    for (const Tween& entry : ListOf(lists, target)) entry.Kill(complete);
    tween::KillTarget(target);
    lists.erase(target.InstanceId());
}

// An ease given in the options wins over usualEase, even if it is Linear. Scale passes InBack:
// options without an ease give InBack, while {done, EaseType::Linear} gives Linear.
Tween TweenControl::Apply(const Tween& animation, const Options& options, EaseType usualEase) {
    const Ease ease = ToEase(options.easeType.value_or(usualEase));
    return animation.SetEase(ease).SetDelay(options.delay).OnComplete(options.onComplete);
}

// Forgets the animations without stopping them. Those still running play on, but can no longer be
// found through their node.
void TweenControl::ClearDic() {
    tweenerDic.clear();
    tweenDic.clear();
}

// Reaches whatever is live in tweenDic, so jumps and getter-based values are killed along with
// delayed calls. Unlike KillTween it keeps the list and leaves unfiled animations alone.
void TweenControl::KillDelayCall(NodeArg trans, bool complete) {
    for (const Tween& entry : GetTween(trans)) entry.Kill(complete);
}

// Not limited to fades: moves, scales and rotations filed as tweeners are killed as well.
void TweenControl::KillFadeAnfa(NodeArg trans, bool complete) {
    for (const Tween& entry : GetTweener(trans)) entry.Kill(complete);
}

void TweenControl::KillSequence(NodeArg trans) {
    // erase returns the number of lists removed, so a node without a list in tweenDic is left
    // alone, even if it has tweeners.
    if (tweenDic.erase(trans->InstanceId())) tween::KillTarget(*trans);
}

void TweenControl::KillAllTweenTrans(NodeArg trans, bool complete) {
    KillTween(trans, complete);
    KillTweener(trans, complete);
    // KillTween has already dropped the node's list, so this finds only what was filed in tweenDic
    // since then, for example by a completion callback.
    KillDelayCall(trans, complete);
}

void TweenControl::KillAll(bool onComplete) {
    tween::KillAll(onComplete);
    // Clearing comes after the kill so that lists filed by callbacks during it are forgotten too.
    ClearDic();
}

void TweenControl::PauseTween(NodeArg trans) {
    for (const Tween& entry : GetTween(trans)) entry.Pause();
}

void TweenControl::PlayTween(NodeArg trans) {
    for (const Tween& entry : GetTween(trans)) entry.Resume();
}

void TweenControl::PauseTweener(NodeArg trans) {
    for (const Tween& entry : GetTweener(trans)) entry.Pause();
}

void TweenControl::PlayTweener(NodeArg trans, const Action& onComplete) {
    for (const Tween& entry : GetTweener(trans)) {
        // An empty action is not passed on, so the entries keep the callback they have. A given
        // one goes to each live entry: with three of them running, it is set three times.
        if (onComplete) entry.OnComplete(onComplete);
        entry.Resume();
    }
}

// Changes only what is running now; an animation filed later starts with its own time scale.
void TweenControl::SetTimeScaleTrans(NodeArg trans, float value) {
    for (const Tween& entry : GetTween(trans)) entry.SetTimeScale(value);
    for (const Tween& entry : GetTweener(trans)) entry.SetTimeScale(value);
}

// The two actions run back to back when the delay is over. The call is filed in tweenDic, so
// KillTween or KillDelayCall on the node cancels it.
void TweenControl::DelayCall(NodeArg trans, float delay, Action action, Action onComplete, bool ignoreTimeScale) {
    const auto call = [action, onComplete] {
        Invoke(action);
        Invoke(onComplete);
    };
    AddTween(trans, tween::Delay(*trans, delay, call).SetUnscaled(ignoreTimeScale));
}

// Reads its starting value through a getter and is filed in tweenDic, whereas the overload with
// explicit start and end goes to tweenerDic. Stop this one with KillTween and the other with
// KillTweener.
void TweenControl::ValueTo(NodeArg callTrans, std::function<float()> targetTween, std::function<void(float)> setter,
                           float endValue, float duration, Action updateAction, Action onComplete, EaseType easeType) {
    const Tween value = tween::To(*callTrans, std::move(targetTween), std::move(setter), endValue, duration);
    AddTween(callTrans, Apply(value.OnUpdate(std::move(updateAction)), {std::move(onComplete), easeType}));
}

void TweenControl::ValueTo(NodeArg callTrans, std::function<void(float)> setter, float start, float end, float duration,
                           Action onComplete, EaseType easeType) {
    const Tween value = tween::Value(*callTrans, start, end, duration, std::move(setter));
    AddTweener(callTrans, Apply(value, {std::move(onComplete), easeType}));
}

void TweenControl::Move(NodeArg trans, Vec3 targetPoi, float time, const Options& options) {
    AddTweener(trans, Apply(tween::Move(trans, targetPoi, time), options));
}

void TweenControl::MoveLocal(NodeArg trans, Vec3 targetPoi, float time, const Options& options) {
    AddTweener(trans, Apply(tween::MoveLocal(trans, targetPoi, time), options));
}

// Works on the world position, in spite of the parameter's name; MoveRect is the one for anchored
// positions.
void TweenControl::MoveRect2(NodeArg rect, Vec3 targetPoi, float time, const Options& options) {
    Move(rect, targetPoi, time, options);
}

void TweenControl::MoveRectX(NodeArg gameObj, float X, float time, const Options& options) {
    AddTweener(gameObj, Apply(tween::MoveX(gameObj, X, time), options));
}

void TweenControl::MoveRectY(NodeArg gameObj, float Y, float time, const Options& options) {
    AddTweener(gameObj, Apply(tween::MoveY(gameObj, Y, time), options));
}

void TweenControl::Jump(NodeArg trans, Vec3 endValue, float jumpPower, int numJump, float time,
                        const Options& options) {
    AddTween(trans, Apply(tween::Jump(trans, endValue, jumpPower, numJump, time), options));
}

// Goes to the target, returns to where the node stood at the call, and then calls itself, so it
// runs until killed. The callbacks hold the node by reference, so it must still exist when a leg
// completes.
void TweenControl::PunchPosition(NodeArg trans, Vec3 target, float duration) {
    Node& node = *trans;
    // The start is captured here, before the first leg moves the node; read inside the callback it
    // would already be the target.
    const auto comeBack = [=, this, &node, start = node.Position()] {
        tween::Move(node, start, duration).OnComplete([=, this, &node] { PunchPosition(node, target, duration); });
    };
    AddTweener(node, tween::Move(node, target, duration).OnComplete(comeBack));
}

void TweenControl::MoveRect(NodeArg rect, Vec2 targetPoi, float time, const Options& options) {
    AddTweener(rect, Apply(tween::MoveAnchored(rect, targetPoi, time), options));
}

// Moves once and stops at the target, just as MoveRect does.
void TweenControl::MoveRectLoop(NodeArg rect, Vec2 targetPoi, float time, const Options& options) {
    MoveRect(rect, targetPoi, time, options);
}

void TweenControl::MoveRectXY(NodeArg rect, Vec2 targetPoi, float time, const Options& options) {
    MoveRect(rect, targetPoi, time, options);
}

void TweenControl::MoveRectNew(NodeArg gameObj, Vec2 endValue, float time, const Options& options) {
    MoveRect(gameObj, endValue, time, options);
}

void TweenControl::MoveRectX2(NodeArg gameObj, float X, float time, const Options& options) {
    AddTweener(gameObj, Apply(tween::MoveAnchoredX(gameObj, X, time), options));
}

void TweenControl::MoveRectY2(NodeArg gameObj, float Y, float time, const Options& options) {
    AddTweener(gameObj, Apply(tween::MoveAnchoredY(gameObj, Y, time), options));
}

void TweenControl::ChangeRectSize(NodeArg gameObj, Vec2 endValue, float time, const Options& options) {
    AddTweener(gameObj, Apply(tween::Resize(gameObj, endValue, time), options));
}

void TweenControl::JumpRect(NodeArg trans, Vec2 endValue, float jumpPower, int numJump, float time,
                            const Options& options) {
    AddTween(trans, Apply(tween::JumpAnchored(trans, endValue, jumpPower, numJump, time), options));
}

// The arc comes from two independent axes: x runs evenly for the whole time while y rises with
// OutQuad, slowing towards the peak, and then falls with InQuad, speeding up. With the default
// times of 2.5 and 1.5, x takes 4 and the peak lies 2.5 / 4 = 62.5% of the way along. The callback
// belongs to the fall and so runs at the landing.
void TweenControl::MoveFollowBenzier(NodeArg go, Vec2 mounthPos, Vec2 endPos, float timeMoveUp, float timeMoveDown,
                                     Action callback) {
    const Action fall = [=, this] { MoveRectY2(go, endPos.y, timeMoveDown, {callback, EaseType::InQuad}); };
    MoveRectX2(go, endPos.x, timeMoveUp + timeMoveDown);
    MoveRectY2(go, mounthPos.y, timeMoveUp, {fall, EaseType::OutQuad});
}

// The same arc lying on its side: y runs evenly while x swings out to mounthPos.x and back to
// endPos.x.
void TweenControl::MoveFollowBenzierHorizontal(NodeArg go, Vec2 mounthPos, Vec2 endPos, float timeMoveUp,
                                               float timeMoveDown, Action callback) {
    const Action swingBack = [=, this] { MoveRectX2(go, endPos.x, timeMoveDown, {callback, EaseType::InQuad}); };
    MoveRectY2(go, endPos.y, timeMoveUp + timeMoveDown);
    MoveRectX2(go, mounthPos.x, timeMoveUp, {swingBack, EaseType::OutQuad});
}

void TweenControl::Scale(NodeArg gameObj, Vec3 ScaleTo, float time, const Options& options) {
    AddTweener(gameObj, Apply(tween::Scale(gameObj, ScaleTo, time), options, EaseType::InBack));
}

void TweenControl::ScaleFromZero(NodeArg gameObj, float time, const Options& options) {
    ScaleFromZero(gameObj, Vec3(1), time, options);
}

void TweenControl::ScaleFromZero(NodeArg gameObj, Vec3 scaleTo, float time, const Options& options) {
    // The scale is zeroed before the node is activated, so it does not become active at its old
    // size.
    gameObj->SetLocalScale(0).SetActive(true);
    AddTweener(gameObj, Apply(tween::Scale(gameObj, scaleTo, time), options, EaseType::OutBack));
}

// Shrinks the node away. It ends at scale zero but is still active, so a caller that wants it off
// must do that in onComplete.
void TweenControl::ScaleFromOne(NodeArg gameObj, float time, const Options& options) {
    Scale(gameObj->SetLocalScale(1), Vec3(0), time, options);
}

Tween TweenControl::PunchScale(NodeArg trans, Vec3 punch, float duration, int vibrato, float elasticity, int loop,
                               LoopType loopType, Action onComplete) {
    const Tween animation = tween::Punch(trans, tween::Property::Scale, punch, duration, vibrato, elasticity);
    return AddTweener(trans, animation.SetLoops(loop, loopType).OnComplete(std::move(onComplete)));
}

void TweenControl::HightLight(NodeArg go, float scaleBegin, float scaleEnd, float timePerScale, bool hasTimeHightLight,
                              float timeHightLight, float scaleAfterHighLight, Action callback) {
    // A leg without length can be neither repeated endlessly nor used as a divisor below, so it is
    // played just once.
    const bool hasLength = timePerScale > 0;
    go->SetLocalScale(scaleBegin);
    const Tween pulse = AddTweener(go, tween::Scale(go, scaleEnd, timePerScale));
    if (!hasTimeHightLight) {
        if (hasLength) pulse.SetLoops(Tween::kEndless, LoopType::Yoyo);
        return;
    }
    // A leg is one way, up or down. For 1 second at 0.25 a leg there are 4 legs, which is two full
    // pulses; 0.9 gives 3.6, cut to 3, and ends at the large scale. The minimum of 1 covers a time
    // shorter than one leg.
    const int legs = hasLength ? std::max(1, TruncateToInt(timeHightLight / timePerScale)) : 1;
    pulse.SetLoops(legs, LoopType::Yoyo).OnComplete([=, this] {
        // Killing first keeps other animations of the node from overwriting the final scale. The
        // callback comes last, so what it starts is not killed here.
        KillTweener(go);
        go->SetLocalScale(scaleAfterHighLight);
        Invoke(callback);
    });
}

void TweenControl::Shake(NodeArg target, float time, Vec3 strength, int vibrato, ShakeType shakeType, float randomness,
                         bool fadeOut, const Options& options) {
    // Must keep the order of ShakeType, whose value is the index. A value beyond the table starts
    // nothing, unlike in ToEase, which throws.
    constexpr std::array kProperties{tween::Property::Position, tween::Property::Rotation, tween::Property::Scale};
    const auto index = static_cast<size_t>(shakeType);
    if (index >= kProperties.size()) return;
    const Tween shake = tween::Shake(target, kProperties[index], strength, time, vibrato, randomness, fadeOut);
    AddTweener(target, Apply(shake, options));
}

void TweenControl::Flip(NodeArg objectTarget, NameAxis temp, int numTurm, float time, bool loop,
                        const Options& options) {
    // The comparisons give 1 for the chosen axis and 0 for the others, so two turns about numY
    // make (0, 720, 0). A negative numTurm turns the other way.
    const Vec3 turn = Vec3(temp == NameAxis::numX, temp == NameAxis::numY, temp == NameAxis::numZ) * (360.0f * numTurm);
    if (!loop) return LocalRotate(objectTarget, turn, time, options);
    // An endless turn has no completion to report, so only the ease and the delay are taken from
    // the options.
    TurnForEver(*objectTarget, turn, time, ToEase(options.easeType.value_or(EaseType::Linear)), options.delay);
}

void TweenControl::LocalRotate(NodeArg trans, Vec3 angle, float duration, const Options& options) {
    AddTweener(trans, Apply(tween::Rotate(trans, angle, duration, RotateMode::Beyond360), options));
}

void TweenControl::LocalRotateFast(NodeArg trans, Vec3 angle, float duration, const Options& options) {
    AddTweener(trans, Apply(tween::Rotate(trans, angle, duration), options));
}

void TweenControl::LocalRotateLoop(NodeArg trans, float cycle, float duration, int dir, Ease easeType, float delay) {
    // `dir` is a factor, normally 1 or -1: a cycle of 360 with -1 gives -360 about z.
    TurnForEver(*trans, {0, 0, dir * cycle}, duration, easeType, delay);
}

void TweenControl::LocalRotateLoopY(NodeArg trans, float cycle, float duration, int dir, Ease easeType, float delay) {
    TurnForEver(*trans, {0, dir * cycle, 0}, duration, easeType, delay);
}

// Plays one turn and starts itself again when it completes. LocalAdd makes each turn start from
// the angle reached, so a cycle need not be a full circle. The delay is part of every round, not
// just the first, and the target is held by reference, so it must outlive the chain.
void TweenControl::TurnForEver(Node& target, Vec3 turn, float duration, Ease ease, float delay) {
    const Tween once = tween::RotateLocal(target, turn, duration, RotateMode::LocalAdd).SetEase(ease).SetDelay(delay);
    AddTweener(target, once.OnComplete([=, this, &target] { TurnForEver(target, turn, duration, ease, delay); }));
}

// Takes an Ease rather than an EaseType, so it sets ease, delay and callback itself instead of
// going through Apply.
void TweenControl::FadeAnfa(Drawable& graphic, float endColor, float duration, Action onComplete, Ease easeType,
                            float delay) {
    const Tween fade = tween::Fade(graphic, endColor, duration).SetEase(easeType).SetDelay(delay);
    AddTweener(graphic, fade.OnComplete(std::move(onComplete)));
}

void TweenControl::FadeAnfaText(Text& txt, float endColor, float duration, Action onComplete, Ease easeType,
                                float delay) {
    FadeAnfa(txt, endColor, duration, std::move(onComplete), easeType, delay);
}

void TweenControl::ColorTo(Drawable& obj, Color endColor, float duration, Action onComplete, Ease easeType,
                           float delay) {
    const Tween tint = tween::Tint(obj, endColor, duration).SetEase(easeType).SetDelay(delay);
    AddTweener(obj, tint.OnComplete(std::move(onComplete)));
}

}  // namespace Qelv
