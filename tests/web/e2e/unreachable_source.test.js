// The summary page of the installer's web mode while its catalogue cannot be
// read: the installer (started by tests/webui/web_mode_test.cpp in a throwaway
// root) has a source on a port where nothing answers.  The page shows the
// warning with its two ways on; once the sample is served there, "Try
// reconnecting" lists its products.
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { test } = require('node:test');
const { origin, launchChromium, watchedPage, waitFor, portOpen } = require('../harness');
const { roadTimeout } = require('./session');

const port = Number(process.env.KW_CATALOGUE_PORT);

test('the summary warns of an unreachable server until it answers', { timeout: roadTimeout }, async () => {
  const browser = await launchChromium();
  let server;
  try {
    const { page, shot, done } = await watchedPage(browser, 'unreachable');
    await page.goto(origin + '/?secret=' + process.env.KW_SECRET);
    assert.equal(page.url(), origin + '/summary.html');
    await shot('warning');
    const warning = page.locator('div.msg-warning');
    assert.equal(await warning.count(), 1);
    assert.match(await warning.textContent(), /^The Updates server is not accessible at the moment\. .*Try reconnecting , or check the Updates server settings\.$/);
    assert.deepEqual(await warning.locator('a').evaluateAll((as) => as.map((a) => a.getAttribute('href'))),
      ['summary.html', 'preferences.html']);
    assert.equal(await page.locator('table.product_summary div.product').count(), 0);
    assert.equal(await page.locator('li.install_upgrade_product a').count(), 0);

    server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory',
      process.env.KW_SAMPLE], { stdio: 'ignore' });
    await waitFor(() => portOpen(port), 'the catalogue server');
    await Promise.all([page.waitForURL(origin + '/summary.html'), warning.locator('a', { hasText: 'Try reconnecting' }).click()]);
    await shot('reconnected');
    assert.equal(await page.getByText('Try reconnecting').count(), 0);
    assert.match(await page.locator('table.product_summary div.product').first().textContent(), /Korvu/);
    assert.equal(await page.locator('li.install_upgrade_product a').count(), 1);
    await done();
  } finally {
    if (server) server.kill();
    await browser.close();
  }
});
