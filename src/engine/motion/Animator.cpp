/*
 * Binds a controller's channels to setters on nodes and components, then plays up to one state a
 * layer. Play and CrossFade enter a state in a layer's Playback, AdvanceAll moves times, weights
 * and fades on, and ShowPose samples the layers, mixes them in order over the rest pose and calls
 * the setters. Poses are computed afresh from the Playbacks, so showing one twice without an
 * advance gives the same values. A channel index means the same in the controller's Channels, in
 * _targets and in the poses.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/motion/Animatable.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"

namespace tumble {
namespace {

constexpr int HashesPerLayer = 1 << 16;

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat Unpack(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

float TimeInPass(const AnimatorController::State& state, float time) {
  return state.Loops ? time - std::floor(time) : time;
}

}  // namespace

void Animator::Describe(Fields& fields) {
  fields("controller", _controller);
  fields("speed", Speed);
  fields("apply_root_motion", ApplyRootMotion);
}

void Animator::OnEnable() {
  ActiveSet<Animator>::Add(*this);
  // The first picture may be drawn before the first advance.
  Bind();
  ShowPose();
}

// The Playbacks stay, so an animator that is enabled again goes on where it stopped.
void Animator::OnDisable() { ActiveSet<Animator>::Remove(*this); }

void Animator::Bind() {
  // With layers bound there is nothing left to do; binding again would take animated poses for
  // base poses.
  if (!_controller || !_layers.empty()) return;
  for (const auto& channel : _controller->Channels) {
    _rest.push_back(_targets.emplace_back(BindChannel(channel)).Rest);
  }
  for (const auto& layer : _controller->Layers) {
    // Starting at its full weight, a layer does not blend in at first. Shown starts at rest so
    // that a first fade has a pose to come from.
    _layers.push_back({.State = layer.Entry ? &layer.States[*layer.Entry] : nullptr,
                       .Weight = layer.Weight,
                       .ShownWeight = layer.Weight,
                       .Shown = _rest});
  }
}

Animator::Target Animator::BindChannel(const AnimatorController::Channel& channel) {
  Node* node = channel.NodePath == "." ? &GetNode() : GetNode().Find(channel.NodePath);
  // A target without a Set is passed over by ShowPose.
  if (!node) return {};

  if (channel.Property == "position") {
    // The position at binding is the base for all later values, so nothing adds up over the
    // frames: with a base of (2, 0, 0), a key of (0, 1, 0) sets (2, 1, 0).
    return {.Set = node->Guard([node, base = node->LocalPosition()](Vec4 value) {
      node->SetLocalPosition(base + Vec3(value));
    })};
  }
  if (channel.Property == "rotation") {
    return {.Rest = Pack(NoRotation),
            .IsRotation = true,
            .Set = node->Guard([node, base = node->LocalRotation()](Vec4 value) {
              node->SetLocalRotation(base * Unpack(value));
            })};
  }
  if (channel.Property == "scale") {
    return {.Rest = Vec4(1), .Set = node->Guard([node, base = node->LocalScale()](Vec4 value) {
              node->SetLocalScale(base * Vec3(value));
            })};
  }
  for (const auto& component : node->Components()) {
    auto* animatable = dynamic_cast<Animatable*>(component.get());
    if (const auto property = animatable ? animatable->FindProperty(channel.Property) : std::nullopt) {
      return {.Rest = property->Rest, .Set = component->Guard(property->Set)};
    }
  }
  channel.Source.Fail("the node has no such property");
}

Animator::Playback* Animator::FindPlayback(int layer) {
  // Binding here lets Play and its like work before OnEnable.
  Bind();
  return layer >= 0 && layer < std::ssize(_layers) ? &_layers[layer] : nullptr;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  if (_controller) Enter(state, layer, normalizedTime, _controller->Blend);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  Enter(state, AnyLayer, std::nullopt, seconds);
}

void Animator::Enter(std::string_view state, int layer, std::optional<float> normalizedTime,
                     float fadeSeconds) {
  // The null past the last layer ends the loop, as it does at once without a controller.
  for (int i = 0; Playback* playback = FindPlayback(i); ++i) {
    const auto index =
        layer == AnyLayer || layer == i ? _controller->Layers[i].FindState(state) : std::nullopt;
    if (!index) continue;
    const auto* entered = &_controller->Layers[i].States[*index];
    if (playback->State == entered && !normalizedTime) return;
    playback->State = entered;
    playback->Time = normalizedTime.value_or(0);
    playback->FadeSeconds = playback->FadeLeft = fadeSeconds;
    // Starts from what was last shown, even halfway through another fade, so that the change does
    // not jump.
    playback->FadeFrom = playback->Shown;
    return;
  }
}

Animator::StateInfo Animator::CurrentState(int layer) {
  const Playback* playback = FindPlayback(layer);
  if (!playback || !playback->State) return {};
  const auto index = static_cast<int>(playback->State - _controller->Layers[layer].States.data());
  // Layer 1, state index 2 gives 65536 + 2 + 1 = 65539. The added 1 keeps the first state of layer
  // 0 from reading as none.
  return {layer * HashesPerLayer + index + 1, playback->State->Name, playback->Time};
}

int Animator::LayerIndex(std::string_view name) const {
  for (int i = 0; _controller && i < std::ssize(_controller->Layers); ++i) {
    if (_controller->Layers[i].Name == name) return i;
  }
  return AnyLayer;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Playback* playback = FindPlayback(layer)) playback->Weight = weight;
}

void Animator::AdvanceAll() {
  ActiveSet<Animator>::ForEach([seconds = GameTime::Delta()](Animator& animator) {
    for (size_t layer = 0; layer < animator._layers.size(); ++layer) animator.Advance(layer, seconds);
    animator.ShowPose();
  });
}

void Animator::Advance(size_t layer, float seconds) {
  Playback& playback = _layers[layer];
  // A full change of weight takes Blend seconds: with 0.15 and a frame of 0.03 the step is 0.2, so
  // 0 reaches 1 in five frames. Without a blend, a step of 1 gets there at once.
  const float weightStep = _controller->Blend > 0 ? seconds / _controller->Blend : 1;
  playback.ShownWeight += std::clamp(playback.Weight - playback.ShownWeight, -weightStep, weightStep);
  playback.FadeLeft = std::max(playback.FadeLeft - seconds, 0.0f);
  if (!playback.State) return;

  const auto& state = *playback.State;
  const auto parameter = _parameters.find(state.SpeedParameter);
  const float before = playback.Time;
  // Time counts passes, not seconds: at normal speed, half a second of a 2-second state adds 0.25.
  // ReadState refuses a duration of 0, so the division holds.
  playback.Time +=
      seconds * Speed * (parameter == _parameters.end() ? 1 : parameter->second) / state.Duration;
  if (ApplyRootMotion && state.RootMotion) MoveRoot(state, before, playback.Time);
  if (state.Next && playback.Time >= 1) {
    // The explicit time of 0 makes a state that names itself as Next start again; without it,
    // Enter would leave the state as it is.
    Play(_controller->Layers[layer].States[*state.Next].Name, static_cast<int>(layer), 0.0f);
  }
}

void Animator::MoveRoot(const AnimatorController::State& state, float from, float to) {
  const auto travelled = [&state](float time) {
    // Finished passes count in full, so that a loop does not pull the node back. If At(0.1) is
    // 0.1, At(0.9) is 0.9 and At(1) is 1, going from 0.9 to 1.1 moves it by 1.1 - 0.9 = 0.2.
    const float passes = state.Loops ? std::floor(time) : 0;
    return Vec3(state.RootMotion->At(time - passes) + passes * state.RootMotion->At(1));
  };
  Node& node = GetNode();
  node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * (travelled(to) - travelled(from)));
}

void Animator::SampleLayer(size_t layer) {
  Playback& playback = _layers[layer];
  playback.Shown = _rest;
  if (!playback.State) return;
  const float time = TimeInPass(*playback.State, playback.Time);
  for (const auto& track : playback.State->Tracks) {
    const Vec4 value = track.Values.At(time);
    playback.Shown[track.ChannelIndex] =
        _targets[track.ChannelIndex].IsRotation ? Pack(FromEuler(value)) : value;
  }
  // Also keeps a fade of 0 seconds from dividing by zero below.
  if (playback.FadeLeft == 0) return;
  const float share = Eased(Ease::InOutSine, 1 - playback.FadeLeft / playback.FadeSeconds);
  // The remaining channels are at rest on both sides and need no mixing.
  for (const size_t channel : _controller->Layers[layer].ChannelIndices) {
    playback.Shown[channel] = Mix(channel, playback.FadeFrom[channel], playback.Shown[channel], share);
  }
}

void Animator::ShowPose() {
  _pose = _rest;
  for (size_t layer = 0; layer < _layers.size(); ++layer) {
    // Sampled even at weight 0, so that Shown is current when a fade starts from it.
    SampleLayer(layer);
    const Playback& playback = _layers[layer];
    if (!playback.State || playback.ShownWeight == 0) continue;
    for (const size_t channel : _controller->Layers[layer].ChannelIndices) {
      // A layer covers the result of those before it: 10 below and 20 here at weight 0.25 give
      // 12.5.
      _pose[channel] = Mix(channel, _pose[channel], playback.Shown[channel], playback.ShownWeight);
    }
  }
  for (size_t channel = 0; channel < _targets.size(); ++channel) {
    if (_targets[channel].Set) _targets[channel].Set(_pose[channel]);
  }
}

Vec4 Animator::Mix(size_t channel, Vec4 from, Vec4 to, float share) const {
  if (!_targets[channel].IsRotation) return glm::mix(from, to, share);
  // A quaternion and its negative are the same rotation; the nearer one is the short way round.
  return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
}

}  // namespace tumble
