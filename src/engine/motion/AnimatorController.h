#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Resources.h"

namespace tumble {

// The states that an Animator can play:
//
//   { "blend": 0.15,
//     "layers": [
//       { "name": "Base", "entry": "Idle", "states": {
//           "Idle": { "duration": 2, "loop": true, "tracks": {
//               "Head": { "rotation": [[0, [0, -5, 0]], [0.5, [0, 5, 0]], [1, [0, -5, 0]]] } } },
//           "Hop": { "duration": 0.4, "next": "Idle", "speed_parameter": "Haste",
//                    "root_motion": [[0, [0, 0, 0]], [1, [0, 0, 1]]] } } },
//       { "name": "Upper", "weight": 0, "states": {
//           "Wave": { "tracks": { "Arm": { "rotation": [0, 0, 120] } } } } } ] }
//
// A track names a node below the animator ("." is its own); one that the model lacks is passed over. Its
// curves (see Curve) are relative to the node's pose in the template: "position" is added, "rotation" (Euler
// degrees) turns it about its own axes and "scale" multiplies. Any other property is an Animatable's, and is
// set as it stands. A layer overrides the ones before it, by its weight, in all that any of its states keys.
// "blend" is the seconds over which a change of state or weight is smoothed.
struct AnimatorController {
  static constexpr std::string_view Extension = ".anim.json";
  static Asset<AnimatorController> FromData(const Data& data);

  // One property of one node.
  struct Channel {
    std::string NodePath;
    std::string Property;
    Data Source;
  };

  struct Track {
    size_t ChannelIndex = 0;
    Curve Values;
  };

  struct State {
    std::string Name;
    float Duration = 1;
    bool Loops = false;
    std::optional<size_t> Next;
    std::string SpeedParameter;
    std::vector<Track> Tracks;
    std::optional<Curve> RootMotion;
  };

  struct Layer {
    std::string Name;
    float Weight = 1;
    std::optional<size_t> Entry;
    std::vector<State> States;
    std::vector<size_t> ChannelIndices;

    std::optional<size_t> FindState(std::string_view name) const;
  };

  float Blend = 0;
  std::vector<Channel> Channels;
  std::vector<Layer> Layers;
};

}  // namespace tumble
