// Names the service worker's cache after the build (a hash of the files it keeps), so that a
// new build is fetched once and then kept.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const site = process.argv[2];
const hash = crypto.createHash('sha256');
for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  hash.update(fs.readFileSync(path.join(site, name)));
}
const worker = path.join(site, 'sw.js');
const text = fs.readFileSync(worker, 'utf8').replace('@BUILD@', hash.digest('hex').slice(0, 16));
fs.writeFileSync(worker, text);
