// Draws every picture of the game's look from the SVG templates in svg/ and
// the manifest art.json, with rsvg-convert (Debian package librsvg2-bin).
//
//   node art.mjs                 render every picture into assets/
//   node art.mjs PATTERN...      only the outputs whose path contains a pattern
//   node art.mjs --list          print every output path and its size
//   node art.mjs --sheet         also write build/art/contact-sheet.png
//                                (ImageMagick's montage)
//
// No npm packages. The same sources give the same files: the filters of
// defs.svg use fixed seeds, and nothing here reads the clock or a random
// number.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFile, execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const assets = path.join(repo, 'assets');
const manifest = JSON.parse(fs.readFileSync(path.join(here, 'art.json'), 'utf8'));

// ------------------------------------------------------------ the manifest

// An entry whose "each" maps names to lists stands for one picture per
// combination; "{name}" in its out path and the name in its parameters take
// the value. "params" of each value may be given as an object keyed by value
// in "per" ({"per": {"state": {"pressed": {...}}}}).
function expand(entry) {
  const each = entry.each || {};
  const names = Object.keys(each);
  let combos = [{}];
  for (const name of names) {
    combos = combos.flatMap((c) => each[name].map((v) => ({ ...c, [name]: v })));
  }
  return combos.map((vars) => {
    let out = entry.out;
    const params = { ...(entry.params || {}) };
    for (const [name, value] of Object.entries(vars)) {
      out = out.split(`{${name}}`).join(String(value));
      params[name] = value;
      const per = entry.per && entry.per[name] && entry.per[name][value];
      if (per) Object.assign(params, per);
    }
    return { out, src: entry.src, size: entry.size, format: entry.format || 'png', quality: entry.quality, params };
  });
}

const pictures = manifest.pictures.flatMap(expand);
{
  const seen = new Set();
  for (const p of pictures) {
    if (seen.has(p.out)) throw new Error(`art.json: ${p.out} is listed twice`);
    seen.add(p.out);
    if (!fs.existsSync(path.join(here, 'svg', p.src))) throw new Error(`art.json: ${p.out}: no source svg/${p.src}`);
  }
}

// ------------------------------------------------------------ the templates
//
// A template is an SVG file with
//   {{expr}}                    a JavaScript expression over the parameters
//   {{#for x of expr}}…{{/for}} the body once per element of a list
//   {{#if expr}}…{{else}}…{{/if}}
// Parameters: the palette of art.json, the picture's params, W and H (its
// pixel size), and the helpers below.

const helpers = {
  range: (a, b) => Array.from({ length: b - a }, (_, i) => a + i),
  // A small deterministic generator for hand-placed scatter (stones, grass,
  // crowd heads): the same seed gives the same list.
  rand: (seed, n) => {
    let s = (seed * 2654435761) >>> 0 || 1;
    return Array.from({ length: n }, () => {
      s ^= s << 13;
      s >>>= 0;
      s ^= s >>> 17;
      s ^= s << 5;
      s >>>= 0;
      return s / 4294967296;
    });
  },
  fix: (x) => Number(x).toFixed(2).replace(/\.?0+$/, ''),
  // rgb(…) of a palette triple, optionally mixed towards another triple.
  rgb: (c, other, t = 0) => {
    const m = other ? c.map((v, i) => v + (other[i] - v) * t) : c;
    return `rgb(${m.map((v) => Math.round(v)).join(',')})`;
  },
  shade: (c, f) => `rgb(${c.map((v) => Math.max(0, Math.min(255, Math.round(v * f)))).join(',')})`,
  // a picture of assets/ as a data URI, for templates that paint over one
  // of the game's own pictures (librsvg loads no files outside the SVG's
  // folder)
  dataUri: (relative) =>
    `data:image/png;base64,${fs.readFileSync(path.join(assets, relative)).toString('base64')}`,
  esc: (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;'),
};

function evaluate(expr, scope, where) {
  const keys = Object.keys(scope);
  try {
    return new Function(...keys, `return (${expr});`)(...keys.map((k) => scope[k]));
  } catch (e) {
    throw new Error(`${where}: {{${expr}}}: ${e.message}`);
  }
}

// Parses a template into a tree of text, expression, for and if nodes.
function parse(text, where) {
  const tokens = text.split(/(\{\{[\s\S]*?\}\})/);
  const root = { kind: 'root', list: [] };
  const stack = [root];
  for (const tok of tokens) {
    const top = stack[stack.length - 1];
    const m = tok.match(/^\{\{([\s\S]*)\}\}$/);
    if (!m) {
      if (tok) top.list.push({ text: tok });
      continue;
    }
    const inner = m[1].trim();
    let f;
    if ((f = inner.match(/^#for\s+(\w+)\s+of\s+([\s\S]+)$/))) {
      const node = { kind: 'for', name: f[1], expr: f[2], body: [] };
      top.list.push(node);
      stack.push({ kind: 'for', node, list: node.body });
    } else if ((f = inner.match(/^#if\s+([\s\S]+)$/))) {
      const node = { kind: 'if', expr: f[1], then: [], else: [] };
      top.list.push(node);
      stack.push({ kind: 'if', node, list: node.then });
    } else if (inner === 'else') {
      if (top.kind !== 'if') throw new Error(`${where}: {{else}} outside {{#if}}`);
      top.list = top.node.else;
    } else if (inner === '/for' || inner === '/if') {
      if (top.kind !== inner.slice(1)) throw new Error(`${where}: unbalanced {{${inner}}}`);
      stack.pop();
    } else {
      top.list.push({ expr: inner });
    }
  }
  if (stack.length !== 1) throw new Error(`${where}: unclosed {{#for}} or {{#if}}`);
  return root.list;
}

function render(nodes, scope, where) {
  let out = '';
  for (const n of nodes) {
    if (n.text !== undefined) out += n.text;
    else if (n.kind === 'for') {
      for (const v of evaluate(n.expr, scope, where)) out += render(n.body, { ...scope, [n.name]: v }, where);
    } else if (n.kind === 'if') {
      out += render(evaluate(n.expr, scope, where) ? n.then : n.else, scope, where);
    } else out += String(evaluate(n.expr, scope, where));
  }
  return out;
}

const parsed = new Map();
function template(file) {
  if (!parsed.has(file)) {
    const full = path.join(here, 'svg', file);
    parsed.set(file, parse(fs.readFileSync(full, 'utf8'), `svg/${file}`));
  }
  return parsed.get(file);
}

// The shared filters and patterns: the <defs> element of defs.svg, itself a
// template (it reads the palette).
function sharedDefs(scope) {
  const text = render(template('../defs.svg'), scope, 'defs.svg');
  const m = text.match(/<defs>[\s\S]*<\/defs>/);
  if (!m) throw new Error('defs.svg has no <defs> element');
  return m[0];
}

function svgFor(p) {
  const [W, H] = p.size;
  const scope = { ...helpers, ...manifest.palette, ...p.params, W, H, out: p.out };
  scope.include = (file, extra = {}) => render(template(file), { ...scope, ...extra }, `svg/${file}`);
  scope.defs = sharedDefs(scope);
  return render(template(p.src), scope, `svg/${p.src} for ${p.out}`);
}

// ------------------------------------------------------------ rendering

function run(cmd, args) {
  return new Promise((resolve, reject) => {
    execFile(cmd, args, { maxBuffer: 1 << 26 }, (err, stdout, stderr) => {
      if (err) reject(new Error(`${cmd} ${args.join(' ')}\n${stderr}`));
      else resolve(stdout);
    });
  });
}

async function renderPicture(p, tmp) {
  const [W, H] = p.size;
  const svg = svgFor(p);
  const svgPath = path.join(tmp, p.out.replace(/[\/]/g, '_') + '.svg');
  fs.writeFileSync(svgPath, svg);
  const dest = path.join(assets, p.out);
  fs.mkdirSync(path.dirname(dest), { recursive: true });
  if (p.format === 'jpg') {
    const png = svgPath + '.png';
    await run('rsvg-convert', ['-w', String(W), '-h', String(H), '-o', png, svgPath]);
    // -strip and no dates: the same picture gives the same bytes
    await run('convert', [png, '-background', 'black', '-flatten', '-strip', '-sampling-factor', '4:2:0',
      '-quality', String(p.quality || 88), dest]);
  } else {
    await run('rsvg-convert', ['-w', String(W), '-h', String(H), '-o', dest, svgPath]);
  }
  return dest;
}

async function renderAll(list) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-art-'));
  const jobs = Math.max(1, Math.min(6, os.cpus().length));
  let next = 0;
  let failed = false;
  async function worker() {
    while (next < list.length) {
      const p = list[next++];
      try {
        await renderPicture(p, tmp);
        console.log(`${p.out} ${p.size[0]}x${p.size[1]}`);
      } catch (e) {
        failed = true;
        console.error(`FAILED ${p.out}: ${e.message}`);
      }
    }
  }
  await Promise.all(Array.from({ length: jobs }, worker));
  fs.rmSync(tmp, { recursive: true, force: true });
  if (failed) process.exit(1);
}

// Every picture with its path and pixel size under it; transparent areas on a
// checkerboard.
function contactSheet(list) {
  const outDir = path.join(repo, 'build', 'art');
  fs.mkdirSync(outDir, { recursive: true });
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-sheet-'));
  const args = [];
  list.forEach((p, i) => {
    const src = path.join(assets, p.out);
    if (!fs.existsSync(src)) return;
    const tile = path.join(tmp, `${String(i).padStart(4, '0')}.png`);
    // each picture fitted into 240x240 over a checkerboard; small ones are
    // enlarged by a whole factor without smoothing, so their pixels show
    const factor = Math.max(1, Math.min(4, Math.floor(120 / Math.max(p.size[0], p.size[1]))));
    const fit = factor > 1 ? ['-filter', 'point', '-resize', `${factor * 100}%`] : ['-resize', '240x240>'];
    execFileSync('convert', ['-size', '240x240', 'pattern:checkerboard', '-fill', '#9a9a9a', '-opaque', '#999999',
      '(', src, ...fit, ')', '-gravity', 'center', '-composite', tile]);
    args.push('-label', `${p.out}\n${p.size[0]}x${p.size[1]}${factor > 1 ? ` (shown x${factor})` : ''}`, tile);
  });
  const sheet = path.join(outDir, 'contact-sheet.png');
  execFileSync('montage', [...args, '-tile', '8x', '-geometry', '240x240+8+8', '-pointsize', '12',
    '-background', '#d8d0c0', sheet]);
  fs.rmSync(tmp, { recursive: true, force: true });
  console.log(`wrote ${path.relative(repo, sheet)}`);
}

const args = process.argv.slice(2);
if (args.includes('--list')) {
  for (const p of pictures) console.log(`${p.out} ${p.size[0]}x${p.size[1]}`);
  process.exit(0);
}
if (args.includes('--svg')) {
  // node art.mjs --svg OUT: print the filled template of one picture
  const want = args[args.indexOf('--svg') + 1];
  const p = pictures.find((q) => q.out === want);
  if (!p) throw new Error(`no picture ${want}`);
  process.stdout.write(svgFor(p));
  process.exit(0);
}
const sheetOnly = args.includes('--sheet-only');
const patterns = args.filter((a) => !a.startsWith('--'));
const chosen = patterns.length ? pictures.filter((p) => patterns.some((pat) => p.out.includes(pat))) : pictures;
if (!sheetOnly) await renderAll(chosen);
if (args.includes('--sheet') || sheetOnly) contactSheet(pictures);
