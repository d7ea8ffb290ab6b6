// Measures the clock's ephemeris against astronomy-engine, an independent one, and prints three
// tables that can be pasted as they are into the manual page (between .nf and .fi) or a note:
//   1. sunrise and sunset of random places and local dates, 1970-2037, by latitude band;
//   2. the sun's apparent place, sidereal time and the equation of time over the program's years;
//   3. how far beyond those years the sun and sidereal time stay within 1' and 2 s, by century.
// Usage: node measure.mjs [--cases N] [--program PATH] [--library PATH] [--seed N] [--tables 1,2,3]
// The cases depend only on the seed and N, so two runs (before and after a change) compare alike.
import { spawnSync } from "child_process";
import { mkdtempSync, rmSync, readFileSync } from "fs";
import { tmpdir } from "os";
import { dirname, join, resolve } from "path";
import { fileURLToPath } from "url";
import * as Astronomy from "astronomy-engine";

const here = dirname(fileURLToPath(import.meta.url));
const repository = resolve(here, "../..");
const engineVersion = JSON.parse(readFileSync(join(here, "node_modules/astronomy-engine/package.json"), "utf8")).version;

// The seed of the random cases. Unit tests draw no cases from it (they keep their own tables), so
// these cases stay held out; a test that ever wants random cases takes another seed.
const DefaultSeed = 20290429;

// The program's threshold: the sun's centre at this altitude, refraction and semidiameter included.
const EventAltitude = -0.915;

const MillisecondsPerDay = 86400000;
const J2000 = 2451545.0; // astronomy-engine counts days from here
const UnixEpochJulianDay = 2440587.5;

function usage(message) {
  if (message) console.error(`measure.mjs: ${message}`);
  console.error(
    "usage: node measure.mjs [--cases N] [--program PATH] [--library PATH] [--seed N] [--tables 1,2,3]\n" +
      "  --cases N       random cases of tables 1 and 2 (default 3000)\n" +
      "  --program PATH  the lumivane binary (default build/default/bin/lumivane of this checkout)\n" +
      "  --library PATH  its ephemeris library, for table 3 (default ephemeris/liblumivane_ephemeris.a\n" +
      "                  of the program's build folder)\n" +
      `  --seed N        seed of the random cases (default ${DefaultSeed})\n` +
      "  --tables LIST   which tables to print (default 1,2,3)",
  );
  process.exit(2);
}

function parseOptions(argv) {
  const options = {
    cases: 3000,
    program: join(repository, "build/default/bin/lumivane"),
    library: null,
    seed: DefaultSeed,
    tables: new Set([1, 2, 3]),
  };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (name === "--help" || name === "-h") usage();
    if (value === undefined) usage(`${name} needs a value`);
    if (name === "--cases" || name === "--seed") {
      const n = Number(value);
      if (!Number.isInteger(n) || n < (name === "--cases" ? 1 : 0)) usage(`${name} ${value}: expected a whole number`);
      options[name.slice(2)] = n;
    } else if (name === "--program" || name === "--library") {
      options[name.slice(2)] = resolve(value);
    } else if (name === "--tables") {
      options.tables = new Set(value.split(",").map(Number));
      if ([...options.tables].some((t) => ![1, 2, 3].includes(t))) usage(`--tables ${value}: expected 1, 2 or 3`);
    } else {
      usage(`unknown option ${name}`);
    }
  }
  options.library ??= resolve(dirname(options.program), "../ephemeris/liblumivane_ephemeris.a");
  return options;
}

// mulberry32: small, fast and the same on every machine.
function randomSource(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// ---- statistics and layout ----

// Nearest-rank percentile of sorted values.
function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(p * sorted.length) - 1))];
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { n: sorted.length, median: percentile(sorted, 0.5), p95: percentile(sorted, 0.95), max: sorted.at(-1) ?? NaN };
}

function fixed(value, digits) {
  return Number.isFinite(value) ? value.toFixed(digits) : "-";
}

// Rows of cells, first column left-aligned, the rest right-aligned.
function table(rows) {
  const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => String(r[c]).length)));
  return rows
    .map((r) => r.map((cell, c) => (c === 0 ? String(cell).padEnd(widths[c]) : String(cell).padStart(widths[c]))).join("  "))
    .map((line) => line.trimEnd())
    .join("\n");
}

// Words filled into lines of at most 78 characters, as a manual page shows them.
function paragraph(...sentences) {
  const lines = [""];
  for (const word of sentences.join(" ").split(" ").filter(Boolean)) {
    const last = lines.at(-1);
    if (last && last.length + 1 + word.length > 78) lines.push(word);
    else lines[lines.length - 1] = last ? `${last} ${word}` : word;
  }
  return lines.join("\n");
}

function pad2(n) {
  return String(n).padStart(2, "0");
}

// A local clock time as the program reads it; the Date's UTC fields carry the local fields.
function localText(localMilliseconds) {
  const d = new Date(localMilliseconds);
  return `${d.getUTCFullYear()}-${pad2(d.getUTCMonth() + 1)}-${pad2(d.getUTCDate())}T${pad2(d.getUTCHours())}:${pad2(
    d.getUTCMinutes(),
  )}:${pad2(d.getUTCSeconds())}`;
}

function clockText(hours) {
  if (!Number.isFinite(hours)) return "--:--:--";
  const s = Math.round(hours * 3600);
  const sign = s < 0 ? "-" : "";
  const a = Math.abs(s);
  return `${sign}${pad2(Math.floor(a / 3600))}:${pad2(Math.floor(a / 60) % 60)}:${pad2(a % 60)}`;
}

// ---- the program ----

// Runs `sun --stdin` on the lines; gives one parsed answer or null (refused line) per line.
function runProgram(program, lines) {
  const run = spawnSync(program, ["sun", "--stdin"], {
    input: lines.join("\n") + "\n",
    maxBuffer: 1 << 30,
    encoding: "utf8",
  });
  if (run.error) throw new Error(`cannot run ${program}: ${run.error.message}`);
  const refused = new Set();
  for (const m of run.stderr.matchAll(/^lumivane sun: line (\d+):/gm)) refused.add(Number(m[1]) - 1);
  if (run.status !== 0 && run.status !== 2) throw new Error(`${program} sun --stdin exited ${run.status}: ${run.stderr}`);
  const answers = run.stdout.split("\n").filter((l) => l !== "").map((l) => JSON.parse(l));
  if (answers.length + refused.size !== lines.length)
    throw new Error(`${program} answered ${answers.length} of ${lines.length} lines, refused ${refused.size}`);
  let next = 0;
  return lines.map((_, i) => (refused.has(i) ? null : answers[next++]));
}

// The span of years whose local times `sun --stdin` accepts, probed within 1000-2999.
function programYears(program) {
  const years = Array.from({ length: 2000 }, (_, i) => 1000 + i);
  const answers = runProgram(program, years.flatMap((y) => [`${y}-01-01T00:00:00 0 0 0 0`, `${y}-12-31T23:59:59 0 0 0 0`]));
  const accepted = years.filter((_, i) => answers[2 * i] && answers[2 * i + 1]);
  if (accepted.length === 0) throw new Error(`${program} accepts no year from 1000 to 2999`);
  return { first: accepted[0], last: accepted.at(-1) };
}

// ---- random places and moments ----

// A place with a zone as people keep it: mostly the rounded longitude / 15, often an hour ahead
// (as much of Europe, China and Argentina), sometimes behind or half an hour off (India,
// Newfoundland). Kept within -12 to +12, the zones every version of the program accepts.
function randomPlace(random, latitudeLimit) {
  const longitude = Math.round((random() * 360 - 180) * 1e4) / 1e4;
  const latitude = Math.round((random() * 2 - 1) * latitudeLimit * 1e4) / 1e4;
  const r = random();
  const shift = r < 0.6 ? 0 : r < 0.8 ? 1 : r < 0.9 ? -1 : r < 0.95 ? 0.5 : -0.5;
  const zone = Math.max(-12, Math.min(12, Math.round(longitude / 15) + shift));
  const dst = random() < 0.3 ? 1 : 0;
  return { longitude, latitude, zone, dst };
}

// A whole second of local clock time between the starts of two years, as milliseconds whose UTC
// fields are the local fields.
function randomLocalMoment(random, firstYear, lastYear) {
  const from = Date.UTC(firstYear, 0, 1) / 1000;
  const to = Date.UTC(lastYear + 1, 0, 1) / 1000;
  return (from + Math.floor(random() * (to - from))) * 1000;
}

function caseLine(local, place) {
  return `${localText(local)} ${place.longitude} ${place.latitude} ${place.zone} ${place.dst}`;
}

// Random cases run through the program: the answered ones and how many it refused.
function programCases(options, seed, latitudeLimit, firstYear, lastYear) {
  const random = randomSource(seed);
  const cases = Array.from({ length: options.cases }, () => {
    const place = randomPlace(random, latitudeLimit);
    return { place, local: randomLocalMoment(random, firstYear, lastYear) };
  });
  const answers = runProgram(options.program, cases.map((c) => caseLine(c.local, c.place)));
  const answered = cases.map((c, i) => ({ ...c, answer: answers[i] })).filter((c) => c.answer);
  return { answered, refused: cases.length - answered.length };
}

// Universal Time of a local clock time, as a Date's milliseconds.
function universalOf(local, place) {
  return local - (place.zone + place.dst) * 3600000;
}

// ---- astronomy-engine ----

function astroTimeOfJulianDay(julianDay) {
  return Astronomy.MakeTime(julianDay - J2000); // a number is read as Universal days from J2000
}

// The sun's geocentric apparent right ascension (hours) and declination (degrees), true equator
// and equinox of date, light time and aberration included: what the program's figures stand for.
function apparentSun(time) {
  const j2000 = Astronomy.GeoVector(Astronomy.Body.Sun, time, true);
  const ofDate = Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), j2000);
  return Astronomy.EquatorFromVector(ofDate);
}

// Greenwich mean sidereal time in hours: astronomy-engine's SiderealTime is apparent, so take
// off its equation of the equinoxes (e_tilt().ee, in seconds of time).
function meanSidereal(time) {
  return wrap24(Astronomy.SiderealTime(time) - Astronomy.e_tilt(time).ee / 3600);
}

function wrap24(hours) {
  return ((hours % 24) + 24) % 24;
}

// a - b for angles on a circle of the given size, from -size/2 to size/2.
function circularDifference(a, b, size) {
  let d = (a - b) % size;
  if (d > size / 2) d -= size;
  if (d < -size / 2) d += size;
  return d;
}

// The sun's topocentric altitude without refraction, in degrees.
function sunAltitude(time, observer) {
  const eq = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
  return Astronomy.Horizon(time, observer, eq.ra, eq.dec).altitude;
}

// Every crossing of the threshold by the sun's centre inside [start, start + 1 day), in order
// of time, as { direction: +1 rise / -1 set, ut: days from J2000 }. The altitude is astronomy-
// engine's topocentric one without refraction: the program's search puts the event at a
// geocentric zenith distance of 90.915 degrees less the solar parallax, which is the same
// topocentric altitude of -0.915 degrees to within a hundred-thousandth of a degree.
function crossingsOfDay(observer, start) {
  const end = start.ut + 1;
  const events = [];
  for (const direction of [+1, -1]) {
    let from = start;
    for (;;) {
      const left = end - from.ut;
      if (left <= 0) break;
      const found = Astronomy.SearchAltitude(Astronomy.Body.Sun, observer, direction, from, left, EventAltitude);
      if (!found || found.ut >= end) break;
      events.push({ direction, ut: found.ut });
      from = found.AddDays(1 / 1440); // a minute on: the sun cannot cross the same way again so soon
    }
  }
  return events.sort((a, b) => a.ut - b.ut);
}

// ---- table 1: sunrise and sunset ----

const LatitudeBands = [
  { name: "below 60", holds: (a) => a < 60 },
  { name: "60 to 66.6", holds: (a) => a >= 60 && a < 66.6 },
  { name: "beyond 66.6", holds: (a) => a >= 66.6 },
];

// What the program says of a day: its events field names polar day and night.
function programDayKind(answer) {
  return answer.events ?? "normal";
}

function sunriseSunsetTable(options) {
  const { answered, refused } = programCases(options, options.seed, 80, 1970, 2037);

  const bands = LatitudeBands.map((b) => ({ ...b, cases: 0, errors: [], worst: null }));
  const programKinds = new Set();
  const crossTable = new Map(); // reference kind -> program kind -> count
  let polarAgreed = 0;
  let doubleDays = 0;
  const oneEventExamples = [];
  let eventsWithoutTime = 0;
  let timesWithoutEvent = 0;
  let acrossMidnight = 0;

  for (const c of answered) {
    const { place, answer } = c;
    const observer = new Astronomy.Observer(place.latitude, place.longitude, 0);
    // The observer's local calendar date, local midnight to local midnight in the zone given.
    const midnight = Math.floor(c.local / MillisecondsPerDay) * MillisecondsPerDay;
    const start = Astronomy.MakeTime(new Date(universalOf(midnight, place)));
    const crossings = crossingsOfDay(observer, start);
    const rise = crossings.find((e) => e.direction > 0);
    const set = crossings.find((e) => e.direction < 0);
    if (crossings.filter((e) => e.direction > 0).length > 1 || crossings.filter((e) => e.direction < 0).length > 1)
      doubleDays++;
    const referenceKind =
      rise && set
        ? "rise and set"
        : rise
          ? "rise only"
          : set
            ? "set only"
            : sunAltitude(start, observer) > EventAltitude
              ? "polar day"
              : "polar night";

    const programKind = programDayKind(answer);
    programKinds.add(programKind);
    const row = crossTable.get(referenceKind) ?? new Map();
    row.set(programKind, (row.get(programKind) ?? 0) + 1);
    crossTable.set(referenceKind, row);
    const referencePolar = referenceKind === "polar day" ? "polarDay" : referenceKind === "polar night" ? "polarNight" : "";
    const programPolar = programKind === "polarDay" || programKind === "polarNight" ? programKind : "";
    if (referencePolar === programPolar) polarAgreed++;

    // Hours of the local day, as the program's sunriseHours and sunsetHours count them.
    const localHours = (e) => (e ? (e.ut - start.ut) * 24 : NaN);
    const band = bands.find((b) => b.holds(Math.abs(place.latitude)));
    band.cases++;
    for (const [name, event, programHours] of [
      ["rise", rise, answer.sunriseHours],
      ["set", set, answer.sunsetHours],
    ]) {
      const programGivesTime = !programPolar && Number.isFinite(programHours) && programHours >= 0;
      if (event && !programGivesTime) eventsWithoutTime++;
      if (!event && programGivesTime) timesWithoutEvent++;
      if (!event || !programGivesTime) continue;
      // Read as clock times, across midnight: a time more than 12 hours away is the event of a
      // neighbouring day shown on this one, and is counted on its own as well.
      const difference = programHours - localHours(event);
      if (Math.abs(difference) > 12) acrossMidnight++;
      const error = Math.abs(circularDifference(difference, 0, 24)) * 3600;
      band.errors.push(error);
      if (!band.worst || error > band.worst.error)
        band.worst = { error, name, line: caseLine(c.local, place), program: programHours, reference: localHours(event) };
    }
    if ((referenceKind === "rise only" || referenceKind === "set only") && oneEventExamples.length < 5)
      oneEventExamples.push(
        `${caseLine(c.local, place)}: reference ${referenceKind}, rise ${clockText(localHours(rise))} ` +
          `set ${clockText(localHours(set))}; program ${programKind}, rise ${clockText(answer.sunriseHours)} ` +
          `set ${clockText(answer.sunsetHours)}`,
      );
  }

  const counted = answered.length;
  const all = { name: "all", cases: counted, errors: bands.flatMap((b) => b.errors) };
  const out = [];
  out.push(
    paragraph(
      `Sunrise and sunset, ${options.cases} random places and local dates 1970-2037`,
      `(seed ${options.seed}), against astronomy-engine ${engineVersion}: the first rise and the first`,
      `set of the local calendar date, sun's centre at ${EventAltitude} deg (topocentric, no`,
      `refraction). |program-reference| in seconds, rises and sets together, as clock`,
      `times (mod 24 h):`,
    ),
    "",
    table([
      ["latitude", "cases", "events", "median", "95th pct", "max"],
      ...[...bands, all].map((b) => {
        const s = summary(b.errors);
        return [b.name, b.cases, s.n, fixed(s.median, 1), fixed(s.p95, 1), fixed(s.max, 1)];
      }),
    ]),
    "",
  );
  const pct = (100 * polarAgreed) / Math.max(1, counted);
  out.push(
    paragraph(
      `Polar day or night called the same: ${polarAgreed} of ${counted} cases (${pct.toFixed(2)} %).`,
      refused ? `Cases the program refused: ${refused}.` : "",
      `Reference events for which the program shows no time: ${eventsWithoutTime}; program times where the`,
      `reference has no such event in the day: ${timesWithoutEvent}. Times on the other side of`,
      `midnight from the reference (more than 12 hours off as numbers): ${acrossMidnight}.`,
      `Days with a second rise or set: ${doubleDays}.`,
    ),
    "",
    "Days by the reference (rows) and the program's events field (columns):",
    "",
  );
  const kinds = ["normal", "polarDay", "polarNight", ...[...programKinds].filter((k) => !["normal", "polarDay", "polarNight"].includes(k))];
  out.push(
    table([
      ["reference", ...kinds],
      ...["rise and set", "rise only", "set only", "polar day", "polar night"].map((r) => [
        r,
        ...kinds.map((k) => crossTable.get(r)?.get(k) ?? 0),
      ]),
    ]),
  );
  out.push("", "Worst case of each band (program, reference, local clock time):");
  for (const b of bands)
    if (b.worst)
      out.push(
        `  ${b.name}: ${b.worst.line}: ${b.worst.name} ${clockText(b.worst.program)}, ${clockText(b.worst.reference)}`,
      );
  if (oneEventExamples.length) {
    out.push("Days with one event only (first few):");
    for (const e of oneEventExamples) out.push(`  ${e}`);
  }
  return out.join("\n");
}

// ---- table 2: the sun's place and the time scales over the program's years ----

function positionTable(options, years) {
  const { answered, refused } = programCases(options, options.seed + 1, 90, years.first, years.last);
  const errors = { ra: [], dec: [], gmst: [], gast: [], eot: [], julianDay: [] };
  for (const { place, local, answer: a } of answered) {
    // The same Universal instant for both, from the case's local time and zone.
    const julianDay = universalOf(local, place) / MillisecondsPerDay + UnixEpochJulianDay;
    const time = astroTimeOfJulianDay(julianDay);
    const sun = apparentSun(time);
    const gast = Astronomy.SiderealTime(time);
    const gmst = meanSidereal(time);
    const universalHours = wrap24((julianDay - 0.5) * 24);
    // Apparent minus mean solar time: the sun's Greenwich hour angle + 12 h, less Universal Time.
    const equationOfTime = circularDifference(gast - sun.ra + 12, universalHours, 24) * 60;
    errors.julianDay.push(Math.abs(a.julianDay - julianDay) * 86400);
    errors.ra.push(Math.abs(circularDifference(a.rightAscension, sun.ra * 15, 360)) * 60);
    errors.dec.push(Math.abs(a.declination - sun.dec) * 60);
    errors.gmst.push(Math.abs(circularDifference(a.greenwichSiderealHours, gmst, 24)) * 3600);
    errors.gast.push(Math.abs(circularDifference(a.greenwichSiderealHours, gast, 24)) * 3600);
    errors.eot.push(Math.abs(a.equationOfTime - equationOfTime) * 60);
  }
  const row = (name, unit, values, digits) => {
    const s = summary(values);
    return [name, unit, fixed(s.median, digits), fixed(s.p95, digits), fixed(s.max, digits)];
  };
  const out = [
    paragraph(
      `The sun and the time scales, ${options.cases} random moments ${years.first}-${years.last} (the years`,
      `the program computes; seed ${options.seed + 1}), against astronomy-engine ${engineVersion} at the`,
      `same Universal instant. Geocentric apparent place, true equator and equinox of date;`,
      `|program-reference|:`,
    ),
    "",
    table([
      ["quantity", "unit", "median", "95th pct", "worst"],
      row("right ascension", "arcmin", errors.ra, 3),
      row("declination", "arcmin", errors.dec, 3),
      row("Greenwich mean sidereal time", "s of time", errors.gmst, 3),
      row("  the same, against apparent", "s of time", errors.gast, 3),
      row("equation of time", "s of time", errors.eot, 2),
    ]),
    "",
    paragraph(
      "Right ascension as an arc along the equator, not scaled by cos(declination).",
      "The program's sidereal time is mean (IAU 1982); the second row shows the equation of",
      "the equinoxes it leaves out. Universal Time is taken as the time scale of both.",
      "The program's julianDay against the case's own local-to-Universal conversion:",
      `worst ${fixed(Math.max(...errors.julianDay), 3)} s.`,
      refused ? `Cases the program refused: ${refused}.` : "",
    ),
  ];
  return out.join("\n");
}

// ---- table 3: the span of years over which the sun and sidereal time stay accurate ----

const RightAscensionLimit = 1; // arcminutes
const DeclinationLimit = 1; // arcminutes
const SiderealLimit = 2; // seconds of time
const StepDays = 10.3; // every ten days, the time of day moving on by 7.2 hours each step

// Builds the small driver against the ephemeris library and runs it on the Julian Days.
function driverAnswers(options, julianDays) {
  const folder = mkdtempSync(join(tmpdir(), "lumivane-accuracy-"));
  try {
    const driver = join(folder, "sun_at_julian_day");
    const build = spawnSync(
      process.env.CXX ?? "c++",
      ["-std=c++20", "-O2", `-I${repository}`, join(here, "sun_at_julian_day.cpp"), options.library, "-o", driver],
      { encoding: "utf8" },
    );
    if (build.error || build.status !== 0)
      throw new Error(`cannot build the driver against ${options.library}: ${build.error?.message ?? build.stderr}`);
    const run = spawnSync(driver, [], {
      input: julianDays.map((j) => j.toFixed(9)).join("\n") + "\n",
      maxBuffer: 1 << 30,
      encoding: "utf8",
    });
    if (run.status !== 0) throw new Error(`the driver failed: ${run.stderr}`);
    return run.stdout
      .trim()
      .split("\n")
      .map((l) => {
        const [julianDay, rightAscension, declination, sidereal] = l.split(" ").map(Number);
        return { julianDay, rightAscension, declination, sidereal };
      });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function centuryTable(options, years) {
  const firstCentury = 1000;
  const lastCentury = 2900;
  const startJulianDay = Date.UTC(firstCentury, 0, 1) / MillisecondsPerDay + UnixEpochJulianDay;
  const endJulianDay = Date.UTC(lastCentury + 100, 0, 1) / MillisecondsPerDay + UnixEpochJulianDay;
  const julianDays = [];
  for (let j = startJulianDay; j < endJulianDay; j += StepDays) julianDays.push(j);
  const answers = driverAnswers(options, julianDays);

  const centuries = new Map();
  for (const a of answers) {
    // Both at the same Universal instant, what a user sees: the program takes its Julian Day for
    // the time scale of its formulas (strictly Ephemeris Time), astronomy-engine adds its own
    // Delta T, measured to today and extrapolated beyond, so the errors far from today are
    // largely Delta T's.
    const time = astroTimeOfJulianDay(a.julianDay);
    const sun = apparentSun(time);
    const year = new Date((a.julianDay - UnixEpochJulianDay) * MillisecondsPerDay).getUTCFullYear();
    const century = Math.floor(year / 100) * 100;
    const c = centuries.get(century) ?? { ra: 0, raSameScale: 0, dec: 0, sidereal: 0, deltaT: 0 };
    c.ra = Math.max(c.ra, Math.abs(circularDifference(a.rightAscension, sun.ra * 15, 360)) * 60);
    // The same with the program's Julian Day read as Terrestrial Time: the formulas' own drift.
    const sameScale = apparentSun(Astronomy.AstroTime.FromTerrestrialTime(a.julianDay - J2000));
    c.raSameScale = Math.max(c.raSameScale, Math.abs(circularDifference(a.rightAscension, sameScale.ra * 15, 360)) * 60);
    c.dec = Math.max(c.dec, Math.abs(a.declination - sun.dec) * 60);
    c.sidereal = Math.max(c.sidereal, Math.abs(circularDifference(a.sidereal, meanSidereal(time), 24)) * 3600);
    if (year % 100 === 50 && !c.deltaT) c.deltaT = (time.tt - time.ut) * 86400;
    centuries.set(century, c);
  }
  const within = (c) => c.ra <= RightAscensionLimit && c.dec <= DeclinationLimit && c.sidereal <= SiderealLimit;
  const keys = [...centuries.keys()].sort((a, b) => a - b);
  // The run of good centuries around the present range.
  const home = Math.floor(years.first / 100) * 100;
  let from = home;
  let to = home;
  const good = (k) => centuries.has(k) && within(centuries.get(k));
  if (good(home)) {
    while (good(from - 100)) from -= 100;
    while (good(to + 100)) to += 100;
  }
  const out = [
    paragraph(
      `The sun and sidereal time from ${firstCentury} to ${lastCentury + 99}, every ${StepDays} days`,
      `(${julianDays.length} instants), against astronomy-engine ${engineVersion} at the same Universal`,
      "instant; worst |program-reference| by century, and astronomy-engine's Delta T in",
      "the century's middle year (measured to the present, extrapolated beyond: by 2200",
      `uncertain by minutes). "RA at TT" reads the program's Julian Day as Terrestrial`,
      "Time instead: the part of the error that is not Delta T's.",
    ),
    "",
    table([
      ["century", "RA arcmin", "Dec arcmin", "GMST s", "Delta T s", "RA at TT", `within ${RightAscensionLimit}', ${SiderealLimit} s`],
      ...keys.map((k) => {
        const c = centuries.get(k);
        const cells = [c.ra, c.dec, c.sidereal].map((v) => fixed(v, 3));
        return [`${k}-${k + 99}`, ...cells, fixed(c.deltaT, 0), fixed(c.raSameScale, 3), within(c) ? "yes" : "no"];
      }),
    ]),
    "",
    good(home)
      ? paragraph(
          `Whole centuries within ${RightAscensionLimit}' in RA and Dec and ${SiderealLimit} s in GMST, around`,
          `today's range: ${from}-${to + 99}.`,
          from < 1583 ? "Dates before 1583 are in the proleptic Gregorian calendar, as the program's." : "",
        )
      : `The century ${home}-${home + 99} itself is not within the limits.`,
  ];
  return out.join("\n");
}

function main() {
  const options = parseOptions(process.argv.slice(2));
  const years = programYears(options.program);
  const sections = [];
  if (options.tables.has(1)) sections.push(sunriseSunsetTable(options));
  if (options.tables.has(2)) sections.push(positionTable(options, years));
  if (options.tables.has(3)) sections.push(centuryTable(options, years));
  console.log(sections.join("\n\n"));
}

try {
  main();
} catch (error) {
  console.error(`measure.mjs: ${error.message ?? error}`);
  process.exit(1);
}
