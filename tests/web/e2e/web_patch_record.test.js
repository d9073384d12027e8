// A web installation whose packages all go in while the record of installed
// patches cannot be saved (run_web_install.sh with "patchrecord": demo-1.0,
// which has a patch, is the only release, and ~/.kitwright/microupdates.xml
// is immutable).  The progress page shows the failure and its error note;
// the error names the record and keeps the advice to check the services, but
// neither the page, the error log it offers nor the installer's log says that
// not all packages were installed: dpkg holds every package of the run.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { test } = require('node:test');
const { origin, openSession, login, goOnToProgress, watchProgress, roadTimeout } = require('./session');

const record = '/root/.kitwright/microupdates.xml';
const notAll = 'Not all packages were installed.';
const advice = 'Please check if your system services are operable.';

function korvuPackages() {
  return execFileSync('dpkg-query', ['-W', '-f', '${db:Status-Abbrev}${Package}\n', 'korvu-*'], { encoding: 'utf8' })
    .split('\n').filter((l) => l !== '').sort();
}

test('a patch record that cannot be saved is no claim that packages are missing', { timeout: roadTimeout }, async () => {
  const { browser, context, page, errors, shot } = await openSession('patchrecord');
  let shown, consoleText, errorLog;
  try {
    const pathOf = () => new URL(page.url()).pathname;
    await login(page);
    await Promise.all([page.waitForURL(origin + '/iup.html'), page.click('li.install_upgrade_product a')]);
    await page.check('#checker_korvu');
    assert.equal(await page.inputValue('#rels_korvu'), 'demo-1.0');
    await Promise.all([page.waitForURL(origin + '/installation_types.html'), page.click('#submitProds')]);
    await shot('installation-types');
    await Promise.all([page.waitForNavigation(), page.click('#submitProds')]);
    if (/^\/(add|select)_components\.html$/.test(pathOf()))
      await Promise.all([page.waitForNavigation(), page.click('#continue_button')]);
    await goOnToProgress(page);

    shown = await watchProgress(page, 'korvu');
    await shot('finished');
    assert.equal(await page.isVisible('#error_note'), true, 'the failure has no error note');
    assert.equal(await page.isVisible('#msg_success'), false, 'the failure reads as a success');
    consoleText = await page.textContent('#console_content');
    // The error log the note offers for download.
    const response = await page.request.get(origin + '/log.html');
    assert.equal(response.status(), 200);
    errorLog = await response.text();
    await context.close();
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, [], 'the pages reported errors');
  assert.equal(shown[shown.length - 1], 'failed', shown.join(', '));
  assert.ok(consoleText.includes(record), consoleText);
  assert.ok(consoleText.includes(advice), consoleText);
  assert.ok(!consoleText.includes(notAll), consoleText);

  assert.ok(errorLog.includes(record), errorLog);
  assert.ok(!errorLog.includes(notAll), errorLog);

  const log = fs.readFileSync('/var/log/korvu/install/kitwright3.log', 'utf8');
  assert.match(log, /Error: .*\/root\/\.kitwright\/microupdates\.xml/, log);
  assert.ok(!log.includes(notAll), log);

  assert.deepEqual(korvuPackages(), ['ii korvu-demo-base', 'ii korvu-demo-extras', 'ii korvu-demo-lib']);
});
