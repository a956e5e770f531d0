#include "engine/scene/Template.h"

#include <algorithm>
#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace tumble {

// Builds a tree from a file and its bases: first all nodes and components, then their fields, so that a
// reference may point anywhere in the tree.
class TemplateBuilder {
 public:
  std::unique_ptr<Node> Build(const Data& data) {
    auto root = Node::Make();
    Apply(data, *root, 0);
    for (const auto& [component, fields] : _pending) {
      if (!component) continue;
      Fields::ReadObject(fields, *component, component->_node, {"enabled"});
      fields.ReadIfGiven("enabled", component->_isEnabled);
    }
    return root;
  }

 private:
  static constexpr int MaxBaseDepth = 32;
  static constexpr std::string_view NodeKeys[] = {"name",     "base",  "tag",        "active",  "position",
                                                  "rotation", "scale", "components", "children"};

  void Apply(const Data& data, Node& node, int baseDepth) {
    data.AllowOnly(NodeKeys);
    if (const auto base = data.Find("base")) {
      if (baseDepth == MaxBaseDepth) base->Fail("the template inherits from itself");
      Apply(LoadBase(*base), node, baseDepth + 1);
    }

    data.ReadIfGiven("name", node._name);
    node._name.erase(0, node._name.rfind('/') + 1);
    data.ReadIfGiven("tag", node._tag);
    data.ReadIfGiven("active", node._isActive);
    data.ReadIfGiven("position", node._localPosition);
    data.ReadIfGiven("scale", node._localScale);
    if (const auto rotation = data.Find("rotation")) {
      Vec3 degrees;
      Parse(*rotation, degrees);
      node._localRotation = FromEuler(degrees);
    }

    if (const auto components = data.Find("components")) {
      for (const auto& [name, fields] : components->Members()) ApplyComponent(name, fields, node);
    }
    if (const auto children = data.Find("children")) {
      const size_t inherited = node._children.size();
      for (const Data& child : children->Items()) Apply(child, ChildFor(child, node, inherited), baseDepth);
    }
  }

  const Data& LoadBase(const Data& base) {
    if (const auto known = _bases.find(base.Text()); known != _bases.end()) return known->second;
    const auto data = Resources::LoadData(base.Text() + std::string(Template::Extension));
    if (!data) base.Fail("no such template");
    return _bases.emplace(base.Text(), *data).first->second;
  }

  void ApplyComponent(std::string_view name, const Data& fields, Node& node) {
    const ComponentFactory factory = ComponentRegistry::Find(name);
    if (!factory) fields.Fail("no such component");
    const auto isOfType = [factory](const auto& component) { return component->_factory == factory; };
    if (fields.IsNull()) {
      std::erase_if(node._components, isOfType);
      return;
    }
    const auto inherited = std::ranges::find_if(node._components, isOfType);
    _pending.emplace_back(inherited == node._components.end() ? node.Attach(factory) : **inherited, fields);
  }

  static Node& ChildFor(const Data& child, Node& parent, size_t inherited) {
    if (const auto name = child.Find("name")) {
      if (name->Text().find('/') != std::string::npos) {
        Node* descendant = parent.Find(name->Text());
        if (!descendant) name->Fail("there is no such inherited node");
        return *descendant;
      }
      for (size_t i = 0; i < inherited; ++i) {
        if (parent._children[i]->_name == name->Text()) return *parent._children[i];
      }
    }
    return parent.Adopt(Node::Make());
  }

  std::map<std::string, Data> _bases;
  std::vector<std::pair<Ref<Component>, Data>> _pending;
};

Asset<Template> Template::FromData(const Data& data) {
  auto result = std::make_shared<Template>();
  result->_root = TemplateBuilder().Build(data);
  return result;
}

Node& Template::Instantiate(Node* parent) const { return Node::Place(Copy(), parent); }

Node& Template::InstantiateAt(Vec3 position, Node* parent) const {
  auto copy = Copy();
  copy->_parent = parent;
  copy->SetPosition(position);
  return Node::Place(std::move(copy), parent);
}

std::unique_ptr<Node> Template::Copy() const {
  auto copy = _root->CopyTree();
  copy->_origin = shared_from_this();
  return copy;
}

}  // namespace tumble
