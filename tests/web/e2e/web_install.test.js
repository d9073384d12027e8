// The web installation from login to installed packages: the installer's web
// mode (started by run_web_install.sh with the sample catalogue) driven by
// Debian's chromium.  Login as root, the summary, the releases (korvu, the
// "Custom" type with the component preview), the components (docs ticked),
// the settings (the boolean unchecked, its dependant switched off: accepted),
// the progress ("In progress..." while apt runs) until OK; then dpkg shows
// base, lib and docs installed.  Every page leaves a screenshot in
// KW_WEB_ARTIFACTS; a page or console error fails.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { test } = require('node:test');
const { origin, openSession, login, watchProgress, roadTimeout } = require('./session');

function installed(pkg) {
  try {
    return /Status: install ok installed/.test(execFileSync('dpkg', ['-s', pkg], { encoding: 'utf8' }));
  } catch (e) {
    return false;
  }
}

test('install korvu through the web interface', { timeout: roadTimeout }, async () => {
  const { browser, context, page, errors, shot } = await openSession('install');
  try {
    const pathOf = () => new URL(page.url()).pathname;

    await login(page);
    await shot('summary');

    // The preferences: the source given on the command line is locked; a save keeps it.
    await Promise.all([page.waitForURL(origin + '/preferences.html'), page.click('.tabs a[href="preferences.html"]')]);
    assert.equal(await page.isDisabled('#srctype'), true);
    assert.equal(await page.inputValue('#srctype'), 'local');
    await shot('preferences');
    await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#save_preferences')]);
    await page.goto(origin + '/preferences.html');
    assert.equal(await page.inputValue('input[name=source_path]'), process.env.KW_SAMPLE_SOURCE);
    // A proxy port that is no number (the proxy fields of a network source, shown here by hand) is refused.
    await page.evaluate(() => { document.getElementById('proxy_use').style.display = 'block'; });
    await page.check('#use_proxy');
    await page.fill('input[name=proxy_host]', '127.0.0.1');
    await page.fill('input[name=proxy_port]', 'abc');
    await Promise.all([page.waitForNavigation(), page.click('#save_preferences')]);
    assert.match(await page.textContent('.msg-error'), /Invalid number format/);
    await shot('preferences-refused');
    await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('.tabs a[href="summary.html"]')]);

    await Promise.all([page.waitForURL(origin + '/iup.html'), page.click('li.install_upgrade_product a')]);
    await shot('releases');
    await page.check('#checker_korvu');
    await Promise.all([page.waitForURL(origin + '/installation_types.html'), page.click('#submitProds')]);
    await page.selectOption('#itypes_korvu', 'Custom');
    await page.check('#preview_korvu');
    await shot('installation-types');
    await Promise.all([page.waitForNavigation(), page.click('#submitProds')]);

    assert.equal(pathOf(), '/select_components.html');
    await page.waitForSelector('#products-container input[name=korvu_docs]', { state: 'attached' });
    // docs stands in the "Optional" group, which starts folded.
    const docsField = page.locator('input[name="korvu_docs"]');
    const group = page.locator('li.component-group-box', { has: docsField }).first();
    if (/collapsed/.test(await group.getAttribute('class')))
      await group.locator(':scope > .component-group-heading > .plus-minus').click();
    const docs = page.locator('li.component', { has: docsField }).locator('input.chbox');
    if (!(await docs.isChecked())) await docs.check();
    assert.equal(await page.inputValue('input[name=korvu_docs]'), 'install');
    await shot('components');
    await Promise.all([page.waitForNavigation(), page.click('#continue_button')]);

    // The checks' page may come between the components and their settings.
    if (pathOf() === '/examine.html') {
      await shot('examine');
      if (await page.$('#strong_yes')) await page.check('#strong_yes');
      await Promise.all([page.waitForNavigation(), page.click('#submitter')]);
    }

    assert.equal(pathOf(), '/cp.html');
    assert.equal(await page.isChecked('#korvu_demo_web'), true);
    assert.equal(await page.isDisabled('#korvu_demo_web_title'), false);
    await page.uncheck('#korvu_demo_web');
    assert.equal(await page.isDisabled('#korvu_demo_web_title'), true);
    await shot('settings');
    await Promise.all([page.waitForURL(origin + '/install_progress.html'), page.click('#submitParams')]);

    await shot('progress');
    // apt installs the packages in one run that is not followed package by
    // package: the product shows "In progress..." until it is done.
    const shown = await watchProgress(page, 'korvu');
    assert.deepEqual(shown.filter((s) => s !== 'waiting'), ['started', 'completed'], shown.join(', '));
    await page.waitForSelector('#successor', { state: 'visible' });
    assert.equal(await page.isVisible('#error_note'), false, 'the installation reported errors');
    await shot('finished');
    await Promise.all([page.waitForURL(/\/summary\.html/), page.click('#successor input[type=submit]')]);
    await shot('summary-after');
    await context.close();
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, [], 'the pages reported errors');
  for (const pkg of ['korvu-demo-base', 'korvu-demo-lib', 'korvu-demo-docs'])
    assert.ok(installed(pkg), pkg + ' is installed');
});
