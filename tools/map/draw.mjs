// Draws the strategic map of Japan from Natural Earth 1:10m land polygons,
// with the lakes of lakes.tsv cut out of the land:
//   assets/Image/map/japan_<col>_<row>.png  four full-size tiles (3200 x 1800)
//   assets/Image/map/minimap.png            the overview (640 x 360)
//   tools/map/landmask.png                  1/8 scale land mask (800 x 450)
// Needs rsvg-convert (Debian package librsvg2-bin) on the PATH.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { feature } from 'topojson-client';
import { PNG } from 'pngjs';
import { params, project } from './projection.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const outDir = path.join(repo, 'assets', 'Image', 'map');
const require = createRequire(import.meta.url);

const W = params.map_width;
const H = params.map_height;
const TILE_COLS = 2;
const TILE_ROWS = 2;
const MASK_SCALE = 8;
const MINI_W = 640;
const MINI_H = 360;

// ---------------------------------------------------------------- geometry

const topology = JSON.parse(fs.readFileSync(require.resolve('world-atlas/land-10m.json'), 'utf8'));
const land = feature(topology, topology.objects.land);
const geometries = land.type === 'FeatureCollection' ? land.features.map((f) => f.geometry) : [land.geometry];
const polygons = geometries.flatMap((g) => (g.type === 'Polygon' ? [g.coordinates] : g.coordinates));

// Clips a closed ring of map points to an axis-aligned rectangle
// (Sutherland-Hodgman; the rectangle is convex, so one pass per edge).
function clipRing(ring, x0, y0, x1, y1) {
  const edges = [
    [(p) => p[0] >= x0, (a, b) => [x0, a[1] + ((b[1] - a[1]) * (x0 - a[0])) / (b[0] - a[0])]],
    [(p) => p[0] <= x1, (a, b) => [x1, a[1] + ((b[1] - a[1]) * (x1 - a[0])) / (b[0] - a[0])]],
    [(p) => p[1] >= y0, (a, b) => [a[0] + ((b[0] - a[0]) * (y0 - a[1])) / (b[1] - a[1]), y0]],
    [(p) => p[1] <= y1, (a, b) => [a[0] + ((b[0] - a[0]) * (y1 - a[1])) / (b[1] - a[1]), y1]],
  ];
  let pts = ring;
  for (const [inside, cut] of edges) {
    if (pts.length === 0) break;
    const out = [];
    for (let i = 0; i < pts.length; i++) {
      const a = pts[(i + pts.length - 1) % pts.length];
      const b = pts[i];
      if (inside(b)) {
        if (!inside(a)) out.push(cut(a, b));
        out.push(b);
      } else if (inside(a)) {
        out.push(cut(a, b));
      }
    }
    pts = out;
  }
  return pts;
}

// Land of the continent and of the Korean islands is drawn as foreign land
// and left out of the land mask.
function isForeign(poly) {
  const outer = poly[0];
  if (outer.some(([lon]) => lon < 126.9)) return true;
  let lon = 0;
  let lat = 0;
  for (const [x, y] of outer) {
    lon += x;
    lat += y;
  }
  lon /= outer.length;
  lat /= outer.length;
  return lon < 129.15 && lat > 34.0;
}

const PAD = 300; // map pixels kept around the picture so strokes and blurs run off it
const home = [];
const foreign = [];
for (const poly of polygons) {
  if (!poly[0].some(([lon, lat]) => lon > 120 && lon < 150 && lat > 25 && lat < 47)) continue;
  const rings = poly
    .map((ring) => clipRing(ring.map(([lon, lat]) => project(lat, lon)), -PAD, -PAD, W + PAD, H + PAD))
    .filter((r) => r.length >= 3);
  if (rings.length === 0) continue;
  (isForeign(poly) ? foreign : home).push(rings);
}

// Lakes (lakes.tsv: lake, lat, lon per shore point, in order) become holes
// of the home polygon that holds them: the land mask leaves them out by the
// even-odd rule, and the picture (non-zero rule, which the small loops of
// the smoothed coasts need) by turning each lake against its polygon.
function readLakes(file) {
  const lakes = new Map();
  const lines = fs.readFileSync(file, 'utf8').split('\n').map((l) => l.replace(/\r$/, ''));
  let header = true;
  for (const line of lines) {
    if (line.trim() === '' || line.startsWith('#')) continue;
    if (header) {
      header = false;
      continue;
    }
    const [name, lat, lon] = line.split('\t');
    if (!lakes.has(name)) lakes.set(name, []);
    lakes.get(name).push(project(Number(lat), Number(lon)));
  }
  return lakes;
}

function inRing(ring, [x, y]) {
  let inside = false;
  for (let k = 0, m = ring.length - 1; k < ring.length; m = k++) {
    const [xa, ya] = ring[k];
    const [xb, yb] = ring[m];
    if (ya > y !== yb > y && x < xa + ((y - ya) * (xb - xa)) / (yb - ya)) inside = !inside;
  }
  return inside;
}

// Twice the signed area of a ring (shoelace formula).
function ringArea(ring) {
  let sum = 0;
  for (let k = 0, m = ring.length - 1; k < ring.length; m = k++) {
    sum += ring[m][0] * ring[k][1] - ring[k][0] * ring[m][1];
  }
  return sum;
}

for (const [name, ring] of readLakes(path.join(here, 'lakes.tsv'))) {
  const host = home.find((rings) => ring.every((p) => inRing(rings[0], p)));
  if (!host) throw new Error(`lake ${name} does not lie inside one home polygon`);
  host.push(Math.sign(ringArea(ring)) === Math.sign(ringArea(host[0])) ? ring.reverse() : ring);
}

// Closed rings as smooth curves: each edge becomes a cubic Bezier through
// the Catmull-Rom control points of its neighbours, which takes the corners
// off the 1:10m outline at full size.
const f1 = (v) => v.toFixed(1);
function smoothRing(ring) {
  const n = ring.length;
  const at = (i) => ring[(i + n) % n];
  let d = `M${f1(ring[0][0])} ${f1(ring[0][1])}`;
  for (let i = 0; i < n; i++) {
    const [p0, p1, p2, p3] = [at(i - 1), at(i), at(i + 1), at(i + 2)];
    const c1 = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2 = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    d += `C${f1(c1[0])} ${f1(c1[1])} ${f1(c2[0])} ${f1(c2[1])} ${f1(p2[0])} ${f1(p2[1])}`;
  }
  return d + 'Z';
}
const pathData = (polys) => polys.flat().map(smoothRing).join('');

// ---------------------------------------------------------------- picture

// One SVG for the whole map in map pixels; `line` scales the stroke widths
// (1 for the full-size map, larger for the small overview so coasts stay
// visible once shrunk).
function mapSvg(outW, outH, line) {
  const homeD = pathData(home);
  const foreignD = pathData(foreign);
  return `<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="${outW}" height="${outH}" viewBox="0 0 ${W} ${H}">
<defs>
  <linearGradient id="sea" x1="0" y1="0" x2="${W}" y2="${H}" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#8fb8cf"/>
    <stop offset="0.55" stop-color="#7aa7c3"/>
    <stop offset="1" stop-color="#5f8fb2"/>
  </linearGradient>
  <filter id="seaTexture" x="0" y="0" width="${W}" height="${H}" filterUnits="userSpaceOnUse">
    <feTurbulence type="fractalNoise" baseFrequency="0.0016 0.0032" numOctaves="3" seed="7"/>
    <feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0.55 0 0 0 -0.22"/>
  </filter>
  <filter id="landTexture" x="0" y="0" width="${W}" height="${H}" filterUnits="userSpaceOnUse">
    <feTurbulence type="fractalNoise" baseFrequency="0.0022" numOctaves="4" seed="3"/>
    <feColorMatrix type="matrix" values="0 0 0 0 0.76  0 0 0 0 0.66  0 0 0 0 0.43  1.3 0 0 0 -0.52"/>
  </filter>
  <filter id="shallows" x="${-PAD}" y="${-PAD}" width="${W + 2 * PAD}" height="${H + 2 * PAD}" filterUnits="userSpaceOnUse">
    <feGaussianBlur stdDeviation="${22 * line}"/>
  </filter>
  <filter id="shade" x="${-PAD}" y="${-PAD}" width="${W + 2 * PAD}" height="${H + 2 * PAD}" filterUnits="userSpaceOnUse">
    <feGaussianBlur stdDeviation="${14 * line}"/>
  </filter>
  <clipPath id="homeClip"><path d="${homeD}"/></clipPath>
  <clipPath id="foreignClip"><path d="${foreignD}"/></clipPath>
</defs>
<rect x="0" y="0" width="${W}" height="${H}" fill="url(#sea)"/>
<rect x="0" y="0" width="${W}" height="${H}" filter="url(#seaTexture)" opacity="0.35"/>
<g filter="url(#shallows)" opacity="0.55">
  <path d="${homeD}${foreignD}" fill="#cfe6ec" stroke="#cfe6ec" stroke-width="${70 * line}" stroke-linejoin="round"/>
</g>
<path d="${foreignD}" fill="#cbc6b4"/>
<g clip-path="url(#foreignClip)" filter="url(#shade)">
  <path d="${foreignD}" fill="none" stroke="#aaa48f" stroke-width="${26 * line}"/>
</g>
<path d="${foreignD}" fill="none" stroke="#8d8a7c" stroke-width="${2.5 * line}" stroke-linejoin="round" opacity="0.7"/>
<path d="${homeD}" fill="#a9b98a"/>
<g clip-path="url(#homeClip)">
  <rect x="0" y="0" width="${W}" height="${H}" filter="url(#landTexture)" opacity="0.95"/>
  <g filter="url(#shade)">
    <path d="${homeD}" fill="none" stroke="#e3dcb0" stroke-width="${22 * line}" opacity="0.85"/>
  </g>
</g>
<path d="${homeD}" fill="none" stroke="#56664a" stroke-width="${3 * line}" stroke-linejoin="round" opacity="0.8"/>
</svg>
`;
}

function render(svg, name) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-map-'));
  const svgPath = path.join(tmp, `${name}.svg`);
  const pngPath = path.join(tmp, `${name}.png`);
  fs.writeFileSync(svgPath, svg);
  execFileSync('rsvg-convert', ['-b', '#5f8fb2', '-o', pngPath, svgPath], { stdio: 'inherit' });
  const png = PNG.sync.read(fs.readFileSync(pngPath));
  fs.rmSync(tmp, { recursive: true, force: true });
  return png;
}

// Writes an opaque RGB picture (the map has no transparency).
function writeRgb(file, width, height, rgbaAt) {
  const png = new PNG({ width, height, colorType: 2, inputColorType: 6 });
  rgbaAt(png.data);
  fs.writeFileSync(file, PNG.sync.write(png, { colorType: 2, inputColorType: 6, deflateLevel: 9 }));
}

function crop(src, x0, y0, w, h) {
  return (dst) => {
    for (let y = 0; y < h; y++) {
      const from = ((y0 + y) * src.width + x0) * 4;
      src.data.copy(dst, y * w * 4, from, from + w * 4);
    }
  };
}

// ---------------------------------------------------------------- land mask

// Pixel (i, j) of the mask is white when the map point at the centre of the
// 8 x 8 block it stands for, (8i + 4, 8j + 4), lies on home land (even-odd
// rule over every ring, so lakes cut out of a polygon stay water).
function landMask() {
  const mw = W / MASK_SCALE;
  const mh = H / MASK_SCALE;
  const on = new Uint8Array(mw * mh);
  const rings = home.flat();
  for (let j = 0; j < mh; j++) {
    const y = j * MASK_SCALE + MASK_SCALE / 2;
    const xs = [];
    for (const ring of rings) {
      for (let k = 0; k < ring.length; k++) {
        const a = ring[k];
        const b = ring[(k + 1) % ring.length];
        if (a[1] <= y !== b[1] <= y) xs.push(a[0] + ((y - a[1]) * (b[0] - a[0])) / (b[1] - a[1]));
      }
    }
    xs.sort((p, q) => p - q);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const i0 = Math.max(0, Math.ceil((xs[k] - MASK_SCALE / 2) / MASK_SCALE));
      const i1 = Math.min(mw - 1, Math.floor((xs[k + 1] - MASK_SCALE / 2) / MASK_SCALE));
      for (let i = i0; i <= i1; i++) on[j * mw + i] = 1;
    }
  }
  const png = new PNG({ width: mw, height: mh, colorType: 0, inputColorType: 0, bitDepth: 8 });
  const gray = Buffer.alloc(mw * mh);
  for (let p = 0; p < on.length; p++) gray[p] = on[p] ? 255 : 0;
  png.data = gray;
  return PNG.sync.write(png, { colorType: 0, inputColorType: 0, bitDepth: 8, deflateLevel: 9 });
}

// ---------------------------------------------------------------- main

fs.mkdirSync(outDir, { recursive: true });

const full = render(mapSvg(W, H, 1), 'full');
const tw = W / TILE_COLS;
const th = H / TILE_ROWS;
for (let r = 0; r < TILE_ROWS; r++) {
  for (let c = 0; c < TILE_COLS; c++) {
    const file = path.join(outDir, `japan_${c}_${r}.png`);
    writeRgb(file, tw, th, crop(full, c * tw, r * th, tw, th));
    console.log(`wrote ${path.relative(repo, file)}`);
  }
}

const mini = render(mapSvg(MINI_W, MINI_H, 6), 'mini');
writeRgb(path.join(outDir, 'minimap.png'), MINI_W, MINI_H, crop(mini, 0, 0, MINI_W, MINI_H));
console.log('wrote assets/Image/map/minimap.png');

fs.writeFileSync(path.join(here, 'landmask.png'), landMask());
console.log('wrote tools/map/landmask.png');
