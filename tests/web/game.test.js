// The browser build in headless Chromium as a phone: an 844 x 390 touch screen at device scale 3,
// its motion sensors emulated through the DevTools protocol. The game is steered by tilting the
// emulated phone, held in landscape either way round and in portrait, and must follow.
//
// Needs build/web (./run web-test builds it) and, for the frame-time comparison,
// build/release/nightlight. Prints the figures it measures.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const serve = require('../../tools/web/serve.js');

const ROOT = path.resolve(__dirname, '../..');
const SITE = path.join(ROOT, 'build/web');
const NATIVE = path.join(ROOT, 'build/release/nightlight');
const SHOTS = path.join(ROOT, 'build/web-test');
const G = 9.81;
const LANDSCAPE = { width: 844, height: 390 };
const PORTRAIT = { width: 390, height: 844 };
const HOLDS = [
  { name: 'landscape-primary', type: 'landscapePrimary', angle: 90, size: LANDSCAPE },
  { name: 'landscape-secondary', type: 'landscapeSecondary', angle: 270, size: LANDSCAPE },
  { name: 'portrait', type: 'portraitPrimary', angle: 0, size: PORTRAIT },
];
const MAP = 'Vignette';
const LESSON = 'TiltOnboarding';
const LEVEL = 'P2_Underwater';

let server;
let base;
let context;
let userDataDir;
const problems = [];

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error(`${name} is not on PATH (Debian package chromium; ./run web-test installs it)`);
}

// What the accelerometer reports (m/s², the device's own axes, +g upward) when the screen, turned
// by `angle`, is tilted so that a phone held that way reads `screen` (g, the screen's axes).
function deviceReading(screen, angle) {
  const turned = {
    0: { x: screen.x, y: screen.y },
    90: { x: screen.y, y: -screen.x },
    180: { x: -screen.x, y: -screen.y },
    270: { x: -screen.y, y: screen.x },
  }[angle];
  return { x: -turned.x * G, y: -turned.y * G, z: -screen.z * G };
}

// A screen reading for a tilt of `degrees` toward the right (x) or away from the player (y).
function tilt(x, y) {
  const sx = Math.sin((x * Math.PI) / 180);
  const sy = Math.sin((y * Math.PI) / 180);
  return { x: sx, y: sy, z: -Math.sqrt(Math.max(0, 1 - sx * sx - sy * sy)) };
}

// `sensor: false` is a phone without a motion sensor; `touch: false` a desktop browser.
async function phone(hold, { sensor = true, touch = true } = {}) {
  const page = await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`${hold.name}: console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`${hold.name}: page error: ${e.message}`));
  // Playwright's own viewport first (it sets it again on some calls), then the orientation.
  await page.setViewportSize(hold.size);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', {
    width: hold.size.width, height: hold.size.height, deviceScaleFactor: 3, mobile: touch,
    screenOrientation: { type: hold.type, angle: hold.angle },
  });
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: touch ? 5 : 1 });
  for (const type of ['accelerometer', 'gravity', 'linear-acceleration']) {
    await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type, metadata: { available: sensor } });
  }
  const setTilt = async (screen) => {
    const a = deviceReading(screen, hold.angle);
    await cdp.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz: a } });
    await cdp.send('Emulation.setSensorOverrideReadings', { type: 'gravity', reading: { xyz: a } });
    await cdp.send('Emulation.setSensorOverrideReadings', {
      type: 'linear-acceleration', reading: { xyz: { x: 0, y: 0, z: 0 } },
    });
  };
  return { page, cdp, setTilt };
}

// Turns the emulated phone to `hold` with the page open, as a player turns it mid-scene.
async function turn(page, cdp, hold) {
  await page.setViewportSize(hold.size);
  await cdp.send('Emulation.setDeviceMetricsOverride', {
    width: hold.size.width, height: hold.size.height, deviceScaleFactor: 3, mobile: true,
    screenOrientation: { type: hold.type, angle: hold.angle },
  });
}

async function open(page, query, hold) {
  await page.goto(`${base}/?windowed&nosw${query ? '&' + query : ''}`);
  await page.waitForFunction(() => Module.nlFirstFrameMs !== undefined, null, { timeout: 120000 });
  const seen = await page.evaluate(() => ({
    width: innerWidth, height: innerHeight, angle: screen.orientation.angle, ratio: devicePixelRatio,
  }));
  assert.deepEqual(seen, { ...hold.size, angle: hold.angle, ratio: 3 }, `the page is held ${hold.name}`);
}

const state = (page) => page.evaluate(() => Module.nlDebug());

async function settle(page, ms) {
  await page.waitForTimeout(ms);
  return state(page);
}

before(async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'index.html')), 'build/web is missing: run ./run web-test');
  fs.mkdirSync(SHOTS, { recursive: true });
  server = await new Promise((resolve) => serve.start({ host: '127.0.0.1', port: 0, root: SITE }, resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'nightlight-chromium-'));
  context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: onPath('chromium'),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    viewport: LANDSCAPE, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
});

after(async () => {
  if (context) await context.close();
  if (server) server.close();
  if (userDataDir) fs.rmSync(userDataDir, { recursive: true, force: true });
});

test('the menu comes up, and its first frame is timed', async () => {
  for (const hold of [HOLDS[0], HOLDS[2]]) {
    const { name, size } = hold;
    const { page } = await phone(hold);
    // The page's longest tasks, during which it could not show anything (the loading bar stops).
    await page.addInitScript(() => {
      window.nlLongTasks = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) window.nlLongTasks.push({ at: e.startTime, ms: e.duration });
      }).observe({ type: 'longtask', buffered: true });
    });
    await open(page, '', hold);
    const ms = await page.evaluate(() => Module.nlFirstFrameMs);
    console.log(`# ${name}: page load to the first frame of the menu: ${Math.round(ms)} ms`);
    // Past the title card that opens the game, to the menu itself.
    await page.waitForTimeout(8000);
    const stalls = await page.evaluate((first) => {
      const before = window.nlLongTasks.filter((t) => t.at < first).map((t) => t.ms);
      const game = Module.nlDebug();
      return { before: Math.max(0, ...before), step: game.longestStartStepMs, frame: game.longestFrameMs };
    }, ms);
    console.log(`# ${name}: longest task before the first frame ${Math.round(stalls.before)} ms; ` +
      `longest step of the game's start ${Math.round(stalls.step)} ms; longest frame in the ` +
      `menu's first 8 s ${Math.round(stalls.frame)} ms`);
    const shot = path.join(SHOTS, `menu-${size.width}x${size.height}.png`);
    await page.screenshot({ path: shot });
    const s = await state(page);
    assert.equal(s.width, size.width * 2, 'the drawing buffer follows the canvas (ratio capped at 2)');
    await page.close();
  }
});

for (const hold of HOLDS) {
  test(`held ${hold.name}, the dreamwalker goes where the phone is tilted`, async () => {
    const { page, setTilt } = await phone(hold);
    await open(page, `scene=${MAP}`, hold);
    // Chromium's emulated sensors report to a page only readings given after it started
    // listening (which the game does when it starts), and a repeated reading not at all.
    await setTilt(tilt(0, 0));
    const middle = { x: hold.size.width / 2, y: hold.size.height / 2 };
    await page.touchscreen.tap(middle.x, middle.y);
    const start = await settle(page, 1500);
    assert.ok(start.player, `the ${MAP} scene has a player`);
    assert.ok(start.motion, 'the page receives devicemotion');

    // Held upright, a phone shows the turn-your-phone card and the game waits under it: the
    // reading still follows the phone, the dreamwalker stays where it is.
    const upright = hold.name === 'portrait';
    assert.equal(start.turnCard, upright, 'the turn-your-phone card is up only in portrait');
    await setTilt(tilt(25, 0));
    const right = await settle(page, 1500);
    assert.ok(right.tilt[0] > 0.3, `the reading turns right: ${right.tilt}`);
    if (upright) assert.equal(right.x, start.x, 'under the card the dreamwalker holds');
    else assert.ok(right.x - start.x > 0.3, `tilted right it moves right: ${start.x} -> ${right.x}`);

    await setTilt(tilt(0, 25));
    const away = await settle(page, 1500);
    assert.ok(away.tilt[1] > 0.3, `the reading turns up: ${away.tilt}`);
    if (upright) assert.equal(away.y, right.y, 'under the card the dreamwalker holds');
    else assert.ok(away.y - right.y > 0.3, `tilted away it moves up: ${right.y} -> ${away.y}`);
    await page.close();
  });
}

// The camera's view at the player's depth (world units), as near as the float printing allows.
function sameView(turned, fresh, what) {
  for (const i of [0, 1]) {
    assert.ok(Math.abs(turned.view[i] - fresh.view[i]) < 1e-3 * Math.max(1, fresh.view[i]),
      `${what}: the view is a fresh load's: ${turned.view} against ${fresh.view}`);
  }
  for (const v of turned.onScreen) assert.ok(v > 0 && v < 1, `${what}: the dreamwalker is on screen: ${turned.onScreen}`);
}

test('a phone turned mid-scene shows what a fresh load in the new orientation shows', async () => {
  const fresh = {};
  for (const hold of [HOLDS[0], HOLDS[2]]) {
    const { page } = await phone(hold);
    await open(page, `scene=${LESSON}`, hold);
    fresh[hold.name] = await settle(page, 1000);
    await page.close();
  }
  for (const [from, to] of [[HOLDS[0], HOLDS[2]], [HOLDS[2], HOLDS[0]]]) {
    const { page, cdp } = await phone(from);
    await open(page, `scene=${LESSON}`, from);
    await page.touchscreen.tap(from.size.width / 2, from.size.height / 2);
    await settle(page, 1000);
    await turn(page, cdp, to);
    const turned = await settle(page, 1000);
    assert.equal(turned.width, to.size.width * 2, 'the drawing buffer follows the turned canvas');
    sameView(turned, fresh[to.name], `${from.name} turned ${to.name}`);
    await page.screenshot({ path: path.join(SHOTS, `turned-${to.size.width}x${to.size.height}.png`) });
    await page.close();
  }
});

const cardShown = (page) => page.evaluate(() => !document.getElementById('turn').hidden);

test('held upright, a phone shows the turn-your-phone card and the game waits under it', async () => {
  const { page, cdp, setTilt } = await phone(HOLDS[0]);
  await open(page, `scene=${MAP}`, HOLDS[0]);
  await setTilt(tilt(0, 0));
  await page.touchscreen.tap(LANDSCAPE.width / 2, LANDSCAPE.height / 2);
  await page.waitForFunction(() => Module.nlSound && Module.nlSound.input.context.state === 'running',
    null, { timeout: 10000 });
  assert.equal(await cardShown(page), false, 'no card in landscape');
  await turn(page, cdp, HOLDS[2]);
  await setTilt(tilt(25, 0));  // read in portrait terms from now on: a tilt to the right
  const held = await settle(page, 500);
  assert.ok(await cardShown(page), 'the card is up');
  assert.equal(held.timeScale, 0, 'the game is held');
  assert.equal(await page.evaluate(() => Module.nlSound.input.context.state), 'suspended', 'the sound is paused');
  const still = await settle(page, 1500);
  assert.ok(Math.abs(still.x - held.x) < 1e-3, `the dreamwalker waits: ${held.x} -> ${still.x}`);
  await page.screenshot({ path: path.join(SHOTS, 'turn-card-390x844.png') });
  await turn(page, cdp, HOLDS[0]);
  const back = await settle(page, 300);
  assert.equal(await cardShown(page), false, 'turned, the card goes');
  assert.equal(back.timeScale, 1, 'and the game goes on');
  await page.waitForFunction(() => Module.nlSound.input.context.state === 'running', null, { timeout: 5000 });
  await page.close();

  // A desktop window of a portrait shape plays on.
  const desk = await phone(HOLDS[2], { sensor: false, touch: false });
  await open(desk.page, `scene=${MAP}`, HOLDS[2]);
  const playing = await settle(desk.page, 500);
  assert.equal(await cardShown(desk.page), false, 'no card on a desktop');
  assert.equal(playing.timeScale, 1, 'the desktop plays on');
  await desk.page.close();
});

test("a notched phone's safe area reaches the game's layout", async () => {
  const { page, cdp } = await phone(HOLDS[0]);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 47, right: 47, bottom: 21, top: 0 } });
  await open(page, `scene=${MAP}`, HOLDS[0]);
  const s = await settle(page, 500);
  // CSS px times the drawing buffer's ratio (capped at 2): left, bottom, right, top.
  assert.deepEqual(s.safe, [94, 42, 94, 0], 'the insets are handed to the canvases');
  await page.screenshot({ path: path.join(SHOTS, 'safe-area-844x390.png') });
  await page.close();
});

// What a browser does when the player leaves for another app or locks the phone.
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page pauses the game and its sound, and it stays paused when shown again', async () => {
  const { page, setTilt } = await phone(HOLDS[0]);
  await open(page, `scene=${MAP}`, HOLDS[0]);
  await setTilt(tilt(0, 0));
  await page.touchscreen.tap(LANDSCAPE.width / 2, LANDSCAPE.height / 2);
  await page.waitForFunction(() => Module.nlSound && Module.nlSound.input.context.state === 'running',
    null, { timeout: 10000 });
  await setTilt(tilt(25, 0));
  await settle(page, 500);
  await setHidden(page, true);
  const away = await settle(page, 300);
  await settle(page, 1500);
  await setHidden(page, false);
  const back = await settle(page, 1500);
  assert.ok(back.pausePanel, 'the pause panel is open');
  await page.screenshot({ path: path.join(SHOTS, 'pause-panel-844x390.png') });
  assert.equal(back.timeScale, 0, 'the game is held');
  assert.equal(await page.evaluate(() => Module.nlSound.input.context.state), 'suspended', 'the sound is paused');
  assert.ok(Math.abs(back.x - away.x) < 1e-3 && Math.abs(back.y - away.y) < 1e-3,
    `the dreamwalker has not moved: ${away.x},${away.y} -> ${back.x},${back.y}`);
  await page.close();
});

// A thumb put down at `from` and held dragged by (dx, dy) CSS px: the touch stays down.
async function dragBy(cdp, from, dx, dy) {
  const point = (x, y) => [{ x, y, id: 7, radiusX: 8, radiusY: 8, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from.x, from.y) });
  for (let i = 1; i <= 5; ++i) {
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchMove', touchPoints: point(from.x + (dx * i) / 5, from.y + (dy * i) / 5),
    });
  }
  return () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// A browser that has kept nothing: the touch steering choice, and that touch steering was told,
// are kept in the page's storage.
async function forget(cdp) {
  await cdp.send('Storage.clearDataForOrigin', { origin: base, storageTypes: 'indexeddb' });
}

const told = (page) => page.evaluate(() => !document.getElementById('told').hidden);

// Where the controls are on the 844 x 390 phone (CSS px): the canvases' 1280 x 720 design fits
// the screen's height, 0.5417 CSS px a unit, about the screen's middle.
const UNIT = LANDSCAPE.height / 720;
const onCard = (x, y) => ({ x: LANDSCAPE.width / 2 + x * UNIT, y: LANDSCAPE.height / 2 - y * UNIT });
const PAUSE_BUTTON = { x: LANDSCAPE.width - 69 * UNIT, y: 69 * UNIT };
const RESUME = onCard(-290, 215);
const TOUCH_STEERING = onCard(455, -245);
const BEDROOM_STAR = onCard(-506.67, -174.67);

for (const refused of [false, true]) {
  test(`with ${refused ? "the motion sensor's permission refused" : 'no motion sensor'}, a dragged thumb steers`, async () => {
    const hold = HOLDS[0];
    const { page, cdp } = await phone(hold, { sensor: false });
    await forget(cdp);
    if (refused) {
      await page.addInitScript(() => {
        DeviceMotionEvent.requestPermission = () => Promise.resolve('denied');
      });
    }
    await open(page, `scene=${MAP}`, hold);
    await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 2);
    const start = await settle(page, 1500);
    assert.ok(!start.motion, 'no reading is taken for a sensor');
    assert.ok(start.touchSteers, 'touch steers');
    const thumb = { x: hold.size.width * 0.75, y: hold.size.height * 0.6 };
    assert.ok(await told(page), 'the player is told touch steers');
    let lift = await dragBy(cdp, thumb, hold.size.height / 4, 0);
    const right = await settle(page, 1500);
    assert.ok(await page.evaluate(() => !document.getElementById('thumb').hidden), 'a ring is under the thumb');
    await page.screenshot({ path: path.join(SHOTS, `touch-steering-${refused ? 'refused' : 'nosensor'}.png`) });
    await lift();
    assert.ok(right.tilt[0] > 0.3, `dragged right, the reading turns right: ${right.tilt}`);
    assert.ok(right.x - start.x > 0.3, `dragged right it moves right: ${start.x} -> ${right.x}`);
    lift = await dragBy(cdp, thumb, 0, -hold.size.height / 4);
    const up = await settle(page, 1500);
    await lift();
    assert.ok(up.y - right.y > 0.3, `dragged up it moves up: ${right.y} -> ${up.y}`);
    assert.equal(up.scene, MAP, 'the drags were no taps on the map');

    // A thumb put down on a button is the button's, and steers nothing.
    await settle(page, 1000);
    lift = await dragBy(cdp, PAUSE_BUTTON, -hold.size.height / 4, 0);
    const fromButton = await settle(page, 1000);
    await lift();
    assert.ok(Math.abs(fromButton.tilt[0]) < 0.05, `a drag from a button steers not: ${fromButton.tilt}`);
    assert.equal(fromButton.pausePanel, false, 'and, let go off the button, presses it not');

    // Told once, not on every visit.
    await page.waitForFunction(() => Module.nlStorage && !Module.nlStorage.busy && Module.nlStorage.done > 0);
    await page.reload();
    await page.waitForFunction(() => Module.nlFirstFrameMs !== undefined, null, { timeout: 120000 });
    await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 2);
    assert.ok((await settle(page, 1500)).touchSteers, 'touch steers again after a reload');
    assert.equal(await told(page), false, 'and the player is not told again');
    await page.close();
  });
}

test('touch steering turned off in the pause panel stays off, after a reload too', async () => {
  const hold = HOLDS[0];
  const { page, cdp } = await phone(hold, { sensor: false });
  await forget(cdp);
  await open(page, `scene=${MAP}`, hold);
  await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 2);
  assert.ok((await settle(page, 1500)).touchSteers, 'without a sensor touch steers');
  await page.touchscreen.tap(PAUSE_BUTTON.x, PAUSE_BUTTON.y);
  assert.ok((await settle(page, 500)).pausePanel, 'a tap on the pause button pauses');
  await page.screenshot({ path: path.join(SHOTS, 'pause-panel-touch-steering-844x390.png') });
  await page.touchscreen.tap(TOUCH_STEERING.x, TOUCH_STEERING.y);
  await settle(page, 300);
  const chosen = await page.evaluate(() => Module.nlComponent('TouchSteeringUI'));
  assert.deepEqual([chosen.data.TouchSteeringChosen, chosen.data.TouchSteeringEnabled], [true, false],
    'the toggle turns it off');
  await page.screenshot({ path: path.join(SHOTS, 'pause-panel-touch-steering-off-844x390.png') });
  await page.touchscreen.tap(RESUME.x, RESUME.y);
  const off = await settle(page, 500);
  assert.equal(off.timeScale, 1, 'resumed');
  assert.equal(off.touchSteers, false, 'touch steers no more');
  const lift = await dragBy(cdp, { x: 630, y: 230 }, hold.size.height / 4, 0);
  const dragged = await settle(page, 1000);
  await lift();
  assert.ok(Math.abs(dragged.tilt[0]) < 0.05, `a drag steers not: ${dragged.tilt}`);

  await page.waitForFunction(() => Module.nlStorage && !Module.nlStorage.busy && Module.nlStorage.done > 0);
  await page.reload();
  await page.waitForFunction(() => Module.nlFirstFrameMs !== undefined, null, { timeout: 120000 });
  await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 2);
  const again = await settle(page, 1500);
  assert.equal(again.touchSteers, false, 'the choice holds over the missing sensor after a reload');
  await page.close();
});

test('touch steering turned on in the pause panel steers, sensor or not', async () => {
  const hold = HOLDS[0];
  const { page, cdp, setTilt } = await phone(hold);
  await forget(cdp);
  await open(page, `scene=${MAP}`, hold);
  await setTilt(tilt(0, 0));
  await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 2);
  const tilting = await settle(page, 1500);
  assert.ok(tilting.motion && !tilting.touchSteers, 'the sensor steers');
  await page.touchscreen.tap(PAUSE_BUTTON.x, PAUSE_BUTTON.y);
  await settle(page, 500);
  await page.touchscreen.tap(TOUCH_STEERING.x, TOUCH_STEERING.y);
  await settle(page, 300);
  await page.touchscreen.tap(RESUME.x, RESUME.y);
  assert.ok((await settle(page, 500)).touchSteers, 'chosen, touch steers');
  await setTilt(tilt(25, 0));
  const tilted = await settle(page, 1000);
  assert.ok(Math.abs(tilted.tilt[0]) < 0.05, `the phone's tilt steers no more: ${tilted.tilt}`);
  const lift = await dragBy(cdp, { x: 630, y: 230 }, hold.size.height / 4, 0);
  const dragged = await settle(page, 1000);
  await lift();
  assert.ok(dragged.tilt[0] > 0.3, `a dragged thumb does: ${dragged.tilt}`);
  await page.close();
});

test('with touch steering on, a quick tap on the bedroom\'s star still calls the dreamwalker', async () => {
  const hold = HOLDS[0];
  const { page, cdp } = await phone(hold, { sensor: false });
  await forget(cdp);
  await open(page, 'scene=0_Bedroom', hold);
  await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 4);
  const steering = await settle(page, 1500);
  assert.ok(steering.touchSteers, 'touch steers');
  assert.equal(steering.player, false, 'the dreamwalker waits for the star');
  // A drag over the room to the star steers, and lets go there without calling.
  const lift = await dragBy(cdp, { x: 420, y: 200 }, BEDROOM_STAR.x - 420, BEDROOM_STAR.y - 200);
  await settle(page, 300);
  await lift();
  assert.equal((await settle(page, 1000)).player, false, 'a drag is no tap');
  await page.touchscreen.tap(BEDROOM_STAR.x, BEDROOM_STAR.y);
  assert.ok((await settle(page, 2500)).player, 'a quick tap on the star calls the dreamwalker in');
  await page.close();
});

test('a page hidden under the turn-your-phone card opens the pause panel, which stays once turned', async () => {
  const { page, cdp, setTilt } = await phone(HOLDS[0]);
  await open(page, `scene=${MAP}`, HOLDS[0]);
  await setTilt(tilt(0, 0));
  await page.touchscreen.tap(LANDSCAPE.width / 2, LANDSCAPE.height / 2);
  await settle(page, 1000);
  await turn(page, cdp, HOLDS[2]);
  assert.ok((await settle(page, 500)).turnCard, 'the card is up');
  await setHidden(page, true);
  await settle(page, 300);
  await setHidden(page, false);
  await settle(page, 300);
  await turn(page, cdp, HOLDS[0]);
  const back = await settle(page, 1000);
  assert.equal(back.turnCard, false, 'turned, the card goes');
  assert.ok(back.pausePanel, 'the pause panel is open');
  assert.equal(back.timeScale, 0, 'and the game waits for Resume');
  await page.close();
});

test('a desktop browser without a sensor steers with the keys', async () => {
  const hold = HOLDS[0];
  const { page } = await phone(hold, { sensor: false, touch: false });
  await open(page, `scene=${MAP}`, hold);
  await page.mouse.click(hold.size.width / 2, hold.size.height / 2);
  const start = await settle(page, 1500);
  await page.keyboard.down('d');
  const right = await settle(page, 1500);
  await page.keyboard.up('d');
  assert.ok(right.x - start.x > 0.3, `D held, it moves right: ${start.x} -> ${right.x}`);
  await page.close();
});

// The browser's frame CPU against the native build's, on the same part of the same frames: a
// phone held landscape-primary, tapped, then tilted right, away and flat again at the same game
// times on both sides, and the engine's update and draw submission of the frames from 2 s to 5 s
// timed, at the browser's drawing-buffer size. GPU work is left out on both sides: the browser's
// runs in its GPU process apart from the page, the native build finishes the driver's after its
// timing. The page is cross-origin isolated, so that it times itself to microseconds.
const TILTS = [[0.5, tilt(25, 0)], [1.0, tilt(0, 25)], [1.5, tilt(0, 0)]];
const TIMED_FROM = 2;
const TIMED_SECONDS = 3;

async function browserFrames(isolatedBase, scene) {
  const hold = HOLDS[0];
  const { page, setTilt } = await phone(hold);
  // The page's layout queries counted: asked every frame, they cost more than the engine's update.
  await page.addInitScript(() => {
    window.nlLayoutReads = 0;
    const count = (owner, name) => {
      const original = owner[name];
      owner[name] = function (...args) { window.nlLayoutReads++; return original.apply(this, args); };
    };
    count(Element.prototype, 'getBoundingClientRect');
    count(window, 'getComputedStyle');
    count(window, 'matchMedia');
  });
  await page.goto(`${isolatedBase}/?windowed&nosw&scene=${scene}`);
  await page.waitForFunction(() => Module.nlFirstFrameMs !== undefined, null, { timeout: 120000 });
  assert.ok(await page.evaluate(() => crossOriginIsolated), 'the timing page is cross-origin isolated');
  await setTilt(tilt(0, 0));
  await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 2);
  const gameTime = async (seconds) => {
    await page.waitForFunction((t) => Module.nlDebug().seconds >= t, seconds, { polling: 20 });
    return state(page);
  };
  for (const [at, screen] of TILTS) {
    await gameTime(at);
    await setTilt(screen);
  }
  const a = await gameTime(TIMED_FROM);
  const readsBefore = await page.evaluate(() => window.nlLayoutReads);
  await gameTime(TIMED_FROM + TIMED_SECONDS);
  // The state and the frames' times read in one go, with no frame between them.
  const { b, recent, reads } = await page.evaluate(() => ({
    b: Module.nlDebug(), recent: JSON.parse(Module.ccall('nl_web_recent_frames', 'string', [], [])),
    reads: window.nlLayoutReads,
  }));
  await page.close();
  const frames = b.drawn - a.drawn;
  assert.ok(frames > 30 && frames <= recent.length, `frames are drawn: ${frames}`);
  const per = (key) => (b[key] - a[key]) / frames;
  return { frames, width: b.width, height: b.height, update: per('stepMsTotal'), draw: per('drawMsTotal'),
    page: per('pageMsTotal'), median: median(recent.slice(-frames)), layoutReads: (reads - readsBefore) / frames };
}

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.floor(sorted.length / 2)];
}

// The same tilts as a scripted timeline, the same frames timed by the native build itself; the
// quickest of three runs, as other work on the machine only ever slows a run down.
function nativeFrames(scene, width, height) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nightlight-native-'));
  const timeline = path.join(dir, 'tilts.json');
  const events = [{ frame: 1, tilt: [0, 0, -1] }, { frame: 2, tap: true, viewport: [0.5, 0.5] },
    ...TILTS.map(([time, r]) => ({ time, tilt: [r.x, r.y, r.z] }))];
  fs.writeFileSync(timeline, JSON.stringify(events));
  const run = () => {
    const out = execFileSync(NATIVE, ['--headless', '--scene', scene, '--size', `${width}x${height}`,
      '--input', timeline, '--frames', String((TIMED_FROM + TIMED_SECONDS) * 60),
      '--time-frames', String(TIMED_SECONDS * 60),
      '--data', fs.mkdtempSync(path.join(dir, 'data-'))], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const m = /frame times: (\d+) frames, update ([\d.]+) ms, draw ([\d.]+) ms in all, median frame ([\d.]+) ms/.exec(out);
    assert.ok(m, `the native build times its frames: ${out}`);
    const frames = Number(m[1]);
    return { frames, update: Number(m[2]) / frames, draw: Number(m[3]) / frames, median: Number(m[4]) };
  };
  try {
    const tries = [run(), run(), run()];
    return tries.reduce((best, t) => (t.median < best.median ? t : best));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test("the browser's frame CPU is stated against the native build's", async () => {
  const native = fs.existsSync(NATIVE);
  if (!native) console.log('# no native release build (./run web-test makes one): no frame-time ratio');
  const isolated = await new Promise((resolve) =>
    serve.start({ host: '127.0.0.1', port: 0, root: SITE, isolated: true }, resolve));
  try {
    for (const scene of [MAP, LEVEL]) {
      const web = await browserFrames(`http://127.0.0.1:${isolated.address().port}`, scene);
      // The layout is read again on the page's events and twice a second (0.2 reads a frame), not
      // in every frame (4 reads and more).
      assert.ok(web.layoutReads < 1,
        `${scene}: the page's layout is read ${web.layoutReads.toFixed(2)} times a frame`);
      const browser = `# ${scene} at ${web.width}x${web.height}, ms a frame: browser update ` +
        `${web.update.toFixed(3)} + draw ${web.draw.toFixed(3)} on average, median ${web.median.toFixed(3)}, ` +
        `over ${web.frames} frames (and the page's own ${web.page.toFixed(3)}, with ` +
        `${web.layoutReads.toFixed(3)} layout reads a frame)`;
      if (!native) {
        console.log(browser);
        continue;
      }
      const theirs = nativeFrames(scene, web.width, web.height);
      const ratio = web.median / theirs.median;
      console.log(`${browser}; native ${theirs.update.toFixed(3)} + ${theirs.draw.toFixed(3)}, median ` +
        `${theirs.median.toFixed(3)}, over ${theirs.frames}; browser / native = ${ratio.toFixed(2)} ` +
        `(medians), ${((web.update + web.draw) / (theirs.update + theirs.draw)).toFixed(2)} (averages)`);
      // The medians' ratio runs from 1.2 to 2.4 between runs on this shared machine, and to 3.9
      // on two cores, where the page shares them with the browser's GPU process: a bound on a
      // timing would only flake. Eight catches only a gross slowdown; the figure is what this test
      // states, and what the page itself does each frame is counted instead of timed.
      assert.ok(ratio < 8, `${scene}: the browser's frames take ${ratio.toFixed(2)} times the native build's`);
    }
  } finally {
    isolated.close();
  }
});

// The loudest sample at the end of the page's sound when `count` tones at `amplitude` play
// into its limiter, where the volume setting's gain node leads; the game is silenced meanwhile.
function peakOfTones(page, count, type, amplitude) {
  return page.evaluate(async ({ count, type, amplitude }) => {
    const { input, limiter, output } = Module.nlSound;
    const ac = input.context;
    input.gain.value = 0;
    const level = ac.createGain();
    level.gain.value = amplitude;
    level.connect(limiter);
    const voices = [];
    for (let i = 0; i < count; ++i) {
      const v = ac.createOscillator();
      v.type = type;
      v.frequency.value = 220 + 55 * i;
      v.connect(level);
      v.start();
      voices.push(v);
    }
    const probe = ac.createAnalyser();
    probe.fftSize = 2048;
    output.connect(probe);
    const samples = new Float32Array(probe.fftSize);
    let peak = 0;
    await new Promise((done) => setTimeout(done, 300));  // past the compressor's attack
    for (let i = 0; i < 10; ++i) {
      await new Promise((done) => setTimeout(done, 50));
      probe.getFloatTimeDomainData(samples);
      for (const s of samples) peak = Math.max(peak, Math.abs(s));
    }
    for (const v of voices) v.stop();
    level.disconnect();
    output.disconnect(probe);
    input.gain.value = 1;
    return peak;
  }, { count, type, amplitude });
}

test('many loud sounds at once, at the loudest volume setting, stay under full scale', async () => {
  const { page } = await phone(HOLDS[0]);
  await open(page, '', HOLDS[0]);
  await page.touchscreen.tap(LANDSCAPE.width / 2, LANDSCAPE.height / 2);  // lets the sound play
  await page.waitForFunction(() => Module.nlSound && Module.nlSound.input.context.state === 'running',
    null, { timeout: 10000 });
  const quiet = await peakOfTones(page, 1, 'sine', 0.3);
  // The volume setting's +20 dB on ten full-scale sounds.
  const loud = await peakOfTones(page, 10, 'square', 10);
  console.log(`# browser: ten full-scale square waves at +20 dB peak at ${loud.toFixed(3)} of ` +
    `full scale; one sine at 0.3 at ${quiet.toFixed(3)}`);
  assert.ok(loud > 0.5 && loud < 1, `the mix stays under full scale: ${loud}`);
  assert.ok(Math.abs(quiet - 0.3) < 0.03, `a quiet mix plays as it was: ${quiet}`);
  await page.close();
});

test('a saved tilt setting survives a reload', async () => {
  const { page } = await phone(HOLDS[0]);
  await open(page, `scene=${MAP}`, HOLDS[0]);
  await page.touchscreen.tap(400, 200);
  await page.waitForTimeout(500);
  const before = await page.evaluate(() => Module.nlComponent('TiltSensitivityUI'));
  assert.ok(before, 'the tilt settings are there');
  const raised = await page.evaluate(() => Module.nlComponent('TiltSensitivityUI', 'PlusGravity'));
  assert.notEqual(raised.data.Sensitivity, before.data.Sensitivity, 'the plus button raises it');
  await page.waitForFunction(() => Module.nlStorage && !Module.nlStorage.busy && Module.nlStorage.done > 0);
  assert.ok(await page.evaluate(() => Module.nlPersist), 'once there are saves, the browser is asked to keep them');
  await page.reload();
  await page.waitForFunction(() => Module.nlFirstFrameMs !== undefined, null, { timeout: 120000 });
  await page.waitForTimeout(500);
  const after = await page.evaluate(() => Module.nlComponent('TiltSensitivityUI'));
  assert.equal(after.data.Sensitivity, raised.data.Sensitivity, 'the raised setting is read back');
  await page.close();
});

// Lying on one's back with the phone above the face, its screen tipped 30° past facing down
// (the screen's readings below): "Level here" makes that pose level, tilts from it steer as the
// same tilts from flat do, and the pose is read back after a reload.
const LYING = { x: 0, y: -0.5, z: 0.866 };
const LYING_TILTED_RIGHT = { x: 0.4226, y: -0.4532, z: 0.785 };  // turned 25° about the player's forward axis
const LYING_TILTED_AWAY = { x: 0, y: -0.8192, z: 0.5736 };  // its top tipped 25° away

test('lying down, Level here levels the steering from there', async () => {
  const hold = HOLDS[0];
  const { page, setTilt } = await phone(hold);
  await open(page, `scene=${MAP}`, hold);
  await setTilt(tilt(0, 0));
  await page.touchscreen.tap(hold.size.width / 2, hold.size.height / 2);
  await settle(page, 1000);
  // Paused at once, so that the unlevelled pose hardly moves the dreamwalker; the reading
  // settles before the measurement starts.
  await setTilt(LYING);
  await page.evaluate(() => Module.nlComponent('TiltSensitivityUI', 'Pause'));
  await page.waitForTimeout(500);
  await page.evaluate(() => Module.nlComponent('RestPoseUI', 'LevelHere'));
  await page.waitForTimeout(1800);
  const levelled = await page.evaluate(() => Module.nlComponent('RestPoseUI'));
  const g = levelled.data;
  assert.ok(Math.abs(g.GravityX) < 0.05 && Math.abs(g.GravityY - LYING.y) < 0.05 &&
    Math.abs(g.GravityZ - LYING.z) < 0.05, `the rest pose is the pose held: ${JSON.stringify(g)}`);
  await page.evaluate(() => Module.nlComponent('TiltSensitivityUI', 'Resume'));

  const still = await settle(page, 1000);
  const held = await settle(page, 1500);
  assert.ok(Math.abs(held.y - still.y) < 0.3 && Math.abs(held.x - still.x) < 0.3,
    `held at the rest pose it stays: (${still.x}, ${still.y}) -> (${held.x}, ${held.y})`);
  await setTilt(LYING_TILTED_RIGHT);
  const right = await settle(page, 1500);
  assert.ok(right.x - held.x > 0.3, `tilted right from there it moves right: ${held.x} -> ${right.x}`);
  await setTilt(LYING_TILTED_AWAY);
  const away = await settle(page, 1500);
  assert.ok(away.y - right.y > 0.3, `tipped away from there it moves up: ${right.y} -> ${away.y}`);

  await page.waitForFunction(() => Module.nlStorage && !Module.nlStorage.busy && Module.nlStorage.done > 0);
  await page.reload();
  await page.waitForFunction(() => Module.nlFirstFrameMs !== undefined, null, { timeout: 120000 });
  await page.waitForTimeout(500);
  const after = await page.evaluate(() => Module.nlComponent('RestPoseUI'));
  assert.deepEqual(after.data, levelled.data, 'the rest pose is read back');
  await page.close();
});

test('the manifest names the app and gives its icons for each purpose apart', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(SITE, 'manifest.webmanifest'), 'utf8'));
  assert.ok(manifest.id, 'the app has an id');
  for (const purpose of ['any', 'maskable']) {
    assert.ok(manifest.icons.some((i) => i.purpose === purpose), `an icon for ${purpose}`);
  }
  for (const icon of manifest.icons) assert.ok(!/ /.test(icon.purpose), `one purpose an icon: ${icon.purpose}`);
});

test('after the first visit the game plays offline', async () => {
  const { page } = await phone(HOLDS[0]);
  await page.goto(`${base}/?windowed`);
  await page.waitForFunction(async () => {
    const reg = await navigator.serviceWorker.ready;
    const keys = await caches.keys();
    if (!reg.active || keys.length !== 1) return false;
    return (await (await caches.open(keys[0])).keys()).length >= 8;
  }, null, { timeout: 120000, polling: 500 });
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => Module.nlFirstFrameMs !== undefined, null, { timeout: 120000 });
  } finally {
    await context.setOffline(false);
  }
  await page.close();
});

test("the game speaks the browser's first language it has", async () => {
  const { page } = await phone(HOLDS[0]);
  await page.addInitScript(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['ja-JP', 'de-DE', 'en-US'] });
  });
  await open(page, '', HOLDS[0]);
  assert.equal((await state(page)).language, 'de', 'Japanese is not there: German, before English');
  await page.close();
});

test('nothing was logged at error level', () => {
  assert.deepEqual(problems, []);
});
