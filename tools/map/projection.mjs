// The map projection of the strategic map: a spherical Mercator around
// (lat0, lon0), turned clockwise by rotation_deg so that Honshu runs across
// the picture, then scaled and moved into map pixels (x right, y down).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const params = JSON.parse(fs.readFileSync(path.join(here, 'projection.json'), 'utf8'));

const DEG = Math.PI / 180;
const mercatorY = (latDeg) => Math.log(Math.tan(Math.PI / 4 + (latDeg * DEG) / 2));

export function makeProjection(p = params) {
  const c = Math.cos(p.rotation_deg * DEG);
  const s = Math.sin(p.rotation_deg * DEG);
  const v0 = mercatorY(p.lat0);
  return (lat, lon) => {
    const u = (lon - p.lon0) * DEG;
    const v = mercatorY(lat) - v0;
    return [p.x0 + p.scale * (u * c + v * s), p.y0 + p.scale * (u * s - v * c)];
  };
}

export const project = makeProjection();
