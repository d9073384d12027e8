// The release page's script in chromium: Continue stays disabled until a
// product is ticked, the selectors follow the check box, the installation
// types and their descriptions (quotes included) fill in without a page error;
// a description is shown as text, whatever markup it holds.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const { Stack, origin } = require('./harness');

let stack;

before(async () => {
  stack = await new Stack().start();
});
after(async () => {
  if (stack) await stack.stop();
});

test('ticking a product enables Continue and its selectors; types fill in', async () => {
  const { page, shot, done, login } = await stack.page('releases');
  await login();
  stack.answer('get_releases_list', '<kitwright status="ok"><products>' +
    '<product name="Korvu &amp; \'Co\' &quot;x&quot;" id="korvu"><releases>' +
    '<release id="r1" version="1.0" codename="Ash"><installation_types>' +
    '<type name="Typical" description="It\'s the &quot;usual&quot; &lt;b&gt;set&lt;/b&gt;"/>' +
    '<type name="Full" description="Every component"/></installation_types></release></releases></product>' +
    '<product name="Mail" id="mail" current_version="1.0"><releases>' +
    '<release id="m2" version="2.0" codename="Birch"/></releases></product></products></kitwright>');
  stack.answer('product_selection', '<kitwright status="ok"/>');
  await page.goto(origin + '/iup.html');
  await shot('releases');
  assert.equal(await page.isDisabled('#submitProds'), true);
  assert.equal(await page.isDisabled('#rels_mail'), true);
  assert.match(await page.textContent('#row_korvu strong'), /Korvu & 'Co' "x"/);
  // The typed product: types and their descriptions.
  assert.deepEqual(await page.$$eval('#itypes_korvu option', (os) => os.map((o) => o.value)), ['Typical', 'Full']);
  assert.equal(await page.textContent('#korvu_itypes_desc'), 'It\'s the "usual" <b>set</b>');
  assert.equal(await page.$$eval('#korvu_itypes_desc *', (es) => es.length), 0);
  await page.check('#checker_mail');
  assert.equal(await page.isDisabled('#submitProds'), false);
  assert.equal(await page.isDisabled('#rels_mail'), false);
  assert.equal(await page.inputValue('#selected_products'), 'mail');
  await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#submitProds')]);
  const sent = stack.recorded().filter((r) => r.command === 'product_selection');
  assert.equal(sent.length, 1);
  assert.match(sent[0].text, /<product id="mail" release_id="m2" customize="false" \/>/);
  await done();
});

// Descriptions come from the catalogue: markup in them is text, nothing of it runs.
const hostileDescriptions = [
  'TD <iframe src=javascript:alert(1)>',
  '<img src=x onerror=alert(2)>',
  '<script>alert(3)</script>',
  '</td><svg onload=alert(4)>',
  '\'; alert(5); \'',
];

test('hostile installation-type descriptions stay text', async () => {
  const { page, shot, done, login } = await stack.page('releases-hostile');
  const dialogs = [];
  page.on('dialog', async (d) => {
    dialogs.push(d.message());
    await d.dismiss();
  });
  await login();
  const attr = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
  for (const [i, text] of hostileDescriptions.entries()) {
    stack.answer('get_releases_list', '<kitwright status="ok"><products><product name="K" id="k"><releases>' +
      '<release id="r" version="1.0" codename="C"><installation_types>' +
      `<type name="Typical" description="${attr(text)}"/></installation_types></release></releases></product>` +
      '</products></kitwright>');
    await page.goto(origin + '/installation_types.html');
    await page.waitForFunction(() => document.getElementById('k_itypes_desc').textContent !== 'Install the most used components');
    // Markup that ran would be loading what it names (an image, a frame)
    // and its handlers would follow: the page's requests are over first.
    await page.waitForLoadState('networkidle');
    await shot('row-' + i);
    assert.equal(await page.textContent('#k_itypes_desc'), text);
    assert.equal(await page.$$eval('#k_itypes_desc *', (es) => es.length), 0, text);
  }
  assert.deepEqual(dialogs, []);
  await done();
});
