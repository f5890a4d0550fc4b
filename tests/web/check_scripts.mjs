// Every JavaScript file of the program's tree parses: node --check on each
// .js, .mjs and .cjs file below the folders given (node_modules left out),
// on each template of one (.js.in) and on the scripts inside each page
// template (.html.in), with the build's @NAME@ placeholders filled in as a
// build fills them: a value where a value stands, nothing where a script
// stands.
//   node tests/web/check_scripts.mjs FOLDER...
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, relative} from 'node:path';

// What the build puts in place of a placeholder: a script, a JSON object or
// a name (page-assemble.cmake).
const filled = {PAGE_TEXTS_SCRIPT: '', PAGE_TRANSLATIONS: '{}'};
const fill = (text) => text.replace(/@([A-Z_]+)@/g, (_, name) => filled[name] ?? 'numbrook');

function* filesBelow(folder) {
  for (const entry of readdirSync(folder, {withFileTypes: true})) {
    const path = join(folder, entry.name);
    if (entry.isDirectory() && entry.name !== 'node_modules' && !entry.name.startsWith('.'))
      yield* filesBelow(path);
    else if (entry.isFile())
      yield path;
  }
}

// The scripts inside a page: those of its own, not those it loads.
const inlineScripts = (page) =>
  [...page.matchAll(/<script(?![^>]*\bsrc=)[^>]*>([\s\S]*?)<\/script>/g)].map((found) => found[1]);

const scratch = mkdtempSync(join(tmpdir(), 'numbrook-scripts-'));
const failures = [];
let checked = 0;
function check(path, shown) {
  const result = spawnSync(process.execPath, ['--check', path], {encoding: 'utf8'});
  ++checked;
  if (result.status !== 0)
    failures.push(`${shown}:\n${result.stderr.trim()}`);
}

try {
  for (const folder of process.argv.slice(2)) {
    for (const path of filesBelow(folder)) {
      const shown = relative(process.cwd(), path);
      if (/\.(js|mjs|cjs)$/.test(path)) {
        check(path, shown);
      } else if (path.endsWith('.js.in')) {
        const filledIn = join(scratch, `${checked}.js`);
        writeFileSync(filledIn, fill(readFileSync(path, 'utf8')));
        check(filledIn, shown);
      } else if (path.endsWith('.html.in')) {
        inlineScripts(readFileSync(path, 'utf8')).forEach((script, i) => {
          const filledIn = join(scratch, `${checked}.js`);
          writeFileSync(filledIn, fill(script));
          check(filledIn, `${shown}, script ${i + 1}`);
        });
      }
    }
  }
} finally {
  rmSync(scratch, {recursive: true, force: true});
}

for (const failure of failures)
  console.log(failure);
console.log(`${checked - failures.length} of ${checked} scripts parse`);
process.exit(failures.length || checked === 0 ? 1 : 0);
