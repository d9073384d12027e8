// The installation progress page's polling script in chromium: the fake back
// end's progress answers are switched between steps (waiting, 30 %,
// completed), and the failed and started paths.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const { Stack, origin } = require('./harness');

const secret = 'kwprogresskwprogress';
let stack;

function product(id, status, percentage) {
  return `<product id="${id}" name="Korvu" action="install" version="1.0" codename="Ash">` +
    `<progress status="${status}"${percentage === undefined ? '' : ` percentage="${percentage}"`}/></product>`;
}
function delta(products, consoleText) {
  return `<kitwright status="ok"><products>${products}</products>` +
    (consoleText ? `<console>${consoleText}</console>` : '<console/>') + '</kitwright>';
}
const visible = (page, id) => page.$eval('#' + id, (e) => getComputedStyle(e).display !== 'none');

before(async () => {
  stack = await new Stack().start({ secret });
});
after(async () => {
  if (stack) await stack.stop();
});

test('waiting, 30 %, completed', async () => {
  const { page, shot, done } = await stack.page('progress');
  await page.goto(origin + '/?secret=' + secret);
  stack.answer('get_progress', `<kitwright status="ok"><products>${product('p1', 'waiting')}</products>` +
    '<console>start&lt;br&gt;</console></kitwright>');
  stack.answer('get_progress_delta', delta(product('p1', 'waiting')));
  await page.goto(origin + '/install_progress.html');
  assert.equal(await visible(page, 'p1_waiting'), true);
  assert.equal(await visible(page, 'successor'), false);
  await shot('waiting');
  stack.answer('get_progress_delta', delta(product('p1', 'in_progress', 30), '"line one&lt;br&gt;\\n"'));
  await page.waitForFunction(() => document.getElementById('p1_filled_part').width === '30%');
  assert.equal(await page.$eval('#p1_empty_part', (e) => e.width), '70%');
  assert.equal(await visible(page, 'p1_progress'), true);
  assert.equal(await visible(page, 'p1_waiting'), false);
  assert.equal(await visible(page, 'p1_start_image_filled'), true);
  assert.equal(await visible(page, 'p1_end_image_filled'), false);
  await page.waitForFunction(() => document.getElementById('console_content').textContent.includes('line one'));
  await shot('in-progress');
  stack.answer('get_progress_delta', delta(product('p1', 'completed', 100)));
  await page.waitForSelector('#msg_success', { state: 'visible' });
  assert.equal(await visible(page, 'successor'), true);
  assert.equal(await visible(page, 'inactivity_note'), true);
  assert.equal(await visible(page, 'progress_indicator'), false);
  assert.equal(await visible(page, 'console'), false);
  assert.equal(await visible(page, 'p1_ok'), true);
  await shot('completed');
  await done();
});

test('a failed product shows the error note with the log link', async () => {
  const { page, shot, done, login } = await stack.page('progress-failed');
  await login();
  stack.answer('get_progress', `<kitwright status="ok"><products>${product('p1', 'in_progress', 10)}</products></kitwright>`);
  stack.answer('get_progress_delta', delta(product('p1', 'failed')));
  await page.goto(origin + '/install_progress.html');
  await page.waitForSelector('#error_note', { state: 'visible' });
  assert.equal(await page.getAttribute('#error_note a', 'href'), 'log.html');
  assert.equal(await visible(page, 'p1_error'), true);
  assert.equal(await visible(page, 'msg_success'), false);
  await shot('failed');
  await done();
});

test('a started product shows the note without the gauge', async () => {
  const { page, shot, done, login } = await stack.page('progress-started');
  await login();
  stack.answer('get_progress', `<kitwright status="ok"><products>${product('p1', 'started')}</products></kitwright>`);
  stack.answer('get_progress_delta', delta(product('p1', 'started')));
  await page.goto(origin + '/install_progress.html');
  assert.equal(await visible(page, 'p1_inprogress'), true);
  assert.equal(await visible(page, 'p1_progress'), false);
  assert.equal((await page.textContent('#p1_inprogress')).trim(), 'In progress...');
  await shot('started');
  await done();
});
