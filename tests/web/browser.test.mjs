// The web build in a real browser: Debian's Chromium, headless, against the built page served
// on 127.0.0.1. MARLO_WEB_SITE names the page's folder (default build-web/site), MARLO_CHROMIUM
// the browser (default: chromium on PATH), MARLO_DESKTOP the desktop game to compare with
// (default: the first of build-asan/marlo and build/marlo that exists).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser } from './Browser.mjs';
import { checkFeeding } from './feedingChecks.mjs';
import { changedPixels, colourCount, decodePng, largestDifference } from './Png.mjs';
import { serve } from './StaticServer.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = process.env.MARLO_WEB_SITE ?? join(root, 'build-web/site');
const chromium = process.env.MARLO_CHROMIUM ?? onPath('chromium');
const desktop = process.env.MARLO_DESKTOP ?? ['build-asan/marlo', 'build/marlo'].map((p) => join(root, p)).find(existsSync);
const skip = chromium ? false : 'no Chromium on this machine: install Debian\'s chromium to run the browser tests';

function onPath(name) {
  try {
    return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim() || undefined;
  } catch {
    return undefined;
  }
}

const lines = (text) => text.split('\n').filter(Boolean).map((l) => JSON.parse(l));
const wait = (ms) => new Promise((r) => setTimeout(r, ms));

// A fresh browser profile (so a fresh save) with the page open and its game started; before
// the page loads, prepare(page) may set the browser up.
async function withPage(query, run, prepare = async () => {}) {
  const server = await serve(site);
  const browser = await Browser.launch(chromium);
  try {
    const page = await browser.newPage();
    await page.open();
    await prepare(page);
    page.url = `${server.url}?driver=1&${query}`;
    await page.goto(page.url);
    await started(page);
    await run(page, browser, server);
    assert.deepEqual(page.problems, [], 'the console has no errors');
  } finally {
    await browser.close();
    await server.close();
  }
}

async function started(page) {
  await page.until('typeof Module === "object" && Module.calledRun === true && !!Module.marloScript', 30000);
}

async function script(page, text) {
  return lines(await page.eval(`Module.marloScript(${JSON.stringify(text)})`));
}

test('the page plays the feeding scenario as the desktop does', { skip }, async () => {
  const text = readFileSync(join(here, 'feeding.txt'), 'utf8');
  if (desktop) {
    const data = mkdtempSync(join(tmpdir(), 'marlo-desktop-'));
    try {
      const out = execFileSync(desktop, ['--headless', '--script', '-', '--data-dir', data, '--lang', 'en'], {
        input: text, encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
      });
      checkFeeding(lines(out));
    } finally {
      rmSync(data, { recursive: true, force: true });
    }
  }
  await withPage('lang=en', async (page) => {
    checkFeeding(await script(page, text));
  });
});

test('the page shows the game in English and in Japanese', { skip }, async () => {
  const shots = {};
  const labels = {};
  for (const lang of ['en', 'ja']) {
    await withPage(`lang=${lang}`, async (page) => {
      // Past the first frames, before the first tutorial dialog.
      await script(page, 'frames 2');
      const [dump] = await script(page, 'dump');
      labels[lang] = dump.labels;
      shots[lang] = decodePng(await page.screenshot());
    });
  }
  assert.notDeepEqual(labels.en, labels.ja, 'the texts follow the language');
  assert.match(labels.ja.DaysText, /[\u3040-\u30ff\u4e00-\u9fff]/, 'Japanese texts in Japanese');
  for (const lang of ['en', 'ja']) assert.ok(colourCount(shots[lang]) > 500, `a drawn tank (${lang})`);
  const { width } = shots.en;
  // The status card at the top carries the texts: it must look different between the languages.
  const card = { x: 0, y: 0, width, height: Math.round(shots.en.height * 0.15) };
  assert.ok(changedPixels(shots.en, shots.ja, card) > 200, 'the status card is written in the language');
});

const FIRST_DIALOGS = 'advance 1.6\ndialog OK\nadvance 0.3\ndialog OK\nadvance 0.3';

// The animal's name as saved and as shown.
async function savedName(page) {
  const [saved, dump] = await script(page, 'prefs grow_name_key\ndump');
  return { saved: saved.string, shown: dump.grow.name };
}

// Renames the animal through the settings and waits until the write is acknowledged, which is
// once it is in IndexedDB.
async function rename(page, name) {
  const out = await script(page, `press ConfigButton\ndialog "Change name"\ntype ${name}\npress ok\nadvance 1`);
  assert.deepEqual(out.filter((l) => l.error), [], 'the renaming ran');
  await page.eval('Module.marloStore.saved()');
}

test('the save survives a reload and a killed renderer', { skip }, async () => {
  await withPage('lang=en', async (page, browser) => {
    await script(page, FIRST_DIALOGS);
    await rename(page, 'Reloaded');
    await page.reload();
    await started(page);
    assert.deepEqual(await savedName(page), { saved: 'Reloaded', shown: 'Reloaded' }, 'the name survived the reload');

    await rename(page, 'Crashed');
    await page.crash();
    const reopened = await browser.newPage();
    await reopened.open();
    await reopened.goto(page.url);
    await started(reopened);
    assert.deepEqual(await savedName(reopened), { saved: 'Crashed', shown: 'Crashed' }, 'the name survived the crash');
    assert.deepEqual(reopened.problems, [], 'the reopened page has no errors');
    // The crashed tab's own report of its death is no error of the game.
    page.problems.length = 0;
  });
});

// From now on the page counts its copies onto the canvas and the repaints the game waits for.
const COUNT_DRAWING = `(() => {
  const counts = (window.marloCounts = { copies: 0, repaints: 0 });
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    counts.copies++;
    return put.apply(this, args);
  };
  const repaint = window.requestAnimationFrame;
  window.requestAnimationFrame = (frame) => repaint((t) => (counts.repaints++, frame(t)));
  return true;
})()`;
const counts = (page) => page.eval('({ ...window.marloCounts })');

test('the page draws only what changes, and a still screen waits for no repaint', { skip }, async () => {
  await withPage('lang=en', async (page) => {
    await script(page, FIRST_DIALOGS);
    await page.eval(COUNT_DRAWING);
    await wait(1000);
    // This browser rasterises WebGL on the CPU, as the game's own renderer would: it gets that.
    assert.ok((await counts(page)).copies > 0, 'the swimming animal is drawn onto the canvas');
    await script(page, 'pause');
    await wait(1000);
    const still = await counts(page);
    await wait(1000);
    const later = await counts(page);
    assert.equal(later.copies, still.copies, 'nothing is drawn while nothing changes');
    assert.equal(later.repaints, still.repaints, 'the loop leaves the repaints to the browser');

    // Drawn a region at a time, the canvas shows what one whole drawing of the frame shows (that
    // one goes into a texture of another pixel format: a level or two of rounding).
    const canvas = decodePng(await page.screenshot());
    await script(page, 'screenshot /tmp/whole.png');
    const whole = decodePng(Buffer.from(await page.eval('Array.from(FS.readFile("/tmp/whole.png"))')));
    assert.deepEqual([canvas.width, canvas.height], [whole.width, whole.height]);
    assert.ok(largestDifference(canvas, whole) <= 3, 'the canvas is the whole frame');

    await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 20, y: 20 });
    await wait(300);
    assert.ok((await counts(page)).repaints > later.repaints, 'the pointer brings the repaints back');
  });
});

test('the page speaks the first of the browser\'s languages it knows', { skip }, async () => {
  for (const [languages, japanese] of [['ja-JP,ja,en', true], ['fr-FR,en-US', false]]) {
    const prepare = async (page) => {
      const { userAgent } = await page.send('Runtime.evaluate', { expression: 'navigator.userAgent', returnByValue: true })
        .then((r) => ({ userAgent: r.result.value }));
      await page.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: languages });
    };
    await withPage('', async (page) => {
      assert.equal(await page.eval('navigator.languages.join()'), languages);
      const [dump] = await script(page, 'frames 2\ndump');
      assert.equal(/[\u3040-\u30ff\u4e00-\u9fff]/.test(dump.labels.DaysText), japanese, `${languages}: ${dump.labels.DaysText}`);
    }, prepare);
  }
});

// A finger event, then two of the page's own frames: they take the finger's events (the driver's
// frames read no events).
async function touch(page, type, touchPoints) {
  await page.send('Input.dispatchTouchEvent', { type, touchPoints });
  await page.eval('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))');
}

test('a finger on the water is a tap, as the mouse is', { skip }, async () => {
  await withPage('lang=en', async (page) => {
    await script(page, FIRST_DIALOGS);
    // Open water, away from the animal, the status card and the buttons.
    const at = { x: 120, y: 520 };
    await touch(page, 'touchStart', [at]);
    await touch(page, 'touchEnd', []);
    const [dump] = await script(page, 'dump');
    assert.equal(dump.animal.state, 'Follow', 'the animal swims to the finger');
    assert.equal(dump.sounds.length, 1, 'the water rings one note');
  });
});

test('the page installs to the home screen and starts without the network', { skip }, async () => {
  await withPage('lang=en', async (page, browser, server) => {
    await page.eval('navigator.serviceWorker.ready.then(() => true)');
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'nothing keeps the browser from installing it');
    await script(page, FIRST_DIALOGS);
    await rename(page, 'Offline');
    server.offline();
    const tab = await browser.newPage();
    await tab.open();
    await tab.goto(page.url);
    await started(tab);
    assert.deepEqual(await savedName(tab), { saved: 'Offline', shown: 'Offline' }, 'the game and its save, offline');
    assert.deepEqual(tab.problems, [], 'no errors offline');
  });
});

// Where a world point of the tank is on the page: the camera shows 13.8 units of height, centred,
// and the tank fills the canvas's height.
async function onPage(page, { x, y }) {
  const box = await page.eval('(({ left, top, width, height }) => ({ left, top, width, height }))(Module.canvas.getBoundingClientRect())');
  const unit = box.height / 13.8;
  return { x: box.left + box.width / 2 + x * unit, y: box.top + box.height / 2 - y * unit };
}

const decoration = (dump) => dump.items.find((i) => i.type === 1);

test('a finger drags a decoration in the layout mode, and the place is saved', { skip }, async () => {
  await withPage('lang=en', async (page) => {
    // A rock bought with the first points lands at (0, 2).
    const buy = 'press LayoutButton\nadvance 0.5\ndialog OK\npress ShopButton\nadvance 0.5\npress MenuRow_rock\nadvance 0.5\n'
      + 'press ItemRow_111/BuyButton\nadvance 0.5\ndialog OK\nadvance 0.3\ndump';
    const bought = await script(page, `${FIRST_DIALOGS}\n${buy}`);
    assert.deepEqual(bought.filter((l) => l.error), [], 'the rock is bought');
    const from = { x: decoration(bought.at(-1)).x, y: decoration(bought.at(-1)).y };
    assert.deepEqual(from, { x: 0, y: 2 });
    const to = { x: 1.5, y: -1 };
    await touch(page, 'touchStart', [await onPage(page, from)]);
    for (let step = 1; step <= 8; step++) {
      const at = { x: from.x + ((to.x - from.x) * step) / 8, y: from.y + ((to.y - from.y) * step) / 8 };
      await touch(page, 'touchMove', [await onPage(page, at)]);
    }
    await touch(page, 'touchEnd', []);
    const [moved] = await script(page, 'dump');
    const shown = moved.tank.find((o) => o.type === 1);
    for (const placed of [shown, decoration(moved)]) {
      assert.ok(Math.abs(placed.x - to.x) < 0.05 && Math.abs(placed.y - to.y) < 0.05, `moved to ${placed.x}, ${placed.y}`);
    }
    // The place is saved as the finger lifts, without leaving the layout mode.
    await page.eval('Module.marloStore.saved()');
    await page.reload();
    await started(page);
    const [reopened] = await script(page, 'dump');
    assert.deepEqual(decoration(reopened), decoration(moved), 'the place survived the reload');
  });
});

test('without a share sheet for files, the picture is downloaded and the message copied', { skip }, async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'marlo-downloads-'));
  const { share_url: url } = JSON.parse(readFileSync(join(root, 'assets/config/app.json'), 'utf8'));
  try {
    await withPage('lang=en', async (page, browser, server) => {
      assert.equal(await page.eval('!!navigator.canShare && navigator.canShare({ files: [new File([], "x.png", { type: "image/png" })] })'), false,
        'this browser shares no files, so the page falls back');
      await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
      await browser.send('Browser.grantPermissions', { origin: new URL(server.url).origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
      await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
      // The picture the game hands over, as the page got it.
      await page.eval('(() => { const share = Module.marloShare; Module.marloShare = (...a) => (window.marloShared = a, share(...a)); return true; })()');
      const begun = browser.waitFor('Browser.downloadWillBegin');
      const done = browser.waitFor('Browser.downloadProgress', { test: (p) => p.state === 'completed' });
      const out = await script(page, `${FIRST_DIALOGS}\npress PictureButton\nadvance 0.5\ndump`);
      assert.deepEqual(out.filter((l) => l.error), [], 'the picture is taken');
      const { suggestedFilename } = await begun;
      assert.equal(suggestedFilename, 'Marlo.png');
      await done;
      const downloaded = readFileSync(join(downloads, suggestedFilename));
      const taken = Buffer.from(await page.eval('Array.from(FS.readFile(window.marloShared[2]))'));
      assert.ok(downloaded.equals(taken), 'the download is the picture taken');
      assert.ok(colourCount(decodePng(downloaded)) > 500, 'a picture of the tank');
      const name = out.at(-1).grow.name;
      const copied = await page.eval('navigator.clipboard.readText()');
      assert.ok(copied.startsWith(`Meet ${name}!`) && copied.endsWith(` ${url}`), `the message and the link: ${copied}`);
    });
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
});
