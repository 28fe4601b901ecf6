// Headless Chromium driven through its DevTools protocol over a pipe (--remote-debugging-pipe):
// no port, no WebSocket, nothing but Node's own modules.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Without these Chromium reaches out to its vendor's services at every start.
const QUIET = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
  '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
];

export class Browser {
  static async launch(executable, { width = 540, height = 960 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'marlo-chromium-'));
    const args = [...QUIET, `--user-data-dir=${profile}`, `--window-size=${width},${height}`, '--remote-debugging-pipe'];
    // Chromium refuses to start as root without it; a user's run keeps the sandbox.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    // A process group of its own, so its helpers go with it.
    const child = spawn(executable, [...args, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.calls = new Map();
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (d) => (this.stderr = (this.stderr + d).slice(-20000)));
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.calls.get(message.id);
      this.calls.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listen of this.listeners) listen(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.calls.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  on(listen) {
    this.listeners.push(listen);
    return () => (this.listeners = this.listeners.filter((l) => l !== listen));
  }

  // Resolves with the first event of that name (and session) for which test() holds.
  waitFor(method, { sessionId, test = () => true, timeoutMs = 30000 } = {}) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        off();
        reject(new Error(`no ${method} within ${timeoutMs} ms`));
      }, timeoutMs);
      const off = this.on((m) => {
        if (m.method === method && (!sessionId || m.sessionId === sessionId) && test(m.params)) {
          clearTimeout(timer);
          off();
          resolve(m.params);
        }
      });
    });
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Page(this, targetId, sessionId);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch {
      // Already gone.
    }
    if (this.child.exitCode === null) this.child.kill('SIGKILL');
    await this.exited;
    try {
      process.kill(-this.child.pid, 'SIGKILL');
    } catch {
      // No helper outlived it.
    }
    // Its helper processes may still be writing the profile for a moment after it exits.
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

// One tab: navigation, evaluation in the page, its console and errors, screenshots.
export class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.problems = [];
    this.messages = [];
    browser.on((m) => {
      if (m.sessionId !== this.sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.messages.push(`${m.params.type}: ${text}`);
        if (m.params.type === 'error' || m.params.type === 'assert') this.problems.push(`console.${m.params.type}: ${text}`);
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.problems.push(`uncaught: ${d.exception?.description ?? d.text}`);
      } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
        this.problems.push(`browser: ${m.params.entry.text} ${m.params.entry.url ?? ''}`.trim());
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async open() {
    await Promise.all([this.send('Page.enable'), this.send('Runtime.enable'), this.send('Log.enable')]);
  }

  async goto(url) {
    const loaded = this.browser.waitFor('Page.loadEventFired', { sessionId: this.sessionId });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    const loaded = this.browser.waitFor('Page.loadEventFired', { sessionId: this.sessionId });
    await this.send('Page.reload', { ignoreCache: false });
    await loaded;
  }

  // The value of an expression in the page; promises are awaited.
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
    return r.result.value;
  }

  async until(expression, timeoutMs = 30000) {
    const start = Date.now();
    while (!(await this.eval(expression))) {
      if (Date.now() - start > timeoutMs) throw new Error(`not true within ${timeoutMs} ms: ${expression}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // Kills the tab's renderer, as the system does under memory pressure: no unload handler runs.
  // The browser never answers the command itself.
  async crash() {
    const crashed = this.browser.waitFor('Inspector.targetCrashed', { sessionId: this.sessionId, timeoutMs: 10000 });
    this.send('Page.crash').catch(() => {});
    await crashed;
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}
