// A small static server for build/web: GET and HEAD of regular files below that folder only.
// A path is decoded once, resolved, and followed through any links before it is checked to lie
// inside the folder, so "..", encoded slashes and links cannot reach anything else.
//   node tools/web/serve.js [--host 127.0.0.1] [--port 8080] [--root build/web]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
};

// A cross-origin isolated page times itself to some microseconds instead of a tenth of a
// millisecond: the browser test serves its frame timing so (the page loads nothing from elsewhere).
const ISOLATION = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

function parseArgs(argv) {
  const opts = { host: '127.0.0.1', port: 8080, root: 'build/web' };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!(name in opts) || argv[i + 1] === undefined) {
      throw new Error(`unknown option ${argv[i]} (use --host, --port, --root)`);
    }
    opts[name] = name === 'port' ? Number(argv[i + 1]) : argv[i + 1];
  }
  if (!Number.isInteger(opts.port) || opts.port < 0 || opts.port > 65535) throw new Error('bad --port');
  return opts;
}

// The file a request names, or null when it names nothing we may serve.
function resolveFile(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  let candidate = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  let real;
  try {
    real = fs.realpathSync(candidate);
    if (fs.statSync(real).isDirectory()) real = fs.realpathSync(path.join(real, 'index.html'));
  } catch {
    return null;
  }
  if (real !== root && !real.startsWith(root + path.sep)) return null;
  return fs.statSync(real).isFile() ? real : null;
}

// A gzipped copy made beside a file by the build ("index.data.gz"), when the client takes gzip
// and the copy is no older than the file: the atlas pages are raw pixels, which shrink about
// thirtyfold, and a phone fetches them over the air. Followed through links like the file itself.
function gzipped(root, file, req) {
  if (!/\bgzip\b/.test(req.headers['accept-encoding'] || '')) return null;
  try {
    const real = fs.realpathSync(file + '.gz');
    if (!real.startsWith(root + path.sep)) return null;
    const stat = fs.statSync(real);
    return stat.isFile() && stat.mtimeMs >= fs.statSync(file).mtimeMs ? real : null;
  } catch {
    return null;
  }
}

function handler(root, isolated) {
  return (req, res) => {
    const send = (code, text) => {
      res.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(req.method === 'HEAD' ? undefined : text + '\n');
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(405, 'Method not allowed');
    let pathname;
    try {
      pathname = new URL(req.url, 'http://localhost').pathname;
    } catch {
      return send(400, 'Bad request');
    }
    const file = resolveFile(root, pathname);
    if (!file) return send(404, 'Not found');
    const packed = gzipped(root, file, req);
    const body = packed || file;
    res.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(body).size,
      ...(packed ? { 'Content-Encoding': 'gzip' } : {}),
      'Vary': 'Accept-Encoding',
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
      ...(isolated ? ISOLATION : {}),
    });
    if (req.method === 'HEAD') return res.end();
    fs.createReadStream(body).on('error', () => res.destroy()).pipe(res);
  };
}

function start(opts, onListening) {
  const root = fs.realpathSync(opts.root);
  const server = http.createServer(handler(root, Boolean(opts.isolated)));
  server.listen(opts.port, opts.host, () => onListening && onListening(server));
  return server;
}

module.exports = { start, resolveFile };

if (require.main === module) {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
  } catch (err) {
    console.error(err.message);
    process.exit(2);
  }
  start(opts, (server) => {
    const { port } = server.address();
    console.log(`Serving ${opts.root} on http://${opts.host}:${port}/ (Ctrl-C stops it)`);
  });
}
