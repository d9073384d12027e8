// What the web installation tests share: Debian's chromium with a page whose
// page and console errors are collected, screenshots into KW_WEB_ARTIFACTS,
// the login as root, the way on from a components page to the progress page,
// and a watch over the progress page's figures.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { origin, launchChromium } = require('../harness');

// A browser with one page; `shot(label)` keeps a screenshot named after PREFIX.
async function openSession(prefix) {
  const browser = await launchChromium();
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
  const shot = (label) => page.screenshot({
    path: path.join(process.env.KW_WEB_ARTIFACTS, `${prefix}-${++shots}-${label}.png`), fullPage: true,
  });
  return { browser, context, page, errors, shot };
}

// The time-out of one whole road through the installer (a node test): its
// steps wait for conditions, each within the page's own time-out, and the
// back end's work in the throwaway root (apt-get update, dpkg) is what takes
// the time.  On a machine with two busy loops per core (load 26 on eight) the
// Debian road took 216 s, 50 s of them in one apt-get update; ctest's limit
// of 600 s for the whole script stays the guard against a hang.
const roadTimeout = 540000;

// Logs in as root and lands on the summary page.
async function login(page) {
  await page.goto(origin + '/');
  await page.fill('input[name=login]', 'root');
  await page.fill('input[name=password]', process.env.KW_TEST_ROOT_PASSWORD);
  await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#submitter')]);
}

// From the components page whose choice was just sent on: through the examine
// page (its strong confirmation ticked when asked) and the settings page, when
// they come, to the progress page.
async function goOnToProgress(page) {
  const pathOf = () => new URL(page.url()).pathname;
  if (pathOf() === '/examine.html') {
    if (await page.$('#strong_yes')) await page.check('#strong_yes');
    await Promise.all([page.waitForNavigation(), page.click('#submitter')]);
  }
  if (pathOf() === '/cp.html')
    await Promise.all([page.waitForURL(origin + '/install_progress.html'), page.click('#submitParams')]);
  assert.equal(pathOf(), '/install_progress.html');
}

// Watches a product's row of the progress page until the page's script has
// seen every product finish (it then shows the inactivity note): the distinct things the row showed, in order ("waiting",
// "started", "in_progress 33%", "completed", "failed").
async function watchProgress(page, prodId, timeout = 180000) {
  const seen = [];
  const until = Date.now() + timeout;
  for (;;) {
    // Read before the row, so the row's last state is seen once the page is done.
    const done = await page.isVisible('#inactivity_note');
    const shown = await page.evaluate((id) => {
      const visible = (suffix) => {
        const el = document.getElementById(id + suffix);
        return el && el.style.display !== 'none';
      };
      if (visible('_waiting')) return 'waiting';
      if (visible('_inprogress')) return 'started';
      if (visible('_progress')) return 'in_progress ' + document.getElementById(id + '_filled_part').getAttribute('width');
      if (visible('_ok')) return 'completed';
      if (visible('_error')) return 'failed';
      return 'nothing';
    }, prodId);
    if (seen[seen.length - 1] !== shown) seen.push(shown);
    if (done) return seen;
    if (Date.now() > until) throw new Error('the progress page did not finish; it showed ' + seen.join(', '));
    await page.waitForTimeout(100);
  }
}

module.exports = { origin, openSession, login, goOnToProgress, watchProgress, roadTimeout };
