// Compares the moon of `lumivane sun --json` with astronomy-engine on moments drawn from a
// fixed sequence of its own: the sublunar point (target: within 0.1 degree) and the moon's rise
// and set on the observer's local date (target: within a minute below 60 degrees of latitude).
// usage: node moon.mjs [LUMIVANE] [CASES]
import { execFileSync } from 'child_process';
import * as Astronomy from 'astronomy-engine';

const lumivane = process.argv[2] || new URL('../../build/default/bin/lumivane', import.meta.url).pathname;
const cases = Number(process.argv[3] || 400);

// A fixed sequence, so the figures can be repeated.
let seed = 20261218;
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}

function pad(n) { return String(n).padStart(2, '0'); }

function signed(degrees) {
  degrees %= 360;
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

// Local clock hours of a moment on the local date that starts at `midnight` (a Date in UT).
function localHours(time, midnight) { return (time.date - midnight) / 3600000; }

let worstPlace = 0, worstEvent = 0, events = 0, missed = 0;
for (let i = 0; i < cases; ++i) {
  const ms = Date.UTC(1100, 0, 2) + random() * (Date.UTC(2299, 11, 30) - Date.UTC(1100, 0, 2));
  const zone = Math.round(random() * 24 - 12);
  const lon = Math.round((random() * 360 - 180) * 100) / 100;
  const lat = Math.round((random() * 120 - 60) * 100) / 100;  // within 60 degrees
  const local = new Date(ms + zone * 3600000);
  const at = `${local.getUTCFullYear()}-${pad(local.getUTCMonth() + 1)}-${pad(local.getUTCDate())}T` +
             `${pad(local.getUTCHours())}:${pad(local.getUTCMinutes())}:${pad(local.getUTCSeconds())}`;
  const json = JSON.parse(execFileSync(lumivane, ['sun', '--json', '--at', at, '--lon', String(lon), '--lat',
    String(lat), '--zone', String(zone), '--dst', '0']).toString());

  const time = Astronomy.MakeTime(new Date(Math.floor(ms / 1000) * 1000));
  const eqd = Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), Astronomy.GeoMoon(time));
  const sphere = Astronomy.EquatorFromVector(eqd);
  const sublon = signed(15 * (sphere.ra - Astronomy.SiderealTime(time)));
  const sublat = sphere.dec;
  const dlon = signed(json.sublunarLongitude - sublon) * Math.cos(sublat * Math.PI / 180);
  const place = Math.hypot(dlon, json.sublunarLatitude - sublat);
  worstPlace = Math.max(worstPlace, place);

  if ('moonriseHours' in json) {
    const midnight = new Date(Date.UTC(local.getUTCFullYear(), local.getUTCMonth(), local.getUTCDate()) -
                              zone * 3600000);
    const observer = new Astronomy.Observer(lat, lon, 0);
    for (const [key, direction] of [['moonriseHours', +1], ['moonsetHours', -1]]) {
      const found = Astronomy.SearchRiseSet(Astronomy.Body.Moon, observer, direction, midnight, 1);
      const theirs = found && localHours(found, midnight) < 24 ? localHours(found, midnight) : null;
      const ours = json[key];
      if ((theirs === null) !== (ours === null)) {
        ++missed;
        console.log(`${at} ${lon} ${lat} zone ${zone}: ${key} ours ${ours} theirs ${theirs}`);
        continue;
      }
      if (theirs === null) continue;
      ++events;
      worstEvent = Math.max(worstEvent, Math.abs(ours - theirs) * 3600);
    }
  }
}
console.log(`${cases} moments from 1100 to 2299, latitudes within 60 degrees`);
console.log(`sublunar point: largest difference ${worstPlace.toFixed(4)} degrees`);
if (events) console.log(`moonrise and moonset: ${events} events, largest difference ${worstEvent.toFixed(1)} s, ${missed} found by one side only`);
