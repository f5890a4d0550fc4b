// The page served as a school's web server serves it: Debian's nginx and
// Apache with the lines the README gives (packaging/web/), each on a
// port of its own, from a folder of the test's. Each server runs in the
// foreground of a child process, with its configuration, logs and runtime
// files in a temporary folder.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const packaging = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../packaging/web');

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer();
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function listening(port, child, log) {
  for (let i = 0; i < 100; i++) {
    if (child.exitCode !== null)
      break;
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up)
      return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the server did not start: ${fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : child.exitCode}`);
}

// A server stops with the test, also when a check throws before it closes it.
const running = new Map();
process.on('exit', () => {
  for (const [child, folder] of running) {
    child.kill('SIGTERM');
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

function stopper(child, folder) {
  running.set(child, folder);
  child.once('exit', () => running.delete(child));
  return () => new Promise((resolve) => {
    const done = () => { fs.rmSync(folder, {recursive: true, force: true}); resolve(); };
    if (child.exitCode !== null)
      return done();
    child.once('exit', done);
    child.kill('SIGTERM');
  });
}

// Started by root, a server's workers serve as an unprivileged user (nginx's
// nobody, Apache's www-data), which must read the page's folder.
const asRoot = process.getuid?.() === 0;
function readableByWorkers(root) {
  if (asRoot)
    fs.chmodSync(root, 0o755);
}

// nginx with packaging/web/nginx.conf, the page's folder root at /numbrook/.
export async function serveWithNginx(root) {
  readableByWorkers(root);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrook-nginx-'));
  const port = await freePort();
  const lines = fs.readFileSync(path.join(packaging, 'nginx.conf'), 'utf8').replaceAll('/srv/numbrook/', `${root}/`);
  fs.writeFileSync(path.join(folder, 'nginx.conf'), `
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
events {}
http {
  include /etc/nginx/mime.types;
  access_log ${folder}/access.log;
  client_body_temp_path ${folder}/body;
  proxy_temp_path ${folder}/proxy;
  fastcgi_temp_path ${folder}/fastcgi;
  uwsgi_temp_path ${folder}/uwsgi;
  scgi_temp_path ${folder}/scgi;
  server {
    listen 127.0.0.1:${port};
${lines}
  }
}
`);
  // The lines name nginx's own list of types as a server's configuration
  // finds it, beside itself.
  fs.symlinkSync('/etc/nginx/mime.types', path.join(folder, 'mime.types'));
  const child = spawn('/usr/sbin/nginx', ['-p', folder, '-c', path.join(folder, 'nginx.conf'), '-g', 'daemon off;'],
                      {stdio: ['ignore', 'ignore', fs.openSync(path.join(folder, 'error.log'), 'a')]});
  await listening(port, child, path.join(folder, 'error.log'));
  return {base: `http://127.0.0.1:${port}/numbrook/`, close: stopper(child, folder)};
}

// Apache with packaging/web/apache.conf, the page's folder root at /numbrook/.
export async function serveWithApache(root) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrook-apache-'));
  const port = await freePort();
  const modules = '/usr/lib/apache2/modules';
  const lines = fs.readFileSync(path.join(packaging, 'apache.conf'), 'utf8').replaceAll('/srv/numbrook', root);
  fs.writeFileSync(path.join(folder, 'apache2.conf'), `
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${folder}/apache2.pid
DefaultRuntimeDir ${folder}
ErrorLog ${folder}/error.log
LoadModule mpm_event_module ${modules}/mod_mpm_event.so
LoadModule authz_core_module ${modules}/mod_authz_core.so
LoadModule alias_module ${modules}/mod_alias.so
LoadModule mime_module ${modules}/mod_mime.so
LoadModule rewrite_module ${modules}/mod_rewrite.so
LoadModule headers_module ${modules}/mod_headers.so
LoadModule env_module ${modules}/mod_env.so
LoadModule deflate_module ${modules}/mod_deflate.so
LoadModule filter_module ${modules}/mod_filter.so
TypesConfig /etc/mime.types
AddOutputFilterByType DEFLATE text/html text/javascript application/wasm
DocumentRoot ${folder}
${lines}
`);
  readableByWorkers(root);
  const child = spawn('/usr/sbin/apache2', ['-f', path.join(folder, 'apache2.conf'), '-DFOREGROUND',
                                            ...(asRoot ? ['-C', 'User www-data', '-C', 'Group www-data'] : [])],
                      {stdio: ['ignore', 'ignore', fs.openSync(path.join(folder, 'error.log'), 'a')],
                       env: {...process.env, APACHE_RUN_DIR: folder, APACHE_LOG_DIR: folder}});
  await listening(port, child, path.join(folder, 'error.log'));
  return {base: `http://127.0.0.1:${port}/numbrook/`, close: stopper(child, folder)};
}

// What a server sends for each file of the page that has precompressed
// copies, to a browser that takes brotli, one that takes only gzip, and one
// that takes neither: the .br, the .gz, the file itself, always under the
// file's own type, and said to vary with what the browser takes.
const types = {'.wasm': /^application\/wasm$/, '.js': /^(text|application)\/javascript\b/,
               '.html': /^text\/html\b/, '.webmanifest': /^application\/manifest\+json\b/};

function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers: acceptEncoding ? {'Accept-Encoding': acceptEncoding} : {}}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}

export async function checkEncodings(base, webDir, check) {
  const files = fs.readdirSync(webDir).filter((name) => name.endsWith('.br')).map((name) => name.slice(0, -3));
  check('the build writes a brotli and a gzip copy beside the module, the scripts and the page',
        ['numbrook.wasm', 'numbrook.js', 'qtloader.js', 'numbrook.html'].every((name) => files.includes(name)
                                                                             && fs.existsSync(path.join(webDir, `${name}.gz`))),
        files.join(', '));
  for (const name of files) {
    const type = types[path.extname(name)];
    for (const [browser, acceptEncoding, encoding, copy] of [['brotli', 'gzip, deflate, br', 'br', `${name}.br`],
                                                             ['only gzip', 'gzip, deflate', 'gzip', `${name}.gz`],
                                                             ['neither', '', undefined, name]]) {
      const sent = await get(base + name, acceptEncoding);
      check(`${name} to a browser that takes ${browser}: ${copy}, as ${type.source}`,
            sent.status === 200 && sent.headers['content-encoding'] === encoding && type.test(sent.headers['content-type'] || '')
            && sent.body.equals(fs.readFileSync(path.join(webDir, copy)))
            && /accept-encoding/i.test(sent.headers.vary || ''),
            `${sent.status} ${sent.headers['content-type']} ${sent.headers['content-encoding']} vary ${sent.headers.vary} ${sent.body.length} bytes`);
    }
  }
}

// The README gives a school's administrator the same lines as the tests
// serve the page with: each line of packaging/web/FILE, less its comments,
// in the README's block of that language.
export function readmeGivesTheLines(check) {
  const readme = fs.readFileSync(path.join(packaging, '../../README.md'), 'utf8');
  for (const [file, language] of [['nginx.conf', 'nginx'], ['apache.conf', 'apache']]) {
    const block = (readme.match(new RegExp('```' + language + '\\n([^`]*)```')) || [])[1] || '';
    const wanted = fs.readFileSync(path.join(packaging, file), 'utf8').split('\n').map((l) => l.trim())
      .filter((l) => l && !l.startsWith('#'));
    const given = block.split('\n').map((l) => l.trim());
    const missing = wanted.filter((l) => !given.includes(l));
    check(`the README gives the lines of packaging/web/${file}`, block !== '' && missing.length === 0, missing.join(' | '));
  }
}
