#!/usr/bin/env node
// The web build's figures against their goals, in headless Chromium on this machine:
//   node bench/web_goals.mjs [--site DIR] [--desktop PATH] [--tries N]
// - the page's transferred size: every file the page loads, compressed as a server would
//   (gzip -9 and brotli), the wasm, the data (assets with the font) and the script apart;
// - the first frame after navigation with a warm cache (median of 5 reloads);
// - the tab's CPU on the default tank (every Chromium process, from /proc): in the seconds after a
//   touch, and left alone (20 s);
// - a frame's game work: `frames 600000` timed inside the page against the same frames in the
//   desktop's headless driver (a Release build: --desktop, default build-web/host/marlo), both
//   after the first start's dialogs;
// - the save: a new name, acknowledged, then the page reloaded, N times, and the renderer killed
//   and the page opened again, N times (default 100); and how often a name written just before
//   a kill survives when the kill comes without waiting for the acknowledgement.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { Browser } from '../tests/web/Browser.mjs';
import { serve } from '../tests/web/StaticServer.mjs';

const arg = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const root = resolve(new URL('..', import.meta.url).pathname);
const site = arg('--site', join(root, 'build-web/site'));
const desktop = arg('--desktop', join(root, 'build-web/host/marlo'));
const tries = Number(arg('--tries', '100'));
const chromium = process.env.MARLO_CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const report = (figure, value, goal, met) => console.log(`${figure}: ${value} (goal ${goal}) ${met ? 'met' : 'NOT MET'}`);

function sizes() {
  let gzip = 0;
  let brotli = 0;
  const parts = [];
  for (const name of readdirSync(site)) {
    const body = readFileSync(join(site, name));
    const g = gzipSync(body, { level: 9 }).length;
    const b = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    gzip += g;
    brotli += b;
    parts.push(`${name} ${mb(statSync(join(site, name)).size)} -> ${mb(g)} gzip, ${mb(b)} brotli`);
  }
  console.log(parts.map((p) => '  ' + p).join('\n'));
  report('transferred size (gzip / brotli)', `${mb(gzip)} / ${mb(brotli)}`, '<= 4 MB', Math.min(gzip, brotli) <= 4e6);
}

// Every process of the browser: the CPU seconds they have used so far, from /proc (ps rounds
// to whole seconds).
const TICKS = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
function processes() {
  const out = [];
  for (const pid of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      out.push({ pid: Number(pid), parent: Number(fields[1]), seconds: (Number(fields[11]) + Number(fields[12])) / TICKS });
    } catch {
      // Gone meanwhile.
    }
  }
  return out;
}
function cpuSeconds(pid) {
  const all = processes();
  const tree = new Set([pid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const p of all) if (tree.has(p.parent) && !tree.has(p.pid)) tree.add(p.pid), (grew = true);
  }
  return all.filter((p) => tree.has(p.pid)).reduce((sum, p) => sum + p.seconds, 0);
}

const wait = (ms) => new Promise((r) => setTimeout(r, ms));
async function cpuShare(browser, ms) {
  const wall0 = Date.now();
  const cpu0 = cpuSeconds(browser.child.pid);
  await wait(ms);
  return (cpuSeconds(browser.child.pid) - cpu0) / ((Date.now() - wall0) / 1000);
}
const started = (page) => page.until('typeof Module === "object" && Module.calledRun === true && Module.firstFrameMs > 0', 30000);
const script = async (page, text) => page.eval(`Module.marloScript(${JSON.stringify(text)})`);
const lines = (text) => text.split('\n').filter(Boolean).map((l) => JSON.parse(l));
const FIRST_DIALOGS = 'advance 1.6\ndialog OK\nadvance 0.3\ndialog OK\nadvance 0.3';
const FRAMES = 600000;

async function inBrowser() {
  const server = await serve(site);
  const browser = await Browser.launch(chromium);
  try {
    const page = await browser.newPage();
    await page.open();
    const url = `${server.url}?lang=en`;
    await page.goto(url);
    await started(page);
    // The service worker has the files once it is active: the reloads are warm.
    await page.eval('navigator.serviceWorker.ready.then(() => true)');
    const firsts = [];
    for (let i = 0; i < 5; i++) {
      await page.reload();
      await started(page);
      firsts.push(await page.eval('Module.firstFrameMs'));
    }
    report('first frame after navigation, warm', `${median(firsts).toFixed(0)} ms (runs ${firsts.map((f) => f.toFixed(0)).join(', ')})`, '<= 1500 ms', median(firsts) <= 1500);

    // The default tank with the first start's dialogs answered, left alone.
    // Left alone: the first seconds after a touch at every repaint, then at the resting rate.
    await script(page, FIRST_DIALOGS);
    await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 20, y: 20 });
    await wait(1000);
    const busy = await cpuShare(browser, 8000);
    await wait(2000);
    const idle = await cpuShare(browser, 20000);
    console.log(`CPU of the tab in the 8 s after a touch, every browser process: ${(busy * 100).toFixed(1)} % of a core`);
    report('idle CPU of the tab left alone, every browser process', `${(idle * 100).toFixed(1)} % of a core`, '<= 10 %', idle <= 0.1);

    // Timed inside the page: a call from here would count the protocol's round trips.
    const work = (n) => page.eval(`(() => { const t0 = performance.now(); Module.marloScript('frames ${n}'); return performance.now() - t0; })()`);
    await work(60);
    // The fastest of the runs: on a shared machine the others carry other processes' time.
    const pageMs = Math.min(await work(FRAMES), await work(FRAMES), await work(FRAMES)) / FRAMES;
    const nativeMs = nativeFrameMs();
    if (nativeMs) report("a frame's game work, wasm / native", `${(pageMs / nativeMs).toFixed(2)}x (${(pageMs * 1000).toFixed(2)} us / ${(nativeMs * 1000).toFixed(2)} us)`, '<= 2x', pageMs / nativeMs <= 2);

    await saves(browser, page, url);
  } finally {
    await browser.close();
    await server.close();
  }
}

// The animal's name as saved and as shown, and a new one given through the settings.
async function savedName(tab) {
  const [saved, dump] = lines(await script(tab, 'prefs grow_name_key\ndump'));
  return saved.string === dump.grow.name ? saved.string : `${saved.string} / ${dump.grow.name}`;
}
const rename = (tab, name) => script(tab, `press ConfigButton\ndialog "Change name"\ntype ${name}\npress ok\nadvance 1`);

async function reopen(browser, url) {
  const tab = await browser.newPage();
  await tab.open();
  await tab.goto(url);
  await started(tab);
  return tab;
}

// Each try gives the animal a new name and waits for its acknowledgement; then the page is
// reloaded, or its renderer killed and the page opened in a new tab. Last, the kill comes right
// after the name, unacknowledged: what a closed tab can lose.
async function saves(browser, first, url) {
  let tab = first;
  const kept = { reload: 0, kill: 0, unacknowledged: 0 };
  for (const way of ['reload', 'kill', 'unacknowledged']) {
    for (let i = 0; i < tries; i++) {
      const name = `${way.slice(0, 4)}${i}`;
      await rename(tab, name);
      if (way !== 'unacknowledged') await tab.eval('Module.marloStore.saved()');
      if (way === 'reload') {
        await tab.reload();
        await started(tab);
      } else {
        await tab.crash();
        tab = await reopen(browser, url);
      }
      if ((await savedName(tab)) === name) kept[way]++;
    }
  }
  report('save survives a reload', `${kept.reload} of ${tries}`, '100 %', kept.reload === tries);
  report('save survives a killed renderer', `${kept.kill} of ${tries}`, '100 %', kept.kill === tries);
  console.log(`a name killed before its acknowledgement survived ${kept.unacknowledged} of ${tries} times (no goal: the window the browser leaves)`);
}

// The same frames in the desktop's headless driver, timed around the process: frames past the
// dialogs against the dialogs alone, the fastest of five runs of each.
function nativeFrameMs() {
  try {
    statSync(desktop);
  } catch {
    console.log(`no desktop build at ${desktop}: the wasm / native ratio is left out`);
    return null;
  }
  const run = (n) => {
    const data = mkdtempSync(join(tmpdir(), 'marlo-bench-'));
    const t0 = process.hrtime.bigint();
    execFileSync(desktop, ['--headless', '--script', '-', '--data-dir', data, '--lang', 'en'], {
      input: `${FIRST_DIALOGS}\nframes 60\nframes ${n}\n`, env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
    });
    const ms = Number(process.hrtime.bigint() - t0) / 1e6;
    rmSync(data, { recursive: true, force: true });
    return ms;
  };
  const fastest = (n) => Math.min(...[0, 1, 2, 3, 4].map(() => run(n)));
  return (fastest(FRAMES) - fastest(0)) / FRAMES;
}

sizes();
await inBrowser();
