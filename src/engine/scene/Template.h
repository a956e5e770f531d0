#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace tumble {

// A tree of nodes to make copies of. Its file is one node, in which every key is optional:
//
//   { "name": "Door", "base": "Prefabs/Hatch", "tag": "End", "active": true,
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
//     "components": { "Door": { "open_time": 0.2, "hinge": "Hinge", "enabled": true } },
//     "children": [ { "name": "Hinge" } ] }
//
// Any node may name a template as its "base" and then states only what differs: fields are laid over the
// inherited ones, a component given as null is taken off, and a child changes the inherited child of its
// name. A child named by a path, such as "Panel/Title", changes that inherited descendant.
class Template : public std::enable_shared_from_this<Template> {
 public:
  static constexpr std::string_view Extension = ".json";
  static Asset<Template> FromData(const Data& data);

  // The original, for reading what the file says. It is not in the world and its hooks never run.
  const Node& Root() const { return *_root; }

  // The copy keeps the template's local pose. No parent puts it at the top of the scene.
  Node& Instantiate(Node* parent = nullptr) const;
  // The copy stands at a world position already when its creation hooks run.
  Node& InstantiateAt(Vec3 position, Node* parent = nullptr) const;

 private:
  friend class World;
  std::unique_ptr<Node> Copy() const;

  std::unique_ptr<Node> _root;
};

}  // namespace tumble
