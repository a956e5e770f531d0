#include "engine/ui/ImageShapes.h"

#include <algorithm>
#include <cmath>

namespace tumble {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float RightAngle = 90;

Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// Keeps the side of the line through `point` to which `normal` points.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 normal) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(from - point, normal);
    const float toSide = glm::dot(to - point, normal);
    if (fromSide >= 0) kept.push_back(from);
    if (fromSide * toSide < 0) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

std::vector<Painter::Corner> MapOnto(const Area& box, const Polygon& polygon) {
  std::vector<Painter::Corner> corners;
  for (const Vec2 point : polygon) {
    const Vec2 share = (point - box.Min) / box.Size();
    corners.push_back({point, {share.x, 1 - share.y}});
  }
  return corners;
}

}  // namespace

void PaintSliced(Painter& painter, const Placement& placement, const Brush& brush, const Area& box,
                 Vec4 border, Vec4 uvBorder, const Area& uv) {
  const Vec2 low(border.x, border.y);
  const Vec2 high(border.z, border.w);
  // A bar that has only begun to fill is narrower than its two ends.
  const Vec2 squeeze = box.Size() / glm::max(low + high, box.Size());
  const Vec2 cuts[] = {box.Min, box.Min + low * squeeze, box.Max - high * squeeze, box.Max};
  const Vec2 uvs[] = {uv.Min, uv.Min + Vec2(uvBorder.x, -uvBorder.y), uv.Max - Vec2(uvBorder.z, -uvBorder.w),
                      uv.Max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.AddRectangle(placement, brush, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                           {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void PaintSector(Painter& painter, const Placement& placement, const Brush& brush, const Area& box,
                 const Sector& sector) {
  const Polygon whole = {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}};
  const float end = sector.Start + sector.Sweep;
  // A quarter at a time, since only a convex shape can be cut out and drawn.
  for (int quarter = 0; float(quarter) * RightAngle < sector.Sweep; ++quarter) {
    const float from = sector.Start + float(quarter) * RightAngle;
    const Polygon after = Cut(whole, sector.Center, Heading(from + RightAngle));
    const Polygon wedge = Cut(after, sector.Center, Heading(std::min(from, end - RightAngle)));
    painter.AddConvex(placement, brush, MapOnto(box, wedge));
  }

  // The canvas is not multisampled, so the slanted edge fades out over one more pixel.
  const Vec2 outward = Heading(end + RightAngle);
  const Polygon beyond = Cut(Cut(whole, sector.Center, Heading(end)), sector.Center, outward);
  auto fringe = MapOnto(box, Cut(beyond, sector.Center + outward / placement.PixelsPerUnit, -outward));
  for (Painter::Corner& corner : fringe) {
    corner.Alpha = 1 - glm::dot(corner.Position - sector.Center, outward) * placement.PixelsPerUnit;
  }
  painter.AddConvex(placement, brush, fringe);
}

}  // namespace tumble
