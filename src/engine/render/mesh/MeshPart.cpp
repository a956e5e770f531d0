/*
 * Fills a part from its data and then rejects combinations that the shape code could not build.
 * Parse ties field names to the part's members through a small wrapper, and checks the result
 * after reading, because some rules span several fields. Later code divides and indexes on the
 * strength of these checks.
 */
#include "engine/render/mesh/MeshPart.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Fields.h"

namespace tumble {

namespace {

constexpr int MaxSlot = 15;

// The fields are listed apart from the part itself, so that reading one goes through Parse and its checks.
struct PartFields {
  void Describe(Fields& fields) const {
    fields("shape", Part.Kind);
    fields("size", Part.Size);
    fields("round", Part.Round);
    fields("thickness", Part.Thickness);
    fields("points", Part.Points);
    fields("path", Part.Path);
    fields("parts", Part.Parts);
    fields("mesh", Part.Included);

    fields("arc", Part.Arc);
    fields("smooth", Part.IsSmooth);
    fields("taper", Part.Taper);
    fields("lumps", Part.Lumps);
    fields("lump_size", Part.LumpSize);
    fields("seed", Part.Seed);
    fields("cell", Part.Cell);
    fields("detail", Part.Detail);
    fields("open_top", Part.HasOpenTop);
    fields("flat", Part.IsFlat);

    fields("scale", Part.Scale);
    fields("rotation", Part.Rotation);
    fields("position", Part.Position);
    fields("repeat", Part.Repeat);
    fields("mirror", Part.IsMirrored);

    fields("color", Part.Paint);
    fields("color_top", Part.TopPaint);
    fields("cap", Part.Cap);
    fields("slot", Part.Slot);
  }

  MeshPart& Part;
};

}  // namespace

void Repetition::Describe(Fields& fields) {
  fields("count", Count);
  fields("move", Move);
  fields("turn", Turn);
  fields("grow", Grow);
  fields("scatter", Scatter);
  fields("spin", Spin);
  fields("vary", Vary);
}

void Parse(const Data& data, MeshPart& part) {
  PartFields fields{part};
  Fields::ReadObject(data, fields, nullptr, {});

  // Kind starts as Group, so an empty object fails here, and so does a box with parts of its own.
  const bool hasMembers = !part.Parts.empty() || part.Included;
  if (hasMembers != (part.Kind == Shape::Group)) data.Fail("needs either a shape, or parts or a mesh");
  if (part.Kind == Shape::Lathe && part.Points.size() < 2) data.Fail("a lathe needs two points");
  if (part.Kind == Shape::Extrude && part.Points.size() < 3) data.Fail("an outline needs three points");
  // The tube divides by the index of its last point, which would be zero for a single one.
  if (part.Kind == Shape::Tube && part.Path.size() < 2) data.Fail("a tube needs a path of two points");
  // Noise positions are divided by this.
  if (part.LumpSize <= 0) data.At("lump_size").Fail("must be positive");
  // A missing slot is fine, and is inherited from the group around it.
  if (part.Slot && (*part.Slot < 0 || *part.Slot > MaxSlot)) data.At("slot").Fail("is out of range");
}

}  // namespace tumble
