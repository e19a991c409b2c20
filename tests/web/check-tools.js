// Says, before the browser test is built and started, whether this machine's Node.js and Chromium
// are new enough for it: the pinned playwright-core names the Node.js it runs on (package-lock.json)
// and the Chromium it drives (its browsers.json; older ones lack the sensor emulation the test
// steers with). Written for old Node.js too, since telling an old one so is its purpose.
//   node check-tools.js node              the Node.js running it
//   node check-tools.js chromium PATH     the Chromium at PATH (after npm ci)
'use strict';
var fs = require('fs');
var path = require('path');
var execFileSync = require('child_process').execFileSync;

function major(version) {
  var m = /(\d+)(?:\.(\d+))?/.exec(version || '');
  return m ? [Number(m[1]), Number(m[2] || 0)] : null;
}
function atLeast(have, need) {
  return have[0] > need[0] || (have[0] === need[0] && have[1] >= need[1]);
}
function fail(message) {
  process.stderr.write(message + '\n');
  process.exit(1);
}

var lock = JSON.parse(fs.readFileSync(path.join(__dirname, 'package-lock.json'), 'utf8'));
var pinned = lock.packages['node_modules/playwright-core'];
if (process.argv[2] === 'node') {
  var wanted = (pinned.engines && pinned.engines.node) || '';
  var need = major(wanted);
  if (need && !atLeast(major(process.versions.node), need))
    fail('The browser test needs Node.js ' + wanted + ' (playwright-core ' + pinned.version +
      '); this machine has ' + process.versions.node + '.');
} else if (process.argv[2] === 'chromium') {
  var browsers = JSON.parse(fs.readFileSync(
    path.join(__dirname, 'node_modules/playwright-core/browsers.json'), 'utf8')).browsers;
  var made = browsers.filter(function (b) { return b.name === 'chromium'; })[0].browserVersion;
  var printed;
  try {
    printed = execFileSync(process.argv[3], ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (e) {
    fail('The browser test cannot start Chromium at ' + process.argv[3] + ': ' + e.message);
  }
  var have = major((/\d+\.\d+[\d.]*/.exec(printed) || [''])[0]);
  if (!have || have[0] < major(made)[0])
    fail('The browser test needs Chromium ' + major(made)[0] + ' or newer (playwright-core ' +
      pinned.version + ' drives ' + made + '); this machine has ' + printed.trim() + '.');
} else {
  fail('usage: node check-tools.js node | chromium PATH');
}
