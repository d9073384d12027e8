// The browser tests' harness: the web server process (kw-webpages) with a
// test certificate and the fake back end on the fixed socket, Debian's
// chromium driven headless through playwright-core.  A page error or a
// console error fails the test; every page visited leaves a screenshot in
// KW_WEB_ARTIFACTS.  Runs inside a throwaway root (run_browser_tests.sh).
'use strict';
const assert = require('node:assert/strict');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const binDir = process.env.KW_BIN_DIR;
const artifacts = process.env.KW_WEB_ARTIFACTS || fs.mkdtempSync(path.join(os.tmpdir(), 'kw-web-'));
const origin = 'https://127.0.0.1:8447';

// Polls `check` until it holds; the default time-out holds for a server or
// browser starting on a machine with two busy processes on every core.
function waitFor(check, what, ms = 60000) {
  const until = Date.now() + ms;
  return new Promise((resolve, reject) => {
    const poll = async () => {
      if (await check()) return resolve();
      if (Date.now() > until) return reject(new Error('timed out waiting for ' + what));
      setTimeout(poll, 50);
    };
    poll();
  });
}

function portOpen(port) {
  return new Promise((resolve) => {
    const s = net.connect(port, '127.0.0.1');
    s.on('connect', () => {
      s.destroy();
      resolve(true);
    });
    s.on('error', () => resolve(false));
  });
}

// Debian's chromium, headless.
function launchChromium() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
      // The server's own certificate is taken by the network stack, as by a
      // browser that trusts it; accepted per request instead, every new
      // connection fails its handshake first and its request starts again,
      // and on a loaded machine Chromium gives up ("net::ERR_TOO_MANY_RETRIES").
      '--ignore-certificate-errors'],
  });
}

// A fresh browser profile with its error watch; `name` prefixes its screenshots.
async function watchedPage(browser, name) {
  const context = await browser.newContext({ ignoreHTTPSErrors: true });
  const page = await context.newPage();
  // A page that waits on the back end's work (loading builds, apt in the root)
  // may take long on a small or loaded machine: slowness is not a failure.
  page.setDefaultTimeout(120000);
  const errors = [];
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push('console error: ' + m.text() + ' at ' + JSON.stringify(m.location()));
  });
  let shots = 0;
  const shot = async (label) => {
    await page.screenshot({ path: path.join(artifacts, `${name}-${++shots}-${label}.png`), fullPage: true });
  };
  const done = async () => {
    await context.close();
    assert.deepEqual(errors, [], 'the pages reported errors');
  };
  const cookie = async () => (await context.cookies(origin)).find((c) => c.name === 'sessionID');
  // Logs this profile in with root's test password (the throwaway root's).
  const login = async () => {
    await page.goto(origin + '/');
    await page.fill('input[name=login]', 'root');
    await page.fill('input[name=password]', process.env.KW_TEST_ROOT_PASSWORD);
    await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#submitter')]);
  };
  return { page, context, shot, done, cookie, login };
}

class Stack {
  // secret: WEB_SECRET of the web server process.
  async start({ secret = '' } = {}) {
    this.dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kw-stack-'));
    this.answers = path.join(this.dir, 'answers');
    fs.mkdirSync(this.answers);
    const data = path.join(__dirname, '..', 'data', 'web');
    for (const f of fs.readdirSync(data)) fs.copyFileSync(path.join(data, f), path.join(this.answers, f));
    this.record = path.join(this.dir, 'record');
    fs.writeFileSync(this.record, '');
    this.socket = path.join(this.dir, 'backend.socket');
    this.backend = spawn(process.execPath, [path.join(__dirname, 'fake_backend.js'), '--socket',
      this.socket, '--answers', this.answers, '--record', this.record], { stdio: ['ignore', 'pipe', 'inherit'] });
    await new Promise((resolve) => this.backend.stdout.once('data', resolve));
    const pem = path.join(this.dir, 'server.pem');
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
      '-days', '2', '-subj', '/CN=localhost', '-keyout', pem + '.key', '-out', pem + '.crt'], { stdio: 'ignore' });
    fs.writeFileSync(pem, Buffer.concat([fs.readFileSync(pem + '.crt'), fs.readFileSync(pem + '.key')]));
    const env = { ...process.env, KW_WEB_UI_SOCKET: this.socket };
    if (secret) env.WEB_SECRET = secret; else delete env.WEB_SECRET;
    // Its standard error (where it says which connection it closed for room)
    // passes through and is kept for the scenes that read it (serverSaid).
    this.server = spawn(path.join(binDir, 'kw-webpages'), ['--cert', pem], { env, stdio: ['ignore', 'inherit', 'pipe'] });
    this.said = '';
    this.server.stderr.on('data', (d) => {
      this.said += d;
      process.stderr.write(d);
    });
    await waitFor(() => portOpen(8447), 'kw-webpages on 8447');
    this.browser = await launchChromium();
    return this;
  }

  async stop() {
    if (this.browser) await this.browser.close();
    for (const p of [this.server, this.backend]) {
      if (p && p.exitCode === null) {
        const gone = new Promise((resolve) => p.once('exit', resolve));
        p.kill('SIGTERM');
        await gone;
      }
    }
    fs.rmSync(this.dir, { recursive: true, force: true });
  }

  // The lines the web server process wrote to its standard error so far that match `pattern`.
  serverSaid(pattern) {
    return this.said.split('\n').filter((l) => pattern.test(l));
  }

  // The fake back end's answer to a command from now on.
  answer(command, xml) {
    fs.writeFileSync(path.join(this.answers, command + '.xml'), xml);
  }

  recorded() {
    return fs.readFileSync(this.record, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
  }

  // A fresh browser profile with its error watch; `name` prefixes its screenshots.
  page(name) {
    return watchedPage(this.browser, name);
  }
}

module.exports = { Stack, origin, artifacts, launchChromium, watchedPage, waitFor, portOpen };
