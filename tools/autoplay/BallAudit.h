#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/mesh/Geometry.h"

namespace tumble {

class MeshRenderer;
class Node;

// Counts the frames in which some racer's ball, as it is drawn, hangs over nothing that it could roll on, or
// stands inside the scenery or an obstacle. It judges by the triangles on the screen, as a person would:
// under the ball's centre there must be a surface of a field or an obstacle, and no tree, fence, rock or post
// may reach into the ball, nor any post, rail or wall of an obstacle. A ball that rides in a cart stays clear
// of the cart's walls, and one held up in a lift cabin clear of everything.
class BallAudit {
 public:
  // Call after every frame.
  void Watch();
  // The frames counted since the last call.
  int64_t TakeFaults() { return std::exchange(_faults, 0); }

 private:
  // A renderer of the course, with its triangles where they were drawn.
  struct Piece {
    Ref<MeshRenderer> Renderer;
    bool IsScenery = false;
    // Of a gimmick or a ride rather than of a field.
    bool IsObstacle = false;
    uint32_t PoseVersion = 0;
    std::vector<std::array<Vec3, 3>> Triangles;
    Bounds Box;
  };
  struct Ball {
    Vec3 Center;
    float Radius;
  };

  void Survey(Node& course);
  void Refresh(Piece& piece);
  bool IsFaulty(Ball ball);
  bool IsOverGround(Ball ball);
  bool IsInScenery(Ball ball);
  // In what the racer rides, which moves with it.
  bool IsInCarriage(Ball ball, const Node& racer);
  bool Reaches(Piece& piece, Ball ball);

  Ref<Node> _course;
  std::vector<Piece> _pieces;
  int64_t _faults = 0;
};

}  // namespace tumble
