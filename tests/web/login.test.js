// The login page in Debian's chromium: the password of the user the process
// runs as (root, given a test password in the throwaway root), a wrong
// password, another user's right password, the language selector and the
// one-time secret.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const { Stack, origin } = require('./harness');

const rootPassword = process.env.KW_TEST_ROOT_PASSWORD;
const otherPassword = process.env.KW_TEST_OTHER_PASSWORD;
const secret = 'kwsecretkwsecretkwse';
let stack;

before(async () => {
  stack = await new Stack().start({ secret });
});
after(async () => {
  if (stack) await stack.stop();
});

async function fill(page, login, password) {
  await page.fill('input[name=login]', login);
  await page.fill('input[name=password]', password);
}

test('root with its password reaches the summary under a new session', async () => {
  const { page, shot, done, cookie } = await stack.page('login-root');
  await page.goto(origin + '/');
  await shot('form');
  const before = await cookie();
  assert.match(before.value, /^[a-z]{24}$/);
  assert.equal(await page.inputValue('input[name=login]'), 'root');
  await fill(page, 'root', rootPassword);
  await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#submitter')]);
  await shot('summary');
  const after = await cookie();
  assert.match(after.value, /^[a-z]{24}$/);
  assert.notEqual(after.value, before.value);
  assert.equal(after.httpOnly, true);
  assert.equal(after.secure, true);
  assert.equal(after.sameSite, 'Strict');
  // Logged in: "/" goes to the back end's page.
  await page.goto(origin + '/');
  assert.equal(page.url(), origin + '/summary.html');
  await done();
});

for (const c of [
  { name: 'wrong password', login: 'root', password: () => rootPassword + 'x' },
  { name: 'another user with its right password', login: 'kwother', password: () => otherPassword },
]) {
  test(`${c.name} gets the failed form`, async () => {
    const { page, shot, done, cookie } = await stack.page('login-' + c.name.replace(/ /g, '-'));
    await page.goto(origin + '/');
    const id = (await cookie()).value;
    await fill(page, c.login, c.password());
    await Promise.all([page.waitForLoadState('load'), page.click('#submitter')]);
    await page.waitForSelector('.msg-error');
    await shot('failed');
    assert.equal(page.url(), origin + '/');
    assert.equal(await page.inputValue('input[name=login]'), c.login);
    assert.equal(await page.inputValue('input[name=password]'), '');
    assert.equal((await cookie()).value, id);
    assert.match(await page.textContent('.msg-error'), /Unable to log you in/);
    await done();
  });
}

test('choosing German shows the plain form in German without the password', async () => {
  const { page, shot, done } = await stack.page('login-german');
  await page.goto(origin + '/');
  await fill(page, 'root', 'typed but not sent back');
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'de_DE')]);
  await page.waitForSelector('label[for=password]:has-text("Passwort")');
  await shot('german');
  assert.equal(await page.$('.msg-error'), null);
  assert.equal(await page.inputValue('input[name=password]'), '');
  assert.equal(await page.inputValue('select[name=login_locale]'), 'de_DE');
  assert.equal(await page.inputValue('input[name=login]'), 'root');
  assert.ok(stack.recorded().some((r) => r.command === 'set_locale' && r.text.includes('name="de_DE"')));
  // Back to English for the other tests.
  await Promise.all([page.waitForLoadState('load'), page.selectOption('select[name=login_locale]', 'en_US')]);
  await page.waitForSelector('label[for=password]:has-text("Password")');
  await done();
});

test('the one-time secret logs in once', async () => {
  const first = await stack.page('secret-first');
  await first.page.goto(origin + '/?secret=' + secret);
  assert.equal(first.page.url(), origin + '/summary.html');
  await first.shot('summary');
  const c = await first.cookie();
  assert.equal(c.httpOnly, true);
  assert.equal(c.sameSite, 'Strict');
  await first.done();
  const second = await stack.page('secret-second');
  await second.page.goto(origin + '/?secret=' + secret);
  await second.shot('login');
  assert.equal(second.page.url(), origin + '/?secret=' + secret);
  assert.ok(await second.page.$('#submitter'));
  await second.done();
});
