// Writes reference_points.json: known places and where the projection puts
// them, so that other implementations of the projection can be checked.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { project } from './projection.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// Castle or town centres, latitude and longitude in degrees.
const places = [
  ['Kyoto', 35.0254, 135.7621],
  ['Osaka', 34.6873, 135.5262],
  ['Edo', 35.6852, 139.7528],
  ['Sendai', 38.253, 140.856],
  ['Aomori', 40.8244, 140.74],
  ['Hakata', 33.5902, 130.4017],
  ['Kagoshima', 31.5966, 130.5571],
  ['Kochi', 33.5607, 133.5314],
  ['Matsue', 35.475, 133.0506],
  ['Niigata', 37.9162, 139.0364],
  ['Nagoya', 35.1856, 136.8991],
  ['Hiroshima', 34.4027, 132.4592],
];

const round3 = (v) => Math.round(v * 1000) / 1000;
const points = places.map(([name, lat, lon]) => {
  const [x, y] = project(lat, lon);
  const ix = Math.round(x);
  const iy = Math.round(y);
  return { name, lat, lon, x: round3(x), y: round3(y), posx: ix - 30, posy: iy - 35 };
});

fs.writeFileSync(path.join(here, 'reference_points.json'), JSON.stringify({ points }, null, 2) + '\n');
for (const p of points) console.log(`${p.name.padEnd(10)} ${p.x.toFixed(1).padStart(8)} ${p.y.toFixed(1).padStart(8)}`);
