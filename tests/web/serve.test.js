// The static server hands out the files of its folder and nothing else, however a path is spelt.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const serve = require('../../tools/web/serve.js');
const zlib = require('zlib');

let dir;
let server;

// A raw request, so that the path reaches the server exactly as written.
function request(method, target) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(server.address().port, '127.0.0.1', () => {
      socket.write(`${method} ${target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n`);
    });
    let data = '';
    socket.on('data', (d) => (data += d));
    socket.on('end', () => {
      const [head, body] = data.split('\r\n\r\n');
      resolve({ status: Number(head.split(' ')[1]), head, body });
    });
    socket.on('error', reject);
  });
}

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nightlight-serve-'));
  const site = path.join(dir, 'site');
  fs.mkdirSync(path.join(site, 'sub'), { recursive: true });
  fs.writeFileSync(path.join(site, 'index.html'), 'page');
  fs.writeFileSync(path.join(site, 'index.wasm'), 'wasm');
  fs.writeFileSync(path.join(site, 'sub', 'index.html'), 'sub page');
  fs.writeFileSync(path.join(dir, 'secret.txt'), 'secret');
  fs.mkdirSync(path.join(dir, 'site-other'));
  fs.writeFileSync(path.join(dir, 'site-other', 'x.txt'), 'secret');
  fs.symlinkSync(path.join(dir, 'secret.txt'), path.join(site, 'link.txt'));
  fs.symlinkSync(dir, path.join(site, 'up'));
  // Gzipped copies: a fresh one, a stale one (older than its file) and one leading outside.
  fs.writeFileSync(path.join(site, 'index.data'), 'data '.repeat(100));
  fs.writeFileSync(path.join(site, 'index.data.gz'), zlib.gzipSync('data '.repeat(100)));
  fs.writeFileSync(path.join(site, 'index.js.gz'), zlib.gzipSync('old script'));
  fs.writeFileSync(path.join(site, 'index.js'), 'new script');
  const past = new Date(Date.now() - 60000);
  fs.utimesSync(path.join(site, 'index.js.gz'), past, past);
  fs.writeFileSync(path.join(dir, 'outside.gz'), zlib.gzipSync('secret'));
  fs.symlinkSync(path.join(dir, 'outside.gz'), path.join(site, 'index.wasm.gz'));
  server = await new Promise((resolve) => serve.start({ host: '127.0.0.1', port: 0, root: site }, resolve));
});

after(() => {
  server.close();
  fs.rmSync(dir, { recursive: true, force: true });
});

test('serves the files of its folder with their types', async () => {
  const cases = [
    ['/', 200, 'page', 'text/html'],
    ['/index.html?v=1', 200, 'page', 'text/html'],
    ['/index.wasm', 200, 'wasm', 'application/wasm'],
    ['/sub/', 200, 'sub page', 'text/html'],
  ];
  for (const [target, status, body, type] of cases) {
    const r = await request('GET', target);
    assert.equal(r.status, status, target);
    assert.equal(r.body, body, target);
    assert.match(r.head, new RegExp(`Content-Type: ${type}`), target);
  }
});

test('nothing outside its folder, however the path is spelt', async () => {
  const targets = ['/../secret.txt', '/%2e%2e/secret.txt', '/sub/..%2f..%2fsecret.txt',
    '/..%5csecret.txt', '/link.txt', '/up/secret.txt', '/../site-other/x.txt', '/%00', '/%zz',
    '//etc/passwd', '/nothing-here'];
  for (const target of targets) {
    const r = await request('GET', target);
    assert.ok(r.status === 404 || r.status === 400, `${target}: ${r.status}`);
    assert.ok(!/secret/.test(r.body || ''), target);
  }
});

test('only reads', async () => {
  for (const method of ['POST', 'PUT', 'DELETE']) {
    assert.equal((await request(method, '/index.html')).status, 405, method);
  }
  const head = await request('HEAD', '/index.html');
  assert.equal(head.status, 200);
  assert.equal(head.body, '');
});

function get(target, headers) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: server.address().port, path: target, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ res, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('the gzipped copy of a file, only to a client that takes it and only while it is current', async () => {
  const cases = [
    ['/index.data', 'gzip, deflate', true, 'data '.repeat(100)],
    ['/index.data', undefined, false, 'data '.repeat(100)],
    ['/index.data', 'br', false, 'data '.repeat(100)],
    ['/index.js', 'gzip', false, 'new script'],
    ['/index.wasm', 'gzip', false, 'wasm'],
  ];
  for (const [target, accept, packed, text] of cases) {
    const { res, body } = await get(target, accept ? { 'Accept-Encoding': accept } : {});
    const what = `${target} (${accept})`;
    assert.equal(res.statusCode, 200, what);
    assert.equal(res.headers['content-encoding'], packed ? 'gzip' : undefined, what);
    assert.equal(Number(res.headers['content-length']), body.length, what);
    assert.equal((packed ? zlib.gunzipSync(body) : body).toString(), text, what);
  }
});
