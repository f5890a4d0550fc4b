import fs from 'node:fs';
import {serveFolder} from './browser.mjs';
import {withinReach, screens} from './reach.mjs';
const server = await serveFolder(process.argv[2]);
const url = `http://127.0.0.1:${server.address().port}/numbrook.html`;
let failures = 0;
const check = (name, ok, detail = '') => { console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${!ok && detail ? `: ${detail}` : ''}`); if (!ok) failures++; };
fs.mkdirSync('/tmp/probe/reach', {recursive: true});
const save = (name, shot) => fs.writeFileSync('/tmp/probe/reach/' + name, shot.png);
if (process.argv[3]) screens.splice(0, screens.length, ...screens.filter((s) => s.name.includes(process.argv[3])));
try { await withinReach(url, check, save); } catch (e) { console.log('FAIL', e.stack); failures++; }
server.close();
process.exit(failures ? 1 : 0);
