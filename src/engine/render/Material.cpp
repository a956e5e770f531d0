/*
 * Builds a material from data in two steps, a starting copy and then the keys that differ, with
 * Describe naming the fields for the second.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace tumble {

Asset<Material> Material::FromData(const Data& data) {
  Asset<Material> base;
  if (const auto path = data.Find("base")) Fields::Read(*path, base);
  // Copied, so that the keys read next change this material and not the shared base. A base with a
  // gloss of 0.5 passes it on unless the data has its own "gloss".
  auto material = std::make_shared<Material>(base ? *base : Material());
  Fields::ReadObject(data, *material, nullptr, {"base"});
  return material;
}

void Material::Describe(Fields& fields) {
  fields("shader", Shader);
  fields("color", MainColor);
  fields("accent", Accent);
  fields("grain", Grain);
  fields("flow", Flow);
  fields("pattern", Pattern);
  fields("cell", Cell);
  fields("gloss", Gloss);
  fields("rim", Rim);
  fields("rim_color", RimColor);
  fields("glow", Glow);
  fields("blend", Blends);
  fields("two_sided", IsTwoSided);
  fields("shadowed", IsShadowed);
  fields("takes_trails", TakesTrails);
  fields("sky", SkyLook);
}

}  // namespace tumble
