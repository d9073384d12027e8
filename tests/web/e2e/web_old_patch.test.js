// The web flow's question about an old patch (run_web_install.sh with
// "oldpatch"): demo-1.0 was installed on the command line with its patch 1,
// and the patch record then says a later patch is applied.  Adding the docs
// component through the browser brings the question on the components page;
// ticked, the run installs docs and applies patch 1 again.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { test } = require('node:test');
const { origin, openSession, login, goOnToProgress, watchProgress, roadTimeout } = require('./session');

const markers = () => fs.readFileSync('/var/lib/korvu-demo/markers', 'utf8');

test('the old patch question is asked and its answer applies the patch again', { timeout: roadTimeout }, async () => {
  assert.equal(markers().match(/^patch 1$/gm).length, 1, markers());
  const { browser, context, page, errors, shot } = await openSession('oldpatch');
  let shown;
  try {
    await login(page);
    await Promise.all([page.waitForURL(origin + '/add_components.html'), page.click('li.add_remove_components a')]);
    await page.waitForSelector('#products-container input[name=korvu_docs]', { state: 'attached' });
    assert.equal(await page.locator('#old_patch_box').count(), 0, 'asked before anything was chosen');
    const docsField = page.locator('input[name="korvu_docs"]');
    const group = page.locator('li.component-group-box', { has: docsField }).first();
    if (/collapsed/.test(await group.getAttribute('class')))
      await group.locator(':scope > .component-group-heading > .plus-minus').click();
    await page.locator('li.component', { has: docsField }).locator('input.chbox').check();
    assert.equal(await page.inputValue('input[name=korvu_docs]'), 'install');
    await shot('components');
    await Promise.all([page.waitForNavigation(), page.click('#continue_button')]);

    // The components again, now with the question.
    assert.match(new URL(page.url()).pathname, /^\/(add|select)_components\.html$/);
    await page.waitForSelector('#old_patch_box', { state: 'visible' });
    const box = await page.textContent('#old_patch_box');
    assert.match(box, /you have installed a patch which is newer than the one available/, box);
    assert.match(box, /I want to reinstall the old patch/, box);
    await shot('question');
    assert.equal(await page.isChecked('#force_old_patch'), false);
    await page.check('#force_old_patch');
    assert.equal(await page.inputValue('input[name=korvu_docs]'), 'install');
    await Promise.all([page.waitForNavigation(), page.click('#continue_button')]);

    await goOnToProgress(page);
    shown = await watchProgress(page, 'korvu');
    await shot('finished');
    assert.equal(await page.isVisible('#error_note'), false, 'the installation reported errors');
    await context.close();
  } finally {
    await browser.close();
  }
  assert.deepEqual(errors, [], 'the pages reported errors');
  assert.equal(shown[shown.length - 1], 'completed', shown.join(', '));
  assert.match(execFileSync('dpkg', ['-s', 'korvu-demo-docs'], { encoding: 'utf8' }), /Status: install ok installed/);
  // Patch 1 came a second time, after the new component.
  assert.equal(markers().match(/^patch 1$/gm).length, 2, markers());
});
