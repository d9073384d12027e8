// The component selection pages' tree script in chromium: the real server
// renders the components template from the fake back end's trees (select,
// update and add pages; products with and without removal support; groups,
// radio groups, required, hidden and installed components); clicks change
// the states, and the posted "component_selection" request carries exactly
// the states the page shows.  No page error.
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

// The answer's XML, built from small descriptions.
function esc(text) {
  return String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/\t/g, '&#x09;').replace(/\n/g, '&#x0A;');
}
function comp(id, o = {}) {
  const a = { id, description: o.name || id, action: o.action || (o.installed ? 'up2date' : 'install'),
    installed: !!o.installed, uninstall_support: o.uninstall !== false, markedForInstall: !!o.mark,
    markedForRemove: !!o.markRemove };
  if (o.required) a.required = 'true';
  return '<component ' + Object.entries(a).map(([k, v]) => `${k}="${esc(v)}"`).join(' ') + '/>';
}
const group = (name, children) => `<group name="${name}" description="${esc(name.toUpperCase())}">${children.join('')}</group>`;
const radio = (name, children) => `<alternative_components name="${name}" description="${esc(name.toUpperCase())}" selected="true">${children.join('')}</alternative_components>`;
const product = (id, uninstall, children) =>
  `<product id="${id}" name="${esc(id.toUpperCase())}" uninstall_support="${uninstall}"><components>${children.join('')}</components></product>`;
const answer = (...products) => `<kitwright status="ok"><products>${products.join('')}</products></kitwright>`;

// Opens the page of that address over a fresh login and waits for the tree.
async function open(name, address, xml) {
  const ctx = await stack.page(name);
  await ctx.login();
  stack.answer(address === '/select_components.html' ? 'get_components_list' : 'get_components_for_update', xml);
  await ctx.page.goto(origin + address);
  await ctx.page.waitForFunction(() => document.getElementById('product_list').value !== '');
  return ctx;
}

// Every component state field of the page: {"product_component": state}.
async function shownStates(page) {
  return page.$$eval('#products-container input[type=hidden]', (inputs) => Object.fromEntries(
    inputs.filter((i) => !/_components$/.test(i.name)).map((i) => [i.name, i.value])));
}

// Submits the form and returns the states the posted request carried.
async function submitted(page) {
  const before = stack.recorded().length;
  stack.answer('component_selection', '<kitwright status="ok"/>');
  await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#continue_button')]);
  const sent = stack.recorded().slice(before).filter((r) => r.command === 'component_selection');
  assert.equal(sent.length, 1);
  const states = {};
  for (const p of sent[0].text.matchAll(/<product id="([^"]*)">(.*?)<\/product>|<product id="([^"]*)"><components \/>/gs)) {
    const pid = p[1] || p[3];
    states[pid + '_'] = true;
    for (const c of (p[2] || '').matchAll(/<component id="([^"]*)" state="([^"]*)" \/>/g)) states[pid + '_' + c[1]] = c[2];
  }
  return states;
}

const field = (page, name) => page.inputValue(`input[name="${name}"]`);
const hint = (page, selector) => page.textContent(selector + ' > .component-group-heading > .component-state');

test('a product with removal support: drop-downs, group counts, radio choice, the posted states', async () => {
  const { page, shot, done } = await open('components-select', '/select_components.html', answer(
    product('korvu', true, [
      comp('base', { installed: true, required: true }),
      group('opt', [
        comp('docs', { mark: true }), comp('extras'), comp('tools'),
        group('more', [comp('manual')]),
        radio('web', [comp('apache', { installed: true }), comp('nginx')]),
      ]),
    ]),
    product('mail', true, [])));
  await shot('tree');
  assert.equal(await page.getAttribute('#page', 'class'), 'l-dropdowns');
  assert.equal(await page.inputValue('#product_list'), 'korvu mail');
  assert.equal(await field(page, 'korvu_components'), 'base docs extras tools manual apache nginx');
  assert.equal(await field(page, 'mail_components'), '');
  assert.deepEqual(await shownStates(page), {
    korvu_base: 'leave', korvu_docs: 'install', korvu_extras: 'leave', korvu_tools: 'leave', korvu_manual: 'leave',
    korvu_apache: 'leave', korvu_nginx: 'leave' });
  // The required component's box is inactive; the group starts collapsed with its count.
  const opt = '#products-container .sh-box > ul > li.component-group-box';
  assert.match(await page.getAttribute('#products-container li.component .dropdown-box', 'class'), /inactive/);
  assert.match(await page.getAttribute(opt, 'class'), /collapsed/);
  assert.equal(await hint(page, opt), '(2 of 5 selected)');
  assert.equal(await page.getAttribute(opt + ' > .component-group-heading .dropdown-heading span', 'class'),
    'partly-installed');
  await page.click(opt + ' > .component-group-heading > .plus-minus');
  assert.match(await page.getAttribute(opt, 'class'), /expanded/);
  // docs: "(install)" behind its name.
  const docs = page.locator('li.component', { has: page.locator('input[name="korvu_docs"]') });
  assert.equal(await docs.locator('.component-state').textContent(), '(install)');
  assert.equal(await docs.locator('.component-state').getAttribute('class'), 'component-state to-be-installed');
  // Its drop-down: "Do Not Install" makes it 'leave'; the count follows.
  await docs.locator('.dropdown-heading').click();
  assert.match(await docs.locator('.dropdown-box').getAttribute('class'), /dropdown-box-expanded/);
  assert.equal(await docs.locator('.dropdown-item.installed').isVisible(), false, 'the current state is not offered');
  await docs.locator('.dropdown-item.not-installed').click();
  assert.equal(await field(page, 'korvu_docs'), 'leave');
  assert.equal(await hint(page, opt), '(1 of 5 selected)');
  // Another radio member: the installed former one is marked 'remove'.
  await page.check('#korvu_nginx');
  assert.equal(await field(page, 'korvu_apache'), 'remove');
  assert.equal(await field(page, 'korvu_nginx'), 'install');
  const apache = page.locator('li.component', { has: page.locator('input[name="korvu_apache"]') });
  assert.equal(await apache.locator('.component-state').textContent(), '(remove)');
  // The whole group installed through its drop-down.
  await page.click(opt + ' > .component-group-heading .dropdown-heading');
  await page.click(opt + ' > .component-group-heading .dropdown-item.installed');
  assert.equal(await hint(page, opt), '(5 of 5 selected)');
  assert.equal(await page.getAttribute(opt + ' > .component-group-heading .dropdown-heading span', 'class'), 'installed');
  await shot('changed');
  const shown = await shownStates(page);
  assert.deepEqual(shown, {
    korvu_base: 'leave', korvu_docs: 'install', korvu_extras: 'install', korvu_tools: 'install',
    korvu_manual: 'install', korvu_apache: 'remove', korvu_nginx: 'install' });
  const sent = await submitted(page);
  assert.deepEqual(sent, { korvu_: true, ...shown, mail_: true });
  await done();
});

test('a product without removal support: installed ones hidden, group check boxes, status icons', async () => {
  const { page, shot, done } = await open('components-old', '/select_components.html', answer(
    product('mail', false, [
      comp('core', { installed: true }),
      group('g', [comp('a', { mark: true }), comp('b'), comp('kept', { installed: true }), group('sub', [comp('c')])]),
      radio('r', [comp('x', { installed: true }), comp('y')]),
    ])));
  await shot('hidden');
  assert.equal(await page.getAttribute('#page', 'class'), null);
  const line = (id) => page.locator('li.component', { has: page.locator(`input[name="mail_${id}"]`) });
  const radioGroup = page.locator('li.component-group-box', { has: page.locator('#mail_x') });
  assert.equal(await line('core').isVisible(), false);
  assert.equal(await radioGroup.isVisible(), false, 'the checked installed member hides its group');
  const onlyBox = page.locator('.sh-box .heading label.show-only-installed input');
  assert.equal(await onlyBox.isChecked(), true);
  await onlyBox.uncheck();
  assert.equal(await line('core').isVisible(), true);
  assert.equal(await radioGroup.isVisible(), true);
  assert.match(await page.getAttribute('.sh-box', 'class'), /^sh-box$/, 'the box does not fold the product');
  await shot('shown');
  assert.equal(await line('core').locator('input.chbox').isDisabled(), true, 'installed: disabled outside update mode');
  assert.equal(await line('a').locator('.component-name').getAttribute('class'), 'component-name not-installed');
  assert.equal(await line('core').locator('.component-name').getAttribute('class'), 'component-name installed');
  // The plain group's box: ticked installs every member, unticked leaves them all.
  const g = page.locator('.sh-box > ul > li.component-group-box').first();
  await g.locator(':scope > .component-group-heading > .plus-minus').click();
  const gBox = g.locator(':scope > .component-group-heading input.chbox');
  assert.equal(await gBox.isChecked(), false);
  await gBox.check();
  for (const id of ['a', 'b', 'c']) assert.equal(await field(page, 'mail_' + id), 'install', id);
  assert.equal(await gBox.isChecked(), true);
  await gBox.uncheck();
  for (const id of ['a', 'b', 'c', 'kept']) assert.equal(await field(page, 'mail_' + id), 'leave', id);
  assert.equal(await g.locator(':scope > .component-group-heading > .component-state').textContent(), '(1 of 4 selected)');
  // The heading folds the product.
  await page.click('.sh-box .heading h3');
  assert.match(await page.getAttribute('.sh-box', 'class'), /hide/);
  await done();
});

test('update page: only updates, empty groups hidden, only required boxes disabled', async () => {
  const { page, shot, done } = await open('components-update', '/update_components.html', answer(
    product('korvu', true, [
      comp('base', { installed: true, action: 'update', required: true, mark: true }),
      comp('lib', { installed: true, action: 'upgrade', mark: true }),
      comp('same', { installed: true, action: 'up2date' }),
      comp('new', { action: 'install' }),
      group('quiet', [comp('q', { installed: true, action: 'up2date' }), group('inner', [comp('i', { action: 'install' })])]),
      group('busy', [comp('u', { installed: true, action: 'update' })]),
    ])));
  await shot('updates');
  assert.equal(await page.getAttribute('#page', 'class'), null);
  assert.equal(await field(page, 'korvu_components'), 'base lib u');
  assert.deepEqual(await shownStates(page), { korvu_base: 'install', korvu_lib: 'install', korvu_u: 'leave' });
  assert.equal(await page.locator('li.component-group-box').count(), 1, 'the group left empty has no element');
  assert.equal(await page.locator('input[name="korvu_base"] >> xpath=..').locator('input.chbox').isDisabled(), true);
  const lib = page.locator('li.component', { has: page.locator('input[name="korvu_lib"]') }).locator('input.chbox');
  assert.equal(await lib.isDisabled(), false);
  await lib.uncheck();
  assert.equal(await field(page, 'korvu_lib'), 'leave');
  assert.equal(await page.locator('.legend').count(), 0);
  assert.equal(await page.isVisible('#back_button'), false);
  const shown = await shownStates(page);
  assert.deepEqual(await submitted(page), { korvu_: true, ...shown });
  await done();
});

test('add page leaves an installed marked component; the select page installs it', async () => {
  const tree = answer(product('korvu', true, [comp('base', { installed: true, mark: true }), comp('new', { mark: true })]));
  for (const [address, expected] of [['/add_components.html', 'leave'], ['/select_components.html', 'install']]) {
    const { page, done } = await open('components-default', address, tree);
    assert.equal(await field(page, 'korvu_base'), expected, address);
    assert.equal(await field(page, 'korvu_new'), 'install', address);
    await done();
  }
});

test('a description with quotes, markup characters, tab and line feed shows literally', async () => {
  const text = '" & \' < > / \\\tx\ny';
  const { page, shot, done } = await open('components-text', '/select_components.html', answer(
    product('korvu', true, [comp('odd"id', { name: text })])));
  await shot('text');
  const name = page.locator('li.component .component-name');
  assert.equal(await name.evaluate((e) => e.textContent), '" & \' < > / \\\tx\ny');
  assert.equal(await name.locator('br').count(), 1);
  assert.equal(await field(page, 'korvu_components'), 'odd"id');
  assert.equal(await page.inputValue('input[name="korvu_odd\\"id"]'), 'leave');
  await done();
});

test('radio groups: a drop-down without a chosen member installs the first; an old product\'s box follows the chosen', async () => {
  const { page, shot, done } = await open('components-radio', '/select_components.html', answer(
    product('korvu', true, [radio('db', [comp('pg'), comp('my')])]),
    product('mail', false, [radio('mta', [comp('postfix', { mark: true }), comp('exim')])])));
  const db = page.locator('li.component-group-box', { has: page.locator('#korvu_pg') });
  const items = db.locator(':scope > .component-group-heading .dropdown-item');
  assert.equal(await db.locator(':scope > .component-group-heading .dropdown-heading span').getAttribute('class'),
    'not-installed');
  await db.locator(':scope > .component-group-heading .dropdown-heading').click();
  assert.deepEqual(await items.evaluateAll((es) => es.filter((e) => e.style.display !== 'none').map((e) => e.textContent)),
    ['Install'], 'only install without a chosen member');
  await items.filter({ hasText: /^Install$/ }).click();
  assert.equal(await page.isChecked('#korvu_pg'), true);
  assert.equal(await field(page, 'korvu_pg'), 'install');
  assert.equal(await field(page, 'korvu_my'), 'leave');
  assert.equal(await db.locator(':scope > .component-group-heading .dropdown-heading span').getAttribute('class'),
    'installed');
  await page.check('#korvu_my');
  assert.equal(await field(page, 'korvu_pg'), 'leave', 'a former member that is not installed is left');
  assert.equal(await field(page, 'korvu_my'), 'install');
  // The old product: the group's box shows whether its chosen member is selected.
  const mta = page.locator('li.component-group-box', { has: page.locator('#mail_postfix') });
  const box = mta.locator(':scope > .component-group-heading input.chbox');
  assert.equal(await box.isChecked(), true);
  await page.check('#mail_exim');
  assert.equal(await field(page, 'mail_postfix'), 'leave');
  assert.equal(await field(page, 'mail_exim'), 'install');
  assert.equal(await box.isChecked(), true);
  // Without removal support unticking it leaves the choice as it is.
  await box.click();
  assert.equal(await box.isChecked(), true);
  assert.equal(await field(page, 'mail_exim'), 'install');
  await shot('radio');
  await done();
});
