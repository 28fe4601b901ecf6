#!/usr/bin/env node
// The web build's figures against their goals, in headless Chromium on this machine:
//   node bench/web_goals.mjs [--site DIR] [--desktop PATH] [--tries N]
// - the page's transferred size: every file the page loads, compressed as a server would
//   (gzip -9 and brotli), the wasm, the data (assets with the font) and the script apart;
// - the first frame after navigation with a warm cache (median of 5 reloads);
// - the tab's idle CPU on the default tank (every Chromium process, 10 s);
// - a frame's game work: `frames 600` through the page's driver against the same script in the
//   desktop's headless driver (a Release build: --desktop, default build-web/host/marlo);
// - the save across a killed renderer, N times (default 100).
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

// Every process of the browser: the CPU seconds they have used so far.
function cpuSeconds(pid) {
  const all = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,times='], { encoding: 'utf8' })
    .trim().split('\n').map((l) => l.trim().split(/\s+/).map(Number));
  const tree = new Set([pid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const [p, parent] of all) if (tree.has(parent) && !tree.has(p)) tree.add(p), (grew = true);
  }
  return all.filter(([p]) => tree.has(p)).reduce((sum, [, , t]) => sum + t, 0);
}

const wait = (ms) => new Promise((r) => setTimeout(r, ms));
const started = (page) => page.until('typeof Module === "object" && Module.calledRun === true && Module.firstFrameMs > 0', 30000);
const script = async (page, text) => page.eval(`Module.marloScript(${JSON.stringify(text)})`);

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
    await script(page, 'advance 1.6\ndialog OK\nadvance 0.3\ndialog OK\nadvance 0.3');
    await wait(2000);
    const wall0 = Date.now();
    const cpu0 = cpuSeconds(browser.child.pid);
    await wait(10000);
    const idle = (cpuSeconds(browser.child.pid) - cpu0) / ((Date.now() - wall0) / 1000);
    report('idle CPU of the tab, every browser process', `${(idle * 100).toFixed(1)} % of a core`, '<= 10 %', idle <= 0.1);

    const work = async (n) => {
      const t0 = await page.eval('performance.now()');
      await script(page, `frames ${n}`);
      return (await page.eval('performance.now()')) - t0;
    };
    await work(60);
    const pageMs = median([await work(600), await work(600), await work(600)]) / 600;
    const nativeMs = nativeFrameMs();
    if (nativeMs) report("a frame's game work, wasm / native", `${(pageMs / nativeMs).toFixed(2)}x (${pageMs.toFixed(3)} ms / ${nativeMs.toFixed(3)} ms)`, '<= 2x', pageMs / nativeMs <= 2);

    let survived = 0;
    let tab = page;
    for (let i = 0; i < tries; i++) {
      await script(tab, 'key f\nadvance 3');
      await tab.eval('Module.marloStore.saved()');
      const before = await script(tab, 'prefs boot_count_key\nprefs grow_fullness_modified_key');
      await tab.crash();
      tab = await browser.newPage();
      await tab.open();
      await tab.goto(url);
      await started(tab);
      const [boots, fed] = (await script(tab, 'prefs boot_count_key\nprefs grow_fullness_modified_key')).split('\n').filter(Boolean).map((l) => JSON.parse(l));
      const [bootsBefore, fedBefore] = before.split('\n').filter(Boolean).map((l) => JSON.parse(l));
      if (boots.int === bootsBefore.int + 1 && fed.string === fedBefore.string) survived++;
    }
    report('save survives a killed renderer', `${survived} of ${tries}`, '100 %', survived === tries);
  } finally {
    await browser.close();
    await server.close();
  }
}

// The same frames in the desktop's headless driver, timed the same way: 600 frames past 60.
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
      input: `frames ${n}\n`, env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
    });
    rmSync(data, { recursive: true, force: true });
    return Number(process.hrtime.bigint() - t0) / 1e6;
  };
  const per = [0, 1, 2].map(() => (run(660) - run(60)) / 600);
  return median(per);
}

sizes();
await inBrowser();
