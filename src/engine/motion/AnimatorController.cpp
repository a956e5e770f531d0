/*
 * Reads a controller from data: its layers, their states and the tracks of these, with each
 * distinct pair of node and property gathered into one list of channels that all layers share. The
 * state names under "entry" and "next" become indices, and an unknown one fails here. Node paths
 * and properties are checked only when an Animator binds to them.
 */
#include "engine/motion/AnimatorController.h"

#include <algorithm>

namespace tumble {
namespace {

using Channel = AnimatorController::Channel;
using Layer = AnimatorController::Layer;
using State = AnimatorController::State;

constexpr std::string_view ControllerKeys[] = {"blend", "layers"};
constexpr std::string_view LayerKeys[] = {"name", "weight", "entry", "states"};
constexpr std::string_view StateKeys[] = {"duration",        "loop",   "next",
                                          "speed_parameter", "tracks", "root_motion"};

// Finds the channel for this pair or adds it. Channels are only appended, so indices handed out
// earlier stay right. A channel keeps the source of the first track that keyed it, and BindChannel
// reports an unknown property there.
size_t ChannelFor(std::vector<Channel>& channels, std::string_view node, std::string_view property,
                  const Data& source) {
  for (size_t i = 0; i < channels.size(); ++i) {
    if (channels[i].NodePath == node && channels[i].Property == property) return i;
  }
  channels.push_back({std::string(node), std::string(property), source});
  return channels.size() - 1;
}

State ReadState(std::string_view name, const Data& data, std::vector<Channel>& channels) {
  data.AllowOnly(StateKeys);
  State state{.Name = std::string(name)};
  data.ReadIfGiven("duration", state.Duration);
  data.ReadIfGiven("loop", state.Loops);
  data.ReadIfGiven("speed_parameter", state.SpeedParameter);
  // The default is 1, so a duration that fails this test was given, and At finds it.
  if (state.Duration <= 0) data.At("duration").Fail("must be above 0");
  if (const auto motion = data.Find("root_motion")) state.RootMotion.emplace(*motion, state.Loops);
  if (const auto tracks = data.Find("tracks")) {
    for (const auto& [node, properties] : tracks->Members()) {
      for (const auto& [property, keys] : properties.Members()) {
        state.Tracks.push_back({ChannelFor(channels, node, property, keys), Curve(keys, state.Loops)});
      }
    }
  }
  return state;
}

std::optional<size_t> ReadStateName(const Data& data, std::string_view key, const Layer& layer) {
  const auto name = data.Find(key);
  if (!name) return std::nullopt;
  const auto index = layer.FindState(name->Text());
  if (!index) name->Fail("the layer has no such state");
  return index;
}

Layer ReadLayer(const Data& data, std::vector<Channel>& channels) {
  data.AllowOnly(LayerKeys);
  Layer layer;
  data.ReadIfGiven("name", layer.Name);
  data.ReadIfGiven("weight", layer.Weight);
  const auto states = data.At("states").Members();
  // All states are read before any name is looked up, because "entry" and "next" may name a state
  // further down.
  for (const auto& [name, state] : states) layer.States.push_back(ReadState(name, state, channels));
  layer.Entry = ReadStateName(data, "entry", layer);

  for (size_t i = 0; i < states.size(); ++i) {
    layer.States[i].Next = ReadStateName(states[i].second, "next", layer);
    for (const auto& track : layer.States[i].Tracks) {
      auto& indices = layer.ChannelIndices;
      // A channel is listed once, as ShowPose would otherwise mix it in twice: a weight of 0.5
      // would then count as 0.75.
      if (std::ranges::count(indices, track.ChannelIndex) == 0) indices.push_back(track.ChannelIndex);
    }
  }
  return layer;
}

}  // namespace

std::optional<size_t> Layer::FindState(std::string_view name) const {
  // Where names are equal, the first state is the one found.
  const auto state = std::ranges::find(States, name, &State::Name);
  return state == States.end() ? std::nullopt : std::optional<size_t>(state - States.begin());
}

Asset<AnimatorController> AnimatorController::FromData(const Data& data) {
  data.AllowOnly(ControllerKeys);
  auto controller = std::make_shared<AnimatorController>();
  data.ReadIfGiven("blend", controller->Blend);
  for (const Data& layer : data.At("layers").Items()) {
    controller->Layers.push_back(ReadLayer(layer, controller->Channels));
  }
  return controller;
}

}  // namespace tumble
