#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Systems.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace tumble {
namespace {

// Divides where the divisor is not 0. A node below one of no size may be anywhere.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int i = 0; i < 3; ++i) {
    if (scale[i] != 0) value[i] /= scale[i];
  }
  return value;
}

auto PlaceAmong(std::vector<std::unique_ptr<Node>>& siblings, const Node* node) {
  return std::ranges::find(siblings, node, &std::unique_ptr<Node>::get);
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  auto node = Make();
  node->_name = std::move(name);
  return Place(std::move(node), parent);
}

Node& Node::Clone(Node* parent) const { return Place(CopyTree(), parent); }

void Node::Destroy() {
  if (_isDoomed) return;
  VisitTree([](Node& node) { node._isDoomed = true; });
  System<World>().DestroyLater(*this);
}

void Node::SetActive(bool isActive) {
  if (std::exchange(_isActive, isActive) != isActive) FollowActivity();
}

Node& Node::Root() { return Parent() ? Parent()->Root() : *this; }

bool Node::IsBelow(const Node& ancestor) const {
  return _parent && (_parent == &ancestor || _parent->IsBelow(ancestor));
}

void Node::SetParent(Node* parent, Keeping keeping) {
  Node& newParent = parent ? *parent : System<World>().Top();
  if (&newParent == this || newParent.IsBelow(*this))
    throw std::logic_error(_name + " cannot contain itself");

  const WorldPose before = Pose();
  newParent.Adopt(Detach());
  // It may have been doomed only as a part of the tree that it has now left.
  if (_isDoomed) System<World>().DestroyLater(*this);
  if (keeping == Keeping::WorldPose) {
    SetPosition(Vec3(before.Matrix[3]));
    SetRotation(before.Rotation);
    SetLocalScale(Unscale(before.Scale, newParent.WorldScale()));
  }
  FollowActivity();
}

void Node::SetSiblingIndex(size_t index) {
  auto& siblings = _parent->_children;
  const auto place = PlaceAmong(siblings, this);
  auto self = std::move(*place);
  siblings.erase(place);
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())),
                  std::move(self));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Level by level, so that the nearest node of the name wins.
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_name == name) {
        if (slash == std::string_view::npos) return child.get();
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) InvalidatePose();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(_localRotation, rotation) != rotation) InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) InvalidatePose();
}

void Node::SetPosition(Vec3 position) {
  if (const Node* parent = Parent()) {
    position =
        Unscale(glm::inverse(parent->Rotation()) * (position - parent->Position()), parent->WorldScale());
  }
  SetLocalPosition(position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Component& Node::Attach(ComponentFactory factory) {
  Component& component = *_components.emplace_back(factory());
  component._node = this;
  component._factory = factory;
  return component;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  child->InvalidatePose();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = std::exchange(_parent, nullptr)->_children;
  const auto place = PlaceAmong(siblings, this);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Component*> Node::AllComponents() const {
  std::vector<Component*> all;
  const auto collect = [&all](const auto& self, const Node& node) -> void {
    for (const auto& component : node._components) all.push_back(component.get());
    for (const auto& child : node._children) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

std::unique_ptr<Node> Node::CopyTree() const {
  Fields::Copies copies;
  const auto copyNode = [&copies](const auto& self, const Node& source) -> std::unique_ptr<Node> {
    auto copy = Make();
    copies[&source] = copy.get();
    copy->_name = source._name;
    copy->_tag = source._tag;
    copy->_isActive = source._isActive;
    copy->_localPosition = source._localPosition;
    copy->_localRotation = source._localRotation;
    copy->_localScale = source._localScale;
    for (const auto& component : source._components) {
      Component& twin = copy->Attach(component->_factory);
      twin._isEnabled = component->_isEnabled;
      copies[component.get()] = &twin;
    }
    for (const auto& child : source._children) copy->Adopt(self(self, *child));
    return copy;
  };
  auto tree = copyNode(copyNode, *this);
  // Only now does every reference have something to point to.
  for (Component* source : AllComponents())
    Fields::Copy(*source, static_cast<Component&>(*copies[source]), copies);
  return tree;
}

Node& Node::Place(std::unique_ptr<Node> node, Node* parent) {
  Node& placed = (parent ? *parent : System<World>().Top()).Adopt(std::move(node));
  placed.FollowActivity();
  return placed;
}

void Node::FollowActivity() {
  if (_isActiveInWorld == (_isActive && _parent && _parent->_isActiveInWorld)) return;
  // The whole tree changes before the first hook runs, so that a hook finds its neighbours active.
  VisitTree([](Node& node) { node._isActiveInWorld = node._isActive && node._parent->_isActiveInWorld; });
  for (Component* component : AllComponents()) component->FollowActivity();
}

void Node::RefreshPose() const {
  Mat4 local = glm::mat4_cast(_localRotation);
  for (int i = 0; i < 3; ++i) local[i] *= _localScale[i];
  local[3] = Vec4(_localPosition, 1);

  const WorldPose above = _parent ? _parent->Pose() : WorldPose();
  _pose = {.Matrix = above.Matrix * local,
           .Rotation = above.Rotation * _localRotation,
           .Scale = above.Scale * _localScale,
           .Version = _pose.Version + 1,
           .IsStale = false};
}

void Node::InvalidatePose() {
  // Whatever is below a stale node is stale already.
  if (std::exchange(_pose.IsStale, true)) return;
  for (const auto& child : _children) child->InvalidatePose();
}

}  // namespace tumble
