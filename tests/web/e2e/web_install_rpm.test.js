// The web installation on the rpm road (run_web_install.sh with "rpm"): the
// sample's CentOS 7 build over HTTP, each package a while in coming, into the
// root's own rpm database.  The progress page's gauge for the product grows
// as the packages are downloaded and installed, and ends completed only once
// the post step (three seconds long here) has run.  Then the component whose
// package refuses to install is added: the product reads failed, never
// completed.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { test } = require('node:test');
const { origin, openSession, login, goOnToProgress, watchProgress, roadTimeout } = require('./session');

test('the progress page follows an rpm installation', { timeout: roadTimeout }, async () => {
  const { browser, context, page, errors, shot } = await openSession('rpm');
  let shown;
  let markers = '';
  try {
    await login(page);
    await Promise.all([page.waitForURL(origin + '/iup.html'), page.click('li.install_upgrade_product a')]);
    await page.check('#checker_korvu');
    await Promise.all([page.waitForURL(origin + '/installation_types.html'), page.click('#submitProds')]);
    await Promise.all([page.waitForNavigation(), page.click('#submitProds')]);
    if (new URL(page.url()).pathname === '/examine.html') {
      if (await page.$('#strong_yes')) await page.check('#strong_yes');
      await Promise.all([page.waitForNavigation(), page.click('#submitter')]);
    }
    assert.equal(new URL(page.url()).pathname, '/cp.html');
    await Promise.all([page.waitForURL(origin + '/install_progress.html'), page.click('#submitParams')]);
    await shot('progress');
    shown = await watchProgress(page, 'korvu');
    markers = fs.readFileSync('/var/lib/korvu-demo/markers', 'utf8');
    await shot('finished');
    assert.equal(await page.isVisible('#error_note'), false, 'the installation reported errors');
    await context.close();
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, [], 'the pages reported errors');
  // The gauge showed at least two fillings between empty and full, each
  // fuller than the one before, and the product ended completed.
  const widths = shown.filter((s) => s.startsWith('in_progress ')).map((s) => parseInt(s.split(' ')[1], 10));
  assert.ok(widths.filter((w) => w > 0 && w < 100).length >= 2, shown.join(', '));
  for (let k = 1; k < widths.length; k++) assert.ok(widths[k] > widths[k - 1], shown.join(', '));
  assert.equal(shown[shown.length - 1], 'completed', shown.join(', '));
  // Completed came after the post step, not with the last package.
  assert.match(markers, /^post demo-1\.\d$/m, 'the page read completed before the post step ran: ' + markers);
  const packages = execFileSync('rpm', ['-qa', '--qf', '%{NAME}\\n'], { encoding: 'utf8' }).split('\n').sort();
  for (const pkg of ['korvu-demo-base', 'korvu-demo-extras', 'korvu-demo-lib'])
    assert.ok(packages.includes(pkg), pkg + ' is installed: ' + packages.join(' '));
});

test('a component whose package fails reads failed, never completed', { timeout: roadTimeout }, async () => {
  const { browser, context, page, errors, shot } = await openSession('rpm-broken');
  let shown;
  try {
    await login(page);
    await Promise.all([page.waitForURL(origin + '/add_components.html'),
      page.click('li.add_remove_components a')]);
    await page.waitForSelector('input[name="korvu_broken"]', { state: 'attached' });
    const broken = page.locator('li.component', { has: page.locator('input[name="korvu_broken"]') })
      .locator('input.chbox');
    await broken.check();
    assert.equal(await page.inputValue('input[name=korvu_broken]'), 'install');
    await shot('components');
    await Promise.all([page.waitForNavigation(), page.click('#continue_button')]);
    await goOnToProgress(page);
    shown = await watchProgress(page, 'korvu');
    await shot('finished');
    assert.equal(await page.isVisible('#error_note'), true, 'the failure is not reported');
    assert.equal(await page.isVisible('#msg_success'), false, 'the page reports success');
    await context.close();
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, [], 'the pages reported errors');
  assert.ok(!shown.includes('completed'), 'the product read completed: ' + shown.join(', '));
  assert.equal(shown[shown.length - 1], 'failed', shown.join(', '));
  const packages = execFileSync('rpm', ['-qa', '--qf', '%{NAME}\\n'], { encoding: 'utf8' }).split('\n');
  assert.ok(!packages.includes('korvu-demo-broken'), packages.join(' '));
});
