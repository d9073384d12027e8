// The login page in Debian's chromium: the password of the user the process
// runs as (root, given a test password in the throwaway root), a wrong
// password, another user's right password, the language selector, the
// one-time secret, a guesser on another address and 64 guessing addresses
// that must not hold up the right login, and the right password right after a
// wrong one or after a change of language (answered, never refused unchecked).
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const https = require('node:https');
const path = require('node:path');
const { spawn } = require('node:child_process');
const tls = require('node:tls');
const { test, before, after } = require('node:test');
const { Stack, origin, waitFor } = require('./harness');

const rootPassword = process.env.KW_TEST_ROOT_PASSWORD;
const otherPassword = process.env.KW_TEST_OTHER_PASSWORD;
const secret = 'kwsecretkwsecretkwse';
let stack;

before(async () => {
  stack = await new Stack().start({ secret });
});
after(async () => {
  if (stack) await stack.stop();
});

async function fill(page, login, password) {
  await page.fill('input[name=login]', login);
  await page.fill('input[name=password]', password);
}

test('root with its password reaches the summary under a new session', async () => {
  const { page, shot, done, cookie } = await stack.page('login-root');
  await page.goto(origin + '/');
  await shot('form');
  const before = await cookie();
  assert.match(before.value, /^[a-z]{24}$/);
  assert.equal(await page.inputValue('input[name=login]'), 'root');
  await fill(page, 'root', rootPassword);
  await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#submitter')]);
  await shot('summary');
  const after = await cookie();
  assert.match(after.value, /^[a-z]{24}$/);
  assert.notEqual(after.value, before.value);
  assert.equal(after.httpOnly, true);
  assert.equal(after.secure, true);
  assert.equal(after.sameSite, 'Strict');
  // Logged in: "/" goes to the back end's page.
  await page.goto(origin + '/');
  assert.equal(page.url(), origin + '/summary.html');
  await done();
});

// A login form posted from another client address (the whole of 127/8 is
// this host's): the answer's status and page.
function postLogin(localAddress, password) {
  const body = new URLSearchParams({ login: 'root', password, login_locale: 'en_US' }).toString();
  return new Promise((resolve, reject) => {
    const req = https.request(origin + '/', {
      method: 'POST', localAddress, rejectUnauthorized: false, agent: false,
      headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'Content-Length': Buffer.byteLength(body) },
    }, (res) => {
      let text = '';
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve({ status: res.statusCode, text }));
    });
    req.on('error', reject);
    req.end(body);
  });
}

// The web server process's log (debug level): every PAM check leaves a line.
const serverLog = '/tmp/kw-webpages.log';
const pamChecks = () => (fs.readFileSync(serverLog, 'utf8').match(/DEBUG: checkPassword: PAM service/g) || []).length;

test('a guesser elsewhere is slowed, the administrator is not', async () => {
  const { page, shot, done } = await stack.page('login-guesser');
  await page.goto(origin + '/');
  await fill(page, 'root', rootPassword);
  const wrong = await postLogin('127.0.0.2', rootPassword + 'x');
  assert.match(wrong.text, /Unable to log you in/);
  // Within the delay after its failure the right password waits for the delay's end and logs in ...
  const checks = pamChecks();
  const right = await postLogin('127.0.0.2', rootPassword);
  assert.doesNotMatch(right.text, /Unable to log you in/);
  assert.match(right.text, /summary\.html/);
  assert.equal(pamChecks(), checks + 1);
  // ... while the browser on another address logs in at once (its bound
  // holds on a loaded machine, and is far below the two minutes a page may take).
  await Promise.all([page.waitForURL(origin + '/summary.html', { timeout: 15000 }), page.click('#submitter')]);
  await shot('summary');
  await done();
});

// 64 addresses of one network post wrong passwords one after another
// (tests/webserver/http_peer.py): the browser's login goes before their
// guesses and reaches the summary within seconds.
test('the administrator logs in while 64 addresses guess', async () => {
  const { page, shot, done } = await stack.page('login-under-guesses');
  await page.goto(origin + '/');
  await fill(page, 'root', rootPassword);
  const failures = () => (fs.readFileSync(serverLog, 'utf8').match(/DEBUG: pam_authenticate failed/g) || []).length;
  const before = failures();
  const peer = path.join(__dirname, '..', 'webserver', 'http_peer.py');
  const guessers = spawn('python3', [peer, 'guessers', '8447', '127.0.2.', '64', '60', 'root'], { stdio: 'ignore' });
  const ended = new Promise((resolve) => guessers.once('exit', resolve));
  try {
    await waitFor(() => failures() >= before + 3, 'the guesses reaching PAM', 60000);
    // Behind the 64 guesses' checks, half a second apart at least, it would
    // wait over 30 s; 15 s holds for a login on a loaded machine.
    const start = Date.now();
    await Promise.all([page.waitForURL(origin + '/summary.html', { timeout: 15000 }), page.click('#submitter')]);
    assert.ok(Date.now() - start < 15000);
    await shot('summary');
  } finally {
    guessers.kill('SIGTERM');
    await ended;
  }
  await done();
});

test('the right password right after a wrong one logs in', async () => {
  const { page, shot, done } = await stack.page('login-retry');
  await page.goto(origin + '/');
  await fill(page, 'root', rootPassword + 'x');
  await Promise.all([page.waitForLoadState('load'), page.click('#submitter')]);
  await page.waitForSelector('.msg-error');
  await shot('failed');
  // Typed at once, within PAM's delay: the browser waits and then reaches the summary.
  await page.fill('input[name=password]', rootPassword);
  await Promise.all([page.waitForURL(origin + '/summary.html', { timeout: 15000 }), page.click('#submitter')]);
  await shot('summary');
  await done();
});

test('choosing a language is no failed login: the right password then logs in at once', async () => {
  const { page, shot, done } = await stack.page('login-language-then-password');
  await page.goto(origin + '/');
  const checks = pamChecks();
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'de_DE')]);
  await page.waitForSelector('label[for=password]:has-text("Passwort")');
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'en_US')]);
  await page.waitForSelector('label[for=password]:has-text("Password")');
  assert.equal(await page.$('.msg-error'), null);
  assert.equal(pamChecks(), checks, 'the language changes asked PAM');
  await page.fill('input[name=password]', rootPassword);
  await Promise.all([page.waitForURL(origin + '/summary.html', { timeout: 15000 }), page.click('#submitter')]);
  await shot('summary');
  assert.equal(pamChecks(), checks + 1);
  await done();
});

for (const c of [
  { name: 'wrong password', login: 'root', password: () => rootPassword + 'x' },
  { name: 'another user with its right password', login: 'kwother', password: () => otherPassword },
]) {
  test(`${c.name} gets the failed form`, async () => {
    const { page, shot, done, cookie } = await stack.page('login-' + c.name.replace(/ /g, '-'));
    await page.goto(origin + '/');
    const id = (await cookie()).value;
    await fill(page, c.login, c.password());
    await Promise.all([page.waitForLoadState('load'), page.click('#submitter')]);
    await page.waitForSelector('.msg-error');
    await shot('failed');
    assert.equal(page.url(), origin + '/');
    assert.equal(await page.inputValue('input[name=login]'), c.login);
    assert.equal(await page.inputValue('input[name=password]'), '');
    assert.equal((await cookie()).value, id);
    assert.match(await page.textContent('.msg-error'), /Unable to log you in/);
    await done();
  });
}

test('choosing German shows the plain form in German without the password', async () => {
  const { page, shot, done } = await stack.page('login-german');
  await page.goto(origin + '/');
  await fill(page, 'root', 'typed but not sent back');
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'de_DE')]);
  await page.waitForSelector('label[for=password]:has-text("Passwort")');
  await shot('german');
  assert.equal(await page.$('.msg-error'), null);
  assert.equal(await page.inputValue('input[name=password]'), '');
  assert.equal(await page.inputValue('select[name=login_locale]'), 'de_DE');
  assert.equal(await page.inputValue('input[name=login]'), 'root');
  // The choice is this browser's alone until it logs in: the back end (the
  // program's language, the logged-in pages') is not told.
  assert.ok(!stack.recorded().some((r) => r.command === 'set_locale' && r.text.includes('name="de_DE"')));
  // Back to English for the other tests.
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'en_US')]);
  await page.waitForSelector('label[for=password]:has-text("Password")');
  await done();
});

test('another site cannot show the pages in a frame', async () => {
  // Its own profile: the refused frame is reported as a console error.
  const context = await stack.browser.newContext({ ignoreHTTPSErrors: true });
  const page = await context.newPage();
  for (const address of ['/', '/css/style.css', '/nonexistent']) {
    await page.setContent(`<iframe id="f" src="${origin}${address}"></iframe>`, { waitUntil: 'load' });
    const frame = page.frames().find((f) => f !== page.mainFrame());
    assert.ok(frame);
    assert.notEqual(frame.url(), origin + address, address);
    assert.equal(await frame.$('#submitter'), null);
  }
  await context.close();
});

test('the heading is one sentence in the language chosen', async () => {
  const { page, shot, done } = await stack.page('login-russian');
  await page.goto(origin + '/');
  assert.equal(await page.textContent('#header'), '\n  Install and update Korvu with Korvu Installer\n');
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'ru_RU')]);
  await page.waitForSelector('select[name=login_locale] option[value=ru_RU][selected]', { state: 'attached' });
  await shot('russian');
  assert.equal(await page.textContent('#header h1'), 'Установить и обновить Korvu при помощи Установщика Korvu');
  assert.equal(await page.textContent('#header h1 span.product'), 'Установщика Korvu');
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'en_US')]);
  await page.waitForSelector('label[for=password]:has-text("Password")');
  await done();
});

test('the one-time secret logs in once', async () => {
  const first = await stack.page('secret-first');
  await first.page.goto(origin + '/?secret=' + secret);
  assert.equal(first.page.url(), origin + '/summary.html');
  await first.shot('summary');
  const c = await first.cookie();
  assert.equal(c.httpOnly, true);
  assert.equal(c.sameSite, 'Strict');
  await first.done();
  const second = await stack.page('secret-second');
  await second.page.goto(origin + '/?secret=' + secret);
  await second.shot('login');
  assert.equal(second.page.url(), origin + '/?secret=' + secret);
  assert.ok(await second.page.$('#submitter'));
  await second.done();
});

// Idle sockets of the same address (other profiles' preconnected or kept
// ones: 32 of them, one client's whole share) give way to the page's own
// connections: no request of the page meets a reset connection.
test('idle connections of the same address give way to a page', async () => {
  // Idle only once the server has read the end of its handshake (bytes it has
  // not read keep a connection): it then sends its session tickets.
  const idle = [];
  let tickets = 0;
  for (let i = 0; i < 32; ++i) {
    idle.push(await new Promise((resolve, reject) => {
      const s = tls.connect({ host: '127.0.0.1', port: 8447, rejectUnauthorized: false }, () => resolve(s));
      s.once('session', () => ++tickets);
      s.on('error', reject);
    }));
  }
  const closed = idle.map((s) => new Promise((resolve) => s.on('close', resolve)));
  await waitFor(() => tickets === idle.length, 'the session tickets of the idle connections');
  for (const s of idle) s.on('error', () => {});
  const { page, shot, done } = await stack.page('login-beside-idle');
  await page.goto(origin + '/');
  await page.waitForFunction(() => [...document.images].every((i) => i.complete && i.naturalWidth > 0));
  await shot('form');
  await done();
  for (const s of idle) s.destroy();
  await Promise.all(closed);
});
