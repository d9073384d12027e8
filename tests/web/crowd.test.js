// Chromium against a full connection table: 1,100 networks (127.A.B.1) each
// hold one connection in a stalled TLS handshake, more than the web server's
// table holds, and dial again whatever the server closes
// (tests/webserver/http_peer.py stall).  Chromium opens its handful of
// connections for a page at once from 127.0.0.1, more than each attacker
// holds: the login page and the logged-in administrator's page still load
// whole, style sheet and images, in every try, and no connection of
// 127.0.0.1 is closed for room (the administrator's logged-in browser holds
// its idle ones beside the new profile's six: those are no reason for the
// newcomer's to go first).
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { test, before, after } = require('node:test');
const { Stack, origin, waitFor } = require('./harness');

const peer = path.join(__dirname, '..', 'webserver', 'http_peer.py');
let stack;
let attacker;

before(async () => {
  stack = await new Stack().start();
});
after(async () => {
  if (attacker && attacker.exitCode === null) {
    const gone = new Promise((resolve) => attacker.once('exit', resolve));
    attacker.stdin.end();
    await gone;
  }
  if (stack) await stack.stop();
});

// Starts the stalled networks; resolves once all were dialled.
function stall(networks, seconds) {
  attacker = spawn('python3', [peer, 'stall', '8447', String(networks), String(seconds)],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    attacker.stdout.on('data', (d) => {
      out += d;
      if (out.includes('held ')) resolve();
    });
    attacker.once('exit', (code) => reject(new Error('the stalling peer ended: ' + code + ' ' + out)));
  });
}

// Loads the address in the profile and says what of the page did not arrive:
// failed requests, answers other than 200, a style sheet without rules or an
// image without pixels.
async function loadWhole(page, url) {
  const missing = [];
  const failed = (r) => missing.push('failed ' + r.url() + ' ' + (r.failure() ? r.failure().errorText : ''));
  const answered = (r) => {
    if (r.status() !== 200) missing.push(r.status() + ' ' + r.url());
  };
  page.on('requestfailed', failed);
  page.on('response', answered);
  await page.goto(url, { waitUntil: 'load' });
  page.off('requestfailed', failed);
  page.off('response', answered);
  const shown = await page.evaluate(() => ({
    // A sheet that did not load has no rules to read (reading them throws).
    rules: [...document.styleSheets].map((s) => {
      try {
        return s.cssRules.length;
      } catch (e) {
        return 0;
      }
    }),
    images: [...document.images].map((i) => [i.getAttribute('src'), i.complete && i.naturalWidth > 0]),
  }));
  if (shown.rules.length === 0 || shown.rules.some((n) => n === 0)) missing.push('style sheet ' + shown.rules);
  for (const [src, ok] of shown.images) if (!ok) missing.push('image ' + src);
  return missing;
}

// What the web server closed of the browsers' own connections to make room
// (a connection whose client already left it, "closing", is none of theirs).
function browsersClosed() {
  return stack.serverSaid(/connection table full, closing a connection of 127\.0\.0\.1 \((?!closing\))/);
}

test('the login page and the logged-in pages load whole while 1,100 networks hold stalled handshakes', async () => {
  const admin = await stack.page('crowd-admin');
  await admin.login();
  await stall(1100, 600);
  // The peer has dialled them all; the server, on a loaded machine, may
  // still be taking them from its backlog: the scene measures once the
  // table is full.
  await waitFor(() => stack.serverSaid(/connection table full/).length > 0, 'a full connection table', 120000);
  for (let i = 1; i <= 4; ++i) {
    // A profile of its own for each try: its connections are new, as a
    // browser's on its first visit are.
    const fresh = await stack.page('crowd-login-' + i);
    assert.deepEqual(await loadWhole(fresh.page, origin + '/'), [], 'the login page, try ' + i);
    await fresh.shot('login');
    await fresh.done();
    assert.deepEqual(await loadWhole(admin.page, origin + '/summary.html'), [], 'the summary page, try ' + i);
    assert.deepEqual(browsersClosed(), [], 'connections of the browsers closed for room, try ' + i);
  }
  await admin.shot('summary');
  await admin.done();
});
