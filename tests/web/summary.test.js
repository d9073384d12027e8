// The summary page in chromium with the fake back end's release list
// (tests/data/web/get_releases_list.xml): rows, icons, tools; no page error.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const { Stack, origin } = require('./harness');

const secret = 'kwsummarykwsummarykw';
let stack;

before(async () => {
  stack = await new Stack().start({ secret });
});
after(async () => {
  if (stack) await stack.stop();
});

test('the summary lists the products and enables the tools that apply', async () => {
  const { page, shot, done } = await stack.page('summary');
  await page.goto(origin + '/?secret=' + secret);
  assert.equal(page.url(), origin + '/summary.html');
  await shot('products');
  const rows = await page.$$eval('table.product_summary div.product', (ds) => ds.map((d) => ({
    cls: d.className, text: d.textContent, bg: d.style.backgroundImage })));
  assert.equal(rows.length, 2);
  assert.match(rows[0].text, /Korvu Ash\s*Version 1\.0/);
  assert.match(rows[0].bg, /get_enabled_product_icon\?prod_id=korvu/);
  assert.equal(rows[1].cls, 'product disabled');
  assert.match(rows[1].text, /Korvu Mail & 'Lists'\s*Not installed/);
  assert.match(rows[1].bg, /get_disabled_product_icon\?prod_id=mail/);
  for (const tool of ['install_upgrade_product', 'add_remove_components', 'update_components']) {
    assert.ok(await page.$(`li.tools-item.${tool} a`), tool + ' is a link');
  }
  assert.equal((await page.textContent('li.add_remove_components .name')).trim(), 'Add/Remove Components');
  const icons = stack.recorded().filter((r) => r.command === 'get_product_icon');
  assert.equal(icons.length, 2);
  await done();
});
