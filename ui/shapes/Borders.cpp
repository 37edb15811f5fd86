/*
 * Places four lines around a rectangle widened by its padding. AutoBorder and Border share
 * LayOutBorder for lines that start at a corner; AutoBorder has a second layout for centred lines.
 */
#include "ui/shapes/Borders.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void LayOutBorder(const ShapeLines::Lines& lines, engine::Vector2 size, engine::Vector4 padding, float thickness) {
    const float w = size.x, h = size.y, pt = padding.x, pr = padding.y, pb = padding.z, pl = padding.w;
    const float across = w + pr + pl, down = h + pt + pb;
    // For 100 by 40 with padding 5 on each side, the top line starts at (-55, 25) and runs 110 to
    // the right. The side lines start at the top corners, turned by -90 degrees to run 50 down.
    ShapeLines::Place(lines, 0, {-w / 2 - pl, h / 2 + pt, 0}, {0, 0, 0}, across, thickness);
    ShapeLines::Place(lines, 1, {-w / 2 - pl, -h / 2 - pb, 0}, {0, 0, 0}, across, thickness);
    ShapeLines::Place(lines, 2, {-w / 2 - pl, h / 2 + pt, 0}, {0, 0, -90}, down, thickness);
    ShapeLines::Place(lines, 3, {w / 2 + pr, h / 2 + pt, 0}, {0, 0, -90}, down, thickness);
}

void AutoBorder::Layout() {
    const engine::RectTransform* rt = getComponent<engine::RectTransform>();
    if (!rt) return;
    if (!_centerPositioned) {
        LayOutBorder(borderlines, rt->size(), padding, s);
        return;
    }
    const float w = rt->size().x, h = rt->size().y, pt = padding.x, pr = padding.y, pb = padding.z, pl = padding.w;
    const float across = w + pr + pl, down = h + pt + pb;
    // A centred line grows both ways from its position: in that same example the top one sits at
    // (0, 25) and covers x from -55 to 55.
    ShapeLines::Place(borderlines, 0, {0, h / 2 + pt, 0}, {45, 0, 0}, across, s);
    ShapeLines::Place(borderlines, 1, {0, -h / 2 - pb, 0}, {45, 0, 0}, across, s);
    ShapeLines::Place(borderlines, 2, {-w / 2 - pl, 0, 0}, {0, 45, -90}, down, s);
    ShapeLines::Place(borderlines, 3, {w / 2 + pr, 0, 0}, {0, 45, -90}, down, s);
}

void Border::DrawBorder() {
    if (!lineTemplate) return;
    borderlines.clear();
    for (int i = 0; i < 4; ++i) borderlines.emplace_back(&world().instantiate(lineTemplate, &transform()).transform());
    // Takes the thickness from the template's line, replacing any value set before: a y scale of
    // 0.4 gives 400.
    s = borderlines[0]->localScale().y * 1000.f;
}

void Border::Layout() {
    // Nothing can be placed until DrawBorder has made the lines.
    if (borderlines.empty()) return;
    if (const engine::RectTransform* rt = getComponent<engine::RectTransform>()) LayOutBorder(borderlines, rt->size(), padding, s);
}
