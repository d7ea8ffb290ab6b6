// The base map's fill decides per outline, from the colour already under its last vertex,
// whether it is an inland water. This models that decision at every view size, with the
// map's integer projection and the drawing layer's pixel rule (lattice point inside,
// left and top edges in, right and bottom edges out).

export const SOUTHERN_LIMITS = [-64, -87];

// A superset of the sizes the map view can take inside the main window's limits.
export const VIEW_WIDTHS = { min: 120, max: 480 };
export const VIEW_HEIGHTS = { min: 60, max: 280 };

export function projection(width, height, south) {
  const span = 87 - south;
  return {
    width,
    height,
    stepX: Math.trunc(36000 / width),
    stepY: Math.trunc((100 * span) / height),
    meridianX: Math.trunc(width / 2),
    equatorY: Math.trunc((87 * height) / span),
  };
}

export function project(pr, [lon, lat]) {
  return [pr.meridianX + Math.trunc(lon / pr.stepX), pr.equatorY - Math.trunc(lat / pr.stepY)];
}

export function latticeInside(poly, [px, py]) {
  let inside = false;
  for (let i = 0, j = poly.length - 1; i < poly.length; j = i++) {
    const [x0, y0] = poly[j];
    const [x1, y1] = poly[i];
    if (y0 === y1 || py < Math.min(y0, y1) || py >= Math.max(y0, y1)) continue;
    // Crossing strictly right of the point: (x0 + (py - y0) * (x1 - x0) / (y1 - y0)) > px.
    const lhs = (px - x0) * (y1 - y0);
    const rhs = (py - y0) * (x1 - x0);
    if (y1 > y0 ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

// Class latitude of an outline in hundredths: polar beyond 67 whole degrees.
export function isPolar(outline) {
  const lats = outline.map((p) => p[1]);
  const m = Math.trunc((Math.max(...lats) + Math.min(...lats)) / 200);
  return m < -67 || m > 67;
}

export const SEA = "sea";
export const LAND = "land";
export const POLAR = "polar";
export const OUTSIDE = "outside";

export function intendedColour(outline) {
  if (outline.water) return SEA;
  return isPolar(outline.points) ? POLAR : LAND;
}

// Calls visit(pr, projected) for every view size and southern limit; projected[k] holds the
// k-th outline's pixel polygon and bounding box.
export function forEachViewSize(outlines, visit, stride = 1) {
  for (const south of SOUTHERN_LIMITS) {
    for (let w = VIEW_WIDTHS.min; w <= VIEW_WIDTHS.max; w += stride) {
      for (let h = VIEW_HEIGHTS.min; h <= VIEW_HEIGHTS.max; h += stride) {
        const pr = projection(w, h, south);
        const projected = outlines.map((o) => {
          const poly = o.points.map((p) => project(pr, p));
          const xs = poly.map((p) => p[0]);
          const ys = poly.map((p) => p[1]);
          return { poly, x0: Math.min(...xs), x1: Math.max(...xs), y0: Math.min(...ys), y1: Math.max(...ys) };
        });
        visit(pr, projected);
      }
    }
  }
}

// The colour under pixel p once outlines 0 .. before-1 are filled with their intended colours.
export function colourBefore(outlines, projected, before, pr, p) {
  const [x, y] = p;
  if (x < 0 || y < 0 || x > pr.width || y > pr.height) return OUTSIDE;
  for (let j = before - 1; j >= 0; j--) {
    const q = projected[j];
    if (x < q.x0 || x > q.x1 || y < q.y0 || y > q.y1) continue;
    if (latticeInside(q.poly, p)) return intendedColour(outlines[j]);
  }
  return SEA;
}

// True when the colour under this last vertex gives the outline its intended colour.
export function lastVertexWorks(outline, reading) {
  return outline.water ? reading === LAND : reading !== LAND;
}
