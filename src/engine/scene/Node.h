#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tumble {

// What a node keeps when it gets a new parent.
enum class Keeping { WorldPose, LocalPose };

// A named place in the world that carries components and other nodes.
class Node final : public Owner {
 public:
  // An empty node; no parent puts it at the top of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  // A copy of this node and all below it, with the same local pose. References among the copied nodes
  // point to the copies.
  Node& Clone(Node* parent = nullptr) const;
  // The node goes at the end of the frame, with all below it. It gets no further frame hooks.
  void Destroy();
  bool IsDoomed() const { return _isDoomed; }
  // Lets a node at the top of the scene survive scene loads.
  void KeepAcrossLoads() { _isKept = true; }

  const std::string& Name() const { return _name; }
  const std::string& Tag() const { return _tag; }

  // The node's own switch, and whether all its ancestors' are on as well.
  bool IsActive() const { return _isActive; }
  bool IsActiveInWorld() const { return _isActiveInWorld; }
  void SetActive(bool isActive);

  // Hierarchy
  Node* Parent() const { return _parent && !_parent->_isWorld ? _parent : nullptr; }
  Node& Root();
  bool IsBelow(const Node& ancestor) const;
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  void SetParent(Node* parent, Keeping keeping);
  void SetSiblingIndex(size_t index);
  // The nearest descendant of that name. In "Arm/Hand", each name is looked for below the one before.
  Node* Find(std::string_view path) const;

  // Pose relative to the parent
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  // Turns the node about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }

  // Pose in the world
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return Pose().Rotation; }
  // The product of the scales down to here; exact unless a turned node hangs below an unevenly scaled one.
  Vec3 WorldScale() const { return Pose().Scale; }
  Vec3 Forward() const { return Rotation() * AxisZ; }
  const Mat4& WorldMatrix() const { return Pose().Matrix; }
  // Differs from its earlier value whenever the world pose may have changed.
  uint32_t PoseVersion() const { return Pose().Version; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  // Components. Each search gives nothing when there is no T.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T& Add() {
    Component& component = Attach(&MakeComponent<T>);
    component.FollowActivity();
    return static_cast<T&>(component);
  }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    if (T* own = Get<T>()) return own;
    return _parent ? _parent->GetInParents<T>() : nullptr;
  }

  // These two include the node itself and inactive nodes.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : _children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    for (Component* component : AllComponents()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

 private:
  friend class Template;
  friend class TemplateBuilder;
  friend class World;

  struct WorldPose {
    Mat4 Matrix{1};
    Quat Rotation = NoRotation;
    Vec3 Scale{1};
    uint32_t Version = 0;
    bool IsStale = true;
  };

  Node() = default;
  static std::unique_ptr<Node> Make() { return std::unique_ptr<Node>(new Node()); }

  Component& Attach(ComponentFactory factory);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> AllComponents() const;
  template <class F>
  void VisitTree(F&& visit) {
    visit(*this);
    for (const auto& child : _children) child->VisitTree(visit);
  }

  // A copy that is not in the world yet, and the step that puts it there and runs its hooks.
  std::unique_ptr<Node> CopyTree() const;
  static Node& Place(std::unique_ptr<Node> node, Node* parent);
  void FollowActivity();

  const WorldPose& Pose() const {
    if (_pose.IsStale) RefreshPose();
    return _pose;
  }
  void RefreshPose() const;
  void InvalidatePose();

  std::string _name;
  std::string _tag;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  // The template that this node was made from, which counts as in use while the node lives.
  std::shared_ptr<const void> _origin;

  Vec3 _localPosition{0};
  Quat _localRotation = NoRotation;
  Vec3 _localScale{1};
  mutable WorldPose _pose;

  bool _isActive = true;
  bool _isActiveInWorld = false;
  bool _isDoomed = false;
  bool _isKept = false;
  bool _isWorld = false;
};

}  // namespace tumble
