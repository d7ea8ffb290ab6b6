// Plane geometry on rings of [lon, lat] points (degrees). A ring lists each vertex once.

export function signedArea(ring) {
  let a = 0;
  for (let i = 0; i < ring.length; i++) {
    const [x0, y0] = ring[i];
    const [x1, y1] = ring[(i + 1) % ring.length];
    a += x0 * y1 - x1 * y0;
  }
  return a / 2;
}

export function containsPoint(ring, [px, py]) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if (yi > py !== yj > py && px < ((xj - xi) * (py - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

function segmentDistance([px, py], [x0, y0], [x1, y1]) {
  const dx = x1 - x0;
  const dy = y1 - y0;
  const len2 = dx * dx + dy * dy;
  const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, ((px - x0) * dx + (py - y0) * dy) / len2));
  return Math.hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

export function boundaryDistance(ring, p) {
  let best = Infinity;
  for (let i = 0; i < ring.length; i++) best = Math.min(best, segmentDistance(p, ring[i], ring[(i + 1) % ring.length]));
  return best;
}

// Splits a ring that wraps across the 180th meridian (a jump of more than 180 degrees between
// neighbours) into rings that each stay on one side. Points on the cut lie at exactly +-180.
export function cutAtAntimeridian(ring) {
  const unwrapped = [ring[0].slice()];
  for (let i = 1; i < ring.length; i++) {
    const [x, y] = ring[i];
    const prev = unwrapped[i - 1][0];
    unwrapped.push([x + 360 * Math.round((prev - x) / 360), y]);
  }
  const pieces = [];
  const minX = Math.min(...unwrapped.map((p) => p[0]));
  const maxX = Math.max(...unwrapped.map((p) => p[0]));
  for (let k = Math.floor((minX + 180) / 360); k <= Math.floor((maxX + 180) / 360); k++) {
    const lo = -180 + 360 * k;
    const clipped = clipBand(clipBand(unwrapped, lo, 1), lo + 360, -1);
    if (clipped.length >= 3) pieces.push(clipped.map(([x, y]) => [x - 360 * k, y]));
  }
  return pieces;
}

// Sutherland-Hodgman against the half plane side * (x - edge) >= 0.
function clipBand(ring, edge, side) {
  const out = [];
  for (let i = 0; i < ring.length; i++) {
    const a = ring[i];
    const b = ring[(i + 1) % ring.length];
    const ina = side * (a[0] - edge) >= 0;
    const inb = side * (b[0] - edge) >= 0;
    if (ina) out.push(a);
    if (ina !== inb) {
      const t = (edge - a[0]) / (b[0] - a[0]);
      out.push([edge, a[1] + t * (b[1] - a[1])]);
    }
  }
  return out;
}

// Cuts a ring in two along the chord between the vertices nearest a and b.
export function splitRing(ring, a, b) {
  const ia = nearestIndex(ring, a);
  const ib = nearestIndex(ring, b);
  const [i, j] = ia < ib ? [ia, ib] : [ib, ia];
  return [ring.slice(i, j + 1), [...ring.slice(j), ...ring.slice(0, i + 1)]];
}

export function nearestIndex(ring, [x, y]) {
  let best = 0;
  for (let i = 1; i < ring.length; i++) {
    if (Math.hypot(ring[i][0] - x, ring[i][1] - y) < Math.hypot(ring[best][0] - x, ring[best][1] - y)) best = i;
  }
  return best;
}

export function rotate(ring, start) {
  return [...ring.slice(start), ...ring.slice(0, start)];
}

// Visvalingam-Whyatt: drops the vertex whose triangle with its neighbours has the least area
// until `target` vertices remain. Vertices whose index is in `keep` are never dropped.
export function simplify(ring, target, keep = new Set()) {
  const pts = ring.map((p, i) => ({ p, i, alive: true }));
  let alive = pts.length;
  const prev = (k) => {
    do k = (k - 1 + pts.length) % pts.length;
    while (!pts[k].alive);
    return k;
  };
  const next = (k) => {
    do k = (k + 1) % pts.length;
    while (!pts[k].alive);
    return k;
  };
  const weight = (k) => {
    const [ax, ay] = pts[prev(k)].p;
    const [bx, by] = pts[k].p;
    const [cx, cy] = pts[next(k)].p;
    return Math.abs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
  };
  while (alive > target) {
    let victim = -1;
    let least = Infinity;
    for (let k = 0; k < pts.length; k++) {
      if (!pts[k].alive || keep.has(pts[k].i)) continue;
      const w = weight(k);
      if (w < least) {
        least = w;
        victim = k;
      }
    }
    if (victim < 0) throw new Error(`cannot reduce ${ring.length} vertices to ${target}`);
    pts[victim].alive = false;
    alive--;
  }
  return pts.filter((q) => q.alive).map((q) => q.p);
}
