// The component settings and preferences pages in chromium with the fake back
// end: fields that follow their check box (inside groups too, also on load),
// choice blocks, what a save posts (unchecked "", checked "true", a value with
// a quote and markup unchanged, no static text, an empty password); the
// preferences' source blocks, a locked source kept on save, no password in
// the page; no page error.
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

const settingsAnswer = '<kitwright status="ok"><products><product id="korvu" name="Korvu"><components>' +
  '<component id="extras" description="Korvu demo extras"><settings>' +
  '<setting id="greeting" type="string" value="say &quot;hi&quot; &lt;&amp;&gt;"><name>Greeting</name></setting>' +
  '<setting id="pw" type="password" value="hunter2" is_set="true"><name>Password</name></setting>' +
  '<setting id="intro" type="static-text" value="Read this"><name>Note</name></setting>' +
  '<setting id="web" type="boolean" value="true"><name>Web access</name><settings>' +
  '<setting id="port" type="integer" value="80"><name>Port</name></setting>' +
  '<group><description>inner</description><setting id="vhost" type="host-name" value="h.example"><name>Host</name></setting></group>' +
  '</settings></setting>' +
  '<setting id="mail" type="boolean" value="false"><name>Mail</name><settings>' +
  '<group><setting id="relay" type="string" value="r"><name>Relay</name></setting></group></settings></setting>' +
  '<setting id="mode" type="enum" value="other"><name>Mode</name>' +
  '<choice id="a"><name>A</name><settings><setting id="adir" type="path" value="/a"><name>A dir</name></setting></settings></choice>' +
  '<choice id="b"><name>B</name><settings><setting id="bdir" type="path" value="/b"><name>B dir</name></setting></settings></choice>' +
  '<choice id="other"><name>Other</name></choice></setting>' +
  '</settings></component></components></product></products></kitwright>';

test('dependent fields, choice blocks and the posted values', async () => {
  const { page, shot, done, login } = await stack.page('settings');
  await login();
  stack.answer('get_components_settings', settingsAnswer);
  stack.answer('set_component_params', '<kitwright status="ok"/>');
  await page.goto(origin + '/cp.html');
  await shot('settings');
  // On load: the ticked box enables its fields, the unticked one disables the field in its group.
  assert.equal(await page.isDisabled('#korvu_port'), false);
  assert.equal(await page.isDisabled('#korvu_vhost'), false);
  assert.equal(await page.isDisabled('#korvu_relay'), true);
  assert.equal(await page.inputValue('#korvu_greeting'), 'say "hi" <&>');
  assert.equal(await page.inputValue('#korvu_pw'), '');
  // A value without a block of its own hides every block.
  assert.equal(await page.isVisible('#korvu_mode_a'), false);
  assert.equal(await page.isVisible('#korvu_mode_b'), false);
  await page.selectOption('#korvu_mode', 'b');
  assert.equal(await page.isVisible('#korvu_mode_b'), true);
  assert.equal(await page.isVisible('#korvu_mode_a'), false);
  // Unticking disables the dependants, those in groups too; ticking enables them.
  await page.uncheck('#korvu_web');
  assert.equal(await page.isDisabled('#korvu_port'), true);
  assert.equal(await page.isDisabled('#korvu_vhost'), true);
  await page.check('#korvu_mail');
  assert.equal(await page.isDisabled('#korvu_relay'), false);
  await shot('changed');
  await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#submitParams')]);
  const sent = stack.recorded().filter((r) => r.command === 'set_component_params');
  assert.equal(sent.length, 1);
  const values = {};
  for (const m of sent[0].text.matchAll(/<setting id="([^"]*)" value=(?:"([^"]*)"|'([^']*)') \/>/g))
    values[m[1]] = m[2] !== undefined ? m[2] : m[3];
  assert.deepEqual(values, {
    greeting: 'say &quot;hi&quot; &lt;&amp;&gt;', pw: '', web: '', port: '', vhost: '', mail: 'true', relay: 'r',
    mode: 'b', adir: '/a', bdir: '/b',
  });
  await done();
});

test('bad values mark the field with its text', async () => {
  const { page, shot, done, login } = await stack.page('settings-bad');
  await login();
  stack.answer('get_components_settings', settingsAnswer);
  stack.answer('set_component_params', '<kitwright status="bad_values"><products><product id="korvu" name="Korvu">' +
    '<components><component id="extras"><settings><setting id="port" type="integer" value="eighty"><name>Port</name>' +
    '<error>Port must be a number</error></setting></settings></component></components></product></products></kitwright>');
  await page.goto(origin + '/cp.html');
  await page.click('#submitParams');
  await page.waitForSelector('.form-error-description');
  await shot('refused');
  assert.equal(await page.getAttribute('#korvu_port >> xpath=../..', 'class'), 'label form-error');
  assert.equal(await page.textContent('.form-error-description'), 'Port must be a number');
  assert.match(await page.textContent('.msg-warning'), /Some fields contain improper values/);
  await done();
});

test('preferences: source blocks, a locked source kept, no password in the page', async () => {
  const { page, shot, done, login } = await stack.page('preferences');
  await login();
  stack.answer('get_preferences', '<kitwright status="ok"><preferences>' +
    '<source type="mirror" locked="true"><mirror src="http://mirror.example/korvu/"/><target path="/var/cache/korvu"/></source>' +
    '<proxy use="true" host="proxy.example" port="3128"><auth user="squid" password="pr0xy-secret"/></proxy>' +
    '</preferences></kitwright>');
  stack.answer('set_preferences', '<kitwright status="ok"/>');
  const response = await page.goto(origin + '/preferences.html');
  assert.equal((await response.text()).includes('pr0xy-secret'), false);
  await shot('locked');
  assert.equal(await page.isDisabled('#srctype'), true);
  assert.equal(await page.isDisabled('input[name=mirror_url]'), true);
  assert.equal(await page.isVisible('#mirror_url'), true);
  assert.equal(await page.isVisible('#source_path'), false);
  assert.equal(await page.isVisible('.locked-note >> nth=0'), true);
  assert.equal(await page.isVisible('#proxy-auth'), true);
  assert.equal(await page.inputValue('input[name=proxy_pwd]'), '');
  await page.uncheck('#use_proxy');
  assert.equal(await page.isVisible('#proxyBlock'), false);
  await page.fill('input[name=target_path]', '  /srv/korvu  ');
  await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#save_preferences')]);
  const sent = stack.recorded().filter((r) => r.command === 'set_preferences');
  assert.equal(sent.length, 1);
  assert.match(sent[0].text, /<source type="mirror"><mirror src="http:\/\/mirror.example\/korvu\/" \/><source path="" \/><target path="\/srv\/korvu" \/><\/source>/);
  assert.match(sent[0].text, /<proxy use="false"/);

  // An open source: the type shows its own fields.
  const other = await stack.page('preferences-open');
  await other.login();
  stack.answer('get_preferences', '<kitwright status="ok"><preferences><source type="korvu"><target path="/t"/></source>' +
    '<proxy use="false"/></preferences></kitwright>');
  await other.page.goto(origin + '/preferences.html');
  assert.equal(await other.page.isVisible('#mirror_url'), false);
  assert.equal(await other.page.isVisible('#proxyBlock'), false);
  await other.page.selectOption('#srctype', 'local');
  assert.equal(await other.page.isVisible('#source_path'), true);
  assert.equal(await other.page.isVisible('#target_dir'), false);
  await other.shot('local');
  await other.done();
  await done();
});
