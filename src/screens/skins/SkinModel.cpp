/*
 * Builds a skin's model by trying the skin's own template, then the default one, and at last a
 * bare node, so the caller gets a valid reference in each case.
 */
#include "screens/skins/SkinModel.h"

#include "framework/LQResource.h"

namespace tumble {
namespace {

constexpr std::string_view DefaultSkinName = "Default";

Asset<Template> LoadSkin(std::string_view name) {
  return LQResource::LoadPrefab(JoinPath(ResourcesData::SkinPath, name), LQResource::LoadType::BuildIn);
}

}  // namespace

Node& InstantiateSkin(const SkinDTO* skin, Node* parent) {
  Asset<Template> model = skin ? LoadSkin(skin->Name) : nullptr;
  if (!model) model = LoadSkin(DefaultSkinName);
  return model ? model->Instantiate(parent) : Node::Create("MissingSkin", parent);
}

}  // namespace tumble
