// Builds the map's coastline table from Natural Earth's 1:110m land (public domain, through the
// world-atlas package) plus a few inland waters digitised from known coordinates. Usage:
//   node generate.mjs OUTPUT.cpp
import { createRequire } from "module";
import { readFileSync, writeFileSync } from "fs";
import { feature } from "topojson-client";
import {
  signedArea,
  containsPoint,
  boundaryDistance,
  cutAtAntimeridian,
  splitRing,
  nearestIndex,
  rotate,
  simplify,
} from "./geometry.mjs";
import { forEachViewSize, colourBefore, lastVertexWorks, project, intendedColour } from "./pixelcheck.mjs";
import { OUTLINES, ISLAND_COUNT, ISLAND_NAMES } from "./outlines.mjs";

const require = createRequire(import.meta.url);
const topo = JSON.parse(readFileSync(require.resolve("world-atlas/land-110m.json"), "utf8"));
const land = feature(topo, topo.objects.land);

// Outer rings (without GeoJSON's repeated closing vertex), cut at the 180th meridian.
const rings = [];
let caspian = null;
let antarctica = null;
for (const f of land.features) {
  const polys = f.geometry.type === "Polygon" ? [f.geometry.coordinates] : f.geometry.coordinates;
  for (const [outer, ...holes] of polys) {
    // Antarctica's ring winds round the pole instead of crossing the meridian and back.
    if (outer.some(([, y]) => y < -85)) antarctica = outer.slice(0, -1);
    else rings.push(...cutAtAntimeridian(outer.slice(0, -1)));
    for (const hole of holes) if (containsPoint(hole, [51, 42])) caspian = hole.slice(0, -1);
  }
}

const taken = new Set();
function ringAt(point) {
  const hits = rings.filter((r) => !taken.has(r) && containsPoint(r, point));
  if (hits.length === 0) throw new Error(`no land at ${point}`);
  hits.sort((a, b) => Math.abs(signedArea(a)) - Math.abs(signedArea(b)));
  taken.add(hits[0]);
  return hits[0];
}
const offCut = (ring) => ring.filter(([x]) => Math.abs(x) !== 180);

// The Americas and Afro-Eurasia come as one ring each: part them at Panama and at Suez.
const [americaA, americaB] = splitRing(ringAt([-100, 40]), [-77.37, 8.67], [-77.89, 7.22]);
const [northAmerica, southAmerica] = containsPoint(americaA, [-100, 40]) ? [americaA, americaB] : [americaB, americaA];
const [oldWorldA, oldWorldB] = splitRing(ringAt([20, 10]), [32.3, 31.26], [32.55, 29.97]);
const [africa, eurasia] = containsPoint(oldWorldA, [20, 10]) ? [oldWorldA, oldWorldB] : [oldWorldB, oldWorldA];

const sources = {
  northAmerica,
  southAmerica,
  africa,
  // Walked from the Arctic coast at 180 degrees westward, ending on the Bering Sea coast.
  eurasia: offCut(eurasia).reverse(),
  asiaEast: offCut(ringAt([-175, 67])),
  antarctica,
  caspian,
};

// Named land pieces are taken before the islands are chosen from what is left.
for (const def of OUTLINES) if (def.at) def.ring = ringAt(def.at);

function sourceRing(def) {
  if (def.ring) return def.ring;
  if (def.points) return def.points;
  return sources[def.source];
}

// Antarctica becomes one outline from -179 to 179 degrees, closed along the pole's row.
function antarcticaOutline(def, ring) {
  const start = ring.reduce((best, p, i) => (p[0] < ring[best][0] ? i : best), 0);
  const coast = rotate(ring, start).filter(([x]) => x > -179 && x < 179);
  const points = [[-179, -90], [-179, def.second[1] / 100], ...coast, [179, -90]];
  return simplify(points, def.count, new Set([0, 1, points.length - 1]));
}

const toHundredths = (ring) => ring.map(([x, y]) => [Math.round(x * 100), Math.round(y * 100)]);

// Brings the outline onto the extents the table must have: vertices beyond them are clamped,
// and the extreme vertices moved onto them.
function snapExtents(points, def) {
  const snap = (axis, range) => {
    if (!range) return;
    for (const p of points) p[axis] = Math.min(range[1], Math.max(range[0], p[axis]));
    const vals = points.map((p) => p[axis]);
    points[vals.indexOf(Math.min(...vals))][axis] = range[0];
    points[vals.indexOf(Math.max(...vals))][axis] = range[1];
  };
  snap(0, def.lon);
  snap(1, def.lat);
}

function build(def) {
  const distinct = def.closed ? def.count - 1 : def.count;
  let ring = sourceRing(def);
  let points;
  if (def.source === "antarctica") {
    points = toHundredths(antarcticaOutline(def, ring));
  } else {
    const keep = new Set();
    if (def.first) {
      ring = rotate(ring, nearestIndex(ring, def.first.map((v) => v / 100)));
      if (def.last) {
        // Runs from the first vertex to the last; what lies beyond is cut-line filler.
        ring = ring.slice(0, nearestIndex(ring, def.last.map((v) => v / 100)) + 1);
        keep.add(ring.length - 1);
      }
      keep.add(0);
    }
    points = toHundredths(ring.length === distinct ? ring : simplify(ring, distinct, keep));
    if (def.first) points[0] = def.first.slice();
    if (def.last) points[points.length - 1] = def.last.slice();
  }
  snapExtents(points, def);
  if (def.closed) points.push(points[0].slice());
  if (points.length !== def.count) throw new Error(`${def.name}: ${points.length} vertices, not ${def.count}`);
  return points;
}

// Islands: the largest remaining land pieces, away from the 180th meridian.
const islandPool = rings
  .filter((r) => !taken.has(r) && r.every(([x]) => Math.abs(x) < 180))
  .sort((a, b) => Math.abs(signedArea(b)) - Math.abs(signedArea(a)));

const islandSlots = OUTLINES.map((d, i) => (d.island ? i : -1)).filter((i) => i >= 0);
if (islandSlots.length !== ISLAND_COUNT) throw new Error("island slots miscounted");

// The largest island gets the longest free count.
function assignIslands(pool) {
  const bySize = [...islandSlots].sort((a, b) => OUTLINES[b].count - OUTLINES[a].count || a - b);
  const defs = OUTLINES.map((d) => ({ ...d }));
  bySize.forEach((slot, rank) => {
    const known = ISLAND_NAMES.find(([, lon, lat]) => containsPoint(pool[rank], [lon, lat]));
    defs[slot] = { ...defs[slot], ring: pool[rank], name: known ? known[0] : "island" };
  });
  return defs;
}

// Chooses each free outline's last vertex: one that reads the right colour at every view
// size, as far as possible from other outlines' coasts; islands that have none are replaced.
function arrange(pool) {
  const defs = assignIslands(pool);
  const outlines = defs.map((d) => ({ def: d, water: !!d.water, points: build(d) }));
  const failures = outlines.map((o) => new Array(o.points.length).fill(0));
  const free = (d) => !d.first && !d.last;
  forEachViewSize(outlines, (pr, projected) => {
    outlines.forEach((o, k) => {
      if (!free(o.def)) return;
      o.points.forEach((p, v) => {
        if (!lastVertexWorks(o, colourBefore(outlines, projected, k, pr, project(pr, p)))) failures[k][v]++;
      });
    });
  }, 5);
  const rejected = [];
  outlines.forEach((o, k) => {
    const d = o.def;
    if (!free(d)) return;
    const others = outlines.filter((q, j) => j !== k && !q.water && intendedColour(q) !== "polar");
    const candidates = o.points
      .map((p, v) => ({ v, score: failures[k][v] === 0 ? margin(o, p, others) : -Infinity }))
      .sort((a, b) => b.score - a.score);
    if (candidates[0].score === -Infinity) {
      if (d.island) rejected.push(d.ring);
      else throw new Error(`${d.name}: no vertex works as the last one`);
      return;
    }
    const v = candidates[0].v;
    if (d.closed) {
      const body = o.points.slice(0, -1);
      const r = rotate(body, v);
      o.points = [...r, r[0]];
    } else {
      o.points = rotate(o.points, (v + 1) % o.points.length);
    }
  });
  return { outlines, rejected };
}

function margin(o, p, others) {
  const pt = p.map((v) => v / 100);
  if (o.water) {
    const host = others.find((q) => containsPoint(q.points.map((x) => x.map((v) => v / 100)), pt));
    return host ? boundaryDistance(host.points.map((x) => x.map((v) => v / 100)), pt) : -Infinity;
  }
  let best = Infinity;
  for (const q of others) {
    const ring = q.points.map((x) => x.map((v) => v / 100));
    if (containsPoint(ring, pt)) return -Infinity;
    best = Math.min(best, boundaryDistance(ring, pt));
  }
  return best;
}


function formatTable(outlines) {
  const lines = [];
  outlines.forEach((o, k) => {
    lines.push(`    // ${k + 1}: ${o.def.name}`);
    for (let i = 0; i < o.points.length; i += 6) {
      lines.push("    " + o.points.slice(i, i + 6).map(([x, y]) => `${x}, ${y},`).join(" "));
    }
  });
  const counts = outlines.map((o) => o.points.length);
  return `// Generated by tools/coastline from Natural Earth's 1:110m land (public domain) and inland
// waters digitised from known coordinates. Edit the generator, not this file.
#include "map/coastline.h"

const int16_t CoastlinePoints[CoastlineVertexCount * 2] = {
${lines.join("\n")}
};

const int16_t CoastlineCounts[CoastlineOutlineCount] = {
${counts.map((n, i) => (i % 10 === 0 ? "    " : "") + n + ",").join(" ").replace(/, (?=\s{4})/g, ",\n")}
};
`;
}

let pool = islandPool;
let result;
for (;;) {
  result = arrange(pool);
  if (result.rejected.length === 0) break;
  console.error(`replacing ${result.rejected.length} islands whose coasts sit too close to other land`);
  pool = pool.filter((r) => !result.rejected.includes(r));
}

// Whole check at every size, as the map's test does it.
let bad = 0;
forEachViewSize(result.outlines, (pr, projected) => {
  result.outlines.forEach((o, k) => {
    const last = project(pr, o.points[o.points.length - 1]);
    if (!lastVertexWorks(o, colourBefore(result.outlines, projected, k, pr, last))) {
      if (bad++ < 20) console.error(`outline ${k + 1} (${o.def.name}) reads wrong at ${pr.width}x${pr.height}`);
    }
  });
});
if (bad) throw new Error(`${bad} wrong readings`);
const total = result.outlines.reduce((n, o) => n + o.points.length, 0);
if (total !== 992) throw new Error(`${total} vertices`);
writeFileSync(process.argv[2], formatTable(result.outlines));
console.error(`wrote ${result.outlines.length} outlines, ${total} vertices`);
