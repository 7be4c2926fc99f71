// Writes tests/ui/logic/color/scheme_fixture.json: every Material dynamic colour role of the
// fidelity scheme, light and dark at standard contrast, for a fixed list of seed colours. The
// reference library's version is pinned in package.json, so the output only changes when this
// script does.
import { writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  DynamicColor,
  Hct,
  MaterialDynamicColors,
  SchemeFidelity,
} from '@material/material-color-utilities';

const here = dirname(fileURLToPath(import.meta.url));
const output = resolve(here, '../../tests/ui/logic/color/scheme_fixture.json');

const accents = [
  0xffd84315, 0xff3b82f6, 0xff0ea5e9, 0xff0d9488, 0xff16a34a, 0xffeab308,
  0xffd97706, 0xffe11d48, 0xffec4899, 0xff7c3aed, 0xff4f46e5, 0xff475569,
];
const extremes = [0xff000000, 0xffffffff, 0xff808080, 0xff00ff00];

// mulberry32: a tiny PRNG, so that the random seeds are the same on every run.
function mulberry32(state) {
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
}
const random = mulberry32(0x5eed0007);
const randomSeeds = Array.from({ length: 30 }, () => (0xff000000 | (random() >>> 8)) >>> 0);

const seeds = [...accents, ...extremes, ...randomSeeds];

// Every role the library defines, in its declaration order.
const roles = Object.entries(MaterialDynamicColors)
  .filter(([, value]) => value instanceof DynamicColor)
  .map(([name, color]) => ({ name, color }));

const hex = (argb, digits) => argb.toString(16).toUpperCase().padStart(digits, '0');
const rgbHex = (argb) => '#' + hex(argb & 0xffffff, 6);

const lines = [];
for (const seed of seeds) {
  const source = Hct.fromInt(seed);
  for (const dark of [false, true]) {
    const scheme = new SchemeFidelity(source, dark, 0.0);
    const colors = Object.fromEntries(
      roles.map(({ name, color }) => [name, rgbHex(color.getArgb(scheme))]),
    );
    lines.push(JSON.stringify({
      seed: '0x' + hex(seed >>> 0, 8),
      dark,
      hct: [source.hue, source.chroma, source.tone],
      colors,
    }));
  }
}

const text = '{\n' +
  '"generator": "tools/color-fixture: @material/material-color-utilities 0.3.0, ' +
  'SchemeFidelity, contrast level 0.0",\n' +
  `"roles": ${JSON.stringify(roles.map(({ name }) => name))},\n` +
  '"schemes": [\n' + lines.join(',\n') + '\n]\n}\n';
writeFileSync(output, text);
console.log(`${output}: ${roles.length} roles x ${seeds.length} seeds x 2 brightnesses`);
