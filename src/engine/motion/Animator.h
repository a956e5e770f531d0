#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/AnimatorController.h"
#include "engine/scene/Component.h"

namespace tumble {

// Plays the states of an AnimatorController on the nodes below it, models and widgets alike, in scaled time.
// Fields: "controller", "speed", "apply_root_motion".
class Animator : public Component {
 public:
  static constexpr int AnyLayer = -1;

  struct StateInfo {
    // Tells the states of all layers apart; 0 while the layer plays none.
    int Hash = 0;
    std::string_view Name;
    // 1 at the end of the first pass, and counting on from there.
    float NormalizedTime = 0;
  };

  // AnyLayer is the first that has the state; an unknown state is ignored. The state that is playing
  // already goes on undisturbed, unless a time is given.
  void Play(std::string_view state, int layer = AnyLayer, std::optional<float> normalizedTime = std::nullopt);
  void CrossFade(std::string_view state, float seconds);
  // Puts the nodes into the current pose now, rather than with the next advance.
  void ShowPose();

  StateInfo CurrentState(int layer);
  // AnyLayer when there is none of that name.
  int LayerIndex(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  // A parameter multiplies the speed of the states that name it, and is 1 until it is set.
  void SetFloat(std::string_view parameter, float value) { _parameters[std::string(parameter)] = value; }

  void Describe(Fields& fields) override;
  static void AdvanceAll();

  float Speed = 1;
  // Whether a state's "root_motion" moves the animator's own node.
  bool ApplyRootMotion = false;

 private:
  // Poses hold one value a channel, a rotation as a quaternion.
  using Pose = std::vector<Vec4>;

  struct Target {
    Vec4 Rest{0};
    bool IsRotation = false;
    std::function<void(Vec4)> Set;
  };

  struct Playback {
    const AnimatorController::State* State = nullptr;
    float Time = 0;
    float Weight = 1;
    float ShownWeight = 1;
    float FadeSeconds = 0;
    float FadeLeft = 0;
    Pose FadeFrom;
    Pose Shown;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Bind();
  Target BindChannel(const AnimatorController::Channel& channel);
  Playback* FindPlayback(int layer);
  void Enter(std::string_view state, int layer, std::optional<float> normalizedTime, float fadeSeconds);
  void Advance(size_t layer, float seconds);
  void MoveRoot(const AnimatorController::State& state, float from, float to);
  void SampleLayer(size_t layer);
  Vec4 Mix(size_t channel, Vec4 from, Vec4 to, float share) const;

  Asset<AnimatorController> _controller;
  std::map<std::string, float> _parameters;
  std::vector<Target> _targets;
  std::vector<Playback> _layers;
  Pose _rest;
  Pose _pose;
};

}  // namespace tumble
